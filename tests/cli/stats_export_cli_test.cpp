// ionaris-cli stats and export, run in-process on a small .dia written here.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "cli/execution_cli.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/fichiers/DiaFile.h"
#include "core/table/Document.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// Four analyses in two groups (group 1 "Karst"), with a missing nitrate, an
// "n.a." calcium and (unless told otherwise) a repeated name.
std::string ecrire_dia(const DossierTemporaire& d, bool nom_repete = true) {
  // The same file name is used on each call, so a test that calls this twice in one folder reads
  // the table of the last call.
  Document doc;
  AnalysisTable& t = doc.table;
  // The grid gets more rows than there are analyses. nb_analyses is set apart, and it is what
  // tells how many rows hold data.
  t.fixer_nb_lignes(6);
  t.nb_analyses = 4;
  // Cells are placed by column heading, so the fixture does not depend on the order of the columns
  // in a new table.
  auto col = [&](const char* n) { return indice_grid(t.grille, n); };
  // A Ca cell holds two values around a bar, mg/L then meq/L: "40 | 2". The empty texts are
  // missing values, the "0" nitrate of S4 is a real zero, and S4 belongs to no group.
  const char* lignes[][7] = {{"1", "S1", "1", "7.1", "40 | 2", "10", "-8.1"},
                             {"2", "S2", "1", "7.3", "n.a.", "", "-7.5"},
                             {"3", "S2", "2", "6.9", "80 | 4", "5", "-9.0"},
                             {"4", "S4", "", "7.0", "60 | 3", "0", ""}};
  const char* noms[] = {"n", "Nom", "Groupe", "pH", "Ca", "NO3", "18O"};
  // Analyses start at row 1 of the table, hence l + 1.
  for (int l = 0; l < 4; ++l)
    for (int c = 0; c < 7; ++c) t.ecrire(col(noms[c]), l + 1, lignes[l][c]);
  // Unique names are needed when R takes them as row names: read.table refuses duplicates.
  if (!nom_repete) t.ecrire(col("Nom"), 3, "S3");
  // Only group 1 gets a name. Group 2 stays unnamed so that the tests can see what is printed in
  // its place.
  doc.groupes.ecrire(1, 1, "Karst");
  return ecrire_document(d, doc, "essai.dia");
}

