/*
 * Tests the table of equilibrium constants from its built-in rows to its file on disk. The table
 * is a grid of texts in which row 0 is the header, and each calculation reads its numbers back
 * from the cells, so many tests edit a cell and ask for log K again. The later groups read WATEQ4F
 * files in their space and tab variants, check which source wins when a table is created, and
 * cover searching and copying to the clipboard. Rows 1 to 3 are the carbonate constants that a new
 * table already holds, so rows from a file or the other built-in ones start at 4.
 */
#include "core/chimie/TableEquilibre.h"

#include <gtest/gtest.h>

#include <tuple>

#include <cmath>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;

// A new table has the header and three carbonate rows; the call adds seven more, which makes the
// 11 rows the tests count on.
TableEquilibre table_integree(char sep = '.') {
  TableEquilibre t(sep);
  t.ajouter_lignes_integrees();
  return t;
}

// ASSERT macros need a function returning void, so a missing fixture is recorded with EXPECT and
// an empty list is returned; the calling test then goes on and fails on its own checks.
std::vector<std::string> lignes_fixture(const std::string& nom) {
  auto l = lire_lignes(test::fixtures_locales() / "chimie" / nom);
  EXPECT_TRUE(l.has_value()) << nom;
  return l.value_or(std::vector<std::string>{});
}

struct CasLogK {
  const char* cste;
  double log_k;
};

// At 25 °C, from the expressions of the built-in rows; the minerals agree with
// the log_k values of the WATEQ database.
TEST(TableEquilibre, LogKA25DegresDesLignesIntegrees) {
  const TableEquilibre t = table_integree();
  const CasLogK cas[] = {{"K0", -1.468},  {"K1", -6.352},  {"K2", -10.329},  {"Kc", -8.48},
                         {"Kr", -8.336},  {"Kd", -16.54},  {"Kg", -4.581},   {"Ka", -4.361},
                         {"Ki13", -9.831}, {"Ki14", -22.999}};
  for (const CasLogK& c : cas) {
    SCOPED_TRACE(c.cste);
    // The values are given to three decimals, so the margin covers their rounding and little more.
    // K0 shows that the expression is used: its log K(25) cell holds only -1.47.
    EXPECT_NEAR(t.log_k(c.cste, 298.15), c.log_k, 0.0006);
  }
  EXPECT_EQ(t.nb_lignes(), 11);
  EXPECT_EQ(t.grille.cellule(col_eq::numero, 10), "10");
  EXPECT_EQ(t.grille.cellule(col_eq::equilibre, 9), "H4SiO4 = H3SiO4- + H+");
}

TEST(TableEquilibre, CarbonatesLogK25EcritAvecDeuxDecimales) {
  const TableEquilibre t(',');
  EXPECT_EQ(t.nb_lignes(), 4);
  EXPECT_EQ(t.grille.cellule(col_eq::log_k_25, 1), "-1,47");
  EXPECT_EQ(t.grille.cellule(col_eq::log_k_25, 2), "-6,35");
  EXPECT_EQ(t.grille.cellule(col_eq::log_k_25, 3), "-10,33");
  // K(T) has not been computed yet, and "x" holds its place until calcul_tous_les_KT writes a
  // number there.
  EXPECT_EQ(t.grille.cellule(col_eq::log_k_t, 1), "x");
  EXPECT_EQ(t.grille.cellule(col_eq::dh, 1), "-4,776");
  EXPECT_EQ(t.grille.cellule(col_eq::cste, 3), "K2");
}

TEST(TableEquilibre, VantHoffSansA) {
  TableEquilibre t = table_integree();
  const int calcite = t.ligne_constante("Kc");
  // A cell with a single space counts as blank. With no A to the expression, a filled delta H
  // leads to van't Hoff.
  for (int c = col_eq::a; c <= col_eq::e; ++c) t.grille.ecrire(c, calcite, " ");
  EXPECT_NEAR(t.log_k("Kc", 308.15) - t.log_k("Kc", 298.15), -0.0546, 0.00005);
  // At the reference temperature the term (1/298.15 - 1/T) is zero, so the log K(25) cell comes
  // back exactly. At 308.15 K the dolomite row below moves by -0.2636.
  EXPECT_DOUBLE_EQ(t.log_k("Kc", 298.15), -8.48);
  // Dolomite has no expression: van't Hoff from -16.54 and -11.09 kcal/mol.
  EXPECT_NEAR(t.log_k("Kd", 308.15), -16.8036, 0.0001);
}

