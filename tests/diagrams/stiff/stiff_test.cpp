// The Stiff sheet: layout, polygons, the slots of the bands, the refused settings,
// "Zoom tout" and the graph papers.

#include <gtest/gtest.h>

#include <cmath>

#include "../eaux/eaux_aide.h"
#include "diagrams/Diag_stiff.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// Draws Stiff polygons on a recording canvas and compares their vertices, names, pens and grid
// lines with values computed by hand. The fixture holds the data its diagram works on, and
// dessiner clears the canvas first, so polygones and noms describe the last drawing only; their
// traces must be copied before drawing again. Settings are changed through diag.reglages between
// two drawings. Layout, scale, vertex, zoom and graph-paper functions are tested directly as well,
// which ties the drawn figures to the arithmetic behind them.
struct Stiff {
  Document doc = document_vide();
  IonTable ions;
  DiagramPage page;
  RecordingCanvas canvas;
  // Declared last because it is built from doc, ions and page, which must exist first.
  DiagStiff diag{ContexteStiff{&doc, &ions, nullptr, nullptr, '.'}, page};
  // An A4 page: 1000 × 1414 device units, so device = logical.
  ResultatStiff dessiner(char mode = 'E', int largeur = 1000, int hauteur = 1414) {
    canvas.traces.clear();
    return diag.traite_canvas(mode, canvas, largeur, hauteur);
  }
  std::vector<const Trace*> polygones() const { return canvas.de_genre(GenreTrace::polygone); }
  std::vector<std::string> noms() const {
    std::vector<std::string> v;
    // Keeps texts that begin with "eau" in drawing order. The compact mode writes a leading space,
    // as in " eau1", so its names would not be found here.
    for (const Trace* t : canvas.de_genre(GenreTrace::texte))
      if (t->texte.rfind("eau", 0) == 0) v.push_back(t->texte);
    return v;
  }
};

TEST(Stiff, LayoutHoldsThirteenBandsInOneColumnOfAnA4Page) {
  struct Cas {
    int n;
    size_t colonnes;
    int largeur, xl0;
  };
  // One column is centred: (1000 - 300) ÷ 2 = 350. A fourteenth water brings two narrower columns
  // of seven bands each.
  const Cas cas[] = {{13, 1, 300, 350}, {14, 2, 240, 160}};
  for (const Cas& c : cas) {
    const MiseEnPageStiff m = mise_en_page_stiff(1414, c.n, ReglagesStiff{});
    ASSERT_EQ(m.colonnes.size(), c.colonnes) << c.n;
    EXPECT_EQ(m.colonnes[0].largeur, c.largeur);
    EXPECT_EQ(m.colonnes[0].xl, c.xl0);
    // The bands are centred vertically: 13 of them start at (1414 - 1300) ÷ 2 = 57, 7 of them at
    // 357.
    EXPECT_EQ(m.colonnes[0].haut, (1414 - m.colonnes[0].nb * 100) / 2);
  }
  const MiseEnPageStiff deux = mise_en_page_stiff(1414, 14, ReglagesStiff{});
  EXPECT_EQ(deux.colonnes[1].xl, 660);
  EXPECT_EQ(deux.colonnes[1].nb, 7);
  // Bands are numbered from 0 across the columns, so the second column begins with the eighth
  // water.
  EXPECT_EQ(deux.colonnes[1].premiere_bande, 7);
  ReglagesStiff compact;
  compact.compact = true;
  const MiseEnPageStiff c = mise_en_page_stiff(1414, 5, compact);
  EXPECT_EQ(c.pas, 150);
  EXPECT_EQ(c.niveaux, 130);
  EXPECT_EQ(c.colonnes[0].largeur, 500);
  EXPECT_EQ(c.colonnes[0].bas - c.colonnes[0].haut, 300);
  // Band 4 gets no offset of its own, since compact waters share one frame. The top lies 110 above
  // the frame so that the three levels, 130 apart, fall at 20, 150 and 280 inside its 300 units.
  EXPECT_EQ(haut_bande(c, c.colonnes[0], 4, true), c.colonnes[0].haut + 40 - 150);
}

