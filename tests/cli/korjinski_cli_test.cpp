// ionaris-cli draw korjinski: the picture of a small .dia written here, at the
// temperatures asked for, with a mineral table of the user's, and the refusals.

#include <gtest/gtest.h>

#include <QImage>

#include "cli/execution_cli.h"
#include "core/base/MessageCatalogue.h"
#include "core/fichiers/DiaFile.h"
#include "core/fichiers/korjinski_fichier.h"
#include "core/table/Document.h"
#include "diagrams/korjinski.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// Two waters flagged for the diagram, one in group 77 that the group table lacks.
std::string ecrire_dia(const DossierTemporaire& d, std::vector<std::string> korjinski = {}) {
  Document doc;
  doc.korjinski = std::move(korjinski);
  AnalysisTable& t = doc.table;
  t.fixer_nb_lignes(4);
  t.nb_analyses = 3;
  auto col = [&](const char* n) { return indice_grid(t.grille, n); };
  const char* lignes[][7] = {{"1", "1", "oui", "7", "60", "23", "4"},
                             {"2", "77", "oui", "7", "60", "23", "4"},
                             {"3", "77", "oui", "7", "60", "23", "4"}};
  const char* noms[] = {"n", "Groupe", "Korjinski", "pH", "SiO2", "Na", "K"};
  for (int l = 0; l < 3; ++l)
    for (int c = 0; c < 7; ++c) t.ecrire(col(noms[c]), l + 1, lignes[l][c]);
  return ecrire_document(d, doc, "korj.dia");
}

// The colour at a data point of the default axes (X -4..8, Y -5..10) on a 1502 page.
QRgb couleur_au_point(const QImage& image, double x, double y) {
  const double k = image.width() / 1000.0;
  return image.pixel(static_cast<int>((100 + (x + 4) / 12 * 800) * k),
                     static_cast<int>((900 - (y + 5) / 15 * 800) * k)) & 0xFFFFFF;
}

constexpr QRgb kaolinite = 0x96FFD9;  // 150, 255, 217
constexpr QRgb albite = 0xFFD9FA;     // 255, 217, 250

TEST(CliKorjinski, TemperatureMovesTheFields) {
  DossierTemporaire home;
  const std::string dia = ecrire_dia(home);
  // Kaolinite and albite meet at y = 6.6 for x = -3.5 at 25 °C and at 6.975 at 150 °C.
  struct Cas {
    std::vector<std::string> options;
    QRgb attendu;
  };
  const Cas cas[] = {{{"--temperature", "25"}, albite},
                     {{"--temperature", "150 °C"}, kaolinite},
                     {{}, albite}};  // 100 °C: the boundary at 7 - 0.145 = 6.855
  int i = 0;
  for (const Cas& c : cas) {
    const auto sortie = home / ("k" + std::to_string(i++) + ".png");
    std::vector<std::string> args = {"draw", "korjinski", dia, "-o", sortie.string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Execution e = lancer(home, args);
    ASSERT_EQ(e.code, 0) << e.erreurs;
    EXPECT_EQ(e.sortie, sortie.string() + "\t1502 x 1502\n");
    const QImage image(QString::fromStdString(sortie.string()));
    ASSERT_EQ(image.width(), 1502);
    EXPECT_EQ(couleur_au_point(image, -3.5, 6.9), c.attendu) << i;
    EXPECT_EQ(couleur_au_point(image, -3.5, -2.5), kaolinite);
    // The unknown group told once, with both its analyses.
    EXPECT_EQ(e.erreurs, "Groupe inconnu <77> : 2, 3\n");
  }
}

TEST(CliKorjinski, SettingsSavedInTheFileThenTheOptions) {
  DossierTemporaire home;
  // The window saved 150 °C: kaolinite at (-3.5, 6.9), where 100 °C has albite.
  ReglagesKorjinski r;
  r.axes.temperature = 3;
  Document doc;
  ecrire_reglages_korjinski(r, doc);
  const std::string dia = ecrire_dia(home, doc.korjinski);
  struct Cas {
    std::vector<std::string> options;
    QRgb attendu;
  };
  const Cas cas[] = {{{}, kaolinite}, {{"--temperature", "25"}, albite}};
  for (const Cas& c : cas) {
    const auto sortie = home / "s.png";
    std::vector<std::string> args = {"draw", "korjinski", dia, "-o", sortie.string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    ASSERT_EQ(lancer(home, args).code, 0);
    const QImage image(QString::fromStdString(sortie.string()));
    EXPECT_EQ(couleur_au_point(image, -3.5, 6.9), c.attendu);
  }
}

TEST(CliKorjinski, TableOfTheUsersOwn) {
  DossierTemporaire home;
  const std::string dia = ecrire_dia(home);
  // Only kaolinite takes part, coloured pure red: every field point is kaolinite or white.
  TableMineraux t = table_mineraux_initiale();
  for (int l = 1; l <= t.nb_mineraux(); ++l)
    t.grille.ecrire(km_pris, l, t.grille.cellule(km_nom, l) == "kaolinite" ? "x" : "");
  t.couleurs[2] = 0x0000FF;
  ASSERT_TRUE(ecrire_table_mineraux(home / "kor_rouge.txt", t));
  const auto sortie = home / "r.png";
  const Execution e = lancer(home, {"draw", "korjinski", dia, "-o", sortie.string(), "--table",
                                    (home / "kor_rouge.txt").string()});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  const QImage image(QString::fromStdString(sortie.string()));
  EXPECT_EQ(couleur_au_point(image, -3.5, 9.5), 0xFF0000u);
  EXPECT_EQ(couleur_au_point(image, 7.5, -4.5), 0xFF0000u);
}

TEST(CliKorjinski, Refusals) {
  DossierTemporaire home;
  const std::string dia = ecrire_dia(home);
  test::ecrire_octets(home / "kor_faux.txt", "nom\tformule\n");
  const auto sortie = (home / "x.png").string();
  struct Cas {
    std::vector<std::string> args;
    int code;
    std::string debut;
  };
  const Cas cas[] = {
      {{"draw", "korjinski", dia, "-o", sortie, "--temperature", "75"}, 2,
       "ionaris-cli draw: --temperature takes 25, 50, 100, 150, 200 or 250"},
      {{"draw", "korjinski", dia, "-o", sortie, "--colour", "nb"}, 2,
       "ionaris-cli draw: unknown option --colour"},
      {{"draw", "korjinski", dia}, 2, "usage: ionaris-cli draw korjinski"},
      {{"draw", "korjinski", dia, "-o", sortie, "--table", (home / "kor_faux.txt").string()}, 1,
       "Le fichier <kor_faux.txt> n'est pas une table de minéraux."},
      {{"draw", "korjinski", dia, "-o", sortie, "--table", (home / "kor_absent.txt").string()}, 1,
       "Le fichier <"},
      {{"draw", "korjinski", (home / "absent.dia").string(), "-o", sortie}, 1, ""},
  };
  for (const Cas& c : cas) {
    const Execution e = lancer(home, c.args);
    EXPECT_EQ(e.code, c.code) << c.args.back() << e.erreurs;
    EXPECT_EQ(e.erreurs.rfind(c.debut, 0), 0u) << e.erreurs;
  }
  EXPECT_FALSE(std::filesystem::exists(sortie));
}

}  // namespace
}  // namespace ionaris::test
