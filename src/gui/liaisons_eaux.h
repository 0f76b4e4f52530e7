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

// Captions and hints taken from the catalogue each time the language changes.
class LegendesEaux {
 public:
  void ajouter(std::function<void(const QString&)> poser, int numero) { legendes_.push_back({std::move(poser), numero}); }
  void titre(QWidget* w, int numero);       // a window title
  void bouton(QAbstractButton* b, int numero);
  void boite(QGroupBox* b, int numero);
  void bulle(QWidget* w, int numero);      // a hint
  void appliquer(const MessageCatalogue* m) const;

 private:
  struct Legende {
    std::function<void(const QString&)> poser;
    int numero;
  };
  std::vector<Legende> legendes_;
};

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