TEST(TableEquilibre, ConstanteQuandDHVide) {
  TableEquilibre t = table_integree();
  const int l = t.ligne_constante("Kc");
  // A blank delta H with a filled log K(25) means a constant value, even though the coefficients A
  // to E of this row are still there.
  t.grille.ecrire(col_eq::dh, l, "");
  t.grille.ecrire(col_eq::log_k_25, l, "-8.3");
  for (double tk : {273.15, 298.15, 353.15}) EXPECT_DOUBLE_EQ(t.calcul_log_K(l, tk), -8.3);
}

TEST(TableEquilibre, AnalytiqueQuandDHEtLogK25Vides) {
  TableEquilibre t = table_integree();
  const int l = t.ligne_constante("Kg");
  t.grille.ecrire(col_eq::dh, l, "");
  // With both cells blank the expression is the last resort. Without it the answer is 0, the same
  // as for a constant that does not exist.
  t.grille.ecrire(col_eq::log_k_25, l, "");
  EXPECT_NEAR(t.calcul_log_K(l, 298.15), -4.581, 0.0006);
  t.grille.ecrire(col_eq::a, l, "0");  // A = 0: no expression
  EXPECT_EQ(t.calcul_log_K(l, 298.15), 0);
}

TEST(TableEquilibre, LignesHorsTableEtConstantesAbsentes) {
  const TableEquilibre t = table_integree();
  // Row 0 is the header and 11 the first row past the end; neither may be read as data.
  for (int l : {-1, 0, 11, 1000}) EXPECT_EQ(t.calcul_log_K(l, 298.15), 0) << l;
  EXPECT_EQ(t.log_k("Kz", 298.15), 0);
  EXPECT_EQ(t.log_k("cste", 298.15), 0);  // the header is no constant
  EXPECT_EQ(t.texte_log_k25("cste"), "non trouvée ");
  EXPECT_EQ(t.texte_log_k25("Kz"), "non trouvée ");
  EXPECT_EQ(t.texte_log_k25("Kc"), "-8.48");
  EXPECT_EQ(t.ligne_constante("kc"), -1);
}

TEST(TableEquilibre, CalculDeTousLesKT) {
  TableEquilibre t = table_integree();
  EXPECT_TRUE(t.calcul_tous_les_KT(25).empty());
  EXPECT_EQ(t.grille.cellule(col_eq::log_k_t, 1), "-1.4679");
  // K(T) is taken from the unrounded log K. The displayed -1.4679 would give about 0.0340487
  // instead.
  EXPECT_EQ(t.grille.cellule(col_eq::k_t, 1), "0.0340455307");
  EXPECT_EQ(t.grille.cellule(col_eq::log_k_t, 6), "-16.54");
  // The calculation writes into the grid itself, so a copy is needed to compare with.
  const GrilleTexte a25 = t.grille;
  // -300 °C is no temperature: computed at 298.15 K.
  t.calcul_tous_les_KT(-300);
  EXPECT_EQ(t.grille, a25);
  t.calcul_tous_les_KT(35);
  EXPECT_EQ(t.grille.cellule(col_eq::log_k_t, 6), "-16.8036");
}

// Row 6 (log K = -16.54): its K(T) is no "0" but 10^-16.54 in exponent form.
TEST(TableEquilibre, KTresPetitEnFormeExposant) {
  TableEquilibre t = table_integree();
  t.calcul_tous_les_KT(25);
  EXPECT_EQ(t.grille.cellule(col_eq::k_t, 6), "2.8840E-17");
  // The change of form lies between 1.5e-5, still written in full, and 4.47e-7, written with an
  // exponent and four decimals. Zero stays "0", and the sign and the decimal mark are kept in both
  // forms.
  const std::tuple<double, char, const char*> cas[] = {
      {0.0340455307, '.', "0.0340455307"}, {1.5e-5, '.', "0.000015"}, {4.47e-7, '.', "4.4700E-07"}, {9.99e-11, ',', "9,9900E-11"},
      {0, '.', "0"}, {-3.2e-12, '.', "-3.2000E-12"}, {123.5, ',', "123,5"}};
  for (const auto& [k, sep, texte] : cas) EXPECT_EQ(texte_k(k, sep), texte) << k;
}

