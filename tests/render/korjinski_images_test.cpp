// The fields of the Korjinski diagram are one picture inside the drawing: each
// file type the program writes is read back (by Qt, or by an independent reader
// when one is installed) and the fields' colours found where they belong.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstring>
#include <regex>

#include "diagrams/korjinski/korjinski_aide.h"
#include "diagrams/outils_externes.h"
#include "render/application_test.h"
#include "render/exporter_image.h"
#include "render/scene_test.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

constexpr int cote = 600;

QImage decoder(const std::string& octets, const char* format = nullptr) {
  return QImage::fromData(QByteArray(octets.data(), static_cast<qsizetype>(octets.size())), format);
}


bool proche(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Inside the frame (100..900 logical), away from the grid lines: kaolinite at the
// bottom left (-4, -5), albite near the top left (-4, 9.2), microcline at the bottom
// right (8, -5), at 100 °C.
void verifier_champs(const QImage& image, const char* quoi, int tolerance = 12) {
  ASSERT_FALSE(image.isNull()) << quoi;
  const double k = image.width() / 1000.0;
  struct Sonde {
    int x, y;
    QRgb couleur;
  };
  const Sonde sondes[] = {{115, 885, qRgb(150, 255, 217)},
                          {115, 160, qRgb(255, 217, 250)},
                          {885, 885, qRgb(217, 255, 255)}};
  for (const Sonde& s : sondes) {
    const QRgb p = image.pixel(static_cast<int>(s.x * k), static_cast<int>(s.y * k));
    EXPECT_TRUE(proche(p, s.couleur, tolerance))
        << quoi << " at " << s.x << "," << s.y << ": " << std::hex << p;
  }
}

TEST(ImagesKorjinski, BitmapsHoldTheFields) {
  test::BancKorjinski b;
  verifier_champs(rendre_image(b.traite(), 'F', cote, cote), "screen", 0);
  verifier_champs(decoder(rendre(TypeImage::png, b.traite(), 'F', cote, cote), "PNG"), "png", 0);
  verifier_champs(decoder(rendre(TypeImage::bmp, b.traite(), 'F', cote, cote), "BMP"), "bmp", 0);
  verifier_champs(decoder(rendre(TypeImage::jpg, b.traite(), 'F', cote, cote), "JPEG"), "jpeg");
}

TEST(ImagesKorjinski, SvgEmbedsOnePicture) {
  test::BancKorjinski b;
  const std::string svg = rendre(TypeImage::svg, b.traite(), 'F', cote, cote);
  EXPECT_EQ(test::occurrences(svg, std::regex("<image")), 1);
  // The rest stays vector: the axis values are texts.
  EXPECT_NE(svg.find(">10<"), std::string::npos);
  verifier_champs(test::rasteriser_svg(svg, cote, cote), "svg");
}

TEST(ImagesKorjinski, PdfEmbedsOnePicture) {
  test::BancKorjinski b;
  const std::string pdf = rendre(TypeImage::pdf, b.traite(), 'F', cote, cote);
  EXPECT_EQ(test::occurrences(pdf, std::regex("/Subtype\\s*/Image")), 1);
  const std::string lecteur = test::programme_trouve("pdftoppm");
  if (lecteur.empty()) GTEST_SKIP() << "pdftoppm absent";
  test::DossierTemporaire d;
  test::ecrire_octets(d / "k.pdf", pdf);
  ASSERT_EQ(test::executer({lecteur, "-png", "-r", "96", "-singlefile", (d / "k.pdf").string(),
                            (d / "k").string()}),
            0);
  verifier_champs(QImage(QString::fromStdString((d / "k.png").string())), "pdf");
}

std::uint32_t u32(const std::string& s, std::size_t p) {
  std::uint32_t v;
  std::memcpy(&v, s.data() + p, 4);
  return v;
}

TEST(ImagesKorjinski, EmfHoldsOneStretchedBitmap) {
  test::BancKorjinski b;
  const std::string emf = rendre(TypeImage::emf, b.traite(), 'F', cote, cote);
  // Walk the records: one EMR_STRETCHDIBITS over the frame, with its 24-bit bitmap.
  int images = 0;
  for (std::size_t p = 0; p + 8 <= emf.size();) {
    const std::uint32_t type = u32(emf, p), taille = u32(emf, p + 4);
    ASSERT_GE(taille, 8u);
    ASSERT_EQ(taille % 4, 0u);
    if (type == 81) {
      ++images;
      EXPECT_EQ(static_cast<int>(u32(emf, p + 8)), 60);     // bounds: the frame, dim(100)
      EXPECT_EQ(static_cast<int>(u32(emf, p + 72)), 480);   // destination width, dim(800)
      const std::uint32_t bmi = u32(emf, p + 48);
      EXPECT_EQ(u32(emf, p + bmi), 40u);
      EXPECT_EQ(emf[p + bmi + 14], 24);
    }
    p += taille;
    if (type == 14) break;
  }
  EXPECT_EQ(images, 1);
  const std::string lecteur = test::programme_trouve("emf2svg-conv");
  if (lecteur.empty()) GTEST_SKIP() << "emf2svg-conv absent";
  test::DossierTemporaire d;
  test::ecrire_octets(d / "k.emf", emf);
  ASSERT_EQ(test::executer({lecteur, "-i", (d / "k.emf").string(), "-o", (d / "k.svg").string()}), 0);
  const std::string svg = test::contenu(d / "k.svg");
  EXPECT_EQ(test::occurrences(svg, std::regex("<image")), 1) << svg.substr(0, 2000);
  verifier_champs(test::rasteriser_svg(svg, cote, cote), "emf");
}

TEST(ImagesKorjinski, WmfHoldsOneStretchedBitmap) {
  test::BancKorjinski b;
  const std::string wmf = rendre(TypeImage::wmf, b.traite(), 'F', cote, cote);
  // After the 22-byte placeable header and the 18-byte header: records of words.
  int images = 0;
  for (std::size_t p = 40; p + 6 <= wmf.size();) {
    const std::uint32_t mots = u32(wmf, p);
    const int fonction = static_cast<unsigned char>(wmf[p + 4]) | (static_cast<unsigned char>(wmf[p + 5]) << 8);
    ASSERT_GE(mots, 3u);
    if (fonction == 0x0F43) ++images;
    if (fonction == 0) break;
    p += 2 * static_cast<std::size_t>(mots);
  }
  EXPECT_EQ(images, 1);
  const std::string lecteur = test::programme_trouve("wmf2gd");
  if (lecteur.empty()) GTEST_SKIP() << "wmf2gd absent";
  test::DossierTemporaire d;
  test::ecrire_octets(d / "k.wmf", wmf);
  ASSERT_EQ(test::executer({lecteur, "-t", "png", "--maxwidth=600", "--maxheight=600", "-o",
                            (d / "k.png").string(), (d / "k.wmf").string()}),
            0);
  // The reader scales the page its own way: the three fields are looked for anywhere.
  const QImage image(QString::fromStdString((d / "k.png").string()));
  ASSERT_FALSE(image.isNull());
  for (QRgb c : {qRgb(150, 255, 217), qRgb(255, 217, 250), qRgb(217, 255, 255)}) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += proche(image.pixel(x, y), c, 8);
    EXPECT_GT(n, image.width() * image.height() / 100) << std::hex << c;
  }
}

}  // namespace
}  // namespace ionaris
