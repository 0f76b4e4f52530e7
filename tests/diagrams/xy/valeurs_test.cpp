// What the XY diagram reads from a cell in each unit mode, the units it writes
// after the titles, and which titles get the δ rendering.

#include <gtest/gtest.h>

#include "xy_aide.h"

namespace ionaris::test {
namespace {

// Every field holds a different number, so reading the wrong one shows at once. Ions give mg/L
// first and meq/L second, while the Chadha column gives its percentage first and the difference
// second. The mmol/L value is in no field and comes from the mass: 80.16/40.08 = 2.
TEST(ValeursXY, EachUnitModeReadsItsField) {
  BancXY b;
  // Ca 80.16 mg/L = 4 meq/L = 2 mmol/L; the fifth field is the concentration factor.
  const int l = b.ajouter({{"Ca", "80.16 | 4 | 0.8 | 3.2 | 2.5"},
                           {"SiO2", "12.01686"},
                           {"TDS", "523      | 401"},
                           {"c25°C", "650"},
                           {"Balance", "-3%"},
                           {"Ca+Mg-Na-K", "-42.5 | -1.7"}});
  AnalysisTable& t = b.doc.table;
  // Builds the column description afresh at each call, so it follows the table as rows are added.
  auto col = [&](const char* nom, bool abs = false) { return colonne_xy(t, b.ions, nom, abs); };
  struct Cas {
    const char* quoi;
    const char* colonne;
    UnitesXY u;
    bool x;
    double v;
  } cas[] = {
      {"ion in meq/L", "Ca", UnitesXY::meq, true, 4},
      {"ion in mg/L", "Ca", UnitesXY::mg, true, 80.16},
      {"ion, factor on X", "Ca", UnitesXY::fc, true, 2.5},
      {"ion, mmol/L on Y", "Ca", UnitesXY::fc, false, 2},
      {"uncharged species: mmol/L", "SiO2", UnitesXY::meq, true, 0.2},
      {"TDS in meq/L mode: first field", "TDS", UnitesXY::meq, true, 523},
      {"TDS in mg/L mode: the dry residue", "TDS", UnitesXY::mg, true, 401},
      {"one value in mg/L mode reads that value", "c25°C", UnitesXY::mg, true, 650},
      {"percentage", "Balance", UnitesXY::meq, true, -3},
      {"Chadha in meq/L mode: the percentage", "Ca+Mg-Na-K", UnitesXY::meq, true, -42.5},
      {"Chadha in mg/L mode: the difference", "Ca+Mg-Na-K", UnitesXY::mg, true, -1.7},
      {"absolute value", "Balance", UnitesXY::meq, true, 3},
      {"first column: the row number", "n", UnitesXY::meq, false, 1},
  };
  for (const Cas& c : cas) {
    // The label itself switches the absolute value on; rewording that row of the table would make
    // it read −3 instead of 3.
    const bool abs = std::string(c.quoi) == "absolute value";
    EXPECT_NEAR(valeur_xy(t, col(c.colonne, abs), l, c.u, c.x, '.'), c.v, 1e-9) << c.quoi;
  }
  // "Abs." never applies to the ions.
  b.ajouter({{"Ca", "-8"}});
  // Row 2 is the analysis just added. The flag is passed as true and the result must still be
  // negative.
  EXPECT_LT(valeur_xy(t, col("Ca", true), 2, UnitesXY::mg, true, '.'), 0);
  // A column the table lacks reads 0 and is never filled.
  const ColonneXY absente = col("Inconnue");
  EXPECT_EQ(valeur_xy(t, absente, l, UnitesXY::meq, true, '.'), 0);
  EXPECT_FALSE(cellule_remplie(t, absente, l));
  // Mg was not given for this analysis, so its cell counts as not filled, unlike Ca.
  EXPECT_FALSE(cellule_remplie(t, col("Mg"), l));
  EXPECT_TRUE(cellule_remplie(t, col("Ca"), l));
}

// Labels have to follow what valeur_xy reads: the third mode shows a factor without unit on X but
// mmol/L on Y, and the Chadha column changes from % to meq/L with the mode. Columns such as
// "Cations[meq]" or "c25°C" carry their own unit, whatever the mode.
TEST(ValeursXY, UnitLabelsMatchTheMode) {
  struct Cas {
    const char* colonne;
    bool ion;
    UnitesXY u;
    bool x;
    std::string unite;
  } cas[] = {
      {"Ca", true, UnitesXY::meq, true, "(meq/L)"},
      {"Ca", true, UnitesXY::mg, true, "(mg/L)"},
      {"Ca", true, UnitesXY::fc, true, ""},
      {"Ca", true, UnitesXY::fc, false, "(mmol/L)"},
      {"c25°C", false, UnitesXY::meq, true, "(µS/cm)"},
      {"cCALC", false, UnitesXY::mg, true, "(µS/cm)"},
      {"cC±%", false, UnitesXY::meq, true, "(%)"},
      {"TDS", false, UnitesXY::meq, true, "(mg/L)"},
      {"TOC", false, UnitesXY::meq, true, "(mg/L)"},
      {"Cations[meq]", false, UnitesXY::mg, true, "(meq/L)"},
      {"18O", false, UnitesXY::meq, true, pour_mille},
      {"Ca+Mg-Na-K", false, UnitesXY::meq, true, "(%)"},
      {"Ca+Mg-Na-K", false, UnitesXY::mg, true, "(meq/L)"},
      {"pH", false, UnitesXY::meq, true, ""},
      {"densité", false, UnitesXY::meq, true, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(unite_colonne(c.colonne, c.ion, c.u, c.x), c.unite) << c.colonne;
}

// A leading d is not enough, as "densité" and "dureté[°THf]" show, and a mass number without the
// d, as in "18O", does not qualify either.
TEST(ValeursXY, OnlyIsotopeTitlesGetTheDelta) {
  EXPECT_TRUE(titre_isotope("d18O% V-SMOW"));
  EXPECT_TRUE(titre_isotope("d2H% V-SMOW"));
  EXPECT_TRUE(titre_isotope("d13C% PDB"));
  EXPECT_FALSE(titre_isotope("densité"));
  EXPECT_FALSE(titre_isotope("dureté[°THf]"));
  EXPECT_FALSE(titre_isotope("18O"));
  // The d becomes δ and the % becomes ‰; a title that is not isotopic comes back unchanged.
  EXPECT_EQ(titre_lisible("d18O% V-SMOW"), "δ18O‰ V-SMOW");
  EXPECT_EQ(titre_lisible("densité"), "densité");
  // The title splits into mass number, element and remainder. The d and the % are dropped, while
  // the space before the standard stays in the last part.
  const TitreDelta d = decouper_titre_delta("d2H% V-SMOW");
  EXPECT_EQ(d.exposant, "2");
  EXPECT_EQ(d.element, "H");
  EXPECT_EQ(d.suite, " V-SMOW");
}

// Checks positions, not mere presence: an entry inserted ahead of one of these shifts its index
// and fails the test.
TEST(ValeursXY, ColumnListItems) {
  BancXY b;
  const auto items = items_colonnes_xy(b.doc.table);
  ASSERT_GE(items.size(), 10u);
  EXPECT_EQ(items[0], "n");
  EXPECT_EQ(items[1], "TDS");
  EXPECT_EQ(items[3], "Groupe");
  EXPECT_EQ(items[4], "T°C");
  EXPECT_EQ(items[50], "18O");
  EXPECT_EQ(items[53], "2H");
}

}  // namespace
}  // namespace ionaris::test
