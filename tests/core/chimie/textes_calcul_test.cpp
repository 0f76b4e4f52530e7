// The small texts and rules of a row: balance, conductivity, hint, Ryznar class.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/base/cellules.h"
#include "core/chimie/calculs.h"
#include "core/chimie/ecriture_cellules.h"
#include "core/chimie/indices.h"

namespace ionaris {
namespace {

TEST(TexteBalance, WholePercentWithTheSignRules) {
  struct Cas {
    double bal;
    const char* attendu;
  } cas[] = {{-0.4, "+0%"}, {-0.7, " -1%"}, {3.6, "+4%"}, {0, "+0%"},
             {-12.2, " -12%"}, {25.5, "+26%"}};
  for (const auto& c : cas) EXPECT_EQ(texte_balance(c.bal, '.'), c.attendu) << c.bal;
}

// This shares the rounding and the plus sign of the balance text but drops the blank: -7.6 gives
// "-8%" where the balance would give " -8%".
TEST(TexteEcartConductivite, NoLeadingBlankForNegatives) {
  EXPECT_EQ(texte_ecart_conductivite(-0.4, '.'), "+0%");
  EXPECT_EQ(texte_ecart_conductivite(-7.6, '.'), "-8%");
  EXPECT_EQ(texte_ecart_conductivite(12.4, '.'), "+12%");
}

// The percentages are FormatFloat's whole numbers, ties to even included.
TEST(TexteBalance, SameTextAsFormatFloat) {
  // The list holds exact ties of both signs, negative zero, numbers too large for a fraction, the
  // nearest doubles just outside +0.5 and -0.5, and non-finite values.
  std::vector<double> valeurs = {0.5, 1.5, 2.5, -0.5, -1.5, -2.5, -0.0, 1e15, -1e16, 99.5,
                                 std::nextafter(0.5, 1.0), std::nextafter(-0.5, -1.0), NAN,
                                 INFINITY, -INFINITY};
  // The loop sweeps -100 to 100 in steps of 0.025. The term i * 1e-9 pushes values slightly off
  // exact ties: i = 20 gives 0.50000002 rather than 0.5, which must round up to 1.
  for (int i = -4000; i <= 4000; ++i) valeurs.push_back(i / 40.0 + i * 1e-9);
  for (double x : valeurs)
    for (char sep : {'.', ','}) {
      // The comparison is strict, so -0.5 itself takes the negative branch, and so does NAN
      // because every comparison with it is false. fabs keeps a minus sign out of the results
      // between -0.5 and 0.
      const std::string balance =
          x > -0.5 ? FormatFloat("+0%", std::fabs(x), sep) : " " + FormatFloat("0%", x, sep);
      const std::string ecart =
          x > -0.5 ? FormatFloat("+0%", std::fabs(x), sep) : FormatFloat("0%", x, sep);
      EXPECT_EQ(texte_balance(x, sep), balance) << x;
      EXPECT_EQ(texte_ecart_conductivite(x, sep), ecart) << x;
    }
}

TEST(ConductiviteATc, TemperatureCorrectionAndCompressionAbove40000) {
  // At 20 degrees the sum is divided by 1 + 0.023 * 5 = 1.115, so 500 becomes about 448.4. Above
  // 40000 only the excess is divided by 1.5: 50000 becomes 46666.7. The 40000 row checks that the
  // two branches meet without a jump.
  struct Cas {
    double somme, tc, attendu;
  } cas[] = {
      {500, 25, 500},
      {500, 0, 500},  // 0 stands for 25
      {500, 20, 500 / (1 + 0.023 * 5)},
      {50000, 25, (50000 - 40000) / 1.5 + 40000},
      {40000, 25, 40000},
  };
  for (const auto& c : cas) EXPECT_NEAR(conductivite_a_tc(c.somme, c.tc), c.attendu, 1e-9) << c.somme;
  // The number of decimals falls as the value grows: three for 0.5, one from 1 to 9.99, none from
  // 10. Both bounds belong to the coarser side.
  EXPECT_EQ(decimales_conductivite(0.5), 3);
  EXPECT_EQ(decimales_conductivite(1), 1);
  EXPECT_EQ(decimales_conductivite(9.99), 1);
  EXPECT_EQ(decimales_conductivite(10), 0);
  EXPECT_EQ(decimales_conductivite(46666.7), 0);
}

TEST(ConseilRefaire, MainHintThenSuspicionsInFront) {
  // This sample must raise no suspicion, so that the cases below see the main hint alone. Na
  // exceeds K, and NO3 comes to 0.1 * 62.0049 = 6.2 mg/L, well under 50.
  MeqConseil sain;
  sain.cl = 1, sain.so4 = 1, sain.no3 = 0.1, sain.na = 1, sain.k = 0.05, sain.ca = 2;
  sain.masse_no3 = 62.0049;
  // With a balance of 8 either way, equal signs of balance and deviation give "+ cations" and
  // opposite signs "- anions". With a balance of 3, a deviation of 10 or more in size gives "tout
  // +et-"; the smaller ones leave a bare sign, and zero counts as "-".
  struct Cas {
    double bal, ecart;
    const char* attendu;
  } cas[] = {{8, 3, "+ cations"},  {8, -3, "- anions"}, {-8, 3, "- anions"},
             {-8, -3, "+ cations"}, {3, 12, "tout +et-"}, {3, -10, "tout +et-"},
             {3, 2, "+"},           {3, -2, "-"},         {0, 0, "-"}};
  for (const auto& c : cas) EXPECT_EQ(conseil_refaire(c.bal, c.ecart, sain), c.attendu) << c.bal;

  MeqConseil suspect = sain;
  suspect.no2 = 2;        // more NO2 than Cl
  suspect.na = 0.01;      // less Na than K
  suspect.no3 = 1;        // 62 mg/L of NO3
  // Suspicions add up instead of replacing one another. They come in a fixed order, not the order
  // of the assignments above, and the main hint for (3, 2), "+", closes the text.
  EXPECT_EQ(conseil_refaire(3, 2, suspect), "? Na <=> K ? (H)NO3 >50? NO2 <=> Cl +");
  // Starting again from the clean sample keeps the three earlier marks out. Here F is 3 against 2
  // for Ca, and PO4 is 2 against 1 for SO4.
  MeqConseil fluor = sain;
  fluor.f = 3;
  fluor.po4 = 2;
  EXPECT_EQ(conseil_refaire(3, 2, fluor), "? F et Ca  ? PO4 <=> SO4 +");
}

TEST(FacteurCalcium, DashOutsideTheRangeAndOneWithoutDecimals) {
  EXPECT_EQ(texte_facteur_calcium(0, '.'), "-");
  EXPECT_EQ(texte_facteur_calcium(0.05, '.'), "-");
  EXPECT_EQ(texte_facteur_calcium(10.5, '.'), "-");
  EXPECT_EQ(texte_facteur_calcium(NAN, '.'), "-");
  // The same value reads differently by separator: 1.0 is a bare "1" with the comma but keeps its
  // decimal with the point. Other values keep one rounded decimal with the comma too, as 2.34
  // shows.
  EXPECT_EQ(texte_facteur_calcium(1.0, ','), "1");
  EXPECT_EQ(texte_facteur_calcium(1.0, '.'), "1.0");
  EXPECT_EQ(texte_facteur_calcium(2.34, ','), "2,3");
}

TEST(ClasseRyznar, BoundariesBelongToTheUpperClass) {
  // Each class starts at its lower bound: 4.99 is still "Très incrustante" and 5 already the next
  // one. The classes are not equally wide, since "Légèrement corrosive" gives way at 7.5.
  struct Cas {
    double ri;
    const char* classe;
  } cas[] = {{3.9, "hors cadre"},
             {4, "Très incrustante"},
             {4.99, "Très incrustante"},
             {5, "Faiblement incrustante"},
             {6, "Equilibre"},
             {6.99, "Equilibre"},
             {7, "Légèrement corrosive"},
             {7.5, "Fortement corrosive"},
             {8.99, "Fortement corrosive"},
             {9, "Très fortement corrosive"},
             {14, "Très fortement corrosive"}};
  for (const auto& c : cas) EXPECT_EQ(classe_ryznar(c.ri), c.classe) << c.ri;
  // An index of exactly zero falls on the scaling side; any negative one tested, however small, is
  // aggressive.
  EXPECT_EQ(tendance_langelier(0), "eau incrustante");
  EXPECT_EQ(tendance_langelier(-0.01), "eau agressive");
}

TEST(TexteGeneral, TheGeneralTextWithTheSystemSeparator) {
  // The values mix integers, fractions, both signs and very large or small magnitudes, so that
  // plain and exponent notation are both compared with texte_point.
  const double valeurs[] = {0,    1,     -1,    0.000757328028901669, 1e-7,  1.5e20, 123456789012345678.0,
                            1e15, 1e16,  1e-5,  0.0001,               -2.5e-300, 19.02322, 1.0 / 3};
  for (double x : valeurs) {
    EXPECT_EQ(texte_general(x, '.'), texte_point(x)) << x;
    std::string virgule = texte_point(x);
    for (char& c : virgule)
      if (c == '.') c = ',';
    EXPECT_EQ(texte_general(x, ','), virgule) << x;
  }
  // The exponent has a capital E and no padding zero. Non-finite values give an empty text,
  // whichever separator is used.
  EXPECT_EQ(texte_general(1e-7, '.'), "1E-7");
  EXPECT_EQ(texte_general(NAN, '.'), "");
  EXPECT_EQ(texte_general(INFINITY, ','), "");
}

TEST(GenerateurNormal, SameSeedSameSequenceAndPlausibleMoments) {
  // Generators a and b share a seed and are drawn once each per turn, which keeps them in step; an
  // extra draw from one would break the exact equality. For c, one differing value in 100 is
  // enough.
  GenerateurNormal a(42), b(42), c(43);
  bool differe = false;
  for (int i = 0; i < 100; ++i) {
    const double x = a.normal(0, 1);
    EXPECT_EQ(x, b.normal(0, 1));
    if (x != c.normal(0, 1)) differe = true;
  }
  EXPECT_TRUE(differe);

  GenerateurNormal g(7);
  double somme = 0, carres = 0;
  // With 20000 draws of deviation 2, the standard error of the mean is 2 / sqrt(20000), about
  // 0.014. The fixed seed makes the outcome repeatable.
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const double x = g.normal(5, 2);
    somme += x;
    carres += x * x;
  }
  const double moyenne = somme / n;
  // Mean of the squares minus square of the mean: about 29 - 25 = 4 is expected, whose root is the
  // requested deviation 2.
  const double variance = carres / n - moyenne * moyenne;
  // 4 standard errors: the mean within 0.06, the standard deviation within 5 %.
  EXPECT_NEAR(moyenne, 5, 0.06);
  EXPECT_NEAR(std::sqrt(variance), 2, 0.1);
}

}  // namespace
}  // namespace ionaris
