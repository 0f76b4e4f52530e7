#pragma once
// The two axes of the XY diagram: the fixed frame, the mapping of data values to
// logical units (linear or logarithmic), the round scales of "Zoom tout", and the
// ticks of an axis. Nothing here draws: the drawing asks for positions and ticks.

#include <optional>
#include <string>
#include <vector>

#include "core/table/GrilleTexte.h"

namespace ionaris {

// The frame, in logical units: origin (100, 900), both axes 800 long.
inline constexpr int origine_x = 100;
inline constexpr int origine_y = 900;
inline constexpr int longueur_axe = 800;
inline constexpr int longueur_graduation = 10;
// However small the step, an axis carries no more ticks than this: the step is
// multiplied by ten until it does.
inline constexpr int graduations_maximum = 400;

struct AxeXY {
  double mini = 0;
  double maxi = 0;
  double pas = 0;
  double deb_pas = 0;
  int taille = 22;  // font height of the tick labels
  int modulo = 1;   // every modulo-th tick is a labelled major tick
  bool log = false;

  // maxi − mini, 1000 when it is 0.
  double etendue() const;
  // Distance along the axis from the origin, logical units (0 at mini, 800 at maxi).
  // On a logarithmic axis a value ≤ 0, or a minimum ≤ 0, sits at the origin.
  int decalage(double v) const;
  // The data value at a distance from the origin: the inverse of decalage.
  double valeur(double decalage) const;
};

int position_x(const AxeXY& a, double v);  // 100 + decalage
int position_y(const AxeXY& a, double v);  // 900 − decalage
double valeur_x(const AxeXY& a, int x);
double valeur_y(const AxeXY& a, int y);

// --- the scale grid ------------------------------------------------------------------
// Columns of its rows "X" (row 1) and "Y" (row 2).
enum ColonneEchelle : int {
  ech_mini = 1, ech_maxi, ech_pas, ech_deb_pas, ech_min_lu, ech_max_lu, ech_taille, ech_modulo
};
inline constexpr int ligne_echelle_x = 1;
inline constexpr int ligne_echelle_y = 2;
AxeXY lire_axe(const GrilleTexte& echelles, int ligne, bool log, char sep);
// Leaving the grid: a negative step becomes its absolute value.
void pas_positifs(GrilleTexte& echelles, char sep);

// --- round scales ----------------------------------------------------------------------
// sign(v)·10^k with k = floor(log10|v|), except that a value just below a power of
// ten (less than 0.0001 below it in log10, below 10) takes that power; 0 for 0.
double decade(double v);
// The first non-zero digit of v in its shortest decimal form, plus 1 when v < 0.
int chiffre_tete(double v);

struct Echelle {
  double mini = 0, maxi = 0, pas = 0, deb_pas = 0;
  bool operator==(const Echelle&) const = default;
};
// "Zoom tout" from the smallest and largest values plotted. A negative maximum
// rounds up (−3.2 gives −3), so that the frame holds every point. On a logarithmic
// axis `lo` is the smallest positive value; without one there is no scale.
// Equal bounds give no scale either.
std::optional<Echelle> zoom_tout(double lo, double hi, bool log);
// Enter in "maxi": the step recomputed when the axis would carry more than 10 or
// fewer than 2 steps.
double controle_pas(double mini, double maxi, double pas);

// --- ticks -------------------------------------------------------------------------------
enum class GenreGraduation { mineure, majeure, decade, fermeture };
struct Graduation {
  double valeur = 0;
  int decalage = 0;  // logical distance from the origin
  GenreGraduation genre = GenreGraduation::mineure;
  bool ecrite = false;  // its value is written beside it
};
// Linear: from déb pas (moved down by whole steps to mini or below) by pas up to
// maxi; ticks at or below mini left out; major every modulo-th.
std::vector<Graduation> graduations_lineaires(const AxeXY& a);
// Logarithmic: 1..9 × 10^k from the largest n·10^k not above mini, with a
// closing tick at maxi.
std::vector<Graduation> graduations_log(const AxeXY& a);

// Values as the axis writes them: the shortest general form, "." replaced by SEP.
std::string texte_valeur(double v, char sep);

}  // namespace ionaris
