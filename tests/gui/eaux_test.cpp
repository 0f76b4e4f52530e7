// The Schoeller-Berkaloff, Stiff and Stabler windows offscreen: opened from the
// main window, the same SVG as ionaris-cli, their boxes refused and kept, the
// style grid, the water under the mouse, "Zoom tout", the graph paper, the
// swatches, and their captions in English.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>

#include "diagrams/emplacements_eaux.h"
#include "gui/Diag_schoeller.h"
#include "gui/Diag_stadler.h"
#include "gui/Diag_stiff.h"
#include "gui/lancement.h"
#include "render/exporter_image.h"

namespace ionaris {
namespace {

// Runs the three windows inside the whole program, started on the bundled example with the same
// three waters chosen on both sheets. A test opens a window from the main one, which stays
// disabled meanwhile, then sets boxes or calls handlers and reads the last result, the settings or
// the shared document. The "Tableau" button closes the window, enables the main one and gives the
// page its base width back. The drawing itself is checked against the SVG that the command-line
// program writes for the same waters.
std::string exemple() { return (test::donnees_source() / "exemples" / "exemple.dia").string(); }
// Looks at any depth by object name, not caption, so it works in either language; null when no
// button has that name.
QPushButton* bouton(QWidget& w, const char* nom) { return w.findChild<QPushButton*>(nom); }

// The program on the example, with the waters 2, 5 and 9 in the first slots of
// both sheets, and the page of a 800-pixel screen.
struct Programme3 {
  test::Lancement l;
  Programme3() {
    l.demarrer({"ionaris", exemple()});
    // The waters fill the slots in the order given: slot 1 is analysis 2, slot 2 is analysis 5,
    // slot 3 is analysis 9. Later tests rely on this.
    for (const char* c : {"Schoeller", "Stiff"}) choisir_lignes(l.prg->doc.table, c, {2, 5, 9}, 25, nullptr);
    init_page(l.prg->page, 800);
  }
  // 0 is Schoeller, 1 Stiff and anything else Stabler; the arrays of names in the tests follow
  // this order.
  FenetreEaux& fenetre(int k) {
    if (k == 0) return *l.f->schoeller;
    if (k == 1) return *l.f->stiff;
    return *l.f->stabler;
  }
};

TEST(FenetresEaux, MainWindowButtonsOpenThemAndTableBringsTheTableBack) {
  Programme3 p;
  const char* boutons[3] = {"Button_schoeller", "Button_stiff", "Button_stabler"};
  for (int k = 0; k < 3; ++k) {
    FenetreEaux& f = p.fenetre(k);
    bouton(p.l.w(), boutons[k])->click();
    EXPECT_TRUE(f.isVisible()) << k;
    EXPECT_FALSE(p.l.w().isEnabled());
    // Schoeller-Berkaloff on a square page, the others on A4 (720 × 210 ÷ 297).
    EXPECT_EQ(p.l.prg->page.PageWidth, k == 0 ? p.l.prg->page.PageHeight : 509) << k;
    bouton(f, "Tableau")->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(p.l.w().isEnabled());
    EXPECT_EQ(p.l.prg->page.PageWidth, p.l.prg->page.BaseWidth);
  }
  // The windows are closed by now, but each keeps the result of its last drawing.
  EXPECT_EQ(p.l.f->schoeller->dernier_resultat().eaux, 3);
  EXPECT_EQ(p.l.f->stiff->dernier_resultat().eaux, 3);
  EXPECT_EQ(p.l.f->stabler->dernier_resultat().eaux, 3);
  EXPECT_EQ(p.l.prg->doc.schoeller_emplacements[2].ligne, 5);
  EXPECT_EQ(p.l.prg->doc.stiff_nb, 3);
}

TEST(FenetresEaux, TheGraphPaperEntryOfTheToolsMenuOpensTheStiffWindow) {
  Programme3 p;
  // The caption comes from the catalogue, so the entry is found by what the menu shows rather than
  // by a text fixed here.
  const QString texte = QString::fromStdString(p.l.prg->catalogue.message(1806));
  QAction* papier = nullptr;
  for (QAction* a : p.l.w().menuBar()->findChildren<QAction*>())
    if (a->text() == texte) papier = a;
  ASSERT_NE(papier, nullptr);
  papier->trigger();
  EXPECT_TRUE(p.l.f->stiff->isVisible());
  EXPECT_FALSE(p.l.w().isEnabled());
}

TEST(FenetresEaux, TheWindowAndTheCommandLineGiveTheSameSvg) {
  struct Cas {
    int fenetre;
    const char* diagramme;
    FormatExport format;
  };
  const Cas cas[] = {{0, "schoeller", FormatExport::fixe},
                     {1, "stiff", FormatExport::derniere_page},
                     {2, "stabler", FormatExport::derniere_page}};
  for (const Cas& c : cas) {
    // A new program for each diagram, so that no setting or page format carries over from the one
    // before.
    Programme3 p;
    FenetreEaux& f = p.fenetre(c.fenetre);
    p.l.w().ouvrir_diagramme(p.fenetre(c.fenetre));
    // The export dialog draws the registry's entry, at the page format of the entry.
    EXPECT_EQ(f.diagramme()->format, c.format) << c.diagramme;
    const std::string a = p.l.exporter_svg(f.nom_fiche());
    bouton(f, "Tableau")->click();

    const auto svg_cli = p.l.home / "cli.svg";
    QProcess q;
    q.start(QString(IONARIS_BINARY_DIR) + "/src/app/ionaris-cli",
            {"--home", QString::fromStdString(p.l.home.chemin().string()), "draw", c.diagramme,
             QString::fromStdString(exemple()), "--rows", "2,5,9", "-o", QString::fromStdString(svg_cli.string())});
    ASSERT_TRUE(q.waitForFinished(60000));
    ASSERT_EQ(q.exitCode(), 0) << q.readAllStandardError().toStdString();
    const std::string b = test::lire_octets(svg_cli);
    // Two empty files would also be equal; the size shows that something was drawn.
    EXPECT_GT(a.size(), 1000u) << c.diagramme;
    EXPECT_EQ(a, b) << c.diagramme;
  }
}

// What a fresh window's boxes read back into is its registry entry's defaults.
template <class R>
void verifier_defauts(FenetreEaux& f, const R& stockes) {
  const Reglages defauts = f.diagramme()->defauts();
  // The registry holds the defaults as a std::any. R, deduced from the window's own settings, must
  // be the very type stored there, or any_cast throws.
  EXPECT_TRUE(stockes == std::any_cast<const R&>(defauts)) << f.nom_fiche();
}

TEST(FenetresEaux, FreshWindowsBoxesHoldTheirEntrysDefaults) {
  Programme3 p;
  // Fills the settings from the boxes first, so a default that does not survive being written as
  // text and read back shows up below.
  for (int k = 0; k < 3; ++k) ASSERT_TRUE(p.fenetre(k).lire_reglages()) << k;
  verifier_defauts(*p.l.f->schoeller, p.l.f->schoeller->reglages());
  verifier_defauts(*p.l.f->stiff, p.l.f->stiff->reglages());
  verifier_defauts(*p.l.f->stabler, p.l.f->stabler->reglages());
}

TEST(TForm4, AnImpossibleScaleIsSaidAndTheLastOneDrawn) {
  Programme3 p;
  TForm4& f = *p.l.f->schoeller;
  p.l.w().ouvrir_diagramme(p.fenetre(0));
  f.Edit2->setText("0");
  // Emptied so that the last message can only come from the validation that follows.
  p.l.ui.informations.clear();
  // A refused scale is reported yet valider() still returns true, and the drawing keeps its
  // minimum of 0.001. The size below, not an integer, makes it return false.
  EXPECT_TRUE(f.valider());
  ASSERT_FALSE(p.l.ui.informations.empty());
  EXPECT_EQ(p.l.ui.informations.back(), p.l.prg->catalogue.message(1800));
  EXPECT_EQ(f.dernier_resultat().min, 0.001);
  f.Edit7->setText("2x");  // a size that is not an integer: refused before drawing
  EXPECT_FALSE(f.valider());
  bouton(f, "Tableau")->click();
}

TEST(TForm4, StyleGridColourDashStyleAndCopyDown) {
  Programme3 p;
  TForm4& f = *p.l.f->schoeller;
  Document& doc = p.l.prg->doc;
  p.l.w().ouvrir_diagramme(p.fenetre(0));
  // Stands in for the colour dialog and answers at once, so nothing waits for a person.
  f.choisir_couleur = [](Couleur) { return std::optional<Couleur>(Couleur(10, 20, 30)); };
  f.clic_droit_grille(3, 0);
  EXPECT_EQ(doc.schoeller_couleurs[3], Couleur(10, 20, 30).en_entier());
  // The arguments are column then row, the reverse of the grid's. The colour is kept twice, in the
  // array and as text in the styles table.
  EXPECT_EQ(doc.schoeller_styles.cellule(0, 3), std::to_string(Couleur(10, 20, 30).en_entier()));
  f.clic_droit_grille(3, 2);
  EXPECT_TRUE(f.Style_tirets->isVisible());
  // The style goes to the cell last right-clicked, slot 3 in column 2.
  f.choisir_style(7);
  EXPECT_EQ(doc.schoeller_styles.cellule(2, 3), "7");
  // F9: the cell copied to every slot below after the question.
  f.StringGrid1->setCurrentCell(22, 3);
  f.StringGrid1->item(22, 3)->setText("5");
  p.l.ui.reponses.push_back('O');
  EXPECT_TRUE(f.recopier_vers_le_bas());
  EXPECT_EQ(doc.schoeller_styles.cellule(3, 24), "5");
  EXPECT_EQ(doc.schoeller_styles.cellule(3, 25), "5");
  EXPECT_EQ(doc.schoeller_styles.cellule(3, 22), "3");
  p.l.ui.reponses.push_back('N');
  f.StringGrid1->setCurrentCell(0, 3);
  EXPECT_FALSE(f.recopier_vers_le_bas());
  EXPECT_EQ(doc.schoeller_styles.cellule(3, 2), "3");
  bouton(f, "Tableau")->click();
}

TEST(TForm4, ThePanelNamesTheWaterUnderTheMouse) {
  Programme3 p;
  TForm4& f = *p.l.f->schoeller;
  p.l.w().ouvrir_diagramme(p.fenetre(0));
  const DiagramPage& page = p.l.prg->page;
  // The legend line of slot 2 (analysis 5).
  const int k = f.montrer_eau(QPoint(page.dim(800), page.dim(200 + 30 * 2 + 5)));
  EXPECT_EQ(k, 2);
  EXPECT_TRUE(f.panneau_info()->text().startsWith("5 : "));
  // Slot 7 would be at 410, but only three slots are filled, so the answer is 0.
  EXPECT_EQ(f.montrer_eau(QPoint(page.dim(800), page.dim(200 + 30 * 7))), 0);
  bouton(f, "Tableau")->click();
}

TEST(TForm5, ZoomToutGraphPaperAndTheCalibrationKept) {
  Programme3 p;
  TForm5& f = *p.l.f->stiff;
  p.l.w().ouvrir_diagramme(p.fenetre(1));
  const double lue = f.dernier_resultat().lue;
  // zoom_tout's result is dereferenced below, so a reading of nearly zero stops the test here.
  ASSERT_GT(lue, 0.00001);
  f.Button_zoom_toutClick();
  EXPECT_NEAR(f.reglages().max, *zoom_tout(lue), 1e-12);
  // The step is a tenth of the maximum: a maximum of 20 would give a step of 2.
  EXPECT_NEAR(f.reglages().pas, *zoom_tout(lue) / 10, 1e-12);
  f.Edit4->setText("0");  // a pitch of 0: said, the last one drawn
  p.l.ui.informations.clear();
  f.valider();
  EXPECT_EQ(f.dernier_resultat().erreur, message_reglage_refuse(&p.l.prg->catalogue, "distance entre polygone"));
  EXPECT_EQ(p.l.ui.informations.back(), f.dernier_resultat().erreur);
  // A valid pitch again, or the refusal would still be in force for the checks that follow.
  f.Edit4->setText("100");
  f.basculer_grilles();
  EXPECT_TRUE(f.reglages().grilles);
  EXPECT_EQ(f.dernier_resultat().eaux, 0);  // the paper instead of the waters
  f.Edit14->setText("3");
  f.valider();
  // The multiplier is kept in the session's options, as the text typed, and not just in the
  // window.
  EXPECT_EQ(p.l.w().session().options.f_mul, "3");
  f.basculer_grilles();
  EXPECT_EQ(f.dernier_resultat().eaux, 3);
  bouton(f, "Tableau")->click();
}

TEST(TForm11, AlkalinityColumnAndSwatches) {
  Programme3 p;
  TForm11& f = *p.l.f->stabler;
  p.l.w().ouvrir_diagramme(p.fenetre(2));
  EXPECT_EQ(f.ComboBox1->currentText(), "HCO3");
  EXPECT_EQ(f.ComboBox1->itemText(0), "n");
  // findText gives -1 for a missing heading, so this also proves that the column is listed.
  EXPECT_GE(f.ComboBox1->findText("T°C"), 4);
  f.choisir_couleur = [](Couleur) { return std::optional<Couleur>(Couleur(1, 2, 3)); };
  // true changes the text colour; the fill must stay at its default.
  f.choisir_couleur_segment(st_so4, true);
  EXPECT_EQ(f.reglages().couleurs[st_so4].texte, Couleur(1, 2, 3));
  EXPECT_EQ(f.reglages().couleurs[st_so4].fond, couleurs_stabler_defaut()[st_so4].fond);
  f.Edit2->setText("TAC");
  // The swatch follows the box as it is edited, with no valider() in between.
  EXPECT_EQ(f.pastilles[st_alcalinite]->text(), "TAC");
  bouton(f, "Tableau")->click();
}

TEST(FenetresEaux, CaptionsFollowTheLanguage) {
  Programme3 p;
  Environnement env = test::env_test(test::donnees_source());
  ASSERT_TRUE(p.l.prg->catalogue.charger_langue(env, p.l.ui, "Ionaris_lng.en.txt"));
  for (int k = 0; k < 3; ++k) {
    p.fenetre(k).appliquer_langue();
    EXPECT_EQ(bouton(p.fenetre(k), "Valider")->text(), "Apply") << k;
    EXPECT_EQ(bouton(p.fenetre(k), "Tableau")->text(), "Table") << k;
  }
  EXPECT_EQ(p.l.f->stiff->findChild<QGroupBox*>("Panel_grilles")->title(), "Graph paper");
}

// Asked for with IONARIS_CAPTURE_EAUX=<folder>: the three windows as the user sees
// them, in French and English.
TEST(FenetresEaux, Captures) {
  const QByteArray dossier = qgetenv("IONARIS_CAPTURE_EAUX");
  if (dossier.isEmpty()) GTEST_SKIP() << "no capture asked for";
  const char* noms[3] = {"schoeller", "stiff", "stabler"};
  for (const char* langue : {"fr", "en"}) {
    Programme3 p;
    // More waters than the three of the other tests, to give the pictures fuller diagrams.
    choisir_lignes(p.l.prg->doc.table, "Schoeller", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 25, nullptr);
    choisir_lignes(p.l.prg->doc.table, "Stiff", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 40, nullptr);
    Environnement env = test::env_test(test::donnees_source());
    p.l.prg->catalogue.charger_langue(env, p.l.ui, std::string("Ionaris_lng.") + langue + ".txt");
    p.l.w().appliquer_langue();
    for (int k = 0; k < 3; ++k) {
      FenetreEaux& f = p.fenetre(k);
      f.appliquer_langue();
      f.resize(1600, 1000);
      p.l.w().ouvrir_diagramme(p.fenetre(k));
      // Only the Stiff window has its scale fitted to the waters before the picture.
      if (k == 1) p.l.f->stiff->Button_zoom_toutClick();
      QApplication::processEvents();
      f.grab().save(QString(dossier) + "/" + noms[k] + "_" + langue + ".png");
      // Gives the main window back before the next diagram is opened from it.
      bouton(f, "Tableau")->click();
    }
    p.l.w().grab().save(QString(dossier) + "/principale_" + langue + ".png");
  }
}

}  // namespace
}  // namespace ionaris
