// Writing and reading .dia files whose analysis table is shared out between
// threads in blocks of rows.

#include <gtest/gtest.h>

#include "core/base/cellules.h"
#include "dia_exemple.h"

namespace ionaris::test {
namespace {

// Large tables are written and read in blocks of rows on several threads: no
// row may be lost, doubled or moved at a block's edge.
TEST(DiaFileParallele, UneGrandeTableSEcritEtSeRelitLigneALigne) {
  BancDia b;
  Document d;
  AnalysisTable& t = d.table;
  const int n = 1000;
  t.fixer_nb_lignes(n + 1);
  t.nb_analyses = n;
  for (int r = 1; r <= n; ++r) {
    t.ecrire(0, r, std::to_string(r));
    t.ecrire(1, r, r % 7 == 0 ? "Puits \"" + std::to_string(r) + "\", nord" : "Source é " + std::to_string(r));
    ecrire_cellule(d, "Ca", r, std::to_string(r) + ".25 | 0.5 | x");
  }
  ecrire_cellule(d, "Nom", 513, "une\r\nligne coupée");

  // The text is the rows one after another, as a single writer makes them.
  std::string attendu;
  for (int r = 0; r <= n; ++r) {
    std::vector<std::string> cellules = t.grille.ligne(r);
    for (auto& c : cellules)
      for (char& x : c)
        if (x == '\r' || x == '\n') x = ' ';
    attendu += ecrire_texte_virgules(cellules) + "\r\n";
  }
  attendu += "~\r\n";
  EXPECT_EQ(texte_dia(d).substr(0, attendu.size()), attendu);

  for (const char* ajout : {"", "Ω"}) {  // in CP1252, then in UTF-8
    SCOPED_TRACE(ajout);
    ecrire_cellule(d, "Libellé", 999, ajout);
    auto f = b.dossier / "grand.dia";
    ASSERT_EQ(b.dia.ecrire_dia(d, f), ResultatDia::ecrit);
    EXPECT_EQ(lire_octets(f), encoder_texte(texte_dia(d)));
    Document lu;
    ASSERT_EQ(b.dia.lire_dia(lu, f.string(), true), ResultatDia::lu);
    ASSERT_EQ(lu.table.nb_analyses, n);
    for (int r = 1; r <= n; ++r) {
      ASSERT_EQ(lu.table.cellule(0, r), std::to_string(r));
      const std::string nom = r == 513 ? "une  ligne coupée" : d.table.cellule(1, r);
      ASSERT_EQ(lu.table.cellule(1, r), nom);
      ASSERT_EQ(lu.table.cellule(colonne(lu, "Ca"), r), d.table.cellule(colonne(d, "Ca"), r));
    }
    EXPECT_EQ(lu.table.cellule(colonne(lu, "Libellé"), 999), *ajout ? "Ω" : " ");
  }
}

}  // namespace
}  // namespace ionaris::test
