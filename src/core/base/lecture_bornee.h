#pragma once
// Reading a whole file when it can be trusted to end: only a regular file, and
// never more than a size no real file of the program reaches. A device
// (/dev/zero, /dev/urandom), a FIFO or a folder is refused at once, never read
// until memory runs out or waited on forever.

#include <cstdint>
#include <filesystem>
#include <string>

namespace ionaris {

// 256 MiB: a .dia file of the largest table, or a text table of a million rows,
// stays far below.
inline constexpr std::uint64_t plafond_fichier_texte = 256ull << 20;

// The bytes of `chemin`, or false with the reason in French in `erreur` (not a
// regular file, too large, unreadable).
bool lire_fichier_borne(const std::filesystem::path& chemin, std::uint64_t plafond, std::string& octets,
                        std::string& erreur);

}  // namespace ionaris
