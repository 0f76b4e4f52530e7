// Where the titration diagram puts its frame, ticks, pKa levels, strips and
// curve, on a page 1000 device units wide (one device unit per logical unit).

#include "diagrams/pH.h"

#include <gtest/gtest.h>

#include <cmath>

#include "diagrams/RecordingCanvas.h"

namespace ionaris {
namespace {

// Draws once, in the constructor, so settings must be complete before a Dessin is built.
struct Dessin {
  RecordingCanvas c;
  DiagramPage page;
  ResultatTitrage res;
  explicit Dessin(const ReglagesDiagrammeTitrage& r) {
    res = traite_canvas_titrage('F', c, page, 1000, 1000, r, '.');
  }
  // The ends must match exactly and in the order drawn: a line recorded from b to a is not found.
  bool ligne(Point a, Point b, Couleur couleur) const {
    for (const Trace* t : c.de_genre(GenreTrace::ligne))
      if (t->points[0] == a && t->points[1] == b && t->plume.couleur == couleur) return true;
    return false;
  }
};

// A single acid of pKa 4.76 titrated by a base of equal concentration: 50 mL need 50 mL, so
// equivalence is at 50 and half-way at 25. The zeros in pka are inactive. A range of 100 mL over
// the 800-unit frame gives 8 units per mL.
ReglagesDiagrammeTitrage base_acetique() {
  ReglagesDiagrammeTitrage r;
  r.titrage.c0 = 0.1;
  r.titrage.cr = 0.1;
  r.titrage.vs = 50;
  r.titrage.ph_initial_actif = false;
  r.titrage.reactif_acide = false;
  r.titrage.pka_actif = {true, false, false};
  r.titrage.pka = {4.76, 0, 0};
  r.titrage.v_max = 100;
  r.titrage.v_pas = 10;
  return r;
}

TEST(DiagrammeTitrage, CadreGraduationsEtNiveauxPka) {
  Dessin d(base_acetique());
  const Couleur aqua{0, 255, 255}, rouge{255, 0, 0}, vert{0, 128, 0};
  EXPECT_TRUE(d.ligne({100, 900}, {900, 900}, aqua));
  EXPECT_TRUE(d.ligne({100, 900}, {100, 100}, aqua));
  // Ticks every 10 mL are 80 units apart and hang 10 units below the frame.
  for (int i = 0; i <= 10; ++i) EXPECT_TRUE(d.ligne({100 + 80 * i, 900}, {100 + 80 * i, 910}, aqua)) << i;
  for (int i = 0; i <= 14; ++i) {
    // The 14 pH units share 800 units upwards from 900, and positions are rounded: pH 1 is at 900
    // - 57.14, so 843.
    const int y = static_cast<int>(std::lround(900 - i * 800 / 14.0));
    EXPECT_TRUE(d.ligne({90, y}, {100, y}, rouge)) << i;
  }
  ASSERT_NE(d.c.texte_trouve("50"), nullptr);
  ASSERT_NE(d.c.texte_trouve("14"), nullptr);
  const int y_pka = static_cast<int>(std::lround(900 - 4.76 * 800 / 14));
  EXPECT_TRUE(d.ligne({100, y_pka}, {900, y_pka}, vert));
}

TEST(DiagrammeTitrage, CourbeSurLesPointsCalcules) {
  ReglagesDiagrammeTitrage r = base_acetique();
  // Turned off so that species curves cannot be mistaken for the titration curve.
  r.especes = StyleCourbe::aucune;
  Dessin d(r);
  // half-way, 25 mL: pH = pKa, drawn at x = 100 + 25 * 8, y = 900 - 4.76 * 800 / 14
  bool trouve = false;
  for (const Trace* t : d.c.de_genre(GenreTrace::ligne)) {
    // The curve is told from the other lines by its navy pen of width 2.
    if (t->plume.couleur != Couleur{0, 0, 128} || t->plume.epaisseur != 2) continue;
    // One unit of tolerance is 0.125 mL across and about 0.0175 pH upwards.
    if (std::abs(t->points[1].x - 300) <= 1 && std::abs(t->points[1].y - 628) <= 1) trouve = true;
  }
  EXPECT_TRUE(trouve);
  ASSERT_FALSE(d.res.courbe.equivalences.empty());
  EXPECT_NEAR(d.res.courbe.equivalences[0].volume_ajoute, 50.0, 0.1);
  EXPECT_EQ(d.res.equivalences[0], "pH(49.95)=8.093");
  // For a weak acid at 0.1 the starting pH is close to (4.76 + 1) / 2 = 2.88.
  EXPECT_EQ(d.res.libelle_initial, "pH(0)=2.883");
}

TEST(DiagrammeTitrage, BandesDesIndicateurs) {
  ReglagesDiagrammeTitrage r = base_acetique();
  Dessin d(r);
  // 2 mL beyond the frame are 16 units: strip 1 from 900 to 916, strip 2 to 932
  const int y45 = static_cast<int>(std::lround(900 - 4.5 * 800 / 14));
  bool bande1 = false, bande2 = false;
  for (const Trace* t : d.c.de_genre(GenreTrace::remplissage)) {
    // The first strip is filled from the top of the frame, pH 14, down to pH 4.5, at 900 - 257.14,
    // so 643.
    if (t->rect == Rect{900, 100, 916, y45} && t->brosse.couleur == Couleur{200, 220, 220}) bande1 = true;
    if (t->rect.gauche == 916 && t->rect.droite == 932 && t->brosse.couleur == Couleur{240, 240, 240})
      bande2 = true;
  }
  EXPECT_TRUE(bande1);
  EXPECT_TRUE(bande2);
}

TEST(DiagrammeTitrage, ReglagesRefusesDessinentLeCadreSansCourbe) {
  ReglagesDiagrammeTitrage r = base_acetique();
  r.titrage.resolution = 0;
  Dessin d(r);
  // A refused resolution leaves the curve empty with its error set, and the frame is still drawn.
  EXPECT_EQ(d.res.courbe.erreur, titrage_resolution_refusee);
  EXPECT_TRUE(d.res.courbe.points.empty());
  EXPECT_TRUE(d.ligne({100, 900}, {900, 900}, Couleur{0, 255, 255}));
  // a step of 0 falls back to a tenth of the range; a tiny one is widened
  r.titrage.resolution = 1000;
  r.titrage.v_pas = 0;
  r.titrage.ph_pas = 1e-9;
  Dessin e(r);
  // Taken literally, a pH step of 1e-9 would ask for 14 thousand million ticks. The bound leaves
  // room for the curve's own segments.
  EXPECT_LT(e.c.de_genre(GenreTrace::ligne).size(), 3000u);
}

}  // namespace
}  // namespace ionaris
