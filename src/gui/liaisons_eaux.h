#pragma once
// What the Schoeller-Berkaloff, Stiff and Stabler windows share: boxes bound to a
// settings value (read back on every drawing, a bad box refused with its message),
// captions by message number, colour swatches, and the makers of their controls.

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
#include "gui/chaines_qt.h"
#include "gui/legendes.h"

namespace ionaris {

class MessageCatalogue;

class LiaisonsEaux {
 public:
  explicit LiaisonsEaux(char sep) : sep_(sep) {}
  // Decimal numbers read as the number parser reads them (never fails).
  void nombre(QLineEdit* e, double& v);
  // Whole numbers: a box that holds something else is refused.
  void entier(QLineEdit* e, int& v);
  void texte(QLineEdit* e, std::string& v);
  void coche(QCheckBox* c, bool& v);
  void choix(QButtonGroup* g, std::function<void(int)> poser);
  // Every box read into its value; false with the first message when one is refused.
  bool lire(std::string* erreur);

 private:
  char sep_;
  std::vector<std::function<bool(std::string*)>> lecteurs_;
};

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

}  // namespace ionaris
