/*
 * Links data values to places on the page and chooses the scales and ticks of the axes. lire_axe
 * turns a row of the scale grid into an AxeXY, whose decalage gives the distance of a value along
 * the axis and valeur the reverse; the position functions add the origin. zoom_tout builds a round
 * scale from the extremes of the data with decade and chiffre_tete. The two graduation functions
 * place their ticks through the same decalage, so ticks and points line up.
 */
#include "diagrams/Diag_XY_echelles.h"

#include <algorithm>
#include <cmath>

#include "core/base/cellules.h"

namespace ionaris {

namespace {

// Offsets far outside the page stay integers (a value of 1e30 on a small frame).
int borne(double d) { return static_cast<int>(std::lround(std::clamp(d, -1.0e6, 1.0e6))); }

// Quotients of decimal steps are seldom exact, hence the tolerance.
bool entier(double q) { return std::fabs(q - std::round(q)) < 1e-6; }

}  // namespace

// Equal bounds count as a span of 1000, so decalage does not divide by zero. The result is
// negative when maxi is below mini.
double AxeXY::etendue() const {
  const double r = maxi - mini;
  return r == 0 ? 1000.0 : r;
}

// From 0 to 50 the value 10 lies at a fifth of the axis; on a logarithmic axis from 1 to 100 it
// lies at half. A value or bounds without a logarithm give 0, the start of the axis.
int AxeXY::decalage(double v) const {
  if (!log) return borne((v - mini) / etendue() * longueur_axe);
  if (v <= 0 || mini <= 0 || maxi <= mini) return 0;
  return borne(std::log10(v / mini) / std::log10(maxi / mini) * longueur_axe);
}

// Reverses decalage up to its rounding to whole units. Distances beyond the axis are extrapolated.
double AxeXY::valeur(double d) const {
  if (!log) return mini + d * etendue() / longueur_axe;
  if (mini <= 0 || maxi <= mini) return mini;
  return mini * std::pow(10.0, d / longueur_axe * std::log10(maxi / mini));
}

int position_x(const AxeXY& a, double v) { return origine_x + a.decalage(v); }
// Subtracted because page y grows downwards while values grow upwards.
int position_y(const AxeXY& a, double v) { return origine_y - a.decalage(v); }
double valeur_x(const AxeXY& a, int x) { return a.valeur(x - origine_x); }
double valeur_y(const AxeXY& a, int y) { return a.valeur(origine_y - y); }

// A cell outside the grid reads as 0, so a short grid still gives an axis.
AxeXY lire_axe(const GrilleTexte& g, int ligne, bool log, char sep) {
  AxeXY a;
  auto nombre = [&](int col) {
    return ligne < g.nb_lignes() && col < g.nb_colonnes() ? lire_nombre(g.cellule(col, ligne), sep)
                                                          : 0.0;
  };
  a.mini = nombre(ech_mini);
  a.maxi = nombre(ech_maxi);
  a.pas = nombre(ech_pas);
  a.deb_pas = nombre(ech_deb_pas);
  a.taille = static_cast<int>(nombre(ech_taille));
  // At least 1, because graduations_lineaires takes a remainder by it.
  a.modulo = std::max(1, static_cast<int>(nombre(ech_modulo)));
  a.log = log;
  return a;
}

// Only negative steps are rewritten; the text of the others stays as typed.
void pas_positifs(GrilleTexte& g, char sep) {
  for (int l : {ligne_echelle_x, ligne_echelle_y}) {
    if (l >= g.nb_lignes() || ech_pas >= g.nb_colonnes()) continue;
    const double p = lire_nombre(g.cellule(ech_pas, l), sep);
    if (p < 0) g.ecrire(ech_pas, l, texte_valeur(-p, sep));
  }
}

// The power of ten at or below the size of v, with the sign of v: 320 gives 100, −320 gives −100,
// 0.035 gives 0.01.
double decade(double v) {
  if (v == 0 || !std::isfinite(v)) return 0;
  const double l = std::log10(std::fabs(v));
  double k = std::floor(l);
  const double n = std::ceil(l);
  // Below 10, a value a hair under a power of ten counts as that power: 0.00099999 gives 0.001.
  if (l < 1 && n != l && n - l < 0.0001) k = n;
  return (v < 0 ? -1.0 : 1.0) * std::pow(10.0, k);
}

// The first non-zero digit of the written value, plus one for a negative: −320 gives 4, and 4 ·
// −100 = −400 is a bound below it. The result can be 10: −950 leads to −1000.
int chiffre_tete(double v) {
  const std::string t = texte_point(std::fabs(v));
  const auto c = std::find_if(t.begin(), t.end(), [](char x) { return x >= '1' && x <= '9'; });
  if (c == t.end()) return 0;
  return (*c - '0') + (v < 0 ? 1 : 0);
}

namespace {

// A tenth of the span cut to its lead digit: 430 gives 4 · 100 / 10 = 40.
double pas_rond(double d) {
  const double dec = d <= 0.00001 ? 1.0 : decade(d);
  return chiffre_tete(d) * dec / 10.0;
}

// The bound below lo, on a round value.
double borne_basse(double lo) { return std::fabs(lo) <= 0.00001 ? 0.0 : chiffre_tete(lo) * decade(lo); }

// The bound above hi: a positive maximum goes up to the next lead digit; a negative
// one keeps its lead digit, which lies above it (−3.2 gives −3).
double borne_haute(double hi) {
  if (std::fabs(hi) <= 0.00001) return 0.0;
  if (hi < 0) return (chiffre_tete(hi) - 1) * decade(hi);
  // One digit up even for a round maximum: 430 and 400 both give 500.
  return (chiffre_tete(hi) + 1) * decade(hi);
}

}  // namespace

// Equal or non-finite extremes give no scale, nor does a logarithmic axis with a value of 0 or
// less. Linear example: −12 to 35 gives −20 to 40 with a step of 6.
std::optional<Echelle> zoom_tout(double lo, double hi, bool log) {
  if (!std::isfinite(lo) || !std::isfinite(hi) || lo == hi) return std::nullopt;
  if (lo > hi) std::swap(lo, hi);
  Echelle e;
  if (log) {
    if (lo <= 0 || hi <= 0) return std::nullopt;
    // From 0.035 to 430 this gives 0.03 to 500 with a step of 0.05; the minimum must stay above 0.
    e.mini = chiffre_tete(lo) * decade(lo);
    e.maxi = borne_haute(hi);
    e.pas = 5 * decade(e.mini);
    return e;
  }
  e.mini = borne_basse(lo);
  e.maxi = borne_haute(hi);
  if (e.mini == 0 && e.maxi == 0) e.mini = lo;
  // This holds for every positive minimum too, so positive data start at 0: 35 to 430 gives 0 to
  // 500 by 50.
  if (e.mini > -0.00001) e.mini = 0;
  e.pas = pas_rond(std::fabs(e.maxi - e.mini));
  return e;
}

// Keeps a step that fits between 2 and 10 times in the axis and replaces the others: 0 to 100 by 5
// would make 20 steps, so 10 is returned. A negative quotient is below 2 and is replaced as well.
double controle_pas(double mini, double maxi, double pas) {
  const double d = maxi - mini;
  if (pas == 0 || d / pas > 10 || d / pas < 2) return pas_rond(std::fabs(d));
  return pas;
}

std::vector<Graduation> graduations_lineaires(const AxeXY& a) {
  std::vector<Graduation> g;
  double pas = std::fabs(a.pas);
  if (pas == 0 || !std::isfinite(pas) || !(a.maxi > a.mini)) return g;
  double deb = a.deb_pas;
  // Moves the start back by whole steps to mini or below, so the ticks keep their alignment: start
  // 25, step 10 and minimum 0 give −5, then ticks at 5, 15, 25.
  if (deb > a.mini) deb -= std::ceil((deb - a.mini) / pas) * pas;
  const double eps = pas * 1e-9;
  // The first step above mini, without walking there one step at a time.
  auto premier = [&] { return std::max(0.0, std::floor((a.mini - deb) / pas)); };
  while ((a.maxi - deb) / pas - premier() > graduations_maximum) pas *= 10;
  const int modulo = std::max(1, a.modulo);
  for (long long m = static_cast<long long>(premier());; ++m) {
    const double v = deb + static_cast<double>(m) * pas;
    if (v > a.maxi + eps) break;
    // The tick at mini is left out, as dessiner_axe writes that value itself.
    if (v <= a.mini + eps) continue;
    Graduation t;
    t.valeur = v;
    t.decalage = a.decalage(v);
    // Steps are counted from the shifted start, and those whose number is a multiple of modulo are
    // long and carry a value.
    t.genre = m % modulo == 0 ? GenreGraduation::majeure : GenreGraduation::mineure;
    t.ecrite = t.genre == GenreGraduation::majeure;
    g.push_back(t);
  }
  return g;
}

std::vector<Graduation> graduations_log(const AxeXY& a) {
  std::vector<Graduation> g;
  if (a.mini <= 0 || !(a.maxi > a.mini)) return g;
  double premiere = 1;
  int tete = 1;
  double s = 1;
  bool trouve = false;
  // Looks for the largest n · 10^k not above mini, from the top down: 0.35 gives 0.3, with lead
  // digit 3 and a spacing of 0.1.
  for (int k = 11; k >= -8 && !trouve; --k)
    for (int n = 10; n >= 1; --n) {
      const double v = n * std::pow(10.0, k);
      if (v <= a.mini * (1 + 1e-12)) {
        premiere = v;
        tete = n;
        s = std::pow(10.0, k);
        trouve = true;
        break;
      }
    }
  double pas = a.pas == 0 ? s : std::fabs(a.pas);
  double v = premiere;
  auto ajouter = [&](double valeur, GenreGraduation genre) {
    Graduation t;
    t.valeur = valeur;
    t.decalage = a.decalage(valeur);
    t.genre = genre;
    // Values near either end are held back, so they do not run into those written at the ends; one
    // exactly at the end is allowed.
    const bool dedans = t.decalage > 30 && t.decalage < 770;
    const bool bout = t.decalage == longueur_axe;
    if (genre == GenreGraduation::mineure)
      t.ecrite = (dedans && entier((valeur - a.deb_pas) / pas)) || bout;
    else
      t.ecrite = dedans || bout;
    g.push_back(t);
  };
  // A decade at a time; the frame holds few of them, but a bound keeps any input safe.
  for (int decades = 0; v <= a.maxi * (1 + 1e-12) && decades < 40; ++decades) {
    // From 0.3 the ticks are 0.4, 0.5 up to 1, the last being the decade; the next turn starts at
    // 1 with a spacing of 1 and gives 2, 3 up to 10.
    for (int j = tete; j <= 9; ++j) {
      v = premiere + (j - tete + 1) * s;
      if (v > a.maxi * (1 + 1e-12)) break;
      ajouter(v, j == 9 ? GenreGraduation::decade : GenreGraduation::mineure);
    }
    // Closes the axis at maxi itself, wherever it falls between two ticks. v stays beyond maxi,
    // which ends the outer loop.
    if (v > a.maxi * (1 + 1e-12)) ajouter(a.maxi, GenreGraduation::fermeture);
    premiere = v;
    s *= 10;
    // The labelling step grows with the spacing, so each decade shows a similar choice of values.
    pas *= 10;
    tete = 1;
  }
  return g;
}

std::string texte_valeur(double v, char sep) {
  // Rounding residues, such as a tick computed as 1e-17 instead of 0, are written as 0.
  std::string t = texte_point(std::fabs(v) < 1e-12 ? 0.0 : v);
  if (sep != '.') std::replace(t.begin(), t.end(), '.', sep);
  return t;
}

}  // namespace ionaris
