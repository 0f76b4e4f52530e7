#pragma once
// The hazards of a water for irrigation: its sodium adsorption ratio (SAR), its
// sodium percentage and its exchangeable sodium percentage (ESP), and the classes
// of the two classic diagrams: salinity C1-C4 by sodium S1-S4 of the Riverside
// salinity laboratory, and the five quality classes of Wilcox.
//
// Every class is decided from the values against the very lines the diagrams draw
// (the tables below), never from what a picture shows.

#include <array>
#include <optional>
#include <span>
#include <string>

namespace ionaris {

// Ca, Mg, Na and K of one water in meq/L.
struct IonsIrrigation {
  double ca = 0, mg = 0, na = 0, k = 0;
};

// What the quantities give when they cannot be computed: the point is then drawn
// below the axis, and no class is given.
inline constexpr double sar_non_calculable = -1;
inline constexpr double pourcentage_non_calculable = -10;

// Na ÷ √((Ca + Mg) × 0.5); -1 when (Ca + Mg) × 0.5 ≤ 0.
double sar(const IonsIrrigation& m);
// 100 × (Na + K) ÷ (Ca + Mg + Na + K); -10 when the sum ≤ 0.
double pourcentage_sodium(const IonsIrrigation& m);
// The exchangeable sodium ratio v = 0.01475 × SAR − 0.0126 and ESP = 100 ÷ (1 ÷ v + 1),
// that is 100 v ÷ (1 + v): 0 when v is 0 (no division by it); -10 when the SAR
// cannot be computed or when 1 ÷ v + 1 < 0.
double rapport_echange_sodium(double sar);
double esp(const IonsIrrigation& m);
double esp_depuis_sar(double sar);  // the same from a computable SAR

// --- the class lines (conductivity in µS/cm, logarithmic; SAR) ---------------------
// A straight line of a logarithmic conductivity axis, from (x1, y1) to (x2, y2);
// prolonged beyond both ends.
struct DroiteLog {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double en(double x) const;  // its ordinate at conductivity x > 0
};
// The salinity limits between C1 | C2 | C3 | C4.
inline constexpr std::array<double, 3> limites_salinite{250, 750, 2250};
// The sodium limits between S1 | S2 | S3 | S4, in SAR.
inline constexpr std::array<DroiteLog, 3> limites_sodium{{
    {100, 10, 5000, 2.5},
    {100, 18, 5000, 6.6},
    {100, 26, 5000, 11},
}};
// 1..4; a value on a limit takes the higher class.
int classe_salinite(double conductivite);
int classe_sodium(double conductivite, double sar);
// "C2-S1"; empty when the conductivity is not above 0 or the SAR is negative (not
// computable).
std::string classe_riverside(double conductivite, double sar);

// --- Wilcox (linear conductivity in µS/cm; Na %) -------------------------------
struct PointClasse {
  double x = 0, y = 0;
};
// The upper curve, up to the 2000 µS/cm line.
inline constexpr std::array<PointClasse, 6> wilcox_courbe_haute{{
    {0, 100.12903226},
    {1344.37086093, 82.83870968},
    {1605.13245033, 79.74193548},
    {1761.58940397, 78.06451613},
    {1871.68874172, 77.03225806},
    {2000, 75.87096774},
}};
// The lower curve, through the top of the 800 µS/cm line down to the 2000 one.
inline constexpr std::array<PointClasse, 13> wilcox_courbe_basse{{
    {0, 100},
    {197.01986755, 88},
    {411.42384106, 77.03225806},
    {550.49668874, 70.70967742},
    {683.77483444, 65.80645161},
    {799.66887417, 62.4516129},
    {950.33112583, 58.83870968},
    {1124.17218543, 55.74193548},
    {1274.83443709, 53.67741935},
    {1425.49668874, 52.12903226},
    {1593.54304636, 50.70967742},
    {1807.94701987, 49.16129032},
    {1999.17218543, 48},
}};
// The vertical lines at 800, 2000 and 2978 µS/cm, up to these Na %.
inline constexpr std::array<PointClasse, 3> wilcox_verticales{{{800, 62.4}, {2000, 75.87}, {2978, 91.36}}};
// The top line, from the head of the 2978 line to (0, 100).
inline constexpr std::array<PointClasse, 2> wilcox_ligne_haute{{{2978, 91.36}, {0, 100}}};
// A polyline's ordinate at x (linear between its vertices; the end segments prolonged).
double ordonnee(std::span<const PointClasse> ligne, double x);

enum class ClasseWilcox { excellente, bonne, admissible, mediocre, mauvaise };
// Beyond 2978 or above the top line: Mauvaise; from 2000 or above the upper curve:
// Médiocre; above the lower curve: Admissible; from 800: Bonne; else Excellente.
// A value on a line takes the worse class. None when the conductivity is not above
// 0 or the Na % is negative (not computable).
std::optional<ClasseWilcox> classe_wilcox(double conductivite, double pourcentage_na);
// "Excellente", "Bonne", "Admissible", "Médiocre", "Mauvaise".
const char* texte_classe_wilcox(ClasseWilcox c);

}  // namespace ionaris
