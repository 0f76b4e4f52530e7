#pragma once
// Writing a file over the one the user had, keeping what the user had: the new
// bytes go to a temporary file beside it, renamed into place, so that a crash
// never leaves half a file; the permissions (and, when allowed, the owner) of
// the old file stay; a file without write permission is not replaced, as an
// editor would not; a symbolic link is written through to its target; a device
// or FIFO is written into (so /dev/full reports that no space is left), never
// replaced by a regular file. The temporary file goes away on SIGINT or SIGTERM,
// and the ones a killed run left beside the file go at the next write of it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ionaris {

// False (with the reason in `erreur`) when the file could not be written; the
// old file is then untouched.
bool remplacer_fichier(const std::filesystem::path& chemin, const std::vector<std::string_view>& morceaux,
                       std::string* erreur = nullptr);

// The name of the temporary files of `chemin`: "." + its name + ".tmp", then the
// process id, "-" and a random number.
std::string prefixe_temporaire(const std::filesystem::path& chemin);

}  // namespace ionaris