TEST(TableEquilibre, LogKLimiteA4000) {
  TableEquilibre t = table_integree();
  // Blanking delta H makes the log K(25) cell the result itself, so 5000 and -4500 reach the limit
  // unchanged.
  t.grille.ecrire(col_eq::dh, 4, "");
  t.grille.ecrire(col_eq::log_k_25, 4, "5000");
  t.grille.ecrire(col_eq::dh, 5, "");
  t.grille.ecrire(col_eq::log_k_25, 5, "-4500");
  MessageCatalogue cat;
  // The label is built from texts 514 and 515 around a row number, so the catalogue must be long
  // enough to hold both.
  cat.textes().resize(600);
  cat.textes()[514] = "log K limité, ligne ";
  cat.textes()[515] = " !";
  EXPECT_EQ(t.calcul_tous_les_KT(25, &cat), (std::vector<int>{4, 5}));
  EXPECT_EQ(t.grille.cellule(col_eq::log_k_t, 4), "4000");
  EXPECT_EQ(t.grille.cellule(col_eq::k_t, 4), "");  // 10^4000 is no double
  EXPECT_EQ(t.grille.cellule(col_eq::log_k_t, 5), "-4000");
  // 10^-4000 underflows to zero, which is still a number and can be written; the upper limit has
  // no such value.
  EXPECT_EQ(t.grille.cellule(col_eq::k_t, 5), "0");
  // The returned list names both limited rows, the label only the last one.
  EXPECT_EQ(t.libelle_compte, "log K limité, ligne 5 !");
}

// Coefficients of 1E308 push the expression beyond what a double can hold. The cell may then be
// blank or hold a readable number, but not a text such as "inf".
TEST(TableEquilibre, ValeursDebordantesLaissentLesCellulesVides) {
  TableEquilibre t = table_integree();
  t.grille.ecrire(col_eq::a, 4, "1E308");
  t.grille.ecrire(col_eq::b, 4, "1E308");
  t.calcul_tous_les_KT(25);
  for (int c : {col_eq::log_k_t, col_eq::k_t}) {
    const std::string& s = t.grille.cellule(c, 4);
    EXPECT_TRUE(s.empty() || est_nombre(s, '.')) << s;
  }
}

TEST(TableEquilibre, LectureVarianteEspaces) {
  TableEquilibre t;
  t.traite_wateq4f_espace(lignes_fixture("wateq_espace.dat"));
  // Header, three carbonates, two species and five phases.
  ASSERT_EQ(t.nb_lignes(), 11);
  const GrilleTexte& g = t.grille;
  EXPECT_EQ(g.cellule(col_eq::mineral, 4), "H+");
  EXPECT_EQ(g.cellule(col_eq::cste, 4), "KH+");
  EXPECT_EQ(g.cellule(col_eq::equilibre, 4), "H+ = H+");
  EXPECT_EQ(g.cellule(col_eq::numero, 4), "4");
  EXPECT_EQ(g.cellule(col_eq::cste, 5), "Ki13");
  EXPECT_EQ(g.cellule(col_eq::dh, 5), "6.12");
  EXPECT_EQ(g.cellule(col_eq::a, 5), "-302.3724");
  EXPECT_EQ(g.cellule(col_eq::e, 5), "-1119669");
  // A comment line "#  ..." loses its mark and is read as a line of the row.
  EXPECT_EQ(g.cellule(col_eq::log_k_25, 5), "-9.9");
  // The first row that comes from the PHASES block; the species read from the file end just before
  // it.
  EXPECT_EQ(t.debut_phases, 6);
  EXPECT_EQ(g.cellule(col_eq::cste, 6), "Kp11");  // Dolomite(d) is not "Kd"
  EXPECT_EQ(g.cellule(col_eq::mineral, 6), "Dolomite(d)");
  EXPECT_EQ(g.cellule(col_eq::cste, 7), "Kc");
  EXPECT_EQ(g.cellule(col_eq::log_k_25, 7), "-8.48");
  EXPECT_EQ(g.cellule(col_eq::cste, 8), "KHal");
  EXPECT_EQ(g.cellule(col_eq::log_k_25, 8), "1.582");
  EXPECT_EQ(t.ligne_constante("Kg"), -1);  // after EXCHANGE_MASTER_SPECIES
  EXPECT_EQ(t.libelle_compte, "10");
  // The file gives this row -9.9 as log K(25), but with delta H and A filled the expression is
  // what counts.
  EXPECT_NEAR(t.log_k("Ki13", 298.15), -9.831, 0.0006);
  EXPECT_DOUBLE_EQ(t.log_k("KHal", 350), 1.582);
}

