#pragma once
// The saved results of the formulas of a .xls workbook (BIFF8 in a compound
// file), which FreeXL leaves out: read straight from the workbook stream.

#include <string>
#include <string_view>
#include <vector>

namespace ionaris {

struct FormuleBiff {
  int ligne = 0;    // from 1
  int colonne = 0;  // from 1
  std::string texte;
  bool nombre = false;
};

// Per sheet (in workbook order), its formula cells. Empty when the bytes are not
// a readable BIFF8 workbook; never reads outside them.
std::vector<std::vector<FormuleBiff>> lire_formules_biff(std::string_view octets);

// Checks the compound file and every record of its workbook stream before the
// file is handed to FreeXL, which trusts the lengths written in it: the sector
// chains, the record sizes and the lengths of every text it converts. Empty
// when the file is sound, else why it is not.
std::string verifier_xls(std::string_view octets);

}  // namespace ionaris
