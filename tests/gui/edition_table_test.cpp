// Editing the main window's table through its real widgets: typing into a
// cell, Escape, sorting, deleting, undo and redo from the Edit menu, saving and
// reading the file back, the right click and the group table.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QHeaderView>
#include <QTableView>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/cellules.h"
#include "core/fichiers/DiaFile.h"
#include "gui/ModeleTable.h"
#include "gui/VueTable.h"
#include "gui/edition_table.h"
#include "diagrams/styles_groupe.h"
#include "lancement.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::Lancement;

// Drives the main window by sending keys, clicks and signals to its widgets, then checks the
// document `l.prg->doc`, the scripted interaction `l.ui` or what the view shows. Each test builds
// its own `Table`, which starts the program and loads a generated file through the read button, so
// the model and the views are wired as in a normal session. Answers and file names are queued in
// `l.ui` before the click that uses them. The document counts rows from 1 and the Qt model from 0;
// the helpers take document rows and convert them.
struct Table {
  Lancement l;
  fs::path dia;

  explicit Table(int n = 4) {
    dia = l.home / "a.dia";
    test::ecrire_dia(dia, n, l.home.chemin());
    // With "z_exe.dia" the program starts on an empty table and asks nothing, so the file read
    // below is the only content and no queued answer is used up.
    l.demarrer({"ionaris", "z_exe.dia"});
    // The scripted file choice has to be in place before the click, which reads it at once.
    l.ui.fichiers = {{dia.string()}};
    l.w().bouton("Button_lire")->click();
  }
  TForm1& w() { return l.w(); }
  int col(const char* nom) { return l.prg->doc.table.indice_colonne_silencieux(nom); }
  const std::string& cellule(const char* nom, int r) { return l.prg->doc.table.cellule(col(nom), r); }
  // The value of a cell, without what the calculation adds after " | ".
  std::string valeur(const char* nom, int r) {
    const std::string& c = cellule(nom, r);
    // Without a "|", find() gives npos and substr() keeps the whole text, so a plain "42" and an
    // empty cell go through unchanged; "90 | x" gives "90" once trimmed.
    return rogner(c.substr(0, c.find('|')));
  }
  // Only the row shifts: row 3 of the document is row 2 of the model, while a column has the same
  // index in both.
  QModelIndex index(int r, const char* nom) { return w().modele().index(r - 1, col(nom)); }
  QPushButton* bouton(const char* nom) { return w().findChild<QPushButton*>(nom); }
  QAction* action(const char* nom) { return w().findChild<QAction*>(nom); }

  // sendEvent() delivers at once, so both handlers have run when this returns. The release matters
  // as much as the press: some cells filter or validate their text on it. `texte` carries the
  // typed character; with the key code alone nothing is inserted. Both events go to `cible`, even
  // when the press has opened an editor.
  void touche(QWidget* cible, int t, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& texte = {}) {
    QKeyEvent appui(QEvent::KeyPress, t, m, texte);
    QApplication::sendEvent(cible, &appui);
    QKeyEvent relache(QEvent::KeyRelease, t, m, texte);
    QApplication::sendEvent(cible, &relache);
  }
  // Types `texte` into the cell as a person does: the first key opens the
  // editor, then Enter (or `fin`) closes it.
  void taper(int r, const char* nom, const QString& texte, int fin = Qt::Key_Return) {
    VueTable& v = w().vue_table();
    v.setCurrentIndex(index(r, nom));
    v.setFocus();
    // The key code stays Key_A whatever the character; the text decides what is typed, "1" for
    // "100-2*5".
    touche(&v, Qt::Key_A, Qt::NoModifier, texte.left(1));
    auto* editeur = qobject_cast<QLineEdit*>(v.findChild<QLineEdit*>());
    // A failed ASSERT leaves only this helper, not the test that called it, which goes on with its
    // own checks.
    ASSERT_NE(editeur, nullptr) << "typing opened no editor in " << nom;
    // Replaces everything, including the character that opened the editor, so `texte` is not typed
    // twice.
    editeur->setText(texte);
    touche(editeur, fin);
    // Qt's delegate can queue the commit that follows Enter, so the cell is only sure to be
    // written once the pending events have run.
    QApplication::processEvents();
  }
  std::vector<std::string> colonne(const char* nom) {
    std::vector<std::string> v;
    for (int r = 1; r <= l.prg->doc.table.nb_analyses; ++r) v.push_back(cellule(nom, r));
    return v;
  }
};

