// The zone test of ternary diagrams: points on both sides of every kind of line and
// exactly on one, the first matching zone row, the scan of the triangle, the
// rebuilt table (never a group above 30), the sort of the zone table.

#include "diagrams/zones_ternaires.h"

#include <gtest/gtest.h>

#include "core/fichiers/fichier_ternaire.h"

namespace ionaris::test {
namespace {

// Checks the zone test step by step on grids built in memory. A grid of lines becomes a list of
// straight lines, and a point gets a signature with one sign and one letter per line. That
// signature is looked up in the zone table to give the group, the text and the row. The scan
// collects the distinct signatures found in the triangle, and the rebuilding step turns such a set
// into a numbered zone table. Row 0 of the grids is not data, so the rows written here start at 1.
GrilleTexte table_lignes(std::initializer_list<std::array<int, 4>> lignes) {
  GrilleTexte g = table_lignes_vide(static_cast<int>(lignes.size()));
  int r = 0;
  for (const auto& l : lignes) {
    ++r;
    g.ecrire(cl_n, r, std::to_string(r));
    for (int c = 0; c < 4; ++c) g.ecrire(cl_x1 + c, r, std::to_string(l[static_cast<size_t>(c)]));
  }
  return g;
}

TEST(SignatureZone, BothSidesOfEveryKindOfLineAndExactlyOnOne) {
  struct Cas {
    const char* genre;
    std::array<int, 4> ligne;
    double x, y;
    const char* attendu;
  };
  // The y of the line at the point decides. The rising line has 800 - 400 x 400 / 800 = 600 at x =
  // 500, so 601 and 600 give "+" and 599 gives "-". The vertical one is at 200 - 600 = -400 for x
  // = 499 and at 800 for x = 501, so the same y = 500 changes sign between the two.
  const Cas cas[] = {
      // y downwards: "+" is on or below the line as seen.
      {"rising", {100, 800, 900, 400}, 500, 601, "+A"},
      {"rising", {100, 800, 900, 400}, 500, 599, "-A"},
      {"rising", {100, 800, 900, 400}, 500, 600, "+A"},
      {"falling", {100, 200, 900, 600}, 300, 300, "+A"},
      {"falling", {100, 200, 900, 600}, 300, 299.999, "-A"},
      {"falling", {100, 200, 900, 600}, 700, 501, "+A"},
      {"horizontal", {0, 510, 1000, 510}, 123, 510, "+A"},
      {"horizontal", {0, 510, 1000, 510}, 123, 509.5, "-A"},
      {"horizontal", {0, 510, 1000, 510}, 900, 700, "+A"},
      // X1 = X2 is taken as an extent of 1: the line climbs 600 units per unit of x.
      {"vertical", {500, 200, 500, 800}, 500, 200, "+A"},
      {"vertical", {500, 200, 500, 800}, 500, 199, "-A"},
      {"vertical", {500, 200, 500, 800}, 499, 500, "+A"},
      {"vertical", {500, 200, 500, 800}, 501, 500, "-A"},
      {"reversed ends", {900, 400, 100, 800}, 500, 600, "+A"},
      {"reversed ends", {900, 400, 100, 800}, 500, 599, "-A"},
  };
  for (const Cas& c : cas) {
    const auto d = droites_zones(table_lignes({c.ligne}));
    EXPECT_EQ(signature(d, c.x, c.y), c.attendu) << c.genre << " (" << c.x << ", " << c.y << ")";
  }
}

TEST(SignatureZone, LettersFollowTheLinesAndNonNumbersCountAsZero) {
  // At y = 400 the point is above A (500), below B (300) and above C (700), hence "-A+B-C".
  GrilleTexte g = table_lignes({{0, 500, 1000, 500}, {0, 300, 1000, 300}, {0, 700, 1000, 700}});
  EXPECT_EQ(signature(droites_zones(g), 10, 400), "-A+B-C");
  g.ecrire(cl_y1, 2, "abc");
  g.ecrire(cl_y2, 2, "abc");  // line B is now y = 0
  EXPECT_EQ(signature(droites_zones(g), 10, 400), "-A+B-C");
  // With B at y = 0 the point at 400 has the same sign as before, so only a point above 0 shows
  // that the line moved.
  EXPECT_EQ(signature(droites_zones(g), 10, -1), "-A-B-C");
}

TEST(ZoneDuPoint, FirstMatchingRowGivesGroupAndTextElseThirty) {
  const GrilleTexte lignes = table_lignes({{0, 500, 1000, 500}});
  GrilleTexte zones = table_zones_vide(3);
  // Rows 1 and 2 share the signature "+A" to show that the search stops at the first. "-Z" names a
  // line that does not exist and can match no point.
  const char* rangs[3][4] = {{"1", "+A", "5", "bas"}, {"2", "+A", "6", "double"}, {"3", "-Z", "7", "?"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) zones.ecrire(c, r + 1, rangs[r][c]);
  const TestZones t(lignes, zones);
  const ZoneDuPoint bas = t.zone_du_point(10, 600);
  EXPECT_EQ(bas.groupe, "5");
  EXPECT_EQ(bas.texte, "bas");
  EXPECT_EQ(bas.rang, 1);
  const ZoneDuPoint haut = t.zone_du_point(10, 400);  // "-A": no row
  EXPECT_EQ(haut.groupe, "30");
  EXPECT_EQ(haut.texte, "");
  // Zone rows start at 1, so 0 stands for no match.
  EXPECT_EQ(haut.rang, 0);
}

TEST(ScanTriangle, TwoCrossingLinesGiveAtMostFourSurfaces) {
  EXPECT_EQ(zones_pour_droites(2), 4);
  struct Cas {
    std::array<int, 4> a, b;
    size_t surfaces;
  };
  // Parallel lines cannot give the fourth combination, below the lower line but above the upper
  // one. In the third case the samples end at y = 900, above both lines, which leaves the single
  // signature "-A-B".
  const Cas cas[] = {
      {{500, 900, 500, 120}, {0, 600, 1000, 600}, 4},     // crossing inside
      {{0, 300, 1000, 300}, {0, 600, 1000, 600}, 3},      // parallel: three bands
      {{0, 950, 1000, 950}, {0, 1000, 1000, 1000}, 1},    // both below the triangle
      {{200, 900, 800, 100}, {800, 900, 200, 100}, 4},    // an X through the middle
  };
  for (const Cas& c : cas) {
    const auto s = signatures_triangle(droites_zones(table_lignes({c.a, c.b})));
    EXPECT_EQ(s.size(), c.surfaces);
    EXPECT_LE(s.size(), 4u);
  }
}

TEST(ScanTriangle, SamplesStayInsideTheBigTriangle) {
  int n = 0, hors = 0;
  parcourir_triangle([&](int x, int y) {
    ++n;
    // These bounds are the box around the triangle. They do not check the slanted sides, which is
    // why (300, 130) and (700, 130), inside the box but beside the tip, are tested separately
    // below.
    if (y > 900 || y < 120 || x < 50 || x > 950) ++hors;
  });
  EXPECT_GT(n, 80000);
  EXPECT_EQ(hors, 0);
  EXPECT_TRUE(dans_grand_triangle(500, 130));
  EXPECT_FALSE(dans_grand_triangle(300, 130));
  EXPECT_FALSE(dans_grand_triangle(700, 130));
}

TEST(ReconstruireZones, GroupsCountDownAndNeverPassThirty) {
  // The values 30 and 31 stand on each side of the limit.
  for (int k : {2, 4, 30, 31, 45}) {
    std::set<std::string> s;
    // Starting at 100 keeps three digits in each name, so the text order of the set is also the
    // order of i.
    for (int i = 0; i < k; ++i) s.insert("s" + std::to_string(100 + i));
    GrilleTexte zones;
    reconstruire_zones(zones, s);
    ASSERT_EQ(zones.nb_lignes(), k + 1) << k;
    EXPECT_EQ(zones.cellule(cz_signature, 1), "s100");
    EXPECT_EQ(zones.cellule(cz_groupe, k), "1") << k;
    EXPECT_EQ(zones.cellule(cz_texte, k), "g1") << k;
    for (int j = 1; j <= k; ++j) {
      const int g = std::stoi(zones.cellule(cz_groupe, j));
      // For k = 31, rows 1 and 2 both get 30 and row 31 gets 1. For k = 45 the first 16 rows share
      // group 30.
      EXPECT_EQ(g, std::min(k - j + 1, 30)) << k << " row " << j;
      EXPECT_EQ(zones.cellule(cz_n, j), std::to_string(j));
    }
  }
}

TEST(TrierZones, NumbersAsNumbersTextsAsTextsThenRenumbered) {
  // Each case sorts a fresh copy, since a table already sorted would hide a sort that does
  // nothing.
  const auto remplir = [] {
    GrilleTexte z = table_zones_vide(4);
    const char* rangs[4][6] = {{"1", "+A-B", "10", "b", "5", "1"},
                               {"2", "-A-B", "9", "a", "40", "2"},
                               {"3", "+A+B", "2", "d", "300", "3"},
                               {"4", "-A+B", "30", "c", "7", "4"}};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 6; ++c) z.ecrire(c, r + 1, rangs[r][c]);
    return z;
  };
  struct Cas {
    int colonne;
    bool croissant;
    std::array<const char*, 4> y;  // column Y names the former row
  };
  // The X values 5, 40, 300 and 7 would come out as 300, 40, 5, 7 if they were compared as text.
  const Cas cas[] = {
      {cz_groupe, true, {"3", "2", "1", "4"}},      // 2, 9, 10, 30 (not 10, 2, 30, 9)
      {cz_groupe, false, {"4", "1", "2", "3"}},
      {cz_x, true, {"1", "4", "2", "3"}},
      {cz_texte, true, {"2", "1", "4", "3"}},
      {cz_signature, true, {"3", "1", "4", "2"}},  // '+' before '-'
  };
  for (const Cas& c : cas) {
    GrilleTexte z = remplir();
    trier_zones(z, c.colonne, c.croissant);
    for (int r = 1; r <= 4; ++r) {
      EXPECT_EQ(z.cellule(cz_y, r), c.y[static_cast<size_t>(r - 1)]) << c.colonne << " row " << r;
      // The sort rewrites the number column to 1, 2, 3, 4, so the former row can be read only from
      // column Y.
      EXPECT_EQ(z.cellule(cz_n, r), std::to_string(r));
    }
  }
}

}  // namespace
}  // namespace ionaris::test
