/*
 * Does the arithmetic of the diagram's lines and classes, without drawing. The slope and intercept
 * from regression go through droite_dans_cadre, which cuts the line to the frame, and
 * ecrire_segment stores its ends as text in the line grid, from which lire_segment reads them
 * back. equation_segment goes the other way, from two page points through the axes to an equation.
 * The functions share no state: they work on their arguments, and only ecrire_segment changes one
 * of them.
 */
#include "diagrams/Diag_XY_droites.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/base/cellules.h"

namespace ionaris {

// Surplus values in the longer list are ignored. For (1,2), (2,4), (3,6) the shifted sums are sx =
// 3, sy = 6, sxy = 10, sxx = 5, syy = 20, hence d = 6, a = (30 − 18) / 6 = 2, b = 4 − 2 · 2 = 0
// and R² = 1.
Regression regression(const std::vector<double>& x, const std::vector<double>& y) {
  Regression r;
  const size_t n = std::min(x.size(), y.size());
  r.n = static_cast<int>(n);
  // Must come before the first elements are read below.
  if (n == 0) return r;
  // Sums about the first point: the same least squares, without the loss of digits
  // that large values (conductivities of brines) bring to Σx² − (Σx)²/n.
  const double x0 = x[0], y0 = y[0];
  double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
  for (size_t i = 0; i < n; ++i) {
    const double u = x[i] - x0, v = y[i] - y0;
    sx += u;
    sy += v;
    sxy += u * v;
    sxx += u * u;
    syy += v * v;
  }
  const double dn = static_cast<double>(n);
  // The shift is added back to the means only; variances, covariance and slope do not depend on
  // it.
  r.moyenne_x = x0 + sx / dn;
  r.moyenne_y = y0 + sy / dn;
  const double c = sxy / dn - (sx / dn) * (sy / dn);
  const double vx = sxx / dn - (sx / dn) * (sx / dn);
  const double vy = syy / dn - (sy / dn) * (sy / dn);
  r.r2 = vx * vy > 0 ? c * c / (vx * vy) : 0.0;
  const double d = dn * sxx - sx * sx;
  // With every x equal there is no slope to compute and a and b stay 0, while n and the means are
  // already filled in.
  if (d > 0 && vx > 1e-300) {
    r.a = (dn * sxy - sx * sy) / d;
    r.b = r.moyenne_y - r.a * r.moyenne_x;
  }
  return r;
}

namespace {

// `chiffres` counts significant digits, not decimals; %G drops trailing zeros and turns to an
// exponent for very large or small values.
std::string general(double v, int chiffres, char sep) {
  char t[64];
  std::snprintf(t, sizeof t, "%.*G", chiffres, v);
  std::string s(t);
  if (sep != '.') std::replace(s.begin(), s.end(), '.', sep);
  return s;
}

// `valeur` must be the absolute value, as the sign is already in `plus` or `moins`: −3 gives " -
// 3".
std::string signe_et_valeur(double b, const std::string& plus, const std::string& moins,
                            const std::string& valeur) {
  return (b >= 0 ? plus : moins) + valeur;
}

}  // namespace

std::string texte_modele(const Regression& r, char sep) {
  return "Y = " + general(r.a, 15, sep) + " . x " +
         signe_et_valeur(r.b, " + ", " - ", general(std::fabs(r.b), 15, sep));
}

std::string texte_r2(const Regression& r, char sep) { return "R² = " + general(r.r2, 15, sep); }

std::string texte_titre_regression(const Regression& r, char sep) {
  return FormatFloat("#0.####", r.a, sep) + " . X " +
         signe_et_valeur(r.b, " + ", " - ", FormatFloat("#0.####", std::fabs(r.b), sep)) +
         "   R²=" + FormatFloat("#0.##", r.r2, sep);
}

// For y = 2x in a frame of 0 to 10 on both axes, the line meets the bottom at x = 0 and the top at
// x = 5, so the segment runs from (0, 0) to (5, 10). Taking the smaller and larger crossing
// handles a falling line the same way.
Segment droite_dans_cadre(double a, double b, const AxeXY& x, const AxeXY& y) {
  Segment s{x.mini, a * x.mini + b, x.maxi, a * x.maxi + b};
  const double bas = std::min(y.mini, y.maxi), haut = std::max(y.mini, y.maxi);
  // A flat line crosses neither edge and would divide by zero in x_de; it keeps its full width,
  // even above or below the frame.
  if (a == 0 || !std::isfinite(a)) return s;
  // Where the line crosses the bottom and the top of the frame, in X.
  auto x_de = [&](double yv) { return (yv - b) / a; };
  const double xa = std::max(x.mini, std::min(x_de(bas), x_de(haut)));
  const double xb = std::min(x.maxi, std::max(x_de(bas), x_de(haut)));
  if (xa > xb) return s;  // the frame is missed: the line stays whole
  s = {xa, a * xa + b, xb, a * xb + b};
  // The ends that lie on the top or bottom edge take its exact value.
  auto au_bord = [&](double& yv) {
    // a · x + b may miss the edge by a rounding error. The tolerance follows the height of the
    // frame, and the + 1 keeps it from vanishing on a very small one.
    if (std::fabs(yv - bas) < 1e-9 * (haut - bas + 1)) yv = bas;
    if (std::fabs(yv - haut) < 1e-9 * (haut - bas + 1)) yv = haut;
  };
  au_bord(s.y1);
  au_bord(s.y2);
  return s;
}

void ecrire_segment(GrilleTexte& g, int ligne, const Segment& s, char sep) {
  if (ligne >= g.nb_lignes() || g.nb_colonnes() <= dr_y2) return;
  g.ecrire(dr_x1, ligne, texte_valeur(s.x1, sep));
  g.ecrire(dr_y1, ligne, texte_valeur(s.y1, sep));
  g.ecrire(dr_x2, ligne, texte_valeur(s.x2, sep));
  g.ecrire(dr_y2, ligne, texte_valeur(s.y2, sep));
}

// A missing row or column gives a segment whose four coordinates are 0.
Segment lire_segment(const GrilleTexte& g, int ligne, char sep) {
  if (ligne >= g.nb_lignes() || g.nb_colonnes() <= dr_y2) return {};
  return {lire_nombre(g.cellule(dr_x1, ligne), sep), lire_nombre(g.cellule(dr_y1, ligne), sep),
          lire_nombre(g.cellule(dr_x2, ligne), sep), lire_nombre(g.cellule(dr_y2, ligne), sep)};
}

std::string texte_relation(const std::string& colonne_y, const std::string& a,
                           const std::string& colonne_x, const std::string& b,
                           const std::string& demi_bande) {
  std::string t = colonne_y + " = " + a + " x " + colonne_x;
  // The cells are compared as text: an empty one or "0" is dropped, but "0.0" would be written.
  if (rogner(b) != "0" && !rogner(b).empty()) t += " + " + b;
  if (!rogner(demi_bande).empty() && rogner(demi_bande) != "0") t += "  +-" + demi_bande;
  return t;
}

// Page y grows downwards, hence a.y − b.y: from (100, 900) to (200, 800) gives +45. Exchanging the
// ends of a slanted line changes nothing, while a vertical one gives 90 or −90 by its direction.
int angle_logique(Point a, Point b) {
  if (b.x == a.x) return a.y > b.y ? 90 : -90;
  return static_cast<int>(
      std::lround(std::atan(static_cast<double>(a.y - b.y) / (b.x - a.x)) * 180.0 / M_PI));
}

std::optional<EquationSegment> equation_segment(Point debut, Point fin, const AxeXY& x,
                                                const AxeXY& y, char sep) {
  if (fin.x == debut.x) return std::nullopt;
  const double X1 = valeur_x(x, debut.x), Y1 = valeur_y(y, debut.y);
  const double X2 = valeur_x(x, fin.x), Y2 = valeur_y(y, fin.y);
  // Two different positions can still give one value: a logarithmic axis with unusable bounds
  // returns its minimum everywhere.
  if (X2 == X1) return std::nullopt;
  EquationSegment e;
  // Slope and intercept are in data values and join the two ends; the angle below is that of the
  // segment on the page.
  e.a = (Y2 - Y1) / (X2 - X1);
  e.b = Y1 - e.a * X1;
  e.angle = angle_logique(debut, fin);
  e.texte = "y = " + general(e.a, 4, sep) + " . x " + (e.b >= 0 ? "+ " : "- ") +
            general(std::fabs(e.b), 4, sep);
  return e;
}

std::optional<Frequences> frequences(const std::vector<double>& valeurs, int k, double mini,
                                     double largeur, bool cumulee) {
  // Written as !(largeur > 0) so that a NaN width is refused as well.
  if (k < 1 || k > classes_maximum || !(largeur > 0) || !std::isfinite(largeur))
    return std::nullopt;
  Frequences f;
  f.k = k;
  f.largeur = largeur;
  f.classes.resize(static_cast<size_t>(k));
  for (int j = 0; j < k; ++j) f.classes[static_cast<size_t>(j)].centre = mini + largeur * (j + 0.5);
  for (double v : valeurs) {
    // With a minimum of 0 and a width of 10, 25 falls in class 2 and 10 in class 1: a value on a
    // boundary belongs to the class above it.
    const double q = std::floor((v - mini) / largeur);
    // Tested while still a double, so a negative, huge or NaN quotient is not converted to an
    // index.
    if (!(q >= 0 && q < k)) {
      ++f.hors;
      continue;
    }
    ++f.classes[static_cast<size_t>(q)].nombre;
    ++f.n;
  }
  // With no value in a class the percentages stay 0, and the division by n below is avoided.
  if (f.n == 0) return f;
  int cumul = 0;
  for (Classe& c : f.classes) {
    // Counts 2, 3, 5 become 2, 5, 10 when cumulated, that is 20, 50 and 100 %. The class's own
    // count has to be added before it is replaced by the running total.
    cumul = cumulee ? cumul + c.nombre : c.nombre;
    c.pourcentage = cumul * 100.0 / f.n;
    if (cumulee) c.nombre = cumul;
  }
  return f;
}

}  // namespace ionaris
