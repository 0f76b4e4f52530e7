#include "gui/liaisons_eaux.h"

#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/styles_groupe.h"

namespace ionaris {

void LiaisonsEaux::nombre(QLineEdit* e, double& v) {
  lecteurs_.push_back([this, e, &v](std::string*) {
    v = lire_nombre(e->text().toStdString(), sep_);
    return true;
  });
}

void LiaisonsEaux::entier(QLineEdit* e, int& v) {
  lecteurs_.push_back([e, &v](std::string* erreur) {
    const auto n = entier_strict(e->text().toStdString());
    if (n) {
      v = *n;
      return true;
    }
    if (erreur && erreur->empty()) *erreur = message_entier_incorrect(e->text().toStdString());
    return false;
  });
}

void LiaisonsEaux::texte(QLineEdit* e, std::string& v) {
  lecteurs_.push_back([e, &v](std::string*) {
    v = e->text().toStdString();
    return true;
  });
}

void LiaisonsEaux::coche(QCheckBox* c, bool& v) {
  lecteurs_.push_back([c, &v](std::string*) {
    v = c->isChecked();
    return true;
  });
}

void LiaisonsEaux::choix(QButtonGroup* g, std::function<void(int)> poser) {
  lecteurs_.push_back([g, poser = std::move(poser)](std::string*) {
    poser(g->checkedId());
    return true;
  });
}

bool LiaisonsEaux::lire(std::string* erreur) {
  bool bon = true;
  for (const auto& l : lecteurs_) bon = l(erreur) && bon;
  return bon;
}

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
  for (size_t i = 0; i < numeros.size(); ++i) {
    auto* r = new QRadioButton(b);
    legendes.bouton(r, numeros[i]);
    groupe->addButton(r, static_cast<int>(i));
    l->addWidget(r);
  }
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
