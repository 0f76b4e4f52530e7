#include "gui/InteractionFenetre.h"

#include <QApplication>

#include "gui/Diag_eaux.h"

namespace ionaris {

void InteractionFenetre::progression_debut(const std::string& titre, int total) {
  fenetre_.progression_debut(titre, total);
  q_.progression_debut(titre, total);
}

void InteractionFenetre::progression(int fait, int total, const std::string& remarque) {
  fenetre_.progression(fait, total, remarque);
  q_.progression(fait, total, remarque);
}

void InteractionFenetre::progression_fin() {
  fenetre_.progression_fin();
  q_.progression_fin();
}

bool InteractionFenetre::arret_demande() {
  // Once per row: the window repaints and the ESC button can be pressed.
  QApplication::processEvents();
  return fenetre_.session().arret || q_.arret_demande();
}

}  // namespace ionaris
