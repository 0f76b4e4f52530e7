/*
 * Checks the column layout of the analysis table, from the thirteen columns of a reset to the full
 * set of 113 headers, and the lookup of a column by its name. Most cases start from a helper that
 * resets the table and then appends the named and extra columns, in that order. The lookup cases
 * use a scripted interaction that supplies the answers and records the questions, so both replies
 * to a missing column can be tried without a dialog.
 */
#include "core/table/AnalysisTable.h"

#include <gtest/gtest.h>

#include "core/base/cellules.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

AnalysisTable table_complete(const std::vector<std::string>& supplementaires = {}) {
  AnalysisTable t;
  t.init_stringGrid1_n_analyse();
  t.complement_initialisation(supplementaires);
  return t;
}

TEST(AnalysisTable, ResetGivesTheThirteenColumnsAndOneEmptyRow) {
  AnalysisTable t;
  // The table starts with 50 rows and 49 analyses so that the checks prove the reset shrinks it;
  // the two rows left are the headers and one empty row.
  t.grille.fixer_nb_lignes(50);
  t.nb_analyses = 49;
  t.init_stringGrid1_n_analyse();
  EXPECT_EQ(t.nb_colonnes(), 13);
  EXPECT_EQ(t.nb_lignes(), 2);
  EXPECT_EQ(t.nb_analyses, 0);
  EXPECT_EQ(t.entete(0), "n");
  EXPECT_EQ(t.entete(12), "TDS");
  EXPECT_EQ(t.largeurs[1], 120);
  EXPECT_EQ(t.largeurs[5], AnalysisTable::largeur_par_defaut);
}

TEST(AnalysisTable, NamedColumnsEndWithFIAtIndex112) {
  AnalysisTable t = table_complete();
  EXPECT_EQ(t.nb_colonnes(), 113);
  EXPECT_EQ(t.entete(112), "FI");
  EXPECT_EQ(t.entete(13), "T°C");
  // A distance of 28 from Ca to SiO2 makes 29 columns with both ends counted, the width of the
  // correction factor grid in the next test.
  EXPECT_EQ(t.indice_colonne_silencieux("Ca") + 28, t.indice_colonne_silencieux("SiO2"));
  EXPECT_EQ(t.col_groupe, 4);
  EXPECT_EQ(t.col_balance, t.indice_colonne_silencieux("Balance"));
  EXPECT_GE(t.col_ecart_conductivite, 0);
  EXPECT_GE(t.indice_colonne_silencieux(nom_colonne_ryznar), 0);
}

TEST(AnalysisTable, CorrectionFactorsCoverTheIonBlock) {
  AnalysisTable t = table_complete();
  ASSERT_EQ(t.facteurs_correction.nb_colonnes(), 29);
  EXPECT_EQ(t.facteurs_correction.cellule(0, 0), "Ca");
  EXPECT_EQ(t.facteurs_correction.cellule(28, 0), "SiO2");
  EXPECT_EQ(t.facteurs_correction.cellule(5, 1), "1.0");
}

TEST(AnalysisTable, ExtraColumnsFromTheUsersFile) {
  test::DossierTemporaire d;
  // Of these lines only the padded name counts: the one led by a quote and the empty one are
  // skipped, and the blanks and line end around Zn are trimmed.
  test::ecrire_octets(d / "colonnes_supplementaires.txt", "'comment\r\n\r\n   Zn   \r\n");
  auto extra = lire_colonnes_supplementaires(d / "colonnes_supplementaires.txt");
  ASSERT_EQ(extra, std::vector<std::string>{"Zn"});
  AnalysisTable t = table_complete(extra);
  EXPECT_EQ(t.nb_colonnes(), 114);
  EXPECT_EQ(t.entete(113), "Zn");
  EXPECT_TRUE(lire_colonnes_supplementaires(d / "absent.txt").empty());
}

TEST(AnalysisTable, MissingColumnAsksAndYesGoesOn) {
  AnalysisTable t = table_complete();
  test::InteractionScriptee ui;
  ui.reponses = {'O'};
  EXPECT_EQ(t.indice_colonne("Zn", ui), -1);
  ASSERT_EQ(ui.questions.size(), 1u);
  EXPECT_NE(ui.questions[0].texte.find("0- indice_grid  113/13\nLa colonne <Zn> n'existe pas"),
            std::string::npos);
  EXPECT_FALSE(ui.quitte);
  // The same missing column is asked for again: 'O' went on with -1 above, while 'N' must set
  // quitte.
  ui.reponses = {'N'};
  t.indice_colonne("Zn", ui);
  EXPECT_TRUE(ui.quitte);
}

TEST(AnalysisTable, TolerantLookupFillsTheFirstEmptyHeader) {
  AnalysisTable t = table_complete();
  // Headers of two blanks count as empty. Three are free, 110 to 112, and the leftmost takes the
  // name, so the table stays at 113 columns.
  for (int c = 110; c < 113; ++c) t.grille.ecrire(c, 0, "  ");
  t.recherche_tolerante = true;
  test::InteractionScriptee ui;
  EXPECT_EQ(t.indice_colonne("Zn", ui), 110);
  EXPECT_EQ(t.nb_colonnes(), 113);
  EXPECT_EQ(t.entete(110), "Zn");
  EXPECT_TRUE(ui.questions.empty());

  // With no empty header left, the column is appended at index 113, and the list of widths must
  // grow with the grid.
  AnalysisTable pleine = table_complete();
  pleine.recherche_tolerante = true;
  EXPECT_EQ(pleine.indice_colonne("Zn", ui), 113);
  EXPECT_EQ(pleine.nb_colonnes(), 114);
  EXPECT_EQ(pleine.largeurs.size(), 114u);
}

TEST(AnalysisTable, BlankCellsReadAsEmpty) {
  AnalysisTable t = table_complete();
  int xy = t.indice_colonne_silencieux("XY");
  t.ecrire(xy, 1, "   ");
  EXPECT_TRUE(est_vide(t.cellule(xy, 1)));
}

TEST(AnalysisTable, ReservedWordList) {
  AnalysisTable t;
  std::string texte = liste_mots_reserves(t, "Colonnes");
  EXPECT_EQ(texte.substr(0, 12), "Colonnes\r\n\r\n");
  // The list numbers columns from 1, so index 0 shows as 1 and index 12 as 13.
  EXPECT_NE(texte.find("1  \tn\r\n"), std::string::npos);
  EXPECT_NE(texte.find("13  \tTDS\r\n"), std::string::npos);
}

}  // namespace
}  // namespace ionaris
