// The calculation of a few rows after an edit gives those rows what the whole
// run gives them, and leaves every other row alone.

#include <gtest/gtest.h>

#include "banc_calcul.h"

namespace ionaris::test {
namespace {

TEST(CalculLignes, LesLignesChoisiesCommeDansLeCalculComplet) {
  BancCalcul entier(4), choisi(4);
  for (BancCalcul* b : {&entier, &choisi})
    for (int r = 1; r <= 4; ++r) {
      eau_ordinaire(*b, r);
      b->mettre(r, "Ca", std::to_string(60 + 10 * r));
    }
  entier.calculer();
  ContexteCalcul contexte{choisi.ions, choisi.equilibres, choisi.messages, choisi.ui, choisi.sep};
  ASSERT_TRUE(calculer_lignes(choisi.table, &choisi.groupes, contexte, {}, {2, 4, 9}));
  for (int r = 1; r <= 4; ++r) {
    const bool calculee = r == 2 || r == 4;
    EXPECT_EQ(choisi.table.grille.ligne(r) == entier.table.grille.ligne(r), calculee) << r;
    EXPECT_EQ(choisi.cellule(r, "Balance").empty(), !calculee) << r;
  }
  EXPECT_TRUE(choisi.ui.remarques_progression.empty());
}

TEST(CalculLignes, LeModeleBCaDemandeLeCalculComplet) {
  BancCalcul b(2);
  eau_ordinaire(b, 1);
  ReglagesCalcul r;
  r.precipitation_bca = true;
  ContexteCalcul contexte{b.ions, b.equilibres, b.messages, b.ui, b.sep};
  EXPECT_FALSE(calculer_lignes(b.table, &b.groupes, contexte, r, {1}));
  EXPECT_TRUE(b.cellule(1, "Balance").empty());
}

}  // namespace
}  // namespace ionaris::test
