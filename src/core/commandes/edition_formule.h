#pragma once
// A value typed into a cell of the table: a number, a small arithmetic
// expression ("10-2+3", "8/2*2", "1E-3"), a number of mmol/L followed by "m"
// or "M" (stored in mg/L), or any other text, stored as typed.

#include <optional>
#include <string>
#include <string_view>

namespace ionaris {

class IonTable;

// The expression read by our own parser: numbers (decimal mark "." or ",",
// exponent "E"), signs, "+", "-", "*", "/" with the usual precedence, left to
// right (the exponent mark "E" or "e"). Nothing when the text is not such an expression or the result is not
// a finite number.
std::optional<double> evaluer_expression(std::string_view texte);

// A number in its shortest form (up to 15 significant digits) with `sep`.
std::string nombre_court(double x, char sep);

// A plain number followed by "m" or "M" (the mmol/L shorthand): the typing
// is complete, the letter may end it as Enter would.
bool valeur_en_mmol(std::string_view texte);

struct ValeurSaisie {
  bool a_stocker = true;  // false: the cell keeps what it had
  std::string texte;      // what the cell receives
  std::string message;    // shown to the person when not empty
};

// The typed `texte` for a cell of the column named `colonne`.
ValeurSaisie traite_formule(std::string_view texte, std::string_view colonne, const IonTable& ions, char sep);

}  // namespace ionaris
