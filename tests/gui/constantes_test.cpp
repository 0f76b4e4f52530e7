// The constants window: computing at a temperature, the search, the help lines,
// the decimal-separator notice, the clipboard.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include "core/chimie/TableEquilibre.h"
#include "gui/Demarrage.h"
#include "gui/Diag_eaux.h"
#include "gui/ModeleGrille.h"
#include "gui/Programme.h"
#include "gui/formule.h"
#include "gui/application_gui.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

using test::application;

// Builds the program and its windows without the main loop, then drives the constants window by
// its methods, its buttons and key events. Questions, messages, opened files and the clipboard all
// go through the scripted interaction, where tests queue the answers beforehand and read the
// traces afterwards. The program folder is a temporary one while the data come from the source
// tree, so a test can add a document beside the program. The windows are built on the program and
// the interaction, and being declared last they are destroyed first.
struct Fenetre {
  test::DossierTemporaire home;
  std::unique_ptr<Programme> prg;
  test::InteractionScriptee ui;
  std::unique_ptr<Fenetres> f;
  explicit Fenetre(char sep = '.') {
    application();
    Environnement e;
    e.repertoire_programme = home.chemin();
    e.repertoire_donnees = test::donnees_source();
    e.sep = sep;
    prg = std::make_unique<Programme>(e);
    f = creer_fenetres(*prg, ui, {"ionaris", "z_exe.dia"});
  }
  TForm_Constante& c() { return *f->constantes; }
};

TEST(Constantes, TemperatureEtCalcul) {
  Fenetre w;
  const int k1 = w.prg->equilibre.ligne_constante("K1");
  ASSERT_GT(k1, 0);
  w.c().fixer_temperature("25");
  // Kept as text to be compared after the change of temperature; just the first five characters
  // are checked against a known value, which leaves further decimals free.
  const std::string a25 = w.prg->equilibre.grille.cellule(col_eq::log_k_t, k1);
  EXPECT_EQ(a25.substr(0, 5), "-6.35");
  // The main window's box copies its value here before each recalculation.
  w.f->principale->fixer_temperature("10");
  w.f->principale->bouton("Button_recalculer")->click();
  EXPECT_EQ(w.c().temperature(), "10");
  EXPECT_NE(w.prg->equilibre.grille.cellule(col_eq::log_k_t, k1), a25);
  EXPECT_EQ(w.c().windowTitle(), "Constantes et équations");
}

TEST(Constantes, RechercheSuivantPrecedent) {
  Fenetre w;
  w.c().recherche()->setText("calcite");
  ASSERT_TRUE(w.c().chercher(true));
  const int l = w.c().ligne_courante();
  // The first letter is left out so that Calcite and calcite both pass, and either column may hold
  // the match.
  EXPECT_EQ(w.prg->equilibre.grille.cellule(col_eq::mineral, l).find("alcite") != std::string::npos ||
                w.prg->equilibre.grille.cellule(col_eq::equilibre, l).find("alcite") != std::string::npos,
            true);
  // The current cell is put in the equilibre column even when the word was found in mineral.
  EXPECT_EQ(w.c().table()->currentIndex().column(), col_eq::equilibre);
  // From the last row nothing is found and the selection stays.
  w.c().aller_ligne(w.prg->equilibre.nb_lignes() - 1);
  const int derniere = w.c().ligne_courante();
  w.c().recherche()->setText("ca");
  EXPECT_FALSE(w.c().chercher(true));
  EXPECT_EQ(w.c().ligne_courante(), derniere);
  // false searches upwards, so from the last row it must stop on an earlier one.
  EXPECT_TRUE(w.c().chercher(false));
  EXPECT_LT(w.c().ligne_courante(), derniere);
}

TEST(Constantes, AvisDuSeparateur) {
  for (char sep : {'.', ','}) {
    // The separator is given when the program is built, hence a new window for each one.
    Fenetre w(sep);
    w.c().show();
    EXPECT_EQ(w.c().avis_separateur()->text().toStdString(), w.prg->catalogue.message(sep == ',' ? 516 : 517));
    w.c().hide();
  }
}

