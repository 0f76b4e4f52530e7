/*
 * Checks the comma text that holds a row of cells on one line: writing it, splitting it, filling a
 * row of fixed size from it, and using it for the rows of a grid. The form does not keep every
 * cell apart, since an empty cell and a single blank are both written as nothing between commas
 * and such an item is read into a row as one blank. The round trip therefore compares the written
 * text rather than all the cells. The last case covers finding a header by name.
 */
#include "core/table/texte_virgules.h"

#include <gtest/gtest.h>

#include "core/table/GrilleTexte.h"

namespace ionaris {
namespace {

using Cellules = std::vector<std::string>;

// A lone empty cell becomes a pair of quotes, because an empty line would split into no item at
// all. A cell holding one quote takes four characters: two around it, and the quote itself
// doubled.
TEST(TexteVirgules, WritesQuotesOnlyWhereNeeded) {
  struct {
    Cellules cellules;
    const char* attendu;
  } cas[] = {
      {{"a", "b", "c"}, "a,b,c"},
      {{"a,b", "c"}, "\"a,b\",c"},
      {{"dit \"oui\"", "x"}, "\"dit \"\"oui\"\"\",x"},
      {{"a b", "c"}, "\"a b\",c"},
      {{"a", "", "c"}, "a,,c"},
      {{"a", " ", "c"}, "a,,c"},  // a single blank is an empty item
      {{"  ", "x"}, "\"  \",x"},
      {{""}, "\"\""},
      {{"tab\there"}, "\"tab\there\""},
      {{"Libellé", "T°C"}, "Libellé,T°C"},
      {{"\"", "\"\" x\"", "a\"b"}, "\"\"\"\",\"\"\"\"\" x\"\"\",\"a\"\"b\""},  // quotes first, last, doubled
  };
  for (const auto& c : cas) EXPECT_EQ(ecrire_texte_virgules(c.cellules), c.attendu);
}

// Blanks around an item are dropped, and a blank inside an unquoted one separates like a comma. A
// quote left open takes the rest of the line.
TEST(TexteVirgules, SplitsItemsAsTheWriterMadeThem) {
  struct {
    const char* ligne;
    Cellules attendu;
  } cas[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"\"a,b\",c", {"a,b", "c"}},
      {"\"dit \"\"oui\"\"\",x", {"dit \"oui\"", "x"}},
      {"a,,c", {"a", "", "c"}},
      {",a", {"", "a"}},
      {"a,", {"a", ""}},
      {"  a , b", {"a", "b"}},
      {"a b,c", {"a", "b", "c"}},  // an unquoted item cannot hold a blank
      {"\"unterminated", {"unterminated"}},
      {"\"a\"\"\"\"b\" ,c", {"a\"\"b", "c"}},  // quotes doubled one after the other
      {"\"x\"\"y", {"x\"y"}},
      {"", {}},
      {"\"\"", {""}},
  };
  for (const auto& c : cas) EXPECT_EQ(decouper_texte_virgules(c.ligne), c.attendu) << c.ligne;
  // The length of 6 carries the view past the zero character, which a plain C string could not do;
  // splitting must still stop there and drop c.
  EXPECT_EQ(decouper_texte_virgules(std::string_view("a,b\0,c", 6)), (Cellules{"a", "b"}));
}

TEST(TexteVirgules, FillsARowOfTheGrid) {
  // The old content shows that a cell beyond the last item is emptied, not left as it was.
  Cellules ligne(4, "old");
  lire_texte_virgules("x,,\"  \"", ligne);
  EXPECT_EQ(ligne, (Cellules{"x", " ", "  ", ""}));
  // The row keeps its size, so the items 3 and 4 are dropped.
  Cellules courte(2);
  lire_texte_virgules("1,2,3,4", courte);
  EXPECT_EQ(courte, (Cellules{"1", "2"}));
}

TEST(TexteVirgules, EveryRowTheProgramWroteReadsBackAndWritesTheSame) {
  const Cellules lignes[] = {{"n", "Nom", "Libellé", "", "", "x"},
                             {"1", "Source \"La Fontaine\"", "a,b", " ", "  ", "\t"},
                             {"", "", "", "", "", ""},
                             {"12.5 | 0.3 | 0.9", "Ryznar\tR-tendance", "é", "€", "", "z"}};
  for (const auto& l : lignes) {
    std::string premier = ecrire_texte_virgules(l);
    Cellules lu(l.size());
    lire_texte_virgules(premier, lu);
    EXPECT_EQ(ecrire_texte_virgules(lu), premier);
    for (size_t k = 0; k < l.size(); ++k) {
      // Empty and single-blank cells are left out, as they do not come back as they were.
      if (!l[k].empty() && l[k] != " ") {
        EXPECT_EQ(lu[k], l[k]);
      }
    }
  }
}

TEST(GrilleTexte, RowsAsCommaText) {
  GrilleTexte g(3, 2);
  g.lire_ligne_virgules(1, "a,\"b c\",d,e");
  EXPECT_EQ(g.cellule(1, 1), "b c");
  EXPECT_EQ(g.cellule(2, 1), "d");
  // The fourth item has no column in a grid of three and is lost, while "b c" gets its quotes back
  // because of its blank.
  EXPECT_EQ(g.ligne_virgules(1), "a,\"b c\",d");
  EXPECT_EQ(g.cellule(9, 9), "");
  // A write outside the grid neither fails nor makes it grow.
  g.ecrire(9, 9, "ignored");
  EXPECT_EQ(g.nb_colonnes(), 3);
}

TEST(IndiceGrid, TrimmedExactRightmost) {
  GrilleTexte g(5, 1);
  const char* entetes[] = {" T°C ", "Ca", "t°C", "Ca", ""};
  for (int c = 0; c < 5; ++c) g.ecrire(c, 0, entetes[c]);
  EXPECT_EQ(indice_grid(g, "T°C"), 0);
  EXPECT_EQ(indice_grid(g, "  T°C"), 0);
  // Ca stands at 1 and 3, and the rightmost wins. A blank name finds nothing, even though header 4
  // is empty.
  EXPECT_EQ(indice_grid(g, "Ca"), 3);
  EXPECT_EQ(indice_grid(g, "ca"), -1);
  EXPECT_EQ(indice_grid(g, "   "), -1);
  EXPECT_EQ(indice_grid(g, "Mg"), -1);
}

}  // namespace
}  // namespace ionaris
