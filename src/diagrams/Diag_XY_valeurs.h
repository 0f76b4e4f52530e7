#pragma once
// What the XY diagram reads from the table: the column lists, the value of a cell
// in the chosen unit mode (the same value for the points, the regression and the
// frequencies), the unit label of a column and how an axis title is written.

#include <string>
#include <string_view>
#include <vector>

#include "core/chimie/IonTable.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

// "meq/L", "mg/L", "Fact. Conc.".
enum class UnitesXY { meq, mg, fc };
const std::vector<std::string>& items_unites_xy();

// The items of the column lists: "n", "TDS", "Libellé", "Groupe", then every
// non-empty header from "T°C" to the last column, in table order.
std::vector<std::string> items_colonnes_xy(const AnalysisTable& table);

// A column as one drawing reads it, looked up once.
struct ColonneXY {
  std::string nom;
  int col = -1;        // -1: the table has no such column (values 0)
  bool ion = false;    // between "Ca" and "SiO2"
  bool premiere = false;  // the table's first column: the row number
  bool abs = false;    // "Abs." (columns outside the ion range only)
  double masse = 0;    // molar mass and charge of an ion column
  int charge = 0;
};
// The lookup, once a drawing; a column the table lacks keeps col = -1.
ColonneXY colonne_xy(const AnalysisTable& table, const IonTable& ions, std::string_view nom, bool abs);

// The value plotted for row `ligne`. Ion columns: meq/L from the mg/L of the cell
// and the ion table, mg/L as written, or in concentration-factor mode the fifth
// field on X and mmol/L on Y. Other columns: the first field, except in mg/L mode
// where a cell of several fields gives its second (the dry residue of "TDS", the
// meq/L difference of the Chadha columns); then "Abs.".
double valeur_xy(const AnalysisTable& table, const ColonneXY& c, int ligne, UnitesXY unites,
                 bool axe_x, char sep);
// The cell holds something to plot: its first field is not empty (the row number
// of the first column always is).
bool cellule_remplie(const AnalysisTable& table, const ColonneXY& c, int ligne);

// --- units ------------------------------------------------------------------------------
// "(meq/L)", "(mg/L)", "(mmol/L)", "", "(µS/cm)", "(mS/cm)", "‰", and "(%)" for the
// percentages.
const std::vector<std::string>& items_unites_etiquettes();
inline constexpr const char* pour_mille = "\xE2\x80\xB0";  // ‰
inline constexpr const char* delta = "\xCE\xB4";           // δ
// The unit label of a column in a unit mode: µS/cm for the conductivities, meq/L
// for the converted ion columns (mmol/L for an ion on Y in concentration-factor
// mode, nothing on X where the factor has no unit), "%" for percentages, ‰ for the
// isotopes, nothing for counts and texts.
std::string unite_colonne(std::string_view nom, bool ion, UnitesXY unites, bool axe_x);

// --- titles -----------------------------------------------------------------------------
// A title of an isotope column ("d18O% V-SMOW", "d2H...", "d13C..."): "d" followed
// by a digit. "densité" and "dureté" are not.
bool titre_isotope(std::string_view titre);
struct TitreDelta {
  std::string exposant;  // "18", "2", "13", ...
  std::string element;   // "O", "H", "C"
  std::string suite;     // what follows the first "%"
};
TitreDelta decouper_titre_delta(std::string_view titre);
// The title on one line, with δ and ‰: "δ18O‰ V-SMOW".
std::string titre_lisible(std::string_view titre);

}  // namespace ionaris
