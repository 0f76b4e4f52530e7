// The Piper layout in logical units, at full precision.
#include "diagrams/positions_piper.h"

#include <algorithm>
#include <cmath>

namespace ionaris {

namespace {
const double sin60 = std::sqrt(3.0) / 2.0;
}  // namespace

// q leans halfway to the right as it rises: from (50, 900) with side 900, p = 0 and q = 100 give
// the apex (500, 120.6).
PointLogique point_logique_triangle(double x0, double y0, double s, double p, double q) {
  return {x0 + s * (p + q / 2) / 100, y0 - s * q * sin60 / 100};
}

// q pulls right, p pulls left and both raise the point: from (500, 857) with side 425, p = q = 50
// give (500, 488.9).
PointLogique point_logique_losange(double x0, double y0, double s, double p, double q) {
  return {x0 + s * (q - p) / 2 / 100, y0 - s * (p + q) * sin60 / 100};
}

std::vector<PositionsAnalyse> positions_piper(const AnalysisTable& table, const IonTable& ions,
                                              const ReglagesPiper& r, char sep) {
  const int n = std::min(table.nb_analyses, TableEtiquettes::indice_max);
  // One entry more than the rows, as index 0 is unused; a negative count still gives that one
  // entry.
  std::vector<PositionsAnalyse> v(static_cast<size_t>(std::max(n, 0)) + 1);
  // The entries are returned with nombre at 0, so their views are empty.
  if (r.mode == ModePiper::ternaire) return v;
  const ColonnesPiper col = colonnes_piper(table, ions);
  for (int l = 1; l <= n; ++l) {
    const PourcentagesPiper pc =
        pourcentages_piper(meq_piper(table, col, l, sep, r.sans_no3), r.choix_cations, r.choix_anions);
    PositionsAnalyse& a = v[static_cast<size_t>(l)];
    switch (r.mode) {
      case ModePiper::cations:
        a.points[a.nombre++] = point_logique_triangle(50, 900, 900, pc.pc, pc.qc);
        break;
      case ModePiper::anions:
        a.points[a.nombre++] = point_logique_triangle(50, 900, 900, pc.pa, pc.qa);
        break;
      default:
        // The order cations, anions, diamond is the one PositionsAnalyse promises.
        a.points[a.nombre++] = point_logique_triangle(50, 900, 425, pc.pc, pc.qc);
        a.points[a.nombre++] = point_logique_triangle(525, 900, 425, pc.pa, pc.qa);
        a.points[a.nombre++] = point_logique_losange(500, 857, 425, pc.pd, pc.qd);
        break;
    }
  }
  return v;
}

}  // namespace ionaris
