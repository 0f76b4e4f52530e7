// Turned text lands in the same place on screen and in the enhanced metafile read
// back by an independent player: the ink of each word, drawn at 90° and 60° with
// each horizontal alignment and a top or baseline anchor, has the same centre and
// about the same amount in both renderings.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <map>
#include <regex>
#include <tuple>
#include <sstream>

#include "diagrams/outils_externes.h"
#include "render/application_test.h"
#include "render/QtCanvas.h"
#include "render/exporter_image.h"
#include "render/scene_test.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

constexpr int cote = 400;

struct Cas {
  int angle;
  AlignH h;
  AlignV v;
};

std::string nom_cas(const Cas& k) {
  std::ostringstream o;
  o << k.angle / 10 << "° h" << static_cast<int>(k.h) << " v" << static_cast<int>(k.v);
  return o.str();
}

TraiteCanvas mot_tourne(const Cas& k) {
  return [k](char, DiagramCanvas& c, int w, int h) {
    c.brosse() = Brosse{blanc, StyleBrosse::plein};
    c.remplir_rectangle({0, 0, w, h});
    c.brosse().style = StyleBrosse::vide;
    c.fonte().nom = "DejaVu Sans";
    c.fonte().hauteur = 40;
    c.fonte().orientation = k.angle;
    c.alignement() = {k.h, k.v};
    c.texte(cote / 2, cote / 2, "SO4+Cl");
  };
}

struct Encre {
  double x = 0, y = 0, masse = 0;
};

// The darkness-weighted centre of what is not white.
Encre encre(const QImage& image) {
  Encre e;
  for (int j = 0; j < image.height(); ++j)
    for (int i = 0; i < image.width(); ++i) {
      const double noirceur = 255 - qGray(image.pixel(i, j));
      if (noirceur < 30) continue;
      e.x += noirceur * i, e.y += noirceur * j, e.masse += noirceur;
    }
  if (e.masse > 0) e.x /= e.masse, e.y /= e.masse;
  return e;
}


std::vector<Cas> tous_les_cas() {
  std::vector<Cas> cas;
  for (int angle : {0, 900, 600})
    for (AlignH h : {AlignH::gauche, AlignH::centre, AlignH::droite})
      for (AlignV v : {AlignV::haut, AlignV::base}) cas.push_back({angle, h, v});
  return cas;
}

// emf2svg-conv moves every turned line down the page by its ascent, whatever the
// alignment, even when the record anchors the baseline itself (its SVG turns the
// text about the reference point plus the ascent). Our records are checked for
// that by the player below; from this reader the across-page position, the size
// and the unturned texts are taken.
TEST(TexteTourne, EmfReadBackByAnIndependentReaderMatchesTheScreen) {
  const std::string lecteur = test::programme_trouve("emf2svg-conv");
  if (lecteur.empty()) GTEST_SKIP() << "emf2svg-conv absent";
  test::DossierTemporaire d;
  for (const Cas& k : tous_les_cas()) {
    const Encre ecran = encre(rendre_image(mot_tourne(k), 'F', cote, cote));
    ASSERT_GT(ecran.masse, 0) << nom_cas(k);
    ASSERT_TRUE(enregistrer_image(d / "t.emf", TypeImage::emf, mot_tourne(k), 'F', cote, cote));
    ASSERT_EQ(test::executer({lecteur, "-i", (d / "t.emf").string(), "-o", (d / "t.svg").string()}), 0);
    const Encre emf = encre(test::rasteriser_svg(test::contenu(d / "t.svg"), cote, cote));
    EXPECT_NEAR(emf.x, ecran.x, 2.0) << nom_cas(k);
    if (k.angle == 0) {
      EXPECT_NEAR(emf.y, ecran.y, 2.0) << nom_cas(k);
    }
    // The same letter size: a larger font would carry more ink.
    EXPECT_NEAR(emf.masse / ecran.masse, 1.0, 0.12) << nom_cas(k);
  }
}

// --- our own player of the text records, by the rules of the metafile format ----

std::uint32_t lu32(const std::string& s, std::size_t p) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(s[p])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[p + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[p + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[p + 3])) << 24;
}
std::int32_t li32(const std::string& s, std::size_t p) { return static_cast<std::int32_t>(lu32(s, p)); }

QString utf16(const std::string& s, std::size_t p, std::size_t n) {
  QString r;
  for (std::size_t i = 0; i < n; ++i)
    r.append(QChar(static_cast<char16_t>(static_cast<unsigned char>(s[p + 2 * i]) |
                                         static_cast<unsigned char>(s[p + 2 * i + 1]) << 8)));
  return r;
}

