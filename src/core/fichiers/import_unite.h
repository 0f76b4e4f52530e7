#pragma once
// Concentrations of imported tables to mg/L. Laboratories send meq/L or mmol/L
// as often as mg/L; the table holds mg/L only.

#include <optional>
#include <string>
#include <string_view>

namespace ionaris {

class AnalysisTable;
class IonTable;

// The unit choice of the unit panel ("mg/L, ppm", "meq/L", "mmol/L").
enum class UniteImport { mg_L, meq_L, mmol_L };

// "mg/L", "meq/L" or "mmol/L" exactly (the values of a "#unit=" line); nullopt otherwise.
std::optional<UniteImport> unite_depuis_texte(std::string_view texte);
// The short text of a unit: "mg/L", "meq/L", "mmol/L".
const char* texte_unite(UniteImport unite);

// Binds the conversion to a table: which columns lie in the ion block (between
// "Ca" and "SiO2" by position, and named after a species), and their constants.
class ConversionUnite {
 public:
  ConversionUnite(UniteImport unite, const AnalysisTable& table, const IonTable& ions, char sep);

  // True when the values of column `col` (named `nom`) are converted.
  bool convertit(int col, std::string_view nom) const;
  // The cell text in mg/L. Unchanged when the unit is mg/L or the column lies
  // outside the ion block; otherwise format_fixe(4, 3) of the converted value,
  // or an empty cell when the result is 0.
  std::string convertir_unite(std::string_view cellule, int col, std::string_view nom) const;
  // The same for a column already known to be converted (see convertit).
  std::string convertir_valeur(std::string_view cellule, std::string_view nom) const;

  // The conversion of one converted column, its constants looked up once.
  struct Colonne {
    UniteImport unite;
    double masse_molaire;
    int charge;
    char sep;
    std::string operator()(std::string_view cellule) const;
  };
  Colonne colonne(std::string_view nom) const;

 private:
  UniteImport unite_;
  const IonTable& ions_;
  char sep_;
  int col_ca_;
  int col_sio2_;
};

}  // namespace ionaris
