// Shared drawing routines on the recording canvas: regular polygons, anchored and
// turned text, the common start of a drawing, titles and the gradient.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "diagrams/RecordingCanvas.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {
namespace {

TEST(PolygoneRegulier, TriangleFollowsTheVertexFormula) {
  // θk = k·2π/3 + π/2 + π/3 with y downwards: 150°, 270°, 30°. The 270° vertex is
  // straight above the centre on the page; turned by π/3 one lies straight below.
  const auto p = sommets_polygone_regulier(3, 100, 100, 50, 0.0);
  // The expected points are rounded to the nearest pixel: 100 + 50·cos 150° = 56.7 gives 57, and
  // 100 + 50·sin 150° = 125. The order is checked too, so vertex k must come from θk and the list
  // may not start at another corner.
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0], (Point{57, 125}));
  EXPECT_EQ(p[1], (Point{100, 50}));
  EXPECT_EQ(p[2], (Point{143, 125}));
  const auto q = sommets_polygone_regulier(3, 100, 100, 50, std::numbers::pi / 3);
  EXPECT_EQ(q[0], (Point{57, 75}));
  EXPECT_EQ(q[1], (Point{143, 75}));
  EXPECT_EQ(q[2], (Point{100, 150}));
}

TEST(PolygoneRegulier, SquareIsAxisAlignedAndEveryVertexOnTheCircle) {
  const auto p = sommets_polygone_regulier(4, 0, 0, 100, 0.0);
  // θ = π/2 + π/4 + kπ/2: corners at (±71, ±71).
  for (const auto& v : p) {
    // Only absolute values are compared, so the order of the four corners is free here; 100·cos
    // 45° = 70.71 rounds to 71.
    EXPECT_EQ(std::abs(v.x), 71);
    EXPECT_EQ(std::abs(v.y), 71);
  }
  // Odd, even and large vertex counts are tried with a non-zero turn. Rounding moves each
  // coordinate by at most half a pixel, hence the vertex by at most 0.71, which the tolerance of
  // 1.0 covers.
  for (int n : {5, 7, 12, 49}) {
    for (const auto& v : sommets_polygone_regulier(n, 10, 20, 300, 0.3))
      EXPECT_NEAR(std::hypot(v.x - 10, v.y - 20), 300, 1.0) << n;
  }
  // The drawing routine must hand over the whole outline as one polygon trace of 6 points; the
  // first vertex is not repeated to close it.
  RecordingCanvas c;
  polygone_regulier(c, 6, 0, 0, 10, 0);
  ASSERT_EQ(c.traces.size(), 1u);
  EXPECT_EQ(c.traces[0].genre, GenreTrace::polygone);
  EXPECT_EQ(c.traces[0].points.size(), 6u);
}

TEST(EcrireTexte, LettersGiveTheAnchorAndTheAlignmentIsRestored) {
  struct Cas {
    char h, v;
    AlignH attendu_h;
    AlignV attendu_v;
  };
  // A letter says on which side of the point the text lies, so the anchor is the opposite edge:
  // 'g' ends the text at the point (AlignH::droite) and 'h' stands it above (AlignV::bas). Letters
  // without a meaning, as in the last case, fall back to the same anchor as 'd' and 'b'.
  const Cas cas[] = {{'c', 'h', AlignH::centre, AlignV::bas},
                     {'g', 'L', AlignH::droite, AlignV::base},
                     {'d', 'b', AlignH::gauche, AlignV::haut},
                     {'x', 'y', AlignH::gauche, AlignV::haut}};
  DiagramPage page;
  page.PageWidth = 500;
  for (const auto& k : cas) {
    RecordingCanvas c;
    // The canvas starts with an alignment pair that no case expects and with a filled brush, so a
    // routine that forgot to set or restore the alignment, or to empty the brush, would be
    // noticed.
    c.alignement() = {AlignH::droite, AlignV::bas};
    c.brosse().style = StyleBrosse::plein;
    ecrire_texte(c, page, 100, 200, "Mg", k.h, k.v);
    ASSERT_EQ(c.traces.size(), 1u);
    const Trace& t = c.traces[0];
    // Logical units count 1000 to the page width, and the width scales y as well: at 500 pixels
    // (100, 200) becomes (50, 100).
    EXPECT_EQ(t.points[0], (Point{50, 100}));
    EXPECT_EQ(t.alignement.h, k.attendu_h) << k.h;
    EXPECT_EQ(t.alignement.v, k.attendu_v) << k.v;
    EXPECT_EQ(t.brosse.style, StyleBrosse::vide);
    EXPECT_EQ(c.alignement(), (Alignement{AlignH::droite, AlignV::bas}));
  }
}

