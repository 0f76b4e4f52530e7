// ionaris-cli phreeqc, run in-process on the shipped example.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "cli/execution_cli.h"
#include "support/dossiers.h"
#include "support/phreeqc_reel.h"

namespace ionaris::test {
namespace {

namespace fs = std::filesystem;

std::string exemple() { return (donnees_source() / "exemples" / "exemple.dia").string(); }

TEST(CliPhreeqc, LignesDonneesVersLeDossier) {
  IONARIS_EXIGER_PHREEQC();
  // Two separate folders, so that a work file written to the home instead of the -o folder is
  // noticed.
  DossierTemporaire home, dossier;
  // The "sortie" folder does not exist yet; the verb has to create it. --rows 2-5 includes both
  // ends, hence four analyses.
  const Execution e = lancer(
      home, {"phreeqc", exemple(), "-o", (dossier / "sortie").string(), "--program",
             phreeqc_reel().string(), "--database", base_wateq4f().string(), "--rows", "2-5"});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  for (const char* f : {"in.pqi", "out.pqo", "resume.pq", "indices.txt"})
    EXPECT_TRUE(fs::exists(dossier / "sortie" / f)) << f;
  const std::string indices = lire_octets(dossier / "sortie" / "indices.txt");
  int lignes = 0;
  for (char c : indices) lignes += c == '\n';
  EXPECT_EQ(lignes, 5);  // the header and four analyses
  // The header starts with the file name of the database used, followed by the first mineral.
  EXPECT_EQ(indices.rfind("nom[wateq4f.dat]\tAnhydrite\t", 0), 0u) << indices;
  // Nothing lands in the home but the parameter file's own lines.
  EXPECT_FALSE(fs::exists(home / "in.pqi"));
}

TEST(CliPhreeqc, CodesDeSortie) {
  DossierTemporaire home, dossier;
  // An executable script that does nothing and succeeds, with a one-line base: enough to get past
  // the checks that both files exist, so these cases need no PHREEQC installed.
  const fs::path faux = dossier / "phreeqc";
  ecrire_octets(faux, "#!/bin/sh\nexit 0\n");
  ::chmod(faux.c_str(), 0755);
  const std::string base = (dossier / "base.dat").string();
  ecrire_octets(base, "SOLUTION_MASTER_SPECIES\n");
  const std::string o = (dossier / "o").string();
  struct Cas {
    std::vector<std::string> args;
    int code;
    const char* message;  // part of standard error
  };
  // Rows 9000-9001 are a well-formed range that selects nothing, hence status 1. A lone "3" and
  // the reversed "5-2" are not ranges, hence status 2 with the usage.
  const Cas cas[] = {
      // No "Phreeq" cell in the example: nothing chosen.
      {{"phreeqc", exemple(), "-o", o, "--program", faux.string(), "--database", base},
       1,
       "Aucune analyse choisie"},
      {{"phreeqc", exemple(), "-o", o, "--program", (dossier / "absent").string(), "--database",
        base, "--rows", "1-2"},
       1,
       "PHREEQC introuvable"},
      {{"phreeqc", exemple(), "-o", o, "--program", faux.string(), "--database",
        (dossier / "x.dat").string()},
       1,
       "introuvable"},
      {{"phreeqc", exemple(), "-o", o, "--program", faux.string(), "--database", base, "--rows",
        "9000-9001"},
       1,
       "Aucune analyse choisie"},
      {{"phreeqc", exemple(), "-o", o, "--rows", "3"}, 2, "usage"},
      {{"phreeqc", exemple(), "-o", o, "--rows", "5-2"}, 2, "usage"},
      {{"phreeqc", exemple()}, 2, "usage"},
      {{"phreeqc", exemple(), "-o", o, "--threads", "2"}, 2, "unknown option"},
  };
  for (const Cas& c : cas) {
    const Execution e = lancer(home, c.args);
    EXPECT_EQ(e.code, c.code) << c.args.back() << "\n" << e.erreurs;
    // Only a fragment is looked for, as some messages may carry paths that change from run to run.
    EXPECT_NE(e.erreurs.find(c.message), std::string::npos) << e.erreurs;
  }
}

}  // namespace
}  // namespace ionaris::test