TEST(Stiff, FullScaleReachesTheEdgeOfTheFrame) {
  // A value equal to the scale takes half of the width, 150 of 300, because each side of the
  // polygon has only half the frame.
  EXPECT_EQ(echelle_stiff(3, 300, 3), 150);
  EXPECT_EQ(echelle_stiff(1.5, 300, 3), 75);
  EXPECT_EQ(echelle_stiff(1, 240, 0), 0);  // no division by a zero scale
  ValeursStiff v;
  v.na_k = 3;
  const auto s = sommets_stiff(100, 30, 350, 300, 3, v);
  EXPECT_EQ(s[0], (Point{350, 130}));  // the left edge of the frame
  // Calcium was left unset, so its vertex sits on the centre line, 350 + 150, at the second level,
  // 100 + 2 × 30.
  EXPECT_EQ(s[1], (Point{500, 160}));
}

TEST(Stiff, EachOccupiedSlotIsDrawnOnceInSlotOrder) {
  struct Cas {
    std::vector<std::string> emplacements;
    std::vector<std::string> noms;
  };
  // In the first case eau1 has slot 4, eau2 slot 1 and eau3 slot 3: names follow the order of
  // adding, bands follow the slots, and the empty slot 2 takes no band.
  const Cas cas[] = {
      {{"4", "1", "3"}, {"eau2", "eau3", "eau1"}},  // slots 1, 3, 4
      {{"1", "2", "4"}, {"eau1", "eau2", "eau3"}},  // the third band shows slot 4
  };
  for (const Cas& c : cas) {
    Stiff s;
    for (const auto& e : c.emplacements) ajouter_analyse(s.doc, {{"Stiff", e}, {"Ca", "40"}});
    const ResultatStiff r = s.dessiner();
    EXPECT_EQ(r.eaux, 3);
    EXPECT_EQ(s.polygones().size(), 3u);
    EXPECT_EQ(s.noms(), c.noms);
  }
}

TEST(Stiff, WatersThePageCannotHoldAreCountedNotDrawnOffIt) {
  Stiff s;
  for (int k = 1; k <= 40; ++k) ajouter_analyse(s.doc, {{"Stiff", std::to_string(k)}, {"Ca", "40"}});
  const ResultatStiff r = s.dessiner();
  // Two columns of 13 bands at the default distance give 26 places.
  EXPECT_EQ(r.eaux, 26);
  EXPECT_EQ(r.laissees, 14);
  EXPECT_EQ(r.erreur, message_laissees(nullptr, 14));
  for (const Trace* p : s.polygones())
    for (const Point& q : p->points) {
      // Every vertex is tested, because a band drawn off the page would still count as a polygon
      // on the recording canvas.
      EXPECT_GE(q.y, 0);
      EXPECT_LT(q.y, 1414);
    }
  s.diag.reglages.distance = 50;  // 26 bands a column: all fit
  const ResultatStiff serre = s.dessiner();
  EXPECT_EQ(serre.eaux, 40);
  // The message about waters left out belongs to one drawing and is gone once all of them fit.
  EXPECT_TRUE(serre.erreur.empty()) << serre.erreur;
}

TEST(Stiff, SettingsOfZeroOrLessAreRefusedAndTheLastGoodOnesDrawn) {
  struct Cas {
    // A plain function pointer is enough: the lambdas below capture nothing and so convert to it.
    void (*changer)(ReglagesStiff&);
    const char* nom;
  };
  // The names are compared exactly through the message, so the space at the end of "Max (meq) "
  // counts. The line spacing of zero is tried with the graph papers switched on.
  const Cas cas[] = {
      {[](ReglagesStiff& r) { r.pas = 0; }, "Pas (meq)"},
      {[](ReglagesStiff& r) { r.pas = -0.5; }, "Pas (meq)"},
      {[](ReglagesStiff& r) { r.max = 0; }, "Max (meq) "},
      {[](ReglagesStiff& r) { r.distance = 0; }, "distance entre polygone"},
      {[](ReglagesStiff& r) { r.taille_ions = -3; }, "Taille (Na+.."},
      {[](ReglagesStiff& r) { r.grilles = true; r.interligne = 0; }, "Interligne"},
      {[](ReglagesStiff& r) { r.f_div = 0; }, "diviseur (selon l'imprimante)"},
  };
  for (const Cas& c : cas) {
    Stiff s;
    ajouter_analyse(s.doc, {{"Stiff", "1"}, {"Na", "23"}});
    // This drawing with valid settings provides the last good ones that the refused drawing must
    // fall back on.
    s.dessiner();
    // Copied by value: the trace it comes from is cleared by the next drawing.
    const auto avant = s.polygones().front()->points;
    c.changer(s.diag.reglages);
    const ResultatStiff r = s.dessiner();
    EXPECT_EQ(r.erreur, message_reglage_refuse(nullptr, c.nom)) << c.nom;
    ASSERT_EQ(s.polygones().size(), 1u) << c.nom;
    // The whole list of vertices must match, so a change of either the scale or the layout would
    // show.
    EXPECT_EQ(s.polygones().front()->points, avant) << c.nom;
  }
}

