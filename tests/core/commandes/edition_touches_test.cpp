// The keys and header gestures of the table: Piper letters, frozen columns,
// the navigation buttons, the "M" that ends a value, and the group lists the
// diagram windows receive when the group table is left.

#include <gtest/gtest.h>

#include "banc_edition.h"
#include "core/commandes/edition_formule.h"
#include "core/commandes/edition_touches.h"

namespace ionaris::test {
namespace {

// The result is rebuilt in the order C, A, L from what the cell held: "CAL" with 'a' loses its A
// and gives "CL", while "A" with 'c' gives "CA", not "AC". Case does not matter on either side, so
// "cl" with 'C' leaves "L".
TEST(Touches, LesLettresPiperSeBasculentEtSeRangentEnCAL) {
  struct Cas {
    const char* cellule;
    char touche;
    const char* attendu;  // nullptr: the key is refused
  };
  const Cas cas[] = {
      {"", 'a', "A"},      {"A", 'c', "CA"},    {"CA", 'L', "CAL"}, {"CAL", 'a', "CL"},
      {"cl", 'C', "L"},    {"L", 'l', ""},      {"LAC", 'x', nullptr}, {"ALC", 'A', "CL"},
      {"xyz", 'A', "A"},  // anything but the three letters is dropped on rebuilding
      {"A", '1', nullptr},
  };
  for (const Cas& c : cas) {
    const auto r = lettres_piper(c.cellule, c.touche);
    // Tested on the pointer and not on an empty text, because "" is a valid result: it is what "L"
    // becomes when its last letter is switched off. A refused key has no result at all.
    if (!c.attendu) {
      EXPECT_FALSE(r) << c.cellule << " " << c.touche;
    } else {
      ASSERT_TRUE(r) << c.cellule << " " << c.touche;
      EXPECT_EQ(*r, c.attendu) << c.cellule << " " << c.touche;
    }
  }
}

TEST(Touches, UneLettrePiperEstUneEtapeQuiSAnnule) {
  BancEdition b({"A", "B"});
  b.ecrire("Piper", 2, "CA");
  const std::string avant = b.fichier();
  EXPECT_TRUE(basculer_lettre_piper(b.ctx, b.col("Piper"), 2, 'l'));
  EXPECT_EQ(b.cellule("Piper", 2), "CAL");
  EXPECT_TRUE(b.doc.modifie);
  // Neither this refused key nor the row without an analysis below may leave a step behind, since
  // a single undo at the end has to bring back the starting file.
  EXPECT_FALSE(basculer_lettre_piper(b.ctx, b.col("Piper"), 2, 'q'));
  EXPECT_EQ(b.cellule("Piper", 2), "CAL");
  EXPECT_FALSE(basculer_lettre_piper(b.ctx, b.col("Piper"), 3, 'a'));  // no such analysis
  b.historique.annuler(b.doc);
  EXPECT_EQ(b.fichier(), avant);
}

// A double click freezes up to and including the column clicked, unless exactly that many are
// frozen already, in which case one fewer stays. "Nom" is the second column: 5 frozen become 2,
// but 2 become 1.
TEST(Touches, LeDoubleClicSurUnEnTeteFigeDesColonnes) {
  struct Cas {
    const char* entete;
    int figees;
    int attendu;  // -1: nothing changes
  };
  const Cas cas[] = {
      {"n", 1, 0},      {"n", 0, 1},      {"n", 3, 1},      {"Nom", 2, 1},    {"Nom", 5, 2},
      {"Libellé", 3, 2}, {"Libellé", 2, 3}, {"Date", 4, 3},   {"Date", 1, 4},   {"Groupe", 5, 4},
      {"Groupe", 4, 5}, {" Nom ", 0, 2},  {"Ca", 2, -1},    {"Piper", 0, -1},
  };
  for (const Cas& c : cas) {
    const auto r = figees_apres_double_clic(c.entete, c.figees);
    EXPECT_EQ(r ? *r : -1, c.attendu) << c.entete << " " << c.figees;
  }
}

TEST(Touches, LesBoutonsDeNavigationVontALaColonneAttendue) {
  BancEdition b({"A"});
  const AnalysisTable& t = b.doc.table;
  const int n = t.nb_colonnes();
  // The expected values below use offsets such as n - 26 and the fixed column 40, which make sense
  // only in a wide table.
  ASSERT_GT(n, 40);
  struct Cas {
    Navigation bouton;
    int premiere;
    int figees;
    int attendu;
  };
  // Left and right move by ten columns and are then held within bounds: from 7, left would give -3
  // and is raised to the frozen count 2; from n - 12, right would give n - 2 and is lowered to n -
  // 9.
  const Cas cas[] = {
      {Navigation::debut, 30, 2, 2},
      {Navigation::debut, 30, 0, 0},
      {Navigation::gauche, 30, 2, 20},
      {Navigation::gauche, 7, 2, 2},  // not before the first column that scrolls
      {Navigation::gauche, 7, 5, 5},
      {Navigation::droite, 30, 2, 40},
      {Navigation::droite, n - 12, 2, n - 9},  // at most the column count - 9
      {Navigation::fin, 3, 2, n - 26},
      {Navigation::cations, 50, 2, t.indice_colonne_silencieux("Ca")},
      {Navigation::anions, 3, 2, t.indice_colonne_silencieux("HCO3")},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(colonne_navigation(t, c.bouton, c.premiere, c.figees), c.attendu)
        << static_cast<int>(c.bouton) << " from " << c.premiere;
}

TEST(Touches, UnTableauEtroitGardeLaNavigationDansSesColonnes) {
  AnalysisTable t;
  t.fixer_nb_lignes(2);
  t.grille.fixer_nb_colonnes(6);
  const char* noms[] = {"n", "Nom", "Libellé", "Date", "Groupe", "X"};
  for (int c = 0; c < 6; ++c) t.ecrire(c, 0, noms[c]);
  // With six columns n - 26 is -20 and n - 9 is -3, and neither "Ca" nor "HCO3" exists, so all
  // four buttons depend on being held between the frozen count and the last column.
  for (Navigation b : {Navigation::fin, Navigation::droite, Navigation::cations, Navigation::anions}) {
    const int c = colonne_navigation(t, b, 3, 2);
    EXPECT_GE(c, 2);
    EXPECT_LE(c, 5);
  }
}

// What stands before the letter has to be one complete number, with sign, exponent, comma or point
// allowed. "1+1m" is therefore not ended by its letter, as it is a formula.
TEST(Touches, LaLettreMTermineUnNombreDeMmolSeulement) {
  struct Cas {
    const char* texte;
    bool termine;
  };
  const Cas cas[] = {{"2m", true},   {"2.5M", true}, {" 1,5m ", true}, {"1E-3m", true}, {"m", false},
                     {"n.m", false}, {"1+1m", false}, {"Mont", false},  {"2", false},    {"-3m", true}};
  for (const Cas& c : cas) EXPECT_EQ(valeur_en_mmol(c.texte), c.termine) << c.texte;
}

TEST(Touches, LesGroupesVontAuxListesDesFenetresDeDiagrammes) {
  BancEdition b({"A"});
  b.doc.groupes.ecrire(1, 1, "Karst");
  b.doc.groupes.ecrire(1, 30, "Trias, mixte");
  b.doc.piper_styles.ecrire(3, 1, "x");  // the other columns stay
  EXPECT_TRUE(copier_groupes_vers_fenetres(b.doc));
  // The name moves from column 1 of the group table to column 2 of both style grids, on the row of
  // the same number; column 0 receives that number.
  for (const GrilleTexte* g : {&b.doc.piper_styles, &b.doc.xy_styles}) {
    EXPECT_EQ(g->cellule(0, 1), "1");
    EXPECT_EQ(g->cellule(2, 1), "Karst");
    EXPECT_EQ(g->cellule(0, 30), "30");
    EXPECT_EQ(g->cellule(2, 30), "Trias, mixte");
    EXPECT_EQ(g->cellule(2, 2), "");
  }
  EXPECT_EQ(b.doc.piper_styles.cellule(3, 1), "x");
  EXPECT_FALSE(copier_groupes_vers_fenetres(b.doc));  // nothing new the second time
  // Emptying a name counts as a change too: the blank must overwrite the old "Karst" in the lists.
  b.doc.groupes.ecrire(1, 1, "");
  EXPECT_TRUE(copier_groupes_vers_fenetres(b.doc));
  EXPECT_EQ(b.doc.xy_styles.cellule(2, 1), "");
}

}  // namespace
}  // namespace ionaris::test
