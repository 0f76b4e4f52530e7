// Where the Stiff polygons go: the scale, the columns and bands of the page, the
// values of a water and its six vertices, and "Zoom tout".
#include <algorithm>
#include <cmath>

#include "diagrams/Diag_stiff.h"

namespace ionaris {

// Turns the Stiff settings and a table row into positions in logical units. A caller checks the
// settings first, then lays out the columns, asks for a band top per water, and passes that top
// with the water's meq/L values to the vertex computation. Every horizontal distance goes through
// the one scale function, so a value keeps its length for a given frame width and K. The item
// lists follow the order of their enums, so an index can stand for the enumerator.
const std::vector<std::string>& items_couleur_stiff() {
  static const std::vector<std::string> v{"couleur", "noir et blanc", "gris", "couleur groupe"};
  return v;
}

const std::vector<std::string>& items_alignement_titre() {
  static const std::vector<std::string> v{"à droite", "centré", "à gauche"};
  return v;
}

// The index follows the item list (0 right, 1 centre, 2 left), which is the reverse of the AlignH
// order, so a plain cast would swap left and right. Other indices fall back to right.
AlignH alignement_titre(int indice) {
  if (indice == 1) return AlignH::centre;
  if (indice == 2) return AlignH::gauche;
  return AlignH::droite;
}

const std::vector<std::string>& items_grilles_stiff() {
  static const std::vector<std::string> v{"AXONO horizontale", "AXONO verticale", "90°,135°,135°",
                                          "90°,120°,150°", "quadrillé (millimétré si..)"};
  return v;
}

std::string reglage_stiff_refuse(const ReglagesStiff& r) {
  // Written as !(x > 0) rather than x <= 0 so that NaN is refused too.
  if (!(r.max > 0)) return "Max (meq) ";
  if (!(r.pas > 0)) return "Pas (meq)";
  if (r.distance <= 0) return "distance entre polygone";
  if (r.taille_ions <= 0) return "Taille (Na+..";
  if (r.taille_noms <= 0) return "Taille";
  if (r.taille_titre <= 0) return "Titre";
  // Compact and graph-paper boxes count only while their mode is on; a zero left in an unused box
  // blocks nothing.
  if (r.compact && r.epaisseur_compact <= 0) return "épaisseur du trait";
  if (r.compact && r.interligne_noms <= 0) return "interligne des noms";
  if (r.grilles && r.interligne <= 0) return "Interligne";
  if (r.grilles && r.epaisseur_grille <= 0) return "épaisseur";
  if (!(r.f_mul > 0)) return "multiple (pour 1 mm)";
  if (!(r.f_div > 0)) return "diviseur (selon l'imprimante)";
  return {};
}

int echelle_stiff(double v, int largeur, double k) {
  // A zero, negative or NaN K gives 0, which avoids the division. Otherwise K spans half the
  // width: with K = 3 and width 300, 1 meq/L is 50 units and 3 is 150.
  if (!(k > 0)) return 0;
  return static_cast<int>(std::lround(v * largeur / (2 * k)));
}

MiseEnPageStiff mise_en_page_stiff(int hauteur, int n, const ReglagesStiff& r) {
  MiseEnPageStiff m;
  m.nb_eaux = n;
  ColonnesBandes b;
  if (r.compact) {
    m.pas = r.distance * 3 / 2;
    m.niveaux = m.pas - 20;
    m.marge = 50;
    if (r.max_premiere >= n) {
      b.premiere = n;
    } else {
      b.nb_colonnes = 2;
      // The first column takes the odd water: 13 waters with a limit of 12 give 7 and 6.
      b.premiere = n - n / 2;
      b.seconde = n / 2;
    }
  } else {
    m.pas = r.distance;
    m.niveaux = 30;
    m.marge = 80;
    b = repartir_bandes(hauteur, m.pas, n);
  }
  m.laissees = b.laissees;
  const bool une = b.nb_colonnes == 1;
  const int nb[2] = {b.premiere, b.seconde};
  for (int i = 0; i < b.nb_colonnes; ++i) {
    ColonneStiff c;
    c.largeur = une ? (r.compact ? 500 : 300) : 240;
    // A single column has its axis at 500 in both modes: 350 + 300 / 2, or 250 + 500 / 2.
    c.xl = une ? (r.compact ? 250 : 350) : (i == 0 ? 160 : 660);
    c.nb = nb[i];
    c.premiere_bande = i == 0 ? 0 : b.premiere;
    // A compact frame is two pitches high whatever the number of waters, since they share it;
    // otherwise the height grows by one pitch per water.
    const int hc = r.compact ? 2 * m.pas : c.nb * m.pas;
    c.haut = (hauteur - hc) / 2;
    c.bas = c.haut + hc;
    m.colonnes.push_back(c);
  }
  return m;
}

int haut_bande(const MiseEnPageStiff& m, const ColonneStiff& c, int j, bool compact) {
  // In compact mode j is ignored and all waters overlap. With distance 100 the pitch is 150 and
  // the level spacing 130, so the three levels fall 20, 150 and 280 below the top of a frame 300
  // high.
  return compact ? c.haut + 40 - m.pas : c.haut + (j - 1) * m.pas;
}

double ValeursStiff::plus_grande() const {
  // SO4 and NO3 are added because they share one vertex; the largest reach from the axis is what
  // counts.
  return std::max({na_k, ca, mg, cl, hco3_co3, so4 + no3});
}

ColonnesStiff colonnes_stiff(const AnalysisTable& t, const IonTable& ions) {
  // The initialisers are positional and of one type, so they must stay in the order of the
  // struct's fields; a swap would still compile.
  return ColonnesStiff{colonne_ion(t, ions, "Na"),   colonne_ion(t, ions, "K"),
                       colonne_ion(t, ions, "Ca"),   colonne_ion(t, ions, "Mg"),
                       colonne_ion(t, ions, "Cl"),   colonne_ion(t, ions, "HCO3"),
                       colonne_ion(t, ions, "CO3"),  colonne_ion(t, ions, "SO4"),
                       colonne_ion(t, ions, "NO3")};
}

ValeursStiff valeurs_stiff(const AnalysisTable& t, const ColonnesStiff& c, int l, char sep) {
  ValeursStiff v;
  if (l <= 0) return v;
  v.na_k = meq_l(t, c.na, l, sep) + meq_l(t, c.k, l, sep);
  v.ca = meq_l(t, c.ca, l, sep);
  v.mg = meq_l(t, c.mg, l, sep);
  v.cl = meq_l(t, c.cl, l, sep);
  v.hco3_co3 = meq_l(t, c.hco3, l, sep) + meq_l(t, c.co3, l, sep);
  v.so4 = meq_l(t, c.so4, l, sep);
  v.no3 = meq_l(t, c.no3, l, sep);
  return v;
}

std::array<Point, 6> sommets_stiff(int haut, int d, int xl, int largeur, double k,
                                   const ValeursStiff& v) {
  const int xc = xl + largeur / 2;
  auto X = [&](double x) { return echelle_stiff(x, largeur, k); };
  // Down the left side, then up the right, so the outline closes without crossing itself. SO4 and
  // NO3 are rounded separately: 0.012 each at 50 units per meq/L gives 1 + 1 = 2, while their sum
  // would round to 1. Values above K are not clamped and pass the frame.
  return {Point{xc - X(v.na_k), haut + d},      Point{xc - X(v.ca), haut + 2 * d},
          Point{xc - X(v.mg), haut + 3 * d},    Point{xc + X(v.so4) + X(v.no3), haut + 3 * d},
          Point{xc + X(v.hco3_co3), haut + 2 * d}, Point{xc + X(v.cl), haut + d}};
}

std::optional<double> zoom_tout(double x) {
  if (!(std::abs(x) > 0.00001) || !std::isfinite(x)) return std::nullopt;
  // The power of ten at or below the magnitude: 250 gives 100, then first digit 2, so the result
  // is 200. The sign is dropped.
  const double p = std::pow(10.0, std::floor(std::log10(std::abs(x))));
  // The first digit; 0.3 ÷ 0.1 is 2.9999999999999996 in binary.
  const double b = std::floor(std::abs(x) / p * (1 + 1e-9)) * p;
  if (!(b > 0)) return std::nullopt;
  return b;
}

}  // namespace ionaris
