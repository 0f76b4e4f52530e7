/*
 * Decides what a typed text becomes in a cell. The trimmed text is tried first as a number
 * followed by "m", then as an arithmetic expression, and otherwise kept as text. Lecteur parses
 * and computes in one pass, and evaluer_expression adds the test for a finite result. The shape
 * tests run before the parser, so that ordinary words and dates are stored as text while a
 * malformed expression gets a message.
 */
#include "core/commandes/edition_formule.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/chimie/IonTable.h"
#include "core/base/cellules.h"

namespace ionaris {

namespace {

// Recursive descent over the text, one character at a time:
//   somme   := produit (("+" | "-") produit)*
//   produit := facteur (("*" | "/") facteur)*
//   facteur := ("+" | "-") facteur | nombre
class Lecteur {
 public:
  explicit Lecteur(std::string_view t) : t_(t) {}

  // Succeeds only if the whole text was consumed: in "1.2.3" the number stops after "1.2", and the
  // remaining ".3" makes it fail.
  std::optional<double> tout() {
    auto v = somme();
    if (!v || i_ != t_.size()) return std::nullopt;
    return v;
  }

 private:
  bool voir(char c) const { return i_ < t_.size() && t_[i_] == c; }
  bool chiffre() const { return i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9'; }

  // Each result is folded into v before the next operator is read, which gives left to right
  // order: "10-2+3" is 8, then 11.
  std::optional<double> somme() {
    auto v = produit();
    while (v && (voir('+') || voir('-'))) {
      const char op = t_[i_++];
      auto d = produit();
      if (!d) return std::nullopt;
      v = op == '+' ? *v + *d : *v - *d;
    }
    return v;
  }

  std::optional<double> produit() {
    auto v = facteur();
    while (v && (voir('*') || voir('/'))) {
      const char op = t_[i_++];
      auto d = facteur();
      if (!d) return std::nullopt;
      // Division by zero is not stopped here; the infinite or undefined result is refused by
      // evaluer_expression.
      v = op == '*' ? *v * *d : *v / *d;
    }
    return v;
  }

  std::optional<double> facteur() {
    if (voir('-') || voir('+')) {
      // The recursion lets signs pile up and follow an operator: "--5" gives 5 and "2*-3" gives
      // -6.
      const bool moins = t_[i_++] == '-';
      auto v = facteur();
      if (!v) return std::nullopt;
      return moins ? -*v : *v;
    }
    return nombre();
  }

  std::optional<double> nombre() {
    std::string n;
    while (chiffre()) n += t_[i_++];
    // Either decimal mark is rewritten as "." for strtod. Digits may be missing on one side, as in
    // ",5" or "5.", but not on both.
    if (voir('.') || voir(',')) {
      ++i_;
      n += '.';
      while (chiffre()) n += t_[i_++];
    }
    if (n.empty() || n == ".") return std::nullopt;
    if (voir('E') || voir('e')) {
      ++i_;
      n += 'E';
      if (voir('+') || voir('-')) n += t_[i_++];
      // An exponent mark must be followed by digits, so "2E" and "2E+" are refused.
      if (!chiffre()) return std::nullopt;
      while (chiffre()) n += t_[i_++];
    }
    return std::strtod(n.c_str(), nullptr);
  }

  std::string_view t_;
  size_t i_ = 0;
};

bool caractere_d_expression(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == 'E' || c == 'e' || c == '+' || c == '-' || c == '*' ||
         c == '/';
}

// The text looks like a number or an expression: the characters of one, at
// most one "/" (more reads as a date), and not "-" alone.
bool forme_d_expression(std::string_view t) {
  if (t.empty() || t == "-") return false;
  for (char c : t)
    if (!caractere_d_expression(c)) return false;
  return compter(t, '/') <= 1;
}

// A plain number (sign, digits, decimal mark, exponent), without operators.
std::optional<double> nombre_seul(std::string_view t) {
  if (t.empty()) return std::nullopt;
  size_t debut = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  for (size_t i = debut; i < t.size(); ++i) {
    const char c = t[i];
    // A sign right after the exponent mark belongs to the number: "1E-3" passes, "3-2" does not.
    const bool signe_d_exposant = (c == '+' || c == '-') && i > 0 && (t[i - 1] == 'E' || t[i - 1] == 'e');
    if (c == '*' || c == '/' || ((c == '+' || c == '-') && !signe_d_exposant)) return std::nullopt;
    if (!caractere_d_expression(c)) return std::nullopt;
  }
  return evaluer_expression(t);
}

}  // namespace

std::optional<double> evaluer_expression(std::string_view texte) {
  Lecteur l(texte);
  auto v = l.tout();
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return v;
}

std::string nombre_court(double x, char sep) {
  if (x == 0) x = 0;  // no "-0"
  char tampon[64];
  // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is written as 0.3.
  std::snprintf(tampon, sizeof tampon, "%.15G", x);
  return remplacer_car(tampon, '.', sep);
}

bool valeur_en_mmol(std::string_view texte) {
  const std::string t = rogner(texte);
  // The letter alone is not a value, so at least one character must precede it.
  if (t.size() < 2 || (t.back() != 'm' && t.back() != 'M')) return false;
  return nombre_seul(std::string_view(t).substr(0, t.size() - 1)).has_value();
}

ValeurSaisie traite_formule(std::string_view texte, std::string_view colonne, const IonTable& ions, char sep) {
  const std::string t = rogner(texte);
  ValeurSaisie v;
  const char fin = t.empty() ? '\0' : t.back();
  if (fin == 'm' || fin == 'M') {
    // mmol/L: the number before the letter times the molar mass of the column's species.
    if (auto x = nombre_seul(std::string_view(t).substr(0, t.size() - 1))) {
      // Slot 0 means that the column names no species. The number is then stored unconverted, as
      // it is when the molar mass is 0. With a molar mass of 40, "2m" is stored as "80".
      const int emplacement = ions.indice_ion(rogner(colonne));
      const double masse = emplacement ? ions.ion(emplacement).masse_molaire : 0.0;
      v.texte = nombre_court(masse != 0 ? *x * masse : *x, sep);
      return v;
    }
  }
  // "8/2*2" is computed to 8, while "12/05/2020" has two slashes and falls through to plain text.
  // "1/0" has the right shape but no finite result, so the cell keeps its old content and the
  // message is set.
  if (forme_d_expression(t)) {
    if (auto x = evaluer_expression(t)) {
      v.texte = nombre_court(*x, sep);
    } else {
      v.a_stocker = false;
      v.message = "Nombre <" + t + "> non valide";
    }
    return v;
  }
  v.texte = t;
  return v;
}

}  // namespace ionaris
