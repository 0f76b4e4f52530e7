/*
 * Builds the scrolling column in which settings controls are stacked, and turns the answer of a
 * colour dialog into an optional colour.
 */
#include "gui/panneau_reglages.h"

#include <QColorDialog>

namespace ionaris {

// The area is returned without a parent, so the caller must place it in a layout or window that
// will own it.
QScrollArea* panneau_reglages(QVBoxLayout*& colonne, int largeur) {
  auto* defile = new QScrollArea;
  defile->setObjectName("Panel_reglages");
  defile->setWidgetResizable(true);
  defile->setMinimumWidth(largeur);
  auto* contenu = new QWidget;
  colonne = new QVBoxLayout(contenu);
  colonne->setContentsMargins(2, 2, 2, 2);
  colonne->setSpacing(2);
  defile->setWidget(contenu);
  return defile;
}

std::optional<Couleur> couleur_du_dialogue(QWidget* parent, Couleur depart) {
  const QColor c = QColorDialog::getColor(QColor(depart.r, depart.g, depart.b), parent);
  // Qt returns an invalid colour on cancel; the caller can then keep its own.
  if (!c.isValid()) return std::nullopt;
  return Couleur(c.red(), c.green(), c.blue());
}

}  // namespace ionaris
