#pragma once
// The font dialog of the windows' "Fonte" buttons.

class QPushButton;

namespace ionaris {

// Opens on the button's font; on OK the button shows the chosen face at size 12
// and takes its name as caption. The diagrams take only the face from it.
bool choisir_fonte(QPushButton* bouton);

}  // namespace ionaris
