// The ternary mode of the Piper diagram: where a water lands (the same zone at
// every page size and on paper), symmetry, the zone lines solid and dashed, the
// zone texts, the names, and the waters that cannot be placed.

#include <gtest/gtest.h>

#include <cmath>

#include "diagrams/Diag_ternaire.h"
#include "diagrams/ternaire_valeurs.h"
#include "diagrams/zones_commandes.h"
#include "diagrams/zones_ternaires.h"
#include "piper_aide.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// A failed read marks the test as failed but still returns d, so the test goes on with whatever
// was filled in. The callback answers true to whatever it is asked.
DescriptionTernaire cations() {
  DescriptionTernaire d;
  EXPECT_TRUE(lire_ternaire(donnees_source() / "ternaires" / "facies_cations.ternaire.txt", d,
                            [](const std::string&) { return true; }));
  return d;
}

struct DessinTernaire : Dessin {
  // A zone line (the 50 % lines of the grid lie under some, in black).
  const Trace* zone_entre(Point a, Point b) const {
    for (const Trace* t : canvas.de_genre(GenreTrace::ligne))
      if (t->plume.couleur != noir &&
          ((t->points[0] == a && t->points[1] == b) || (t->points[0] == b && t->points[1] == a)))
        return t;
    return nullptr;
  }
  DessinTernaire() {
    reglages = reglages_ternaire(cations());
    // Waters on both sides of the zone lines, some close to them.
    const Eau eaux[] = {{{"Ca", 8}, {"Na", 1}, {"Mg", 1}},       {{"Ca", 1}, {"Na", 8}, {"Mg", 1}},
                        {{"Ca", 1}, {"Na", 1}, {"Mg", 8}},       {{"Ca", 4}, {"Na", 3}, {"Mg", 3}},
                        {{"Ca", 5.1}, {"Na", 2.45}, {"Mg", 2.45}}, {{"Ca", 4.9}, {"Na", 2.55}, {"Mg", 2.55}},
                        {{"Ca", 2}, {"Na", 2.9}, {"Mg", 5.1}}};
    // These seven waters take rows 1 to 7 in the order listed, all in group "1". The expected
    // zones and the row numbers 8 and 9 further down depend on that order.
    for (const Eau& e : eaux) ajouter_eau(doc, e);
  }
};

TEST(Ternaire, TheZoneOfAWaterIsTheSameAtEveryPageSizeAndOnPaper) {
  DessinTernaire d;
  std::vector<std::string> reference;
  const auto groupes = [&] {
    // The zones are written into the Groupe column, which the drawing also reads to decide what is
    // shown. Working on a copy keeps the drawn document the same from one page size to the next.
    Document copie = d.doc;
    affecter_zones_lot(copie.table, d.reglages.ternaire, d.ions, '.');
    std::vector<std::string> g;
    const int cg = copie.table.indice_colonne_silencieux("Groupe");
    for (int l = 1; l <= copie.table.nb_analyses; ++l) g.push_back(copie.table.cellule(cg, l));
    return g;
  };
  const ColonnesTernaire col = colonnes_ternaire(d.doc.table, d.reglages.ternaire, d.ions);
  for (const auto& [mode, cote] :
       std::vector<std::pair<char, int>>{{'E', 1000}, {'E', 480}, {'E', 2600}, {'P', 1000}, {'F', 3333}}) {
    d.page.fixer_page(cote, cote);
    d.dessiner(mode, cote);
    // Mode 'P' moves the figure 150 logical units down; the computed place knows nothing of it, so
    // the shift is added to the expected y. 'F' has no shift.
    const int decalage = mode == 'P' ? 150 : 0;
    for (int l = 1; l <= d.doc.table.nb_analyses; ++l) {
      const auto place = place_ternaire(d.doc.table, col, l, '.', false);
      ASSERT_TRUE(place);
      // Device units × 1000 / cote give logical units, and the tolerance of 2000 / cote is two
      // device units: about 4.2 logical units at 480, 0.6 at 3333.
      const Point p = d.point('C', l);
      // The drawn point is the computed place, to the device's rounding.
      EXPECT_NEAR(p.x * 1000.0 / cote, place->affichee.x, 2000.0 / cote) << mode << cote << " " << l;
      EXPECT_NEAR(p.y * 1000.0 / cote, place->affichee.y + decalage, 2000.0 / cote) << mode << cote;
    }
    const auto g = groupes();
    // The first page size supplies the reference, so that round compares it with itself; the check
    // after the loop pins the actual values.
    if (reference.empty()) reference = g;
    EXPECT_EQ(g, reference) << mode << " " << cote;
  }
  // Zone 4 is the mixed one, where no ion reaches half. Rows 5 and 6 straddle the Ca line: 5.1 of
  // 10 is 51 % and gives zone 1, 4.9 is 49 % and gives zone 4. Row 7, with Mg at 51 %, falls in
  // zone 3.
  EXPECT_EQ(reference, (std::vector<std::string>{"1", "2", "3", "4", "1", "4", "3"}));
}