TEST(Stiff, NoWaterWhileTheTableHoldsAnalysesIsSaid) {
  Stiff s;
  // With an empty table there is nothing to point out; the flag needs analyses of which none has a
  // slot.
  EXPECT_FALSE(s.dessiner().aucune_eau);
  ajouter_analyse(s.doc, {{"Ca", "40"}});
  EXPECT_TRUE(s.dessiner().aucune_eau);
}

TEST(Stiff, ZoomToutKeepsTheFirstSignificantDigit) {
  struct Cas {
    double lue;
    std::optional<double> attendu;
  };
  // The digit is cut, not rounded: 3.99999 gives 3. 0.3 must stay 0.3 although 0.3 ÷ 0.1 is
  // slightly below 3 in floating point, where a bare truncation would give 0.2. Values at or near
  // zero give no scale.
  const Cas cas[] = {{4.73, 4}, {0.0473, 0.04}, {40, 40}, {3.99999, 3}, {0.3, 0.3}, {0.000001, std::nullopt}, {0, std::nullopt}};
  for (const Cas& c : cas) {
    const auto z = zoom_tout(c.lue);
    // Stops here on a mismatch, before either optional is read.
    ASSERT_EQ(z.has_value(), c.attendu.has_value()) << c.lue;
    if (z) {
      EXPECT_NEAR(*z, *c.attendu, 1e-12) << c.lue;
    }
  }
}

TEST(Stiff, CompactModeOutlinesEveryWaterInItsGroupColour) {
  Stiff s;
  s.diag.reglages.compact = true;
  ajouter_analyse(s.doc, {{"Stiff", "1"}, {"Ca", "40"}, {"Groupe", "2"}});
  ajouter_analyse(s.doc, {{"Stiff", "2"}, {"Ca", "80"}, {"Groupe", "3"}});
  s.dessiner();
  const auto p = s.polygones();
  ASSERT_EQ(p.size(), 2u);
  // The group number is the index in the palette, and the outline takes the fill colour of the
  // pair, not its border colour.
  EXPECT_EQ(p[0]->plume.couleur, palette_defaut()[2].fond);
  EXPECT_EQ(p[1]->plume.couleur, palette_defaut()[3].fond);
  EXPECT_EQ(p[0]->brosse.style, StyleBrosse::vide);
  // The height of a vertex depends on its level only, so two waters with different calcium can be
  // compared on their first vertex.
  EXPECT_EQ(p[0]->points[0].y, p[1]->points[0].y);  // the same band
  EXPECT_NE(s.canvas.texte_trouve(" eau1"), nullptr);
}

