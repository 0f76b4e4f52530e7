// Where a water lands: meq/L of the nine ions, the percentages of each figure for
// every vertex choice, and the device position inside the triangles and the diamond.
#include <cmath>
#include <cstdlib>

#include "core/chimie/lecture_cellule.h"
#include "diagrams/Diag_piper.h"

namespace ionaris {

namespace {

// This order is shared: meq_piper fills the MeqPiper fields by position from col[i] and
// facteur[i], so moving a name here means moving its field there.
constexpr const char* noms_ions[9] = {"Ca", "Mg", "Na", "K", "Cl", "NO3", "SO4", "HCO3", "CO3"};
constexpr double cos60 = 0.5;
const double sin60 = std::sqrt(3.0) / 2.0;

}  // namespace

const std::vector<std::string>& items_mode_piper() {
  static const std::vector<std::string> v{"Global", "Cations", "Anions", "Ternaire"};
  return v;
}

const std::vector<std::string>& items_sigle_piper() {
  static const std::vector<std::string> v{"rien", "libellé", "nom", "n°", "date"};
  return v;
}

const char* colonne_sigle(SiglePiper s) {
  switch (s) {
    case SiglePiper::libelle:
      return "Libellé";
    case SiglePiper::nom:
      return "Nom";
    case SiglePiper::numero:
      return "n";
    case SiglePiper::date:
      return "Date";
    case SiglePiper::rien:
      break;
  }
  return "";
}

// Listed in the order of the choix_cations codes of pourcentages_piper: entry i names the two
// cation poles whose summed share becomes pd, so entry 0 (Ca + Mg) goes with pd = 100 - (Na+K)%.
const std::vector<std::string>& items_triangle_cations() {
  static const std::vector<std::string> v{"  Ca    + Mg", "Na+K + Mg", "Na+K + Ca"};
  return v;
}

// Same rule for choix_anions and qd: entry 1 leaves out SO4, as case 1 does with qd = 100 - SO4%.
const std::vector<std::string>& items_triangle_anions() {
  static const std::vector<std::string> v{"Cl+NO3 + SO4", "Cl+NO3 + HCO3+CO3",
                                          "SO4      + HCO3+CO3 "};
  return v;
}

// Safe to repeat on its own result: the marker is added only when absent and removed once both
// choices are back to 0. "Eaux" with choices 1, 0 becomes "Eaux (modifié)", stays so on a second
// call, and returns to "Eaux" with 0, 0.
std::string titre_selon_choix(const std::string& titre, int choix_cations, int choix_anions) {
  static const std::string marque = " (modifié)";
  std::string t = titre;
  const auto p = t.find(marque);
  const bool modifie = choix_cations != 0 || choix_anions != 0;
  if (modifie && p == std::string::npos) t += marque;
  if (!modifie && p != std::string::npos) t.erase(p, marque.size());
  return t;
}

ColonnesPiper colonnes_piper(const AnalysisTable& table, const IonTable& ions) {
  ColonnesPiper c;
  for (int i = 0; i < 9; ++i) {
    c.col[i] = table.indice_colonne_silencieux(noms_ions[i]);
    const double m = ions.masse(noms_ions[i]);
    const double z = std::abs(ions.constante_ion('Q', noms_ions[i]));
    // |charge| / mass turns mg/L into meq/L: with charge 2 and mass 40, 80 mg/L gives 4 meq/L. A
    // zero mass gives factor 0, so the ion counts for nothing instead of dividing by zero.
    c.facteur[i] = m != 0 ? z / m : 0.0;
  }
  return c;
}

MeqPiper meq_piper(const AnalysisTable& table, const ColonnesPiper& c, int ligne, char sep,
                   bool sans_no3) {
  double v[9];
  for (int i = 0; i < 9; ++i)
    v[i] = c.col[i] < 0 ? 0.0
                        : lire_nombre_cellule(table.cellule(c.col[i], ligne), sep) * c.facteur[i];
  // Dropping nitrate here removes it from the Cl+NO3 pole and from the anion sum alike, so the
  // remaining anions still total 100 %.
  MeqPiper m{v[0], v[1], v[2], v[3], v[4], sans_no3 ? 0.0 : v[5], v[6], v[7], v[8]};
  return m;
}

// In every case pd = 100 - pc and qd = pa + qa, which keeps the diamond point in line with both
// triangle points. With the default choices, Ca 4, Mg 2, Na 1, K 1 give pc 25, qc 25, pd 75; Cl 2,
// SO4 1, HCO3 5 give pa 25, qa 12.5, qd 37.5.
PourcentagesPiper pourcentages_piper(const MeqPiper& m, int choix_cations, int choix_anions) {
  PourcentagesPiper r;
  const double c = m.ca + m.mg + m.na + m.k;
  const double a = m.cl + m.no3 + m.so4 + m.hco3 + m.co3;
  const double nak = m.na + m.k, clno3 = m.cl + m.no3, hco3co3 = m.hco3 + m.co3;
  if (c != 0) {
    switch (choix_cations) {
      case 1:
        r.pc = m.ca;
        r.qc = nak;
        r.pd = 100 - m.ca * 100 / c;
        break;
      case 2:
        r.pc = m.mg;
        r.qc = m.ca;
        r.pd = 100 - m.mg * 100 / c;
        break;
      default:
        r.pc = nak;
        r.qc = m.mg;
        r.pd = 100 - nak * 100 / c;
        break;
    }
    r.pc = r.pc * 100 / c;
    r.qc = r.qc * 100 / c;
  }
  if (a != 0) {
    switch (choix_anions) {
      case 1:
        r.pa = hco3co3;
        r.qa = clno3;
        r.qd = 100 - m.so4 * 100 / a;
        break;
      case 2:
        r.pa = m.so4;
        r.qa = hco3co3;
        r.qd = 100 - clno3 * 100 / a;
        break;
      default:
        r.pa = clno3;
        r.qa = m.so4;
        r.qd = 100 - hco3co3 * 100 / a;
        break;
    }
    r.pa = r.pa * 100 / a;
    r.qa = r.qa * 100 / a;
  }
  // A zero sum leaves the diamond at its lower corner as well.
  if (c == 0) r.pd = 0;
  if (a == 0) r.qd = 0;
  return r;
}

int decalage_impression(char mode) { return mode == mode_imprimante ? 150 : 0; }

Figure figure_cations(const DiagramPage& page, ModePiper mode, int d) {
  const int s = mode == ModePiper::global ? 425 : 900;
  return {page.dim(50), page.dim(900 + d), page.dim(s)};
}

Figure figure_anions(const DiagramPage& page, ModePiper mode, int d) {
  if (mode == ModePiper::global) return {page.dim(525), page.dim(900 + d), page.dim(425)};
  return {page.dim(50), page.dim(900 + d), page.dim(900)};
}

Figure figure_losange(const DiagramPage& page, int d) {
  // The lower corner is the apex of the small equilateral triangle standing on the gap between the
  // global triangles, from 475 to 525: x = 500 and y = 900 - 50 * sin60, about 857. Moving a
  // triangle means moving this too.
  return {page.dim(500), page.dim(857 + d), page.dim(425)};
}

int arrondi(double v) { return static_cast<int>(std::nearbyint(v)); }

// P runs along the base and Q up the left side, with device y growing downwards: P = 50, Q = 100
// lands 100 right of the corner and 87 above it.
Point point_triangle_dev(const Figure& f, int P, int Q) {
  return {f.x0 + P + arrondi(Q * cos60), f.y0 - arrondi(Q * sin60)};
}

// From the lower corner P climbs to the left and Q to the right, so P = Q stays on the vertical
// axis.
Point point_losange_dev(const Figure& f, int P, int Q) {
  return {f.x0 + arrondi((Q - P) * cos60), f.y0 - arrondi((P + Q) * sin60)};
}

Point point_triangle(const Figure& f, double p, double q) {
  return point_triangle_dev(f, arrondi(f.s * p / 100), arrondi(f.s * q / 100));
}

Point point_losange(const Figure& f, double p, double q) {
  return point_losange_dev(f, arrondi(f.s * p / 100), arrondi(f.s * q / 100));
}

// With `aire` the disc's area follows the TDS, so four times the TDS doubles the radius; otherwise
// the radius itself is proportional. TDS 400 and factor 10 give sqrt(4000000) / 100 = 20 by area
// and 400000 / 100 / 100 = 40 by radius. The integer divisions truncate.
int rayon_tds(double tds, double facteur, bool aire) {
  if (aire) {
    const double v = tds * facteur * facteur * 100;
    return v > 0 ? arrondi(std::sqrt(v)) / 100 : 0;
  }
  return (arrondi(tds * facteur * 100) / 100) / 100;
}

}  // namespace ionaris

