#pragma once
// Controls bound to the fields of a diagram's settings value. The controls are
// filled from the value (at creation from its defaults, so defaults are written
// once, in the settings type) and read back into it, integers through the one
// strict reader of the cell routines. A window draws from the value, never from
// its widgets.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/base/cellules.h"
#include "diagrams/styles_groupe.h"
#include "gui/chaines_qt.h"

namespace ionaris {

// The swatch of a colour button.
void peindre_pastille(QPushButton* b, Couleur c);

template <class R>
class Liaisons {
 public:
  explicit Liaisons(char sep = '.') : sep_(sep) {}

  void entier(QLineEdit* e, int R::*champ) {
    ajouter([=](const R& r) { e->setText(QString::number(r.*champ)); },
            [=](R& r, std::string* erreur) {
              const auto v = entier_strict(ss(e->text()));
              if (v) r.*champ = *v;
              if (!v && erreur && erreur->empty()) *erreur = message_entier_incorrect(ss(e->text()));
              return v.has_value();
            });
  }
  // Never refused: what is not a number reads 0, as every number of the program.
  void nombre(QLineEdit* e, double R::*champ) {
    ajouter([=, this](const R& r) { e->setText(qs(format_nombre(r.*champ))); },
            [=, this](R& r, std::string*) {
              r.*champ = lire_nombre(ss(e->text()), sep_);
              return true;
            });
  }
  void texte(QLineEdit* e, std::string R::*champ) {
    ajouter([=](const R& r) { e->setText(qs(r.*champ)); },
            [=](R& r, std::string*) {
              r.*champ = ss(e->text());
              return true;
            });
  }
  // The button's caption is the value (a font name).
  void libelle(QPushButton* b, std::string R::*champ) {
    ajouter([=](const R& r) { b->setText(qs(r.*champ)); },
            [=](R& r, std::string*) {
              r.*champ = ss(b->text());
              return true;
            });
  }
  void coche(QCheckBox* c, bool R::*champ) {
    ajouter([=](const R& r) { c->setChecked(r.*champ); },
            [=](R& r, std::string*) {
              r.*champ = c->isChecked();
              return true;
            });
  }
  // A radio group whose button ids are the values (an index or an enumeration).
  template <class E>
  void choix(QButtonGroup* g, E R::*champ) {
    ajouter(
        [=](const R& r) {
          if (QAbstractButton* b = g->button(static_cast<int>(r.*champ))) b->setChecked(true);
        },
        [=](R& r, std::string*) {
          r.*champ = static_cast<E>(std::max(0, g->checkedId()));
          return true;
        });
  }
  template <class E>
  void liste(QComboBox* c, E R::*champ) {
    ajouter([=](const R& r) { c->setCurrentIndex(static_cast<int>(r.*champ)); },
            [=](R& r, std::string*) {
              r.*champ = static_cast<E>(std::max(0, c->currentIndex()));
              return true;
            });
  }
  // A colour button only shows its colour: the colour dialog writes the value.
  void couleur(QPushButton* b, Couleur R::*champ) {
    ajouter([=](const R& r) { peindre_pastille(b, r.*champ); }, [](R&, std::string*) { return true; });
  }
  void remplir(const R& r) const {
    for (const auto& l : liens_) l.remplir(r);
  }
  // All or nothing: `r` is left as it was, and the first refused box's message
  // given, when a box does not read.
  bool lire(R& r, std::string* erreur = nullptr) const {
    R lu = r;
    std::string e;
    for (const auto& l : liens_)
      if (!l.lire(lu, &e)) {
        if (erreur) *erreur = e;
        return false;
      }
    r = std::move(lu);
    return true;
  }

 private:
  struct Lien {
    std::function<void(const R&)> remplir;
    std::function<bool(R&, std::string*)> lire;
  };
  void ajouter(std::function<void(const R&)> remplir, std::function<bool(R&, std::string*)> lire) {
    liens_.push_back({std::move(remplir), std::move(lire)});
  }
  std::string format_nombre(double v) const { return sep_partout(texte_point(v), sep_); }

  char sep_;
  std::vector<Lien> liens_;
};

}  // namespace ionaris
