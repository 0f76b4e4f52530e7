#pragma once
// Building the text of a computed cell piece by piece. A number that is not
// finite (a pH of 15 or an absurd concentration overflows the activity terms)
// spoils the whole cell: it is written empty, never as "inf" or "nan", and the
// row is told so that its message can say why.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/base/cellules.h"
#include "core/chimie/ions_dissous.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

class TexteCellule {
 public:
  explicit TexteCellule(char sep) : sep_(sep) {}
  // Only the characters written so far are copied.
  TexteCellule(const TexteCellule& o)
      : sep_(o.sep_), valide_(o.valide_), debord_(o.debord_), n_(o.n_), long_(o.long_) {
    std::copy_n(o.court_, n_, court_);
  }
  TexteCellule& operator=(const TexteCellule&) = delete;

  // format_fixe (p, d, x)
  TexteCellule& fixe(int p, int d, double x) {
    if (!fini(x)) {
      valide_ = false;
      return *this;
    }
    if (!debord_) {
      const int n = ecrire_format_fixe(court_ + n_, place - n_, p, d, x, sep_);
      if (n >= 0) {
        n_ += n;
        return *this;
      }
      deborder();
    }
    ajouter_format_fixe(long_, p, d, x, sep_);
    return *this;
  }
  TexteCellule& lit(std::string_view s) {
    ajouter(s.data(), s.size());
    return *this;
  }
  // completer_droite (s, n) appended: two spaces for each character s lacks.
  TexteCellule& completee(std::string_view s, int n) {
    ajouter(s.data(), s.size());
    for (int manque = n - nombre_caracteres(s); manque > 0; --manque) ajouter("  ", 2);
    return *this;
  }
  bool valide() const { return valide_; }
  std::string_view texte() const {
    return debord_ ? std::string_view(long_) : std::string_view(court_, static_cast<size_t>(n_));
  }

 private:
  // The cell is built on the stack (the longest usual cell runs to some 110
  // characters) and copied into the table's cell, whose room is reused; a
  // longer one goes on in a string.
  static constexpr int place = 192;
  void ajouter(const char* s, size_t n) {
    if (!debord_ && n <= static_cast<size_t>(place - n_)) {
      std::copy_n(s, n, court_ + n_);
      n_ += static_cast<int>(n);
      return;
    }
    if (!debord_) deborder();
    long_.append(s, n);
  }
  void deborder() {
    debord_ = true;
    long_.assign(court_, static_cast<size_t>(n_));
  }

  char sep_;
  bool valide_ = true;
  bool debord_ = false;
  int n_ = 0;
  char court_[place];
  std::string long_;
};

// The cells of one row; a column of -1 (absent) is skipped.
class EcritureLigne {
 public:
  EcritureLigne(AnalysisTable& table, int ligne, char sep) : table_(table), ligne_(ligne), sep_(sep) {}

  TexteCellule texte() const { return TexteCellule(sep_); }
  // Built in the returned object itself: a cell's text is not copied on its way.
  TexteCellule fixe(int p, int d, double x) const {
    TexteCellule t(sep_);
    t.fixe(p, d, x);
    return t;
  }

  void ecrire(int col, TexteCellule&& t) { ecrire(col, t); }
  // Copies the text of `t` into the cell, whose room is reused (the chains of
  // fixe/lit end on a reference).
  void ecrire(int col, TexteCellule& t) {
    if (!t.valide()) {
      if (col >= 0) non_fini_ = true;
      vider(col);
      return;
    }
    if (std::string* c = cellule_modifiable(col)) c->assign(t.texte());
  }
  void ecrire(int col, std::string texte) {
    if (col >= 0) table_.ecrire(col, ligne_, std::move(texte));
  }
  // The text copied into the cell, whose room is reused.
  void recopier(int col, std::string_view texte) {
    if (std::string* c = cellule_modifiable(col)) c->assign(texte);
  }
  void vider(int col) {
    if (std::string* c = cellule_modifiable(col)) c->clear();
  }

  const std::string& cellule(int col) const {
    static const std::string vide;
    return col >= 0 ? table_.cellule(col, ligne_) : vide;
  }
  int ligne() const { return ligne_; }
  std::string* cellule_modifiable(int col) {
    return col >= 0 ? table_.grille.cellule_modifiable(col, ligne_) : nullptr;
  }
  char sep() const { return sep_; }
  // True when some cell of the row was left empty because a value overflowed.
  bool non_fini() const { return non_fini_; }
  void signaler_non_fini() { non_fini_ = true; }

 private:
  AnalysisTable& table_;
  int ligne_;
  char sep_;
  bool non_fini_ = false;
};

// The measured value of an ion cell (its first field), aligned as read; empty
// when there is none.
std::string valeur_mesuree(std::string_view cellule, char sep);

// The general text of a number (15 significant digits) with the system's
// separator; empty when it is not finite.
std::string texte_general(double x, char sep);
// The same text written in `tampon`, for a cell rewritten in place.
using TamponGeneral = std::array<char, 48>;
std::string_view texte_general(double x, char sep, TamponGeneral& tampon);

}  // namespace ionaris
