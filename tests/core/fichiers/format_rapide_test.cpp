// The fast fixed-point writer must give exactly the text of format_fixe.

#include "core/fichiers/format_rapide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/table/cellules.h"

namespace ionaris {
namespace {

// The expected text comes from format_fixe itself, so this proves agreement between the two
// writers and not the correctness of either. The values gather signed zeros, halves, carries such
// as 9999.5, and sizes from the smallest subnormal to 1e300; the precisions include a negative
// number of decimals.
TEST(FormatFixeRapide, MemeTexteQueFormatFixe) {
  const double valeurs[] = {
      0.0,       -0.0,     40.08,    20.04,    12.3456789, 9999.4,    9999.5,    99995.0, 0.0005,
      0.00049,   1.0005,   2.5,      -2.0,     -0.0001,    1e-10,     1e300,     -1e300,  123456789,
      0.125,     0.375,    96.0576,  48.0288,  1234.5,     1235.5,    -9999.5,   5e-324,  1e22,
      0.1,       10000,    99994999, 99995000, 12345678,   1.2345e14, 9.9995e14, 1e15,    0.0012345,
      0.0099995, 0.099995, 0.99995,  9.9995,   99.995,     999.95};
  const int precisions[][2] = {{4, 3}, {4, 0}, {5, 5}, {4, -2}, {1, 0}, {2, 1}, {18, 18}, {6, 2}};
  for (char sep : {'.', ','})
    for (const auto& pd : precisions)
      for (double x : valeurs)
        EXPECT_EQ(format_fixe_rapide(pd[0], pd[1], x, sep), format_fixe(pd[0], pd[1], x, sep))
            << pd[0] << "," << pd[1] << " " << x;
}

TEST(FormatFixeRapide, ValeursAleatoiresDeConcentrations) {
  // The fixed seed gives the same sequence on each run, so a failure can be reproduced.
  std::mt19937_64 alea(7);
  std::uniform_real_distribution<double> exposant(-6, 16);
  std::uniform_real_distribution<double> mantisse(1, 10);
  for (int i = 0; i < 100000; ++i) {
    // The floor gives whole exponents from -6 to 15, which spreads the values evenly over the
    // powers of ten instead of crowding them at the top.
    double x = mantisse(alea) * std::pow(10.0, std::floor(exposant(alea)));
    if (i % 3 == 0) x = std::round(x * 1000) / 1000 + 0.0005;  // halves of the last decimal
    if (i % 5 == 0) x = std::round(x);                         // whole values, halves of 4 digits
    // The adjustments add up: i = 15 gets the half, then is rounded to a whole value, and i = 21
    // gets the half and the change of sign.
    if (i % 7 == 0) x = -x;
    ASSERT_EQ(format_fixe_rapide(4, 3, x, '.'), format_fixe(4, 3, x, '.')) << x;
  }
  EXPECT_EQ(format_fixe_rapide(4, 3, std::nan(""), '.'), format_fixe(4, 3, std::nan(""), '.'));
  EXPECT_EQ(format_fixe_rapide(4, 3, INFINITY, ','), format_fixe(4, 3, INFINITY, ','));
}

}  // namespace
}  // namespace ionaris
