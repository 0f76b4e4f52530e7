#pragma once
// The ion cells are read four times a row by the calculation: a quick reading of
// the usual shapes ("12", "12.5", "<0,02", "7.2 | 0.35 | ..."), giving exactly
// what lire_nombre gives; every other shape goes to lire_nombre itself.

#include <string_view>

namespace ionaris {

double lire_nombre_cellule(std::string_view s, char sep);

}  // namespace ionaris
