#pragma once
// Mineral stability of the aluminosilicate kind: the mineral table (42 built-in
// minerals with log K at six temperatures), the coefficients read from their
// formulas, the mineral most stable at a point of the plane of two activity
// ratios with a third held fixed, the raster of stable minerals over the axes,
// the silica lines, and the quantities of an analysis. Nothing here draws.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/GrilleTexte.h"

namespace ionaris {

class AnalysisTable;
class IonTable;

// --- the mineral table ---------------------------------------------------------------
inline constexpr int nb_temperatures_korjinski = 6;
// The stability test looks at table rows 1 to 100; a file holding more is refused.
inline constexpr int nb_mineraux_max = 100;

enum ColonneMineral : int {
  km_nom = 0, km_pris, km_formule, km_lgk25, km_x = km_lgk25 + nb_temperatures_korjinski, km_y,
  km_n, nb_colonnes_mineraux
};
// "minéral", "(x)", "formule", "lgK(25)" … "lgK(250)", "X", "Y", "n".
const std::vector<std::string>& entetes_mineraux();
// "25 °C", "50 °C", "100 °C", "150 °C", "200 °C", "250 °C".
const std::vector<std::string>& items_temperatures_korjinski();
inline constexpr int temperature_defaut_korjinski = 2;  // 100 °C

// The table and one colour per row (red + 256 × green + 65536 × blue), the colour
// moving with its row when the table is sorted. Row 0 is the header.
struct TableMineraux {
  GrilleTexte grille;
  std::vector<int> couleurs;
  int nb_mineraux() const { return grille.nb_lignes() - 1; }
};
// The 42 built-in minerals, "X" and "Y" empty, "n" their number.
TableMineraux table_mineraux_initiale();
// Colours of rows 0..n-1: row 0 white, rows 1 to 34 the fixed pastels, further
// rows pseudo-random (the same at every start) with channels in 0..254.
std::vector<int> couleurs_mineraux_initiales(int n);
inline constexpr int couleur_sans_mineral = 0xFFFFFF;  // white
int couleur_mineral(const TableMineraux& t, int ligne);  // white for -1 or out of range

// --- formulas --------------------------------------------------------------------------
// The coefficient of an element in a formula: 0 when the symbol is absent; the number
// after a closing parenthesis when the first parenthesis after the symbol closes,
// else right after the symbol; an empty number is 1.
double stoeckiometrie(std::string_view formule, std::string_view element);

// --- mineral records --------------------------------------------------------------------
struct Mineral {
  bool pris = false;  // "(x)" is "x"
  double si = 0, al = 0, na = 0, k = 0, ca = 0, mg = 0;
  std::array<double, nb_temperatures_korjinski> log_k{};  // "?" reads 0
};
// Rows 1..100 of the table (record i for row i + 1).
std::vector<Mineral> init_mineral(const GrilleTexte& table, char sep);

// --- the axes ---------------------------------------------------------------------------
// The five quantities, in the order of the lists.
enum class Quantite { silice, sodium, potassium, calcium, magnesium };
// "Log H4SiO4", "Log Na+/H+", "Log K+/H+", "Log Ca++/H+²", "Log Mg++/H+²".
const std::vector<std::string>& items_quantites();
Quantite quantite(int indice);  // out of range: "Log H4SiO4"

struct AxesKorjinski {
  Quantite x = Quantite::silice;
  Quantite y = Quantite::sodium;
  Quantite z = Quantite::potassium;
  int temperature = temperature_defaut_korjinski;  // index 0..5
};

// Table row of the most stable taking-part mineral at (x, y) with z fixed, or −1.
// Each quantity starts at 1e−20, then X's takes x, Y's y and Z's z (a later axis wins);
// log Q = nSi·S + nNa·N + nK·K + nCa·C + nMg·M; affinity = (log Q − log K)/nAl, or
// log Q − log K without aluminium; the first affinity strictly above every earlier
// one and above 1e−20 wins.
int mineral_stable(const std::vector<Mineral>& m, const AxesKorjinski& axes, double z, double y,
                   double x);

// --- the raster ----------------------------------------------------------------------------
struct Plage {
  double mini = 0, maxi = 0;
  double etendue() const { return maxi - mini; }
};
// The stable mineral at the (N + 1)² points x = X mini + i·(X range)/N,
// y = Y mini + j·(Y range)/N; point (i, j) at index j·(N + 1) + i. N ≥ 1.
struct ChampsStabilite {
  int resolution = 0;
  std::vector<int> lignes;
  int a(int i, int j) const { return lignes[static_cast<size_t>(j * (resolution + 1) + i)]; }
};
ChampsStabilite champs_stabilite(const std::vector<Mineral>& m, const AxesKorjinski& axes, double z,
                                 const Plage& x, const Plage& y, int resolution);
inline constexpr int resolution_defaut = 25;
inline constexpr int resolution_maximum = 800;  // one point per logical unit of the frame

// --- the silica lines -------------------------------------------------------------------------
struct LigneSilice {
  int ligne = 0;           // table row
  double x = 0;            // log K at the temperature: the X position
  bool amorphe = false;    // the name is written to the right of the line
};
// With X = "Log H4SiO4": the first taking-part row whose upper-cased name holds
// "QUARTZ", and the first that holds "SILICE AMORPHE" (the quartz row not tested
// again); nothing for another X.
std::vector<LigneSilice> lignes_silice(const GrilleTexte& table, const std::vector<Mineral>& m,
                                       const AxesKorjinski& axes);

// --- the waters ----------------------------------------------------------------------------------
inline constexpr double quantite_incalculable = -9999;
// Columns the quantities are read from, looked up once per drawing.
struct ColonnesKorjinski {
  int si = -1, na = -1, k = -1, ca = -1, mg = -1, ph = -1;
  double m_si = 0, m_na = 0, m_k = 0, m_ca = 0, m_mg = 0;  // molar masses
  static ColonnesKorjinski chercher(const AnalysisTable& table, const IonTable& ions);
};
// The quantity of an analysis row: log10 of the mol/L concentration (plus pH, or
// 2·pH for Ca and Mg); pH 7.01 when its cell is not a number; −9999 for zero
// silica, or a zero concentration or pH on a cation.
double valeur_quantite(const AnalysisTable& table, const ColonnesKorjinski& c, int ligne,
                       Quantite q, char sep);

// --- sorting -------------------------------------------------------------------------------------
// Sorts rows 1..n by a column: columns 0–2 as upper-cased text, the others as numbers;
// whole rows move with their colours (a shell sort, gaps halving from (rows − 1)/2).
void trier(TableMineraux& t, int colonne, bool croissant, char sep);

}  // namespace ionaris
