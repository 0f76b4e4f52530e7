#pragma once
// Comma text: one grid row on one line, as the .dia file and the settings grids hold it.

#include <string>
#include <string_view>
#include <vector>

namespace ionaris {

// Cells joined by ","; an empty cell, or one holding a single blank (the form an
// empty item takes when read back), is written as nothing; a cell holding a
// character of code 0 to 32, a double quote or a comma is quoted with its inner
// quotes doubled; a row of one empty cell is written as "".
std::string ecrire_texte_virgules(const std::vector<std::string>& cellules);

// The items of a line, in order, empty items kept as empty texts.
std::vector<std::string> decouper_texte_virgules(std::string_view ligne);

// Assigns the items of a line to the cells from column 0 on: an empty item is
// stored as a single blank, the other cells become empty, items beyond the row's
// size are dropped.
void lire_texte_virgules(std::string_view ligne, std::vector<std::string>& cellules);

}  // namespace ionaris
