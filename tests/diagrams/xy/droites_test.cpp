// Regression, lines cut to the frame, the free segment and the frequency classes.

#include <gtest/gtest.h>

#include <cmath>

#include "diagrams/Diag_XY_droites.h"

namespace ionaris {
namespace {

// Each expected row can be redone by hand. For "scattered", b is (12 − 0.8 × 10)/4 = 1, and r² is
// cov²/(var x · var y) = 1²/(1.25 × 1) = 0.8. The flat set has no spread in y, so its r² is
// expected as 0, not 1.
TEST(RegressionXY, SmallSetsByHand) {
  struct Cas {
    const char* quoi;
    std::vector<double> x, y;
    // Counts the points given, not those that define a line: the vertical set keeps n = 3 while a,
    // b and r² stay 0.
    int n;
    double a, b, r2;
  } cas[] = {
      {"exact line", {1, 2, 3}, {2, 4, 6}, 3, 2, 0, 1},
      {"negative slope", {0, 1, 2, 3}, {9, 7, 5, 3}, 4, -2, 9, 1},
      {"flat", {1, 2, 3}, {1, 1, 1}, 3, 0, 1, 0},
      {"vertical: no line", {2, 2, 2}, {1, 5, 9}, 3, 0, 0, 0},
      // Σx 10, Σy 12, Σxy 34, Σx² 30, n 4: a = (136 − 120)/(120 − 100) = 0.8, b = 1.
      {"scattered", {1, 2, 3, 4}, {2, 2, 4, 4}, 4, 0.8, 1, 0.8},
      {"one point", {3}, {4}, 1, 0, 0, 0},
      {"none", {}, {}, 0, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    const Regression r = regression(c.x, c.y);
    EXPECT_EQ(r.n, c.n) << c.quoi;
    EXPECT_NEAR(r.a, c.a, 1e-12) << c.quoi;
    EXPECT_NEAR(r.b, c.b, 1e-12) << c.quoi;
    EXPECT_NEAR(r.r2, c.r2, 1e-12) << c.quoi;
  }
}

// Here n²·var x is 520625, a small difference between terms near 2.5 × 10^13, so a careless sum
// loses digits.
TEST(RegressionXY, LargeValuesKeepTheirDigits) {
  // Brines: conductivities near 10^5 with a step of 1 keep an exact line.
  std::vector<double> x, y;
  for (int i = 0; i < 50; ++i) {
    x.push_back(100000 + i);
    y.push_back(0.85 * (100000 + i) + 3);
  }
  const Regression r = regression(x, y);
  EXPECT_NEAR(r.a, 0.85, 1e-9);
  // The intercept lies 100000 units away from the data, so a slope error of 1e-9 already moves it
  // by 1e-4. That is why its tolerance is wider.
  EXPECT_NEAR(r.b, 3, 1e-4);
  EXPECT_NEAR(r.r2, 1, 1e-9);
}

TEST(RegressionXY, Texts) {
  Regression r;
  r.a = 0.5;
  r.b = -2.25;
  r.r2 = 0.987654;
  // The minus sign of b is set apart from its digits, and the second argument is the decimal mark.
  // In the title below, the mark applies to every number and 0.987654 is rounded to two decimals.
  EXPECT_EQ(texte_modele(r, '.'), "Y = 0.5 . x  - 2.25");
  EXPECT_EQ(texte_titre_regression(r, ','), "0,5 . X  - 2,25   R²=0,99");
}

// Segments are in data units, not pixels. The meteoric line y = 8x + 10 meets y = −100 at x =
// −110/8 = −13.75 and reaches y = 90 at x = 10, inside the frame, so only its left end is moved.
TEST(DroiteXY, CutToTheFrame) {
  const AxeXY o18{-15, 10, 5, 0}, h2{-100, 100, 20, 0};
  const AxeXY cent{0, 100, 10, 0};
  struct Cas {
    const char* quoi;
    double a, b;
    const AxeXY *x, *y;
    Segment s;
  } cas[] = {
      {"meteoric line", 8, 10, &o18, &h2, {-13.75, -100, 10, 90}},
      {"negative slope", -2, 50, &cent, &cent, {0, 50, 25, 0}},
      {"zero slope inside", 0, 40, &cent, &cent, {0, 40, 100, 40}},
      {"zero slope outside: kept whole", 0, 140, &cent, &cent, {0, 140, 100, 140}},
      {"steep", 10, 0, &cent, &cent, {0, 0, 10, 100}},
  };
  for (const Cas& c : cas) {
    const Segment s = droite_dans_cadre(c.a, c.b, *c.x, *c.y);
    EXPECT_NEAR(s.x1, c.s.x1, 1e-12) << c.quoi;
    EXPECT_NEAR(s.y1, c.s.y1, 1e-12) << c.quoi;
    EXPECT_NEAR(s.x2, c.s.x2, 1e-12) << c.quoi;
    EXPECT_NEAR(s.y2, c.s.y2, 1e-12) << c.quoi;
  }
}

// An intercept of "0" and an error of "0" drop out of the text instead of being written as + 0 and
// +-0.
TEST(DroiteXY, RelationText) {
  EXPECT_EQ(texte_relation("TDS", "0.85", "c25°C", "0", "0"), "TDS = 0.85 x c25°C");
  EXPECT_EQ(texte_relation("TDS", "0.85", "c25°C", "12", "5"), "TDS = 0.85 x c25°C + 12  +-5");
}

TEST(DroiteXY, FreeSegmentOnLinearAndLogAxes) {
  const AxeXY lin{0, 100, 10, 0};
  // The ends are canvas points, with y growing downwards: (100, 900) is the data origin and (900,
  // 100) is (100, 100).
  const auto e = equation_segment({100, 900}, {900, 100}, lin, lin, '.');
  ASSERT_TRUE(e);
  EXPECT_NEAR(e->a, 1, 1e-12);
  EXPECT_NEAR(e->b, 0, 1e-12);
  EXPECT_EQ(e->angle, 45);
  EXPECT_EQ(e->texte, "y = 1 . x + 0");
  // On log axes the ends are the true data values: 1 and 1000.
  const AxeXY log{1, 1000, 1, 0, 22, 1, true};
  const auto l = equation_segment({100, 900}, {900, 100}, log, log, '.');
  ASSERT_TRUE(l);
  EXPECT_NEAR(l->a, 1, 1e-9);
  // Both ends share x = 300, so no slope exists and the result is empty.
  EXPECT_FALSE(equation_segment({300, 900}, {300, 100}, lin, lin, '.'));
}

// Classes include their lower bound and exclude the upper one, so 79.9 falls in the eighth and 80
// in none. Percentages are taken over the 5 values in range: 2/5 gives 40.
TEST(FrequencesXY, ClassesCentresAndOutOfRange) {
  const auto f = frequences({1, 12, 15, 33, 79.9, 80, 95, -1}, 8, 0, 10, false);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->k, 8);
  EXPECT_DOUBLE_EQ(f->classes[0].centre, 5);
  EXPECT_DOUBLE_EQ(f->classes[7].centre, 75);
  EXPECT_EQ(f->classes[0].nombre, 1);
  EXPECT_EQ(f->classes[1].nombre, 2);
  EXPECT_EQ(f->classes[3].nombre, 1);
  EXPECT_EQ(f->classes[7].nombre, 1);
  EXPECT_EQ(f->n, 5);
  EXPECT_EQ(f->hors, 3);  // 80, 95 and −1 counted apart
  EXPECT_DOUBLE_EQ(f->classes[1].pourcentage, 40);
}

// With the cumulative flag each class adds the ones before it: 1, 1 + 2, 3 + 1, 4 + 2. The value
// −12.5 sits exactly on a bound and goes to the upper class.
TEST(FrequencesXY, NegativeValuesAndCumulative) {
  // δ18O from −15 in classes of 2.5.
  const auto f =
      frequences({-14.9, -12.5, -12.4, -7.6, -7.5, -5.1, -5, -16}, 4, -15, 2.5, true);
  ASSERT_TRUE(f);
  EXPECT_DOUBLE_EQ(f->classes[0].centre, -13.75);
  EXPECT_EQ(f->classes[0].nombre, 1);  // −14.9
  EXPECT_EQ(f->classes[1].nombre, 3);  // + −12.5, −12.4
  EXPECT_EQ(f->classes[2].nombre, 4);  // + −7.6
  EXPECT_EQ(f->classes[3].nombre, 6);  // + −7.5, −5.1
  EXPECT_EQ(f->n, 6);
  EXPECT_EQ(f->hors, 2);  // −5 lies beyond the fourth class, −16 below the first
  EXPECT_DOUBLE_EQ(f->classes.back().pourcentage, 100);
}

TEST(FrequencesXY, ClassCountsOutsideOneTo255AreRefused) {
  for (int k : {0, -3, 256}) EXPECT_FALSE(frequences({1, 2}, k, 0, 1, false)) << k;
  EXPECT_FALSE(frequences({1, 2}, 8, 0, 0, false));
  // 255 is the largest count accepted, and an empty list is still a valid request that gives
  // classes with nothing in them.
  const auto f = frequences({}, 255, 0, 1, true);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->n, 0);
}

}  // namespace
}  // namespace ionaris
