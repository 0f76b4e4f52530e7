// The correlation matrix shared between threads gives the same cells as one thread.

#include <gtest/gtest.h>

#include "core/chimie/IonTable.h"
#include "core/commandes/correlation.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {
namespace {

TEST(CorrelationParallele, MemesCellulesQuUnSeulFil) {
  AnalysisTable t;
  t.complement_initialisation({});
  const int n = 700;
  t.fixer_nb_lignes(n + 1);
  t.nb_analyses = n;
  const char* colonnes[] = {"Stat", "Ca", "Mg", "Na", "Cl", "SO4", "HCO3", "pH", "TOC"};
  for (int lig = 1; lig <= n; ++lig) {
    for (int k = 1; k < 9; ++k) {
      // A repeatable spread of values from 0 to 999: lig = 1, k = 1 gives 4 * 7919 = 31676, hence
      // 676, written as 68.6. Multiples of 37 become "n.d.", so pairs have different counts.
      const int v = (lig * (k + 3) * 7919) % 1000;
      t.ecrire(t.indice_colonne_silencieux(colonnes[k]), lig,
               v % 37 == 0 ? "n.d." : std::to_string(v / 10.0 + k));
    }
    // Every fifth row is left unmarked, so the threads must also agree on which rows to skip.
    t.ecrire(t.indice_colonne_silencieux("Stat"), lig, lig % 5 ? "x" : "");
  }
  IonTable ions;
  ReglagesCorrelation un, plusieurs;
  un.fils = 1;
  plusieurs.fils = 8;
  MatriceCorrelation a = matrice_vide(t), b = matrice_vide(t);
  calculer_correlation(a, t, ions, un, '.');
  calculer_correlation(b, t, ions, plusieurs, '.');
  EXPECT_EQ(a.grille, b.grille);
  EXPECT_EQ(a.effectifs, b.effectifs);
  // Two empty matrices would be equal too; this makes sure something was computed.
  EXPECT_NE(a.grille.cellule(indice_grid(a.grille, "Ca"), 20), "");
}

}  // namespace
}  // namespace ionaris
