#pragma once
// A spreadsheet workbook read straight from its file (.xlsx, .xls, .ods): the
// sheet names, one chosen sheet, and its cells as the text a spreadsheet shows.
// Rows and columns are numbered from 1, as the spreadsheet numbers them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ionaris {

struct Environnement;

// The text of one cell that could not be read.
inline constexpr const char* cellule_illisible = "???";

// Bounds that keep a hostile file from exhausting the machine.
struct LimitesClasseur {
  std::uint64_t octets_fichier = 512ull << 20;      // the file itself
  std::uint64_t octets_decompresses = 1ull << 30;   // inflated, whole workbook
  std::uint64_t rapport_entree = 2000;              // inflated / compressed, per entry
  std::uint64_t octets_cellules = 400ull << 20;     // texts kept in memory
  std::uint64_t octets_cellule = 4ull << 20;        // one cell: no analysis needs more
  int lignes = 1048576;
  int colonnes = 255;  // the link never looks beyond column 255
};

// The cells of one sheet: row-major, both from 0 inside.
struct FeuilleCellules {
  std::string nom;
  std::vector<std::vector<std::string>> lignes;
  // Cells whose value could not be decoded (read as "???").
  std::vector<std::pair<int, int>> illisibles;
  // Cells holding a formula (row, column): their text is the saved result.
  std::vector<std::pair<int, int>> formules;
  bool est_formule(int lig, int col) const;
  // Cells stored as numbers (row, column): their text is how they are shown.
  std::vector<std::pair<int, int>> nombres;

  const std::string& cellule(int lig, int col) const;  // 1-based
  void ecrire(int lig, int col, std::string texte);    // 1-based
  int derniere_ligne() const { return static_cast<int>(lignes.size()); }
};

enum class FormatClasseur { inconnu, xlsx, xls, ods };

class Classeur {
 public:
  virtual ~Classeur() = default;

  int nb_feuilles() const { return static_cast<int>(noms_.size()); }
  const std::vector<std::string>& noms_feuilles() const { return noms_; }
  // Sheet n (from 1) becomes the current one; false (and `erreur`) when it is
  // absent or cannot be read.
  bool choisir_feuille(int n, std::string* erreur = nullptr);
  int feuille_choisie() const { return choisie_; }
  const std::string& nom_feuille_choisie() const;

  // Cells of the current sheet; an empty cell reads as an empty text, a cell
  // that could not be decoded as "???".
  std::string lire_cellule(int lig, int col) const;
  void ecrire_cellule(int lig, int col, std::string texte);
  int derniere_ligne() const;

  const FeuilleCellules* feuille() const { return courante_.get(); }
  FormatClasseur format() const { return format_; }
  const std::filesystem::path& chemin() const { return chemin_; }

  // Releases the cells; the workbook cannot be read any more.
  void fermer();

 protected:
  // Reads every cell of sheet `index` (from 0).
  virtual bool charger_feuille(int index, FeuilleCellules& feuille, std::string& erreur) = 0;

  std::vector<std::string> noms_;
  FormatClasseur format_ = FormatClasseur::inconnu;
  std::filesystem::path chemin_;
  LimitesClasseur limites_;

 private:
  std::unique_ptr<FeuilleCellules> courante_;
  int choisie_ = 0;
};

// A workbook whose sheets are all read when it opens (.ods, .xls).
class ClasseurEnMemoire : public Classeur {
 protected:
  bool charger_feuille(int index, FeuilleCellules& feuille, std::string& erreur) override;

  std::vector<FeuilleCellules> feuilles_;
};

// What the first bytes of a file say it is.
FormatClasseur reconnaitre_format(std::string_view premiers_octets, const std::filesystem::path& nom);

// Opens a workbook. Null with a clear French `erreur` when the file is missing,
// not a workbook, encrypted, damaged or too large. `env` gives the soffice
// program used as a fallback for what the direct readers cannot do.
std::unique_ptr<Classeur> ouvrir_fichier_classeur(const std::filesystem::path& chemin,
                                                  const Environnement* env, std::string& erreur,
                                                  const LimitesClasseur& limites = {});

// The .xlsx reader over bytes already in memory (also used by the fuzzer).
std::unique_ptr<Classeur> ouvrir_xlsx_octets(std::string octets, const std::filesystem::path& nom,
                                             std::string& erreur,
                                             const LimitesClasseur& limites = {});
std::unique_ptr<Classeur> ouvrir_ods_octets(std::string octets, const std::filesystem::path& nom,
                                            std::string& erreur,
                                            const LimitesClasseur& limites = {});
std::unique_ptr<Classeur> ouvrir_xls_fichier(const std::filesystem::path& chemin,
                                             std::string& erreur,
                                             const LimitesClasseur& limites = {});

}  // namespace ionaris