TEST(Ternaire, SymmetryMirrorsEveryPointAndKeepsItsZone) {
  DessinTernaire d;
  d.dessiner();
  std::vector<Point> droits;
  for (int l = 1; l <= d.doc.table.nb_analyses; ++l) droits.push_back(d.point('C', l));
  d.reglages.ternaire.inverse = true;
  d.dessiner();
  for (int l = 1; l <= d.doc.table.nb_analyses; ++l) {
    const Point m = d.point('A', l);  // anion-triangle points when mirrored
    // The mirror axis is x = 500, so x becomes 1000 − x and y stays. Both points are rounded to
    // whole units, hence the tolerance of 1 on x.
    EXPECT_NEAR(m.x, 1000 - droits[static_cast<size_t>(l - 1)].x, 1) << l;
    EXPECT_EQ(m.y, droits[static_cast<size_t>(l - 1)].y) << l;
  }
}

TEST(Ternaire, ZoneLinesSolidOrDashedAndTheCurrentOneRed) {
  DessinTernaire d;
  d.reglages.ternaire.tirets = false;
  d.dessiner('E', 1000);
  // The triangle's base runs from x = 50 to 950 at y = 900. This line joins the middle of the base
  // to the middle of the left side, so it cuts off the lower left corner at 50 %.
  const Trace* t = d.zone_entre({500, 900}, {275, 510});
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->plume.epaisseur, 3);
  EXPECT_EQ(t->plume.couleur, (Couleur{128, 128, 128}));
  d.reglages.panneau_zones = true;
  d.reglages.ligne_courante = 2;
  d.dessiner('P', 1000);  // on paper, 150 lower
  const Trace* rouge = d.zone_entre({500, 1050}, {725, 660});
  ASSERT_NE(rouge, nullptr);
  EXPECT_EQ(rouge->plume.couleur, (Couleur{255, 0, 0}));
  d.reglages.ternaire.inverse = true;
  d.dessiner('E', 1000);
  EXPECT_NE(d.zone_entre({500, 900}, {725, 510}), nullptr);  // line A mirrored
}

TEST(Ternaire, DashesAreAnOddNumberOfPiecesWithBothEndsDrawn) {
  struct Cas {
    Point a, b;
    int piece;
    size_t traits;
  };
  // Pieces are drawn and skipped in turn, so an odd count n starts and ends with a drawn one and
  // gives (n + 1) / 2 dashes: 11 pieces give 6, 43 give 22.
  const Cas cas[] = {
      {{0, 0}, {120, 0}, 12, 6},   // 10 pieces, made 11: 6 drawn
      {{0, 0}, {132, 0}, 12, 6},   // 11 pieces
      {{0, 0}, {0, 5}, 12, 1},     // shorter than a piece: one, the whole line
      {{10, 10}, {310, 410}, 12, 22},  // length 500: 42 pieces, made 43
  };
  for (const Cas& c : cas) {
    const auto v = tirets_zone(c.a, c.b, c.piece);
    ASSERT_EQ(v.size(), c.traits) << c.b.x << "," << c.b.y;
    EXPECT_EQ(v.front().first, c.a);
    EXPECT_EQ(v.back().second, c.b);
  }
  DessinTernaire d;
  d.reglages.ternaire.tirets = true;
  d.dessiner('E', 1000);
  // Dashed, the line is no longer one trace from end to end; the first dash must instead start at
  // (500, 900) and stop where tirets_zone puts its end.
  EXPECT_EQ(d.zone_entre({500, 900}, {275, 510}), nullptr);
  EXPECT_NE(d.zone_entre({500, 900}, tirets_zone({500, 900}, {275, 510}, 12)[0].second), nullptr);
}