TEST(TableEquilibre, EnthalpieEnKJEtExposantsMinuscules) {
  TableEquilibre t;
  t.traite_wateq4f_espace(lignes_fixture("wateq_espace.dat"));
  // -44.03 kJ/mol is -10.533 kcal/mol: H2O(g) at 50 °C as the database means it.
  const int eau = t.ligne_constante("KH2O");
  // ligne_constante gives -1 for an unknown name, so the row is checked before it is used as an
  // index.
  ASSERT_EQ(eau, 9);
  // The reader turns kJ into kcal with 4.18: 44.03 / 4.18 = 10.5335. A factor of 4.184 would give
  // 10.5234 and fail here.
  EXPECT_NEAR(lire_nombre(t.grille.cellule(col_eq::dh, eau), '.'), -10.5335, 0.0001);
  // The expected value is worked out straight from joules, 1.51 - 0.597 = 0.913, so the kcal
  // factor used in reading has to cancel out in the calculation.
  EXPECT_NEAR(t.calcul_log_K(eau, 323.15), 1.51 - 44030 / (8.3143 * std::log(10.0)) *
                                                     (1 / 298.15 - 1 / 323.15), 0.0001);
  // "-7.5001e+0 ... 2.0027e+5": read whole, not cut at the "e".
  const int o2 = t.ligne_constante("KO2(");
  ASSERT_EQ(o2, 10);
  EXPECT_EQ(t.grille.cellule(col_eq::e, o2), "2.0027E+5");
  // The log K(25) cell was filled from the expression while reading and rounded to two decimals.
  // With delta H blank, this rounded text is what later calculations use.
  EXPECT_EQ(t.grille.cellule(col_eq::log_k_25, o2), "-2.89");
  // No delta_h: the value at 25 °C (from the expression) holds at every T.
  EXPECT_DOUBLE_EQ(t.calcul_log_K(o2, 350), -2.89);
}

TEST(TableEquilibre, LectureVarianteTabulations) {
  TableEquilibre t;
  t.traite_wateq4f_tab(lignes_fixture("wateq_tab.dat"));
  ASSERT_EQ(t.nb_lignes(), 8);
  const GrilleTexte& g = t.grille;
  // The tab rules number row 4 as 5, where the space rules give 4. A later test uses this
  // difference to tell which reader ran.
  EXPECT_EQ(g.cellule(col_eq::numero, 4), "5");
  EXPECT_EQ(g.cellule(col_eq::equilibre, 4), "H+ = H+");
  EXPECT_EQ(g.cellule(col_eq::cste, 5), "Ki13");
  EXPECT_EQ(g.cellule(col_eq::dh, 5), "6.12");
  EXPECT_EQ(g.cellule(col_eq::d, 5), "108.18466");
  EXPECT_EQ(g.cellule(col_eq::log_k_25, 5), "-9.9");
  EXPECT_EQ(t.debut_phases, 6);
  EXPECT_EQ(g.cellule(col_eq::cste, 6), "Kc");
  EXPECT_EQ(g.cellule(col_eq::mineral, 6), "Calcite");
  EXPECT_EQ(g.cellule(col_eq::cste, 7), "Kd");
  EXPECT_EQ(g.cellule(col_eq::dh, 7), "-9.436");
  EXPECT_EQ(g.cellule(col_eq::equilibre, 7), "CaMg(CO3)2 = Ca+2 + Mg+2 + 2 CO3-2");
}

