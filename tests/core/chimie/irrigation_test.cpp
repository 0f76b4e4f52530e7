// SAR, Na %, ESP of real waters computed by hand, and the irrigation classes on
// both sides of every limit and exactly on it.
#include "core/chimie/irrigation.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace ionaris {
namespace {

// mg/L to meq/L with the molar masses of the ion table.
IonsIrrigation depuis_mg(double ca, double mg, double na, double k) {
  return {ca * 2 / 40.08, mg * 2 / 24.305, na / 22.98977, k / 39.0983};
}

TEST(Irrigation, SodiumQuantitiesOfRealWaters) {
  struct Cas {
    const char* eau;
    IonsIrrigation meq;
    double sar, na, esp;
  };
  const Cas cas[] = {
      // Ca = Mg = 2, Na = 4 meq/L: SAR = 4 ÷ √2; Na + K = Ca + Mg gives 50 %.
      {"Ca Mg 2, Na 4", {2, 2, 4, 0}, 2.828427125, 50, 2.829535904},
      // A calcium bicarbonate groundwater: Ca 80, Mg 12, Na 46, K 3.9 mg/L.
      {"groundwater", depuis_mg(80, 12, 46, 3.9), 1.268080339, 29.669593172, 0.606714999},
      // Seawater: Ca 400, Mg 1290, Na 10770, K 380 mg/L.
      {"seawater", depuis_mg(400, 1290, 10770, 380), 58.995577456, 79.131027407, 46.166655890},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.eau);
    EXPECT_NEAR(sar(c.meq), c.sar, 1e-8);
    EXPECT_NEAR(pourcentage_sodium(c.meq), c.na, 1e-8);
    EXPECT_NEAR(esp(c.meq), c.esp, 1e-8);
  }
}

TEST(Irrigation, QuantitiesThatCannotBeComputed) {
  struct Cas {
    const char* eau;
    IonsIrrigation meq;
    double sar, na, esp;
  };
  const Cas cas[] = {
      {"no ion at all", {0, 0, 0, 0}, -1, -10, -10},
      {"sodium without Ca or Mg", {0, 0, 5, 1}, -1, 100, -10},
      // SAR below 0.0126 ÷ 0.01475: 1 ÷ v + 1 < 0.
      {"a sodium-free water", {3, 1, 0, 0.1}, 0, 100 * 0.1 / 4.1, -10},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.eau);
    EXPECT_DOUBLE_EQ(sar(c.meq), c.sar);
    EXPECT_DOUBLE_EQ(pourcentage_sodium(c.meq), c.na);
    EXPECT_DOUBLE_EQ(esp(c.meq), c.esp);
  }
}

TEST(Irrigation, EspIsZeroWithoutDividingWhenTheExchangeRatioIsZero) {
  // The SAR whose exchange ratio 0.01475 × SAR − 0.0126 is exactly 0.
  double s = 0.0126 / 0.01475;
  for (int i = 0; i < 64 && rapport_echange_sodium(s) != 0; ++i)
    s = std::nextafter(s, rapport_echange_sodium(s) > 0 ? 0.0 : 1.0);
  ASSERT_EQ(rapport_echange_sodium(s), 0.0);
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(esp_depuis_sar(s), 0.0);
  EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO));
  // Just above it the ESP is a small positive value, just below it cannot be computed.
  EXPECT_GT(esp_depuis_sar(s + 1e-9), 0.0);
  EXPECT_LT(esp_depuis_sar(s + 1e-9), 1e-6);
  EXPECT_EQ(esp_depuis_sar(s - 1e-9), -10);
}

