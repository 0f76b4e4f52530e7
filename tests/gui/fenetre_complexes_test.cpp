// The species of the ion pairs shown from the constants window: the built-in
// set or the database found in the home, in the person's language.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

#include <filesystem>

#include "gui/Demarrage.h"
#include "gui/Diag_eaux.h"
#include "gui/Programme.h"
#include "gui/application_gui.h"
#include "gui/fenetre_complexes.h"
#include "gui/formule.h"
#include "gui/lancement.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

// Builds the grid of ion pairs from the program's species base and checks its rows, the label
// naming their source and the menu entry that switches the option. Each `Fenetre` starts the
// program in its own temporary home, so the base found there depends only on what the test copies
// in. The grid's window is built directly from `base_complexes()`, and its cells are read by
// column, then row, with row 0 as the heading.
struct Fenetre {
  test::DossierTemporaire home;
  std::unique_ptr<Programme> prg;
  test::InteractionScriptee ui;
  // Declared last, so destroyed first: the windows go while the program and the interaction they
  // were created with still exist.
  std::unique_ptr<Fenetres> f;
  Fenetre() {
    // Qt needs its application object before any widget is created.
    test::application();
    prg = std::make_unique<Programme>(test::env_test(home.chemin()));
    f = creer_fenetres(*prg, ui, {"ionaris", "z_exe.dia"});
  }
  int ligne(const GrilleTexte& g, const std::string& espece) {
    // Starts at 1 to pass over the heading; a species that is not in the grid gives -1.
    for (int l = 1; l < g.nb_lignes(); ++l)
      if (g.cellule(0, l) == espece) return l;
    return -1;
  }
};

TEST(FenetreComplexes, TheBuiltInSetOrTheDatabaseOfTheHome) {
  struct Cas {
    const char* nom;
    bool base_dans_le_home;
  };
  // The built-in set comes first, so it has already been checked when the absence of the shared
  // fixtures skips the rest of the test.
  for (const Cas& c : {Cas{"integree", false}, Cas{"wateq4f", true}}) {
    if (c.base_dans_le_home && !std::filesystem::exists(test::fixtures_partagees()))
      GTEST_SKIP() << "shared fixtures absent: " << test::fixtures_partagees();
    Fenetre w;
    if (c.base_dans_le_home)
      std::filesystem::copy_file(test::fixtures_partagees() / "phreeqc" / "wateq4f.dat", w.home / "wateq4f.dat");
    ASSERT_NE(w.f->constantes->findChild<QPushButton*>("Button_paires_ions"), nullptr);
    // Asked for after the copy above: the database has to be in the home by then, or the built-in
    // set would be shown.
    FenetreComplexes f(w.prg->base_complexes(), 25, w.prg->catalogue, '.');
    const GrilleTexte& g = f.grille();
    const int l = w.ligne(g, "CaHCO3+");
    ASSERT_GT(l, 0) << c.nom;
    // Both sources have to give the same reaction and the same figures for this species, so the
    // expected values do not depend on the case.
    EXPECT_EQ(g.cellule(1, l), "Ca+2 + CO3-2 + H+ = CaHCO3+") << c.nom;
    EXPECT_EQ(g.cellule(2, l), "11.435") << c.nom;
    EXPECT_EQ(g.cellule(4, l), "6") << c.nom;
    EXPECT_EQ(g.cellule(0, 0), w.prg->catalogue.message(2704));
    const std::string origine = f.origine()->text().toStdString();
    if (c.base_dans_le_home) {
      EXPECT_NE(origine.find((w.home / "wateq4f.dat").string()), std::string::npos) << origine;
      EXPECT_GT(g.nb_lignes(), 100);  // the minor metals and their complexes too
    } else {
      EXPECT_NE(origine.find(w.prg->catalogue.message(2703)), std::string::npos) << origine;
      EXPECT_LT(g.nb_lignes(), 50);
    }
    // The label counts the species, one less than the rows because of the heading: 41 rows would
    // read 40.
    EXPECT_NE(origine.find(std::to_string(g.nb_lignes() - 1)), std::string::npos) << origine;
  }
}

// The Options menu's entry sets the option the calculation reads, in the
// person's language; the window is captured when IONARIS_CAPTURE_COMPLEXES
// names a folder.
TEST(FenetreComplexes, TheMenuEntryAndTheWindowInEachLanguage) {
  for (const char* langue : {"fr", "en"}) {
    Fenetre w;
    ASSERT_TRUE(w.prg->catalogue.charger_langue(w.prg->env, w.ui, std::string("Ionaris_lng.") + langue + ".txt"));
    // Loading a language changes only the catalogue; the captions of the main window follow with
    // this call, and the search below relies on them.
    w.f->principale->appliquer_langue();
    const QString texte = QString::fromStdString(w.prg->catalogue.message(2700));
    QAction* entree = nullptr;
    // Found by its caption and not by an object name, so a menu left in the former language fails
    // the test.
    for (QAction* a : w.f->principale->findChildren<QAction*>())
      if (a->text() == texte) entree = a;
    ASSERT_NE(entree, nullptr) << langue;
    EXPECT_TRUE(entree->isCheckable());
    EXPECT_FALSE(w.f->principale->session().options.paires_ions);
    // The entry is checkable, so each trigger flips it: off at the start, on, then off again.
    entree->trigger();
    EXPECT_TRUE(w.f->principale->session().options.paires_ions) << langue;
    entree->trigger();
    EXPECT_FALSE(w.f->principale->session().options.paires_ions) << langue;

    FenetreComplexes f(w.prg->base_complexes(), 25, w.prg->catalogue, '.');
    EXPECT_EQ(f.windowTitle().toStdString(), w.prg->catalogue.message(2701));
    EXPECT_EQ(f.grille().cellule(1, 0), w.prg->catalogue.message(2705));
    // Empty when the variable is not set, and the test then shows no window and writes no image.
    const QByteArray dossier = qgetenv("IONARIS_CAPTURE_COMPLEXES");
    if (!dossier.isEmpty()) {
      f.show();
      QApplication::processEvents();
      f.grab().save(QString(dossier) + "/complexes_" + langue + ".png");
      // Only the main window was translated above; this one needs its own call before the capture.
      w.f->constantes->appliquer_langue();
      w.f->constantes->show();
      QApplication::processEvents();
      w.f->constantes->grab().save(QString(dossier) + "/constantes_" + langue + ".png");
    }
  }
}

}  // namespace
}  // namespace ionaris
