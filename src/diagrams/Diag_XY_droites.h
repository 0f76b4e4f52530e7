#pragma once
// The straight lines of the XY diagram and what it computes over its points: the
// least-squares regression with R², a line y = a·x + b cut to the frame (the
// regression line, the meteoric water line, the relation line), the free segment's
// equation, and the frequency classes of the X column.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/table/GrilleTexte.h"
#include "diagrams/DiagramCanvas.h"
#include "diagrams/Diag_XY_echelles.h"

namespace ionaris {

// --- regression ---------------------------------------------------------------------------
struct Regression {
  int n = 0;
  double a = 0;   // slope
  double b = 0;   // intercept
  double r2 = 0;  // R²; 0 when either variance is 0
  double moyenne_x = 0, moyenne_y = 0;
};
// Over the pairs (x[i], y[i]). With every x equal the line is vertical: a = b = 0.
Regression regression(const std::vector<double>& x, const std::vector<double>& y);
// "Y = a . x + b", "R² = ...", in the shortest general form; the title text
// "#0.#### . X + #0.####   R²=#0.##".
std::string texte_modele(const Regression& r, char sep);
std::string texte_r2(const Regression& r, char sep);
std::string texte_titre_regression(const Regression& r, char sep);

// --- a line in the frame --------------------------------------------------------------------
struct Segment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Segment&) const = default;
};
// y = a·x + b from X mini to X maxi, its ends brought into Y mini..Y maxi where the
// line leaves the frame through the bottom or the top; any slope, 0 and negative
// included. A line that misses the frame keeps its ends at X mini and X maxi.
Segment droite_dans_cadre(double a, double b, const AxeXY& x, const AxeXY& y);

// --- the line grid -------------------------------------------------------------------------
// Columns: "n°", colour, "ep", "?", "texte", "at", "x1", "y1", "x2", "y2", "xt", "yt".
enum ColonneDroite : int {
  dr_numero = 0, dr_couleur, dr_ep, dr_affiche, dr_texte, dr_angle, dr_x1, dr_y1, dr_x2, dr_y2,
  dr_xt, dr_yt
};
inline constexpr int ligne_regression = 5;
inline constexpr int ligne_meteorique = 6;
void ecrire_segment(GrilleTexte& droites, int ligne, const Segment& s, char sep);
Segment lire_segment(const GrilleTexte& droites, int ligne, char sep);

// The relation text: Y + " = " + A + " x " + X, with " + " B unless B is "0", and
// "  +-" the band half-width unless it is empty or "0".
std::string texte_relation(const std::string& colonne_y, const std::string& a,
                           const std::string& colonne_x, const std::string& b,
                           const std::string& demi_bande);

// --- the free segment -----------------------------------------------------------------------
struct EquationSegment {
  double a = 0, b = 0;
  int angle = 0;  // degrees, of the drawn (logical) segment
  std::string texte;  // "y = a . x + b", 4 significant digits
};
// From its logical ends, through the axes (linear or logarithmic); none when the
// segment is vertical.
std::optional<EquationSegment> equation_segment(Point debut, Point fin, const AxeXY& x,
                                                const AxeXY& y, char sep);
// round(atan((y1 − y2) / (x2 − x1)) · 180/π) of logical ends.
int angle_logique(Point a, Point b);

// --- frequencies ----------------------------------------------------------------------------
inline constexpr int classes_maximum = 255;
struct Classe {
  int nombre = 0;
  double centre = 0;
  double pourcentage = 0;
};
struct Frequences {
  int k = 0;           // number of classes
  double largeur = 0;  // class width
  std::vector<Classe> classes;  // k classes
  int n = 0;     // values that fall in a class
  int hors = 0;  // values below the minimum or beyond the last class
};
// Class of v: floor((v − mini) / largeur), 0..k−1; others are counted in `hors`.
// Percentages of the n values in classes, summed from the first class on when
// `cumulee`. No classes (k outside 1..255, a width ≤ 0): none.
std::optional<Frequences> frequences(const std::vector<double>& valeurs, int k, double mini,
                                     double largeur, bool cumulee);

}  // namespace ionaris
