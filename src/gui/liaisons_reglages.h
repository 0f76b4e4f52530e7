#pragma once
// Controls bound to the fields of a diagram's settings value. The controls are
// filled from the value (at creation from its defaults, so defaults are written
// once, in the settings type) and read back into it, integers through the one
// strict reader of the cell routines. A window draws from the value, never from
// its widgets.
//
// A field is a member pointer (`&ReglagesX::taille`) or, for a field inside a
// field or an array, an accessor that gives it from the value, const or not:
// `[](auto& r) -> auto& { return r.titrage.pka[0]; }`.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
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

  template <class C>
  void entier(QLineEdit* e, C champ) {
    ajouter([=](const R& r) { e->setText(QString::number(de(r, champ))); },
            [=](R& r, std::string* erreur) {
              const auto v = entier_strict(ss(e->text()));
              if (v) de(r, champ) = *v;
              if (!v && erreur && erreur->empty()) *erreur = message_entier_incorrect(ss(e->text()));
              return v.has_value();
            });
  }
  // Never refused: what is not a number reads 0, as every number of the program.
  template <class C>
  void nombre(QLineEdit* e, C champ) {
    ajouter([=, this](const R& r) { e->setText(qs(format_nombre(de(r, champ)))); },
            [=, this](R& r, std::string*) {
              de(r, champ) = lire_nombre(ss(e->text()), sep_);
              return true;
            });
  }
  // A whole number read as every number is (never refused, what is not a number
  // reads 0), then rounded: for settings whose nonsense the drawing itself refuses.
  template <class C>
  void arrondi(QLineEdit* e, C champ) {
    ajouter([=](const R& r) { e->setText(QString::number(de(r, champ))); },
            [=, this](R& r, std::string*) {
              de(r, champ) = static_cast<int>(std::lround(lire_nombre(ss(e->text()), sep_)));
              return true;
            });
  }
  template <class C>
  void texte(QLineEdit* e, C champ) {
    ajouter([=](const R& r) { e->setText(qs(de(r, champ))); },
            [=](R& r, std::string*) {
              de(r, champ) = ss(e->text());
              return true;
            });
  }
  // The button's caption is the value (a font name).
  template <class C>
  void libelle(QPushButton* b, C champ) {
    ajouter([=](const R& r) { b->setText(qs(de(r, champ))); },
            [=](R& r, std::string*) {
              de(r, champ) = ss(b->text());
              return true;
            });
  }
  template <class C>
  void coche(QCheckBox* c, C champ) {
    ajouter([=](const R& r) { c->setChecked(de(r, champ)); },
            [=](R& r, std::string*) {
              de(r, champ) = c->isChecked();
              return true;
            });
  }
  // A radio group whose button ids are the values (an index or an enumeration).
  template <class C>
  void choix(QButtonGroup* g, C champ) {
    using E = std::remove_cvref_t<decltype(de(std::declval<R&>(), champ))>;
    ajouter(
        [=](const R& r) {
          if (QAbstractButton* b = g->button(static_cast<int>(de(r, champ)))) b->setChecked(true);
        },
        [=](R& r, std::string*) {
          de(r, champ) = static_cast<E>(std::max(0, g->checkedId()));
          return true;
        });
  }
  template <class C>
  void liste(QComboBox* c, C champ) {
    using E = std::remove_cvref_t<decltype(de(std::declval<R&>(), champ))>;
    ajouter([=](const R& r) { c->setCurrentIndex(static_cast<int>(de(r, champ))); },
            [=](R& r, std::string*) {
              de(r, champ) = static_cast<E>(std::max(0, c->currentIndex()));
              return true;
            });
  }
  // A colour button only shows its colour: the colour dialog writes the value.
  template <class C>
  void couleur(QPushButton* b, C champ) {
    ajouter([=](const R& r) { peindre_pastille(b, de(r, champ)); }, [](R&, std::string*) { return true; });
  }
  // A control of the window's own making: how it shows the value, how it reads it back.
  void ajouter(std::function<void(const R&)> remplir, std::function<bool(R&, std::string*)> lire) {
    liens_.push_back({std::move(remplir), std::move(lire)});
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
  // The field of `r` a binding names, as a reference of r's constness.
  template <class V, class C>
  static decltype(auto) de(V& r, C champ) {
    return std::invoke(champ, r);
  }
  std::string format_nombre(double v) const { return sep_partout(texte_point(v), sep_); }

  char sep_;
  std::vector<Lien> liens_;
};

}  // namespace ionaris
