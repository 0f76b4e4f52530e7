// Graph paper from the Stiff window: three axonometric papers, the 90°/120°/150°
// paper, and squared (millimetre) paper whose step the printer calibration scales.
#include <cmath>
#include <numbers>

#include "diagrams/Diag_stiff.h"

namespace ionaris {

namespace {

// A line given in logical units.
TraitGrille logique(const DiagramPage& p, int x1, int y1, int x2, int y2) {
  return TraitGrille{{p.dim(x1), p.dim(y1)}, {p.dim(x2), p.dim(y2)}, false};
}

// The diagonals rise or fall 1732 over 1000, that is 60°. Starting them from every second
// horizontal puts their origins 2r apart, hence 2r × cos 60° = r between neighbours, the same
// spacing as the horizontals. The start at -2000 lets falling diagonals enter from above the page.
void axono_horizontale(std::vector<TraitGrille>& t, const DiagramPage& p, int r) {
  int i = 0;
  for (int y = -2000; y + r < 3000; y += r, ++i) {
    t.push_back(logique(p, 0, y, 1000, y));
    if (i % 2 == 0) {
      t.push_back(logique(p, 0, y, 1000, y + 1732));
      t.push_back(logique(p, 0, y, 1000, y - 1732));
    }
  }
}

// pente is the sideways run over a height of 2000. At 3464 the obliques lie 30° from the
// horizontal and are r apart, like the verticals; at 2000 they lie at 45°.
void axono_verticale(std::vector<TraitGrille>& t, const DiagramPage& p, int r, int pente) {
  int i = 0;
  for (int x = -2000; x < 4000; x += r, ++i) {
    t.push_back(logique(p, x, 0, x, 2000));
    if (i % 2 == 0) {
      t.push_back(logique(p, x, 0, x + pente, 2000));
      t.push_back(logique(p, x, 0, x - pente, 2000));
    }
  }
}

// The first two families lean 30° left and 60° right of the vertical, so they cross at 90°.
// Dividing by cos 30° and doubling r give both a perpendicular spacing of r. Each x is computed
// afresh from k, so rounding errors do not add up.
void papier_90_120_150(std::vector<TraitGrille>& t, const DiagramPage& p, int r) {
  const double cos30 = std::cos(std::numbers::pi / 6);
  for (int k = 0;; ++k) {
    const int x = static_cast<int>(std::lround(k * r / cos30));
    if (x >= 4000) break;
    t.push_back(logique(p, x, 0, x - 1155, 2000));
  }
  for (int k = -static_cast<int>(std::lround(3000.0 / (2 * r)));; ++k) {
    const int x = static_cast<int>(std::lround(k * 2.0 * r));
    if (x >= 4000) break;
    t.push_back(logique(p, x, 0, x + 3464, 2000));
  }
  for (int k = 0;; ++k) {
    const int x = static_cast<int>(std::lround(k * cos30 * r / 2));
    if (x >= 1001) break;
    t.push_back(logique(p, x, 0, x, 2000));
  }
}

// In device pixels: one large square g = dim(r) ÷ 3 × 10, the small step t = dim(r) ÷ 3
// times the calibration; every tenth line bold.
void quadrille(std::vector<TraitGrille>& t, const DiagramPage& p, int r, double echelle) {
  const int petit = p.dim(r) / 3;
  const int g = petit * 10;
  // Must come before the modulo and division below, where g would be zero.
  if (petit <= 0) return;
  const int y0 = p.PageHeight - g;
  // Trims the frame to whole large squares: with g = 330 and a page height of 3500, y0 is 3170 and
  // y1 is 200, nine squares apart.
  const int y1 = y0 % g;
  const int x1 = (p.PageWidth - g) / g * g;
  // The calibration scales the step but not the frame. The floor of one pixel keeps both loops
  // advancing.
  const double pas = std::max(petit * echelle, 1.0);
  for (int k = 0;; ++k) {
    const int y = static_cast<int>(std::lround(y0 - k * pas));
    if (y < y1) break;
    t.push_back(TraitGrille{{g, y}, {x1, y}, k % 10 == 0});
  }
  for (int k = 0;; ++k) {
    const int x = static_cast<int>(std::lround(g + k * pas));
    if (x > x1) break;
    t.push_back(TraitGrille{{x, y1}, {x, y0}, k % 10 == 0});
  }
}

}  // namespace

std::vector<TraitGrille> traits_grille(GrilleStiff g, int r, const DiagramPage& page, double echelle) {
  std::vector<TraitGrille> t;
  // A zero step would leave the loops below without an end.
  if (r <= 0) return t;
  switch (g) {
    case GrilleStiff::axono_horizontale: axono_horizontale(t, page, r); break;
    case GrilleStiff::axono_verticale: axono_verticale(t, page, r, 3464); break;
    case GrilleStiff::a90_135_135: axono_verticale(t, page, r, 2000); break;
    case GrilleStiff::a90_120_150: papier_90_120_150(t, page, r); break;
    case GrilleStiff::quadrille: quadrille(t, page, r, echelle); break;
  }
  return t;
}

}  // namespace ionaris
