// ionaris-cli calc, and the calculation after convert's read, run in-process.

#include <gtest/gtest.h>

#include <sstream>

#include "app/cli/cli.h"
#include "cli/execution_cli.h"
#include "core/base/cellules.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// Drives the calc and convert commands in-process, each test with a temporary home of its own, and
// judges them by exit code, standard output and the bytes of the files they write. A printed table
// goes through lignes_tab, which splits it into rows with the header first, then through cellule,
// which finds a cell by its column title, so the checks do not depend on column order. Tests that
// need two runs share one home between them, which lets one command read what another wrote and a
// parameter file act on later runs only.
std::string fixture() { return (fixtures_locales() / "dia" / "ancien_cp1252.dia").string(); }

// The tab-separated table of standard output, as rows of cells.
std::vector<std::vector<std::string>> lignes_tab(const std::string& texte) {
  std::vector<std::vector<std::string>> lignes;
  std::istringstream in(texte);
  // getline drops the newline and adds no empty row after the last one, so the row count is the
  // header plus the analyses.
  for (std::string l; std::getline(in, l);) {
    std::vector<std::string> cellules;
    size_t debut = 0;
    // Two tabs in a row give an empty cell instead of being merged: "a\t\tb" becomes "a", "", "b".
    // Without that, the cells after a blank would slide under the wrong title.
    for (size_t p; (p = l.find('\t', debut)) != std::string::npos; debut = p + 1)
      cellules.push_back(l.substr(debut, p - debut));
    // What follows the last tab is a cell even when it is empty, so "a\t" gives two cells and a
    // line without tabs gives one.
    cellules.push_back(l.substr(debut));
    lignes.push_back(std::move(cellules));
  }
  return lignes;
}

// Finds the title in the header row and returns the cell at the same index in row `ligne`; as row
// 0 is the header, analyses count from 1. The caller must first make sure that the table has a
// header and that row. If a title occurs twice the first column wins, and an unknown title gives
// "<absent>", which differs from an empty cell.
std::string cellule(const std::vector<std::vector<std::string>>& t, int ligne, const std::string& nom) {
  for (size_t c = 0; c < t[0].size(); ++c)
    if (t[0][c] == nom) return t[static_cast<size_t>(ligne)][c];
  return "<absent>";
}

TEST(CliCalc, WritesTheComputedTableToStandardOutput) {
  DossierTemporaire home;
  Execution e = lancer(home, {"calc", fixture()});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  const auto t = lignes_tab(e.sortie);
  // A fatal check, because cellule indexes the rows directly and needs the header and row 1 to
  // exist.
  ASSERT_EQ(t.size(), 3u);  // header and two analyses
  EXPECT_EQ(cellule(t, 1, "Balance"), "+4%");
  EXPECT_EQ(lire_nombre(champ1(cellule(t, 1, "Ca"), 1), '.'), 98);
  // The second field is the first one converted to meq/L: 98 mg/L divided by the molar mass 40.08
  // and multiplied by the charge 2, about 4.8902.
  EXPECT_NEAR(lire_nombre(champ1(cellule(t, 1, "Ca"), 2), '.'), 98 / 40.08 * 2, 1e-4);
  EXPECT_NE(cellule(t, 1, "IsCalcite"), "");
  EXPECT_GT(lire_nombre(cellule(t, 1, "H3O+"), '.'), 0);
}

// Cells that hold tabs (the Ryznar/Langelier cell, "age3H") are written with
// blanks there: every line has the header's number of fields.
TEST(CliCalc, ChaqueLigneALeNombreDeChampsDeLEntete) {
  DossierTemporaire home;
  Execution e = lancer(home, {"calc", (donnees_source() / "exemples" / "exemple.dia").string()});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  const auto t = lignes_tab(e.sortie);
  ASSERT_GT(t.size(), 2u);
  for (size_t l = 1; l < t.size(); ++l) EXPECT_EQ(t[l].size(), t[0].size()) << "line " << l;
  const std::string ryznar = cellule(t, 1, "Ryznar R-tendance Langelier L-tendance");
  // This has to be checked as well as the tab: "<absent>" holds no tab either, so a missing column
  // would pass the next check.
  EXPECT_NE(ryznar, "<absent>");
  EXPECT_EQ(ryznar.find('\t'), std::string::npos);
}

