#pragma once
// The gradient background of the program's dialogs, painted on a widget.

#include "diagrams/DiagramCanvas.h"

class QWidget;

namespace ionaris {

// Call from paintEvent: 256 bands from c0 at the top to c1 at the bottom.
void peindre_degrade(QWidget& fenetre, Couleur c0, Couleur c1);

}  // namespace ionaris
