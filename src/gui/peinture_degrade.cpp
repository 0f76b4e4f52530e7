/*
 * Fills a whole widget with a two-colour gradient, through a canvas wrapped around a painter that
 * lives only for the call.
 */
#include "gui/peinture_degrade.h"

#include <QPainter>
#include <QWidget>

#include "diagrams/dessin_commun.h"
#include "render/QtCanvas.h"

namespace ionaris {

void peindre_degrade(QWidget& fenetre, Couleur c0, Couleur c1) {
  QPainter p(&fenetre);
  QtCanvas c(p, false, false);
  TDegradeClass::degrade(c, fenetre.width(), fenetre.height(), c0, c1);
}

}  // namespace ionaris
