// A computed cell's text built piece by piece, short or past the room kept on the stack.

#include "core/chimie/ecriture_cellules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ionaris {
namespace {

TEST(TexteCellule, SameTextAsTheStringBuiltPieceByPiece) {
  for (const int repetitions : {1, 3, 10, 40}) {  // from a short cell to one of 1,000 characters
    TexteCellule t(',');
    std::string attendu;
    for (int i = 0; i < repetitions; ++i) {
      const double x = -12.345678 * (i + 1);
      t.fixe(5, 3, x).lit(" | ").completee("é1", 4).fixe(9, -1, 1e-3 * i);
      ajouter_format_fixe(attendu, 5, 3, x, ',');
      attendu += " | é1    ";
      ajouter_format_fixe(attendu, 9, -1, 1e-3 * i, ',');
    }
    EXPECT_TRUE(t.valide());
    EXPECT_EQ(std::string(t.texte()), attendu) << repetitions;
    const TexteCellule copie(t);
    EXPECT_EQ(std::string(copie.texte()), attendu);
  }
}

TEST(TexteCellule, ANumberThatIsNotFiniteSpoilsTheCell) {
  AnalysisTable table;
  table.fixer_nb_lignes(2);
  table.ecrire(3, 1, "ancien texte");
  table.ecrire(4, 1, "ancien texte");
  EcritureLigne l(table, 1, '.');
  l.ecrire(3, l.fixe(5, 2, 1.5).lit(" | ").fixe(5, 2, NAN));
  l.ecrire(4, l.fixe(5, 2, 1.5).lit(" | ").fixe(5, 2, 2.25));
  EXPECT_EQ(table.cellule(3, 1), "");
  EXPECT_EQ(table.cellule(4, 1), "  1.50 |   2.25");  // two spaces per missing digit
  EXPECT_TRUE(l.non_fini());
}

}  // namespace
}  // namespace ionaris
