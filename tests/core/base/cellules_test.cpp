/*
 * Runs short literals through the functions that read, format, align and split the text of table
 * cells, and compares the results. Several tests walk a local table and stream the input, so a
 * failing row names itself. The tests share no state. Read together they show where neighbouring
 * functions differ: lire_nombre refuses "1.234,5", while normaliser_decimales makes "1234.5" of
 * it.
 */
#include "core/base/cellules.h"

#include <gtest/gtest.h>

#include "support/InteractionScriptee.h"

namespace ionaris {
namespace {

struct CasNombre {
  const char* texte;
  char sep;
  double attendu;
  bool message;  // the conversion refuses the taken text
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasNombre; without it a failing case is listed as raw bytes.
void PrintTo(const CasNombre& c, std::ostream* os) { *os << '"' << c.texte << "\" sep " << c.sep; }

class LireNombre : public ::testing::TestWithParam<CasNombre> {};

TEST_P(LireNombre, ReadsCellsAsTheTableHoldsThem) {
  const auto& c = GetParam();
  test::InteractionScriptee ui;
  EXPECT_DOUBLE_EQ(lire_nombre(c.texte, c.sep, &ui), c.attendu) << c.texte << " sep " << c.sep;
  // The value 0 can't tell an absent number from a refused one: "n.d." gives 0 in silence, "E5"
  // gives 0 with a message.
  EXPECT_EQ(!ui.informations.empty(), c.message) << c.texte;
}

// Either mark is read as the decimal one whatever sep is. Reading stops where the number can't go
// on: "7 e3" gives 7 because of the space, "2e-" gives 2 because no digit follows. "1-2" is
// refused, not cut to 1.
INSTANTIATE_TEST_SUITE_P(
    Cas, LireNombre,
    ::testing::Values(
        CasNombre{"12,5", '.', 12.5, false}, CasNombre{"12.5", '.', 12.5, false},
        CasNombre{"12,5", ',', 12.5, false}, CasNombre{"3.50", ',', 3.5, false},
        CasNombre{"<0.02", '.', 0.02, false}, CasNombre{"  <0,02 ", ',', 0.02, false},
        CasNombre{"n.d.", '.', 0, false}, CasNombre{"n.d.", ',', 0, false},
        CasNombre{"7.2 | 0.35 | 0.9", '.', 7.2, false}, CasNombre{"", '.', 0, false},
        CasNombre{"   ", ',', 0, false}, CasNombre{"+", '.', 0, false},
        CasNombre{"-", '.', 0, false}, CasNombre{"E", '.', 0, false},
        CasNombre{".", '.', 0, false}, CasNombre{",", ',', 0, false},
        CasNombre{"E5", '.', 0, true}, CasNombre{"1-2", '.', 0, true},
        CasNombre{"1.234,5", ',', 0, true}, CasNombre{"1e3", '.', 1000, false},
        CasNombre{"1E3", '.', 1000, false}, CasNombre{"-2.5E-2", ',', -0.025, false},
        CasNombre{"+4", '.', 4, false}, CasNombre{"12 mg/L", '.', 12, false},
        CasNombre{"5.", '.', 5, false}, CasNombre{".5", ',', 0.5, false},
        // A lower-case "e" marks the exponent when digits follow it, as "E" does.
        CasNombre{"3.22555e-05", '.', 3.22555e-05, false},
        CasNombre{"3,22555e-05", ',', 3.22555e-05, false}, CasNombre{"1e+3", '.', 1000, false},
        CasNombre{"<2.5e-3", '.', 0.0025, false}, CasNombre{"1.5e3 mg/L", '.', 1500, false},
        CasNombre{"2e", '.', 2, false}, CasNombre{"2e-", '.', 2, false},
        CasNombre{"7 e3", '.', 7, false}, CasNombre{"4eq", '.', 4, false}));

TEST(LireNombre, WithoutReporterStaysSilentAndReadsZero) {
  EXPECT_EQ(lire_nombre("1-2", '.'), 0.0);
}

// Stricter than lire_nombre on exponents: "1e" is no number here, though "2e" reads as 2 there.
// One "/" or "*" between numbers passes, a second "/" does not.
TEST(EstNombre, LooseNumberTest) {
  struct {
    const char* s;
    char sep;
    bool attendu;
  } cas[] = {{"12.5", '.', true}, {"12,5", '.', true}, {"1/2", '.', true}, {"1/2/3", '.', false},
             {"-", '.', false},   {"", '.', false},    {"  ", ',', false}, {"2*3", ',', true},
             {"n.d.", '.', false}, {"1.2.3", ',', false}, {"1E5", '.', true}, {"1e5", '.', true},
             {"3.2e-05", ',', true}, {"1e", '.', false},   {"1e-", '.', false}};
  for (const auto& c : cas) EXPECT_EQ(est_nombre(c.s, c.sep), c.attendu) << c.s;
}

// Sign and decimal mark are dropped like any other non-digit, so "1.5" becomes 15 and not 1 or 2.
TEST(LireEntier, KeepsOnlyDigits) {
  EXPECT_EQ(lire_entier("1 250"), 1250);
  EXPECT_EQ(lire_entier("abc"), 0);
  EXPECT_EQ(lire_entier("-12"), 12);
  EXPECT_EQ(lire_entier("1.5"), 15);
  EXPECT_EQ(lire_entier(""), 0);
}

// p limits the significant digits and d sets the decimals written: with p = 5 and d = 5,
// 12.3456789 becomes 12.346, then zeros fill it to "12.34600". Rounding 2.3449 to p = 4 digits
// first would give 2.345, which could then rise to 2.35. A value that rounds to zero can lose its
// sign, as -0.0001 does, but -0.04 keeps it.
TEST(FormatFixe, FixedPointWithPadding) {
  struct {
    int p, d;
    double x;
    char sep;
    const char* attendu;
  } cas[] = {{5, 5, 12.3456789, '.', "12.34600"},
             {4, 0, 7, '.', "      7"},
             {4, 3, 40.08, '.', "40.080"},
             {4, 3, -2, '.', "-2.000"},
             {4, 3, 40.08, ',', "40,080"},
             {3, 2, 0.0, '.', "0.00"},
             {5, -3, 3.14159, '.', "3.14"},
             {2, 1, -0.0001, '.', "0.0"},
             // One rounding, to the decimals written: not -10.4375 then -10.438.
             {5, 3, -10.437483, '.', "-10.437"},
             {5, 3, 10.437483, '.', "10.437"},
             {4, 2, 2.3449, '.', "2.34"},
             {5, 2, -0.044951, ',', "  -0,04"},
             {3, 3, 0.0006, '.', "0.001"},
             {3, 3, 0.00049, '.', "0.000"},
             {4, 2, 9.996, '.', "10.00"},
             {2, 3, 1.2345, '.', "1.200"}};
  for (const auto& c : cas) EXPECT_EQ(format_fixe(c.p, c.d, c.x, c.sep), c.attendu) << c.x;
}

TEST(FormatFixe, TooManyIntegerDigitsUsesTheExponentForm) {
  std::string r = format_fixe(3, 2, 123456.0, '.');
  EXPECT_NE(r.find('E'), std::string::npos) << r;
}

// The percent sign is plain text and does not multiply by 100. A "#" place without a digit is left
// out, a "0" place is filled: 3.1 gives "03.10".
TEST(FormatFloatMotif, PatternsOfPercentagesAndTimes) {
  EXPECT_EQ(FormatFloat("+0%", 3.6, '.'), "+4%");
  EXPECT_EQ(FormatFloat("0%", -0.7, '.'), "-1%");
  EXPECT_EQ(FormatFloat("0.0 s", 2.345, '.'), "2.3 s");
  EXPECT_EQ(FormatFloat("0.####", 1.5, '.'), "1.5");
  EXPECT_EQ(FormatFloat("0.0 s", 2.345, ','), "2,3 s");
  EXPECT_EQ(FormatFloat("00.00", 3.1, '.'), "03.10");
}

TEST(TextePoint, ShortestTextWithAPoint) {
  EXPECT_EQ(texte_point(0.1), "0.1");
  EXPECT_EQ(texte_point(12.5), "12.5");
  EXPECT_EQ(texte_point(-3), "-3");
  EXPECT_EQ(texte_point(1e-7), "1E-7");
  // Fifteen significant digits at most here, so reading this text back does not give exactly 1.0 /
  // 3.0.
  EXPECT_EQ(texte_point(1.0 / 3.0), "0.333333333333333");
}

TEST(Rogner, TrimsSpacesOnlyNotTabs) {
  EXPECT_EQ(rogner("  a b  "), "a b");
  EXPECT_EQ(rogner("\ta "), "\ta");
  EXPECT_TRUE(est_vide("    "));
  EXPECT_FALSE(est_vide(" \t "));
}

TEST(Completer, TwoSpacesPerMissingCharacter) {
  EXPECT_EQ(completer_droite("ab", 4), "ab    ");
  EXPECT_EQ(completer_gauche("ab", 4), "    ab");
  EXPECT_EQ(completer_gauche("é", 2), "  é");  // one character, two bytes
  EXPECT_EQ(completer_gauche("abcde", 4), "abcde");
  EXPECT_EQ(aligner_virgule("12.5", 4, '.'), "    12.5");  // k = 3: (4-3+1) times two spaces
  // Without a mark the result fits k = 4, just past the last digit: (5-4+1) times two spaces.
  EXPECT_EQ(aligner_virgule("125", 5, '.'), "    125");
  // Here k = 5 and the count is 3-5+1 = -1, so nothing is added or cut.
  EXPECT_EQ(aligner_virgule("1234.5", 3, '.'), "1234.5");
}

TEST(Separateur, ConversionsBetweenPointAndSep) {
  EXPECT_EQ(vers_point("1,5", ','), "1.5");
  EXPECT_EQ(sep_partout("1.5;2,5", ','), "1,5;2,5");
  EXPECT_EQ(vers_sep('.', ','), ',');
  EXPECT_EQ(vers_sep('x', ','), 'x');
}

// A mark that repeats separates thousands; when both kinds occur, the last one is the decimal mark
// and is written as sep. Text without a number gives one space, not an empty string, so testing
// the result with empty() would miss it.
TEST(NormaliserDecimales, ThousandsAndDecimalMarks) {
  struct {
    const char* s;
    char sep;
    const char* attendu;
  } cas[] = {{"1.234.567", '.', "1234567"}, {"1.234,5", '.', "1234.5"}, {"1,234.5", ',', "1234,5"},
             {"12.5", ',', "12,5"},         {"n.a.", '.', " "},         {"", '.', " "}};
  for (const auto& c : cas) EXPECT_EQ(normaliser_decimales(c.s, c.sep), c.attendu) << c.s;
}

TEST(Champs, FieldsOfCompositeCells) {
  // champ1 passes over the empty field between the two bars, while champ_brut counts it as field
  // 2.
  EXPECT_EQ(champ1("a || b", 2), "b");
  EXPECT_EQ(champ_brut("a || b", 2, '|'), "");
  EXPECT_EQ(champ1("7.2 | 0.35 | 0.9", 1), "7.2");
  EXPECT_EQ(champ1("7.2 | 0.35 | 0.9", 3), "0.9");
  EXPECT_EQ(champ1("7.2 | 0.35", 4), "");
  EXPECT_EQ(champ("", 1, '|'), "_extraitUTIL<>");
  EXPECT_EQ(champ("a;b;c", 2, ';'), "b");
  EXPECT_EQ(champ("|x|", 1, '|'), "x");
}

TEST(Champs, NumberOfAField) {
  EXPECT_DOUBLE_EQ(champ_nombre("1 | 2,5 | 3", 2, '|', -1), 2.5);
  // The last argument is returned both for a field that is no number and for one that does not
  // exist.
  EXPECT_DOUBLE_EQ(champ_nombre("1 | abc", 2, '|', -1), -1);
  EXPECT_DOUBLE_EQ(champ_nombre("1", 5, '|', 9), 9);
}

TEST(Champs, ReplaceAField) {
  EXPECT_EQ(remplacer_champ("plain", 2, "v"), "v");
  EXPECT_EQ(remplacer_champ("a | b | c", 2, "X"), "a|X|c");
  // Field 4 needs three bars and the text has one, so the value replaces the whole text and "a"
  // and "b" are lost. "plain" above follows the same rule.
  EXPECT_EQ(remplacer_champ("a | b", 4, "X"), "X");  // fewer than n-1 bars
}

// The upper step lies strictly above x and the lower one at or below it: 10 gives 20 and 10. The
// digit counts units of the power of ten under x, so 950 gives 1000 with digit 10, not 1.
TEST(PasArrondi, StepsForAxisScales) {
  struct {
    double x, sup;
    int chiffre_sup;
    double inf;
    int chiffre_inf;
  } cas[] = {{0.25, 0.3, 3, 0.2, 2}, {7, 8, 8, 7, 7}, {10, 20, 2, 10, 1}, {0.0031, 0.004, 4, 0.003, 3},
             {950, 1000, 10, 900, 9}};
  for (const auto& c : cas) {
    auto s = pas_superieur(c.x);
    auto i = pas_inferieur(c.x);
    EXPECT_DOUBLE_EQ(s.valeur, c.sup) << c.x;
    EXPECT_EQ(s.chiffre, c.chiffre_sup) << c.x;
    EXPECT_DOUBLE_EQ(i.valeur, c.inf) << c.x;
    EXPECT_EQ(i.chiffre, c.chiffre_inf) << c.x;
  }
  // The default is no bound: 10 lies far below 1e12, and 1 lies above 1e-12.
  EXPECT_DOUBLE_EQ(pas_superieur(1e12).valeur, 10.0);  // beyond the table: the default
  EXPECT_DOUBLE_EQ(pas_inferieur(1e-12).valeur, 1.0);
}

}  // namespace
}  // namespace ionaris
