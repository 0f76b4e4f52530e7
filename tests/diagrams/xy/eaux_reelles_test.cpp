// Published groundwaters: the regression of Na on Cl worked out by hand from
// their meq/L, and their Durov and Chadha points computed by the analysis
// calculation and placed by the XY diagram where the hand formulas put them.

#include <gtest/gtest.h>

#include <cmath>

#include "core/chimie/banc_calcul.h"
#include "support/dossiers.h"
#include "xy_aide.h"

namespace ionaris::test {
namespace {

// lire_csv keeps a row only when all of these are filled, so the same waters are chosen even for
// the test that needs Na and Cl alone.
const std::vector<std::string> majeurs = {"Ca", "Mg", "Na", "K", "Cl", "SO4", "HCO3"};

std::vector<Cellules> eaux_liu(size_t combien) {
  return lire_csv(fixtures_partagees() / "analyses" / "data_Liu_et_al_2021.csv", majeurs, combien);
}

double meq(const Cellules& c, const std::string& ion, double masse, int charge) {
  return std::stod(c.at(ion)) / masse * charge;
}

// The bench receives the CSV cells as they are while the sums here run in meq/L, so agreement
// within 1e-9 also covers the unit conversion made when the diagram reads a cell.
TEST(EauxReellesXY, RegressionOfNaOnClByHand) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  const auto eaux = eaux_liu(12);
  ASSERT_EQ(eaux.size(), 12u);
  BancXY b;
  double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
  for (const Cellules& c : eaux) {
    b.ajouter(c);
    const double x = meq(c, "Cl", 35.453, 1), y = meq(c, "Na", 22.98977, 1);
    sx += x, sy += y, sxy += x * y, sxx += x * x, syy += y * y;
  }
  const double n = 12;
  // Least squares from the five running sums; bb below shares this denominator, which is zero only
  // if every Cl value is the same.
  const double a = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  const double bb = (sy * sxx - sx * sxy) / (n * sxx - sx * sx);
  const double cov = sxy / n - sx / n * sy / n;
  const double r2 = cov * cov / ((sxx / n - sx * sx / n / n) * (syy / n - sy * sy / n / n));
  b.colonnes("Cl", "Na");
  const Regression r = b.diagramme.calculer_regression();
  EXPECT_EQ(r.n, 12);
  EXPECT_NEAR(r.a, a, 1e-9);
  EXPECT_NEAR(r.b, bb, 1e-9);
  EXPECT_NEAR(r.r2, r2, 1e-9);
  // Over group 2 only, nothing qualifies.
  b.r().regression.tous_groupes = false;
  b.r().regression.groupe = "2";
  // ajouter put all twelve rows in group "1", so restricting the regression to group "2" leaves no
  // point.
  EXPECT_EQ(b.diagramme.calculer_regression().n, 0);
}

// The calculation has to run before its table is copied, because the benches only draw and never
// compute the derived columns. The presets come after the copy so that they act on the table that
// will be drawn.
TEST(EauxReellesXY, DurovAndChadhaPointsOfTheCalculation) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  const auto eaux = eaux_liu(8);
  ASSERT_EQ(eaux.size(), 8u);
  BancCalcul calcul(8);
  for (int l = 1; l <= 8; ++l) {
    // Table rows start at 1 and the vector at 0, hence l − 1.
    for (const auto& [ion, v] : eaux[static_cast<size_t>(l - 1)]) calcul.mettre(l, ion, v);
    calcul.mettre(l, "Groupe", "1");
    calcul.mettre(l, "n", std::to_string(l));
  }
  calcul.calculer();

  BancXY durov, chadha;
  durov.doc.table = calcul.table;
  chadha.doc.table = calcul.table;
  preset_durov(durov.doc, durov.r(), '.');
  preset_chadha(chadha.doc, chadha.r(), '.');
  durov.dessiner();
  chadha.dessiner();
  EXPECT_EQ(durov.resultat.points_dessines, 8);
  EXPECT_EQ(chadha.resultat.points_dessines, 8);
  // These axes repeat the ranges set by the presets; a change of range there must be made here
  // too.
  const AxeXY cent{0, 100, 10, 0}, deux_cents{-100, 100, 20, 0};
  for (int l = 1; l <= 8; ++l) {
    const Cellules& c = eaux[static_cast<size_t>(l - 1)];
    const double ca = meq(c, "Ca", 40.08, 2), mg = meq(c, "Mg", 24.305, 2);
    const double na = meq(c, "Na", 22.98977, 1), k = meq(c, "K", 39.0983, 1);
    const double cl = meq(c, "Cl", 35.453, 1), so4 = meq(c, "SO4", 96.0576, 2);
    const double hco3 = meq(c, "HCO3", 61.0171, 1);
    const double cat = ca + mg + na + k, an = cl + so4 + hco3;
    // On Durov's X, pure HCO3 gives 100, pure Cl 50 and pure SO4 0. On Y, pure Ca gives 100, pure
    // Mg 50 and pure Na + K 0.
    const double dx = (1 - (so4 + cl / 2) / an) * 100, dy = (1 - (na + k + mg / 2) / cat) * 100;
    const double cx = (ca + mg - na - k) / cat * 100, cy = (hco3 - cl - so4) / an * 100;
    // One pixel of tolerance absorbs rounding; with 800 pixels for 100 units it stands for 0.125
    // %.
    EXPECT_NEAR(durov.point(l).x, position_x(cent, dx), 1) << l;
    EXPECT_NEAR(durov.point(l).y, position_y(cent, dy), 1) << l;
    EXPECT_NEAR(chadha.point(l).x, position_x(deux_cents, cx), 1) << l;
    EXPECT_NEAR(chadha.point(l).y, position_y(deux_cents, cy), 1) << l;
  }
}

TEST(DurovChadhaXY, PresetsFrameAndTitle) {
  BancXY b;
  preset_chadha(b.doc, b.r(), '.');
  EXPECT_EQ(b.r().colonne_x, "Ca+Mg-Na-K");
  EXPECT_EQ(b.doc.xy_echelles.cellule(ech_mini, 1), "-100");
  EXPECT_EQ(b.doc.xy_echelles.cellule(ech_maxi, 2), "100");
  EXPECT_EQ(b.r().unite_x, "(%)");
  EXPECT_NE(b.r().titre_x, b.r().colonne_x);  // names the quantity, not the column
  // Applied over the Chadha settings on purpose: the X minimum must go from "-100" to "0", which
  // shows that a preset replaces the scales left by the previous one.
  preset_durov(b.doc, b.r(), '.');
  EXPECT_EQ(b.r().titre_x, "Durov_X_SO4_HCO3");
  EXPECT_EQ(b.doc.xy_echelles.cellule(ech_mini, 1), "0");
  EXPECT_EQ(b.r().texte_titre, "Durov_Y_NaK_Ca=f(Durov_X_SO4_HCO3)");
}

}  // namespace
}  // namespace ionaris::test