TEST(EditionFenetre, TaperTrierAnnulerEnregistrerEtRelire) {
  Table t;
  EditionTableau& e = t.w().edition();
  // The concentrations can be typed only in this mode; in the cell mode of the start, the "Ca"
  // cell would open no editor.
  e.fixer_mode_global(true);
  // The expression checks precedence too: 100 - (2 x 5) = 90, where a plain left to right reading
  // would give 490.
  t.taper(2, "Ca", "100-2*5");
  EXPECT_EQ(t.valeur("Ca", 2), "90");
  EXPECT_FALSE(t.cellule("Balance", 2).empty()) << "the row is recalculated";
  EXPECT_TRUE(t.l.prg->doc.modifie);
  // The whole document as text, so that the undo below is compared on every saved cell, the
  // recalculated ones included, and not just on "Ca".
  const std::string apres_saisie = texte_dia(t.l.prg->doc);

  // The sort takes its column from the current cell. P2 comes first with its new 90.
  t.w().vue_table().setCurrentIndex(t.index(1, "Ca"));
  t.bouton("Button_tri_nb_decroissant")->click();
  EXPECT_EQ(t.colonne("Nom"), (std::vector<std::string>{"P2", "P4", "P3", "P1"}));

  // The sort and the typing are two separate steps: the first undo restores the row order and
  // keeps the 90, the second brings back the 42.
  t.action("Action_annuler")->trigger();
  EXPECT_EQ(texte_dia(t.l.prg->doc), apres_saisie);
  t.action("Action_annuler")->trigger();
  EXPECT_EQ(t.valeur("Ca", 2), "42");
  // Redo replays them in their first order, typing then sort; the sort alone would not have the 90
  // to put P2 at the top.
  t.action("Action_refaire")->trigger();
  t.action("Action_refaire")->trigger();
  EXPECT_EQ(t.colonne("Nom"), (std::vector<std::string>{"P2", "P4", "P3", "P1"}));

  const fs::path sauve = t.l.home / "sauve.dia";
  t.l.ui.fichiers = {{sauve.string()}};
  t.l.ui.reponses = {'O'};
  t.bouton("Button_enregistrer")->click();
  ASSERT_TRUE(fs::exists(sauve));
  // A fresh document and its own interaction, so that nothing left in the window's memory can pass
  // for something read from the file.
  Document relu;
  test::InteractionScriptee ui;
  MessageCatalogue cat;
  DiaFile dia(t.l.prg->env, ui, cat);
  ASSERT_EQ(dia.lire_dia(relu, sauve.string(), true), ResultatDia::lu);
  const int ca = relu.table.indice_colonne_silencieux("Ca");
  // The rows were saved in sorted order: P2 and its 90 are now on row 1, and P1 is on row 4.
  const std::string relue = relu.table.cellule(ca, 1);
  EXPECT_EQ(rogner(relue.substr(0, relue.find('|'))), "90");
  EXPECT_EQ(relu.table.cellule(1, 4), "P1");
}

TEST(EditionFenetre, EchapRendLeTexteBrutDeLaCellule) {
  Table t;
  t.w().edition().fixer_mode_global(true);
  // Written straight into the table, not through the window, so the history stays empty and the
  // last check can show that Escape added no step to it.
  t.l.prg->doc.table.ecrire(t.col("NO3"), 1, "<0.02");
  // Escape must give back the raw text with its "<", not the number read from it nor the "7" left
  // in the editor.
  t.taper(1, "NO3", "7", Qt::Key_Escape);
  EXPECT_EQ(t.cellule("NO3", 1), "<0.02");
  EXPECT_FALSE(t.w().edition().historique().peut_annuler());
}

