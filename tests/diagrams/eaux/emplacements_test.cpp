// The slots of the Schoeller-Berkaloff and Stiff sheets, and the bands of the page.

#include <gtest/gtest.h>

#include "diagrams/emplacements_eaux.h"
#include "eaux_aide.h"

namespace ionaris::test {
namespace {

TEST(Emplacements, OnlyWholeNumbersFromOneToNTakeASlot) {
  struct Cas {
    const char* cellule;
    int attendu;
  };
  // Zero means no slot. The cell must hold a whole value from 1 to the limit, here 25: "3,0" is
  // accepted because its decimals are nil, while "2,5" is refused rather than rounded.
  const Cas cas[] = {{"3", 3},   {" 25 ", 25}, {"3,0", 3}, {"1", 1},    {"26", 0}, {"0", 0},
                     {"-2", 0},  {"2,5", 0},   {"", 0},    {"abc", 0},  {"x3", 0}};
  for (const Cas& c : cas) EXPECT_EQ(numero_emplacement(c.cellule, 25, ','), c.attendu) << c.cellule;
}

TEST(Emplacements, EveryOccupiedSlotGetsOneBandInSlotOrder) {
  // Slots 1, 3 and 4: three bands, slot 3 once and slot 4 not left out.
  Document doc = document_vide();
  // The analyses are entered out of slot order, so a, b and c are rows 1, 2 and 3 in slots 4, 1
  // and 3. The bands must then list rows 2, 3, 1, and the empty slot 2 takes no band.
  const int a = ajouter_analyse(doc, {{"Stiff", "4"}});
  const int b = ajouter_analyse(doc, {{"Stiff", "1"}});
  const int c = ajouter_analyse(doc, {{"Stiff", "3"}});
  // Slot 41 lies beyond the 40 asked for below, so this row is neither counted nor given a band.
  ajouter_analyse(doc, {{"Stiff", "41"}});
  const EmplacementsEaux e = lire_emplacements(doc.table, "Stiff", 40, '.');
  EXPECT_EQ(e.nb_occupes, 3);
  EXPECT_EQ(lignes_par_bande(e), (std::vector<int>{b, c, a}));
}

TEST(Emplacements, RowsChosenForABatchTakeTheSlotsInTheirOrder) {
  Document doc = document_vide();
  for (int i = 0; i < 5; ++i) ajouter_analyse(doc, {{"Schoeller", std::to_string(i + 1)}});
  std::string erreur;
  // The choice replaces what the column held: row 4 moves to slot 1, row 2 stays in slot 2, and
  // rows 1, 3 and 5 lose theirs; otherwise they would still appear among the bands.
  ASSERT_TRUE(choisir_lignes(doc.table, "Schoeller", {4, 2}, 25, &erreur)) << erreur;
  const EmplacementsEaux e = lire_emplacements(doc.table, "Schoeller", 25, '.');
  EXPECT_EQ(lignes_par_bande(e), (std::vector<int>{4, 2}));

  // Row 1 is valid and comes before the unknown row 9, so comparing the whole grid with this copy
  // shows that a refused choice writes nothing, not even its valid beginning.
  const Document avant = doc;
  EXPECT_FALSE(choisir_lignes(doc.table, "Schoeller", {1, 9}, 25, &erreur));
  EXPECT_NE(erreur.find("row 9"), std::string::npos) << erreur;
  EXPECT_EQ(doc.table.grille, avant.table.grille);
  // The list may not be longer than the number of slots: 26 entries for 25 are refused.
  EXPECT_FALSE(choisir_lignes(doc.table, "Schoeller", std::vector<int>(26, 1), 25, &erreur));
}

TEST(Emplacements, BandsFillOneColumnThenTwoAndNeverRunOffThePage) {
  struct Cas {
    int hauteur, pas, n;
    int colonnes, premiere, seconde, laissees;
  };
  // One column is used as long as it holds all bands. Beyond that they are split in two, the first
  // column taking the odd one (15 gives 8 and 7), each capped at what the height holds. In each
  // case premiere + seconde + laissees equals n, so no band vanishes unreported: 13 + 13 + 14 =
  // 40.
  const Cas cas[] = {
      {1414, 100, 13, 1, 13, 0, 0},  // (1414 − 80) ÷ 100 = 13
      {1414, 100, 14, 2, 7, 7, 0},
      {1414, 100, 15, 2, 8, 7, 0},
      {1414, 100, 40, 2, 13, 13, 14},  // two full columns, the rest said
      {1000, 100, 3, 1, 3, 0, 0},
      {100, 100, 2, 2, 0, 0, 2},  // no room for one band
      {1414, 0, 2, 2, 0, 0, 2},   // a pitch of 0 holds nothing (and divides nothing)
  };
  for (const Cas& c : cas) {
    const ColonnesBandes b = repartir_bandes(c.hauteur, c.pas, c.n);
    EXPECT_EQ(b.nb_colonnes, c.colonnes) << c.hauteur << " " << c.pas << " " << c.n;
    EXPECT_EQ(b.premiere, c.premiere) << c.n;
    EXPECT_EQ(b.seconde, c.seconde) << c.n;
    EXPECT_EQ(b.laissees, c.laissees) << c.n;
  }
}

TEST(Emplacements, TheLabelTextFollowsTheChoice) {
  Document doc = document_vide();
  // Only the label and the date are given here; the name "eau1" and the number "1" are filled in
  // by ajouter_analyse from the row.
  const int r = ajouter_analyse(doc, {{"Libellé", "L1"}, {"Date", "2001"}});
  EXPECT_EQ(texte_eau(doc.table, AfficherEau::rien, r), "");
  EXPECT_EQ(texte_eau(doc.table, AfficherEau::libelle, r), "L1");
  EXPECT_EQ(texte_eau(doc.table, AfficherEau::nom, r), "eau1");
  EXPECT_EQ(texte_eau(doc.table, AfficherEau::numero, r), "1");
  EXPECT_EQ(texte_eau(doc.table, AfficherEau::date, r), "2001");
}

}  // namespace
}  // namespace ionaris::test
