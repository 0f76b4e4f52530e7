// The XY window offscreen: the main window's three commands, the same SVG as
// ionaris-cli, the mouse modes, and its captions in another language.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRadioButton>

#include "core/base/cellules.h"
#include "diagrams/RecordingCanvas.h"
#include "gui/Diag_XY.h"
#include "gui/lancement.h"
#include "render/exporter_image.h"

namespace ionaris {
namespace {

using test::application;

// Drives the XY window in two ways. Tests built on Lancement start the program on the example file
// and go through the main window's buttons; tests built on Banc own a window over a three-row
// table with known values and fixed scales, so that pixel positions can be worked out. Settings go
// from the boxes through valider into reglages, and drawing writes label positions and the values
// read back into the document, where the tests look for them. The captures at the end run only
// when an environment variable names a folder.
std::string exemple() { return (test::donnees_source() / "exemples" / "exemple.dia").string(); }

// Searches the whole widget tree under w and gives null for an unknown name. The callers use the
// result directly, so a renamed button crashes the test instead of failing an assertion.
QPushButton* bouton(QWidget& w, const char* nom) { return w.findChild<QPushButton*>(nom); }

TEST(TForm2, MainWindowCommandsPresetTheWindow) {
  test::Lancement l;
  l.demarrer({"ionaris", exemple()});
  TForm2& xy = *l.f->xy;
  ASSERT_GT(l.prg->doc.table.nb_analyses, 0);

  bouton(l.w(), "Button_durov")->click();
  EXPECT_TRUE(xy.isVisible());
  EXPECT_FALSE(l.w().isEnabled());
  EXPECT_EQ(xy.reglages().colonne_x, "Durov_X_SO4_HCO3");
  EXPECT_EQ(l.prg->doc.xy_echelles.cellule(ech_maxi, 2), "100");
  // The Durov command also makes the page square, which the plain column and scale checks would
  // not show.
  EXPECT_EQ(l.prg->page.PageWidth, l.prg->page.PageHeight);
  EXPECT_GT(xy.points_dessines(), 0);
  // Leaving through this button enables the main window again. That has to happen before the next
  // command, because click() does nothing on a disabled button.
  bouton(xy, "Tableau")->click();
  EXPECT_FALSE(xy.isVisible());
  EXPECT_TRUE(l.w().isEnabled());

  bouton(l.w(), "Button_chadha")->click();
  EXPECT_EQ(xy.reglages().colonne_y, "HCO3+CO3-Cl-SO4");
  EXPECT_EQ(l.prg->doc.xy_echelles.cellule(ech_mini, 1), "-100");
  bouton(xy, "Tableau")->click();

  bouton(l.w(), "Button_xy")->click();
  EXPECT_TRUE(xy.isVisible());
  EXPECT_EQ(xy.reglages().colonne_y, "HCO3+CO3-Cl-SO4");  // opened as it was
  bouton(xy, "Tableau")->click();
}

TEST(TForm2, TheWindowAndTheCommandLineGiveTheSameSvg) {
  test::Lancement l;
  l.demarrer({"ionaris", exemple()});
  TForm2& xy = *l.f->xy;
  l.w().bouton("Button_xy")->click();
  // The command line below gets no option for this choice, so the window must be set to what the
  // command line draws by default, or the bytes would differ.
  xy.RadioGroup_afficher->button(3)->setChecked(true);
  xy.choisir_x("Cl");
  xy.choisir_y("Na");
  xy.zoom_tout();
  const auto fenetre = l.home / "fenetre.svg";
  const TailleExport t = taille_export(FormatExport::fixe, 100, l.prg->page);
  // Adapts the window's drawing method to the callback the image writer expects; xy is captured by
  // reference and is used before the window is left.
  const TraiteCanvas traite = [&](char m, DiagramCanvas& c, int w, int h) { xy.traite_canvas(m, c, w, h); };
  ASSERT_TRUE(enregistrer_image(fenetre, TypeImage::svg, traite, mode_fichier, t.largeur, t.hauteur));
  bouton(xy, "Tableau")->click();

  const auto cli = l.home / "cli.svg";
  QProcess p;
  // The command line reads the example file, not the window's document, so the columns and the
  // zoom set above are passed again as options.
  p.start(QString(IONARIS_BINARY_DIR) + "/src/app/ionaris-cli",
          {"--home", QString::fromStdString(l.home.chemin().string()), "draw", "xy",
           QString::fromStdString(exemple()), "--x", "Cl", "--y", "Na", "--zoom-all", "-o",
           QString::fromStdString(cli.string())});
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const std::string a = test::lire_octets(fenetre), b = test::lire_octets(cli);
  // A minimum size, so that two empty or nearly empty files cannot pass as equal.
  EXPECT_GT(a.size(), 1000u);
  EXPECT_EQ(a, b);
}

TEST(TForm2, LosingTheFocusToADialogLeavesTheWindowOpen) {
  test::Lancement l;
  l.demarrer({"ionaris", exemple()});
  TForm2& xy = *l.f->xy;
  bouton(l.w(), "Button_xy")->click();
  ASSERT_TRUE(xy.isVisible());
  // What a colour dialog or the group dialog does to the window behind it; leaving
  // the window gives its style grid to the other diagrams.
  l.prg->doc.xy_styles.ecrire(col_legende, 1, "Karst (XY)");
  QEvent desactivation(QEvent::ActivationChange);
  // Sent directly to the window, so the test does not depend on a window manager changing the
  // active window.
  QApplication::sendEvent(&xy, &desactivation);
  EXPECT_TRUE(xy.isVisible());
  EXPECT_FALSE(l.w().isEnabled());
  EXPECT_EQ(l.prg->doc.piper_styles.cellule(col_legende, 1), "Karst (XY)");
  bouton(xy, "Tableau")->click();
  EXPECT_FALSE(xy.isVisible());
  EXPECT_TRUE(l.w().isEnabled());
}

// A window without the main program. Members are destroyed in reverse order, so f, declared last,
// goes before the page, document and other objects it holds pointers to; keep it last. The
// callbacks capture this, so a Banc must stay where it was built.
struct Banc {
  QApplication& app = application();
  DiagramPage page;
  test::InteractionScriptee ui;
  MessageCatalogue messages;
  Document doc;
  IonTable ions;
  int ligne_choisie = 0;
  int points_peints = 0;
  std::unique_ptr<TForm2> f;
  Banc() {
    doc.nouveau_tableau({});
    AnalysisTable& t = doc.table;
    for (int r = 1; r <= 3; ++r) {
      t.nb_analyses = r;
      // Analyses occupy rows 1 to r and row 0 is not one of them, hence one row more than the
      // count.
      t.fixer_nb_lignes(r + 1);
      t.ecrire(0, r, std::to_string(r));
      t.ecrire(t.indice_colonne_silencieux("Nom"), r, "P" + std::to_string(r));
      t.ecrire(t.indice_colonne_silencieux("Groupe"), r, "1");
      t.ecrire(t.indice_colonne_silencieux("XY"), r, "oui");
      t.ecrire(t.indice_colonne_silencieux("Cl"), r, std::to_string(20 * r));
      t.ecrire(t.indice_colonne_silencieux("Na"), r, std::to_string(20 * r));
    }
    LiensXY l;
    l.doc = &doc;
    l.ions = &ions;
    l.selectionner_ligne = [this](int r) { ligne_choisie = r; };
    f = std::make_unique<TForm2>(
        ServicesDiagramme{&page, &ui, &messages, nullptr, [] { return false; }, [] {}}, l);
    // Stands in for the real colouring of a group zone: it only counts the calls, which the batch
    // mode test reads.
    f->colorer_zone_groupe = [this](FenetreDiagramme&, QPoint) { ++points_peints; };
    page.fixer_page(1000, 1000);
    f->RadioGroup_unites->button(1)->click();  // mg/L
    f->choisir_x("Cl");
    f->choisir_y("Na");
    // Fixed scales from 0 to 100 on a square page keep the points at known pixels, whatever the
    // data would suggest.
    for (int l = 1; l <= 2; ++l) {
      doc.xy_echelles.ecrire(ech_mini, l, "0");
      doc.xy_echelles.ecrire(ech_maxi, l, "100");
      doc.xy_echelles.ecrire(ech_pas, l, "10");
    }
    // Also draws: the label points and the values read that the tests use are filled in from here
    // on.
    EXPECT_TRUE(f->valider());
  }
  QPoint point(int r) const { return {doc.xy_etiquettes[r].point_x, doc.xy_etiquettes[r].point_y}; }
};

TEST(TForm2, TheRegressionTitleTypedInIsTheOneDrawn) {
  Banc b;
  b.f->Barre_regression->click();
  b.f->Valider_reg->click();
  b.f->Edit_titre_reg->setText("Na contre Cl");
  ASSERT_TRUE(b.f->valider());
  EXPECT_EQ(b.f->reglages().regression.texte_titre, "Na contre Cl");
  RecordingCanvas c;
  b.f->traite_canvas(mode_fichier, c, 1000, 1000);
  // The recording canvas keeps the texts drawn on it, and the search gives null when the title was
  // not among them.
  EXPECT_NE(c.texte_trouve("Na contre Cl"), nullptr);
}

TEST(TForm2, AColumnChosenKeepsWhatWasTypedInTheOtherBoxes) {
  Banc b;
  b.f->Edit_taille_titre->setText("55");  // typed, not validated
  b.f->Edit_X->setText("chlorures");
  b.f->choisir_x("Na");
  EXPECT_EQ(b.f->Edit_taille_titre->text(), "55");
  // Stored although valider was not called by the test: choosing a column takes in the other boxes
  // before the window is refreshed.
  EXPECT_EQ(b.f->reglages().taille_titre, 55);
  EXPECT_EQ(b.f->Edit_X->text(), "Na");  // the column's own title replaces the typed one
}

TEST(TForm2, TheScaleGridShowsTheValuesReadByTheLastDrawing) {
  Banc b;  // Cl = Na = 20, 40, 60 mg/L
  const GrilleTexte& g = b.doc.xy_echelles;
  for (int ligne : {ligne_echelle_x, ligne_echelle_y}) {
    // These are the extremes of the data, 20 and 60, not the bounds 0 and 100 of the scale.
    EXPECT_EQ(g.cellule(ech_min_lu, ligne), "20") << ligne;
    EXPECT_EQ(g.cellule(ech_max_lu, ligne), "60") << ligne;
  }
  // A shown line of the grid gets the angle it is drawn at: 45° on equal axes.
  b.doc.xy_droites.ecrire(dr_affiche, 1, "x");
  for (auto [col, v] : {std::pair{dr_x1, "0"}, {dr_y1, "0"}, {dr_x2, "100"}, {dr_y2, "100"}})
    b.doc.xy_droites.ecrire(col, 1, v);
  ASSERT_TRUE(b.f->valider());
  EXPECT_EQ(b.doc.xy_droites.cellule(dr_angle, 1), "45");
}

TEST(TForm2, RightClickPicksTheNearestDrawnPointOrNothing) {
  Banc b;
  EXPECT_EQ(b.f->points_dessines(), 3);
  // On this page 0 to 100 spans 800 pixels, from 100 to 900. The value 40 gives x = 100 + 40 * 8 =
  // 420 and, with y counted downwards, y = 900 - 40 * 8 = 580.
  EXPECT_EQ(b.point(2), QPoint(420, 580));
  b.f->souris_enfoncee(b.point(2) + QPoint(3, -2), Qt::RightButton, Qt::NoModifier);
  EXPECT_EQ(b.ligne_choisie, 2);
  EXPECT_FALSE(b.f->panneau_info()->isHidden());
  // Reset first, so that a row left from the previous click cannot be taken for a new choice. The
  // label positions are still stored, yet with no analysis in the table none may be picked.
  b.ligne_choisie = 0;
  b.doc.table.nb_analyses = 0;
  b.f->souris_enfoncee(b.point(2), Qt::RightButton, Qt::NoModifier);
  EXPECT_EQ(b.ligne_choisie, 0);
}

TEST(TForm2, LabelsMoveOnlyWhenDraggedSomewhere) {
  Banc b;
  b.f->fixer_mode_souris(ModeSourisXY::etiquettes);
  const QPoint p = b.point(1);
  // Press and release at the same pixel is a plain click, and must not mark the label as moved.
  b.f->souris_enfoncee(p, Qt::LeftButton, Qt::NoModifier);
  b.f->souris_relachee(p, Qt::LeftButton, Qt::NoModifier);
  EXPECT_FALSE(b.doc.xy_etiquettes[1].deplacee);
  b.f->souris_enfoncee(p, Qt::LeftButton, Qt::NoModifier);
  b.f->souris_deplacee(QPoint(600, 300), Qt::LeftButton, Qt::NoModifier);
  b.f->souris_relachee(QPoint(600, 300), Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(b.doc.xy_etiquettes[1].deplacee);
  EXPECT_EQ(b.doc.xy_etiquettes[1].etiquette_x, 600);
  // The label takes the x of the release but sits 4 pixels above it: 300 gives 296.
  EXPECT_EQ(b.doc.xy_etiquettes[1].etiquette_y, 296);
}

TEST(TForm2, LegendStaysWhenReleasedOutsideThePage) {
  Banc b;
  b.f->fixer_mode_souris(ModeSourisXY::legende);
  b.f->souris_enfoncee(QPoint(200, 200), Qt::LeftButton, Qt::NoModifier);
  // x = 1200 is beyond the page width of 1000. The release is ignored as a whole: the box reads
  // 730, not 1200 or a value cut to 1000.
  b.f->souris_relachee(QPoint(1200, 200), Qt::LeftButton, Qt::NoModifier);
  EXPECT_EQ(b.f->Edit_legende_x->text(), "730");
  b.f->souris_enfoncee(QPoint(200, 200), Qt::LeftButton, Qt::NoModifier);
  b.f->souris_relachee(QPoint(300, 400), Qt::LeftButton, Qt::NoModifier);
  EXPECT_EQ(b.f->Edit_legende_x->text(), "300");
  EXPECT_EQ(b.f->reglages().legende_y, 400);
}

TEST(TForm2, BatchModePaintsWhereShiftClickWouldPlaceTheSegment) {
  Banc b;
  b.f->fixer_mode_souris(ModeSourisXY::lot);
  b.f->souris_enfoncee(QPoint(300, 300), Qt::LeftButton, Qt::ShiftModifier);
  // In batch mode the click calls the colouring callback and begins a zone, while the segment's
  // start stays at its initial 0, 0. The same click in drawing mode below does set it.
  EXPECT_EQ(b.points_peints, 1);
  EXPECT_TRUE(b.f->zone_commencee());
  EXPECT_EQ(b.f->reglages().seg.debut, (Point{0, 0}));
  b.f->fixer_mode_souris(ModeSourisXY::dessin);
  b.f->souris_enfoncee(QPoint(300, 300), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(b.f->reglages().seg.debut, (Point{300, 300}));
}

TEST(TForm2, ShiftClickOnLogAxesStoresTheDataValuesInTheCurrentLine) {
  Banc b;
  b.f->Log_X->setChecked(true);
  b.f->Log_Y->setChecked(true);
  for (int l = 1; l <= 2; ++l) {
    // The bench's minimum of 0 has no logarithm, so both scales are moved to 1 to 1000 before
    // validating.
    b.doc.xy_echelles.ecrire(ech_mini, l, "1");
    b.doc.xy_echelles.ecrire(ech_maxi, l, "1000");
  }
  b.f->Positionner_ligne->setChecked(true);
  b.f->valider();
  b.f->souris_enfoncee(QPoint(500, 500), Qt::LeftButton, Qt::ShiftModifier);
  const double v = lire_nombre(b.doc.xy_droites.cellule(dr_x1, 1), '.');
  // Pixel 500 is the middle of an axis running from 100 to 900. Half of the three decades is
  // 10^1.5 = 31.6227766, so the cell holds the data value and not the pixel.
  EXPECT_NEAR(v, 31.6227766, 1e-6);
  EXPECT_EQ(b.doc.xy_droites.cellule(dr_affiche, 1), "x");
}

TEST(TForm2, AMaximumTypedInTheScaleGridGetsARoundStep) {
  Banc b;
  QAbstractItemModel* m = b.f->Grille_echelles->model();
  ASSERT_TRUE(m->setData(m->index(0, ech_maxi), "400", Qt::EditRole));
  EXPECT_EQ(b.doc.xy_echelles.cellule(ech_pas, 1), "40");  // 10 to 400 by 10: 40 steps
  // A maximum of 300 with the step of 40 left by the previous edit is still acceptable, so the
  // step is not recomputed.
  ASSERT_TRUE(m->setData(m->index(0, ech_maxi), "300", Qt::EditRole));
  EXPECT_EQ(b.doc.xy_echelles.cellule(ech_pas, 1), "40");  // 7.5 steps: kept
}

TEST(TForm2, CaptionsFollowTheLanguage) {
  Banc b;
  Environnement env = test::env_test(test::donnees_source());
  ASSERT_TRUE(b.messages.charger_langue(env, b.ui, "Ionaris_lng.en.txt"));
  // Loading a language changes the catalogue; this call then puts the captions on the widgets, so
  // it follows each load.
  b.f->appliquer_langue();
  EXPECT_EQ(b.f->Valider->text(), "Apply");
  EXPECT_EQ(b.f->Button_zoom_tout->text(), "Zoom all");
  EXPECT_EQ(b.f->windowTitle(), "XY diagram");
  ASSERT_TRUE(b.messages.charger_langue(env, b.ui, "Ionaris_lng.fr.txt"));
  b.f->appliquer_langue();
  EXPECT_EQ(b.f->Valider->text(), "Valider");
}

}  // namespace
}  // namespace ionaris

namespace ionaris {
namespace {

// Asked for with IONARIS_CAPTURE_XY=<folder>: the window as the user sees it, in
// French and English, plain, preset and with its panels open.
TEST(TForm2, Captures) {
  const QByteArray dossier = qgetenv("IONARIS_CAPTURE_XY");
  if (dossier.isEmpty()) GTEST_SKIP() << "no capture asked for";
  for (const char* langue : {"fr", "en"}) {
    test::Lancement l;
    l.demarrer({"ionaris", exemple()});
    Environnement env = test::env_test(test::donnees_source());
    l.prg->catalogue.charger_langue(env, l.ui, std::string("Ionaris_lng.") + langue + ".txt");
    TForm2& xy = *l.f->xy;
    xy.appliquer_langue();
    auto capture = [&](const std::string& nom) {
      xy.resize(1600, 1000);
      // Lets the resize and the pending layout and paint events run before the window is grabbed.
      QApplication::processEvents();
      xy.grab().save(QString(dossier) + "/" + QString::fromStdString(nom) + "_" + langue + ".png");
    };
    l.w().bouton("Button_xy")->click();
    xy.choisir_x("Cl");
    xy.choisir_y("Na");
    xy.zoom_tout();
    xy.Legende->setChecked(true);
    bouton(xy, "Barre_regression")->click();
    bouton(xy, "Valider_reg")->click();
    capture("xy");
    // A second click on the same bar button puts the regression panel away before the next
    // picture.
    bouton(xy, "Barre_regression")->click();
    xy.Log_X->setChecked(true);
    xy.Log_Y->setChecked(true);
    xy.zoom_tout();
    capture("log");
    xy.Log_X->setChecked(false);
    xy.Log_Y->setChecked(false);
    xy.Isotopes->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    emit xy.Isotopes->activated(1);
    xy.Edit_bande->setText("5");
    xy.valider();
    capture("isotopes");
    xy.Isotopes->setCurrentIndex(0);
    emit xy.Isotopes->activated(0);
    bouton(xy, "Barre_frequences")->click();
    xy.choisir_x("Ca");
    xy.zoom_tout();
    bouton(xy, "Calcul")->click();
    capture("frequences");
    bouton(xy, "Barre_frequences")->click();
    bouton(xy, "Tableau")->click();
    bouton(l.w(), "Button_durov")->click();
    capture("durov");
    bouton(xy, "Tableau")->click();
    bouton(l.w(), "Button_chadha")->click();
    bouton(xy, "Barre_options")->click();
    capture("chadha");
    bouton(xy, "Tableau")->click();
    l.w().grab().save(QString(dossier) + "/principale_" + langue + ".png");
  }
}

}  // namespace
}  // namespace ionaris
