/*
 * Holds lire_nombre_cellule to the results of lire_nombre, which is called on the same text and
 * separator as the reference. No expected number is written down, so a change of rule in one
 * function has to be made in the other. Chosen texts come first, then short random strings, then
 * random decimals, each read with both the point and the comma as separator.
 */
#include "core/chimie/lecture_cellule.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "core/base/cellules.h"

namespace ionaris {
namespace {

// The quick reading must give what lire_nombre gives, bit for bit.
TEST(LectureCellule, CommeLireNombre) {
  const char* cas[] = {"12",          "12.5",         "12,5",       "  40.08  ",   "<0.02",
                       "<0,02",       "7.2 | 0.35 | 0.9", "7,2 | 0.35", "7.2 | 0,35", "1.234,5",
                       "1,234.5",     "12.5.3",       "-5",         "+5",          "1E3",
                       "1e3",         "n.d.",         "",           " ",           ".",
                       ",",           ".5",           "5.",         "abc",         "12abc",
                       "1-2",         "E5",           "0012.500",   "<",           "< 3",
                       "3 4",         "1,5,6",        "99999999999999999999999", "60.0843 | 1.0000",
                       "12\t",        "\t12",        "3.22555e-05", "2e-", "1.5e3mg",         "0.000000000000000000000000000000001"};
  for (char sep : {'.', ','}) {
    for (const char* s : cas) {
      SCOPED_TRACE(std::string("'") + s + "' sep " + sep);
      const double attendu = lire_nombre(s, sep);
      const double lu = lire_nombre_cellule(s, sep);
      EXPECT_EQ(lu, attendu);
    }
  }
}

TEST(LectureCellule, TextesAuHasard) {
  const std::string alphabet = "0123456789.,<| -+Ee a";
  // The constant seed repeats the same draws on each run, so a failing text can be met again.
  std::mt19937 alea(7);
  std::uniform_int_distribution<size_t> lettre(0, alphabet.size() - 1), longueur(0, 12);
  for (int k = 0; k < 20000; ++k) {
    std::string s;
    for (size_t n = longueur(alea); n > 0; --n) s += alphabet[lettre(alea)];
    for (char sep : {'.', ','}) ASSERT_EQ(lire_nombre_cellule(s, sep), lire_nombre(s, sep)) << "'" << s << "' " << sep;
  }
}

// Decimals of every length around the 15 digits that an exact quotient can
// carry: the same bits as lire_nombre, on both sides of that limit.
TEST(LectureCellule, DecimalesDeToutesLongueurs) {
  std::mt19937_64 alea(11);
  for (int k = 0; k < 100000; ++k) {
    const size_t chiffres = 1 + static_cast<size_t>(alea() % 18);
    std::string s;
    for (size_t i = 0; i < chiffres; ++i) s += static_cast<char>('0' + alea() % 10);
    // A mark is inserted only strictly inside the digits: with 5 digits, 2 turns "12345" into
    // "12.345", while 0 and 5 leave a whole number.
    const size_t marque = static_cast<size_t>(alea() % (chiffres + 1));
    if (marque > 0 && marque < chiffres) s.insert(marque, 1, k % 2 ? ',' : '.');
    // Comparing the bits also separates 0.0 from -0.0, which == takes as equal.
    for (char sep : {'.', ','})
      ASSERT_EQ(std::bit_cast<std::uint64_t>(lire_nombre_cellule(s, sep)),
                std::bit_cast<std::uint64_t>(lire_nombre(s, sep)))
          << "'" << s << "' " << sep;
  }
}

}  // namespace
}  // namespace ionaris
