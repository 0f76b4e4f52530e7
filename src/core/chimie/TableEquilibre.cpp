/*
 * Holds a table of chemical equilibria as a text grid and computes their constants at a given
 * temperature. The grid is the single source: each calculation parses its row afresh, so an edited
 * cell counts at the next call. `calcul_tous_les_KT` writes the results back into two columns of
 * the same grid. Row 0 is the header, and rows are found by the name in the `cste` column.
 */
#include "core/chimie/TableEquilibre.h"

#include <cmath>
#include <cstdio>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"

namespace ionaris {

namespace {

constexpr const char* entetes[col_eq::nb_colonnes] = {
    "n°", "minéral_ions", "équilibre", "cste", "Log(K(T))", "Log(K(25))", "K(T)",
    "dH[kcal/Mol]", "A", "B", "C", "D", "E"};

// n°, minéral_ions, équilibre, cste, Log(K(25)), dH, A, B, C, D, E ("" blank).
struct Reaction {
  // Two cells fewer than the 13 grid columns: Log(K(T)) and K(T) are computed, not stored.
  const char* cellules[11];
};

constexpr Reaction carbonates[3] = {
    {{"1", "Carbone", "H2O + CO2  <=> H2CO3", "K0", "", "-4.776", "108.3865", "0.01985076",
      "-6919.53", "-40.45154", "669365.0"}},
    {{"2", "Carbone", "H2CO3 + H2O <=> H3O+  +  HCO3-", "K1", "", "2.247", "-356.3094",
      "-0.06091960", "21834.37", "126.8339", "-1684915.0"}},
    {{"3", "Carbone", "HCO3- + H2O <=> H3O+  +  CO3--", "K2", "", "3.561", "-107.8871",
      "-0.03252849", "5151.79", "38.92561", "-563713.9"}},
};

// Rows 9 and 10 give the silica speciation its constants when no database is
// at hand: without them Ki13 and Ki14 would read 0 and the silica species would
// be nonsense.
constexpr Reaction integrees[7] = {
    {{"4", "calcite", "CaCO3(c) <=> Ca++   +   CO3--", "Kc", "-8.48", "-2.297", "-171.9065",
      "-0.077993", "2839.319", "71.595", "0.0"}},
    {{"5", "aragonite", "CaCO3(c) <=> Ca++   +   CO3--", "Kr", "-8.336", "-2.589", "-171.9773",
      "-0.077993", "2903.293", "71.595", "0.0"}},
    {{"6", "dolomite", "CaMg(CO3)2 <=> Ca++ + Mg++  + 2 CO3--", "Kd", "-16.54", "-11.09", "", "",
      "", "", ""}},
    {{"7", "gypse", "CaSO4.H2O(g) <=> Ca++  +  SO4--", "Kg", "-4.58", "-0.109", "68.2401", "0.0",
      "-3221.51", "-25.0627", "0.0"}},
    {{"8", "anhydrite", "CaSO4(an) <=> Ca++  +  SO4--", "Ka", "-4.36", "-1.71", "197.52", "0.0",
      "-8669.8", "-69.835", "0.0"}},
    {{"9", "H3SiO4-", "H4SiO4 = H3SiO4- + H+", "Ki13", "-9.83", "6.12", "-302.3724", "-0.050698",
      "15669.69", "108.18466", "-1119669"}},
    {{"10", "H2SiO4-2", "H4SiO4 = H2SiO4-2 + 2 H+", "Ki14", "-23", "17.6", "-294.0184",
      "-0.07265", "11204.49", "108.18466", "-1119669"}},
};

void ecrire_reaction(GrilleTexte& g, int ligne, const Reaction& r, char sep) {
  g.ecrire(col_eq::numero, ligne, r.cellules[0]);
  g.ecrire(col_eq::mineral, ligne, r.cellules[1]);
  g.ecrire(col_eq::equilibre, ligne, r.cellules[2]);
  g.ecrire(col_eq::cste, ligne, r.cellules[3]);
  // "x" holds the place until `calcul_tous_les_KT` fills the cell.
  g.ecrire(col_eq::log_k_t, ligne, "x");
  g.ecrire(col_eq::log_k_25, ligne, sep_partout(r.cellules[4], sep));
  g.ecrire(col_eq::k_t, ligne, "x");
  g.ecrire(col_eq::dh, ligne, sep_partout(r.cellules[5], sep));
  // Relies on the columns A to E having consecutive indices from `col_eq::a`.
  for (int i = 0; i < 5; ++i) g.ecrire(col_eq::a + i, ligne, sep_partout(r.cellules[6 + i], sep));
}

bool vide(const GrilleTexte& g, int col, int ligne) { return est_vide(g.cellule(col, ligne)); }

}  // namespace

// log K = A + B·T + C/T + D·log10(T) + E/T², with T in kelvin. Calcite at 298.15 K: -171.9065 -
// 23.2536 + 9.5231 + 177.1572 gives about -8.48, the value in its own row.
double log_k_analytique(double a, double b, double c, double d, double e, double t) {
  // An A of 0 means that the row has no analytical expression, whatever the other coefficients
  // hold.
  if (a == 0) return 0;
  double l = a + b * t + c / t + d * std::log10(t);
  if (e != 0) l += e / (t * t);
  return l;
}

ExpressionLogK ExpressionLogK::depuis_ligne(const GrilleTexte& g, int ligne, char sep) {
  ExpressionLogK x;
  auto nombre = [&](int col) { return lire_nombre(g.cellule(col, ligne), sep); };
  x.log_k25 = nombre(col_eq::log_k_25);
  x.dh = nombre(col_eq::dh);
  x.a = nombre(col_eq::a);
  x.b = nombre(col_eq::b);
  x.c = nombre(col_eq::c);
  x.d = nombre(col_eq::d);
  x.e = nombre(col_eq::e);
  // The form depends on which cells are blank, not on zero values. Dolomite has dH but no A and
  // takes van 't Hoff; calcite has both and takes the analytical form. With dH blank, a given
  // Log(K(25)) wins even over a filled A. A row with all three blank ends as analytical with A =
  // 0, hence log K = 0.
  const bool a_vide = vide(g, col_eq::a, ligne);
  const bool dh_vide = vide(g, col_eq::dh, ligne);
  if (a_vide && !dh_vide)
    x.forme = Forme::vant_hoff;
  else if (dh_vide && !vide(g, col_eq::log_k_25, ligne))
    x.forme = Forme::constante;
  else
    x.forme = Forme::analytique;
  return x;
}

double ExpressionLogK::log_k(double t) const {
  switch (forme) {
    case Forme::vant_hoff:
      // Van 't Hoff from the reference temperature, with dH taken from kcal to joules. For
      // dolomite (dH = -11.09) the factor on the temperature term is about -2421, so log K rises
      // above -16.54 when `t` is below the reference; at the reference it is exactly `log_k25`.
      return log_k25 -
             (1 / t - 1 / temperature_reference_k) * dh * 1000 * 4.18 / (8.3143 * std::log(10.0));
    case Forme::constante:
      return log_k25;
    case Forme::analytique:
      return log_k_analytique(a, b, c, d, e, t);
  }
  return 0;
}

TableEquilibre::TableEquilibre(char separateur) : grille(col_eq::nb_colonnes, 4), sep(separateur) {
  for (int c = 0; c < col_eq::nb_colonnes; ++c) grille.ecrire(c, 0, entetes[c]);
  for (int i = 0; i < 3; ++i) {
    ecrire_reaction(grille, i + 1, carbonates[i], sep);
    // Log(K(25)) is still blank in these three rows, so it is worked out from A to E and written
    // back. The second carbonate row comes to about -6.35 at 298.15 K.
    const ExpressionLogK x = ExpressionLogK::depuis_ligne(grille, i + 1, sep);
    const double l = log_k_analytique(x.a, x.b, x.c, x.d, x.e, temperature_reference_k);
    grille.ecrire(col_eq::log_k_25, i + 1, FormatFloat("0.##", l, sep));
  }
}

// Appends after whatever the grid holds. Since `ligne_constante` stops at the first match, an
// earlier row with the same constant name keeps precedence, and a second call adds rows that no
// lookup by name reaches.
void TableEquilibre::ajouter_lignes_integrees() {
  for (const Reaction& r : integrees) {
    const int ligne = grille.nb_lignes();
    grille.fixer_nb_lignes(ligne + 1);
    ecrire_reaction(grille, ligne, r, sep);
  }
}

// Takes kelvin, unlike `calcul_tous_les_KT`. The header row and rows outside the grid give 0.
double TableEquilibre::calcul_log_K(int ligne, double t) const {
  if (ligne < 1 || ligne >= grille.nb_lignes()) return 0;
  return ExpressionLogK::depuis_ligne(grille, ligne, sep).log_k(t);
}

int TableEquilibre::ligne_constante(std::string_view nom) const {
  for (int l = 1; l < grille.nb_lignes(); ++l)
    if (grille.cellule(col_eq::cste, l) == nom) return l;
  return -1;
}

double TableEquilibre::log_k(std::string_view nom, double t) const {
  const int l = ligne_constante(nom);
  // An unknown name gives 0, which reads as K = 1; `ligne_constante` tells the two cases apart.
  return l < 0 ? 0 : calcul_log_K(l, t);
}

std::string TableEquilibre::texte_log_k25(std::string_view nom) const {
  const int l = ligne_constante(nom);
  // Returns the cell as written, or a message in its place, so the result is for display and not
  // for parsing.
  return l < 0 ? std::string("non trouvée ") : grille.cellule(col_eq::log_k_25, l);
}

std::vector<int> TableEquilibre::calcul_tous_les_KT(double t_celsius,
                                                   const MessageCatalogue* catalogue) {
  double t = t_celsius + 273.15;
  // Written as a negation so that a NaN temperature falls back to the reference too, like one at
  // or below absolute zero.
  if (!(t > 0)) t = temperature_reference_k;
  const MessageCatalogue aucun;
  const MessageCatalogue& cat = catalogue ? *catalogue : aucun;
  std::vector<int> limitees;
  for (int l = 1; l < grille.nb_lignes(); ++l) {
    double lk = calcul_log_K(l, t);
    if (!std::isfinite(lk)) {
      // A row whose numbers overflow gets no value rather than a non-number.
      grille.ecrire(col_eq::log_k_t, l, "");
      grille.ecrire(col_eq::k_t, l, "");
      continue;
    }
    if (std::fabs(lk) > limite_log_k) {
      // Each limited row overwrites this label, so it names the last one; the returned list has
      // them all.
      libelle_compte = cat.message(514) + std::to_string(l) + cat.message(515);
      // Limits the size and keeps the sign.
      lk = std::copysign(limite_log_k, lk);
      limitees.push_back(l);
    }
    // Above about 308 the power is infinite, and K(T) is left blank while its logarithm is still
    // shown. Far below -308 it becomes 0 and is written as such.
    const double k = std::pow(10.0, lk);
    // 10^L leaves the range of a double well before the 4000 limit.
    grille.ecrire(col_eq::k_t, l, std::isfinite(k) ? texte_k(k, sep) : "");
    grille.ecrire(col_eq::log_k_t, l, FormatFloat("0.####", lk, sep));
  }
  return limitees;
}

std::string texte_k(double k, char sep) {
  // Ten decimals would write the constants of sparingly soluble minerals as "0",
  // and keep few digits of any below 1e-5: those take the exponent form.
  if (k == 0 || std::fabs(k) >= 1e-5) return FormatFloat("0.##########", k, sep);
  char tampon[32];
  // For log K = -8.48 this gives "3.3113E-09"; the loop below then puts in the table's decimal
  // separator.
  std::snprintf(tampon, sizeof tampon, "%.4E", k);
  std::string t = tampon;
  for (char& c : t)
    if (c == '.') c = sep;
  return t;
}

void TableEquilibre::lire_wateq4f_comma(const std::vector<std::string>& lignes) {
  grille.redimensionner(col_eq::nb_colonnes, static_cast<int>(lignes.size()));
  for (size_t i = 0; i < lignes.size(); ++i) {
    // Empties the row first, so that a line with few fields keeps no cell of the previous table.
    grille.remplacer_ligne(static_cast<int>(i), {});
    grille.lire_ligne_virgules(static_cast<int>(i), lignes[i]);
  }
  debut_phases = 0;
  // The header line is not counted.
  libelle_compte = std::to_string(grille.nb_lignes() - 1);
}

std::vector<std::string> TableEquilibre::lignes_virgules() const {
  std::vector<std::string> r;
  r.reserve(static_cast<size_t>(grille.nb_lignes()));
  // Starts at row 0: the header is saved too, as `lire_wateq4f_comma` puts the first line it is
  // given in row 0.
  for (int l = 0; l < grille.nb_lignes(); ++l) r.push_back(grille.ligne_virgules(l));
  return r;
}

bool TableEquilibre::enregistrer(const std::filesystem::path& chemin, std::string* erreur) const {
  return ecrire_lignes(chemin, lignes_virgules(), erreur);
}

}  // namespace ionaris
