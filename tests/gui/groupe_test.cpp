// The group dialog and the style grid view, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/table/AnalysisTable.h"
#include "gui/GrilleStyles.h"
#include "gui/application_gui.h"
#include "gui/groupe.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

using test::application;

// Drives the dialog and the grid over a small table and checks what lands back in it. Each test
// builds its own Banc: three analyses in rows 1 to 3 with groups 4, 5 and 6, and a Piper label on
// row 2 alone. For the dialog, `choix` has to be set before activer(), which fills the labels from
// it; a line is then picked and a button or valider_groupe() writes the result. The grid tests
// compare the text grid being edited with the cells on show, while scripted answers and callbacks
// take the place of dialogs.
struct Banc {
  AnalysisTable table;
  test::InteractionScriptee ui;
  MessageCatalogue messages;
  GrilleTexte styles;
  int groupe = -1, piper = -1;
  Banc() {
    application();
    table.init_stringGrid1_n_analyse();
    // One row more than the analyses, since row 0 is not an analysis.
    table.fixer_nb_lignes(4);
    table.nb_analyses = 3;
    groupe = table.indice_colonne_silencieux("Groupe");
    piper = table.indice_colonne_silencieux("Piper");
    const int nom = table.indice_colonne_silencieux("Nom");
    for (int r = 1; r <= 3; ++r) {
      table.ecrire(groupe, r, std::to_string(r + 3));
      table.ecrire(nom, r, "Source " + std::to_string(r));
    }
    table.ecrire(piper, 2, "LC");
    init_grille_styles(styles);
  }
};

TEST(TForm7, SingleModeShowsTheRowSelectsItsGroupAndOkWritesTheChoice) {
  Banc b;
  TForm7 f(b.table, b.ui, b.messages);
  int redessins = 0;
  f.redessiner_appelant = [&] { ++redessins; };
  f.fixer_grille(b.styles, palette_defaut());
  f.choix = ChoixGroupe{"Piper", "A", false, 2};
  f.activer();
  EXPECT_EQ(f.etiquette_nom->text(), "Source 2");
  EXPECT_EQ(f.etiquette_groupe->text(), "5");
  EXPECT_EQ(f.repere_crt->text(), "LC");
  EXPECT_EQ(f.repere_Label->text(), "A");
  EXPECT_EQ(f.ligne_choisie(), 5);
  f.choisir_ligne(12);
  f.ok->click();
  EXPECT_EQ(b.table.cellule(b.groupe, 2), "12");
  // The caller is asked to redraw once, although the dialog was activated, a line picked and OK
  // clicked.
  EXPECT_EQ(redessins, 1);
}

// The dialog opens in the language of the catalogue as it is then.
TEST(TForm7, OpensInTheCurrentLanguage) {
  Banc b;
  TForm7 f(b.table, b.ui, b.messages);
  f.fixer_grille(b.styles, palette_defaut());
  f.choix = ChoixGroupe{"Piper", "A", false, 2};
  Environnement env;
  env.repertoire_donnees = test::donnees_source();
  struct Cas {
    const char* fichier;
    const char *titre, *ok, *annuler, *effacer;
  };
  const Cas cas[] = {{MessageCatalogue::francais, "Choix du groupe et affichage", "Ok", "Annuler", "Effacer"},
                     {MessageCatalogue::allemand, "Gruppenwahl und Anzeige", "OK", "Abbrechen", "Löschen"},
                     {MessageCatalogue::anglais, "Group choice and display", "OK", "Cancel", "Erase"}};
  for (const Cas& c : cas) {
    ASSERT_TRUE(b.messages.charger_langue(env, b.ui, c.fichier));
    // The same dialog is activated again after each load: its texts are taken from the catalogue
    // at activation, not kept from construction.
    f.activer();
    EXPECT_EQ(f.windowTitle(), c.titre);
    EXPECT_EQ(f.ok->text(), c.ok);
    EXPECT_EQ(f.annuler->text(), c.annuler);
    EXPECT_EQ(f.annuler_sigle->text(), c.annuler);
    EXPECT_EQ(f.effacer->text(), c.effacer);
  }
}

