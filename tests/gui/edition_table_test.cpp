// Editing the main window's table through its real widgets: typing into a
// cell, Escape, sorting, deleting, undo and redo from the Edit menu, saving and
// reading the file back, the right click and the group table.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/cellules.h"
#include "core/fichiers/DiaFile.h"
#include "gui/ModeleTable.h"
#include "gui/VueTable.h"
#include "gui/edition_table.h"
#include "lancement.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::Lancement;

struct Table {
  Lancement l;
  fs::path dia;

  explicit Table(int n = 4) {
    dia = l.home / "a.dia";
    test::ecrire_dia(dia, n, l.home.chemin());
    l.demarrer({"ionaris", "z_exe.dia"});
    l.ui.fichiers = {{dia.string()}};
    l.w().bouton("Button_lire")->click();
  }
  TForm1& w() { return l.w(); }
  int col(const char* nom) { return l.prg->doc.table.indice_colonne_silencieux(nom); }
  const std::string& cellule(const char* nom, int r) { return l.prg->doc.table.cellule(col(nom), r); }
  // The value of a cell, without what the calculation adds after " | ".
  std::string valeur(const char* nom, int r) {
    const std::string& c = cellule(nom, r);
    return rogner(c.substr(0, c.find('|')));
  }
  QModelIndex index(int r, const char* nom) { return w().modele().index(r - 1, col(nom)); }
  QPushButton* bouton(const char* nom) { return w().findChild<QPushButton*>(nom); }
  QAction* action(const char* nom) { return w().findChild<QAction*>(nom); }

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
    touche(&v, Qt::Key_A, Qt::NoModifier, texte.left(1));
    auto* editeur = qobject_cast<QLineEdit*>(v.findChild<QLineEdit*>());
    ASSERT_NE(editeur, nullptr) << "typing opened no editor in " << nom;
    editeur->setText(texte);
    touche(editeur, fin);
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
  e.fixer_mode_global(true);
  t.taper(2, "Ca", "100-2*5");
  EXPECT_EQ(t.valeur("Ca", 2), "90");
  EXPECT_FALSE(t.cellule("Balance", 2).empty()) << "the row is recalculated";
  EXPECT_TRUE(t.l.prg->doc.modifie);
  const std::string apres_saisie = texte_dia(t.l.prg->doc);

  t.w().vue_table().setCurrentIndex(t.index(1, "Ca"));
  t.bouton("Button_tri_nb_decroissant")->click();
  EXPECT_EQ(t.colonne("Nom"), (std::vector<std::string>{"P2", "P4", "P3", "P1"}));

  t.action("Action_annuler")->trigger();
  EXPECT_EQ(texte_dia(t.l.prg->doc), apres_saisie);
  t.action("Action_annuler")->trigger();
  EXPECT_EQ(t.valeur("Ca", 2), "42");
  t.action("Action_refaire")->trigger();
  t.action("Action_refaire")->trigger();
  EXPECT_EQ(t.colonne("Nom"), (std::vector<std::string>{"P2", "P4", "P3", "P1"}));

  const fs::path sauve = t.l.home / "sauve.dia";
  t.l.ui.fichiers = {{sauve.string()}};
  t.l.ui.reponses = {'O'};
  t.bouton("Button_enregistrer")->click();
  ASSERT_TRUE(fs::exists(sauve));
  Document relu;
  test::InteractionScriptee ui;
  MessageCatalogue cat;
  DiaFile dia(t.l.prg->env, ui, cat);
  ASSERT_EQ(dia.lire_dia(relu, sauve.string(), true), ResultatDia::lu);
  const int ca = relu.table.indice_colonne_silencieux("Ca");
  const std::string relue = relu.table.cellule(ca, 1);
  EXPECT_EQ(rogner(relue.substr(0, relue.find('|'))), "90");
  EXPECT_EQ(relu.table.cellule(1, 4), "P1");
}

