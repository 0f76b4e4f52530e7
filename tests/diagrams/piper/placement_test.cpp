// Where the Piper diagram puts a water: percentages for each vertex choice, the
// device point in the triangles and the diamond, zero sums, "sans NO3-", the
// print shift and the single-triangle modes.

#include <gtest/gtest.h>

#include <cmath>

#include "piper_aide.h"

namespace ionaris::test {
namespace {

TEST(PourcentagesPiper, EachVertexChoiceTakesItsIons) {
  // C = 4 meq/L: Ca 2, Mg 1, Na 0.5, K 0.5; A = 4: Cl 1, NO3 0.5, SO4 1, HCO3 1.5.
  const MeqPiper m{2, 1, 0.5, 0.5, 1, 0.5, 1, 1.5, 0};
  struct Cas {
    int choix;
    double p, q, diamant;
  };
  const Cas cations[] = {{0, 25, 25, 75}, {1, 50, 25, 50}, {2, 25, 50, 75}};
  for (const Cas& c : cations) {
    const PourcentagesPiper r = pourcentages_piper(m, c.choix, 0);
    EXPECT_DOUBLE_EQ(r.pc, c.p) << c.choix;
    EXPECT_DOUBLE_EQ(r.qc, c.q) << c.choix;
    EXPECT_DOUBLE_EQ(r.pd, c.diamant) << c.choix;
  }
  const Cas anions[] = {{0, 37.5, 25, 62.5}, {1, 37.5, 37.5, 75}, {2, 25, 37.5, 62.5}};
  for (const Cas& c : anions) {
    const PourcentagesPiper r = pourcentages_piper(m, 0, c.choix);
    EXPECT_DOUBLE_EQ(r.pa, c.p) << c.choix;
    EXPECT_DOUBLE_EQ(r.qa, c.q) << c.choix;
    EXPECT_DOUBLE_EQ(r.qd, c.diamant) << c.choix;
  }
}

TEST(PourcentagesPiper, ZeroSumsGiveTheLowerCorners) {
  const PourcentagesPiper r = pourcentages_piper(MeqPiper{}, 0, 0);
  EXPECT_EQ(r.pc, 0);
  EXPECT_EQ(r.qc, 0);
  EXPECT_EQ(r.pa, 0);
  EXPECT_EQ(r.qa, 0);
  EXPECT_EQ(r.pd, 0);
  EXPECT_EQ(r.qd, 0);
}

TEST(PlacementPiper, FourEqualCationsLandAtFiftyAndTwentyFive) {
  Dessin d;
  ajouter_eau(d.doc, {{"Ca", 1}, {"Mg", 1}, {"Na", 1}, {"K", 1}, {"HCO3", 4}});
  d.dessiner();
  const Point p = d.point('C', 1);
  // x = 50 + (0.5 + 0.125) × 425, y = 900 − 0.2165 × 425 on a 1000-unit page.
  EXPECT_NEAR(p.x, 50 + 0.625 * 425, 1.0);
  EXPECT_NEAR(p.y, 900 - 0.2165 * 425, 1.0);
  // P = round(212.5) = 212 (halves to even), Q = round(106.25) = 106.
  EXPECT_EQ(p, (Point{50 + 212 + 53, 900 - 92}));
}

TEST(PlacementPiper, PureCalciumBicarbonateSitsInTheCorners) {
  Dessin d;
  ajouter_eau(d.doc, {{"Ca", 3}, {"HCO3", 3}});
  d.dessiner();
  EXPECT_EQ(d.point('C', 1), (Point{50, 900}));
  EXPECT_EQ(d.point('A', 1), (Point{525, 900}));
  // The diamond's left corner: 500 − 212, 857 − 368.
  EXPECT_EQ(d.point('B', 1), (Point{288, 489}));
}

TEST(PlacementPiper, NitrateOnlyWaterWithoutNitrateHasNoAnions) {
  Dessin d;
  ajouter_eau(d.doc, {{"Ca", 2}, {"NO3", 2}});
  d.dessiner();
  // With NO3 counted it is pure Cl+NO3: the anion triangle's lower right corner.
  EXPECT_EQ(d.point('A', 1), (Point{950, 900}));
  d.reglages.sans_no3 = true;
  d.dessiner();
  EXPECT_EQ(d.point('A', 1), (Point{525, 900}));
  // q = 0 and p = 100 on the diamond: its left corner, as for any water without anions.
  EXPECT_EQ(d.point('B', 1), (Point{288, 489}));
}

TEST(PlacementPiper, EachVertexChoicePutsItsIonAtItsCorner) {
  // Figure corners on a 1000 page: lower left, lower right, apex.
  const Point cg{50, 900}, cd{475, 900}, ch{50 + 212, 900 - 368};
  const Point ag{525, 900}, ad{950, 900}, ah{525 + 212, 900 - 368};
  struct Cas {
    bool cation;
    int choix;
    const char* ion;
    Point coin;
  };
  const Cas cas[] = {
      {true, 0, "Ca", cg},   {true, 0, "Na", cd},    {true, 0, "Mg", ch},   {true, 1, "Mg", cg},
      {true, 1, "Ca", cd},   {true, 1, "K", ch},     {true, 2, "Na", cg},   {true, 2, "Mg", cd},
      {true, 2, "Ca", ch},   {false, 0, "HCO3", ag}, {false, 0, "Cl", ad},  {false, 0, "SO4", ah},
      {false, 1, "SO4", ag}, {false, 1, "CO3", ad},  {false, 1, "NO3", ah}, {false, 2, "Cl", ag},
      {false, 2, "SO4", ad}, {false, 2, "HCO3", ah},
  };
  for (const Cas& c : cas) {
    Dessin d;
    ajouter_eau(d.doc, {{c.ion, 2}});
    (c.cation ? d.reglages.choix_cations : d.reglages.choix_anions) = c.choix;
    d.dessiner();
    EXPECT_EQ(d.point(c.cation ? 'C' : 'A', 1), c.coin) << c.ion << " choice " << c.choix;
  }
}

TEST(PlacementPiper, DiamondFollowsBothChoices) {
  // Ca 1, Mg 1, Na 2 (C = 4); SO4 1, HCO3 3 (A = 4).
  struct Cas {
    int choix_c, choix_a;
    double p, q;
  };
  const Cas cas[] = {
      {0, 0, 50, 25}, {1, 0, 75, 25}, {2, 0, 75, 25}, {0, 1, 50, 75}, {0, 2, 50, 100}};
  for (const Cas& c : cas) {
    Dessin d;
    ajouter_eau(d.doc, {{"Ca", 1}, {"Mg", 1}, {"Na", 2}, {"SO4", 1}, {"HCO3", 3}});
    d.reglages.choix_cations = c.choix_c;
    d.reglages.choix_anions = c.choix_a;
    d.dessiner();
    const Figure f{500, 857, 425};
    EXPECT_EQ(d.point('B', 1), point_losange(f, c.p, c.q)) << c.choix_c << c.choix_a;
  }
}

TEST(PlacementPiper, PrintingShiftsEverythingDownByOneHundredFifty) {
  Dessin d;
  ajouter_eau(d.doc, {{"Ca", 1}, {"Mg", 2}, {"Na", 1}, {"Cl", 1}, {"SO4", 2}, {"HCO3", 1}});
  d.doc.piper_titre = "Titre";
  d.dessiner('E');
  const Point e[3] = {d.point('C', 1), d.point('A', 1), d.point('B', 1)};
  const bool cadre_ecran = !d.canvas.de_genre(GenreTrace::rectangle).empty();
  d.dessiner('P');
  const Point p[3] = {d.point('C', 1), d.point('A', 1), d.point('B', 1)};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p[i], (Point{e[i].x, e[i].y + 150})) << i;
  EXPECT_TRUE(cadre_ecran);
  EXPECT_TRUE(d.canvas.de_genre(GenreTrace::rectangle).empty()) << "no frame on paper";
  const Trace* titre = d.canvas.texte_trouve("Titre");
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->rect.haut, 190);
  // Ion names move with the figures, and the legend with them.
  EXPECT_FALSE(d.textes_en(241, 902 + 150).empty());
  d.doc.piper_styles.ecrire(col_legende, 1, "Karst");
  d.dessiner('P');
  EXPECT_EQ(d.textes_en(70, 85 + 150), std::vector<std::string>{"Karst"});
}