TEST(TableEquilibre, UneTabulationChoisitLesReglesTab) {
  std::vector<std::string> l = lignes_fixture("wateq_espace.dat");
  TableEquilibre espace;
  espace.lire_wateq4f(l);
  EXPECT_EQ(espace.grille.cellule(col_eq::numero, 4), "4");
  // One tab at the end of the first line is enough to switch the whole file to the tab rules.
  l[0] += "\t";
  TableEquilibre tab;
  tab.lire_wateq4f(l);
  EXPECT_EQ(tab.grille.cellule(col_eq::numero, 4), "5");
}

TEST(TableEquilibre, SeparateurDecimalVirgule) {
  TableEquilibre t(',');
  t.traite_wateq4f_espace(lignes_fixture("wateq_espace.dat"));
  // The file writes points; the cells take the table's own separator, and log_k must read them
  // back with it.
  EXPECT_EQ(t.grille.cellule(col_eq::dh, 5), "6,12");
  EXPECT_EQ(t.grille.cellule(col_eq::log_k_25, 7), "-8,48");
  EXPECT_NEAR(t.log_k("Kc", 298.15), -8.48, 0.0006);
}

TEST(TableEquilibre, LignesAvantLaPremiereEnteteIgnorees) {
  // The indented values come before any species or mineral name. If they were kept they would fall
  // on the last row so far, K2, and replace its -10.33 and 3.561. Calcite opens row 4, and the
  // values after it belong there.
  const std::vector<std::string> l = {"SOLUTION_SPECIES", "        log_k 99", "  delta_h 5 kcal",
                                      "Calcite", "  log_k -8.48"};
  TableEquilibre t;
  t.traite_wateq4f_espace(l);
  EXPECT_EQ(t.grille.cellule(col_eq::log_k_25, 3), "-10.33");
  EXPECT_EQ(t.grille.cellule(col_eq::dh, 3), "3.561");
  EXPECT_EQ(t.grille.cellule(col_eq::log_k_25, 4), "-8.48");
}

// A mineral name with nothing after it adds no row, nor does an empty block, so the three
// carbonates and the header are what remains.
TEST(TableEquilibre, FichiersVidesOuSansBloc) {
  for (const auto& l : {std::vector<std::string>{}, std::vector<std::string>{"PHASES", "Calcite"},
                        std::vector<std::string>{"SOLUTION_SPECIES"}}) {
    TableEquilibre t;
    t.lire_wateq4f(l);
    EXPECT_EQ(t.nb_lignes(), 4);
  }
}

TEST(TableEquilibre, SauvegardeRelue) {
  test::DossierTemporaire d;
  TableEquilibre t = table_integree();
  t.calcul_tous_les_KT(25);
  ASSERT_TRUE(t.enregistrer(d / "wateq4f_comma.dat"));
  auto lignes = lire_lignes(d / "wateq4f_comma.dat");
  ASSERT_TRUE(lignes);
  TableEquilibre r;
  r.lire_wateq4f_comma(*lignes);
  ASSERT_EQ(r.nb_lignes(), t.nb_lignes());
  for (int l = 0; l < t.nb_lignes(); ++l)
    for (int c = 0; c < col_eq::nb_colonnes; ++c)
      EXPECT_EQ(rogner(r.grille.cellule(c, l)), t.grille.cellule(c, l)) << l << "," << c;
  // At 320 K the result depends on the coefficients too, so equality here shows that no digit was
  // lost on the way through the file.
  for (const char* k : {"K0", "Kd", "Ki14"}) EXPECT_DOUBLE_EQ(r.log_k(k, 320), t.log_k(k, 320));
}

// Home and data are separate folders inside the temporary one, so a test can put a different
// database in each. They are created here because copying a file into them needs them to exist.
Environnement env_dans(const test::DossierTemporaire& d) {
  Environnement env;
  env.repertoire_programme = d / "home";
  env.repertoire_donnees = d / "data";
  fs::create_directories(env.repertoire_programme);
  fs::create_directories(env.repertoire_donnees);
  return env;
}

