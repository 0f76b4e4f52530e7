/*
 * Checks how text is cut into lines and how strictly a line is read as a number. The cursor is
 * drained until its end, and the same inputs go through four integer readings side by side, so
 * their differences stay visible.
 */
#include "core/fichiers/dia_lignes.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace ionaris::dia {
namespace {

std::vector<std::string> toutes(std::string_view texte) {
  CurseurLignes c(texte);
  std::vector<std::string> r;
  while (!c.fin()) r.emplace_back(c.suivante());
  return r;
}

TEST(CurseurLignes, FinsDeLigne) {
  using V = std::vector<std::string>;
  EXPECT_EQ(toutes("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(toutes("a\nb"), (V{"a", "b"}));
  // CR alone ends a line and CR LF counts as one ending, so after b the first CR closes it and the
  // CR LF closes an empty line.
  EXPECT_EQ(toutes("a\rb\r\r\nc"), (V{"a", "b", "", "c"}));
  EXPECT_EQ(toutes("\r\n\r\n"), (V{"", ""}));
  EXPECT_EQ(toutes(""), V{});
  CurseurLignes c("x\r\n");
  EXPECT_EQ(c.suivante(), "x");
  EXPECT_EQ(c.numero(), 1);
  EXPECT_TRUE(c.fin());
  EXPECT_EQ(c.suivante(), "");  // past the end
}

TEST(EntiersDia, TroisLectures) {
  // For "2.5" the loose readings skip the point and give 25, the strict one refuses, and the
  // leading one stops at 2. Too many digits saturate at INT_MAX in the loose readings and give no
  // value in the others.
  struct Cas {
    std::string ligne;
    int lache;
    int lache_signe;
    std::optional<int> strict;
    std::optional<int> en_tete;
  } cas[] = {
      {"42", 42, 42, 42, 42},
      {"-1", 1, -1, -1, -1},
      {"  17 ", 17, 17, 17, 17},
      {"+5", 5, 5, 5, 5},
      {"12 abc", 12, 12, std::nullopt, 12},
      {"2.5", 25, 25, std::nullopt, 2},
      {"abc", 0, 0, std::nullopt, std::nullopt},
      {"", 0, 0, std::nullopt, std::nullopt},
      {"-", 0, 0, std::nullopt, std::nullopt},
      {"+-3", 3, 3, std::nullopt, std::nullopt},
      {"99999999999999999999", INT_MAX, INT_MAX, std::nullopt, std::nullopt},
      {"1 250", 1250, 1250, std::nullopt, 1},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(entier_lache(c.ligne), c.lache) << c.ligne;
    EXPECT_EQ(entier_lache_signe(c.ligne), c.lache_signe) << c.ligne;
    EXPECT_EQ(entier_strict(c.ligne), c.strict) << c.ligne;
    EXPECT_EQ(entier_en_tete(c.ligne), c.en_tete) << c.ligne;
  }
}

TEST(EntiersDia, PremierCaractere) {
  EXPECT_EQ(premier_caractere(""), "");
  EXPECT_EQ(premier_caractere("AB"), "A");
  // The first character is a whole UTF-8 sequence, two bytes for "é".
  EXPECT_EQ(premier_caractere("éa"), "é");
  EXPECT_EQ(premier_caractere("\xE9z"), "\xE9");  // a stray byte stays one byte
}

}  // namespace
}  // namespace ionaris::dia
