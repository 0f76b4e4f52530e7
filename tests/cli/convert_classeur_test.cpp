// ionaris-cli convert on workbooks, run in-process: one sheet read as the
// replace read does, then the .dia written and read back.

#include <gtest/gtest.h>

#include <sstream>

#include "app/cli/cli.h"
#include "cli/execution_cli.h"
#include "core/InteractionConsole.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/fichiers/DiaFile.h"
#include "core/fichiers/classeurs_essai.h"
#include "core/table/Document.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// Gives workbooks to the convert command and checks the .dia that comes out by loading it into a
// Document, so that the tests compare cells and not bytes. The workbooks are built on the spot,
// mostly from the small sheet of feuille, or taken from the fixtures. The path is the same
// throughout: make the file, run lancer, check the exit code, then relire and cellule. Inputs that
// must be refused are judged by code, message and the absence of an output file.
Document relire(const DossierTemporaire& home, const std::string& dia) {
  Environnement env;
  env.repertoire_programme = home.chemin();
  std::ostringstream poubelle;
  InteractionConsole ui(poubelle);
  MessageCatalogue m;
  DiaFile f(env, ui, m);
  Document d;
  f.lire_dia(d, dia, true);
  return d;
}

// Reads the first field of a cell; analyses count from 1. A negative index means that the column
// does not exist, and it is turned into "<absente>" before it can reach the table.
std::string cellule(const Document& d, const std::string& col, int lig) {
  const int c = d.table.indice_colonne_silencieux(col);
  return c < 0 ? "<absente>" : champ1(d.table.cellule(c, lig), 1);
}

// One header row, then four waters with the same figures: only the names tell them apart, so the
// filter and range tests can see from the names which rows were kept.
FeuilleEssai feuille() {
  FeuilleEssai f{"Labo", {{"Nom", "Ca", "Mg", "Na", "K", "HCO3", "Cl", "SO4"}}};
  for (const char* n : {"FV1", "Source", "FV2", "Puits"}) f.lignes.push_back({n, "2", "1", "1", "1", "3", "1", "1"});
  return f;
}