// Keeps the search to the two folders of the test. Otherwise a wateq4f.dat in the current folder
// or installed with PHREEQC on the machine could change the results.
SourceEquilibre sans_dossiers_systeme() {
  SourceEquilibre s;
  s.chercher_ailleurs = false;
  return s;
}

TEST(CreationEquilibre, LignesIntegreesSansFichier) {
  test::DossierTemporaire d;
  const TableEquilibre t = creer_table_equilibre(env_dans(d), sans_dossiers_systeme());
  EXPECT_EQ(t.fichier_source, "");
  EXPECT_EQ(t.nb_lignes(), 11);
  EXPECT_EQ(t.libelle_compte, "10");
  // The cell holds a number and not "x": creating the table also computes K(T).
  EXPECT_EQ(t.grille.cellule(col_eq::log_k_t, 9), "-9.8314");
}

// Each step adds a stronger source and leaves the weaker ones in place, so the order is really put
// to the test. KHal is found only in the space fixture, which makes it the mark of the file that
// was read.
TEST(CreationEquilibre, OrdreDesSources) {
  test::DossierTemporaire d;
  const Environnement env = env_dans(d);
  fs::copy_file(test::fixtures_locales() / "chimie" / "wateq_espace.dat",
                env.repertoire_donnees / "wateq4f.dat");
  TableEquilibre t = creer_table_equilibre(env, sans_dossiers_systeme());
  EXPECT_EQ(t.fichier_source, "wateq4f.dat");
  EXPECT_EQ(t.ligne_constante("KHal"), 8);

  // The home's copy wins over the shipped one.
  fs::copy_file(test::fixtures_locales() / "chimie" / "wateq_tab.dat",
                env.repertoire_programme / "wateq4f.dat");
  t = creer_table_equilibre(env, sans_dossiers_systeme());
  EXPECT_EQ(t.ligne_constante("KHal"), -1);
  EXPECT_EQ(t.ligne_constante("Kd"), 7);

  // The program's own save wins over both.
  TableEquilibre sauvee = table_integree();
  // A name found in no fixture marks the saved table.
  sauvee.grille.ecrire(col_eq::cste, 10, "Kmien");
  ASSERT_TRUE(sauvee.enregistrer(chemin_wateq4f_comma(env)));
  t = creer_table_equilibre(env, sans_dossiers_systeme());
  EXPECT_EQ(t.fichier_source, "wateq4f_comma.dat");
  EXPECT_EQ(t.ligne_constante("Kmien"), 10);

  // A database named by the caller wins over everything.
  SourceEquilibre s = sans_dossiers_systeme();
  s.base = test::fixtures_locales() / "chimie" / "wateq_espace.dat";
  t = creer_table_equilibre(env, s);
  EXPECT_EQ(t.fichier_source, "wateq_espace.dat");
  EXPECT_EQ(t.ligne_constante("KHal"), 8);
}

// A named database that cannot be read is reported by its file name, and the built-in rows take
// its place.
TEST(CreationEquilibre, BaseIllisibleSignaleeEtLignesIntegrees) {
  test::DossierTemporaire d;
  SourceEquilibre s = sans_dossiers_systeme();
  s.base = d / "absente.dat";
  test::InteractionScriptee ui;
  const TableEquilibre t = creer_table_equilibre(env_dans(d), s, nullptr, &ui);
  EXPECT_TRUE(ui.a_dit("absente.dat"));
  EXPECT_EQ(t.ligne_constante("Ki14"), 10);
}

TEST(CreationEquilibre, SauvegardeVideIgnoree) {
  test::DossierTemporaire d;
  const Environnement env = env_dans(d);
  // The save exists but is empty. It must not win over the other sources and leave a table with
  // the carbonates alone.
  test::ecrire_octets(chemin_wateq4f_comma(env), "");
  test::InteractionScriptee ui;
  const TableEquilibre t = creer_table_equilibre(env, sans_dossiers_systeme(), nullptr, &ui);
  EXPECT_EQ(t.ligne_constante("K0"), 1);
  EXPECT_EQ(t.ligne_constante("Kc"), 4);
}