#include "diagrams/palette_document.h"

namespace ionaris {

// A palette whose colours are all 0 counts as unset and is replaced by the default. Entry 0 comes
// from the default in both cases, whatever the document holds.
Palette palette_piper(const Document& doc) {
  bool vide = true;
  for (const auto& c : doc.palette)
    if (c.fond != 0 || c.bord != 0) vide = false;
  if (vide) return palette_defaut();
  Palette p = palette_du_document(doc);
  p[0] = palette_defaut()[0];
  return p;
}

}  // namespace ionaris

namespace ionaris {

void init_piper(Document& doc) {
  init_grille_styles(doc.piper_styles);
  if (doc.piper_titre.empty()) doc.piper_titre = titre_piper_defaut;
}

}  // namespace ionaris

#include "core/base/cellules.h"

namespace ionaris {

// Only rows blank in every style column are filled; one non-empty cell keeps the row as it is. Row
// 0 is skipped, and the result is the number of rows filled.
int completer_styles_vides(GrilleTexte& styles) {
  GrilleTexte initiale;
  init_grille_styles(initiale);
  int n = 0;
  const int lignes = std::min(styles.nb_lignes(), initiale.nb_lignes());
  for (int r = 1; r < lignes; ++r) {
    bool vide = true;
    for (int c = col_affiche; c < nb_colonnes_style && vide; ++c)
      vide = est_vide(styles.cellule(c, r));
    if (!vide) continue;
    for (int c = col_affiche; c < nb_colonnes_style; ++c)
      styles.ecrire(c, r, initiale.cellule(c, r));
    ++n;
  }
  return n;
}

}  // namespace ionaris
