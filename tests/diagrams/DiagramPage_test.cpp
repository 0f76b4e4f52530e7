// The page record: logical units, window creation, zoom steps and page formats.

#include <gtest/gtest.h>

#include "diagrams/DiagramPage.h"
#include "support/InteractionScriptee.h"

namespace ionaris {
namespace {

TEST(DiagramPage, DimOfThousandIsThePageWidthAndMidTruncates) {
  DiagramPage p;
  for (int w : {1, 7, 509, 720, 1502, 2499}) {
    p.PageWidth = w;
    EXPECT_EQ(p.dim(1000), w);
    EXPECT_EQ(p.dim(0), 0);
    for (int a : {1, 13, 333, 999}) {
      const int aller_retour = p.mid(p.dim(a));
      EXPECT_LE(aller_retour, a);
      // Both conversions truncate. The first loses less than one pixel, worth 1000 / w units, and
      // the second less than one unit. With w = 7, 333 becomes 2 pixels and returns as 285, above
      // the bound 333 - 143 = 190.
      EXPECT_GE(aller_retour, a - (w < 1000 ? 1000 / w + 1 : 1));
    }
  }
  p.PageWidth = 720;
  EXPECT_EQ(p.dim(333), 239);  // 333 × 720 ÷ 1000 = 239.76, truncated
  EXPECT_EQ(p.mid(239), 331);  // 239 × 1000 ÷ 720 = 331.9
  // The conversion back divides by the page width, so a width of zero needs an answer of its own,
  // 0.
  p.PageWidth = 0;
  EXPECT_EQ(p.mid(100), 0);
}

TEST(DiagramPage, CreationTakesTwentySevenThirtiethsOfTheScreen) {
  DiagramPage p;
  init_page(p, 800);
  // 800 × 27 ÷ 30 = 720.
  EXPECT_EQ(p.PageWidth, 720);
  EXPECT_EQ(p.PageHeight, 720);
  EXPECT_EQ(p.BaseWidth, 720);
  EXPECT_EQ(p.BaseHeight, 720);
  EXPECT_EQ(p.LastWidth, 720);
  EXPECT_EQ(p.ZoomNumerator, 12);
  EXPECT_EQ(p.ZoomDenominator, 10);
  init_page(p, 1081);
  EXPECT_EQ(p.PageWidth, 972);  // 29187 ÷ 30
  // Here and on the next line the result is the smaller of the page height, 972, and the size
  // passed in.
  EXPECT_EQ(plage_defilement_verticale(p, 1081), 972);
  EXPECT_EQ(plage_defilement_verticale(p, 660), 660);
}

TEST(DiagramPage, ZoomInFromSevenHundredTwentyStopsBefore2575) {
  test::InteractionScriptee ui;
  int w = 720, h = 720;
  std::vector<int> pas;
  while (zoom_plus(w, h, &ui)) pas.push_back(w);
  // Each step multiplies by 12 / 10 and truncates, so 864 gives 1036 from 1036.8. After 2146 the
  // next would be 2575, past the limit of 2500.
  EXPECT_EQ(pas, (std::vector<int>{864, 1036, 1243, 1491, 1789, 2146}));
  EXPECT_EQ(w, 2146);  // refused step leaves both values
  EXPECT_EQ(h, 2146);
  EXPECT_GT(ui.bips, 0);
}

TEST(DiagramPage, ZoomRefusesWhenEitherSideWouldPass2500) {
  // The width alone could grow to 1200, but it must stay at 1000 so that the two sides keep their
  // ratio.
  int w = 1000, h = 2100;  // 2520 on the height only
  EXPECT_FALSE(zoom_plus(w, h));
  EXPECT_EQ(w, 1000);
  EXPECT_EQ(h, 2100);
}

TEST(DiagramPage, ZoomOutStopsAtOneHundredFifty) {
  test::InteractionScriptee ui;
  // The limit applies to the size before the step: 151 may shrink to 125, below 150, but 150
  // itself is refused.
  int w = 151, h = 300;
  EXPECT_TRUE(zoom_moins(w, h, &ui));
  EXPECT_EQ(w, 125);
  EXPECT_EQ(h, 250);
  EXPECT_EQ(ui.bips, 0);
  w = 150, h = 150;
  EXPECT_FALSE(zoom_moins(w, h, &ui));
  EXPECT_EQ(w, 150);
  EXPECT_GT(ui.bips, 0);
}

TEST(DiagramPage, A4AndSquareFormats) {
  DiagramPage p;
  init_page(p, 800);
  appliquer_format(p, FormatPage::a4);
  // The height stays and the width follows the sheet's ratio: 720 × 210 ÷ 297 = 509.09.
  EXPECT_EQ(p.PageWidth, 509);
  EXPECT_EQ(p.PageHeight, 720);
  appliquer_format(p, FormatPage::carre);
  EXPECT_EQ(p.PageWidth, 720);
  EXPECT_EQ(p.PageHeight, 720);
  EXPECT_STREQ(texte_format(FormatPage::a4), "A4 ");
  EXPECT_STREQ(texte_format(FormatPage::carre), "carré");
  p.PageWidth = 509;
  p.PageHeight = 720;
  page_carree(p);
  EXPECT_EQ(p.PageWidth, 720);
  EXPECT_EQ(p.PageHeight, 720);
}

TEST(DiagramPage, PutAsideAndRestore) {
  DiagramPage p;
  p.fixer_page(864, 864);
  p.mettre_de_cote();
  // Both sides differ from the page put aside, so restoring only one would fail.
  p.fixer_page(420, 594);
  p.restaurer();
  EXPECT_EQ(p.PageWidth, 864);
  EXPECT_EQ(p.PageHeight, 864);
}

}  // namespace
}  // namespace ionaris
