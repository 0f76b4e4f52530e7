/*
 * Makes controls that carry an object name and a starting state, and colour swatches that can be
 * read back. A swatch's colour lives in its style sheet, which shows it, and in a property, which
 * returns it; painting writes both.
 */
#include "gui/liaisons_eaux.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/MessageCatalogue.h"
#include "diagrams/styles_groupe.h"

namespace ionaris {

QLineEdit* boite_eaux(const char* nom, const QString& texte, int largeur) {
  auto* e = new QLineEdit(texte);
  e->setObjectName(nom);
  e->setMaximumWidth(largeur);
  return e;
}

QCheckBox* case_eaux(const char* nom, bool coche) {
  auto* c = new QCheckBox;
  c->setObjectName(nom);
  c->setChecked(coche);
  return c;
}

QGroupBox* radio_eaux(const char* nom, const std::vector<int>& numeros, int coche, QButtonGroup*& groupe,
                      LegendesEaux& legendes, int numero_titre) {
  auto* b = new QGroupBox;
  b->setObjectName(nom);
  if (numero_titre > 0) legendes.boite(b, numero_titre);
  auto* l = new QVBoxLayout(b);
  l->setContentsMargins(4, 2, 4, 2);
  l->setSpacing(0);
  groupe = new QButtonGroup(b);
  // A button's id is its position in `numeros`, so `coche` and the group's checkedId() are
  // indices, not message numbers.
  for (size_t i = 0; i < numeros.size(); ++i) {
    auto* r = new QRadioButton(b);
    legendes.bouton(r, numeros[i]);
    groupe->addButton(r, static_cast<int>(i));
    l->addWidget(r);
  }
  // An index outside the list gives no button, and the group then starts with none checked.
  if (auto* r = groupe->button(coche)) r->setChecked(true);
  return b;
}

void peindre_pastille_eaux(QPushButton* b, Couleur c) {
  b->setProperty("couleur", c.en_entier());
  b->setStyleSheet(QString("background-color: rgb(%1, %2, %3);").arg(c.r).arg(c.g).arg(c.b));
}

QPushButton* pastille_eaux(const char* nom, Couleur c) {
  auto* b = new QPushButton;
  b->setObjectName(nom);
  b->setMinimumWidth(40);
  peindre_pastille_eaux(b, c);
  return b;
}

Couleur couleur_pastille(const QPushButton* b) { return Couleur::depuis_entier(b->property("couleur").toInt()); }

}  // namespace ionaris