TEST(TexteOriente, AngleZeroIsACentredBoxAndOtherAnglesTurnTheFont) {
  RecordingCanvas c;
  // The font height gives the box its height, from 20 down to 40. Pen mode and brush are set to
  // values other than those passed to the call, so that their return can be told from a leftover.
  c.fonte().hauteur = 20;
  c.plume().mode = ModePlume::masque;
  c.brosse() = Brosse{Couleur(1, 2, 3), StyleBrosse::vide};
  texte_oriente(c, 10, 20, ModePlume::copie, StyleBrosse::plein, blanc, Couleur(9, 9, 9), 0, "HCO3");
  ASSERT_EQ(c.traces.size(), 1u);
  const Trace& a = c.traces[0];
  EXPECT_EQ(a.genre, GenreTrace::texte_rect);
  // The width is asked of the same canvas, which keeps the expectation free of assumed font
  // metrics.
  EXPECT_EQ(a.rect, (Rect{10, 20, 10 + c.largeur_texte("HCO3"), 40}));
  EXPECT_EQ(a.alignement_rect, AlignH::centre);
  EXPECT_EQ(a.brosse, (Brosse{blanc, StyleBrosse::plein}));
  EXPECT_EQ(a.plume.mode, ModePlume::copie);
  EXPECT_EQ(a.fonte.couleur, Couleur(9, 9, 9));
  // Brush and pen mode come back.
  EXPECT_EQ(c.brosse(), (Brosse{Couleur(1, 2, 3), StyleBrosse::vide}));
  EXPECT_EQ(c.plume().mode, ModePlume::masque);

  // A non-zero angle takes the other path: no box, just text at the given point, with the angle
  // handed unchanged to the font.
  texte_oriente(c, 30, 40, ModePlume::copie, StyleBrosse::vide, blanc, noir, 900, "SO4");
  const Trace& b = c.traces.back();
  EXPECT_EQ(b.genre, GenreTrace::texte);
  EXPECT_EQ(b.fonte.orientation, 900);
  EXPECT_EQ(b.points[0], (Point{30, 40}));
  EXPECT_EQ(c.fonte().orientation, 0);  // the turned font is gone again

  const auto avant = c.traces.size();
  // Traces pile up on this canvas, so the count before and after shows that an empty text draws
  // nothing, not even its box.
  texte_oriente(c, 0, 0, ModePlume::copie, StyleBrosse::vide, blanc, noir, 0, "");
  EXPECT_EQ(c.traces.size(), avant);
}

TEST(DebutTraiteCanvas, ScreenModeAddsTheFrameAndFillingIsOptional) {
  DiagramPage page;
  RecordingCanvas e;
  debut_traite_canvas(e, page, 'E', 600, 400, true, "DejaVu Sans");
  EXPECT_EQ(page.PageWidth, 600);
  EXPECT_EQ(page.PageHeight, 400);
  // The fill must come first: it spans the whole page and would cover a frame drawn before it.
  ASSERT_EQ(e.traces.size(), 2u);
  EXPECT_EQ(e.traces[0].genre, GenreTrace::remplissage);
  EXPECT_EQ(e.traces[0].rect, (Rect{0, 0, 600, 400}));
  EXPECT_EQ(e.traces[1].genre, GenreTrace::rectangle);
  // mid(400) = 666, dim(666) = 399.
  EXPECT_EQ(e.traces[1].rect, (Rect{0, 0, 600, 399}));
  EXPECT_EQ(e.plume(), (Plume{noir, 1, StylePlume::plein, ModePlume::masque}));
  EXPECT_EQ(e.fonte().nom, "DejaVu Sans");

  // With the fill switched off and a mode other than 'E', neither trace is left. The call still
  // prepares the canvas, and without a font argument the name is "ARIAL".
  for (char mode : {'P', 'C', 'F'}) {
    RecordingCanvas c;
    debut_traite_canvas(c, page, mode, 600, 400, false);
    EXPECT_TRUE(c.traces.empty()) << mode;
    EXPECT_EQ(c.fonte().nom, "ARIAL");
  }
}

TEST(DessinerTitre, OneCentredLineAcrossThePage) {
  DiagramPage page;
  page.PageWidth = 800;
  RecordingCanvas c;
  dessiner_titre(c, page, "Forage 12", 20, 30, true);
  ASSERT_EQ(c.traces.size(), 1u);
  // Position and height are logical and scale by 800/1000: y 20 becomes 16 and height 30 becomes
  // 24, so the box ends at 40. It spans the full width so that centring in it centres on the page.
  EXPECT_EQ(c.traces[0].rect, (Rect{0, 16, 800, 40}));
  EXPECT_TRUE(c.traces[0].fonte.gras);
  EXPECT_EQ(c.traces[0].fonte.hauteur, 24);
}

TEST(Degrade, BandsCoverTheAreaAndRunFromOneColourToTheOther) {
  const auto b = TDegradeClass::bandes(300, Couleur(133, 242, 248), Couleur(21, 95, 185));
  ASSERT_EQ(b.size(), 256u);
  EXPECT_EQ(b.front().haut, 0);
  EXPECT_EQ(b.back().bas, 300);
  // Each band starts where the previous one ends; with 300 pixels for 256 bands, any rounding
  // apart would leave a gap or an overlap.
  for (std::size_t i = 1; i < b.size(); ++i) EXPECT_EQ(b[i].haut, b[i - 1].bas);
  EXPECT_EQ(b.front().couleur, Couleur(133, 242, 248));
  // The divisor 255, one less than the band count, is what lets the last band reach the end colour
  // exactly: 133 − 112 = 21.
  EXPECT_EQ(b.back().couleur, Couleur(21, 95, 185));
  // Band 128: 133 + MulDiv(128, −112, 255) = 133 − 56.
  EXPECT_EQ(b[128].couleur.r, 77);
  RecordingCanvas c;
  TDegradeClass::degrade(c, 40, 300, Couleur(0, 0, 0), Couleur(255, 255, 255));
  EXPECT_EQ(c.de_genre(GenreTrace::remplissage).size(), 256u);
  EXPECT_EQ(c.traces[10].rect.droite, 40);
}

TEST(MulDiv, RoundsHalvesAwayFromZero) {
  // 1·3/2 = 1.5 goes to 2 and −1.5 to −2, while 100/3 = 33.3 goes down to 33. A zero divisor
  // returns −1 instead of dividing, which a caller cannot tell from a genuine result of −1.
  EXPECT_EQ(MulDiv(1, 3, 2), 2);
  EXPECT_EQ(MulDiv(-1, 3, 2), -2);
  EXPECT_EQ(MulDiv(10, 10, 3), 33);
  EXPECT_EQ(MulDiv(5, 5, 0), -1);
}

}  // namespace
}  // namespace ionaris