TEST(EditionFenetre, EnModeCelluleSeulLeGroupeSeTape) {
  Table t;
  ModeleTable& m = t.w().modele();
  // Nothing has set a mode yet, so this is the one the window starts in.
  EXPECT_FALSE(m.flags(t.index(1, "Ca")) & Qt::ItemIsEditable);
  EXPECT_TRUE(m.flags(t.index(1, "Groupe")) & Qt::ItemIsEditable);
  // The letter is dropped on the way: "3a" leaves "3" in the cell.
  t.taper(1, "Groupe", "3a");
  EXPECT_EQ(t.cellule("Groupe", 1), "3");
  t.w().edition().fixer_mode_global(true);
  // The model works out its flags when asked: the same index becomes editable after the change of
  // mode, without reading the file again.
  EXPECT_TRUE(m.flags(t.index(1, "Ca")) & Qt::ItemIsEditable);
}

TEST(EditionFenetre, SupprEtCtrlZDansLaGrille) {
  Table t;
  t.w().edition().fixer_mode_global(true);
  VueTable& v = t.w().vue_table();
  v.setCurrentIndex(t.index(3, "Mg"));
  v.setFocus();
  // The key goes to the grid with no editor open, so it empties the whole cell rather than
  // deleting a character.
  t.touche(&v, Qt::Key_Delete);
  EXPECT_EQ(t.valeur("Mg", 3), "");
  t.action("Action_annuler")->trigger();
  // A single undo is enough: emptying the cell and the recalculation that goes with it count as
  // one step.
  EXPECT_EQ(t.valeur("Mg", 3), "12");
}

TEST(EditionFenetre, InsererEtSupprimerParLesBoutons) {
  Table t(3);
  t.w().vue_table().setCurrentIndex(t.index(2, "Nom"));
  t.l.ui.reponses = {'O'};
  // The blank row goes in above the current one: with P2 current, it lands between P1 and P2.
  // Inserting also turns global mode on, which is checked below since the test never asks for it.
  t.bouton("Button_inserer")->click();
  EXPECT_EQ(t.w().modele().rowCount(), 4);
  EXPECT_EQ(t.colonne("Nom"), (std::vector<std::string>{"P1", "", "P2", "P3"}));
  EXPECT_TRUE(t.w().edition().mode_global());
  // Two questions are answered in turn, and the queue is read from its front, so the order of the
  // letters counts.
  t.l.ui.reponses = {'N', 'O'};
  // Deletes from the top down to the current row: P1 and the blank row go, and 4 rows become 2.
  t.bouton("Button_supprimer_haut")->click();
  EXPECT_EQ(t.colonne("Nom"), (std::vector<std::string>{"P2", "P3"}));
  EXPECT_EQ(t.w().modele().rowCount(), 2);
  // Both deleted rows come back in one undo, from 2 rows to 4.
  t.action("Action_annuler")->trigger();
  EXPECT_EQ(t.w().modele().rowCount(), 4);
}

TEST(EditionFenetre, LeClicDroitSurUneColonneDeValeursProposeLEnvoiEtWinPhreeqNEstPasDisponible) {
  Table t;
  VueTable& v = t.w().vue_table();
  // The menu works from a position, so the cell has to be inside the viewport for the centre of
  // its rectangle to designate it.
  v.scrollTo(t.index(1, "Ca"));
  const QRect r = v.visualRect(t.index(1, "Ca"));
  t.l.ui.reponses = {'O'};  // "WinPhreeq"
  // Emitted directly, without a mouse event. For an item view this signal carries viewport
  // coordinates, the same as those of visualRect().
  emit v.customContextMenuRequested(r.center());
  const std::string envoi = t.l.prg->catalogue.message(166);
  // Searches all the questions by heading, so another one asked before or after does not disturb
  // the check.
  EXPECT_TRUE(std::any_of(t.l.ui.questions.begin(), t.l.ui.questions.end(),
                          [&](const test::Question& q) { return q.entete == envoi; }));
  EXPECT_TRUE(t.l.ui.a_dit(t.l.prg->catalogue.message(1359)));
}

