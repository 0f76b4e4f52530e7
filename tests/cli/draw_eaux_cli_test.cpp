// ionaris-cli draw schoeller|stiff|stabler: the sheets of waters in every image
// type, the waters chosen with --rows, the colour modes, and the refusals.

#include <gtest/gtest.h>

#include <QImage>

#include "app/cli/cli.h"
#include "cli/execution_cli.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// Runs the draw command for the three sheets of waters, schoeller, stiff and stabler, and checks
// the exit code, the messages and the image files. Each test draws from the bundled example into a
// temporary home, then reads back what it needs: file size, image width, the order of names in an
// SVG or the colour of pixels. Refusals are split between a wrong command line and an input that
// cannot serve, each with its own exit code.
std::string exemple() { return (donnees_source() / "exemples" / "exemple.dia").string(); }

TEST(CliDrawEaux, EverySheetInEveryType) {
  DossierTemporaire home;
  const char* extensions[] = {"png", "bmp", "jpg", "pdf", "svg", "emf", "wmf"};
  for (const char* d : {"schoeller", "stiff", "stabler"})
    for (const char* x : extensions) {
      // One file per sheet and type, such as stiff.png, which is opened again after the loops.
      const auto sortie = home / (std::string(d) + "." + x);
      const Execution e = lancer(home, {"draw", d, exemple(), "--rows", "1,4,6", "-o", sortie.string()});
      EXPECT_EQ(e.code, cli::succes) << d << " " << x << " " << e.erreurs;
      EXPECT_GT(lire_octets(sortie).size(), 200u) << d << " " << x;
    }
  // Schoeller-Berkaloff is square; Stiff and Stabler keep the A4 page: 1059 × 1502 at 100 %.
  const Execution c = lancer(home, {"draw", "stiff", exemple(), "--rows", "1", "-o", (home / "a.png").string()});
  EXPECT_NE(c.sortie.find("1059 x 1502"), std::string::npos) << c.sortie;
  // Drawn in the loop with three waters and no --size, and still 1059 wide like the sheet with one
  // water: the page does not grow with their number.
  const QImage i(QString::fromStdString((home / "stiff.png").string()));
  EXPECT_EQ(i.width(), 1059);
}

TEST(CliDrawEaux, RowsTakeTheSlotsInTheirOrder) {
  // Without --rows the example has no Stiff number: the message, and an empty sheet.
  DossierTemporaire home;
  const Execution vide = lancer(home, {"draw", "stiff", exemple(), "-o", (home / "v.svg").string()});
  EXPECT_EQ(vide.code, cli::succes);
  EXPECT_NE(vide.erreurs.find("Stiff"), std::string::npos) << vide.erreurs;
  const Execution a = lancer(home, {"draw", "stiff", exemple(), "--rows", "3,7,12", "-o", (home / "a.svg").string()});
  const Execution b = lancer(home, {"draw", "stiff", exemple(), "--rows", "12,7,3", "-o", (home / "b.svg").string()});
  ASSERT_EQ(a.code, cli::succes) << a.erreurs;
  const std::string sa = lire_octets(home / "a.svg"), sb = lire_octets(home / "b.svg");
  EXPECT_NE(sa, sb);  // the same waters in the other order
  // The names are text in the SVG, so their positions in the file follow the order in which the
  // waters were drawn, and reversing --rows must reverse them.
  EXPECT_LT(sa.find("Source de la Vis"), sa.find("Forage Keuper K1"));
  EXPECT_GT(sb.find("Source de la Vis"), sb.find("Forage Keuper K1"));
}

TEST(CliDrawEaux, ColourModesBySheet) {
  DossierTemporaire home;
  struct Cas {
    const char* diagramme;
    const char* mode;
    int code;
  };
  // A mode is accepted or refused sheet by sheet: "groupe" suits stiff but not schoeller, and "nb"
  // suits schoeller but not stabler. A refused mode is a usage error.
  const Cas cas[] = {{"schoeller", "nb", cli::succes},      {"schoeller", "gris", cli::succes},
                     {"schoeller", "groupe", cli::usage_incorrect}, {"stiff", "groupe", cli::succes},
                     {"stiff", "transparent", cli::usage_incorrect}, {"stabler", "couleur", cli::succes},
                     {"stabler", "nb", cli::usage_incorrect}};
  for (const Cas& c : cas) {
    const Execution e = lancer(home, {"draw", c.diagramme, exemple(), "--rows", "2", "--colour", c.mode, "-o",
                                      (home / "c.png").string()});
    EXPECT_EQ(e.code, c.code) << c.diagramme << " " << c.mode << " " << e.erreurs;
  }
  // Black and white: no coloured pixel is left.
  lancer(home, {"draw", "schoeller", exemple(), "--rows", "1,2,3", "--colour", "nb", "--size", "30", "-o",
                (home / "nb.png").string()});
  const QImage i(QString::fromStdString((home / "nb.png").string()));
  // A null image has no width or height, so the loops below would count nothing and the test would
  // pass without a picture.
  ASSERT_FALSE(i.isNull());
  int couleurs = 0;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) {
      const QColor p = i.pixelColor(x, y);
      // Adds 1 for a pixel whose channels differ by more than 40. A pure grey gives 0, while (255,
      // 115, 50) gives max(140, 65) = 140 and counts; the margin leaves room for slight tints.
      couleurs += std::max({std::abs(p.red() - p.green()), std::abs(p.green() - p.blue())}) > 40;
    }
  EXPECT_EQ(couleurs, 0);
}

TEST(CliDrawEaux, WrongRowsAndArguments) {
  DossierTemporaire home;
  struct Cas {
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  const std::string o = (home / "x.png").string();
  // A list that cannot be parsed, or row 0, is a usage error. Row 99 is well formed but not in the
  // table, so the input is at fault. The long list has 26 entries but only 25 different rows: the
  // limit counts entries, so a repeated row takes a place too.
  const Cas cas[] = {
      {{"draw", "stiff", exemple(), "--rows", "3,x", "-o", o}, cli::usage_incorrect, "--rows"},
      {{"draw", "stiff", exemple(), "--rows", "0", "-o", o}, cli::usage_incorrect, "--rows"},
      {{"draw", "stiff", exemple(), "--rows", "", "-o", o}, cli::usage_incorrect, "--rows"},
      {{"draw", "stiff", exemple(), "--rows", "3,99", "-o", o}, cli::entree_inutilisable, "row 99"},
      {{"draw", "schoeller", exemple(), "--rows",
        "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,1", "-o", o},
       cli::entree_inutilisable, "at most 25"},
      {{"draw", "stabler", exemple(), "-o", (home / "x.txt").string()}, cli::usage_incorrect, "extension"},
      {{"draw", "stabler", exemple(), "--size", "0", "-o", o}, cli::usage_incorrect, "--size"},
      {{"draw", "stabler", (home / "absent.dia").string(), "-o", o}, cli::entree_inutilisable, ""},
      {{"draw", "stiff", exemple(), "--bogus", "-o", o}, cli::usage_incorrect, "--bogus"},
  };
  for (const Cas& c : cas) {
    const Execution e = lancer(home, c.args);
    // Every case has an argument at index 3, usually the option under test, so it can label a
    // failure.
    EXPECT_EQ(e.code, c.code) << c.args[3] << " " << e.erreurs;
    EXPECT_NE(e.erreurs.find(c.message), std::string::npos) << e.erreurs;
  }
}

}  // namespace
}  // namespace ionaris::test