TEST(CreationEquilibre, EnregistrerDemandeAvant) {
  test::DossierTemporaire d;
  const Environnement env = env_dans(d);
  MessageCatalogue cat;
  cat.textes().resize(530);
  cat.textes()[524] = "Enregistrer ?";
  cat.textes()[525] = "a";
  cat.textes()[526] = "b";
  cat.textes()[527] = "c";
  const TableEquilibre t = table_integree();
  test::InteractionScriptee ui;
  // The first answer refuses and the second accepts, so the file must be absent after one call and
  // present after the other.
  ui.reponses = {'N', 'O'};
  EXPECT_FALSE(enregistrer_table_equilibre(t, env, ui, cat));
  EXPECT_FALSE(fs::exists(chemin_wateq4f_comma(env)));
  EXPECT_TRUE(enregistrer_table_equilibre(t, env, ui, cat));
  EXPECT_TRUE(fs::exists(chemin_wateq4f_comma(env)));
  ASSERT_EQ(ui.questions.size(), 2u);
  EXPECT_EQ(ui.questions[0].entete, "Enregistrer ?");
  EXPECT_EQ(ui.questions[0].boutons, "ONE");
  // Texts 525 to 527 are joined with a blank line between them.
  EXPECT_EQ(ui.questions[0].texte, "a\n\nb\n\nc");
}

TEST(CreationEquilibre, CheminsDeRecherche) {
  Environnement env;
  env.repertoire_programme = "/h";
  env.repertoire_donnees = "/d";
  // Neither folder exists: the function lists the places to look in, in order, without checking
  // them.
  const auto courts = chemins_wateq4f(env, false);
  ASSERT_EQ(courts.size(), 2u);
  EXPECT_EQ(courts[0], fs::path("/h/wateq4f.dat"));
  EXPECT_EQ(courts[1], fs::path("/d/wateq4f.dat"));
  const auto tous = chemins_wateq4f(env, true);
  ASSERT_GT(tous.size(), 3u);
  EXPECT_EQ(tous[2], fs::current_path() / "wateq4f.dat");
  EXPECT_EQ(tous[3], fs::path("/usr/share/phreeqc/database/wateq4f.dat"));
}

}  // namespace
}  // namespace ionaris

namespace ionaris {
namespace {

// The search starts on the row next to the current one, down or up, and gives -1 at the end of the
// table instead of starting again from the other side.
TEST(RechercheEquilibre, SuivantEtPrecedent) {
  TableEquilibre t;
  t.ajouter_lignes_integrees();
  struct Cas {
    const char* texte;
    int depuis;
    bool suivant;
    int trouvee;
  };
  const Cas cas[] = {
      {"ca", 0, true, 1},         // "Carbone", any case
      {"ca", 3, true, 4},         // from the row below the current one: calcite
      {"ca", 4, true, 5},
      {"ca", 10, true, -1},       // from the last row: nothing, the selection stays
      {"CALCITE", 10, false, 4},  // upward
      {"carbone", 1, false, -1},  // the header is never searched
      {"H4SiO4", 0, true, 9},
      {"SiO4-2", 9, true, 10},
      {"zinc", 0, true, -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(chercher_reaction(t, c.texte, c.depuis, c.suivant), c.trouvee);
  }
}

TEST(RechercheEquilibre, TexteDuPressePapier) {
  TableEquilibre t;
  // The arguments are first and last row, then first and last column. The header line is put in
  // front although the selection starts at row 2, and a tab follows each cell, the last one
  // included.
  EXPECT_EQ(texte_presse_papier(t.grille, 2, 3, 3, 5),
            "cste\tLog(K(T))\tLog(K(25))\t\nK1\tx\t-6.35\t\nK2\tx\t-10.33\t\n");
  // A selection beyond the table is cut to it.
  EXPECT_EQ(texte_presse_papier(t.grille, 3, 99, 12, 40), "E\t\n-563713.9\t\n");
}

}  // namespace
}  // namespace ionaris