TEST(EditionFenetre, LegendeTapeeDansLeTableauDesGroupesPuisAnnulee) {
  Table t;
  QTableView* g = t.w().edition().vue_groupes();
  ASSERT_NE(g, nullptr);
  // A copy, since the cell itself is about to change.
  const std::string avant = t.l.prg->doc.groupes.cellule(1, 3);
  // Calls the model as a delegate does when it commits its editor. Row 2, column 1 of the model is
  // row 3, column 1 of the groups' table in the document.
  g->model()->setData(g->model()->index(2, 1), "Karst", Qt::EditRole);
  EXPECT_EQ(t.l.prg->doc.groupes.cellule(1, 3), "Karst");
  EXPECT_FALSE(g->model()->flags(g->model()->index(2, 0)) & Qt::ItemIsEditable);
  // The groups share the undo history of the main table: the same menu action serves both.
  t.action("Action_annuler")->trigger();
  EXPECT_EQ(t.l.prg->doc.groupes.cellule(1, 3), avant);
}

TEST(EditionFenetre, LesLettresPiperAuClavierEtLesAutresTouchesBipent) {
  Table t;
  VueTable& v = t.w().vue_table();
  v.setCurrentIndex(t.index(2, "Piper"));
  t.touche(&v, Qt::Key_A, Qt::NoModifier, "a");
  t.touche(&v, Qt::Key_C, Qt::NoModifier, "c");
  // The letters are stored in a fixed order, not in the order typed: "a" then "c" gives "CA".
  EXPECT_EQ(t.cellule("Piper", 2), "CA");
  // The count grows for the whole test, so each check compares it with the value taken just before
  // the key.
  const int bips = t.l.ui.bips;
  t.touche(&v, Qt::Key_X, Qt::NoModifier, "x");
  EXPECT_EQ(t.cellule("Piper", 2), "CA");
  EXPECT_EQ(t.l.ui.bips, bips + 1);
  EXPECT_EQ(v.findChild<QLineEdit*>(), nullptr) << "no editor opens in the Piper column";
  // Each letter is its own undo step, so "CA" goes back to "A", and the refused "x" left no step
  // in between.
  t.action("Action_annuler")->trigger();
  EXPECT_EQ(t.cellule("Piper", 2), "A");
}

