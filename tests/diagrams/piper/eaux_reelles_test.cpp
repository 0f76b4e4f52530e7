// Published groundwater analyses: the percentages worked out by hand from their
// meq/L must land where the diagram puts the points, in all three figures.

#include <gtest/gtest.h>

#include <cmath>

#include "../analyses_reelles.h"
#include "piper_aide.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

TEST(EauxReelles, PointsLandOnTheirHandComputedPercentages) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  const auto analyses =
      lire_analyses_reelles(fixtures_partagees() / "analyses" / "data_Liu_et_al_2021.csv", 8);
  ASSERT_EQ(analyses.size(), 8u);

  Dessin d;
  AnalysisTable& t = d.doc.table;
  const char* noms[8] = {"Ca", "Mg", "Na", "K", "Cl", "SO4", "HCO3", "NO3"};
  for (const AnalyseReelle& a : analyses) {
    const int r = ++t.nb_analyses;
    t.fixer_nb_lignes(r + 1);
    const double v[8] = {a.ca, a.mg, a.na, a.k, a.cl, a.so4, a.hco3, a.no3};
    for (int i = 0; i < 8; ++i)
      t.ecrire(t.indice_colonne_silencieux(noms[i]), r, texte_point(v[i]));
    t.ecrire(t.indice_colonne_silencieux("Groupe"), r, "1");
  }
  const int cote = 1500;
  d.dessiner('E', cote);

  const double s = 425 * cote / 1000;  // 637 device units
  const double h = std::sqrt(3.0) / 2;
  for (size_t i = 0; i < analyses.size(); ++i) {
    const AnalyseReelle& a = analyses[i];
    // Equivalent weights, g per equivalent.
    const double ca = a.ca / 20.04, mg = a.mg / 12.1525, na = a.na / 22.98977, k = a.k / 39.0983;
    const double cl = a.cl / 35.453, so4 = a.so4 / 48.0288, hco3 = a.hco3 / 61.0171,
                 no3 = a.no3 / 62.0049;
    const double cations = ca + mg + na + k, anions = cl + so4 + hco3 + no3;
    const double pct_nak = 100 * (na + k) / cations, pct_mg = 100 * mg / cations;
    const double pct_clno3 = 100 * (cl + no3) / anions, pct_so4 = 100 * so4 / anions;
    const int r = static_cast<int>(i) + 1;

    const Point c = d.point('C', r);
    EXPECT_NEAR(c.x, 75 + s * (pct_nak + pct_mg / 2) / 100, 1.5) << r;
    EXPECT_NEAR(c.y, 1350 - s * pct_mg * h / 100, 1.5) << r;
    const Point an = d.point('A', r);
    EXPECT_NEAR(an.x, 787 + s * (pct_clno3 + pct_so4 / 2) / 100, 1.5) << r;
    EXPECT_NEAR(an.y, 1350 - s * pct_so4 * h / 100, 1.5) << r;
    // Diamond: Ca+Mg towards the left, Cl+NO3+SO4 towards the right, from the bottom corner.
    const double p = 100 - pct_nak, q = pct_clno3 + pct_so4;
    const Point b = d.point('B', r);
    EXPECT_NEAR(b.x, 750 + s * (q - p) / 200, 1.5) << r;
    EXPECT_NEAR(b.y, 1285 - s * (p + q) * h / 100, 1.5) << r;
  }
}

}  // namespace
}  // namespace ionaris::test