TEST(TForm7, BatchModeTakesTheZoneAndClearsTheLabels) {
  Banc b;
  TForm7 f(b.table, b.ui, b.messages);
  f.fixer_grille(b.styles, palette_defaut());
  f.choix = ChoixGroupe{"XY", "", true, 1};
  // Leaves row 2 out of the zone, so the batch has to skip a row lying between two that it
  // changes.
  f.dans_zone = [](int l) { return l != 2; };
  f.activer();
  // No single analysis is described in batch mode: a message replaces the row's number and the
  // name stays empty.
  EXPECT_EQ(f.etiquette_n->text().toStdString(), b.messages.message(549));
  EXPECT_TRUE(f.etiquette_nom->text().isEmpty());
  EXPECT_EQ(f.repere_crt->text(), "XY");
  f.choisir_ligne(20);
  f.valider_groupe();
  EXPECT_EQ(b.table.cellule(b.groupe, 1), "20");
  // Outside the zone, so it keeps its first group, 2 + 3 = 5, while rows 1 and 3 take 20.
  EXPECT_EQ(b.table.cellule(b.groupe, 2), "5");
  EXPECT_EQ(b.table.cellule(b.groupe, 3), "20");
  // Validating ends batch mode, so a later opening does not write to a whole zone unless the
  // caller asks again.
  EXPECT_FALSE(f.choix.lot);
}

TEST(TForm7, LabelButtonsAndCancel) {
  Banc b;
  TForm7 f(b.table, b.ui, b.messages);
  f.choix = ChoixGroupe{"Piper", "A", false, 2};
  f.activer();
  f.afficher->click();
  // The label "A" is added after the text already in the cell, and erasing takes off just that
  // label, leaving "LC".
  EXPECT_EQ(b.table.cellule(b.piper, 2), "LCA");
  f.effacer->click();
  EXPECT_EQ(b.table.cellule(b.piper, 2), "LC");
  f.annuler->click();
  EXPECT_EQ(b.table.cellule(b.groupe, 2), "5");
}

TEST(GrilleStyles, ToggleF9ColoursAndHelp) {
  Banc b;
  Palette palette = palette_defaut();
  GrilleStyles g(b.styles, palette, b.ui, b.messages);
  int modifications = 0;
  g.sur_modification = [&] { ++modifications; };
  g.double_clic(3, col_croix);
  // The text grid is addressed by column then row, the widget by row then column; swapping them
  // would compare unrelated cells.
  EXPECT_EQ(b.styles.cellule(col_croix, 3), "x");
  EXPECT_EQ(g.item(3, col_croix)->text(), "x");
  g.double_clic(3, col_taille);  // not a flag column
  EXPECT_EQ(b.styles.cellule(col_taille, 3), "9");
  // F9 on one cell, confirmed.
  b.styles.ecrire(col_taille, 28, "14");
  // The 14 was written straight into the text grid, so the widget has to be reloaded before F9
  // works on it.
  g.recharger();
  g.setCurrentCell(28, col_taille);
  // Answers the confirmation that F9 asks for; row 30 then takes the 14 of row 28.
  b.ui.reponses = {'O'};
  EXPECT_TRUE(g.touche_f9());
  EXPECT_EQ(b.styles.cellule(col_taille, 30), "14");
  EXPECT_EQ(g.item(30, col_taille)->text(), "14");
  // Several cells: nothing.
  g.setRangeSelected(QTableWidgetSelectionRange(1, 4, 2, 5), true);
  EXPECT_FALSE(g.touche_f9());
  // A right click on the fill column takes the chosen colour into the palette.
  g.choisir_couleur = [](Couleur) { return std::optional<Couleur>(Couleur(1, 2, 3)); };
  // Column 0 sets the fill and column 1 the border of the palette entry with the row's number,
  // here 4.
  g.clic_droit(4, 0);
  EXPECT_EQ(palette[4].fond, Couleur(1, 2, 3));
  EXPECT_EQ(g.item(4, 0)->background().color(), QColor(1, 2, 3));
  g.clic_droit(4, 1);
  EXPECT_EQ(palette[4].bord, Couleur(1, 2, 3));
  // One flag toggled, one F9 and two colours make at least four notifications.
  EXPECT_GE(modifications, 4);
  // Help lines of the column under the mouse.
  QPlainTextEdit memo;
  g.memo = &memo;
  g.aide(col_legende);
  EXPECT_EQ(memo.document()->blockCount(), 3);
  EXPECT_EQ(memo.toPlainText().toStdString().substr(0, b.messages.message(670).size()), b.messages.message(670));
  // No column under the mouse: the help is emptied rather than left on the last column.
  g.aide(-1);
  EXPECT_TRUE(memo.toPlainText().isEmpty());
}

}  // namespace
}  // namespace ionaris
