// ionaris-cli info and convert, run in-process.

#include <gtest/gtest.h>

#include <sstream>

#include "app/cli/cli.h"
#include "cli/execution_cli.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// Checks what info prints about a .dia file and what convert writes from one, then how both answer
// bad input. The commands run in-process with a temporary home, and the tests look at the exit
// code, the text of both streams and the exact bytes written. The fixture serves as the good
// input, while the bad ones are written into the home or simply do not exist.
std::string fixture() { return (fixtures_locales() / "dia" / "ancien_cp1252.dia").string(); }

TEST(CliInfo, NombreColonnesEtLegendes) {
  DossierTemporaire home;
  Execution e = lancer(home, {"info", fixture()});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  // A prefix test: rfind from position 0 can match only at the start. It fixes the two counts and
  // the first three columns without listing all 113.
  EXPECT_EQ(e.sortie.rfind("analyses: 2\ncolonnes: 113\n1\tn\n2\tNom\n3\tLibellé\n", 0), 0u)
      << e.sortie;
  EXPECT_NE(e.sortie.find("\n6\tT°C\n"), std::string::npos);
  EXPECT_NE(e.sortie.find("\ngroupes:\n1\tKarst à écoulement\n2\tDolomies\n"), std::string::npos);
  // 11 is the length in bytes of "2\tDolomies\n", so nothing may follow the second group.
  EXPECT_EQ(e.sortie.substr(e.sortie.size() - 11), "2\tDolomies\n");  // empty legends left out
}

TEST(CliConvert, RelitEtReecritALIdentique) {
  DossierTemporaire home;
  auto un = (home / "un.dia").string();
  auto deux = (home / "deux.dia").string();
  Execution e = lancer(home, {"convert", fixture(), "-o", un, "--no-calc"});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  // The second pass starts from the program's own output. The comparison is between the two
  // written files, not with the fixture: one pass must be enough to reach a form that no longer
  // changes.
  e = lancer(home, {"convert", un, "-o", deux, "--no-calc"});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  std::string octets = lire_octets(un);
  EXPECT_EQ(octets, lire_octets(deux));
  // The output is in Windows-1252, where é is the single byte E9 and ° is B0. The literal is cut
  // after \xB0 because a hexadecimal escape takes in every hex digit that follows, and the C of
  // "°C" is one.
  EXPECT_EQ(octets.rfind("n,Nom,Libell\xE9,Date,Groupe,T\xB0"
                         "C,pH,Ca,Mg,HCO3",
                         0),
            0u);
  EXPECT_NE(octets.find("& XY \xE9tiquettes xy_i\r\n~\r\n"), std::string::npos);
}

TEST(CliConvert, EntreeInutilisable) {
  DossierTemporaire home;
  ecrire_octets(home / "faux.dia", "Nom;Ca\r\n");
  ecrire_octets(
      home / "coupe.dia",
      "n,Nom,Libellé\r\n1,a\r\n~\r\nGroupe\r\n~\r\nt\r\nt2\r\nc\r\na\r\n~\r\n12\r\n~\r\n");
  struct Cas {
    std::vector<std::string> args;
    int code;
    std::string message;
  } cas[] = {
      {{"convert", (home / "absent.dia").string(), "-o", (home / "o.dia").string()},
       1,
       "n'existe pas"},
      {{"info", (home / "absent.dia").string()}, 1, "n'existe pas"},
      {{"convert", (home / "faux.dia").string(), "-o", (home / "o.dia").string()},
       1,
       "semble ne pas avoir"},
      {{"convert", (home / "tableau.txt").string(), "-o", (home / "o.dia").string()},
       1,
       "n'existe pas"},
      {{"convert", fixture(), "-o", (home / "rien" / "o.dia").string()},
       1,
       "n'a pas pu être enregistré"},
      // a section broken off: the catalogue's text, and the file still converts
      {{"convert", (home / "coupe.dia").string(), "-o", (home / "o.dia").string()},
       0,
       "1-Fichier .dia incomplet"},
  };
  for (const auto& c : cas) {
    Execution e = lancer(home, c.args);
    EXPECT_EQ(e.code, c.code) << c.args[1];
    EXPECT_NE(e.erreurs.find(c.message), std::string::npos) << e.erreurs;
  }
  // A missing output folder is an error and is not created on the way.
  EXPECT_FALSE(std::filesystem::exists(home / "rien"));
}

TEST(CliConvert, ErreursDUsage) {
  DossierTemporaire home;
  const std::vector<std::string> cas[] = {
      {"convert", fixture()},
      {"convert", fixture(), "-o"},
      {"convert", "-o", (home / "o.dia").string()},
      {"convert", fixture(), "-o", (home / "o.dia").string(), "--bizarre"},
      {"info"},
      {"info", fixture(), fixture()},
      {"info", fixture(), "--x"},
  };
  for (const auto& args : cas) {
    Execution e = lancer(home, args);
    // Code 2 sets a wrong command line apart from the unusable files of the test above, which give
    // 1.
    EXPECT_EQ(e.code, 2) << args.size();
    EXPECT_FALSE(e.erreurs.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(home / "o.dia"));
}

}  // namespace
}  // namespace ionaris::test
