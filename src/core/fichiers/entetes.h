#pragma once
// Recognition of the column headers of foreign tables: the text import turns
// each header field into the name it searches (nom_canonique), the spreadsheet
// link asks cell by cell whether a header stands for a given table column
// (reconnaitre_entete). Both consult the user's correspondence file.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ionaris {

struct Environnement;

// Text read as 8-bit characters although it was UTF-8 ("DÃ©bit"): every pair of
// an accented Latin letter (or "°") is put back into the single character
// ("Débit"). Text without such pairs is returned unchanged.
std::string reparer_accents(std::string_view s);

// The correspondence file "Ionaris_correspondance.txt": one line per parameter,
// comma-separated; the first field is the table column name, the following ones
// other spellings of its header. Empty lines and lines beginning with "'" are
// ignored. Fields are trimmed; spellings are compared upper-cased.
class Correspondances {
 public:
  static constexpr const char* nom_fichier = "Ionaris_correspondance.txt";

  Correspondances() = default;
  // From the lines of the file (already decoded to UTF-8).
  explicit Correspondances(const std::vector<std::string>& lignes);
  // A missing or unreadable file gives an empty table.
  static Correspondances lire(const std::filesystem::path& fichier);
  // The home's file when there is one, else the shipped one.
  static Correspondances charger(const Environnement& env);

  // Column name of the first line one of whose fields (the first included)
  // equals `s_majuscules`; nullptr when none.
  const std::string* colonne_de(std::string_view s_majuscules) const;
  // True when a line whose first field is exactly `colonne` has one of its
  // other fields equal to the upper-cased `s`.
  bool associe(std::string_view colonne, std::string_view s) const;

  bool vide() const { return lignes_.empty(); }

 private:
  struct Ligne {
    std::string colonne;
    std::string colonne_majuscules;
    std::vector<std::string> variantes;  // upper-cased
  };
  std::vector<Ligne> lignes_;
};

// One header field of a text table, already trimmed and upper-cased, to the name
// that the import searches: units in "(...)" or "[...]" cut off, the fixed
// synonyms ("CALCIUM" → "CA", "SILICE" → "SiO2", ...), then the correspondence
// file; otherwise unchanged.
std::string nom_canonique(std::string_view s, const Correspondances& correspondances);

// What the spreadsheet link needs besides the cell and the column name.
struct ContexteEntete {
  // The header row holds a cell containing "LIBELL" (then "SampleSiteName" is
  // not taken for "Libellé").
  bool ligne_a_libelle = false;
  // Set to 1000 when a conductivity header is in mS/cm; left untouched otherwise.
  double* facteur_conductivite = nullptr;
};

// Rewrites the header cell text `s` so that it equals the table column name
// `txt` when the cell stands for that column; the caller compares the result
// with `txt`. Any other result means "not this column".
std::string reconnaitre_entete(std::string_view s, std::string_view txt,
                               const Correspondances& correspondances,
                               const ContexteEntete& contexte = {});

}  // namespace ionaris