// Expected figures follow from the four rows. The pH values 7.1, 7.3, 6.9 and 7.0 have squared
// deviations adding up to 0.0875; divided by n = 4 and not n - 1, that gives 0.15. Ca counts n = 3
// because "n.a." is left out: 40, 80 and 60 give 60.00 and 16.33. In group 1 the pH values 7.1 and
// 7.3 give 7.20 and 0.10.
TEST(CliStats, TextesDesStatistiques) {
  DossierTemporaire home;
  const std::string dia = ecrire_dia(home);
  struct Cas {
    std::vector<std::string> options;
    std::vector<std::string> morceaux;
  } cas[] = {
      {{}, {"   Moyenne-écart type pour l'ensemble des échantillons de  ", "\n4\téchantillons\n",
            "\tpH\t\t\tCa\t\t\t18O\n", "\n\t  7.07\t-\t  0.15\t60.00\t-\t16.33\t  -8.20\t-\t  0.62\n",
            "\nn\t4\t\t\t3\t\t\t3\t\t\n"}},
      {{"--minmax"}, {"\t  6.90\t-\t  7.30\t40.00\t-\t80.00\t  -9.00\t-\t  -7.50\n"}},
      // --meansd is the default said aloud; --per-group alone gives means and deviations by group.
      {{"--meansd"}, {"   Moyenne-écart type pour l'ensemble des échantillons de  ",
                      "\n\t  7.07\t-\t  0.15\t60.00\t-\t16.33\t  -8.20\t-\t  0.62\n"}},
      {{"--per-group"}, {"   Moyenne-écart type par Groupe     ", "1     \tKarst\t2\t  7.20\t-\t  0.10 \t",
                         "\n1     \nKarst\n"}},
      {{"--per-group", "--minmax"},
       {"   MIN-MAX type par Groupe     ", "1     \tKarst\t2\t  7.10\t-\t  7.30 \t40.00\t-\t40.00 \t  -8.10\t-\t  -7.50 \n",
        "2     \tGroupe-2\t1\t", "\n1     \nKarst\n  7.10\n  7.30\n"}},
  };
  // The columns are asked for as Ca, pH, 18O but the expected heading reads pH, Ca, 18O: the order
  // of the request does not set the order of the output.
  for (const auto& c : cas) {
    std::vector<std::string> args = {"stats", dia, "--columns", "Ca,pH,18O"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Execution e = lancer(home, args);
    ASSERT_EQ(e.code, 0) << e.erreurs;
    // Only the presence of each fragment is checked, not their order. The whole output is added to
    // a failure because tabs and padding are hard to judge from the fragment alone.
    for (const auto& m : c.morceaux) EXPECT_NE(e.sortie.find(m), std::string::npos) << m << "\n---\n" << e.sortie;
  }
  // Into a file, with the program's line ends.
  const Execution e = lancer(home, {"stats", dia, "--columns", "pH", "-o", (home / "extrait.txt").string()});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  // With -o the text goes to the file alone and nothing is left on standard output.
  EXPECT_EQ(e.sortie, "");
  // The file holds é as the single byte E9, not as UTF-8. The literal is cut in two because the
  // "c" that follows is a hexadecimal digit and would be taken into the escape.
  EXPECT_NE(lire_octets(home / "extrait.txt").find("\r\n4\t\xE9" "chantillons\r\n"), std::string::npos);
}

// Code 2 stands for a command line that is refused: a missing or contradictory option, or a value
// out of its list. Code 1 stands for a well-formed request that fails on its data, such as an
// unknown column or an absent file. Leaving out --columns is an error for stats, but export then
// takes the whole table.
TEST(CliStats, Erreurs) {
  DossierTemporaire home;
  const std::string dia = ecrire_dia(home);
  struct Cas {
    std::vector<std::string> args;
    int code;
  } cas[] = {
      {{"stats", dia}, 2},
      {{"stats", dia, "--columns", "pH", "--minmax", "--meansd"}, 2},
      {{"stats", dia, "--columns", "pH", "--width", "3"}, 2},
      {{"stats", dia, "--columns", "pH,Absente"}, 1},
      {{"stats", (home / "absent.dia").string(), "--columns", "pH"}, 1},
      {{"export", dia}, 2},
      {{"export", dia, "--for", "excel", "-o", "x.txt"}, 2},
      {{"export", dia, "--layout", "d", "-o", "x.txt"}, 2},
      {{"export", dia, "--for", "r"}, 2},  // no -o
      {{"export", dia, "--columns", "Absente", "-o", (home / "x.txt").string()}, 1},
      {{"export", dia, "--columns", (home / "absente.dls").string(), "-o", (home / "x.txt").string()}, 1},
  };
  for (const auto& c : cas) EXPECT_EQ(lancer(home, c.args).code, c.code) << c.args.back();
}

// Writes a fresh .dia, exports it to pp.txt and gives back the lines of that file. The exit code
// is checked with EXPECT because the ASSERT macros cannot be used in a function that returns a
// value.
std::vector<std::string> exporter(const DossierTemporaire& home, std::vector<std::string> options,
                                  bool nom_repete = true) {
  std::vector<std::string> args = {"export", ecrire_dia(home, nom_repete), "-o", (home / "pp.txt").string()};
  args.insert(args.end(), options.begin(), options.end());
  const Execution e = lancer(home, args);
  EXPECT_EQ(e.code, 0) << e.erreurs;
  // An output that cannot be read becomes an empty list, so the caller's comparison fails instead
  // of the test throwing here.
  return lire_lignes(home / "pp.txt").value_or(std::vector<std::string>{});
}

// The marker for R replaces the missing nitrate of row 2 only: the empty Groupe of S4 stays empty
// and its nitrate of 0 stays 0. Layout c writes the group's name where it has one, so 1 becomes
// Karst and 2 stays 2. Layout a drops n and leaves Nom out of the header; with one heading fewer
// than fields, R takes the first column as row names.
TEST(CliExport, DispositionsEtMarqueur) {
  DossierTemporaire home;
  struct Cas {
    std::vector<std::string> options;
    std::vector<std::string> lignes;
  } cas[] = {
      {{"--columns", "Nom,Groupe,NO3"}, {"Nom\tGroupe\tNO3[mg/L]", "S1\t1\t10", "S2\t1\t", "S2\t2\t5", "S4\t\t0"}},
      {{"--columns", "Nom,Groupe,NO3", "--for", "r"}, {"Nom\tGroupe\tNO3[mg/L]", "S1\t1\t10", "S2\t1\tNA", "S2\t2\t5", "S4\t\t0"}},
      {{"--columns", "Nom,Groupe,NO3", "--for", "r", "--na", "-999", "--layout", "c"},
       {"Nom\tGroupe\tNO3[mg/L]", "S1\tKarst\t10", "S2\tKarst\t-999", "S2\t2\t5", "S4\t\t0"}},
      {{"--columns", "n,Nom,NO3", "--for", "r", "--layout", "a"}, {"NO3[mg/L]", "S1\t10", "S2\tNA", "S2\t5", "S4\t0"}},
  };
  for (const auto& c : cas) EXPECT_EQ(exporter(home, c.options), c.lignes) << c.options.back();
  EXPECT_EQ(exporter(home, {}).size(), 5u);  // the whole table, header and four rows
  // The defaults said aloud: a spreadsheet file; for R, layout b.
  EXPECT_EQ(exporter(home, {"--for", "spreadsheet"}), exporter(home, {}));
  // Both sides write the same pp.txt, which works because each call reads its lines back before
  // the other starts.
  EXPECT_EQ(exporter(home, {"--columns", "Nom,NO3", "--for", "r", "--layout", "b"}),
            exporter(home, {"--columns", "Nom,NO3", "--for", "r"}));
}

TEST(CliExport, ListeDeColonnes) {
  DossierTemporaire home;
  // Value choice 1 (meq/L), "Nom" and "Ca" marked, and a column this table lacks.
  ecrire_octets(home / "choix.dls", "1\r\n3\r\n2\r\nNom,Ca,Absente\r\n  x,  x,  x\r\n");
  // With choice 1, Ca gives the part after the bar, "40 | 2" becoming 2, and the heading changes
  // unit with it. "n.a." comes out empty. A column named in the list file but absent from the
  // table is passed over, whereas the same name given straight to --columns ends with code 1.
  EXPECT_EQ(exporter(home, {"--columns", (home / "choix.dls").string()}),
            (std::vector<std::string>{"Nom\tCa[meq/L]", "S1\t2", "S2\t", "S2\t4", "S4\t3"}));
}

// The R file read by R itself: read.table with a tab separator, a header, the
// marker as NA and "." as decimal mark gives the same numbers and missing values.
TEST(CliExport, LuParR) {
  // R is an optional tool, so its absence skips the test and does not fail it. The redirection is
  // shell syntax for a Unix-like system.
  if (std::system("Rscript --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "Rscript is not installed (r-base-core)";
  DossierTemporaire home;
  for (const std::string format : {"a", "b"}) {
    // The last argument asks for distinct names, without which layout a could not be read: Nom
    // becomes the row names there.
    ASSERT_FALSE(exporter(home, {"--columns", "Nom,pH,NO3,18O", "--for", "r", "--na", "-999", "--layout", format}, false).empty());
    const std::string script = (home / "lire.R").string();
    // check.names=FALSE keeps headings such as NO3[mg/L] as written. d$NO3 still finds that column
    // because $ accepts the start of a name, and 18O needs backticks because it begins with a
    // digit.
    ecrire_octets(script,
                  "d <- read.table('" + (home / "pp.txt").string() +
                      "', header=TRUE, sep='\\t', na.strings='-999', dec='.', check.names=FALSE)\n"
                      "cat(ncol(d), nrow(d), '\\n')\ncat(colnames(d), sep='|')\ncat('\\n')\n"
                      "cat(format(d$pH), sum(d$NO3, na.rm=TRUE), sum(is.na(d$NO3)), sum(is.na(d$`18O`)), "
                      "format(mean(d$`18O`, na.rm=TRUE)), '\\n')\n"
                      "cat(rownames(d), '\\n')\n");
    const std::string sortie = (home / "r.txt").string();
    // Error output goes into the same file, so a failing script shows R's own message.
    ASSERT_EQ(std::system(("Rscript '" + script + "' > '" + sortie + "' 2>&1").c_str()), 0)
        << lire_octets(sortie);
    const auto l = lire_lignes(sortie).value();
    ASSERT_GE(l.size(), 4u) << lire_octets(sortie);
    // Nitrate adds up to 10 + 5 + 0 = 15 with one missing value, and 18O has one missing value and
    // a mean of -8.2. A marker read as a number would shift both. The final space comes from cat,
    // which separates the last value from the line end.
    EXPECT_EQ(l[2], "7.1 7.3 6.9 7.0 15 1 1 -8.2 ");
    if (format == "a") {
      // The unique index gives the row names.
      EXPECT_EQ(l[0], "3 4 ");
      EXPECT_EQ(l[1], "pH|NO3[mg/L]|18O");
      EXPECT_EQ(l[3], "S1 S2 S3 S4 ");
    } else {
      // All four columns stay data here, so R numbers the rows itself.
      EXPECT_EQ(l[0], "4 4 ");
      EXPECT_EQ(l[1], "Nom|pH|NO3[mg/L]|18O");
      EXPECT_EQ(l[3], "1 2 3 4 ");
    }
  }
}

}  // namespace
}  // namespace ionaris::test