TEST(CliCalc, OptionsChangeTheCalculation) {
  DossierTemporaire home;
  const auto avec = lignes_tab(lancer(home, {"calc", fixture()}).sortie);
  const auto sans = lignes_tab(lancer(home, {"calc", fixture(), "--sans-h"}).sortie);
  // The plain run gives a value above 0 here, as the first test of the table checks, so reading 0
  // shows that the option took effect.
  EXPECT_EQ(lire_nombre(cellule(sans, 1, "H3O+"), '.'), 0);
  const auto davies = lignes_tab(lancer(home, {"calc", fixture(), "--approximation", "Davies"}).sortie);
  // Only the third field of the Ca cell is compared, since the first two, the content and its
  // meq/L value, do not depend on the approximation.
  EXPECT_NE(champ1(cellule(davies, 1, "Ca"), 3), champ1(cellule(avec, 1, "Ca"), 3));
}

// --ion-pairs, or the key of the parameter file, changes the activities and
// what they feed; every other cell is the plain run's.
TEST(CliCalc, IonPairsChangeTheActivitiesAndNothingElse) {
  DossierTemporaire home;
  const std::string exemple = (donnees_source() / "exemples" / "exemple.dia").string();
  const Execution simple = lancer(home, {"calc", exemple});
  const Execution paires = lancer(home, {"calc", exemple, "--ion-pairs"});
  ASSERT_EQ(simple.code, 0) << simple.erreurs;
  ASSERT_EQ(paires.code, 0) << paires.erreurs;
  const auto a = lignes_tab(simple.sortie), b = lignes_tab(paires.sortie);
  ASSERT_EQ(a.size(), b.size());
  // Same row count and same header: the loops below can then use one row number and one title for
  // both tables.
  ASSERT_EQ(a[0], b[0]);
  for (const char* inchangee : {"Balance", "TDS", "Cations[meq]", "Anions[meq]", "cCALC", "cC±%",
                                "Bal=0% si HCO3=", "dureté[°THf]", "Mg/Ca", "_TAC", "CMTD"})
    for (size_t l = 1; l < a.size(); ++l)
      EXPECT_EQ(cellule(b, static_cast<int>(l), inchangee), cellule(a, static_cast<int>(l), inchangee))
          << inchangee << " line " << l;
  int calcite = 0;
  for (size_t l = 1; l < a.size(); ++l) {
    const std::string sans = cellule(a, static_cast<int>(l), "IsCalcite");
    const std::string avec = cellule(b, static_cast<int>(l), "IsCalcite");
    // An analysis without an index in the plain run has nothing to compare; the counter below
    // makes sure that the loop did not skip them all.
    if (sans.empty()) continue;
    ++calcite;
    // Pairs only take ions away: the index can only fall.
    EXPECT_LE(lire_nombre(champ1(avec, 1), '.'), lire_nombre(champ1(sans, 1), '.')) << "line " << l;
  }
  EXPECT_GT(calcite, 0);
  // The equalities above, and the "less or equal" on calcite, would also hold if the option were
  // ignored; this is the check that it changes something.
  EXPECT_NE(b, a);

  // Written after both runs, so neither of them saw it. The plain command must now print exactly
  // what --ion-pairs printed.
  ecrire_octets(home / "~ionaris.~prm", "paires_ions = true\r\n");
  EXPECT_EQ(lancer(home, {"calc", exemple}).sortie, paires.sortie);
}

