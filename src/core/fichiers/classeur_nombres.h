#pragma once
// How a spreadsheet shows a stored number: plain numbers in their shortest exact
// form, dates and times as day/month/year and hours, percentages and fixed
// decimals as their number format asks.

#include <string>
#include <string_view>

namespace ionaris {

enum class GenreFormat { general, date, heure, date_heure, pourcentage, decimales };

struct FormatAffichage {
  GenreFormat genre = GenreFormat::general;
  int decimales = 0;
  bool secondes = false;
};

// Classifies a number format by its built-in id (.xlsx/.xls) and its code.
FormatAffichage classer_format(int identifiant, std::string_view code);

// The shortest text of x with up to 15 significant digits, "." as decimal mark.
std::string texte_general(double x);
// x shown with format f; `base_1904` for workbooks counting days from 1904.
std::string texte_affiche(double x, const FormatAffichage& f, bool base_1904 = false);
// "dd/mm/yyyy" of a day serial (1900 system, its phantom 29 February included).
std::string texte_date(double serie, bool base_1904, bool avec_heure, bool seulement_heure,
                       bool secondes);

}  // namespace ionaris
