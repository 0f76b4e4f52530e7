// The irrigation diagrams on the recording canvas, on a page 1000 wide so that
// device units are logical units: the class lines of the three backgrounds, three
// points, and what is left out.
#include <gtest/gtest.h>

#include <algorithm>

#include "diagrams/Diag_piper.h"
#include "diagrams/Graph_divers.h"
#include "diagrams/RecordingCanvas.h"

namespace ionaris {
namespace {

constexpr Couleur teal{0, 128, 128};

// Waters in mg/L: (conductivity, Ca, Mg, Na, K, group).
struct Eau {
  const char* conductivite;
  double ca, mg, na, k;
  const char* groupe = "1";
};

// Ca = Mg = 2 and Na = 4 meq/L: SAR 2.83, Na % 50.
constexpr Eau reference{"750", 40.08, 24.305, 4 * 22.98977, 0};

struct Banc {
  Document doc;
  IonTable ions;
  Palette palette = palette_defaut();
  DiagramPage page;
  RecordingCanvas canvas;
  ResultatDessin res;

  explicit Banc(const std::vector<Eau>& eaux) {
    init_piper(doc);
    AnalysisTable& t = doc.table;
    t.fixer_nb_lignes(static_cast<int>(eaux.size()) + 1);
    t.nb_analyses = static_cast<int>(eaux.size());
    auto ecrire = [&](const char* col, int l, const std::string& v) { t.ecrire(t.indice_colonne_silencieux(col), l, v); };
    for (size_t i = 0; i < eaux.size(); ++i) {
      const int l = static_cast<int>(i) + 1;
      const Eau& e = eaux[i];
      ecrire("n", l, std::to_string(l));
      ecrire("c25°C", l, e.conductivite);
      ecrire("Ca", l, std::to_string(e.ca));
      ecrire("Mg", l, std::to_string(e.mg));
      ecrire("Na", l, std::to_string(e.na));
      ecrire("K", l, std::to_string(e.k));
      ecrire("Groupe", l, e.groupe);
    }
  }
  const ResultatDessin& dessiner(const ReglagesDivers& r) {
    canvas.traces.clear();
    res = dessiner_divers({&doc, &ions, &palette, nullptr, '.'}, r, page, mode_fichier, canvas, 1000, 1000);
    return res;
  }
  // The lines drawn with the class pen.
  std::vector<std::pair<Point, Point>> lignes_de_classe() const {
    std::vector<std::pair<Point, Point>> v;
    for (const Trace* t : canvas.de_genre(GenreTrace::ligne))
      if (t->plume.couleur == teal && t->plume.epaisseur == 2) v.push_back({t->points[0], t->points[1]});
    return v;
  }
  bool ligne_de_classe(Point a, Point b) const {
    const auto v = lignes_de_classe();
    return std::find(v.begin(), v.end(), std::pair{a, b}) != v.end();
  }
};

ReglagesDivers type_et_grandeur(TypeDivers t, GrandeurSodium g) {
  ReglagesDivers r = reglages_divers(t);
  r.grandeur = g;
  return r;
}

TEST(DessinDivers, ClassLinesOfTheLogarithmicBackgrounds) {
  Banc b({reference});
  struct Cas {
    TypeDivers type;
    GrandeurSodium grandeur;
    Point a, b;
  };
  const Cas cas[] = {
      // Wilcox log, S1/S2: (100, 10) to (5000, 2.5) with SAR; with Na % the constants
      // × 3.125, (100, 31.25) to (5000, 7.8125), land on the same place.
      {TypeDivers::wilcox_log, GrandeurSodium::sar, {200, 581}, {900, 745}},
      {TypeDivers::wilcox_log, GrandeurSodium::na, {200, 581}, {900, 745}},
      {TypeDivers::wilcox_log, GrandeurSodium::esp, {200, 581}, {900, 745}},
      // Riverside: (20, 13) to (10 000, 1), (20, 22.5) to (10 000, 4), (20, 32) to (10 000, 8).
      {TypeDivers::riverside, GrandeurSodium::sar, {200, 516}, {900, 778}},
      {TypeDivers::riverside, GrandeurSodium::sar, {200, 308}, {900, 712}},
      {TypeDivers::riverside, GrandeurSodium::sar, {200, 100}, {900, 625}},
      // Riverside: the line at the 100 µS/cm tick up to 25.8; the line Y = 0.
      {TypeDivers::riverside, GrandeurSodium::sar, {381, 800}, {381, 800 - 564}},
      {TypeDivers::riverside, GrandeurSodium::sar, {200, 800}, {900, 800}},
      // The left bar's lines at 13 and 22.5.
      {TypeDivers::riverside, GrandeurSodium::sar, {95, 516}, {148, 516}},
      {TypeDivers::riverside, GrandeurSodium::sar, {95, 308}, {148, 308}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << static_cast<int>(c.grandeur) << " ("
                                    << c.a.x << ", " << c.a.y << ")");
    b.dessiner(type_et_grandeur(c.type, c.grandeur));
    EXPECT_TRUE(b.ligne_de_classe(c.a, c.b));
  }
}

TEST(DessinDivers, ClassLinesOfWilcox) {
  Banc b({reference});
  b.dessiner(reglages_divers(TypeDivers::wilcox));
  // The 800 µS/cm line up to 62.4 %, the 2000 one up to 75.87 %.
  EXPECT_TRUE(b.ligne_de_classe({360, 800}, {360, 363}));
  EXPECT_TRUE(b.ligne_de_classe({600, 800}, {600, 269}));
  // The border: the 2978 line, then the top line to (0, 100).
  bool bord = false;
  for (const Trace* t : b.canvas.de_genre(GenreTrace::polyligne))
    bord = bord || t->points == std::vector<Point>{{796, 800}, {796, 160}, {200, 100}};
  EXPECT_TRUE(bord);
  // The qualification texts where the grid places them, "Excellente" at (209, 33).
  const Trace* excellente = b.canvas.texte_trouve("Excellente");
  ASSERT_NE(excellente, nullptr);
  EXPECT_EQ(excellente->rect.gauche, 242);
  EXPECT_EQ(excellente->rect.haut, 569);
  ReglagesDivers sans = reglages_divers(TypeDivers::wilcox);
  sans.afficher_qualificatifs = false;
  b.dessiner(sans);
  EXPECT_EQ(b.canvas.texte_trouve("Excellente"), nullptr);
}

TEST(DessinDivers, ThreePointsAndTheirRecords) {
  // At 750 µS/cm; on the right frame of Wilcox log (5000); beyond it (6000).
  Banc b({reference, {"5000", 40.08, 24.305, 4 * 22.98977, 0}, {"6000", 40.08, 24.305, 4 * 22.98977, 0}});
  const ResultatDessin& r = b.dessiner(reglages_divers(TypeDivers::wilcox_log));
  const std::vector<PointDivers> p = points_divers(r);
  ASSERT_EQ(p.size(), 3u);
  const PointDivers attendus[] = {{561, 738, 1}, {900, 738, 2}, {933, 738, 3}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(p[i].x, attendus[i].x);
    EXPECT_EQ(p[i].y, attendus[i].y);
    EXPECT_EQ(p[i].ligne, attendus[i].ligne);
  }
  EXPECT_EQ(r.points_dessines, 3);
  // Group 1 is a triangle (3 sides) centred on each point: its vertices round it.
  const auto polygones = b.canvas.de_genre(GenreTrace::polygone);
  ASSERT_GE(polygones.size(), 3u);
  int x_min = 10000, x_max = 0;
  for (const Point& q : polygones[0]->points) x_min = std::min(x_min, q.x), x_max = std::max(x_max, q.x);
  EXPECT_LT(x_min, 561);
  EXPECT_GT(x_max, 561);
  // On Wilcox, Na % 50 at 750 µS/cm.
  const ResultatDessin& w = b.dessiner(reglages_divers(TypeDivers::wilcox));
  EXPECT_EQ(points_divers(w)[0].x, 350);
  EXPECT_EQ(points_divers(w)[0].y, 450);
  // Beyond 3700 µS/cm the Wilcox point stays at 3700.
  EXPECT_EQ(points_divers(w)[1].x, 940);
}

TEST(DessinDivers, UnusableConductivitiesAreLeftOutAndTheRestIsDrawn) {
  Banc b({reference, {"n.a.", 40, 24, 90, 0}, {"-3", 40, 24, 90, 0}, {"0", 40, 24, 90, 0},
          {"900", 40, 24, 90, 0}});
  b.doc.piper_styles.ecrire(col_legende, 1, "Karst");
  const ResultatDessin& r = b.dessiner(reglages_divers(TypeDivers::riverside));
  const auto p = points_divers(r);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].ligne, 1);
  EXPECT_EQ(p[1].ligne, 5);
  for (const char* attendu : {"<n.a.>", "pour l'échantillon 2", "<-3>", "pour l'échantillon 3",
                              "nulle pour l'échantillon n°4", "3 analyse(s)"})
    EXPECT_NE(r.erreur.find(attendu), std::string::npos) << attendu << "\n" << r.erreur;
  // The legend is drawn all the same.
  EXPECT_NE(b.canvas.texte_trouve("Karst"), nullptr);
}