// Fonts, alignment and text records: a positive height is the cell, a negative one
// the character height; the escapement turns the line counter-clockwise about the
// reference point, which the alignment flags place on the turned line.
QImage jouer_textes(const std::string& emf) {
  QImage image(cote, cote, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  std::map<std::uint32_t, std::pair<QFont, int>> fontes;
  QFont fonte;
  int escapement = 0;
  std::uint32_t drapeaux = 0;
  for (std::size_t o = 0; o + 8 <= emf.size();) {
    const std::uint32_t type = lu32(emf, o), taille = lu32(emf, o + 4);
    if (taille < 8) break;
    if (type == 82) {
      QFont f(utf16(emf, o + 40, 32).section(QChar(0), 0, 0));
      const int h = li32(emf, o + 12);
      f.setPixelSize(100);
      const QFontMetricsF m(f, &image);
      f.setPixelSize(h < 0 ? -h : static_cast<int>(std::lround(h * 100 / (m.ascent() + m.descent()))));
      fontes[lu32(emf, o + 8)] = {f, li32(emf, o + 20)};
    } else if (type == 37 && fontes.count(lu32(emf, o + 8))) {
      std::tie(fonte, escapement) = fontes[lu32(emf, o + 8)];
    } else if (type == 22) {
      drapeaux = lu32(emf, o + 8);
    } else if (type == 84) {
      const QPointF ref(li32(emf, o + 36), li32(emf, o + 40));
      const QString s = utf16(emf, o + lu32(emf, o + 48), lu32(emf, o + 44));
      const QFontMetricsF m(fonte, &image);
      const double w = m.horizontalAdvance(s);
      const double dx = (drapeaux & 6) == 6 ? -w / 2 : (drapeaux & 6) == 2 ? -w : 0;
      const double dy = (drapeaux & 24) == 24 ? 0 : (drapeaux & 8) ? -m.descent() : m.ascent();
      p.save();
      p.translate(ref);
      p.rotate(-escapement / 10.0);
      p.setFont(fonte);
      p.setPen(Qt::black);
      p.drawText(QPointF(dx, dy), s);
      p.restore();
    }
    o += taille;
  }
  return image;
}

TEST(TexteTourne, EmfTextRecordsPutTurnedWordsWhereTheScreenDoes) {
  for (const Cas& k : tous_les_cas()) {
    const Encre ecran = encre(rendre_image(mot_tourne(k), 'F', cote, cote));
    const Encre emf = encre(jouer_textes(rendre(TypeImage::emf, mot_tourne(k), 'F', cote, cote)));
    ASSERT_GT(emf.masse, 0) << nom_cas(k);
    EXPECT_NEAR(emf.x, ecran.x, 2.0) << nom_cas(k);
    EXPECT_NEAR(emf.y, ecran.y, 2.0) << nom_cas(k);
    EXPECT_NEAR(emf.masse / ecran.masse, 1.0, 0.12) << nom_cas(k);
  }
}

// Placeable metafile: the independent reader takes the font height as the letter
// size, so the letters come out as large as on screen only when the records give
// the character height.
TEST(TexteTourne, WmfReadBackHasTheScreenLetterSize) {
  const std::string lecteur = test::programme_trouve("wmf2svg");
  if (lecteur.empty()) GTEST_SKIP() << "wmf2svg absent";
  test::DossierTemporaire d;
  const Cas k{600, AlignH::centre, AlignV::haut};
  ASSERT_TRUE(enregistrer_image(d / "t.wmf", TypeImage::wmf, mot_tourne(k), 'F', cote, cote));
  ASSERT_EQ(test::executer({lecteur, "-o", (d / "t.svg").string(), (d / "t.wmf").string()}), 0);
  const std::string svg = test::contenu(d / "t.svg");
  std::smatch largeur, taille;
  ASSERT_TRUE(std::regex_search(svg, largeur, std::regex("<svg width=\"([0-9.]+)\"")));
  ASSERT_TRUE(std::regex_search(svg, taille, std::regex("font-size:([0-9.]+)")));
  Fonte f;
  f.nom = "DejaVu Sans";
  f.hauteur = 40;
  const double em = std::stod(taille[1]) * cote / std::stod(largeur[1]);
  EXPECT_NEAR(em, MetriqueQt().hauteur_em(f), 1.0);
}

}  // namespace
}  // namespace ionaris
