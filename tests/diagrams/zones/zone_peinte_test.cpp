// A painted zone: what lies under the brush, strokes joined between mouse events
// but not across presses, and the same analyses found at every page size.

#include "diagrams/zone_peinte.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../piper/piper_aide.h"
#include "diagrams/positions_piper.h"

namespace ionaris::test {
namespace {

TEST(ZonePeinte, UnderTheBrushMeansWithinItsRadiusOfAStroke) {
  ZonePeinte z;
  EXPECT_FALSE(z.contient({0, 0}));
  z.commencer_trait();
  z.ajouter({100, 100});
  z.ajouter({200, 100});  // joined: the brush went along
  struct Cas {
    PointLogique p;
    bool dedans;
  };
  const Cas cas[] = {
      {{150, 100}, true},  {{150, 110}, true},   {{150, 110.01}, false}, {{150, 89}, false},
      {{90, 100}, true},   {{89.9, 100}, false}, {{207, 107}, true},     {{208, 108}, false},
      {{100, 100}, true},
  };
  for (const Cas& c : cas) EXPECT_EQ(z.contient(c.p), c.dedans) << c.p.x << ", " << c.p.y;
}

TEST(ZonePeinte, ANewPressDoesNotJoinThePreviousStroke) {
  ZonePeinte z;
  z.commencer_trait();
  z.ajouter({100, 100});
  z.commencer_trait();
  z.ajouter({300, 100});
  EXPECT_TRUE(z.contient({100, 100}));
  EXPECT_TRUE(z.contient({300, 100}));
  EXPECT_FALSE(z.contient({200, 100}));
  const auto s = z.dernier_segment();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->a, (PointLogique{300, 100}));
  EXPECT_EQ(s->b, (PointLogique{300, 100}));
  const PointLogique plusieurs[] = {{0, 0}, {300, 105}};
  EXPECT_TRUE(z.contient_un(plusieurs));
  z.effacer();
  EXPECT_TRUE(z.vide());
  EXPECT_FALSE(z.contient({300, 100}));
}

TEST(ZonePeinte, TheSameWatersAreFoundAtEveryPageSize) {
  Document doc;
  doc.nouveau_tableau({});
  ajouter_eau(doc, {{"Ca", 1}, {"Mg", 1}, {"Na", 1}, {"K", 1}, {"HCO3", 4}});  // painted over
  ajouter_eau(doc, {{"Ca", 1}, {"Mg", 1}, {"Na", 1}, {"K", 1.1}, {"HCO3", 4}});  // next to it
  ajouter_eau(doc, {{"Na", 4}, {"Cl", 4}});                                    // far away
  const IonTable ions;
  ReglagesPiper r;
  const auto positions = positions_piper(doc.table, ions, r, '.');
  for (int largeur : {400, 720, 1000, 1333, 2500}) {
    DiagramPage page;
    page.fixer_page(largeur, largeur);
    // The mouse paints a short stroke over the first water's cation point as the
    // window shows it at this size.
    const PourcentagesPiper pc = pourcentages_piper(
        meq_piper(doc.table, colonnes_piper(doc.table, ions), 1, '.', false), 0, 0);
    const Point ecran = point_triangle(figure_cations(page, ModePiper::global, 0), pc.pc, pc.qc);
    ZonePeinte z;
    z.commencer_trait();
    for (int dx : {-3, 0, 3}) z.ajouter({double(page.mid(ecran.x + dx)), double(page.mid(ecran.y))});
    EXPECT_TRUE(z.contient_un(positions[1].vue())) << largeur;
    EXPECT_TRUE(z.contient_un(positions[2].vue())) << largeur;
    EXPECT_FALSE(z.contient_un(positions[3].vue())) << largeur;
  }
}

TEST(PositionsPiper, EachModeGivesTheFiguresItDraws) {
  Document doc;
  doc.nouveau_tableau({});
  ajouter_eau(doc, {{"Ca", 1}, {"Mg", 1}, {"Na", 1}, {"K", 1}, {"HCO3", 4}});
  const IonTable ions;
  struct Cas {
    ModePiper mode;
    int nombre;
    PointLogique premier;
  };
  const double h = 0.25 * 425 * std::sqrt(3.0) / 2;
  const Cas cas[] = {
      {ModePiper::global, 3, {50 + 0.625 * 425, 900 - h}},
      {ModePiper::cations, 1, {50 + 0.625 * 900, 900 - 0.25 * 900 * std::sqrt(3.0) / 2}},
      {ModePiper::anions, 1, {50, 900}},  // pure HCO3: lower left corner
      {ModePiper::ternaire, 0, {}},
  };
  for (const Cas& c : cas) {
    ReglagesPiper r;
    r.mode = c.mode;
    const auto v = positions_piper(doc.table, ions, r, '.');
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].nombre, c.nombre);
    if (c.nombre) {
      EXPECT_NEAR(v[1].points[0].x, c.premier.x, 1e-9);
      EXPECT_NEAR(v[1].points[0].y, c.premier.y, 1e-9);
    }
  }
  ReglagesPiper r;
  const auto v = positions_piper(doc.table, ions, r, '.');
  EXPECT_NEAR(v[1].points[1].x, 525, 1e-9);  // anion point at its lower left corner
  EXPECT_NEAR(v[1].points[2].x, 500 + 425 * (0 - 50) / 2.0 / 100, 1e-9);  // diamond p 50, q 0
}

}  // namespace
}  // namespace ionaris::test
