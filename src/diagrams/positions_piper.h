#pragma once
// The logical positions of every analysis on the Piper diagram, computed from its
// values (not from the last drawing): what a painted zone is tested against.

#include <array>
#include <span>
#include <vector>

#include "diagrams/Diag_piper.h"
#include "diagrams/zone_peinte.h"

namespace ionaris {

// The points of one analysis in the figures the mode draws: cation triangle,
// anion triangle, diamond (Global: 3; Cations or Anions: 1).
struct PositionsAnalyse {
  std::array<PointLogique, 3> points{};
  int nombre = 0;
  std::span<const PointLogique> vue() const {
    return {points.data(), static_cast<size_t>(nombre)};
  }
};

// Index = row, 1 .. min(N, 10 500); index 0 unused. The "Ternaire" mode has its
// own positions (places_ternaires).
std::vector<PositionsAnalyse> positions_piper(const AnalysisTable& table, const IonTable& ions,
                                              const ReglagesPiper& r, char sep);

// A point in logical units from its percentages, lower left corner (x0, y0), side s.
PointLogique point_logique_triangle(double x0, double y0, double s, double p, double q);
PointLogique point_logique_losange(double x0, double y0, double s, double p, double q);

}  // namespace ionaris
