// The nearest point or label under the mouse, and labels dragged and put back.

#include <gtest/gtest.h>

#include "diagrams/Diag_piper_souris.h"
#include "piper_aide.h"

namespace ionaris::test {
namespace {

TEST(PointProche, NearestPointOfAnyFigureWithinTheLimit) {
  Dessin d;
  ajouter_eau(d.doc, {{"Ca", 3}, {"HCO3", 3}});  // C (50, 900), A (525, 900), B (288, 489)
  ajouter_eau(d.doc, {{"Na", 3}, {"Cl", 3}});    // C (475, 900), A (950, 900)
  d.dessiner();
  struct Cas {
    Point souris;
    PointProche attendu;
  };
  const Cas cas[] = {{{52, 898}, {1, 'C'}},
                     {{470, 905}, {2, 'C'}},
                     {{530, 890}, {1, 'A'}},
                     {{290, 480}, {1, 'B'}},
                     {{940, 900}, {2, 'A'}}};
  for (const Cas& c : cas)
    EXPECT_EQ(point_proche(d.doc, d.page, 0, c.souris, false), c.attendu) << c.souris.x;
  // Farther than √500000 ≈ 707 pixels from every point: none.
  EXPECT_EQ(point_proche(d.doc, d.page, 0, {3000, 3000}, false).ligne, 0);
}

TEST(PointProche, LabelModeLooksAtLabelsWithTheSmallLimit) {
  Dessin d;
  ajouter_eau(d.doc, {{"Ca", 3}, {"HCO3", 3}});
  d.dessiner();
  EtiquetteAnalyse& e = d.doc.piper_etiquettes_C[1];
  e.deplacee = true;
  e.etiquette_x = 300;
  e.etiquette_y = 100;
  EXPECT_EQ(point_proche(d.doc, d.page, 0, {310, 110}, true), (PointProche{1, 'C'}));
  // 40 pixels away is beyond the label limit of 1000 (squared).
  EXPECT_EQ(point_proche(d.doc, d.page, 0, {340, 100}, true).ligne, 0);
  // On paper the moved label sits 150 lower.
  EXPECT_EQ(point_proche(d.doc, d.page, 150, {300, 250}, true), (PointProche{1, 'C'}));
  // An unmoved label is where its point is.
  EXPECT_EQ(point_proche(d.doc, d.page, 0, {525, 900}, true), (PointProche{1, 'A'}));
}

TEST(EtiquettesSouris, DroppedLabelIsMovedAndResetPutsItBack) {
  Dessin d;
  ajouter_eau(d.doc, {{"Ca", 3}, {"HCO3", 3}}, "1", "L", "Lez");
  d.dessiner('E', 720);
  deplacer_etiquette(d.doc, d.page, {1, 'B'}, {360, 72});
  const EtiquetteAnalyse& e = d.doc.piper_etiquettes_L[1];
  EXPECT_TRUE(e.deplacee);
  EXPECT_EQ(e.etiquette_x, 500);
  EXPECT_EQ(e.etiquette_y, 100);
  d.dessiner('E', 720);
  EXPECT_EQ(e.etiquette_x, 500) << "drawing keeps a moved label";
  effacer_etiquettes(d.doc);
  EXPECT_EQ(d.doc.piper_etiquettes_L.nb_deplacees(), 0);
  d.dessiner('E', 720);
  EXPECT_EQ((Point{e.etiquette_x, e.etiquette_y}), d.point('B', 1));
  EXPECT_EQ(lettre_repere('B'), 'L');
  EXPECT_EQ(lettre_repere('C'), 'C');
}

}  // namespace
}  // namespace ionaris::test
