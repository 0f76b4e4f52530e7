#pragma once
// Building the text of a computed cell piece by piece. A number that is not
// finite (a pH of 15 or an absurd concentration overflows the activity terms)
// spoils the whole cell: it is written empty, never as "inf" or "nan", and the
// row is told so that its message can say why.

#include <string>
#include <string_view>

#include "core/chimie/speciation.h"
#include "core/table/AnalysisTable.h"
#include "core/table/cellules.h"

namespace ionaris {

class TexteCellule {
 public:
  // One allocation for the usual cell (a composite cell runs to some 60 characters).
  explicit TexteCellule(char sep) : sep_(sep) { texte_.reserve(64); }

  // format_fixe (p, d, x)
  TexteCellule& fixe(int p, int d, double x) {
    if (!fini(x)) {
      valide_ = false;
      return *this;
    }
    ajouter_format_fixe(texte_, p, d, x, sep_);
    return *this;
  }
  TexteCellule& lit(std::string_view s) {
    texte_ += s;
    return *this;
  }
  // completer_droite (s, n) appended: two spaces for each character s lacks.
  TexteCellule& completee(std::string_view s, int n) {
    texte_ += s;
    const int manque = n - nombre_caracteres(s);
    if (manque > 0) texte_.append(static_cast<size_t>(2 * manque), ' ');
    return *this;
  }
  bool valide() const { return valide_; }
  const std::string& texte() const { return texte_; }
  std::string prendre() { return std::move(texte_); }

 private:
  char sep_;
  bool valide_ = true;
  std::string texte_;
};

// The cells of one row; a column of -1 (absent) is skipped.
class EcritureLigne {
 public:
  EcritureLigne(AnalysisTable& table, int ligne, char sep) : table_(table), ligne_(ligne), sep_(sep) {}

  TexteCellule texte() const { return TexteCellule(sep_); }
  TexteCellule fixe(int p, int d, double x) const { return TexteCellule(sep_).fixe(p, d, x); }

  void ecrire(int col, TexteCellule&& t) { ecrire(col, t); }
  // Takes the text out of `t` (the chains of fixe/lit end on a reference).
  void ecrire(int col, TexteCellule& t) {
    if (col < 0) return;
    if (!t.valide()) {
      non_fini_ = true;
      table_.ecrire(col, ligne_, std::string());
      return;
    }
    table_.ecrire(col, ligne_, t.prendre());
  }
  void ecrire(int col, std::string texte) {
    if (col >= 0) table_.ecrire(col, ligne_, std::move(texte));
  }
  void vider(int col) { ecrire(col, std::string()); }

  const std::string& cellule(int col) const {
    static const std::string vide;
    return col >= 0 ? table_.cellule(col, ligne_) : vide;
  }
  int ligne() const { return ligne_; }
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

// The general text of a number (15 significant digits) with the system's
// separator; empty when it is not finite.
std::string texte_general(double x, char sep);

}  // namespace ionaris
