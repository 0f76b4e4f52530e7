/*
 * Shows a colour on a button through its style sheet.
 */
#include "gui/liaisons_reglages.h"

namespace ionaris {

void peindre_pastille(QPushButton* b, Couleur c) {
  b->setStyleSheet(QString("background-color: rgb(%1, %2, %3);").arg(c.r).arg(c.g).arg(c.b));
}

}  // namespace ionaris
