// info, calc and draw read every kind of file convert reads, each by the reader
// its last extension names.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include <sys/stat.h>

#include "cli/execution_cli.h"
#include "core/fichiers/classeurs_essai.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

namespace fs = std::filesystem;

TEST(CliLectureEntree, ChaqueVerbeLitChaqueGenre) {
  DossierTemporaire home;
  const std::string texte = "#unit=mg/L\r\nNom\tCa\tMg\tNa\tK\tHCO3\tCl\tSO4\tpH\r\n"
                            "P1\t40\t12\t8\t1\t180\t10\t22\t7.4\r\nP2\t85\t20\t15\t2.5\t305\t25\t60\t7.1\r\n";
  ecrire_octets(home / "table.csv", texte);
  ecrire_octets(home / "table.txt", texte);
  fabriquer_xlsx(home / "labo.xlsx", {FeuilleEssai{"S", {{"Nom", "Ca", "Mg", "Na", "K", "HCO3", "Cl", "SO4", "pH"},
                                                          {"P1", "40", "12", "8", "1", "180", "10", "22", "7.4"},
                                                          {"P2", "85", "20", "15", "2.5", "305", "25", "60", "7.1"}}}});
  // A folder whose name holds ".txt" does not make its .dia a text table.
  fs::create_directories(home / "d.txt.d");
  fs::copy_file(donnees_source() / "exemples" / "exemple.dia", home / "d.txt.d" / "a.dia");
  for (const char* nom : {"table.csv", "table.txt", "labo.xlsx", "d.txt.d/a.dia"}) {
    SCOPED_TRACE(nom);
    const std::string entree = (home / nom).string();
    const Execution info = lancer(home, {"info", entree});
    EXPECT_EQ(info.code, 0) << info.erreurs;
    const bool exemple = std::string(nom) == "d.txt.d/a.dia";
    EXPECT_NE(info.sortie.find(exemple ? "analyses: 25" : "analyses: 2"), std::string::npos) << info.sortie;
    const Execution calc = lancer(home, {"calc", entree});
    EXPECT_EQ(calc.code, 0) << calc.erreurs;
    // The header and one line an analysis.
    EXPECT_EQ(std::count(calc.sortie.begin(), calc.sortie.end(), '\n'), exemple ? 26 : 3);
    const fs::path svg = home / (std::string(nom).substr(0, 4) + ".svg");
    const Execution draw = lancer(home, {"draw", "piper", entree, "-o", svg.string(), "--size", "20"});
    EXPECT_EQ(draw.code, 0) << draw.erreurs;
    EXPECT_TRUE(fs::is_regular_file(svg));
  }
}

// Endless or special inputs end with a message and exit status 1, at once;
// writing to a full device says so, also with 1.
TEST(CliLectureEntree, EntreesSansFinEtSortiePleine) {
  DossierTemporaire home;
  ASSERT_EQ(::mkfifo((home / "fifo.dia").c_str(), 0600), 0);
  const std::string exemple = (donnees_source() / "exemples" / "exemple.dia").string();
  const std::string png = (home / "x.png").string();
  for (const std::string& entree : {std::string("/dev/zero"), std::string("/dev/urandom"), (home / "fifo.dia").string()}) {
    SCOPED_TRACE(entree);
    const std::vector<std::vector<std::string>> commandes = {
        {"info", entree},
        {"calc", entree},
        {"convert", entree, "-o", (home / "o.dia").string()},
        {"draw", "piper", entree, "-o", png}};
    for (const auto& args : commandes) {
      const Execution e = lancer(home, args);
      EXPECT_EQ(e.code, 1) << args[0];
      EXPECT_NE(e.erreurs.find("pas un fichier ordinaire"), std::string::npos) << args[0] << ": " << e.erreurs;
    }
  }
  const Execution plein = lancer(home, {"calc", exemple, "-o", "/dev/full"});
  EXPECT_EQ(plein.code, 1);
  EXPECT_NE(plein.erreurs.find("No space left on device"), std::string::npos) << plein.erreurs;
}

}  // namespace
}  // namespace ionaris::test