TEST(EditionFenetre, EchapRendLeTexteBrutDeLaCellule) {
  Table t;
  t.w().edition().fixer_mode_global(true);
  t.l.prg->doc.table.ecrire(t.col("NO3"), 1, "<0.02");
  t.taper(1, "NO3", "7", Qt::Key_Escape);
  EXPECT_EQ(t.cellule("NO3", 1), "<0.02");
  EXPECT_FALSE(t.w().edition().historique().peut_annuler());
}

TEST(EditionFenetre, EnModeCelluleSeulLeGroupeSeTape) {
  Table t;
  ModeleTable& m = t.w().modele();
  EXPECT_FALSE(m.flags(t.index(1, "Ca")) & Qt::ItemIsEditable);
  EXPECT_TRUE(m.flags(t.index(1, "Groupe")) & Qt::ItemIsEditable);
  t.taper(1, "Groupe", "3a");
  EXPECT_EQ(t.cellule("Groupe", 1), "3");
  t.w().edition().fixer_mode_global(true);
  EXPECT_TRUE(m.flags(t.index(1, "Ca")) & Qt::ItemIsEditable);
}

TEST(EditionFenetre, SupprEtCtrlZDansLaGrille) {
  Table t;
  t.w().edition().fixer_mode_global(true);
  VueTable& v = t.w().vue_table();
  v.setCurrentIndex(t.index(3, "Mg"));
  v.setFocus();
  t.touche(&v, Qt::Key_Delete);
  EXPECT_EQ(t.valeur("Mg", 3), "");
  t.action("Action_annuler")->trigger();
  EXPECT_EQ(t.valeur("Mg", 3), "12");
}

TEST(EditionFenetre, InsererEtSupprimerParLesBoutons) {
  Table t(3);
  t.w().vue_table().setCurrentIndex(t.index(2, "Nom"));
  t.l.ui.reponses = {'O'};
  t.bouton("Button_inserer")->click();
  EXPECT_EQ(t.w().modele().rowCount(), 4);
  EXPECT_EQ(t.colonne("Nom"), (std::vector<std::string>{"P1", "", "P2", "P3"}));
  EXPECT_TRUE(t.w().edition().mode_global());
  t.l.ui.reponses = {'N', 'O'};
  t.bouton("Button_supprimer_haut")->click();
  EXPECT_EQ(t.colonne("Nom"), (std::vector<std::string>{"P2", "P3"}));
  EXPECT_EQ(t.w().modele().rowCount(), 2);
  t.action("Action_annuler")->trigger();
  EXPECT_EQ(t.w().modele().rowCount(), 4);
}

TEST(EditionFenetre, LeClicDroitSurUneColonneDeValeursProposeLEnvoiEtWinPhreeqNEstPasDisponible) {
  Table t;
  VueTable& v = t.w().vue_table();
  v.scrollTo(t.index(1, "Ca"));
  const QRect r = v.visualRect(t.index(1, "Ca"));
  t.l.ui.reponses = {'O'};  // "WinPhreeq"
  emit v.customContextMenuRequested(r.center());
  const std::string envoi = t.l.prg->catalogue.message(166);
  EXPECT_TRUE(std::any_of(t.l.ui.questions.begin(), t.l.ui.questions.end(),
                          [&](const test::Question& q) { return q.entete == envoi; }));
  EXPECT_TRUE(t.l.ui.a_dit(t.l.prg->catalogue.message(1359)));
}

TEST(EditionFenetre, LegendeTapeeDansLeTableauDesGroupesPuisAnnulee) {
  Table t;
  QTableView* g = t.w().edition().vue_groupes();
  ASSERT_NE(g, nullptr);
  const std::string avant = t.l.prg->doc.groupes.cellule(1, 3);
  g->model()->setData(g->model()->index(2, 1), "Karst", Qt::EditRole);
  EXPECT_EQ(t.l.prg->doc.groupes.cellule(1, 3), "Karst");
  EXPECT_FALSE(g->model()->flags(g->model()->index(2, 0)) & Qt::ItemIsEditable);
  t.action("Action_annuler")->trigger();
  EXPECT_EQ(t.l.prg->doc.groupes.cellule(1, 3), avant);
}

}  // namespace
}  // namespace ionaris