TEST(Stiff, SquaredPaperStepFollowsThePrinterCalibrationOnlyWhenPrinting) {
  DiagramPage page;
  page.fixer_page(1000, 1414);
  const auto ecran = traits_grille(GrilleStiff::quadrille, 30, page, 1.0);
  const auto imprime = traits_grille(GrilleStiff::quadrille, 30, page, 2.0);
  // Small step dim(30) ÷ 3 = 10, large square 100; horizontal lines first.
  ASSERT_GE(ecran.size(), 3u);
  EXPECT_EQ(ecran[0].a.y - ecran[1].a.y, 10);
  // The last argument multiplies the step: 10 becomes 20.
  EXPECT_EQ(imprime[0].a.y - imprime[1].a.y, 20);
  EXPECT_TRUE(ecran[0].gras);
  EXPECT_FALSE(ecran[1].gras);
  // Every tenth line is thick, which forms the large square of 10 × 10.
  EXPECT_TRUE(ecran[10].gras);

  Stiff s;
  s.diag.reglages.grilles = true;
  s.diag.reglages.grille = GrilleStiff::quadrille;
  s.diag.reglages.f_mul = 3;
  // The mode 'P' brings in the calibration factor set just above; the whole division comes first,
  // 25 ÷ 3 = 8, then 8 × 3 = 24.
  s.dessiner('P');
  const auto lignes = s.canvas.de_genre(GenreTrace::ligne);
  EXPECT_EQ(lignes[0]->points[0].y - lignes[1]->points[0].y, 24);  // dim(25) ÷ 3 × 3
  EXPECT_EQ(lignes[0]->plume.epaisseur, 2);
  EXPECT_EQ(lignes[0]->plume.couleur, (Couleur{0, 0, 128}));
}

TEST(Stiff, AxonometricPapersHaveTheirSlopes) {
  DiagramPage page;
  page.fixer_page(1000, 1000);
  const auto h = traits_grille(GrilleStiff::axono_horizontale, 25, page, 1);
  EXPECT_EQ(h[0].a, (Point{0, -2000}));
  // 1732 is 1000 × √3, so over the page width the line falls at 60° to the horizontal.
  EXPECT_EQ(h[1].b, (Point{1000, -2000 + 1732}));
  const auto v = traits_grille(GrilleStiff::a90_135_135, 25, page, 1);
  EXPECT_EQ(v[1].b, (Point{-2000 + 2000, 2000}));
  // A step of zero gives no line at all.
  EXPECT_TRUE(traits_grille(GrilleStiff::a90_120_150, 0, page, 1).empty());
}

TEST(StiffEauxReelles, EveryVertexLandsOnItsHandComputedMeq) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  Stiff s;
  const auto analyses = ajouter_eaux_reelles(s.doc, "Stiff", 3, 2);
  ASSERT_EQ(analyses.size(), 2u);
  s.diag.reglages.max = 20;
  s.diag.reglages.pas = 5;
  // 1.5 device units per logical unit, an A4 page of 1000 × 1414 logical units.
  const ResultatStiff r = s.dessiner('E', 1500, 2121);
  ASSERT_EQ(s.polygones().size(), 2u);
  const int hauteur = 1414, pas = 100, top = (hauteur - 2 * pas) / 2;
  // With a maximum of 20, half the frame stands for 20 meq/L, or 7.5 units each; a value of 4 lies
  // 30 units from the centre at 500.
  const double xc = 350 + 150, demi = 150.0 / 20;  // logical units per meq/L
  double lue = 0;
  for (size_t i = 0; i < analyses.size(); ++i) {
    const MeqMain q = meq_a_la_main(analyses[i]);
    const double y = top + static_cast<double>(i) * pas;
    // The vertices go down the left side, then up the right side, so the outline does not cross
    // itself.
    const double attendu[6][2] = {{xc - (q.na + q.k) * demi, y + 30},  {xc - q.ca * demi, y + 60},
                                  {xc - q.mg * demi, y + 90},          {xc + (q.so4 + q.no3) * demi, y + 90},
                                  {xc + q.hco3 * demi, y + 60},        {xc + q.cl * demi, y + 30}};
    const auto& p = s.polygones()[i]->points;
    ASSERT_EQ(p.size(), 6u);
    for (int v = 0; v < 6; ++v) {
      // Device units are divided by 1.5 first; one logical unit of tolerance covers the rounding.
      EXPECT_NEAR(p[static_cast<size_t>(v)].x / 1.5, attendu[v][0], 1.0) << i << " vertex " << v;
      EXPECT_NEAR(p[static_cast<size_t>(v)].y / 1.5, attendu[v][1], 1.0) << i << " vertex " << v;
    }
    // The largest of the six plotted values over both waters, with Na + K and SO4 + NO3 taken as
    // sums because each is a single vertex.
    lue = std::max({lue, q.na + q.k, q.ca, q.mg, q.cl, q.hco3, q.so4 + q.no3});
  }
  EXPECT_NEAR(r.lue, lue, 1e-3);
}

}  // namespace
}  // namespace ionaris::test
