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

void InteractionFenetre::echantillon_en_cours(int ligne, const std::string& nom) {
  fenetre_.echantillon_en_cours(ligne, nom);
  q_.echantillon_en_cours(ligne, nom);
}

bool InteractionFenetre::arret_demande() {
  // Polled once per row; letting the events through every few milliseconds is
  // enough for the window to repaint and for the ESC button to be pressed, and
  // keeps a 10,500-row run from spending its time on repaints.
  if (!depuis_evenements_.isValid() || depuis_evenements_.elapsed() >= intervalle_evenements_ms) {
    QApplication::processEvents();
    depuis_evenements_.restart();
  }
  return fenetre_.session().arret || q_.arret_demande();
}

}  // namespace ionaris
