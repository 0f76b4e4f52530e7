#pragma once
// Pieces of the Korjinski drawing, each called once by traite_canvas_korjinski in its order.

#include "diagrams/korjinski.h"

namespace ionaris {

inline constexpr Couleur marine_korjinski{0, 0, 128};

struct Dessin {
  const ContexteDessin& ctx;
  DiagramCanvas& canvas;
  const DiagramPage& page;
  const ReglagesKorjinski& r;
  AxeXY ax, ay;
  ResultatKorjinski res;

  Point ecran(int x, int y) const { return {page.dim(x), page.dim(y)}; }
  int px(double v) const { return position_x(ax, v); }
  int py(double v) const { return position_y(ay, v); }
  void plume(Couleur c, ModePlume m, StylePlume s = StylePlume::plein) {
    canvas.plume() = Plume{c, 1, s, m};
  }
  void ligne(int x1, int y1, int x2, int y2) { canvas.ligne(ecran(x1, y1), ecran(x2, y2)); }
};

// The waters flagged in the "Korjinski" column, with their group symbols and labels.
void dessiner_eaux(Dessin& e);

}  // namespace ionaris