TEST(CliConvertClasseur, FeuilleUniteFiltrePlage) {
  DossierTemporaire home;
  const auto xlsx = (home / "labo.xlsx").string();
  // The table is on the second sheet, behind one that holds no analyses, so the cases must choose
  // it with --sheet 2; sheets count from 1.
  fabriquer_xlsx(home / "labo.xlsx", {FeuilleEssai{"Notes", {{"rien"}}}, feuille()});
  struct Cas {
    std::vector<std::string> options;
    std::vector<std::string> noms;
    std::string ca;
  };
  // The filter "-FV" removes the names holding FV. The range 2 to 3 counts analyses without the
  // header and includes both ends, hence Source and FV2. With meq/L, the 2 of Ca becomes 2 × 40.08
  // / 2 = 40.080 mg/L.
  for (const Cas& c : {Cas{{"--sheet", "2"}, {"FV1", "Source", "FV2", "Puits"}, "2"},
                       Cas{{"--sheet", "2", "--filtre", "-FV"}, {"Source", "Puits"}, "2"},
                       Cas{{"--sheet", "2", "--du", "2", "--au", "3"}, {"Source", "FV2"}, "2"},
                       Cas{{"--sheet", "2", "--unit", "meq/L"}, {"FV1", "Source", "FV2", "Puits"}, "40.080"}}) {
    SCOPED_TRACE(c.options.back());
    std::vector<std::string> args = {"convert", xlsx, "-o", (home / "o.dia").string(), "--no-calc"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Execution e = lancer(home, args);
    // Every case writes the same o.dia, so a failed run must stop here and not let the file of the
    // case before be read.
    ASSERT_EQ(e.code, 0) << e.erreurs;
    const Document d = relire(home, (home / "o.dia").string());
    std::vector<std::string> noms;
    for (int i = 1; i <= d.table.nb_analyses; ++i) noms.push_back(cellule(d, "Nom", i));
    EXPECT_EQ(noms, c.noms);
    EXPECT_EQ(rogner(cellule(d, "Ca", 1)), c.ca);
  }
}

TEST(CliConvertClasseur, EntreesInutilisablesEtUsage) {
  DossierTemporaire home;
  fabriquer_xlsx(home / "labo.xlsx", {FeuilleEssai{"Notes", {{"rien"}}}, feuille()});
  ecrire_octets(home / "faux.xlsx", "Nom;Ca\n");
  const std::string o = (home / "o.dia").string();
  struct Cas {
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  // Sheet 9 is a valid number that this workbook lacks, hence code 1, while 0 can name no sheet at
  // all and is a usage error, code 2. Without --sheet the first sheet is read, and it has no
  // table.
  for (const Cas& c : {Cas{{"convert", (home / "faux.xlsx").string(), "-o", o}, 1, "n'est pas un classeur"},
                       Cas{{"convert", (home / "labo.xlsx").string(), "-o", o}, 1, "introuvable, feuille n°1"},
                       Cas{{"convert", (home / "labo.xlsx").string(), "-o", o, "--sheet", "9"}, 1, "n'existe pas"},
                       Cas{{"convert", (home / "labo.xlsx").string(), "-o", o, "--sheet", "0"}, 2, "--sheet"},
                       Cas{{"convert", (home / "labo.xlsx").string(), "-o", o, "--unit", "ppm"}, 2, "--unit"},
                       Cas{{"convert", (home / "labo.xlsx").string(), "-o", o, "--du", "x"}, 2, "--du"}}) {
    SCOPED_TRACE(c.args.back());
    const Execution e = lancer(home, c.args);
    EXPECT_EQ(e.code, c.code);
    EXPECT_NE(e.erreurs.find(c.message), std::string::npos) << e.erreurs;
  }
  // All the cases share this output path, so one check at the end covers them all.
  EXPECT_FALSE(std::filesystem::exists(o));
  // nothing was read, so no analysis was logged
  EXPECT_EQ(test::lire_octets(home / "erreur_log.txt").find(" : "), std::string::npos);
}

// The error log of a read goes to the home whatever the current folder, and a
// batch run shows its entries and where the file is.
TEST(CliConvertClasseur, JournalDErreursDansLeHome) {
  DossierTemporaire home, ailleurs;
  FeuilleEssai f = feuille();
  // Row 0 is the header, so row 2 is the second analysis, and column 4 is K.
  f.lignes[2][4] = "";  // no K for the second analysis
  fabriquer_xlsx(home / "labo.xlsx", f);
  const auto avant = std::filesystem::current_path();
  // The current folder belongs to the whole process, and the command runs inside it. It is put
  // back before the first assertion, so that a failure cannot leave later tests in the other
  // folder.
  std::filesystem::current_path(ailleurs.chemin());
  const Execution e = lancer(home, {"convert", (home / "labo.xlsx").string(), "-o", (home / "o.dia").string()});
  std::filesystem::current_path(avant);
  ASSERT_EQ(e.code, 0) << e.erreurs;
  EXPECT_FALSE(std::filesystem::exists(ailleurs / "erreur_log.txt"));
  const std::string journal = test::lire_octets(home / "erreur_log.txt");
  // An entry starts with the number of the analysis, then the column: here analysis 2 and its
  // empty K.
  EXPECT_NE(journal.find(" 2 : K = "), std::string::npos) << journal;
  EXPECT_NE(e.erreurs.find(" 2 : K = "), std::string::npos) << e.erreurs;
  EXPECT_NE(e.erreurs.find((home / "erreur_log.txt").string()), std::string::npos) << e.erreurs;
}

TEST(CliConvertClasseur, FixturesOdsEtXls) {
  for (const char* nom : {"analyses.ods", "analyses.xls"}) {
    SCOPED_TRACE(nom);
    // Made inside the loop, so each fixture starts from an empty home and cannot find the other's
    // o.dia.
    DossierTemporaire home;
    const Execution e = lancer(home, {"convert", (fixtures_locales() / "classeurs" / nom).string(), "-o",
                                      (home / "o.dia").string(), "--sheet", "2"});
    ASSERT_EQ(e.code, 0) << e.erreurs;
    const Document d = relire(home, (home / "o.dia").string());
    EXPECT_EQ(cellule(d, "Nom", 2), "Puits B");
    EXPECT_EQ(rogner(cellule(d, "HCO3", 2)), "305");
    // the calculation ran: the balance is filled
    EXPECT_FALSE(est_vide(cellule(d, "Balance", 2)));
  }
}

}  // namespace
}  // namespace ionaris::test