TEST(Constantes, PressePapierApresConfirmation) {
  Fenetre w;
  // Two opposite corners are enough: the copy covers the rectangle between them, rows 0 to 1 and
  // columns 0 to 3, under a line of headings. Each cell is followed by a tab, the last one
  // included.
  w.c().table()->selectionModel()->select(w.c().modele().index(0, 0), QItemSelectionModel::Select);
  w.c().table()->selectionModel()->select(w.c().modele().index(1, 3), QItemSelectionModel::Select);
  w.ui.reponses = {'N'};
  w.c().copier_selection();
  EXPECT_TRUE(w.ui.presse_papier.empty());
  w.ui.reponses = {'O'};
  w.c().copier_selection();
  ASSERT_EQ(w.ui.presse_papier.size(), 1u);
  EXPECT_EQ(w.ui.presse_papier[0], "n°\tminéral_ions\téquilibre\tcste\t\n1\tCarbone\tH2O + CO2  <=> H2CO3\tK0\t\n2\tCarbone\tH2CO3 + H2O <=> H3O+  +  HCO3-\tK1\t\n");
}

TEST(Constantes, AltEtUneToucheCopientLaSelection) {
  Fenetre w;
  w.c().table()->selectionModel()->select(w.c().modele().index(0, 0), QItemSelectionModel::Select);
  // One yes for each of the two copies expected below.
  w.ui.reponses = {'O', 'O'};
  const std::pair<Qt::Key, Qt::KeyboardModifiers> cas[] = {
      {Qt::Key_Alt, Qt::AltModifier},  // Alt alone copies nothing
      {Qt::Key_C, Qt::NoModifier},
      {Qt::Key_C, Qt::AltModifier},
      {Qt::Key_Down, Qt::AltModifier},
  };
  // Running totals after each key: Alt alone and C alone leave 0, Alt+C makes 1, Alt+Down makes 2.
  const size_t attendu[] = {0, 0, 1, 2};
  for (size_t i = 0; i < 4; ++i) {
    QKeyEvent e(QEvent::KeyPress, cas[i].first, cas[i].second);
    // sendEvent returns once the table has handled the key, so the count can be read at once.
    QApplication::sendEvent(w.c().table(), &e);
    EXPECT_EQ(w.ui.presse_papier.size(), attendu[i]) << i;
  }
  EXPECT_EQ(w.ui.presse_papier[0].substr(0, 4), "n°\t");
}

TEST(Constantes, LignesDAideEtCouleurs) {
  Fenetre w;
  w.c().afficher_aide({"a", "b", "c"});
  EXPECT_EQ(w.c().ligne_aide(2)->text(), "c");
  // The carbonate rows are computed from A..E: no van't Hoff or constant colour
  // in Log(K(T)).
  const QVariant fond = w.c().modele().data(w.c().modele().index(0, col_eq::log_k_t), Qt::BackgroundRole);
  EXPECT_FALSE(fond.isValid());
}

}  // namespace
}  // namespace ionaris

namespace ionaris {
namespace {

// Documents beside the program: a missing one is named, a present one opened.
TEST(Constantes, Documents) {
  Fenetre w;
  w.c().show();
  QPushButton* isotopes = nullptr;
  // The document buttons share one object name, so the caption tells them apart.
  for (QPushButton* b : w.c().findChildren<QPushButton*>("Button_document"))
    if (b->text().contains("isotopes")) isotopes = b;
  ASSERT_TRUE(isotopes);
  isotopes->click();
  ASSERT_FALSE(w.ui.informations.empty());
  EXPECT_EQ(w.ui.informations.back(), "<" + (w.home / "isotopes.txt").string() + "> introuvable");
  // The same button is used again: the file is looked for at each click, not once when the window
  // is built.
  test::ecrire_octets(w.home / "isotopes.txt", "C 12 98.9\r\n");
  isotopes->click();
  ASSERT_FALSE(w.ui.ouverts.empty());
  EXPECT_EQ(w.ui.ouverts.back(), (w.home / "isotopes.txt").string());
  // A workbook template goes through the spreadsheet link: copied and opened,
  // or reported missing.
  QPushButton* perso = w.c().findChildren<QPushButton*>("Button_modele").front();
  const size_t messages = w.ui.informations.size(), ouverts = w.ui.ouverts.size();
  perso->click();
  // The two increases must add up to 1: either one message or one opened file, never both and
  // never neither.
  EXPECT_EQ(w.ui.informations.size() - messages + w.ui.ouverts.size() - ouverts, 1u);
}

}  // namespace
}  // namespace ionaris
