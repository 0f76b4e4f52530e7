// The Stabler bars: whole shares summing to 100, segments and labels, the page.

#include <gtest/gtest.h>

#include <cmath>

#include "../eaux/eaux_aide.h"
#include "diagrams/Diag_stadler.h"
#include "diagrams/Diag_stiff.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// Checks the bars by drawing them on a recording canvas and comparing the recorded rectangles and
// texts with values worked out by hand. The fixture keeps the document, ions, page and canvas that
// its diagram works on; dessiner empties the canvas before each drawing, so a test sees the last
// drawing only, and segments gives its filled rectangles in drawing order. Pointers from segments
// must not be kept across another dessiner. The share, label and layout functions are also called
// directly, without a canvas.
struct Stabler {
  Document doc = document_vide();
  IonTable ions;
  DiagramPage page;
  RecordingCanvas canvas;
  // Members are initialised in declaration order, so doc, ions and page must stay above diag,
  // which takes their addresses or a reference.
  DiagStabler diag{ContexteStabler{&doc, &ions, nullptr, '.'}, page};
  ResultatStabler dessiner(int largeur = 1000, int hauteur = 1414) {
    canvas.traces.clear();
    return diag.traite_canvas('E', canvas, largeur, hauteur);
  }
  std::vector<const Trace*> segments() const {
    std::vector<const Trace*> v;
    for (const Trace* t : canvas.de_genre(GenreTrace::remplissage)) v.push_back(t);
    return v;
  }
};

