// The dash styles of the Schoeller-Berkaloff waters: marks laid along a segment, or
// the segment drawn as parallel lines in a pen style.
#include <cmath>

#include "diagrams/Diag_schoeller.h"

namespace ionaris {

namespace {

enum class Marque { petit_carre, cercle, croix, grand_carre, triangle };

void dessiner_marque(DiagramCanvas& c, const DiagramPage& page, Point p, Marque m) {
  const int petit = page.dim(2), grand = page.dim(5);
  switch (m) {
    case Marque::petit_carre:
      c.rectangle({p.x - petit, p.y - petit, p.x + petit + 1, p.y + petit + 1});
      break;
    case Marque::grand_carre:
      c.rectangle({p.x - grand, p.y - grand, p.x + grand + 1, p.y + grand + 1});
      break;
    case Marque::cercle:
      c.ellipse({p.x - grand, p.y - grand, p.x + grand + 1, p.y + grand + 1});
      break;
    case Marque::croix:
      c.ligne({p.x - grand, p.y}, {p.x + grand + 1, p.y});
      c.ligne({p.x, p.y - grand}, {p.x, p.y + grand + 1});
      break;
    case Marque::triangle: {
      const Point t[3] = {{p.x - grand, p.y - grand}, {p.x + grand, p.y - grand}, {p.x, p.y + grand}};
      c.polygone(t);
      break;
    }
  }
}

// The two shapes of a code 1 to 9 (the same twice for the single ones).
bool marques_du_code(int code, Marque& pair, Marque& impair) {
  switch (code) {
    case 1: pair = impair = Marque::petit_carre; return true;
    case 2: pair = impair = Marque::cercle; return true;
    case 3: pair = impair = Marque::croix; return true;
    case 4: pair = impair = Marque::grand_carre; return true;
    case 5: pair = Marque::petit_carre; impair = Marque::cercle; return true;
    case 6: pair = Marque::petit_carre; impair = Marque::croix; return true;
    case 7: pair = Marque::petit_carre; impair = Marque::grand_carre; return true;
    case 8: pair = Marque::triangle; impair = Marque::grand_carre; return true;
    case 9: pair = Marque::croix; impair = Marque::cercle; return true;
    default: return false;
  }
}

}  // namespace

std::vector<Point> marques_segment(Point a, Point b, int s) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double longueur = std::sqrt(dx * dx + dy * dy);
  const int n = s > 0 ? static_cast<int>(std::lround(longueur / s)) : 0;
  std::vector<Point> p;
  p.reserve(static_cast<size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    const double t = n == 0 ? 0.0 : static_cast<double>(i) / n;
    p.push_back({static_cast<int>(std::lround(a.x + dx * t)), static_cast<int>(std::lround(a.y + dy * t))});
  }
  return p;
}

StylePlume style_parallele(int code) {
  switch (((code % 5) + 5) % 5) {
    case 1: return StylePlume::tirets;
    case 2: return StylePlume::points;
    case 3: return StylePlume::tiret_point;
    case 4: return StylePlume::tiret_point_point;
    default: return StylePlume::plein;
  }
}

void segment_style(DiagramCanvas& canvas, const DiagramPage& page, Point a, Point b, int code,
                   int w, int s, Couleur c) {
  Marque pair, impair;
  if (marques_du_code(code, pair, impair)) {
    canvas.plume() = Plume{c, 1, StylePlume::plein, ModePlume::copie};
    canvas.brosse() = Brosse{c, StyleBrosse::plein};
    const auto marques = marques_segment(a, b, std::max(s, 2));
    for (size_t i = 0; i < marques.size(); ++i)
      dessiner_marque(canvas, page, marques[i], i % 2 == 0 ? pair : impair);
    return;
  }
  canvas.plume() = Plume{c, 1, style_parallele(code), ModePlume::copie};
  for (int o = -w / 2; o <= (w - 1) / 2; ++o) canvas.ligne({a.x, a.y + o}, {b.x, b.y + o});
}

}  // namespace ionaris
