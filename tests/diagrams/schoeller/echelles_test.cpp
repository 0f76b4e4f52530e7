// The Schoeller-Berkaloff scales: graduation, heights, the sums of two ions, the
// refused scales, and the dash styles.

#include <gtest/gtest.h>

#include <cmath>

#include "../eaux/eaux_aide.h"
#include "diagrams/Diag_schoeller.h"

namespace ionaris::test {
namespace {

// The context points at doc and ions, and page is passed in too, so these members must stay
// declared before diag. A copy of this struct would have a diag still tied to the first one's
// document.
struct Schoeller {
  Document doc = document_vide();
  IonTable ions;
  DiagramPage page;
  RecordingCanvas canvas;
  DiagSchoeller diag{ContexteSchoeller{&doc, &ions, nullptr, '.'}, page};
  ResultatSchoeller dessiner(int cote = 1000, char mode = 'E') {
    // Traces are cleared so that searches and counts on the canvas see the latest drawing alone.
    canvas.traces.clear();
    return diag.traite_canvas(mode, canvas, cote, cote);
  }
  // The logical height of a water on scale i (device = logical on a 1000 page).
  int y(int emplacement, int i) const { return diag.trace(emplacement).points[static_cast<size_t>(i)]->y; }
};

TEST(SchoellerEchelles, GraduationStartsAboveTheMinimumThenRunsByPowersOfTen) {
  // The minimum 0.0015 is no round value, so the labels start at the next multiple of its own
  // power of ten, 0.002, before going on with 0.01, 0.1 and so on.
  const GraduationLog g = graduation_log(0.0015, 300, 0, ',');
  std::vector<std::string> majeurs;
  for (const auto& t : g.majeurs) majeurs.push_back(t.texte);
  EXPECT_EQ(majeurs, (std::vector<std::string>{"0,002", "0,01", "0,1", "1", "10", "100"}));
  // 0,002 … 0,009, then 9 minors per decade from 0,01 to 100, then 100, 200, 300 under the top.
  EXPECT_EQ(g.mineurs.size(), 8u + 4 * 9 + 3);
  EXPECT_EQ(g.mineurs.front().y, hauteur_log(0.002, 0.0015, 300, 0));
  EXPECT_EQ(g.mineurs[7].y, hauteur_log(0.009, 0.0015, 300, 0));
  // The top, 300, is no power of ten and so is not among the major labels; it gets its own entry.
  ASSERT_TRUE(g.dernier);
  EXPECT_EQ(g.dernier->texte, "300");
  EXPECT_EQ(g.dernier->y, 119);  // the top of the scale
  // Zero has no logarithm, so a scale starting there gets no graduation.
  EXPECT_TRUE(graduation_log(0, 300, 0, ',').majeurs.empty());
}

TEST(SchoellerEchelles, ValuesAreWrittenInTheirShortestForm) {
  struct Cas {
    int w, k;
    const char* texte;
  };
  // The value is w × 10^k. Trailing zeros are dropped, so 10 × 10^-2 reads 0,1, and small values
  // are written out in full, without an exponent.
  const Cas cas[] = {{2, -3, "0,002"}, {1, 0, "1"}, {3, 2, "300"}, {10, -2, "0,1"}, {5, -1, "0,5"}, {1, -9, "0,000000001"}};
  for (const Cas& c : cas) EXPECT_EQ(texte_decimal(c.w, c.k, ','), c.texte) << c.w << "e" << c.k;
}

TEST(SchoellerEchelles, OneHeightIsOneMeqOnEveryScale) {
  // Ca = 40.1 mg/L sits where 2 meq/L sits; the page shifts 150 down when printed.
  Schoeller s;
  const int r = ajouter_analyse(s.doc, {{"Schoeller", "1"}, {"Ca", "40.1"}});
  s.dessiner();
  EXPECT_EQ(s.diag.trace(1).ligne, r);
  EXPECT_EQ(s.y(1, 0), hauteur_log(2, 0.001, 300, 0));
  s.dessiner(1000, 'P');
  EXPECT_EQ(s.y(1, 0), hauteur_log(2, 0.001, 300, 150));
}

TEST(SchoellerEchelles, SumsAddTheMeqOfEachIon) {
  // 39.1 mg/L of K alone is 1 meq/L (not 1.7 as 39.1 mg/L of sodium would be);
  // 60 mg/L of CO3 alone is 2 meq/L (not 0.98 as bicarbonate).
  struct Cas {
    Cellules ions;
    int echelle;
    double meq;
  };
  // The cells hold mg/L, each ion divided by its own equivalent weight before the sum: CO3 gives
  // 60.0092 / 30.0046 = 2 meq/L, and HCO3 adds 1 to make 3.
  const Cas cas[] = {
      {{{"K", "39.0983"}}, 2, 1.0},
      {{{"Na", "22.98977"}, {"K", "39.0983"}}, 2, 2.0},
      {{{"CO3", "60.0092"}}, 5, 2.0},
      {{{"HCO3", "61.0171"}, {"CO3", "60.0092"}}, 5, 3.0},
  };
  for (const Cas& c : cas) {
    Schoeller s;
    Cellules cel = c.ions;
    cel["Schoeller"] = "1";
    ajouter_analyse(s.doc, cel);
    const ResultatSchoeller r = s.dessiner();
    EXPECT_EQ(s.y(1, c.echelle), hauteur_log(c.meq, 0.001, 300, 0)) << c.meq;
    // Heights are whole units and could hide a small error in the sum; the largest value read is
    // compared in meq/L to 1e-9.
    EXPECT_NEAR(r.lue_max, c.meq, 1e-9);
  }
}

TEST(SchoellerEchelles, AnImpossibleScaleIsRefusedAndTheLastOneKept) {
  struct Cas {
    double min, max;
  };
  // A logarithmic scale needs 0 < min < max. Zero and −1 have no logarithm, 5 to 5 has no extent
  // to divide by, 10 to 1 runs backwards, and NaN fails every comparison.
  const Cas cas[] = {{0, 300}, {-1, 300}, {5, 5}, {10, 1}, {std::nan(""), 300}};
  for (const Cas& c : cas) {
    Schoeller s;
    ajouter_analyse(s.doc, {{"Schoeller", "1"}, {"Ca", "40.1"}});
    // A valid drawing comes first, to give the diagram a scale to keep. 0.01 to 100 differs from
    // the 0.001 to 300 used elsewhere, so falling back to that one would not pass for keeping the
    // last.
    s.diag.reglages.min = 0.01;
    s.diag.reglages.max = 100;
    ASSERT_TRUE(s.dessiner().erreur.empty());
    s.diag.reglages.min = c.min;
    s.diag.reglages.max = c.max;
    const ResultatSchoeller r = s.dessiner();
    EXPECT_EQ(r.erreur, message_echelle_refusee(nullptr)) << c.min << " " << c.max;
    EXPECT_EQ(r.min, 0.01);
    EXPECT_EQ(r.max, 100);
    EXPECT_EQ(s.y(1, 0), hauteur_log(2, 0.01, 100, 0));
    EXPECT_NE(s.canvas.texte_trouve("100"), nullptr);  // the kept scale's top
  }
}

TEST(SchoellerEchelles, AnEmptyCellTakesTheBoxValueOnlyWhenAsked) {
  Schoeller s;
  ajouter_analyse(s.doc, {{"Schoeller", "1"}, {"Ca", "40.1"}});
  s.dessiner();
  EXPECT_FALSE(s.diag.trace(1).points[1].has_value());  // no Mg: no point
  s.diag.reglages.vide = true;
  s.diag.reglages.vide_meq = 0.5;
  const ResultatSchoeller r = s.dessiner();
  EXPECT_EQ(s.y(1, 1), hauteur_log(0.5, 0.001, 300, 0));
  // The substituted value counts among the values read: 0.5 is below the 2 meq/L of Ca and becomes
  // the minimum.
  EXPECT_NEAR(r.lue_min, 0.5, 1e-9);
}

TEST(SchoellerEchelles, DashStylesLayMarksOrParallelLines) {
  // 100 / 20 makes five steps, and with a mark at both ends that is six.
  EXPECT_EQ(marques_segment({0, 0}, {100, 0}, 20).size(), 6u);
  EXPECT_EQ(marques_segment({0, 0}, {3, 4}, 20).size(), 1u);  // shorter than half a step
  struct Cas {
    int code;
    StylePlume style;
  };
  // Codes 10 to 14 select a pen style for the parallel lines; 15 is solid, like 10.
  const Cas cas[] = {{10, StylePlume::plein}, {11, StylePlume::tirets}, {12, StylePlume::points},
                     {13, StylePlume::tiret_point}, {14, StylePlume::tiret_point_point}, {15, StylePlume::plein}};
  for (const Cas& c : cas) {
    DiagramPage page;
    page.fixer_page(1000, 1000);
    RecordingCanvas canvas;
    segment_style(canvas, page, {0, 50}, {100, 50}, c.code, 4, 15, noir);
    const auto lignes = canvas.de_genre(GenreTrace::ligne);
    ASSERT_EQ(lignes.size(), 4u) << c.code;  // offsets −2 … 1
    EXPECT_EQ(lignes.front()->points[0].y, 48);
    EXPECT_EQ(lignes.back()->points[0].y, 51);
    EXPECT_EQ(lignes.front()->plume.style, c.style) << c.code;
  }
  DiagramPage page;
  page.fixer_page(1000, 1000);
  RecordingCanvas canvas;
  // Width 3 and step 20 over 100 units give six marks, shared equally between the two shapes.
  segment_style(canvas, page, {0, 50}, {100, 50}, 5, 3, 20, noir);  // squares and circles
  EXPECT_EQ(canvas.de_genre(GenreTrace::rectangle).size(), 3u);
  EXPECT_EQ(canvas.de_genre(GenreTrace::ellipse).size(), 3u);
}

TEST(SchoellerEchelles, SlotFifteenIsBlackWithParallelLines) {
  Schoeller s;
  ajouter_analyse(s.doc, {{"Schoeller", "15"}, {"Ca", "40"}, {"Mg", "24"}});
  s.diag.reglages.tirets = true;
  s.dessiner();
  // Row 15 of the styles belongs to slot 15: column 0 holds its colour, column 2 its dash code.
  EXPECT_EQ(s.doc.schoeller_styles.cellule(0, 15), "0");
  EXPECT_EQ(s.doc.schoeller_styles.cellule(2, 15), "15");
  // Width dim(3) = 3: three parallel solid black lines from Ca to Mg.
  int paralleles = 0;
  const Point ca = *s.diag.trace(15).points[0], mg = *s.diag.trace(15).points[1];
  // Parallel lines are offset in y, so only the x of their ends is matched. Black and a thickness
  // of 1 single them out.
  for (const Trace* t : s.canvas.de_genre(GenreTrace::ligne))
    if (t->points[0].x == ca.x && t->points[1].x == mg.x && t->plume.couleur == noir && t->plume.epaisseur == 1)
      ++paralleles;
  EXPECT_EQ(paralleles, 3);
}

TEST(SchoellerEchelles, AMissingScaleIsBridgedByADottedSegment) {
  Schoeller s;
  ajouter_analyse(s.doc, {{"Schoeller", "2"}, {"Ca", "40"}, {"Na", "23"}});
  s.dessiner();
  // Mg has no value, so the polyline goes straight from scale 0 to scale 2, and the dotted pen
  // shows that a scale was passed over.
  const Point ca = *s.diag.trace(2).points[0], nak = *s.diag.trace(2).points[2];
  bool pointille = false;
  for (const Trace* t : s.canvas.de_genre(GenreTrace::ligne))
    if (t->points[0] == ca && t->points[1] == nak) pointille = t->plume.style == StylePlume::points;
  EXPECT_TRUE(pointille);
}

TEST(SchoellerEchelles, TheWaterUnderTheMouse) {
  Schoeller s;
  ajouter_analyse(s.doc, {{"Schoeller", "3"}, {"Ca", "40"}});
  ajouter_analyse(s.doc, {{"Schoeller", "5"}, {"Ca", "400"}});
  s.dessiner();
  const Point p3 = *s.diag.trace(3).points[0], p5 = *s.diag.trace(5).points[0];
  // The mouse need not be exactly on the point: 3 units across and 2 up still find slot 3.
  EXPECT_EQ(s.diag.eau_proche(p3.x + 3, p3.y - 2), 3);
  EXPECT_EQ(s.diag.eau_proche(p5.x, p5.y + 1), 5);
  // The legend line of slot n is at y = 200 + 30n, so 350 for slot 5. Slot 4, at 320, holds no
  // water and gives 0.
  EXPECT_EQ(s.diag.eau_proche(760, 200 + 30 * 5), 5);  // its legend line
  EXPECT_EQ(s.diag.eau_proche(760, 200 + 30 * 4), 0);  // a free slot's line
  const auto h = s.diag.surlignage(3);
  // With Ca alone the water has a single point, and the highlighted line has no more than that.
  EXPECT_EQ(h.ligne.size(), 1u);
  // Slot 3's legend line is at (760, 290); this corner of the highlight lies 10 to the left of it
  // and 10 below.
  EXPECT_EQ(h.legende_a, (Point{750, 300}));
}

}  // namespace
}  // namespace ionaris::test