TEST(Stabler, SharesAreWholeAndTheLargestMakesUpTheHundred) {
  struct Cas {
    std::array<double, 5> meq;
    std::array<int, 5> parts;
  };
  // In the last row, 100 ÷ 6 rounds to 17 four times and 200 ÷ 6 to 33, a sum of 101; the largest
  // value gives up the extra 1 and ends at 32.
  const Cas cas[] = {
      {{1, 1, 1, 0, 0}, {34, 33, 33, 0, 0}},      // ties: the first of the order wins
      {{0, 1, 1, 1, 0}, {0, 34, 33, 33, 0}},
      {{1, 0, 0, 0, 0}, {100, 0, 0, 0, 0}},
      {{2, 1, 0, 0, 0}, {67, 33, 0, 0, 0}},
      {{0.000001, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},  // a sum at most 0.00001: empty bar
      {{1, 1, 1, 1, 1}, {20, 20, 20, 20, 20}},
      {{1, 1, 1, 1, 2}, {17, 17, 17, 17, 32}},
  };
  for (const Cas& c : cas) {
    // The second argument is the order that settles ties; here it is the order of the array
    // itself, so the leftmost of equal values wins.
    EXPECT_EQ(parts_stabler(c.meq, {0, 1, 2, 3, 4}), c.parts) << c.meq[0] << " " << c.meq[1];
  }
}

TEST(Stabler, CationTiesFollowCaMgNaKAndAnionTiesClAlkalinitySO4) {
  // The braces set every ion to zero, so potassium, never assigned, takes no part in the cation
  // sum.
  std::array<double, nb_ions_stabler> meq{};
  meq[st_ca] = 1;
  meq[st_mg] = 1;
  meq[st_na] = 1;
  meq[st_so4] = 1;
  meq[st_cl] = 1;
  meq[st_alcalinite] = 1;
  // Cations and anions are each brought to 100 on their own: three equal values round to 33 in
  // both groups, and the first of each order takes the missing 1.
  const auto p = parts_eau(meq);
  EXPECT_EQ(p[st_ca], 34);
  EXPECT_EQ(p[st_mg], 33);
  EXPECT_EQ(p[st_na], 33);
  EXPECT_EQ(p[st_cl], 34);
  EXPECT_EQ(p[st_alcalinite], 33);
}

TEST(Stabler, AShareOfZeroDrawsNoSegmentAndNoLabel) {
  Stabler s;
  // Ca = Mg = Na = 1 meq/L; one anion.
  ajouter_analyse(s.doc, {{"Stiff", "1"}, {"Ca", "20.04"}, {"Mg", "12.1525"}, {"Na", "22.98977"}, {"Cl", "35.453"}});
  s.dessiner();
  const auto seg = s.segments();
  ASSERT_EQ(seg.size(), 4u);  // Ca, Mg, Na; Cl
  // Bars start at 350 and are 300 wide: Ca 34 % → 102, then Mg 99, then (K nothing) Na 99.
  EXPECT_EQ(seg[0]->rect.gauche, 350);
  EXPECT_EQ(seg[0]->rect.droite, 452);
  EXPECT_EQ(seg[1]->rect.droite, 551);
  EXPECT_EQ(seg[2]->rect.droite, 650);
  // Chloride is the only anion, so its 100 % fills the whole 300 units of the second bar.
  EXPECT_EQ(seg[3]->rect.largeur(), 300);
  EXPECT_EQ(s.canvas.texte_trouve("K"), nullptr);
  EXPECT_EQ(s.canvas.texte_trouve("SO4"), nullptr);
  EXPECT_NE(s.canvas.texte_trouve("Cl"), nullptr);
}

TEST(Stabler, LabelsNeverOverlapThePreviousOneOfTheirBar) {
  // 90 % of 300 is 270; half of that, 135, is the middle of the segment, and half the 40-wide
  // label is taken off to centre it.
  const SegmentStabler a = segment_position(350, 100, 120, 300, 90, 40, 350, true, true);
  EXPECT_EQ(a.x_texte, 350 + 135 - 20);
  EXPECT_EQ(a.y_texte, 100);  // outside, above the cation bar
  // A 2 % segment is 6 wide, so the centred label would start at 480 + 3 - 20 = 463, before the
  // previous label's end at 505.
  const SegmentStabler b = segment_position(480, 100, 120, 300, 2, 40, a.x_texte + 40, true, true);
  EXPECT_EQ(b.x_texte, a.x_texte + 40);  // pushed right of the previous label
  const SegmentStabler c = segment_position(350, 120, 140, 300, 50, 40, 350, true, false);
  EXPECT_EQ(c.y_texte, 140);  // below the anion bar
  EXPECT_TRUE(c.dessous);
  const SegmentStabler d = segment_position(350, 120, 140, 300, 50, 40, 350, false, false);
  EXPECT_EQ(d.y_texte, 125);  // inside
}

TEST(Stabler, ThirteenWatersFitOneColumnOfAnA4PageAndFortyAreCounted) {
  EXPECT_EQ(mise_en_page_stabler(1414, 13, 100).colonnes.size(), 1u);
  // Fourteen waters would need 1400 of the 1414 units, yet they already go to two columns of
  // seven: the limit is stricter than the bare page height.
  const MiseEnPageStabler deux = mise_en_page_stabler(1414, 14, 100);
  ASSERT_EQ(deux.colonnes.size(), 2u);
  EXPECT_EQ(deux.colonnes[0].x0, 170);
  EXPECT_EQ(deux.colonnes[1].x0, 670);
  EXPECT_EQ(deux.haut, (1414 - 7 * 100) / 2);

  Stabler s;
  for (int k = 1; k <= 40; ++k) ajouter_analyse(s.doc, {{"Stiff", std::to_string(k)}, {"Ca", "40"}, {"Cl", "35"}});
  const ResultatStabler r = s.dessiner();
  // Two columns of thirteen hold 26 waters; the other 14 of the 40 are counted, not drawn.
  EXPECT_EQ(r.eaux, 26);
  EXPECT_EQ(r.laissees, 14);
  EXPECT_EQ(r.erreur, message_laissees(nullptr, 14));
  for (const Trace* t : s.segments()) EXPECT_LE(t->rect.bas, 1414);
}

TEST(Stabler, APitchOfZeroIsRefusedAndTheLastOneKept) {
  Stabler s;
  ajouter_analyse(s.doc, {{"Stiff", "1"}, {"Ca", "40"}});
  ajouter_analyse(s.doc, {{"Stiff", "2"}, {"Ca", "40"}});
  // A first drawing with the initial pitch is needed, so that there is an accepted pitch to fall
  // back on.
  s.dessiner();
  // Each water has calcium only, hence one segment, and index 1 is the second water. Its top moves
  // with the pitch, which makes it the witness. The number is copied because the next drawing
  // clears the traces.
  const int y2 = s.segments()[1]->rect.haut;
  // The second pass follows a refused drawing, so it also shows that a refused value does not
  // become the one kept.
  for (int pas : {0, -100}) {
    s.diag.reglages.pas = pas;
    const ResultatStabler r = s.dessiner();
    EXPECT_EQ(r.erreur, message_reglage_refuse(nullptr, "Hauteur d'un élément"));
    EXPECT_EQ(s.segments()[1]->rect.haut, y2);
  }
  // The pitch is still -100 here: a refused setting is not reported as a lack of waters.
  EXPECT_FALSE(s.dessiner().aucune_eau);
  Stabler vide;
  ajouter_analyse(vide.doc, {{"Ca", "40"}});
  EXPECT_TRUE(vide.dessiner().aucune_eau);
}

TEST(StablerEauxReelles, EverySegmentSpansItsHandComputedShare) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  Stabler s;
  const auto analyses = ajouter_eaux_reelles(s.doc, "Stiff", 1, 1);
  ASSERT_EQ(analyses.size(), 2u);
  s.dessiner(1500, 2121);
  const auto seg = s.segments();
  const int top = (1414 - 2 * 100) / 2;
  // Runs over the segments of both waters and all bars; it advances only for a share above zero.
  size_t n = 0;
  for (size_t i = 0; i < analyses.size(); ++i) {
    const MeqMain q = meq_a_la_main(analyses[i]);
    // In drawing order: Ca, Mg, K, Na, then alkalinity (HCO3), SO4, NO3, Cl; no H3O+ or OH-.
    const double meq[8] = {q.ca, q.mg, q.k, q.na, q.hco3, q.so4, q.no3, q.cl};
    for (int barre = 0; barre < 2; ++barre) {
      // The first four values are the cation bar, the last four the anion bar.
      const double* v = meq + 4 * barre;
      const double somme = v[0] + v[1] + v[2] + v[3];
      int part[4], plus = 0;
      for (int k = 0; k < 4; ++k) {
        part[k] = static_cast<int>(std::lround(100 * v[k] / somme));
        // The strict comparison leaves the first of equal values as the largest, the tie rule of
        // the tests above.
        if (v[k] > v[plus]) plus = k;
      }
      part[plus] += 100 - (part[0] + part[1] + part[2] + part[3]);
      int x = 350;
      for (int k = 0; k < 4; ++k) {
        if (part[k] == 0) continue;
        ASSERT_LT(n, seg.size());
        const Trace* t = seg[n++];
        // With a width of 300 this is exactly 3 units per percent, so nothing is lost in the
        // division and the bar ends at 650.
        const int largeur = 300 * part[k] / 100;
        // Dividing by 1.5 brings device units back to logical ones; the tolerance of 1 absorbs the
        // rounding to whole device units.
        EXPECT_NEAR(t->rect.haut / 1.5, top + 100.0 * static_cast<double>(i) + 20 * barre, 1.0) << i << " " << k;
        EXPECT_NEAR(t->rect.gauche / 1.5, x, 1.0) << i << " " << barre << " " << k;
        EXPECT_NEAR(t->rect.droite / 1.5, x + largeur, 1.0) << i << " " << barre << " " << k;
        x += largeur;
      }
    }
  }
  // No segment may be left over: an extra one would pass the checks inside the loop unseen.
  EXPECT_EQ(n, seg.size());
}

}  // namespace
}  // namespace ionaris::test
