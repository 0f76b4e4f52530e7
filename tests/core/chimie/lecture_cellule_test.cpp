#include "core/chimie/lecture_cellule.h"

#include <gtest/gtest.h>

#include <random>

#include "core/table/cellules.h"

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
                       "12\t",        "\t12",         "0.000000000000000000000000000000001"};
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
  std::mt19937 alea(7);
  std::uniform_int_distribution<size_t> lettre(0, alphabet.size() - 1), longueur(0, 12);
  for (int k = 0; k < 20000; ++k) {
    std::string s;
    for (size_t n = longueur(alea); n > 0; --n) s += alphabet[lettre(alea)];
    for (char sep : {'.', ','}) ASSERT_EQ(lire_nombre_cellule(s, sep), lire_nombre(s, sep)) << "'" << s << "' " << sep;
  }
}

}  // namespace
}  // namespace ionaris
