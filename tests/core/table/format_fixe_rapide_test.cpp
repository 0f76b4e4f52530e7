// The appending form of format_fixe writes exactly what format_fixe writes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/base/cellules.h"

namespace ionaris {
namespace {

// The text is appended after six characters already in the string, which are then cut off. Padding
// worked out from the length of the whole string instead of the new text alone would therefore
// show as a difference.
std::string rapide(int p, int d, double x, char sep) {
  std::string s = "avant:";
  ajouter_format_fixe(s, p, d, x, sep);
  return s.substr(6);
}

TEST(AjouterFormatFixe, SameTextAsFormatFixeOnEdgeValues) {
  // The list mixes both zeros, exact halves such as 2.5 and 0.125, and the largest and smallest
  // positive doubles. It also has neighbours of a change in length: without decimals 99999.5
  // rounds to six digits, while 99999.4 keeps five.
  const double valeurs[] = {0, -0.0, 1, -1, 0.5, 2.5, -2.5, 0.125, 0.05, 1e-9, -1e-9, 9.9995,
                            99999.5, 99999.4, 123456.7, -123456.7, 1e15, 1e22, 1e23, 3.14159265,
                            40.08, 12.3456789, 7, -2, 0.000757328028901669, 1e-300, 5e-324,
                            std::numeric_limits<double>::max(), 0.99999999, 9.5, 10, 100, 1000};
  for (char sep : {'.', ','})
    for (int p : {0, 1, 2, 3, 4, 5, 6, 9, 17, 20})
      for (int d : {-4, -1, 0, 1, 2, 3, 5, 8, 10, 19})
        for (double x : valeurs)
          ASSERT_EQ(rapide(p, d, x, sep), format_fixe(p, d, x, sep))
              << "p " << p << " d " << d << " x " << x << " sep " << sep;
}

TEST(AjouterFormatFixe, SameTextOnManyValuesOfEveryMagnitude) {
  // A fixed seed gives the same values on each run, so a failure can be repeated. It must not be
  // zero, because these shifts and exclusive ors would then give zero for ever.
  std::uint64_t etat = 12345;
  auto suivant = [&] {
    etat ^= etat << 13;
    etat ^= etat >> 7;
    etat ^= etat << 17;
    return etat;
  };
  for (int i = 0; i < 200000; ++i) {
    // The remainder runs from 0 to 2000000, so the mantissa goes from -1000 to 1000 in steps of
    // 0.001; the next line scales it by a power of ten from -10 to 10.
    const double mantisse = static_cast<double>(suivant() % 2000001) / 1000.0 - 1000;
    const double x = mantisse * std::pow(10.0, static_cast<int>(suivant() % 21) - 10);
    // This gives p from 2 to 9, and the next line d from -2 to 9.
    const int p = static_cast<int>(suivant() % 8) + 2;
    const int d = static_cast<int>(suivant() % 12) - 2;
    ASSERT_EQ(rapide(p, d, x, ','), format_fixe(p, d, x, ',')) << p << " " << d << " " << x;
  }
}

TEST(AjouterFormatFixe, SameTextOnShortDecimalsAndTies) {
  // Cell values are short decimals: their halves are where two roundings part.
  for (int n = -20000; n <= 20000; n += 7)
    for (int k = 0; k <= 6; ++k) {
      // The step of 7 shares no factor with 10, so n takes every last digit. For example n = 125
      // with k = 3 gives 0.125, an exact tie at two decimals, while n = 55 with k = 2 gives 0.55,
      // which binary can only approach.
      const double x = n / std::pow(10.0, k);
      for (int p : {2, 3, 4, 5, 6, 9, 12})
        for (int d : {-3, 0, 1, 2, 3, 5})
          ASSERT_EQ(rapide(p, d, x, '.'), format_fixe(p, d, x, '.')) << p << " " << d << " " << x;
    }
}

TEST(AjouterFormatFixe, NotFiniteIsTheBlankPaddingOfAnEmptyText) {
  EXPECT_EQ(rapide(5, 2, NAN, '.'), format_fixe(5, 2, NAN, '.'));
  EXPECT_EQ(rapide(5, 2, -INFINITY, '.'), format_fixe(5, 2, -INFINITY, '.'));
  EXPECT_EQ(rapide(5, -2, INFINITY, '.'), format_fixe(5, -2, INFINITY, '.'));
}

TEST(EcrireFormatFixe, WritesTheTextOnlyWhenItFits) {
  for (double x : {0.0, -1.5, 123.456, 1e20, static_cast<double>(NAN)})
    for (int p : {1, 5, 9})
      for (int d : {-2, 0, 3}) {
        const std::string attendu = format_fixe(p, d, x, ',');
        // The exact length is the boundary under test: n characters of room must be enough, and n
        // - 1 must be refused.
        const int n = static_cast<int>(attendu.size());
        char tampon[64];
        std::fill_n(tampon, sizeof tampon, '#');
        ASSERT_EQ(ecrire_format_fixe(tampon, n, p, d, x, ','), n) << p << " " << d << " " << x;
        EXPECT_EQ(std::string(tampon, static_cast<size_t>(n)), attendu);
        // An empty text has no smaller size to try, as n - 1 would be -1.
        if (n == 0) continue;
        std::fill_n(tampon, sizeof tampon, '#');
        EXPECT_EQ(ecrire_format_fixe(tampon, n - 1, p, d, x, ','), -1);
        EXPECT_EQ(std::string(tampon, 4), "####");  // nothing written
      }
}

}  // namespace
}  // namespace ionaris
