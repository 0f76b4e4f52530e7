// The Korjinski window offscreen: its defaults, a resolution refused, the fields
// on the screen image, the unknown groups told once, the right click that places
// a name, the arrows and the Z buttons, the measuring line, sorting, and the
// mineral table saved and loaded.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/fichiers/korjinski_fichier.h"
#include "diagrams/Diag_XY.h"
#include "diagrams/palette_document.h"
#include "gui/application_gui.h"
#include "gui/korjinski.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

using test::application;

// Works TForm8 through its fields, buttons and mouse handler, then reads the outcome in
// reglages(), on the screen image and in the scripted messages. Waters are added with eau() before
// valider(), which takes the fields and draws. The form is given pointers to the bench's own
// members, so `f` is declared last and destroyed first. On the 1000 by 1000 page the plot runs
// from pixel 100 to 900 both ways, for X from -4 to 8 and Y from -5 to 10: 0.015 per pixel across
// and 0.01875 per pixel up.
struct Banc {
  QApplication& app = application();
  DiagramPage page;
  test::InteractionScriptee ui;
  MessageCatalogue messages;
  Document doc;
  IonTable ions;
  test::DossierTemporaire home;
  Environnement env;
  std::unique_ptr<TForm8> f;
  Banc() {
    // The columns have to exist before eau() looks them up by name.
    doc.nouveau_tableau({});
    palette_vers_document(palette_defaut(), doc);
    init_xy(doc);
    env.repertoire_programme = home.chemin();
    LiensKorjinski l{&doc, &ions, &env, '.'};
    f = std::make_unique<TForm8>(
        ServicesDiagramme{&page, &ui, &messages, nullptr, [] { return false; }, [] {}}, l);
    page.fixer_page(1000, 1000);
  }
  // Appends one water that differs from the others by its group alone. The table is enlarged to r
  // + 1 rows before any cell is written, row 0 being the headers; the first call fills row 1.
  void eau(const char* groupe) {
    AnalysisTable& t = doc.table;
    const int r = ++t.nb_analyses;
    t.fixer_nb_lignes(r + 1);
    auto ecrire = [&](const char* c, const std::string& v) { t.ecrire(t.indice_colonne_silencieux(c), r, v); };
    ecrire("n", std::to_string(r));
    ecrire("Groupe", groupe);
    ecrire("Korjinski", "oui");
    ecrire("SiO2", "60");
    ecrire("Na", "23");
    ecrire("K", "4");
    ecrire("pH", "7");
  }
  // Finds the mineral by name, so the result does not depend on how the table is sorted; nullopt
  // when no row has that name.
  std::optional<Couleur> couleur(const char* mineral) const {
    const GrilleTexte& g = f->reglages().mineraux.grille;
    for (int l = 1; l < g.nb_lignes(); ++l)
      if (g.cellule(km_nom, l) == mineral)
        return Couleur::depuis_entier(couleur_mineral(f->reglages().mineraux, l));
    return std::nullopt;
  }
  void cliquer(int x, int y, Qt::MouseButton b) { f->souris_enfoncee(QPoint(x, y), b, Qt::NoModifier); }
};

TEST(TForm8, DefaultsAndTheFieldsOnTheScreen) {
  Banc b;
  EXPECT_EQ(b.f->Edit_resolution->text(), "25");
  EXPECT_EQ(b.f->Edit_z->text(), "-4");
  EXPECT_EQ(b.f->RadioGroup_temperature->checkedId(), 2);  // 100 °C
  EXPECT_EQ(b.f->ComboBox_x->currentText(), "Log H4SiO4");
  EXPECT_EQ(b.f->ComboBox_z->currentText(), "Log K+/H+");
  EXPECT_EQ(b.f->Edit_titre_x->text(), "Log(H4SiO4)");
  // The image has to be drawn before its pixels can be read.
  ASSERT_TRUE(b.f->valider());
  // Ten pixels inside the lower left corner, clear of the frame: low X and low Y. The next check
  // is the lower right corner, X about 7.85 at the same Y.
  EXPECT_EQ(b.f->pixel_ecran({110, 890}), b.couleur("kaolinite"));
  EXPECT_EQ(b.f->pixel_ecran({890, 890}), b.couleur("microcline"));
  EXPECT_TRUE(b.ui.informations.empty());
}

