#pragma once
// What the Schoeller-Berkaloff, Stiff and Stabler windows share besides the common
// binding layer: captions by message number, colour swatches, the makers of their
// controls, and the title alignment's radio group bound to its setting.

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "diagrams/DiagramCanvas.h"
#include "diagrams/Diag_stiff.h"
#include "gui/chaines_qt.h"
#include "gui/legendes.h"
#include "gui/liaisons_reglages.h"

namespace ionaris {

class MessageCatalogue;

using LegendesEaux = Legendes;

// Controls by the names of the windows.
QLineEdit* boite_eaux(const char* nom, const QString& texte, int largeur = 50);
QCheckBox* case_eaux(const char* nom, bool coche);
// A group box of radio buttons numbered 0, 1, ...; the first checked. Captions come
// from the message numbers, in order.
QGroupBox* radio_eaux(const char* nom, const std::vector<int>& numeros, int coche, QButtonGroup*& groupe,
                      LegendesEaux& legendes, int numero_titre);
// A button painted in a colour; `couleur` is kept as its property.
QPushButton* pastille_eaux(const char* nom, Couleur c);
void peindre_pastille_eaux(QPushButton* b, Couleur c);
Couleur couleur_pastille(const QPushButton* b);

// A swatch bound to a colour setting: painted from it, read back from the swatch
// (the colour dialog paints the swatch).
template <class R>
void lier_pastille(Liaisons<R>& l, QPushButton* b, Couleur R::*champ) {
  l.ajouter([=](const R& r) { peindre_pastille_eaux(b, r.*champ); },
            [=](R& r, std::string*) {
              r.*champ = couleur_pastille(b);
              return true;
            });
}

// The radio position of a title alignment: "à droite", "centré", "à gauche".
inline int indice_alignement(AlignH a) { return a == AlignH::centre ? 1 : a == AlignH::gauche ? 2 : 0; }
template <class R>
void lier_alignement(Liaisons<R>& l, QButtonGroup* g, AlignH R::*champ) {
  l.ajouter(
      [=](const R& r) {
        if (QAbstractButton* b = g->button(indice_alignement(r.*champ))) b->setChecked(true);
      },
      [=](R& r, std::string*) {
        r.*champ = alignement_titre(g->checkedId());
        return true;
      });
}

}  // namespace ionaris