TEST(Ternaire, ZoneTextsAtTheirPlaceMirroredAndNotAtZero) {
  DessinTernaire d;
  // Neutral side names keep "Ca" from appearing as a name, since the last check searches the whole
  // canvas for it.
  d.reglages.ternaire.noms = {"x", "y", "z"};
  d.reglages.ternaire.zones.ecrire(cz_x, 4, "0");  // "mixte": no place
  d.dessiner('E', 1000);
  EXPECT_EQ(d.textes_en(130, 800), (std::vector<std::string>{"Ca"}));
  EXPECT_EQ(d.textes_en(480, 380), (std::vector<std::string>{"Mg"}));
  EXPECT_EQ(d.canvas.texte_trouve("mixte"), nullptr);
  d.reglages.ternaire.inverse = true;
  d.dessiner('E', 1000);
  // A text is anchored at its left edge, so mirroring must also take off its width, counted as 12
  // per character: 1000 − 130 − 24 = 846 for "Ca".
  EXPECT_EQ(d.textes_en(1000 - 130 - 12 * 2, 800), (std::vector<std::string>{"Ca"}));
  d.reglages.ternaire.nombres[2] = "1";  // one surface: no zone texts
  d.dessiner('E', 1000);
  EXPECT_EQ(d.canvas.texte_trouve("Ca"), nullptr);
}

TEST(Ternaire, NamesFollowTheSymmetry) {
  DessinTernaire d;
  d.reglages.ternaire.noms = {"bas", "droite", "gauche"};
  d.dessiner('E', 1000);
  EXPECT_EQ(d.textes_en(187, 541), (std::vector<std::string>{"gauche"}));
  EXPECT_EQ(d.textes_en(393, 910), (std::vector<std::string>{"bas"}));
  EXPECT_EQ(d.textes_en(753, 426), (std::vector<std::string>{"droite"}));
  d.reglages.ternaire.inverse = true;
  d.dessiner('E', 1000);
  // The names of the two slanted sides trade places: (187, 541) held "gauche" and now holds
  // "droite".
  EXPECT_EQ(d.textes_en(187, 541), (std::vector<std::string>{"droite"}));
  EXPECT_EQ(d.textes_en(753, 426), (std::vector<std::string>{"gauche"}));
}

TEST(Ternaire, WatersThatCannotBePlacedAreLeftOutWithOneMessage) {
  DessinTernaire d;
  // An empty water has a zero sum and Ca 1 with Na −4 sums to −3, so neither gives usable
  // percentages. They take rows 8 and 9, after the seven from the constructor.
  ajouter_eau(d.doc, {}, "1", "", "vide");
  ajouter_eau(d.doc, {{"Ca", 1}, {"Na", -4}}, "1", "", "negative");
  const ResultatDessin r = d.dessiner('E', 1000);
  ASSERT_EQ(r.informations.size(), 1u);
  EXPECT_NE(r.informations[0].find(" 8, 9"), std::string::npos) << r.informations[0];
  EXPECT_EQ(r.points_dessines, 7);
  // On paper the same two waters are left out without a message.
  EXPECT_EQ(d.dessiner('P', 1000).informations.size(), 0u);
}

}  // namespace
}  // namespace ionaris::test