TEST(PlacementPiper, SingleTrianglesUseTheWholePage) {
  Dessin d;
  ajouter_eau(d.doc, {{"Mg", 2}, {"SO4", 2}});
  d.doc.piper_cations = "Les cations";
  d.doc.piper_anions = "Les anions";
  const Point apex{50 + 450, 900 - 779};
  struct Cas {
    ModePiper mode;
    const char* titre;
  };
  for (const Cas& c :
       {Cas{ModePiper::cations, "Les cations"}, Cas{ModePiper::anions, "Les anions"}}) {
    d.reglages.mode = c.mode;
    d.dessiner();
    EXPECT_NE(d.canvas.texte_trouve(c.titre), nullptr) << c.titre;
    const char figure = c.mode == ModePiper::cations ? 'C' : 'A';
    EXPECT_EQ(d.point(figure, 1), apex) << c.titre;
    // Nothing of the diamond: its left corner line is not drawn.
    EXPECT_EQ(d.ligne_entre({500, 857}, {288, 489}), nullptr);
  }
}

TEST(PlacementPiper, HiddenOrUnknownGroupsAreNotDrawnButKeepTheirPoint) {
  Dessin d;
  ajouter_eau(d.doc, {{"Ca", 2}, {"HCO3", 2}}, "1");
  ajouter_eau(d.doc, {{"Na", 2}, {"Cl", 2}}, "2");
  ajouter_eau(d.doc, {{"Mg", 2}, {"SO4", 2}}, "zz");
  d.doc.piper_styles.ecrire(col_affiche, 2, "");
  const ResultatDessin r = d.dessiner();
  EXPECT_EQ(r.points_dessines, 3);  // one water, three figures
  EXPECT_EQ(d.point('C', 2), (Point{475, 900}));
  EXPECT_EQ(d.point('C', 3), (Point{50 + 212, 900 - 368}));
  EXPECT_EQ(d.doc.piper_etiquettes_C[3].ligne, 3);
  EXPECT_EQ(d.doc.piper_etiquettes_L[3].lettre, "B");
}

TEST(PlacementPiper, SmallPagesRoundEachLengthOnce) {
  Dessin d;
  ajouter_eau(d.doc, {{"Ca", 1}, {"Mg", 1}, {"Na", 1}, {"K", 1}, {"HCO3", 4}});
  d.dessiner('E', 720);
  // x0 = dim(50) = 36, y0 = dim(900) = 648, s = dim(425) = 306; P = 153, Q = round(76.5) = 76.
  EXPECT_EQ(d.point('C', 1), (Point{36 + 153 + 38, 648 - 66}));
}

}  // namespace
}  // namespace ionaris::test