TEST(Irrigation, RiversideClassesOnBothSidesOfEachLimit) {
  struct Cas {
    double conductivite, sar;
    const char* classe;
  };
  // At 100 µS/cm the sodium lines stand at SAR 10, 18 and 26; at 5000 at 2.5, 6.6
  // and 11; between them they are straight on the logarithmic axis (at 1000: 10 −
  // 7.5 × log 10 ÷ log 50 = 5.585).
  const Cas cas[] = {
      {249.9, 1, "C1-S1"},     {250, 1, "C2-S1"},       {250.1, 1, "C2-S1"},
      {749.9, 1, "C2-S1"},     {750, 1, "C3-S1"},       {2249.9, 1, "C3-S1"},
      {2250, 1, "C4-S1"},      {20, 0, "C1-S1"},        {9000, 0, "C4-S1"},
      {100, 9.999, "C1-S1"},   {100, 10, "C1-S2"},      {100, 17.999, "C1-S2"},
      {100, 18, "C1-S3"},      {100, 25.999, "C1-S3"},  {100, 26, "C1-S4"},
      {5000, 2.499, "C4-S1"},  {5000, 2.5, "C4-S2"},    {5000, 6.599, "C4-S2"},
      {5000, 6.6, "C4-S3"},    {5000, 10.999, "C4-S3"}, {5000, 11, "C4-S4"},
      {1000, 5.584, "C3-S1"},  {1000, 5.586, "C3-S2"},  {1000, 40, "C3-S4"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.conductivite << " µS/cm, SAR " << c.sar);
    EXPECT_EQ(classe_riverside(c.conductivite, c.sar), c.classe);
  }
  EXPECT_EQ(classe_riverside(0, 3), "");
  EXPECT_EQ(classe_riverside(500, sar_non_calculable), "");
}

TEST(Irrigation, WilcoxClassesOnBothSidesOfEachLine) {
  struct Cas {
    double conductivite, na;
    ClasseWilcox classe;
  };
  using enum ClasseWilcox;
  const Cas cas[] = {
      // Where the qualification texts stand.
      {209, 33, excellente}, {1200, 8, bonne}, {1035, 78, admissible}, {2050, 86, mediocre},
      {2620, 97, mauvaise},
      // The vertical lines at 800, 2000 and 2978.
      {799.9, 30, excellente}, {800, 30, bonne}, {1999.9, 30, bonne}, {2000, 30, mediocre},
      {2977.9, 30, mediocre}, {2978, 30, mauvaise},
      // The lower curve: a vertex at (197.01986755, 88), the head of the 800 line.
      {197.01986755, 87.99, excellente}, {197.01986755, 88, admissible},
      {799.66887417, 62.45, excellente}, {799.66887417, 62.4516129, admissible},
      {1424.49668874, 52.1, bonne}, {1424.49668874, 52.2, admissible},
      // The upper curve: a vertex at (1344.37086093, 82.83870968).
      {1344.37086093, 82.83, admissible}, {1344.37086093, 82.83870968, mediocre},
      // The top line from (2978, 91.36) to (0, 100): 95.68 at 1489.
      {1489, 95.679, mediocre}, {1489, 95.681, mauvaise}, {2978, 91.36, mauvaise}, {10, 100, mauvaise},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.conductivite << " µS/cm, Na " << c.na << " %");
    const auto w = classe_wilcox(c.conductivite, c.na);
    ASSERT_TRUE(w.has_value());
    EXPECT_STREQ(texte_classe_wilcox(*w), texte_classe_wilcox(c.classe));
  }
  EXPECT_FALSE(classe_wilcox(500, pourcentage_non_calculable).has_value());
  EXPECT_FALSE(classe_wilcox(0, 30).has_value());
}

TEST(Irrigation, TheClassTextsAreTheQualificationTexts) {
  using enum ClasseWilcox;
  const std::pair<ClasseWilcox, const char*> textes[] = {
      {excellente, "Excellente"}, {bonne, "Bonne"}, {admissible, "Admissible"},
      {mediocre, "Médiocre"},     {mauvaise, "Mauvaise"}};
  for (const auto& [c, t] : textes) EXPECT_STREQ(texte_classe_wilcox(c), t);
}

}  // namespace
}  // namespace ionaris
