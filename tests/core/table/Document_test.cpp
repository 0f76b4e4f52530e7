/*
 * Checks what a new document holds at the start and how much of it a table reset clears. The
 * starting grids are compared cell by cell as text, numbers and colours included. The reset case
 * first fills the table, the diagram placements and a group cell, then resets, then builds a new
 * table on the same document, so it shows both what is emptied and what survives. The label table,
 * whose indices start at 1, is tested on its own.
 */
#include "core/table/Document.h"

#include <gtest/gtest.h>

namespace ionaris {
namespace {

TEST(Document, GrillesAuDepart) {
  Document d;
  EXPECT_EQ(d.table.nb_colonnes(), 113);
  EXPECT_EQ(d.table.entete(112), "FI");
  ASSERT_EQ(d.groupes.nb_lignes(), 31);
  ASSERT_EQ(d.groupes.nb_colonnes(), 4);
  EXPECT_EQ(d.groupes.cellule(1, 0), "Légende");
  // The 31 rows are one header and thirty numbered rows, so the last row bears the number 30 and
  // an empty legend.
  EXPECT_EQ(d.groupes.cellule(0, 30), "30");
  EXPECT_EQ(d.groupes.cellule(1, 30), "");
  ASSERT_EQ(d.piper_styles.nb_colonnes(), 10);
  EXPECT_EQ(d.piper_styles.nb_lignes(), 31);
  EXPECT_EQ(d.piper_styles.cellule(9, 0), "Croix");
  // Comparing whole grids makes the size and "Croix" checks above hold for the XY styles too.
  EXPECT_EQ(d.xy_styles, d.piper_styles);
  EXPECT_EQ(d.piper_cations, "Cations");
  EXPECT_EQ(d.piper_anions, "Anions");
  EXPECT_EQ(d.schoeller_titre, "Lieu");
  EXPECT_EQ(d.stiff_titre, "Lieu");
  EXPECT_EQ(d.stiff_couleurs[0], couleur_rgb(10, 32, 135));
  EXPECT_EQ(d.xy_indice_x, -1);
}

TEST(Document, GrilleSchoeller) {
  Document d;
  const GrilleTexte& g = d.schoeller_styles;
  ASSERT_EQ(g.nb_lignes(), 26);
  ASSERT_EQ(g.nb_colonnes(), 4);
  EXPECT_EQ(g.cellule(2, 0), "style tirets");
  // A colour is kept as one decimal number in text: 152 + 15360 + 196608 gives "212120".
  EXPECT_EQ(g.cellule(0, 1), std::to_string(152 + 256 * 60 + 65536 * 3));
  EXPECT_EQ(g.cellule(0, 14), std::to_string(couleur_rgb(100, 75, 137)));
  EXPECT_EQ(g.cellule(0, 15), "0");
  EXPECT_EQ(g.cellule(1, 7), "7");
  EXPECT_EQ(g.cellule(2, 25), "25");
  EXPECT_EQ(g.cellule(3, 25), "3");
  EXPECT_EQ(d.schoeller_couleurs[2], couleur_rgb(5, 88, 30));
}

TEST(Document, GrillesXY) {
  Document d;
  ASSERT_EQ(d.xy_echelles.nb_lignes(), 3);
  EXPECT_EQ(d.xy_echelles.ligne(1),
            (std::vector<std::string>{"X", "1", "1070", "100", "0", "", "", "22", "1"}));
  EXPECT_EQ(d.xy_echelles.cellule(2, 2), "108");
  ASSERT_EQ(d.xy_droites.nb_lignes(), 7);
  ASSERT_EQ(d.xy_droites.nb_colonnes(), 12);
  EXPECT_EQ(d.xy_droites.cellule(4, 2), "droite n° 2");
  EXPECT_EQ(d.xy_droites.cellule(8, 2), "535.27");
  EXPECT_EQ(d.xy_droites.cellule(1, 6), std::to_string(couleur_rgb(39, 12, 194)));
  EXPECT_EQ(d.xy_droites.cellule(3, 1), "");  // no line shown at start
}

TEST(Document, RemiseAZeroDuTableau) {
  Document d;
  // Each value is moved away from its default first, as the checks after the reset would otherwise
  // pass on an untouched document. Five rows are the header and four analyses.
  d.table.fixer_nb_lignes(5);
  d.table.nb_analyses = 4;
  d.table.ecrire(1, 2, "x");
  d.schoeller_emplacements[3] = {"3", 2};
  d.schoeller_nb = 1;
  d.stiff_emplacements[1] = {"1", 1};
  d.stiff_nb = 1;
  d.precipitation_bca = true;
  d.groupes.ecrire(1, 1, "gardé");
  d.init_stringGrid1_n_analyse();
  EXPECT_EQ(d.table.nb_analyses, 0);
  EXPECT_EQ(d.table.nb_colonnes(), 13);
  EXPECT_EQ(d.table.nb_lignes(), 2);
  EXPECT_EQ(d.schoeller_emplacements[3], Emplacement{});
  EXPECT_EQ(d.schoeller_nb, 0);
  EXPECT_EQ(d.stiff_nb, 0);
  EXPECT_FALSE(d.precipitation_bca);
  EXPECT_EQ(d.groupes.cellule(1, 1), "gardé");
  // The reset left 13 columns; the new table brings back the 113 named ones and adds Zn as the
  // last, at index 113.
  d.nouveau_tableau({"Zn"});
  EXPECT_EQ(d.table.nb_colonnes(), 114);
  EXPECT_EQ(d.table.entete(113), "Zn");
}

TEST(TableEtiquettes, IndicesEtRemiseAZero) {
  TableEtiquettes t;
  EXPECT_FALSE(TableEtiquettes::indice_valide(0));
  EXPECT_TRUE(TableEtiquettes::indice_valide(1));
  EXPECT_TRUE(TableEtiquettes::indice_valide(10500));
  EXPECT_FALSE(TableEtiquettes::indice_valide(10501));
  // The highest valid index is used so that the count must reach the end of the range.
  t[10500].deplacee = true;
  t[3].deplacee = true;
  t[3].etiquette_x = 9;
  EXPECT_EQ(t.nb_deplacees(), 2);
  // Only the moved marks are cleared: the coordinate 9 stored in label 3 stays.
  t.reinitialiser();
  EXPECT_EQ(t.nb_deplacees(), 0);
  EXPECT_EQ(t[3].etiquette_x, 9);
}

}  // namespace
}  // namespace ionaris
