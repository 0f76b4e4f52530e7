// ionaris-cli draw: the Piper diagrams of a .dia file in every image type.

#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <sstream>

#include "app/cli/cli.h"
#include "cli/execution_cli.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

std::string exemple() { return (donnees_source() / "exemples" / "exemple.dia").string(); }

// Pixels of exactly this colour in the image.
int compter(const QImage& image, QRgb couleur) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      n += (image.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF);
  return n;
}

TEST(CliDraw, EveryTypeIsWrittenWithItsSignature) {
  DossierTemporaire home;
  struct Cas {
    const char* nom;
    std::string debut;
  };
  const Cas cas[] = {{"p.png", "\x89PNG"},         {"p.bmp", "BM"},
                     {"p.jpg", "\xFF\xD8\xFF"},    {"p.pdf", "%PDF"},
                     {"p.svg", "<?xml"},           {"p.emf", std::string("\x01\0\0\0", 4)},
                     {"p.wmf", "\xD7\xCD\xC6\x9A"}};
  for (const Cas& c : cas) {
    const auto sortie = home / c.nom;
    const Execution e =
        lancer(home, {"draw", "piper", exemple(), "-o", sortie.string(), "--size", "40"});
    ASSERT_EQ(e.code, 0) << c.nom << e.erreurs;
    EXPECT_EQ(lire_octets(sortie).substr(0, c.debut.size()), c.debut) << c.nom;
  }
}

TEST(CliDraw, SizeAndColourModeShowInThePicture) {
  DossierTemporaire home;
  const auto couleur = home / "c.png";
  const auto nb = home / "nb.png";
  ASSERT_EQ(lancer(home, {"draw", "piper", exemple(), "-o", couleur.string(), "--size", "50"}).code,
            0);
  ASSERT_EQ(lancer(home, {"draw", "cations", exemple(), "-o", nb.string(), "--colour", "nb"}).code,
            0);
  const QImage a(QString::fromStdString(couleur.string()));
  const QImage b(QString::fromStdString(nb.string()));
  EXPECT_EQ(a.width(), 751);
  EXPECT_EQ(b.width(), 1502);
  // Group 1 of the example (fill 255, 115, 50) is drawn in colour, never in black and white.
  EXPECT_GT(compter(a, qRgb(255, 115, 50)), 50);
  EXPECT_EQ(compter(b, qRgb(255, 115, 50)), 0);
}

TEST(CliDraw, WrongArgumentsAndUnreadableFiles) {
  DossierTemporaire home;
  const std::string png = (home / "x.png").string();
  struct Cas {
    std::vector<std::string> args;
    int code;
  };
  const Cas cas[] = {
      {{"draw", "inconnu", exemple(), "-o", png}, 2},
      {{"draw", "piper", exemple(), "-o", (home / "x.txt").string()}, 2},
      {{"draw", "piper", exemple()}, 2},
      {{"draw", "piper", exemple(), "-o", png, "--colour", "rouge"}, 2},
      {{"draw", "piper", exemple(), "-o", png, "--size", "grand"}, 2},
      {{"draw", "piper", (home / "absent.dia").string(), "-o", png}, 1},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(lancer(home, c.args).code, c.code) << c.args[1] << " " << c.args.back();
  EXPECT_FALSE(std::filesystem::exists(png));
}

// --size: 0 and negative sizes are usage errors; a size no file of the type can
// hold is refused with one message, before any image is made.
TEST(CliDraw, TaillesRefuseesAvantToutDessin) {
  DossierTemporaire home;
  struct Cas {
    const char* taille;
    const char* fichier;
    const char* attendu;  // in the message
  };
  const Cas cas[] = {
      {"0", "x.png", "from 1 to 10000"},
      {"-5", "x.png", "from 1 to 10000"},
      {"10001", "x.svg", "from 1 to 10000"},
      {"1540", "x.bmp", "more than a bmp file can hold"},
      {"10000", "x.png", "more than a png file can hold"},
      {"2500", "x.wmf", "more than a wmf file can hold"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.taille) + " " + c.fichier);
    const auto sortie = home / c.fichier;
    const Execution e = lancer(home, {"draw", "piper", exemple(), "-o", sortie.string(), "--size", c.taille});
    EXPECT_EQ(e.code, 2);
    EXPECT_NE(e.erreurs.find(c.attendu), std::string::npos) << e.erreurs;
    // One message, not one per drawing operation.
    EXPECT_LE(std::count(e.erreurs.begin(), e.erreurs.end(), '\n'), 2) << e.erreurs;
    EXPECT_FALSE(std::filesystem::exists(sortie));
  }
  // A large size the type holds is drawn.
  const auto svg = home / "grand.svg";
  EXPECT_EQ(lancer(home, {"draw", "piper", exemple(), "-o", svg.string(), "--size", "2000"}).code, 0);
}

}  // namespace
}  // namespace ionaris::test