TEST(CliCalc, WritesTheDiaAndPrintsTheSummary) {
  DossierTemporaire home;
  const auto sortie = (home / "calcule.dia").string();
  Execution e = lancer(home, {"calc", fixture(), "-o", sortie});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  // rfind with position 0 can match only at the very start, so this is a prefix test: with -o,
  // standard output begins with the summary, not with the table's header.
  EXPECT_EQ(e.sortie.rfind(" Bal% = 14 % \n", 0), 0u) << e.sortie;
  const std::string octets = lire_octets(sortie);
  EXPECT_NE(octets.find("+24%"), std::string::npos);
  // The table read back computes to the same cells.
  Execution relu = lancer(home, {"calc", sortie});
  ASSERT_EQ(relu.code, 0) << relu.erreurs;
  // Row 2 is the second analysis, the one whose +24% was looked for in the written bytes.
  EXPECT_EQ(cellule(lignes_tab(relu.sortie), 2, "Balance"), "+24%");
}

TEST(CliCalc, UsageErrors) {
  DossierTemporaire home;
  // Code 2 is for a command line that cannot be understood: missing file, unknown option, missing
  // or wrong value. Code 1 is for a well-formed command whose file cannot be read.
  struct Cas {
    std::vector<std::string> args;
    int code;
  } cas[] = {{{"calc"}, 2},
             {{"calc", fixture(), "--approximation", "Hückel"}, 2},
             {{"calc", fixture(), "--tc", "chaud"}, 2},
             {{"calc", fixture(), "--tc"}, 2},
             {{"calc", fixture(), "--bavard"}, 2},
             {{"calc", (home / "absent.dia").string()}, 1}};
  for (const auto& c : cas) EXPECT_EQ(lancer(home, c.args).code, c.code) << c.args.back();
}

TEST(CliConvert, TheCalculationRunsAfterTheReadUnlessNoCalc) {
  DossierTemporaire home;
  const auto calcule = (home / "calcule.dia").string();
  const auto brut = (home / "brut.dia").string();
  ASSERT_EQ(lancer(home, {"convert", fixture(), "-o", calcule}).code, 0);
  ASSERT_EQ(lancer(home, {"convert", fixture(), "-o", brut, "--no-calc"}).code, 0);
  // "+24%" is a balance that the calculation fills in. Its absence from the --no-calc file shows
  // that it does not come from the source table.
  EXPECT_NE(lire_octets(calcule).find("+24%"), std::string::npos);
  EXPECT_EQ(lire_octets(brut).find("+24%"), std::string::npos);
}


// What the program wrote, calc writes back byte for byte: read from each kind
// of file, computed, then computed again.
TEST(CliCalc, UnFichierDuProgrammeRevientOctetPourOctet) {
  DossierTemporaire home;
  // The cells mix what a rewrite could easily normalise: a decimal comma (12,5), a decimal point
  // (1.2), blanks around a number and empty cells.
  ecrire_octets(home / "table.txt",
                "#unit=mg/L\nNom\tCa\tMg\tNa\tK\tHCO3\tCl\tSO4\tNO3\tpH\n"
                "P1\t80\t12,5\t9\t1.2\t305\t15\t22\t\t7.2\n"
                "P2\t\t3\t  4 \t0.8\t61\t7.1\t9\t2\t6.9\n");
  const auto classeurs = fixtures_locales() / "classeurs";
  struct Cas {
    std::string entree;
    std::vector<std::string> options;
  };
  const std::vector<Cas> cas = {{(home / "table.txt").string(), {}},
                                {(classeurs / "analyses.ods").string(), {"--sheet", "2"}},
                                {(classeurs / "analyses.xls").string(), {"--sheet", "2"}},
                                {fixture(), {}},
                                {std::string(IONARIS_SOURCE_DATA_DIR) + "/exemples/exemple.dia", {}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.entree);
    const auto premier = (home / "premier.dia").string(), second = (home / "second.dia").string();
    std::vector<std::string> args = {"convert", c.entree, "-o", premier};
    args.insert(args.end(), c.options.begin(), c.options.end());
    // Both files are overwritten at each pass, so a failed command must stop the test here;
    // otherwise the comparison could read the files of the case before.
    ASSERT_EQ(lancer(home, args).code, 0);
    ASSERT_EQ(lancer(home, {"calc", premier, "-o", second}).code, 0);
    EXPECT_EQ(lire_octets(second), lire_octets(premier));
  }
}

}  // namespace
}  // namespace ionaris::test