TEST(TForm8, ResolutionOfZeroOrLessIsRefused) {
  Banc b;
  // Text that is not a number is refused like zero and negative values, and the message quotes
  // what was typed between < and >.
  for (const char* t : {"0", "-5", "abc"}) {
    b.f->Edit_resolution->setText(t);
    EXPECT_FALSE(b.f->valider()) << t;
    ASSERT_FALSE(b.ui.informations.empty());
    EXPECT_NE(b.ui.informations.back().find(std::string("<") + t + ">"), std::string::npos);
  }
  // A refusal leaves the form usable: a valid value is accepted straight after three bad ones.
  b.f->Edit_resolution->setText("800");
  EXPECT_TRUE(b.f->valider());
  EXPECT_EQ(b.f->reglages().resolution, 800);
}

TEST(TForm8, UnknownGroupsToldOncePerDrawing) {
  Banc b;
  b.eau("1");
  b.eau("77");
  b.eau("77");
  ASSERT_TRUE(b.f->valider());
  ASSERT_EQ(b.ui.informations.size(), 1u);
  // One message gathers both rows of the unknown group; row 1, in group 1, is not mentioned.
  EXPECT_EQ(b.ui.informations[0], "Groupe inconnu <77> : 2, 3");
  // The minima and maxima of the waters in the axis grid.
  EXPECT_EQ(rogner(b.f->reglages().grille_axes.cellule(ak_max_lu, ligne_axe_y)), "4.000");
  ASSERT_TRUE(b.f->valider());
  // The memory of groups already told lasts for one drawing, so drawing again repeats the message.
  EXPECT_EQ(b.ui.informations.size(), 2u);
}

TEST(TForm8, RightClickWritesTheStableMineralsName) {
  Banc b;
  ASSERT_TRUE(b.f->valider());
  b.cliquer(110, 890, Qt::RightButton);  // near (-4, -5): kaolinite
  const GrilleTexte& g = b.f->reglages().mineraux.grille;
  EXPECT_FALSE(g.cellule(km_x, 2).empty());
  // Pixel 110 is 10 right of the frame: -4 + 10 x 0.015 = -3.85. Pixel 890 is 10 above its bottom:
  // -5 + 10 x 0.01875 = -4.81.
  EXPECT_NEAR(lire_nombre(g.cellule(km_x, 2), '.'), -3.85, 0.02);
  EXPECT_NEAR(lire_nombre(g.cellule(km_y, 2), '.'), -4.81, 0.02);
  // Leaving the mineral out clears its position.
  b.f->basculer_pris(2);
  EXPECT_EQ(g.cellule(km_pris, 2), "");
  EXPECT_EQ(g.cellule(km_x, 2), "");
}

TEST(TForm8, ArrowsAndZButtons) {
  Banc b;
  b.f->fleches[0]->click();  // left: both X bounds half a step down
  EXPECT_EQ(b.f->reglages().grille_axes.cellule(ak_mini, ligne_axe_x), "-4.5");
  EXPECT_EQ(b.f->reglages().grille_axes.cellule(ak_maxi, ligne_axe_x), "7.5");
  b.f->fleches[2]->click();  // up
  EXPECT_EQ(b.f->reglages().grille_axes.cellule(ak_maxi, ligne_axe_y), "10.5");
  // Each click moves Z by 0.1: one up from -4 gives -3.9, then two down give -4.1.
  b.f->Button_plus->click();
  EXPECT_EQ(b.f->Edit_z->text(), "-3.9");
  b.f->Button_moins->click();
  b.f->Button_moins->click();
  EXPECT_EQ(b.f->Edit_z->text(), "-4.1");
}

