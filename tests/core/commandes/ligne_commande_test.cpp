/*
 * Follows a command line from its arguments to the file it names. The arguments are joined into
 * one raw line, the file name is cut out of it, and the kind of file is then decided from that
 * name alone. Options and quotes have functions of their own, tested separately.
 */
#include "core/commandes/ligne_commande.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ionaris {
namespace {

struct CasLigne {
  std::vector<std::string> arguments;
  std::string attendu;
};

TEST(LigneCommande, FichierPrisDeLaLigneBrute) {
  const CasLigne cas[] = {
      {{"/usr/bin/ionaris"}, ""},
      {{"/usr/bin/ionaris", "/data/puits.dia"}, "/data/puits.dia"},
      // A path with a blank, split by the system: the raw rest of the line keeps it.
      {{"/usr/bin/ionaris", "/data/mes", "analyses.dia"}, "/data/mes analyses.dia"},
      // After the first double quote, trimmed; the closing quote stays for the readers.
      {{"ionaris", "\"/data/mes analyses.dia\"  "}, "/data/mes analyses.dia\""},
      {{"ionaris", "/x/z_exe.dia"}, "z_exe.dia"},
      {{"ionaris", "avant", "z_exe.dia", "apres"}, "z_exe.dia"},
  };
  for (const auto& c : cas) {
    // Only the file name of the program is passed, "ionaris" for "/usr/bin/ionaris"; the last
    // argument tells whether anything follows it.
    const std::string exe = std::filesystem::path(c.arguments[0]).filename().string();
    EXPECT_EQ(fichier_ligne_commande(ligne_brute(c.arguments), exe, c.arguments.size() > 1), c.attendu)
        << ligne_brute(c.arguments);
  }
}

TEST(LigneCommande, LaLigneEstCoupeeA250Caracteres) {
  std::string long_nom = "/" + std::string(400, 'a') + ".dia";
  std::string f = fichier_ligne_commande(ligne_brute({"ionaris", long_nom}), "ionaris", true);
  // The raw line is "ionaris", a blank and a path of 405 characters; cut at 250, it leaves 242 for
  // the path.
  EXPECT_EQ(f.size(), 250u - 8u);
}

TEST(LigneCommande, GenreDuFichier) {
  // "z_exe.dia" also ends in ".dia", so the special name has to win over the extension.
  const std::pair<std::string, GenreFichierCommande> cas[] = {
      {"", GenreFichierCommande::aucun},
      {"z_exe.dia", GenreFichierCommande::sans_lecture},
      {"/a/b.dia", GenreFichierCommande::dia},
      {"/a/B.DIA", GenreFichierCommande::dia},
      {"/a/b.Dia", GenreFichierCommande::inconnu},  // the program looks for ".dia" or ".DIA" only
      {"/a/t.csv", GenreFichierCommande::texte},
      {"/a/t.TXT", GenreFichierCommande::texte},
      {"/a/c.xlsx", GenreFichierCommande::classeur},
      {"/a/c.XLS", GenreFichierCommande::classeur},
      {"/a/image.png", GenreFichierCommande::inconnu},
  };
  for (const auto& [nom, genre] : cas) EXPECT_EQ(genre_fichier_commande(nom), genre) << nom;
}

TEST(LigneCommande, OptionHomeRetiree) {
  auto o = extraire_options({"ionaris", "--home", "/tmp/h", "a.dia"});
  EXPECT_EQ(o.home, "/tmp/h");
  EXPECT_EQ(o.reste, (std::vector<std::string>{"ionaris", "a.dia"}));
  // With "=" the option is one argument, not two, so only the program's name is left.
  auto o2 = extraire_options({"ionaris", "--home=/x"});
  EXPECT_EQ(o2.home, "/x");
  EXPECT_EQ(o2.reste.size(), 1u);
}

TEST(LigneCommande, Guillemets) {
  EXPECT_EQ(sans_guillemets("\"/a b.dia\""), "/a b.dia");
  // A quoted path leaves fichier_ligne_commande in this form, with its closing quote only.
  EXPECT_EQ(sans_guillemets("/a b.dia\""), "/a b.dia");
  EXPECT_EQ(sans_guillemets("x"), "x");
  EXPECT_EQ(sans_guillemets(""), "");
}

}  // namespace
}  // namespace ionaris
