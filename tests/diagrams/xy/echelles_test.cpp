// The axes: round scales of "Zoom tout", the mapping both ways on linear and
// logarithmic axes, and the ticks.

#include <gtest/gtest.h>

#include <cmath>

#include "core/table/Document.h"
#include "diagrams/Diag_XY_echelles.h"

namespace ionaris {
namespace {

// A negative value takes the next digit in magnitude so that the product still lies below it: −347
// gives 4 × −100 = −400, where 347 gives 3 × 100 = 300. Zero has no decade and returns 0 for both.
TEST(EchellesXY, DecadeAndLeadDigit) {
  struct Cas {
    double v, decade;
    int tete;
  } cas[] = {{347, 100, 3},     {3.2, 1, 3},      {-3.2, -1, 4},   {-347, -100, 4},
             {0.99999, 1, 9},   {0.05, 0.01, 5},  {0, 0, 0},       {150000, 100000, 1},
             {-0.0042, -0.001, 5}};
  for (const Cas& c : cas) {
    EXPECT_DOUBLE_EQ(decade(c.v), c.decade) << c.v;
    EXPECT_EQ(chiffre_tete(c.v), c.tete) << c.v;
  }
}

// The linear steps are a tenth of the range cut to its leading digit: −400 to −3 spans 397, a
// tenth is 39.7, and the step is 30. An all-positive linear range starts from 0, even for 150000,
// whereas a log axis cannot and starts at 3 for 3.2.
TEST(EchellesXY, ZoomAllFramesHoldEveryValue) {
  struct Cas {
    const char* quoi;
    double lo, hi;
    bool log;
    double mini, maxi, pas;
  } cas[] = {
      {"positive", 3.2, 347, false, 0, 400, 40},
      {"negative: the maximum rounds up", -347, -3.2, false, -400, -3, 30},
      {"mixed", -7.3, 12, false, -8, 20, 2},
      {"oxygen 18", -9.8, -4.1, false, -10, -4, 0.6},
      {"deuterium", -68, -25, false, -70, -20, 5},
      {"above 100 000", 150000, 320000, false, 0, 400000, 40000},
      {"log, positive", 3.2, 347, true, 3, 400, 5},
      {"log, small values", 0.012, 0.8, true, 0.01, 0.9, 0.05},
  };
  for (const Cas& c : cas) {
    const auto e = zoom_tout(c.lo, c.hi, c.log);
    ASSERT_TRUE(e) << c.quoi;
    EXPECT_DOUBLE_EQ(e->mini, c.mini) << c.quoi;
    EXPECT_DOUBLE_EQ(e->maxi, c.maxi) << c.quoi;
    EXPECT_NEAR(e->pas, c.pas, 1e-12) << c.quoi;
    // This check and the next hold whatever round numbers are chosen: no value may fall outside
    // the frame.
    EXPECT_LE(e->mini, c.lo) << c.quoi;
    EXPECT_GE(e->maxi, c.hi) << c.quoi;
  }
}

TEST(EchellesXY, ZoomAllRefusesWhatHasNoScale) {
  EXPECT_FALSE(zoom_tout(5, 5, false));       // one value
  EXPECT_FALSE(zoom_tout(0, 100, true));      // log from 0
  EXPECT_FALSE(zoom_tout(-3, -1, true));      // log of negatives
  // NaN compares false with every number, so a plain test for lo >= hi would not stop it.
  EXPECT_FALSE(zoom_tout(NAN, 1, false));
}

// An unsuitable step is replaced by a tenth of the range. A step of 300 fits only 1.33 times in
// 400, and a step of 0 could not be divided by.
TEST(EchellesXY, StepCheck) {
  EXPECT_DOUBLE_EQ(controle_pas(0, 400, 40), 40);   // 10 steps: kept
  EXPECT_DOUBLE_EQ(controle_pas(0, 400, 4), 40);    // 100 steps
  EXPECT_DOUBLE_EQ(controle_pas(0, 400, 300), 40);  // fewer than 2
  EXPECT_DOUBLE_EQ(controle_pas(0, 400, 0), 40);
}

// The frame runs from 100 to 900 on both axes, with y reversed. For −5 on −15 to 10 the share is
// 10/25, so x = 100 + 320 = 420 and y = 900 − 320 = 580. On the log axis 10 lies a third of the
// way: 366.67, rounded to 367.
TEST(EchellesXY, MappingBothWays) {
  AxeXY lin{0, 400, 40, 0};
  AxeXY neg{-15, 10, 5, 0};
  AxeXY log{1, 1000, 1, 0, 22, 1, true};
  AxeXY plat{5, 5, 1, 0};
  struct Cas {
    const char* quoi;
    const AxeXY* a;
    double v;
    int x, y;
  } cas[] = {
      {"linear minimum", &lin, 0, 100, 900},  {"linear maximum", &lin, 400, 900, 100},
      {"linear middle", &lin, 200, 500, 500}, {"negative axis", &neg, -5, 420, 580},
      {"log decade", &log, 10, 367, 633},     {"log maximum", &log, 1000, 900, 100},
      {"log of 0: origin", &log, 0, 100, 900}, {"log of a negative: origin", &log, -3, 100, 900},
      {"equal bounds: range 1000", &plat, 5, 100, 900},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(position_x(*c.a, c.v), c.x) << c.quoi;
    EXPECT_EQ(position_y(*c.a, c.v), c.y) << c.quoi;
  }
  // Pixel 367 is itself rounded, and going back gives about 10.03, hence the wide tolerance.
  EXPECT_NEAR(valeur_x(log, 367), 10, 0.1);
  EXPECT_NEAR(valeur_y(log, 100), 1000, 1e-9);
  EXPECT_NEAR(valeur_x(neg, 420), -5, 1e-12);
  EXPECT_NEAR(valeur_y(lin, 500), 200, 1e-12);
}

TEST(EchellesXY, LinearTicks) {
  AxeXY a{0, 100, 10, 0};
  a.modulo = 2;
  const auto g = graduations_lineaires(a);
  ASSERT_EQ(g.size(), 10u);  // 10 .. 100, mini left out
  EXPECT_DOUBLE_EQ(g.front().valeur, 10);
  // The offset is counted from the start of the axis, not of the canvas: 10/100 of 800 pixels.
  EXPECT_EQ(g.front().decalage, 80);
  EXPECT_EQ(g.front().genre, GenreGraduation::mineure);
  EXPECT_EQ(g[1].genre, GenreGraduation::majeure);  // 20: m = 2
  EXPECT_DOUBLE_EQ(g.back().valeur, 100);

  // déb pas above mini is moved down by whole steps; decimal steps reach maxi.
  AxeXY b{-15, 10, 5, 3};
  // From 3, steps of 5 go down to −2, −7 and −12, as −17 would leave the axis. The ticks are then
  // −12, −7, −2, 3 and 8.
  const auto h = graduations_lineaires(b);
  ASSERT_EQ(h.size(), 5u);
  EXPECT_DOUBLE_EQ(h.front().valeur, -12);
  AxeXY c{0, 0.3, 0.1, 0};
  // In floating point 3 × 0.1 slightly exceeds 0.3, so a strict comparison with the maximum would
  // lose the last tick.
  EXPECT_EQ(graduations_lineaires(c).size(), 3u);
}

// A step of 0.001 over a million would ask for 10^9 ticks. The log axis covers 37 decades at up to
// 9 ticks each, about 333, which stays under 400.
TEST(EchellesXY, TickCountIsBoundedWhateverTheStep) {
  AxeXY a{0, 1e6, 0.001, 0};
  const auto g = graduations_lineaires(a);
  EXPECT_LE(g.size(), static_cast<size_t>(graduations_maximum));
  EXPECT_GE(g.size(), 10u);
  AxeXY b{1e-7, 1e30, 1, 0, 22, 1, true};
  EXPECT_LE(graduations_log(b).size(), 400u);
}

// The minimum 5 gets no tick, and 500 appears twice, once as an ordinary tick and once as the
// closing one at the maximum.
TEST(EchellesXY, LogarithmicTicks) {
  AxeXY a{5, 500, 5, 0, 22, 1, true};
  const auto g = graduations_log(a);
  std::vector<double> decades, fermeture;
  for (const auto& t : g) {
    if (t.genre == GenreGraduation::decade) decades.push_back(t.valeur);
    if (t.genre == GenreGraduation::fermeture) fermeture.push_back(t.valeur);
  }
  EXPECT_EQ(decades, (std::vector<double>{10, 100}));
  EXPECT_EQ(fermeture, (std::vector<double>{500}));
  // 6..9, 10, 20..90, 100, 200..500 and the closing tick.
  EXPECT_EQ(g.size(), 4u + 1 + 8 + 1 + 4 + 1);
  // Ticks must use the same mapping as the points, or the grid would drift from the data.
  for (const auto& t : g) EXPECT_EQ(t.decalage, a.decalage(t.valeur));
}

TEST(EchellesXY, ScaleGridStepsMadePositive) {
  GrilleTexte g = grille_echelles_initiale();
  g.ecrire(ech_pas, 1, "-20");
  pas_positifs(g, '.');
  EXPECT_EQ(g.cellule(ech_pas, 1), "20");
  // The second row keeps its initial step: only the sign changes, and only where it was negative.
  EXPECT_EQ(g.cellule(ech_pas, 2), "10");
}

}  // namespace
}  // namespace ionaris