TEST(DessinDivers, HiddenGroupsAndValuesAboveTheScale) {
  Banc b({reference, {"750", 40.08, 24.305, 4 * 22.98977, 0, "2"}, {"750", 1, 1, 3000, 0}, {"750", 40, 24, 90, 0, "77"}});
  b.doc.piper_styles.ecrire(col_affiche, 2, "");
  const ResultatDessin& r = b.dessiner(reglages_divers(TypeDivers::riverside));
  const auto p = points_divers(r);
  // Group 2 hidden and group 77 unknown: neither drawn nor recorded.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[1].ligne, 3);
  // A SAR above 32 is drawn at 33.
  EXPECT_EQ(p[1].y, 800 - 722);
}

TEST(DessinDivers, NearestDrawnPoint) {
  const std::vector<PointDivers> points{{561, 738, 1}, {900, 738, 4}};
  struct Cas {
    Point souris;
    int ligne;
  };
  const Cas cas[] = {{{560, 740}, 1}, {{880, 700}, 4}, {{700, 738}, 1}, {{10, 10}, 0}};
  for (const Cas& c : cas) EXPECT_EQ(point_proche_divers(points, c.souris), c.ligne) << c.souris.x;
  EXPECT_EQ(point_proche_divers({}, {561, 738}), 0);
}

}  // namespace
}  // namespace ionaris
