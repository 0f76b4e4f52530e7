/*
 * Checks the helpers around the grid of equilibrium constants: searching a row, colouring cells,
 * choosing help lines, copying a selection and wording the separator notice. Search and help run
 * on the built-in rows, while colours and copying use small grids filled by hand so that each
 * cell's content is known. Message texts come from a catalogue where number n reads "mn", so an
 * expected string names the message that was chosen.
 */
#include "core/commandes/constantes.h"

#include <gtest/gtest.h>

#include "core/base/MessageCatalogue.h"
#include "core/chimie/TableEquilibre.h"

namespace ionaris {
namespace {

TableEquilibre table_integree() {
  TableEquilibre t('.');
  t.ajouter_lignes_integrees();
  return t;
}

MessageCatalogue catalogue() {
  MessageCatalogue m;
  m.charger_texte("1 a\n", true);
  auto& t = m.textes();
  // The resize must come before the loop, which writes by index up to 783. Slots outside the list
  // get no "m" text, so a wrong message number shows up as a mismatch.
  t.resize(1093);
  for (int n : {513, 516, 517, 518, 519, 520, 521, 522, 523, 528, 529, 530, 531, 782, 783})
    t[static_cast<size_t>(n)] = "m" + std::to_string(n);
  return m;
}

TEST(Constantes, Recherche) {
  TableEquilibre t = table_integree();
  const GrilleTexte& g = t.grille;
  const int calcite = chercher_equilibre(g, "calc", 0, true);
  ASSERT_GT(calcite, 3);
  EXPECT_EQ(g.cellule(col_eq::mineral, calcite), "calcite");
  // "ca" in upper case finds "Carbone" (row 1) first, then the reactions holding "Ca++".
  EXPECT_EQ(chercher_equilibre(g, "ca", 0, true), 1);
  // The starting row is excluded: from 0 the search finds row 1, from 1 it finds row 2. The last
  // argument set to false searches upward, and neither direction wraps round; -1 means no match.
  EXPECT_EQ(chercher_equilibre(g, "ca", 1, true), 2);
  // From the last row downward nothing remains.
  EXPECT_EQ(chercher_equilibre(g, "ca", g.nb_lignes() - 1, true), -1);
  EXPECT_EQ(chercher_equilibre(g, "ca", 2, false), 1);
  EXPECT_EQ(chercher_equilibre(g, "ca", 1, false), -1);
  EXPECT_EQ(chercher_equilibre(g, "introuvable", 0, true), -1);
}

TEST(Constantes, Couleurs) {
  TableEquilibre t('.');
  GrilleTexte& g = t.grille;
  // Four rows, because row 0 is the header and the cases use rows 1 to 3.
  g.fixer_nb_lignes(4);
  // Row 1 van't Hoff (no A, dH), row 2 constant (no dH, log K 25), row 3 analytic.
  g.ecrire(col_eq::dh, 1, "-2.297");
  g.ecrire(col_eq::log_k_25, 1, "-8.48");
  g.ecrire(col_eq::a, 1, "");
  g.ecrire(col_eq::dh, 2, "");
  g.ecrire(col_eq::log_k_25, 2, "-4");
  g.ecrire(col_eq::a, 2, "");
  g.ecrire(col_eq::a, 3, "1");
  g.ecrire(col_eq::dh, 3, "1");
  // The last number is the row where phases begin. With 3, aqua marks column 0 of row 3 and column
  // 2 of the row just before; with 2, column 0 of row 3 stays plain.
  struct Cas { int col, lig, phases; CouleurCellule c; };
  const Cas cas[] = {
      {col_eq::log_k_t, 1, 0, CouleurCellule::aqua}, {col_eq::dh, 1, 0, CouleurCellule::aqua},
      {col_eq::log_k_t, 2, 0, CouleurCellule::lime}, {col_eq::dh, 2, 0, CouleurCellule::aucune},
      {col_eq::log_k_t, 3, 0, CouleurCellule::aucune}, {0, 3, 3, CouleurCellule::aqua},
      {2, 2, 3, CouleurCellule::aqua}, {3, 2, 3, CouleurCellule::aucune}, {0, 3, 2, CouleurCellule::aucune},
  };
  for (const auto& c : cas)
    EXPECT_EQ(couleur_equilibre(g, c.col, c.lig, c.phases), c.c) << c.col << "," << c.lig;
}

TEST(Constantes, LignesDAide) {
  TableEquilibre t = table_integree();
  MessageCatalogue m = catalogue();
  EXPECT_EQ(aide_cellule(t.grille, col_eq::log_k_t, 5, m), (LignesAide{"m519", "m520", "m521"}));
  // Row 2 is a carbonate row, whose coefficient columns have their own help: the third line joins
  // text about K2 with message 523. The same column in row 5 gives three empty lines.
  LignesAide carbonate = aide_cellule(t.grille, col_eq::a, 2, m);
  EXPECT_EQ(carbonate[0], "m522");
  EXPECT_EQ(carbonate[2], " K2=#HCO3- 68   Ligne 350 m523");
  EXPECT_EQ(aide_cellule(t.grille, 1, 5, m), (LignesAide{"m782", "m783", ""}));
  EXPECT_EQ(aide_cellule(t.grille, col_eq::a, 5, m), LignesAide{});
  EXPECT_EQ(aide_enregistrer(m), (LignesAide{"m528", "m529", "m530"}));
}

TEST(Constantes, TexteDeLaSelection) {
  GrilleTexte g(3, 3);
  // Each cell names its own place, letter for the column and digit for the row: column 2, row 1
  // holds "c1".
  for (int c = 0; c < 3; ++c)
    for (int l = 0; l < 3; ++l) g.ecrire(c, l, std::string(1, static_cast<char>('a' + c)) + std::to_string(l));
  // The header row is put in front of the selected row 2, and a tab follows every cell, the last
  // one included.
  EXPECT_EQ(texte_selection(g, 1, 2, 2, 2), "b0\tc0\t\nb2\tc2\t\n");
}

TEST(Constantes, AvisSeparateur) {
  MessageCatalogue m = catalogue();
  EXPECT_EQ(avis_separateur(',', m), "m516");
  EXPECT_EQ(avis_separateur('.', m), "m517");
  // A separator other than comma or point is quoted after message 518, followed by ">".
  EXPECT_EQ(avis_separateur(';', m), "m518;>");
}

}  // namespace
}  // namespace ionaris
