// The Qt canvas on images: the mask pen mode, rectangle edges, text anchors and
// turned text, fonts by cell height.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "render/QtCanvas.h"
#include "render/application_test.h"

namespace ionaris {
namespace {

// The drawing tests paint into a white in-memory image through a QPainter wrapped in a QtCanvas,
// then read single pixels or the bounding box of the ink. Brush, pen, font and alignment are
// canvas state set through returned references, so each drawing call uses what was last assigned.
// Painter and canvas mostly live in an inner block, which ends the painting before the pixels are
// read. Two tests run the same calls with the third constructor argument true and then false, and
// require identical images. The remaining tests compare font metrics or the chosen font family
// without reading any pixel.
QImage image_blanche(int w = 200, int h = 200) {
  QImage i(w, h, QImage::Format_RGB32);
  i.fill(Qt::white);
  return i;
}

// The box of the non-white pixels.
QRect encre(const QImage& i) {
  // The box starts as a null rectangle, and united() with a null rectangle gives back the other
  // one, so the first ink pixel sets the box. An all-white image returns the null rectangle, which
  // callers can detect with isNull().
  QRect r;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x)
      if (i.pixel(x, y) != qRgb(255, 255, 255)) r = r.united(QRect(x, y, 1, 1));
  return r;
}

TEST(QtCanvas, MaskModeAndsThePenWithWhatLiesBelow) {
  QImage i = image_blanche();
  {
    QPainter p(&i);
    QtCanvas c(p, false);
    c.brosse() = Brosse{Couleur(98, 127, 250), StyleBrosse::plein};
    c.remplir_rectangle({0, 0, 100, 200});
    c.plume() = Plume{Couleur(255, 115, 50), 5, StylePlume::plein, ModePlume::masque};
    c.ligne({50, 100}, {150, 100});
    // Only the mode changes; colour and width carry over from the first line, so a difference
    // between the two lines comes from the mode alone.
    c.plume().mode = ModePlume::copie;
    c.ligne({50, 150}, {150, 150});
  }
  // The AND works per channel: 98 & 255 = 98, 127 & 115 = 115, 250 & 50 = 50. White has all bits
  // set, so there the pen colour comes out unchanged.
  EXPECT_EQ(i.pixel(60, 100), qRgb(98 & 255, 127 & 115, 250 & 50));  // over the fill: darker
  EXPECT_EQ(i.pixel(140, 100), qRgb(255, 115, 50));                 // over white: itself
  EXPECT_EQ(i.pixel(60, 150), qRgb(255, 115, 50));                  // copy mode hides the fill
}

TEST(QtCanvas, MaskModeFillsLetTheBackgroundThrough) {
  QImage i = image_blanche();
  {
    QPainter p(&i);
    QtCanvas c(p, false);
    c.brosse() = Brosse{Couleur(0, 255, 0), StyleBrosse::plein};
    c.remplir_rectangle({0, 0, 100, 200});
    c.brosse().couleur = Couleur(255, 255, 0);
    // The brush has no mode of its own: the pen's mode also governs the fill. The circle spans x
    // 50 to 150 and the green ends at 100, so its left half is ANDed with green and its right half
    // with white.
    c.plume() = Plume{Couleur(255, 255, 0), 1, StylePlume::plein, ModePlume::masque};
    c.ellipse({50, 50, 150, 150});
  }
  EXPECT_EQ(i.pixel(75, 100), qRgb(0, 255, 0));    // yellow AND green = green
  EXPECT_EQ(i.pixel(125, 100), qRgb(255, 255, 0));
}

TEST(QtCanvas, RectangleLeavesOutItsRightAndBottomLine) {
  QImage i = image_blanche();
  {
    QPainter p(&i);
    QtCanvas c(p, false);
    c.brosse().style = StyleBrosse::vide;
    c.plume() = Plume{noir, 1, StylePlume::plein, ModePlume::copie};
    c.rectangle({10, 20, 50, 60});
    c.brosse() = Brosse{Couleur(255, 0, 0), StyleBrosse::plein};
    c.remplir_rectangle({100, 100, 110, 105});
  }
  // The two shapes are cut out separately because encre would merge them into one box. The outline
  // from 10 to 50 inks columns 10 to 49, which is 40 wide. The second cut starts at (90, 90), so
  // the fill at 100 shows up at 10, 10 wide and 5 high.
  EXPECT_EQ(encre(i.copy(0, 0, 90, 90)), QRect(10, 20, 40, 40));
  EXPECT_EQ(encre(i.copy(90, 90, 110, 110)), QRect(10, 10, 10, 5));
}

TEST(QtCanvas, TextAnchorsFollowTheAlignment) {
  struct Cas {
    Alignement a;
    bool encre_a_gauche, encre_en_dessous;
  };
  // The anchor is (200, 100). Left/top puts the ink right of it and below, right/bottom left of it
  // and above, and centre/baseline on both sides but above, since H has no descender.
  const Cas cas[] = {{{AlignH::gauche, AlignV::haut}, false, true},
                     {{AlignH::droite, AlignV::bas}, true, false},
                     {{AlignH::centre, AlignV::base}, true, false}};
  for (const auto& k : cas) {
    QImage i = image_blanche(400, 200);
    {
      QPainter p(&i);
      QtCanvas c(p, false);
      c.fonte().nom = "DejaVu Sans";
      c.fonte().hauteur = 30;
      c.brosse().style = StyleBrosse::vide;
      c.alignement() = k.a;
      c.texte(200, 100, "HHHH");
    }
    const QRect r = encre(i);
    // Without any ink the box is null and the comparisons below would say nothing about the
    // alignment.
    ASSERT_FALSE(r.isNull());
    // The limits 195 and 99 leave a few pixels for the blank margin of the glyphs and for rounding
    // at the anchor.
    EXPECT_EQ(r.left() < 195, k.encre_a_gauche);
    EXPECT_EQ(r.top() >= 99, k.encre_en_dessous);
    if (k.a.h == AlignH::centre) {
      EXPECT_NEAR(r.center().x(), 200, 3);
    }
    if (k.a.h == AlignH::droite) {
      EXPECT_LE(r.right(), 201);
    }
  }
}

TEST(QtCanvas, TurnedTextRunsUpwardsAndABrushPaintsItsBackground) {
  QImage i = image_blanche(200, 300);
  {
    QPainter p(&i);
    QtCanvas c(p, false);
    c.fonte().nom = "DejaVu Sans";
    c.fonte().hauteur = 20;
    // The angle is in tenths of a degree, counted anticlockwise: 900 is a quarter turn to the
    // left.
    c.fonte().orientation = 900;
    c.brosse().style = StyleBrosse::vide;
    c.texte(100, 250, "HHHHHHHH");
  }
  const QRect r = encre(i);
  EXPECT_GT(r.height(), 3 * r.width());  // vertical
  EXPECT_LE(r.bottom(), 251);
  EXPECT_GE(r.left(), 99);  // anchored at the top: turned a quarter left, the letters hang right of it
  QImage j = image_blanche();
  {
    QPainter p(&j);
    QtCanvas c(p, false);
    c.fonte().hauteur = 20;
    c.brosse() = Brosse{Couleur(0, 0, 255), StyleBrosse::plein};
    c.texte(10, 10, "i");
  }
  // This pixel lies just inside the corner of the text cell, 1 right of and 2 below the anchor, so
  // it shows the background painted behind the letter.
  EXPECT_EQ(j.pixel(11, 12), qRgb(0, 0, 255));
}

TEST(QtCanvas, FontHeightIsTheCellHeight) {
  QImage i = image_blanche();
  QPainter p(&i);
  QtCanvas c(p, false);
  c.fonte().nom = "DejaVu Sans";
  for (int h : {12, 25, 60}) {
    c.fonte().hauteur = h;
    EXPECT_NEAR(c.hauteur_texte("M"), h, 1) << h;
    // The metrics object, which needs no canvas, must agree exactly with the canvas; otherwise
    // text placed with one would be misplaced when drawn with the other.
    EXPECT_EQ(c.hauteur_texte("M"), MetriqueQt().hauteur(c.fonte(), "M"));
  }
  c.fonte().hauteur = 20;
  // Four letters must measure about twice as wide as two; the 2 allows for rounding of each width.
  EXPECT_GT(c.largeur_texte("MMMM"), 2 * c.largeur_texte("MM") - 2);
  EXPECT_EQ(c.largeur_texte("Calcium"), MetriqueQt().largeur(c.fonte(), "Calcium"));
}

}  // namespace
}  // namespace ionaris

