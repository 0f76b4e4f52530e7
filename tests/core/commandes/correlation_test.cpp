// Correlation matrix of four waters of a published table (the first four rows of
// Liu et al. 2021: Ca, Mg, Na in mg/L), with coefficients worked out by hand
// (Pearson's r over the same pairs), non-numbers, a constant column and marks.

#include "core/commandes/correlation.h"

#include <gtest/gtest.h>

#include "core/base/cellules.h"
#include "core/chimie/IonTable.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {
namespace {

// Four analyses in rows 1 to 4, under the header row 0. All are marked in "Stat", which makes them
// count; K is constant so that its correlation is undefined, and the groups split the rows two and
// two.
struct Banc {
  AnalysisTable table;
  IonTable ions;
  Banc() {
    table.complement_initialisation({});
    table.fixer_nb_lignes(5);
    table.nb_analyses = 4;
    const char* ca[] = {"63.76", "91.54", "121.33", "63.71"};
    const char* mg[] = {"70", "61.16", "50.34", "91.67"};
    const char* na[] = {"405", "211.56", "186", "405"};
    for (int i = 0; i < 4; ++i) {
      mettre(i + 1, "Stat", "x");
      mettre(i + 1, "Ca", ca[i]);
      mettre(i + 1, "Mg", mg[i]);
      mettre(i + 1, "Na", na[i]);
      mettre(i + 1, "K", "12");  // constant
      mettre(i + 1, "Groupe", i < 2 ? "1" : "2");
    }
  }
  void mettre(int lig, const std::string& nom, const std::string& v) {
    table.ecrire(table.indice_colonne_silencieux(nom), lig, v);
  }
  // Each call starts from an empty matrix, so marks and results of an earlier call never leak into
  // the next one.
  MatriceCorrelation calculer(const ReglagesCorrelation& r = {}) {
    MatriceCorrelation m = matrice_vide(table);
    calculer_correlation(m, table, ions, r, '.');
    return m;
  }
};

// x is looked up among the column headers and y among the row names in column 0, with -1 when no
// row has that name. The result is a reference, so a temporary matrix may only be used within the
// same expression.
const std::string& cellule(const MatriceCorrelation& m, const std::string& x, const std::string& y) {
  return m.grille.cellule(indice_grid(m.grille, x), [&] {
    for (int v = 1; v < m.grille.nb_lignes(); ++v)
      if (m.grille.cellule(0, v) == y) return v;
    return -1;
  }());
}

// The counts use the grid's column index for both names, so y needs no search through the rows
// here.
int effectif(const MatriceCorrelation& m, const std::string& x, const std::string& y) {
  return m.effectifs[indice_grid(m.grille, x)][indice_grid(m.grille, y)];
}

TEST(Correlation, CoefficientsDesEauxReelles) {
  Banc b;
  struct Cas {
    const char *x, *y, *r, *r2;
  };
  // r: -0.85246, -0.93201, 0.84471; R²: 0.72669, 0.86864, 0.71353
  for (Cas c : {Cas{"Ca", "Mg", "-0.85", "0.73"}, Cas{"Ca", "Na", "-0.93", "0.87"},
                Cas{"Mg", "Na", "0.84", "0.71"}}) {
    // r is read in both orders because the matrix is symmetric. Squaring loses the sign: -0.85246
    // becomes 0.72669, shown as 0.73.
    ReglagesCorrelation r;
    EXPECT_EQ(cellule(b.calculer(r), c.x, c.y), c.r) << c.x << c.y;
    EXPECT_EQ(cellule(b.calculer(r), c.y, c.x), c.r) << c.x << c.y;
    r.r2 = true;
    EXPECT_EQ(cellule(b.calculer(r), c.x, c.y), c.r2) << c.x << c.y;
  }
  EXPECT_EQ(b.calculer().resume(), "0 sur 4 (4 analyses)");  // TDS is empty: no pair
}

// A non-number removes its row only from the pairs that use that column. Ca and Mg lose row 2, Mg
// and Na lose rows 2 and 3, and Ca with itself keeps all four.
TEST(Correlation, NonNombresHorsDeLaPaire) {
  Banc b;
  b.mettre(2, "Mg", "n.d.");
  b.mettre(3, "Na", "abc");
  const MatriceCorrelation m = b.calculer();
  EXPECT_EQ(cellule(m, "Ca", "Mg"), "-0.85");  // r over rows 1, 3, 4: -0.85204
  EXPECT_EQ(effectif(m, "Ca", "Mg"), 3);
  EXPECT_EQ(effectif(m, "Mg", "Na"), 2);
  EXPECT_EQ(effectif(m, "Ca", "Ca"), 4);
}

TEST(Correlation, IndefiniMarqueVide) {
  Banc b;
  MatriceCorrelation m = b.calculer();
  EXPECT_EQ(cellule(m, "Ca", "K"), vide_correlation);  // constant column
  EXPECT_EQ(cellule(m, "Ca", "TOC"), vide_correlation);  // no pair at all
  // a single pair: no spread either
  for (int lig = 2; lig <= 4; ++lig) b.mettre(lig, "Stat", "");
  // The matrix is a snapshot, so it has to be computed again after the marks in "Stat" are
  // cleared.
  m = b.calculer();
  EXPECT_EQ(effectif(m, "Ca", "Mg"), 1);
  EXPECT_EQ(cellule(m, "Ca", "Mg"), vide_correlation);
  for (const auto& ligne : {std::string("Ca"), std::string("Mg")})
    EXPECT_EQ(cellule(m, "Na", ligne).find("nan"), std::string::npos);
}

TEST(Correlation, DiagonaleDuBlocIonique) {
  Banc b;
  // The diagonal needs the ion sums: a cation is shown as its share of "Cations[meq]". The anion
  // sum is left empty on purpose to reach the case without a divisor.
  for (int lig = 1; lig <= 4; ++lig) {
    b.mettre(lig, "Cations[meq]", "20");
    b.mettre(lig, "Anions[meq]", "");
  }
  const MatriceCorrelation m = b.calculer();
  EXPECT_EQ(cellule(m, "Cations[meq]", "Cations[meq]"), "20.00");
  // The mean of 85.085 mg/L is divided by the equivalent mass, half the molar mass for a charge of
  // 2: about 4.25 meq, or 21.2 % of the sum 20.
  const double ca = (63.76 + 91.54 + 121.33 + 63.71) / 4 / (b.ions.masse("Ca") / 2);
  EXPECT_EQ(cellule(m, "Ca", "Ca"), FormatFloat("0.0", ca / 20 * 100, '.') + "%");
  EXPECT_EQ(cellule(m, "Cl", "Cl"), "%");  // no anion sum
  EXPECT_EQ(cellule(m, "TDS", "TDS"), "   1");
  EXPECT_EQ(cellule(m, "TOC", "TOC"), "   1");
}

TEST(Correlation, FiltresEtReglages) {
  Banc b;
  ReglagesCorrelation r;
  // Blanks around the group are ignored, so rows 3 and 4 remain.
  r.groupe = " 2 ";
  MatriceCorrelation m = b.calculer(r);
  EXPECT_EQ(effectif(m, "Ca", "Mg"), 2);
  r = {};
  // The number in front of the bar is read and its size compared with the limit: 12.5 exceeds 10,
  // so row 1 drops out. Rows with no balance stay in.
  b.mettre(1, "Balance", "-12.5 | x");
  r.balance_max = 10;
  EXPECT_EQ(effectif(b.calculer(r), "Ca", "Mg"), 3);
  r = {};
  // The threshold applies to the size of r, not its sign: -0.85 is hidden and -0.93 stays. A
  // hidden cell carries the same mark as an undefined one.
  r.coef_min = 0.9;
  m = b.calculer(r);
  EXPECT_EQ(cellule(m, "Ca", "Mg"), vide_correlation);
  EXPECT_EQ(cellule(m, "Ca", "Na"), "-0.93");
  r = {};
  r.triangulaire = true;
  m = b.calculer(r);
  EXPECT_EQ(cellule(m, "Ca", "Mg"), "-0.85");  // column Ca, row Mg: below the diagonal
  EXPECT_EQ(cellule(m, "Mg", "Ca"), "");
  // The threshold can also be applied afterwards to a finished matrix, without the table. 0.86
  // lies between the two coefficients, so just one of them is hidden.
  r.coef_min = 0.86;
  masquer_correlation(m, r, '.');
  EXPECT_EQ(cellule(m, "Ca", "Mg"), vide_correlation);
  EXPECT_EQ(cellule(m, "Ca", "Na"), "-0.93");
}

TEST(Correlation, ExportDesColonnesMarquees) {
  Banc b;
  MatriceCorrelation m = b.calculer();
  EXPECT_TRUE(marquer_colonnes(m, {"Ca", "Mg", "HCO3"}).empty());
  // Unknown names are returned to the caller, and the columns marked before stay marked, as the
  // export below shows.
  EXPECT_EQ(marquer_colonnes(m, {"Zz"}), std::vector<std::string>{"Zz"});
  const std::string t = texte_export_correlation(m);
  const std::string ca_hco3 = cellule(m, "Ca", "HCO3");
  // Marks select rows as well as columns. The corner is empty and a tab ends every cell, the last
  // one included.
  EXPECT_EQ(t, "\tCa\tMg\tHCO3\t\n"
               "Ca\t" + cellule(m, "Ca", "Ca") + "\t-0.85\t" + ca_hco3 + "\t\n"
               "Mg\t-0.85\t" + cellule(m, "Mg", "Mg") + "\t" + cellule(m, "Mg", "HCO3") + "\t\n"
               "HCO3\t" + ca_hco3 + "\t" + cellule(m, "HCO3", "Mg") + "\t" + cellule(m, "HCO3", "HCO3") +
                   "\t\n");
  // Unmarked: everything, the corner included, the first row carrying "1".
  m = b.calculer();
  const std::string tout = texte_export_correlation(m);
  EXPECT_EQ(tout.substr(0, tout.find('\n')).rfind("\tTDS\tT°C\t", 0), 0u);
  const size_t l2 = tout.find('\n') + 1;
  // The diagonal "   1" is exported without its leading blanks, and the undefined cells after it
  // come out empty.
  EXPECT_EQ(tout.substr(l2, 8), "TDS\t1\t\t\t");
}

}  // namespace
}  // namespace ionaris
