#pragma once
// Text files of the program. Inside, text is UTF-8. Files are read as UTF-8 when
// they carry a BOM or are valid multi-byte UTF-8, else as CP1252 (the 8-bit code
// page the formats were made with). They are written in CP1252 when every
// character fits, else in UTF-8, always through a temporary file renamed into
// place so that a crash never leaves half a file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ionaris {

enum class Encodage { cp1252, utf8 };

// Conversions between the two encodings.
std::string cp1252_vers_utf8(std::string_view octets);
// Characters without a CP1252 byte make the result empty and `tout_converti` false.
std::string utf8_vers_cp1252(std::string_view texte, bool* tout_converti = nullptr);
bool est_utf8_valide(std::string_view octets);
bool contient_multi_octets(std::string_view octets);

// Bytes of a file, decoded to UTF-8 (BOM removed). Empty optional, with the reason
// in `erreur`, when it cannot be read: not a regular file, or larger than
// plafond_fichier_texte (lecture_bornee.h).
std::optional<std::string> lire_texte(const std::filesystem::path& chemin,
                                      Encodage* encodage_lu = nullptr, std::string* erreur = nullptr);
// Decodes bytes already in memory the same way.
std::string decoder_texte(std::string_view octets, Encodage* encodage_lu = nullptr);
// Splits at CR LF, LF or a lone CR; a final line without end of line counts.
std::vector<std::string> decouper_lignes(std::string_view texte);
std::optional<std::vector<std::string>> lire_lignes(const std::filesystem::path& chemin);

// Encodes UTF-8 text for writing: CP1252 when every character fits, else UTF-8.
std::string encoder_texte(std::string_view texte_utf8, Encodage* encodage_ecrit = nullptr);

// The same for a text in pieces (each holding whole lines), converted side by
// side on several threads: every piece in CP1252 when every character of every
// piece fits, else every piece as it is. Joined, the pieces give what
// encoder_texte gives for the joined text.
std::vector<std::string> encoder_morceaux(std::vector<std::string> morceaux_utf8,
                                          Encodage* encodage_ecrit = nullptr);

// Writes bytes through a temporary file in the same folder, renamed into place.
// False (and the old file untouched) when it fails; `erreur` says why.
bool ecrire_atomique(const std::filesystem::path& chemin, std::string_view octets,
                     std::string* erreur = nullptr);
// The same for bytes in pieces, written one after another.
bool ecrire_atomique(const std::filesystem::path& chemin, const std::vector<std::string>& morceaux,
                     std::string* erreur = nullptr);
// Lines joined with CR LF (each line, the last included, ends with CR LF), encoded.
bool ecrire_lignes(const std::filesystem::path& chemin, const std::vector<std::string>& lignes,
                   std::string* erreur = nullptr);
bool ecrire_texte(const std::filesystem::path& chemin, std::string_view texte_utf8,
                  std::string* erreur = nullptr);

}  // namespace ionaris
