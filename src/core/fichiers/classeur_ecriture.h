#pragma once
// Workbooks the program writes itself (.xlsx, through libxlsxwriter): a cleaned
// sheet, and the normalised empty workbook handed to the user to fill.

#include <filesystem>
#include <string>
#include <vector>

#include "core/fichiers/classeur.h"

namespace ionaris {

// The sheet's cells into a new workbook; a cell that reads fully as a number
// (with "." or `sep` as decimal mark) is written as a number. Written beside
// the target and renamed into place. False with `erreur` when it fails.
bool ecrire_feuille_xlsx(const std::filesystem::path& chemin, const FeuilleCellules& feuille, char sep,
                         std::string& erreur);

// The header row of the normalised workbook.
const std::vector<std::string>& entetes_modele_norme();
// The normalised empty workbook: title, place, header row, unit row.
bool ecrire_modele_norme(const std::filesystem::path& chemin, std::string& erreur);
// The linear drift correction between two points: a standard measured at two
// positions of a series gives each measurement its interpolated correction
// factor; a second sheet gives N values evenly between two values. Formulas
// with their results for the example values, so that a reader without a
// calculation engine sees the numbers too.
bool ecrire_modele_derive(const std::filesystem::path& chemin, std::string& erreur);

}  // namespace ionaris
