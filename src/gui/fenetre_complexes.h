#pragma once
// The species of the ion pairs, opened from the constants window: where their
// constants come from, and every species in use with its reaction over the
// master species, log K at 25 °C and at the window's temperature, and its
// activity law ("-gamma a b", Davies, or 0.1 I for the uncharged ones).

#include <QDialog>

#include "core/table/GrilleTexte.h"

class QLabel;

namespace ionaris {

class BaseComplexes;
class MessageCatalogue;
class ModeleGrille;

class FenetreComplexes : public QDialog {
 public:
  FenetreComplexes(const BaseComplexes& base, double t_celsius, const MessageCatalogue& catalogue,
                   char sep, QWidget* parent = nullptr);
  const GrilleTexte& grille() const { return grille_; }
  QLabel* origine() const { return origine_; }

 private:
  GrilleTexte grille_;
  QLabel* origine_ = nullptr;
};

}  // namespace ionaris
