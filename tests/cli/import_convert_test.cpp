// ionaris-cli convert of text tables: the unit line, --unit, and the stop when
// neither says the unit.

#include <gtest/gtest.h>

#include <sstream>

#include "app/cli/cli.h"
#include "cli/execution_cli.h"
#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/fichiers/DiaFile.h"
#include "core/table/Document.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// The written .dia read back: cell of column `nom`, row 1, trimmed.
std::string cellule_ecrite(const DossierTemporaire& home, const std::string& dia,
                           const std::string& nom, int lig = 1) {
  // The file is read back directly through DiaFile and not by a second CLI run, so the check looks
  // at the stored cells and not at what the program prints.
  Environnement env;
  env.repertoire_programme = home.chemin();
  InteractionScriptee ui;
  MessageCatalogue messages;
  DiaFile f(env, ui, messages);
  Document doc;
  // The bracketed returns turn a failed read or a missing column into text, so the caller's
  // comparison fails with the reason visible.
  if (!lecture_reussie(f.lire_dia(doc, dia, false))) return "<unreadable>";
  int col = doc.table.indice_colonne_silencieux(nom);
  if (col < 0) return "<absent>";
  std::string s = doc.table.cellule(col, lig);
  size_t a = s.find_first_not_of(' ');
  // Only spaces are trimmed: "  2.5 " has its first non-space at 2 and its last at 4, giving
  // substr(2, 3) = "2.5". A blank cell gives "".
  return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

TEST(CliConvertTexte, UniteDuFichierPuisOption) {
  struct Cas {
    const char* quoi;
    std::string contenu;
    std::vector<std::string> options;
    int code;
    // Expected Ca cell after import; nullptr means that no output file may exist.
    const char* ca;
  };
  // Ca is 2 in the source. Calcium weighs 40.08 g/mol with charge 2, so 2 mmol/L is 80.160 mg/L
  // and 2 meq/L is half that, 40.080. In mg/L the cell stays "2", which also shows when the option
  // wrongly overrides the line.
  const std::string table = "Nom\tCa\tCl\r\nP1\t2\t1\r\n";
  const Cas cas[] = {
      {"meq/L line", "#unit=meq/L\r\n" + table, {}, 0, "40.080"},
      {"line wins over --unit", "#unit=mg/L\r\n" + table, {"--unit", "meq/L"}, 0, "2"},
      {"--unit mmol/L", table, {"--unit", "mmol/L"}, 0, "80.160"},
      {"--unit mg/L", table, {"--unit", "mg/L"}, 0, "2"},
      {"no unit at all", table, {}, 1, nullptr},
      {"invalid line, no option", "#unit=ppm\r\n" + table, {}, 1, nullptr},
      {"unknown unit", table, {"--unit", "ppm"}, 2, nullptr},
  };
  for (const auto& c : cas) {
    // A new home for each case, since labo.dia left by a successful case would break the check
    // that a refused one writes nothing.
    DossierTemporaire home;
    auto entree = (home / "labo.txt").string();
    auto sortie = (home / "labo.dia").string();
    ecrire_octets(entree, c.contenu);
    std::vector<std::string> args{"convert", entree, "-o", sortie, "--no-calc"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    Execution e = lancer(home, args);
    EXPECT_EQ(e.code, c.code) << c.quoi << "\n" << e.erreurs;
    if (c.ca) {
      EXPECT_EQ(cellule_ecrite(home, sortie, "Ca"), c.ca) << c.quoi;
      EXPECT_EQ(cellule_ecrite(home, sortie, "Nom"), "P1") << c.quoi;
    } else {
      EXPECT_FALSE(std::filesystem::exists(sortie)) << c.quoi;
    }
    if (c.code == 1) {
      EXPECT_NE(e.erreurs.find("#unit="), std::string::npos) << e.erreurs;
    }
  }
}

TEST(CliConvertTexte, TableSansColonneDesNoms) {
  DossierTemporaire home;
  auto entree = (home / "labo.csv").string();
  // The unit line is valid here, so the missing name column is what stops the import.
  ecrire_octets(entree, "#unit=mg/L\r\nCa;Mg\r\n1;2\r\n");
  Execution e = lancer(home, {"convert", entree, "-o", (home / "x.dia").string(), "--no-calc"});
  EXPECT_EQ(e.code, 1);
  EXPECT_NE(e.erreurs.find(entree), std::string::npos) << e.erreurs;
  EXPECT_FALSE(std::filesystem::exists(home / "x.dia"));
  // The working copies went with the import.
  for (const auto& f : std::filesystem::directory_iterator(home.chemin()))
    EXPECT_NE(f.path().filename().string().rfind("~tmp_tab", 0), 0u) << f.path();
}

TEST(CliConvertTexte, CalculApresLaLecture) {
  DossierTemporaire home;
  auto entree = (home / "labo.csv").string();
  // Decimal commas between semicolons: T°C is written 12,5 here and expected as 12.5 in the .dia.
  ecrire_octets(entree,
                "#unit=mg/L\r\nNom;T°C;pH;Ca;Mg;Na;K;HCO3;Cl;SO4;NO3\r\n"
                "F1;12,5;7,2;110;18;12;2;380;20;35;8\r\n");
  auto avec = (home / "avec.dia").string();
  auto sans = (home / "sans.dia").string();
  ASSERT_EQ(lancer(home, {"convert", entree, "-o", avec}).code, 0);
  ASSERT_EQ(lancer(home, {"convert", entree, "-o", sans, "--no-calc"}).code, 0);
  // An empty Balance, and not "<absent>", means that the column exists and --no-calc left it
  // unfilled.
  EXPECT_EQ(cellule_ecrite(home, sans, "Balance"), "");
  EXPECT_NE(cellule_ecrite(home, avec, "Balance"), "");
  EXPECT_EQ(cellule_ecrite(home, avec, "T°C"), "12.5");
}

}  // namespace
}  // namespace ionaris::test