namespace ionaris {
namespace {

// Overlapping symbols of every kind, in copy and mask mode, over a coloured band.
void symboles_melanges(QtCanvas& c) {
  c.brosse() = Brosse{Couleur(120, 200, 90), StyleBrosse::plein};
  c.remplir_rectangle({0, 80, 300, 160});
  // Everything derives from i, so both runs draw the same thing. The mode follows i % 3 and the
  // shape i % 4, so within 12 steps each shape occurs in both modes. Centres stay within x 10 to
  // 289 and y 10 to 229.
  for (int i = 0; i < 60; ++i) {
    c.brosse() = Brosse{Couleur((i * 37) % 256, (i * 91) % 256, (i * 53) % 256), StyleBrosse::plein};
    c.plume() = Plume{Couleur((i * 13) % 256, 40, 200), 1 + i % 4, StylePlume::plein,
                      i % 3 == 0 ? ModePlume::masque : ModePlume::copie};
    const int x = (i * 47) % 280 + 10, y = (i * 29) % 220 + 10, r = 4 + i % 9;
    if (i % 4 == 0) c.ellipse({x - r, y - r, x + r, y + r});
    else if (i % 4 == 1) c.rectangle({x - r, y - r, x + r, y + r});
    else {
      const Point tri[3] = {{x, y - r}, {x + r, y + r}, {x - r, y + r - i % 3}};
      c.polygone(tri);
    }
  }
}

TEST(QtCanvas, StampedShapesArePixelForPixelTheDrawnOnes) {
  QImage a = image_blanche(300, 240), b = image_blanche(300, 240);
  {
    QPainter p(&a);
    QtCanvas c(p, false, true);
    symboles_melanges(c);
  }
  {
    QPainter p(&b);
    QtCanvas c(p, false, false);
    symboles_melanges(c);
  }
  // Counting the differing pixels, instead of stopping at the first, shows on failure how far the
  // two ways of drawing diverge.
  int differents = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differents += a.pixel(x, y) != b.pixel(x, y);
  EXPECT_EQ(differents, 0);
  EXPECT_NE(a.pixel(150, 120), qRgb(255, 255, 255));  // something was drawn
}

TEST(QtCanvas, ThinMaskLinesAndedStraightIntoTheImageAreTheDrawnOnes) {
  // Over a coloured fill, both directions, both ends, lines leaving the image.
  const Point traits[][2] = {{{10, 5}, {10, 120}}, {{40, 120}, {40, 5}}, {{3, 60}, {190, 60}},
                             {{190, 70}, {3, 70}}, {{50, 50}, {50, 50}}, {{-20, 90}, {250, 90}},
                             {{120, -5}, {120, 300}}};
  auto dessiner = [&](bool direct) {
    QImage i = image_blanche();
    QPainter p(&i);
    QtCanvas c(p, false, direct);
    c.brosse() = Brosse{Couleur(250, 200, 120), StyleBrosse::plein};
    c.remplir_rectangle({0, 40, 200, 100});
    c.plume() = Plume{Couleur(1, 125, 135), 1, StylePlume::plein, ModePlume::masque};
    for (const auto& t : traits) c.ligne(t[0], t[1]);
    return i;
  };
  const QImage a = dessiner(true), b = dessiner(false);
  int differents = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) differents += a.pixel(x, y) != b.pixel(x, y);
  EXPECT_EQ(differents, 0);
  // This gives (0, 72, 0). The first and third lines cross here, and ANDing the same colour twice
  // changes nothing more.
  EXPECT_EQ(a.pixel(10, 60), qRgb(250 & 1, 200 & 125, 120 & 135));  // ANDed over the fill
}

TEST(QtCanvas, ArialIsDrawnInTheMetricCompatibleFaceWhereTheSystemHasNoArial) {
  if (QFontDatabase::families().contains("Arial")) GTEST_SKIP() << "this system has Arial itself";
  if (!QFontDatabase::families().contains("Liberation Sans"))
    GTEST_SKIP() << "fonts-liberation is not installed (scripts/install-deps installs it)";
  Fonte f;
  // The capitals check that the replacement is found whatever the case of the name.
  f.nom = "ARIAL";
  f.hauteur = 40;
  // QFontInfo reports the font actually used, whereas the QFont itself would only repeat the
  // family asked for.
  EXPECT_EQ(QFontInfo(police_qt(f)).family(), "Liberation Sans");
}

}  // namespace
}  // namespace ionaris
