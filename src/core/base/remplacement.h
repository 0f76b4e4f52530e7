#pragma once
// Writing a file over the one the user had, keeping what the user had: the new
// bytes go to a temporary file beside it, renamed into place, so that a crash
// never leaves half a file; the permissions (and, when allowed, the owner) of
// the old file stay; a file without write permission is not replaced, as an
// editor would not; a symbolic link is written through to its target; a device
// or FIFO is written into (so /dev/full reports that no space is left), never
// replaced by a regular file. The temporary file goes away on SIGINT or SIGTERM,
// and the ones a killed run left beside the file go at the next write of it.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/nettoyage.h"

namespace ionaris {

// False (with the reason in `erreur`) when the file could not be written; the
// old file is then untouched.
bool remplacer_fichier(const std::filesystem::path& chemin, const std::vector<std::string_view>& morceaux,
                       std::string* erreur = nullptr);

// The same, the bytes given piece by piece as they come (the output of a long
// computation written while it goes on): the temporary file is pushed towards
// the disk as it grows, so that putting it in place waits little. The old file
// stays as it was until `terminer`; without it (an error, a stopped
// computation) the temporary file goes when this object goes.
class RemplacementProgressif {
 public:
  explicit RemplacementProgressif(const std::filesystem::path& chemin);
  ~RemplacementProgressif();
  RemplacementProgressif(const RemplacementProgressif&) = delete;
  RemplacementProgressif& operator=(const RemplacementProgressif&) = delete;

  // False once anything failed; what follows is then left out.
  bool ajouter(std::string_view morceau);
  // The same at a given place of the new file, from any thread, several at
  // once (pieces whose places are known before those before them are
  // written); not mixed with `ajouter`.
  bool ecrire_a(std::uint64_t position, std::string_view morceau);
  // Puts the file in place (once); false, with the reason in `erreur`, when
  // that or an earlier step failed.
  bool terminer(std::string* erreur = nullptr);

 private:
  bool echec(std::string* erreur, int code, const std::string& raison = std::string());
  void abandonner_temporaire();

  std::filesystem::path chemin_, cible_, temporaire_;
  std::optional<NettoyageSurSignal> garde_;
  int fd_ = -1;
  bool special_ = false;  // a device or a FIFO, written into
  bool termine_ = false;
  std::atomic<int> code_ = 0;  // the first failure's errno
  std::string raison_;    // or its own words
  std::uint64_t ecrits_ = 0, pousses_ = 0;
};

// The name of the temporary files of `chemin`: "." + its name + ".tmp", then the
// process id, "-" and a random number.
std::string prefixe_temporaire(const std::filesystem::path& chemin);

}  // namespace ionaris
