/*
 * Converts cell texts from meq/L or mmol/L to mg/L. The constructor finds the ion block, convertit
 * decides for a column, and colonne fetches the constants with which Colonne computes and formats.
 * Both convertir functions end in that operator. Call colonne or convertir_valeur only after
 * convertit has said yes, since they look the species up without checking the index.
 */
#include "core/fichiers/import_unite.h"

#include <cstdlib>

#include "core/base/cellules.h"
#include "core/chimie/IonTable.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

std::optional<UniteImport> unite_depuis_texte(std::string_view texte) {
  if (texte == "mg/L") return UniteImport::mg_L;
  if (texte == "meq/L") return UniteImport::meq_L;
  if (texte == "mmol/L") return UniteImport::mmol_L;
  return std::nullopt;
}

const char* texte_unite(UniteImport unite) {
  switch (unite) {
    case UniteImport::meq_L:
      return "meq/L";
    case UniteImport::mmol_L:
      return "mmol/L";
    case UniteImport::mg_L:
      break;
  }
  return "mg/L";
}

// The two column positions are taken once, so columns moved later need a new object. A missing
// "Ca" or "SiO2" gives a negative index, which makes convertit refuse every column.
ConversionUnite::ConversionUnite(UniteImport unite, const AnalysisTable& table,
                                 const IonTable& ions, char sep)
    : unite_(unite),
      ions_(ions),
      sep_(sep),
      col_ca_(table.indice_colonne_silencieux("Ca")),
      col_sio2_(table.indice_colonne_silencieux("SiO2")) {}

bool ConversionUnite::convertit(int col, std::string_view nom) const {
  if (unite_ == UniteImport::mg_L) return false;
  if (col_ca_ < 0 || col_sio2_ < 0 || col < col_ca_ || col > col_sio2_) return false;
  int i = ions_.indice_ion(nom);
  // A species without molar mass counts as absent: its values are left alone.
  return i > 0 && ions_.ion(i).present();
}

ConversionUnite::Colonne ConversionUnite::colonne(std::string_view nom) const {
  const ConstantesIon& ion = ions_.ion(ions_.indice_ion(nom));
  return {unite_, ion.masse_molaire, ion.charge, sep_};
}

std::string ConversionUnite::Colonne::operator()(std::string_view cellule) const {
  double x = lire_nombre(cellule, sep);
  // Dividing by the charge turns meq into mmol: 2 meq/L at charge 2 and molar mass 40 gives 1
  // mmol/L, then 40 mg/L. The absolute value keeps anions positive; a species of charge 0 is taken
  // as mmol.
  if (unite == UniteImport::meq_L && charge != 0) x /= std::abs(charge);
  x *= masse_molaire;
  if (x == 0) return {};
  std::string texte;
  ajouter_format_fixe(texte, 4, 3, x, sep);
  return texte;
}

std::string ConversionUnite::convertir_valeur(std::string_view cellule,
                                              std::string_view nom) const {
  return colonne(nom)(cellule);
}

std::string ConversionUnite::convertir_unite(std::string_view cellule, int col,
                                             std::string_view nom) const {
  if (!convertit(col, nom)) return std::string(cellule);
  return convertir_valeur(cellule, nom);
}

}  // namespace ionaris
