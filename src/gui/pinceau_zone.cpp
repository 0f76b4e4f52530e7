// Painting the zone on the screen image.
#include "gui/pinceau_zone.h"

#include <QPainter>
#include <cmath>

#include "gui/FenetreDiagramme.h"

namespace ionaris {

void PinceauZone::commencer(FenetreDiagramme& f, QPoint p) {
  zone_.commencer_trait();
  peindre(f, p);
}

void PinceauZone::peindre(FenetreDiagramme& f, QPoint p) {
  const DiagramPage& page = f.page();
  zone_.ajouter({static_cast<double>(page.mid(p.x())), static_cast<double>(page.mid(p.y()))});
  const auto s = zone_.dernier_segment();
  ImageDiagramme* image = f.image_widget();
  // The point is already stored in the zone by now, so the zone grows even when there is no
  // segment or image to draw on.
  if (!s || !image || image->image().isNull()) return;
  QImage copie = image->image();
  {
    QPainter peintre(&copie);
    peintre.setRenderHint(QPainter::Antialiasing, false);
    peintre.setPen(QPen(QColor(couleur.r, couleur.g, couleur.b),
                        std::max(1, page.dim(ZonePeinte::largeur_pinceau)), Qt::SolidLine,
                        Qt::RoundCap, Qt::RoundJoin));
    const auto dev = [&](PointLogique q) {
      return QPoint(page.dim(static_cast<int>(std::lround(q.x))),
                    page.dim(static_cast<int>(std::lround(q.y))));
    };
    peintre.drawLine(dev(s->a), dev(s->b));
  }
  image->fixer_image(std::move(copie));
}

DansZone PinceauZone::dans_zone(Positions positions) const {
  // The test holds its own copy of the zone, so erasing or extending the brush afterwards does not
  // change its answers.
  return [zone = zone_, positions = std::move(positions)](int ligne) {
    return zone.contient_un(positions(ligne));
  };
}

}  // namespace ionaris