TEST(TForm8, MeasuringLineOfTwoClicks) {
  Banc b;
  ASSERT_TRUE(b.f->valider());
  // (100, 900) is (-4, -5); (900, 100) is (8, 10): slope 15/12.
  b.cliquer(100, 900, Qt::LeftButton);
  // Only the start of the text is checked: rfind with position 0 returns 0 when the text begins
  // with the point clicked.
  EXPECT_EQ(b.f->texte_mesure().rfind("(-4.00,-5.00", 0), 0u) << b.f->texte_mesure();
  b.cliquer(900, 100, Qt::LeftButton);
  // The intercept is -5 - 1.25 x (-4) = 0; the minus sign shown comes from a tiny negative
  // rounding remainder.
  EXPECT_EQ(b.f->texte_mesure(), "Y=1.25.X -0.00");

  // A third click starts a new line instead of extending the last one. Both points now share pixel
  // column 100, so there is no slope and the line is given as a constant X.
  b.cliquer(100, 900, Qt::LeftButton);
  b.cliquer(100, 100, Qt::LeftButton);
  EXPECT_EQ(b.f->texte_mesure(), "X=-4.00");
}

TEST(TForm8, HeaderSortsTheTableBothWays) {
  Banc b;
  b.f->trier(km_nom);
  EXPECT_EQ(b.f->reglages().mineraux.grille.cellule(km_nom, 1), "albite");
  // Sorting again on the same column reverses the order.
  b.f->trier(km_nom);
  EXPECT_EQ(b.f->reglages().mineraux.grille.cellule(km_nom, 1), "zoïsite");
  // The view's row 0 is the grid's row 1, because the grid keeps its headers in row 0.
  EXPECT_EQ(b.f->StringGrid_mineraux->model()->data(b.f->StringGrid_mineraux->model()->index(0, 0)).toString(),
            QString("zoïsite"));
}

TEST(TForm8, TableSavedAndLoaded) {
  Banc b;
  const std::string chemin = (b.home / "korjinski_essai").string();
  std::string dossier_propose;
  // Takes the place of the file dialog and records the folder it was offered. The path returned
  // has no extension; saving adds ".txt".
  b.f->fichier_a_ecrire = [&](const std::string&, const std::string& dossier) {
    dossier_propose = dossier;
    return chemin;
  };
  b.f->enregistrer_table();
  EXPECT_EQ(dossier_propose, b.home.chemin().string());  // the home: the document has no file
  ASSERT_TRUE(std::filesystem::exists(chemin + ".txt"));
  // Changes the order after saving, so that finding "diaspore" first again shows the rows came
  // from the file.
  b.f->trier(km_nom);
  b.f->fichier_a_ouvrir = [&](const std::string&, const std::string&) { return chemin + ".txt"; };
  b.f->charger_table();
  EXPECT_EQ(b.f->reglages().mineraux.grille.cellule(km_nom, 1), "diaspore");  // as saved
  EXPECT_EQ(b.f->Label_fichier->text(), "korjinski_essai.txt");
  // A table over the limit is refused whole, with the message; the table stays.
  std::string trop = "minéral\t(x)\tformule\tlgK(25)\tlgK(50)\tlgK(100)\tlgK(150)\tlgK(200)\tlgK(250)\tX\tY\n";
  // Adds 101 rows under the header line, one mineral each; the refusal has to quote that count.
  for (int i = 0; i < 101; ++i) trop += "m\tx\tSiO2\t-4\n";
  test::ecrire_octets(b.home / "kor_trop.txt", trop);
  b.f->fichier_a_ouvrir = [&](const std::string&, const std::string&) {
    return (b.home / "kor_trop.txt").string();
  };
  b.f->charger_table();
  // The 42 minerals loaded before are still there, so no part of the refused file was taken in.
  EXPECT_EQ(b.f->reglages().mineraux.nb_mineraux(), 42);
  ASSERT_FALSE(b.ui.informations.empty());
  EXPECT_NE(b.ui.informations.back().find("101"), std::string::npos);
}

}  // namespace
}  // namespace ionaris