// The "Groupe" cell beeps at each key that types no digit, and the release
// leaves only the digits; digits of the keypad or of the top row are quiet.
TEST(EditionFenetre, LeGroupeBipeAuxTouchesQuiNeSontPasDesChiffres) {
  Table t;
  VueTable& v = t.w().vue_table();
  v.setCurrentIndex(t.index(2, "Groupe"));
  v.setFocus();
  int bips = t.l.ui.bips;
  // The press is sent alone because `touche` would send the release to the view, whereas the
  // editor, once open, is the one that receives it.
  QKeyEvent appui(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QApplication::sendEvent(&v, &appui);
  EXPECT_EQ(t.l.ui.bips, bips + 1) << "one beep for the key that opened the editor";
  QLineEdit* editeur = v.findChild<QLineEdit*>();
  ASSERT_NE(editeur, nullptr);
  EXPECT_EQ(editeur->text(), "a") << "the press keeps the key until its release";
  struct Cas {
    int touche;
    Qt::KeyboardModifiers mod;
    const char* texte;
    bool bip;
    const char* apres;  // the editor once the key is released
  };
  // The cases run in order on one editor, each starting from the text the previous one left: ""
  // then "1", "12", "-" and "," refused, "1" after Backspace, "17". Moving or removing one changes
  // what the next ones expect.
  const Cas cas[] = {
      {Qt::Key_A, Qt::NoModifier, "a", false, ""},  // the release of the first key
      {Qt::Key_1, Qt::KeypadModifier, "1", false, "1"},
      {Qt::Key_2, Qt::NoModifier, "2", false, "12"},
      {Qt::Key_Minus, Qt::KeypadModifier, "-", true, "12"},
      {Qt::Key_Comma, Qt::NoModifier, ",", true, "12"},
      {Qt::Key_Backspace, Qt::NoModifier, "", false, "1"},
      {Qt::Key_7, Qt::NoModifier, "7", false, "17"},
      {Qt::Key_Left, Qt::NoModifier, "", false, "17"},
      {Qt::Key_X, Qt::NoModifier, "x", true, "17"},
  };
  for (size_t i = 0; i < std::size(cas); ++i) {
    const Cas& c = cas[i];
    SCOPED_TRACE(c.texte);
    bips = t.l.ui.bips;
    // The press of the first case has already been sent to the view, where it opened the editor;
    // only its release is left to send.
    if (i > 0) {
      QKeyEvent p(QEvent::KeyPress, c.touche, c.mod, c.texte);
      QApplication::sendEvent(editeur, &p);
    }
    QKeyEvent r(QEvent::KeyRelease, c.touche, c.mod, c.texte);
    QApplication::sendEvent(editeur, &r);
    // Counted over the press and the release together, so a refused key that beeped on both would
    // fail here.
    EXPECT_EQ(t.l.ui.bips, bips + (c.bip ? 1 : 0));
    EXPECT_EQ(editeur->text().toStdString(), c.apres);
  }
  // Left moved the cursor from 2 to 1; the "x" typed there made "1x7" with the cursor at 2, and
  // taking it out has to bring the cursor back to 1, not to the end.
  EXPECT_EQ(editeur->cursorPosition(), 1) << "the cursor stays where the refused key went in";
  t.touche(editeur, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(t.cellule("Groupe", 2), "17");
}

// Every key of the Piper column other than A, C and L beeps and changes nothing;
// a held key toggles its letter once.
TEST(EditionFenetre, DansLaColonnePiperLesAutresTouchesBipent) {
  Table t;
  VueTable& v = t.w().vue_table();
  v.setCurrentIndex(t.index(1, "Piper"));
  t.touche(&v, Qt::Key_L, Qt::NoModifier, "l");
  // Stops the test on failure, because each later check expects this "L" to be unchanged.
  ASSERT_EQ(t.cellule("Piper", 1), "L");
  const std::pair<int, const char*> autres[] = {
      {Qt::Key_3, "3"}, {Qt::Key_M, "m"}, {Qt::Key_Space, " "}, {Qt::Key_Plus, "+"}, {Qt::Key_B, "B"}};
  for (const auto& [touche, texte] : autres) {
    const int bips = t.l.ui.bips;
    t.touche(&v, touche, Qt::NoModifier, texte);
    EXPECT_EQ(t.l.ui.bips, bips + 1) << texte;
    EXPECT_EQ(t.cellule("Piper", 1), "L") << texte;
  }
  // The last argument marks the press as an auto-repeat. As a plain press, "a" would add its
  // letter to the "L".
  QKeyEvent tenue(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a", true);
  QApplication::sendEvent(&v, &tenue);
  EXPECT_EQ(t.cellule("Piper", 1), "L") << "a repeat of a held key";
}

// "InterPolation entre 2 Points  " copies the drift template into the home and
// opens it; in text-files mode it only says that the link is off.
TEST(EditionFenetre, LeBoutonInterpolationOuvreLaCopieDuModele) {
  Table t;
  QPushButton* b = t.bouton("Button_interpolation");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->text().toStdString(), t.l.prg->catalogue.message(1370));
  // Set here so that the result does not depend on the option the program starts with.
  t.w().session().options.tableur = "OpenLibreOffice";
  // Drops whatever was opened before, so the list can be compared with exactly one file.
  t.l.ui.ouverts.clear();
  b->click();
  const fs::path copie = t.l.home / "correction de dérive linéaire entre 2 points.xlsx";
  EXPECT_EQ(t.l.ui.ouverts, std::vector<std::string>{copie.string()});
  EXPECT_TRUE(fs::exists(copie));
  t.w().session().options.tableur = "Texte";
  b->click();
  // Still 1: the second click opened nothing, although the copy made by the first is there.
  EXPECT_EQ(t.l.ui.ouverts.size(), 1u);
  EXPECT_TRUE(t.l.ui.a_dit(t.l.prg->catalogue.message(897)));
}

// With the grouping choices open on a short window, the panel scrolls up and
// down, never sideways: every caption stays whole in every language.
TEST(EditionFenetre, LePanneauGrouperNeDebordePasSurLeCote) {
  Table t;
  t.w().resize(1300, 640);
  // The window has to be shown, since isVisible() on the panel is false as long as one of its
  // parents is hidden.
  t.w().show();
  auto* zone = t.w().findChild<QScrollArea*>("Zone_edition");
  ASSERT_NE(zone, nullptr);
  // One window goes through all the languages, so each pass finds the panel as the previous one
  // left it, open from the second on; it is closed first so that the click below opens it again.
  for (const char* langue : {"", "en", "de", "es", "fr"}) {
    // As the program starts, then in each language.
    if (*langue) t.w().session().choisir_langue(std::string("Ionaris_lng.") + langue + ".txt");
    QPushButton* grouper = t.bouton("Button_grouper");
    QWidget* panneau = t.w().findChild<QWidget*>("Panel_grouper");
    // However narrow the zone was made before (a start before the window's
    // fonts are known), opening the choices gives it the room they take.
    if (panneau->isVisible()) grouper->click();
    // Fixes both the minimum and the maximum at 200, so the room can only come from the code that
    // opens the panel, not from the layout.
    zone->setFixedWidth(200);
    grouper->click();
    // The scroll bars get their ranges when the layout is redone, which waits for the pending
    // events.
    QApplication::processEvents();
    ASSERT_TRUE(panneau->isVisible());
    // Makes sure the vertical bar is there and takes its share of the width, the tightest case for
    // the check that follows.
    EXPECT_GT(zone->verticalScrollBar()->maximum(), 0) << "the window is short enough to scroll";
    EXPECT_EQ(zone->horizontalScrollBar()->maximum(), 0) << "language " << langue;
  }
}

TEST(EditionFenetre, RelacherMApresDesMmolValideLaSaisie) {
  Table t;
  t.w().edition().fixer_mode_global(true);
  // The key is sent without text, as "2m" is already in the editor: its release alone closes the
  // entry, with no Enter. 2 x 40.078 gives 80.156 mg/L.
  t.taper(1, "Ca", "2m", Qt::Key_M);
  EXPECT_NEAR(lire_nombre(t.valeur("Ca", 1), '.'), 2 * 40.078, 0.01) << "2 mmol/L of Ca in mg/L";
  // A name that holds an "m" is still being typed.
  VueTable& v = t.w().vue_table();
  v.setCurrentIndex(t.index(1, "Nom"));
  t.touche(&v, Qt::Key_M, Qt::NoModifier, "M");
  QLineEdit* editeur = v.findChild<QLineEdit*>();
  ASSERT_NE(editeur, nullptr);
  editeur->setText("Mont");
  t.touche(editeur, Qt::Key_M);
  // The editor is still open and the cell still holds its old name: the release of "m" committed
  // nothing.
  EXPECT_TRUE(editeur->isVisible());
  EXPECT_EQ(t.cellule("Nom", 1), "P1");
}

TEST(EditionFenetre, LaMoletteDeplaceLaLigneCouranteDUneLigne) {
  Table t(3);
  VueTable& v = t.w().vue_table();
  v.setCurrentIndex(t.index(1, "Ca"));
  auto molette = [&](QWidget* cible, int pas) {
    // One notch of a wheel is 120 in the angle delta, negative towards the user; the pixel delta
    // is left null, as with an ordinary mouse.
    QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, pas), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(cible, &e);
  };
  const int sequence[] = {-120, -120, -120, 120};  // down three times (the last stays on row 3), then up
  // From row 1 of a table of 3: 2, 3, then 3 again since there is no row below, and 2 on the way
  // up.
  const int lignes[] = {2, 3, 3, 2};
  for (int i = 0; i < 4; ++i) {
    molette(v.viewport(), sequence[i]);
    EXPECT_EQ(v.currentIndex().row() + 1, lignes[i]) << "step " << i;
    EXPECT_EQ(v.currentIndex().column(), t.col("Ca"));
  }
  // The frozen columns are a view of their own on top of the grid; the wheel over them has to move
  // the current row of the main view, here from 2 to 1.
  molette(v.colonnes_figees()->viewport(), 120);
  EXPECT_EQ(v.currentIndex().row() + 1, 1);
}

TEST(EditionFenetre, LeDoubleClicSurLesEnTetesFigeLesColonnesEtLesModesLesRemettent) {
  Table t;
  VueTable& v = t.w().vue_table();
  EXPECT_EQ(v.nb_figees(), 2);
  // The clicked column is included in the frozen part, which goes from 2 columns to 5 with
  // "Groupe" as the last.
  emit v.horizontalHeader()->sectionDoubleClicked(t.col("Groupe"));
  EXPECT_EQ(v.nb_figees(), 5);
  EXPECT_FALSE(v.colonnes_figees()->isColumnHidden(t.col("Groupe")));
  // On a column already frozen, the double click releases it: the frozen part now stops just
  // before "Groupe", at 4.
  emit v.colonnes_figees()->horizontalHeader()->sectionDoubleClicked(t.col("Groupe"));
  EXPECT_EQ(v.nb_figees(), 4);
  // "Ca" is too far to the right to be frozen, and the request leaves the 4 columns as they were.
  emit v.horizontalHeader()->sectionDoubleClicked(t.col("Ca"));
  EXPECT_EQ(v.nb_figees(), 4);
  t.w().edition().fixer_mode_global(true);
  EXPECT_EQ(v.nb_figees(), 0);
  EXPECT_FALSE(v.colonnes_figees()->isVisible());
  // Going back to cell mode restores the 2 columns of the start, not the 4 chosen by hand before.
  t.w().edition().fixer_mode_global(false);
  EXPECT_EQ(v.nb_figees(), 2);
}

TEST(EditionFenetre, LesBoutonsDeNavigationRendentLaColonneCourante) {
  Table t;
  VueTable& v = t.w().vue_table();
  const int n = t.l.prg->doc.table.nb_colonnes();
  // "Button_fin" is counted from the right, so it follows the number of columns; "Button_debut"
  // goes to column 2, the first one after the two frozen at the start. It comes last so that the
  // current cell has to move back to reach it.
  const std::pair<const char*, int> cas[] = {{"Button_cations", t.col("Ca")},
                                             {"Button_anions", t.col("HCO3")},
                                             {"Button_fin", n - 26},
                                             {"Button_debut", 2}};
  for (const auto& [bouton, colonne] : cas) {
    t.bouton(bouton)->click();
    EXPECT_EQ(v.currentIndex().column(), colonne) << bouton;
  }
}

TEST(EditionFenetre, CouleursDesEnTetesDeLaLigneCouranteEtDesGroupes) {
  Table t;
  ModeleTable& m = t.w().modele();
  struct Cas {
    const char* colonne;
    QColor fond, texte;
    bool gras;
  };
  const QColor beige(243, 227, 195);
  const Cas cas[] = {{"n", beige, QColor(0, 0, 128), false},     {"Groupe", beige, QColor(0, 0, 128), false},
                     {"Piper", Qt::white, Qt::blue, false},      {"Stat", Qt::white, Qt::blue, false},
                     {"TDS", beige, QColor(0, 0, 128), false},   {"T°C", beige, QColor(128, 0, 0), true},
                     {"c25°C", beige, QColor(128, 0, 0), true},  {"Ca", beige, Qt::red, false},
                     {"K", beige, Qt::red, false},               {"HCO3", Qt::white, QColor(0, 0, 128), false},
                     {"IEB", Qt::white, QColor(0, 0, 128), false}, {"FI", beige, QColor(0, 0, 128), false}};
  for (const Cas& c : cas) {
    const int col = t.col(c.colonne);
    // An unknown name would give a negative index, and the header checks would then fail on a
    // colour instead of on the name.
    ASSERT_GE(col, 0) << c.colonne;
    EXPECT_EQ(m.headerData(col, Qt::Horizontal, Qt::BackgroundRole).value<QBrush>().color(), c.fond) << c.colonne;
    EXPECT_EQ(m.headerData(col, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(), c.texte) << c.colonne;
    EXPECT_EQ(m.headerData(col, Qt::Horizontal, Qt::FontRole).value<QFont>().bold(), c.gras) << c.colonne;
  }
  // The file sets no colours (all zero): the groups show the default palette, not black.
  ASSERT_TRUE(std::all_of(t.l.prg->doc.palette.begin(), t.l.prg->doc.palette.end(),
                          [](const CouleursGroupe& g) { return g.fond == 0 && g.bord == 0; }));
  // Written straight into the document: the model reads the group when asked for a colour, so no
  // refresh is needed.
  t.l.prg->doc.table.ecrire(t.col("Groupe"), 3, "2");
  t.l.prg->doc.table.ecrire(t.col("n"), 3, "3");
  VueTable& v = t.w().vue_table();
  // Row 2 becomes current so that row 3 keeps its group colour and row 1 stays plain, which gives
  // the three cases checked below.
  v.setCurrentIndex(t.index(2, "Ca"));
  auto fond = [&](int r, const char* nom) { return m.data(t.index(r, nom), Qt::BackgroundRole).value<QBrush>().color(); };
  auto texte = [&](int r, const char* nom) { return m.data(t.index(r, nom), Qt::ForegroundRole).value<QBrush>().color(); };
  // The palette is indexed by the group number itself: group "2" takes entry 2. The "n" cell of
  // the row takes the same colour as its "Groupe" cell.
  const Couleur g2 = palette_defaut()[2].fond;
  EXPECT_EQ(fond(3, "Groupe"), QColor(g2.r, g2.g, g2.b));
  EXPECT_EQ(fond(3, "n"), QColor(g2.r, g2.g, g2.b));
  // On the current row the chosen cell is yellow and the others are green, as "Mg" shows.
  EXPECT_EQ(fond(2, "Ca"), QColor(Qt::yellow));
  EXPECT_EQ(texte(2, "Ca"), QColor(0, 0, 128));
  EXPECT_EQ(fond(2, "Mg"), QColor(0, 255, 0));
  EXPECT_EQ(texte(2, "n"), QColor(128, 0, 0));
  EXPECT_FALSE(m.data(t.index(1, "Mg"), Qt::BackgroundRole).isValid()) << "other rows keep the grid's colour";
}

TEST(EditionFenetre, LaCouleurDuGroupeResteSurLaCelluleChoisie) {
  Table t;
  t.l.prg->doc.table.ecrire(t.col("Groupe"), 2, "3");
  VueTable& v = t.w().vue_table();
  t.w().resize(1400, 850);
  v.setCurrentIndex(t.index(2, "Groupe"));
  QApplication::processEvents();
  const QRect r = v.visualRect(t.index(2, "Groupe"));
  // Without a selected cell the test would prove nothing, since it is the selection's highlight
  // that could cover the colour.
  ASSERT_TRUE(v.selectionModel()->isSelected(t.index(2, "Groupe")));
  // Reads the painted pixels: the model's colour may be right and still be hidden by the way the
  // view draws a selected cell.
  const QImage image = v.viewport()->grab().toImage();
  const Couleur g3 = palette_defaut()[3].fond;
  // The rectangle and the image share the viewport's coordinates. The point lies 3 pixels inside
  // the left edge, clear of the border.
  EXPECT_EQ(image.pixelColor(r.left() + 3, r.center().y()), QColor(g3.r, g3.g, g3.b));
  // Another selected cell shows as the current cell does.
  v.setCurrentIndex(t.index(2, "Ca"));
  QApplication::processEvents();
  const QRect c = v.visualRect(t.index(2, "Ca"));
  EXPECT_EQ(v.viewport()->grab().toImage().pixelColor(c.left() + 3, c.center().y()), QColor(Qt::yellow));
}

}  // namespace
}  // namespace ionaris
