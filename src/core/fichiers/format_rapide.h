#pragma once
// format_fixe for the hot loops of the readers: the very same text, with a
// direct path for the format of converted concentrations, format_fixe (4, 3).
// The C library's printf costs a few thousand instructions a cell, too much
// when a whole laboratory table is converted.

#include <string>

namespace ionaris {

std::string format_fixe_rapide(int p, int d, double x, char sep);

}  // namespace ionaris
