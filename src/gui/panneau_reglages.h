#pragma once
// Small pieces of the diagram windows' side panels: the scrolling settings panel
// and the colour dialog of a colour button.

#include <QScrollArea>
#include <QVBoxLayout>
#include <optional>

#include "diagrams/DiagramCanvas.h"

namespace ionaris {

// A scrolling panel named "Panel_reglages" at least `largeur` wide; its column of
// controls goes to `colonne`.
QScrollArea* panneau_reglages(QVBoxLayout*& colonne, int largeur);

// The colour dialog opened on `depart`; nothing when it is cancelled.
std::optional<Couleur> couleur_du_dialogue(QWidget* parent, Couleur depart);

}  // namespace ionaris
