// ionaris-cli logk, run in-process.

#include <gtest/gtest.h>

#include <sstream>

#include "app/cli/cli.h"
#include "cli/execution_cli.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// The output line of a constant ("\tKc\t" in its third column), or "".
std::string ligne_de(const std::string& sortie, const std::string& cste) {
  // Splits each line on tabs and compares the third field whole, so asking for "Kc" cannot return
  // a constant whose name merely starts that way. The header line is searched like the others.
  std::istringstream in(sortie);
  std::string l;
  while (std::getline(in, l)) {
    std::istringstream champs(l);
    std::string n, mineral, c;
    std::getline(champs, n, '\t');
    std::getline(champs, mineral, '\t');
    std::getline(champs, c, '\t');
    // The full line is returned without its newline, which lets callers compare every column at
    // once.
    if (c == cste) return l;
  }
  return {};
}

std::string base_locale() { return (fixtures_locales() / "chimie" / "wateq_espace.dat").string(); }

TEST(CliLogk, TableAUneTemperature) {
  DossierTemporaire home;
  const Execution e = lancer(home, {"logk", "--temperature", "35"});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  // rfind with position 0 can match only at the start, so 0 means that the output begins with this
  // header.
  EXPECT_EQ(e.sortie.rfind("n°\tminéral_ions\tcste\tLog(K(T))\tLog(K(25))\n", 0), 0u) << e.sortie;
  // The K0 row must start right after the first newline, as the first row under the header.
  EXPECT_EQ(e.sortie.find("1\tCarbone\tK0\t"), e.sortie.find('\n') + 1);
  EXPECT_NE(ligne_de(e.sortie, "Ki13"), "");
  EXPECT_NE(ligne_de(e.sortie, "Ki14"), "");
  EXPECT_EQ(e.erreurs, "");
}

TEST(CliLogk, BaseDonneeEtSeparateur) {
  DossierTemporaire home;
  // --sep is given before the verb and changes the decimal sign of both value columns. At 25 °C
  // these may still differ, as for Kc: -8,4798 against -8,48.
  const Execution e = lancer(home, {"--sep", ",", "logk", "--database", base_locale(),
                                    "--temperature", "25"});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  EXPECT_EQ(ligne_de(e.sortie, "Kc"), "7\tCalcite\tKc\t-8,4798\t-8,48");
  EXPECT_EQ(ligne_de(e.sortie, "KHal"), "8\tHalite\tKHal\t1,582\t1,582");
  EXPECT_EQ(ligne_de(e.sortie, "Kd"), "");  // this small base has no dolomite
}

TEST(CliLogk, BaseDansLeHomePlutotQueLesLignesIntegrees) {
  DossierTemporaire home;
  // No --database is passed below: the copy must be found by its name in the home, and its KHal
  // line is the sign that it was read.
  std::filesystem::copy_file(base_locale(), home / "wateq4f.dat");
  const Execution e = lancer(home, {"logk"});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  EXPECT_NE(ligne_de(e.sortie, "KHal"), "");
}

TEST(CliLogk, TemperatureSousLeZeroAbsolu) {
  DossierTemporaire home;
  const Execution froid = lancer(home, {"logk", "--database", base_locale(), "--temperature", "-300"});
  const Execution a25 = lancer(home, {"logk", "--database", base_locale()});
  ASSERT_EQ(froid.code, 0);
  // -300 °C is not refused: the run succeeds with the table of the default temperature, and only
  // standard error tells of the change.
  EXPECT_EQ(froid.sortie, a25.sortie);
  EXPECT_NE(froid.erreurs.find("computed at 25"), std::string::npos);
}

struct CasErreur {
  std::vector<std::string> args;
  int code;
};

TEST(CliLogk, Erreurs) {
  DossierTemporaire home;
  // Has a PHASES line and a mineral name but is still refused as a database. Bad arguments end
  // with 2, a missing or unusable file with 1.
  ecrire_octets(home / "pas_une_base.dat", "bonjour\nPHASES\nCalcite\n");
  const CasErreur cas[] = {
      {{"logk", "--temperature", "abc"}, 2},
      {{"logk", "--temperature"}, 2},
      {{"logk", "--bidule"}, 2},
      {{"logk", "fichier.dat"}, 2},
      {{"logk", "--database", (home / "absente.dat").string()}, 1},
      {{"logk", "--database", (home / "pas_une_base.dat").string()}, 1},
  };
  for (const CasErreur& c : cas) {
    SCOPED_TRACE(c.args.back());
    const Execution e = lancer(home, c.args);
    EXPECT_EQ(e.code, c.code);
    // Standard output stays empty on failure, so a script cannot take a partial table for a
    // result.
    EXPECT_EQ(e.sortie, "");
    EXPECT_NE(e.erreurs, "");
  }
}

}  // namespace
}  // namespace ionaris::test
