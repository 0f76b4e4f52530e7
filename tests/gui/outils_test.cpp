// The titration and correlation windows, driven through their real widgets.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <QTableWidget>

#include "core/base/texte_fichier.h"
#include "gui/Programme.h"
#include "gui/Stat.h"
#include "gui/application_gui.h"
#include "gui/pH.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// Each test builds a fresh bench holding a temporary folder, the program state and a scripted user
// interface, then opens one window on it and checks what its labels, image, table or recorded
// messages show. Input goes in through field text, button clicks, direct calls to the window's
// methods, or mouse events made here. These events go through sendEvent, which returns only after
// the widget has handled them, so a check can follow at once. A window keeps pointers or
// references into its bench, so the bench is declared first and destroyed last.
void souris(QWidget* w, QEvent::Type type, Qt::MouseButton bouton, QPoint p) {
  // Qt's buttons() tells what is still held after the event: nothing on a release, the dragging
  // button on a press or move.
  const Qt::MouseButtons boutons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(bouton);
  QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), bouton, boutons, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

struct BancOutils {
  DossierTemporaire home;
  // Members are initialised in declaration order, so home must stay above prg, whose environment
  // takes its path.
  Programme prg{[this] {
    Environnement e;
    e.repertoire_programme = home.chemin();
    e.repertoire_donnees = donnees_source();
    return e;
  }()};
  InteractionScriptee ui;
  BancOutils() {
    application();
    // The expected window titles are English, so the language is set before a test builds its
    // window.
    prg.catalogue.appliquer_langue(prg.env, ui, MessageCatalogue::anglais);
  }
  // The result points into this bench and must not outlive it.
  ServicesDiagramme services() {
    return ServicesDiagramme{&prg.page, &ui, &prg.catalogue, nullptr, [] { return false; }, [] {}};
  }
};

TEST(FenetreTitrage, DessineLaCourbeDesReglagesParDefaut) {
  BancOutils b;
  TForm9_pH f(b.services(), b.prg.doc, b.prg.ions, '.');
  EXPECT_EQ(f.windowTitle().toStdString(), "Titration simulation");
  EXPECT_EQ(f.titre->text().toStdString(), "Acid-base titration");
  // the controls freshly made hold the defaults
  const ReglagesDiagrammeTitrage lu = f.lire_reglages(), d;
  EXPECT_EQ(lu.titrage.c0, d.titrage.c0);
  EXPECT_EQ(lu.titrage.pka, d.titrage.pka);
  EXPECT_EQ(lu.titrage.pka_actif, d.titrage.pka_actif);
  EXPECT_EQ(lu.titrage.resolution, d.titrage.resolution);
  EXPECT_EQ(lu.titrage.reactif_acide, d.titrage.reactif_acide);
  EXPECT_EQ(lu.courbe, d.courbe);
  EXPECT_EQ(lu.especes, d.especes);
  f.pH_graphe('E');
  const std::string initial = f.libelle_initial->text().toStdString();
  // rfind with position 0 matches only at the start, so this is a prefix test that leaves the
  // further digits free.
  ASSERT_EQ(initial.rfind("pH(0)=7.9", 0), 0u) << initial;
  EXPECT_FALSE(f.equivalences[0]->text().isEmpty());
  // read-out at 10 mL, pH 7 (logical x = 100 + 10 * 16, y = 900 - 7 * 800 / 14)
  f.lire_position(260, 500);
  EXPECT_EQ(f.position->text().toStdString(), "(10.00 ; 7.00)");
  EXPECT_EQ(f.ph_position->text().toStdString().rfind(" pH(10.00)=6.1", 0), 0u)
      << f.ph_position->text().toStdString();
  // the species at that pH add up to the whole
  double total = 0;
  for (QLabel* l : f.pourcentages)
    if (!l->text().isEmpty()) total += l->text().split(' ')[1].toDouble();
  EXPECT_NEAR(total, 100.0, 0.2);
}

TEST(FenetreTitrage, ParDessusEtRacineDeDix) {
  BancOutils b;
  TForm9_pH f(b.services(), b.prg.doc, b.prg.ions, '.');
  f.pH_graphe('E');
  // The deep copy keeps the first curve's pixels apart from the image that the click draws on.
  const QImage avant = f.image_ecran().copy();
  f.findChild<QPushButton*>("Button_fois_racine10")->click();
  // The square root of 10 is 3.16227766, so the two fields show 1 and 3 each multiplied by it
  // once.
  EXPECT_NEAR(f.c0->text().toDouble(), 3.16227766, 1e-6);
  EXPECT_NEAR(f.cr->text().toDouble(), 9.48683298, 1e-6);
  // the new curve lies over the old one: every dark pixel of the first stays
  const QImage& apres = f.image_ecran();
  // The loop reads both images at the same coordinates, so their sizes must agree first.
  ASSERT_EQ(apres.size(), avant.size());
  int gardes = 0, sombres = 0;
  for (int y = 0; y < avant.height(); y += 3)
    for (int x = 0; x < avant.width(); x += 3)
      if (qGray(avant.pixel(x, y)) < 100) {
        ++sombres;
        gardes += qGray(apres.pixel(x, y)) < 100;
      }
  // Without a dark pixel in the sample, the equality below would hold for a blank image.
  ASSERT_GT(sombres, 0);
  EXPECT_EQ(gardes, sombres);
}

TEST(FenetreTitrage, ZoomSurLeRectangleTireEtRetourParClicDroit) {
  BancOutils b;
  TForm9_pH f(b.services(), b.prg.doc, b.prg.ions, '.');
  f.pH_graphe('E');
  const int w = b.prg.page.PageWidth;
  // Both axes scale by the page width, 1000 logical units across, and the cast drops the fraction
  // of a pixel.
  auto ecran = [w](double logique) { return static_cast<int>(logique * w / 1000); };
  // from (10 mL, pH 8) to (20 mL, pH 4): x = 100 + v * 16, y = 900 - pH * 800 / 14
  const QPoint a(ecran(260), ecran(900 - 8 * 800 / 14.0)), z(ecran(420), ecran(900 - 4 * 800 / 14.0));
  souris(f.image_widget(), QEvent::MouseButtonPress, Qt::LeftButton, a);
  souris(f.image_widget(), QEvent::MouseMove, Qt::LeftButton, z);
  souris(f.image_widget(), QEvent::MouseButtonRelease, Qt::LeftButton, z);
  const ReglagesTitrage t = f.lire_reglages().titrage;
  // Pixel truncation shifts the corners a little. One logical unit is 1/16 = 0.0625 mL or 14/800 =
  // 0.0175 pH, so the tolerances allow about three units.
  EXPECT_NEAR(t.v_min, 10, 0.2);
  EXPECT_NEAR(t.v_max, 20, 0.2);
  EXPECT_NEAR(t.ph_min, 4, 0.05);
  EXPECT_NEAR(t.ph_max, 8, 0.05);
  souris(f.image_widget(), QEvent::MouseButtonPress, Qt::RightButton, QPoint(10, 10));
  const ReglagesTitrage d = f.lire_reglages().titrage;
  // The full axis is back: (900 - 100) / 16 = 50 mL.
  EXPECT_EQ(d.v_max, 50);
  EXPECT_EQ(d.ph_max, 14);
}

TEST(FenetreTitrage, ResolutionNulleRefuseeAvecMessage) {
  BancOutils b;
  TForm9_pH f(b.services(), b.prg.doc, b.prg.ions, '.');
  f.resolution->setText("0");
  f.pH_graphe('E');
  // Stops the test here if no message came, since back() on an empty list is undefined.
  ASSERT_FALSE(b.ui.informations.empty());
  EXPECT_NE(b.ui.informations.back().find("resolution"), std::string::npos) << b.ui.informations.back();
  EXPECT_TRUE(f.dernier_resultat().courbe.points.empty());
}

TEST(FenetreCorrelation, CalculMarquesEtExport) {
  BancOutils b;
  AnalysisTable& t = b.prg.doc.table;
  b.prg.doc.nouveau_tableau({});
  // The three analyses fill rows 1 to 3, and row 0 makes the fourth.
  t.fixer_nb_lignes(4);
  t.nb_analyses = 3;
  const char* ca[] = {"10", "20", "30"};
  const char* mg[] = {"1", "2.5", "2.9"};
  for (int i = 0; i < 3; ++i) {
    t.ecrire(t.indice_colonne_silencieux("Stat"), i + 1, "x");
    t.ecrire(t.indice_colonne_silencieux("Ca"), i + 1, ca[i]);
    t.ecrire(t.indice_colonne_silencieux("Mg"), i + 1, mg[i]);
  }
  TFormStat f(b.prg, b.ui);
  EXPECT_EQ(f.windowTitle().toStdString(), "Linear correlation coefficients");
  f.activer();
  f.calcul->click();
  // Positions are looked up in the matrix's own grid, not in the analysis table's. The same index
  // serves as row and column.
  const int c_ca = indice_grid(f.matrice().grille, "Ca"), c_mg = indice_grid(f.matrice().grille, "Mg");
  // r of (10, 20, 30) and (1, 2.5, 2.9): 0.9537
  EXPECT_EQ(f.grille->item(c_mg, c_ca)->text().toStdString(), "0.95");
  EXPECT_EQ(f.resume->text().toStdString(), "0 sur 3 (3 analyses)");
  // the first click empties the computed cell, the second marks it
  for (int c : {c_ca, c_ca, c_mg, c_mg}) f.cliquer(1, c);
  // Ca's mark outlasts the clicks on Mg, while nom_x() follows the later mark.
  EXPECT_EQ(f.grille->item(1, c_ca)->text().toStdString(), marque_correlation);
  EXPECT_EQ(f.nom_x(), "Mg");
  // The answer is queued before the click, because the handler runs inside click().
  b.ui.reponses.push_back('O');
  f.presse_papier->click();
  ASSERT_EQ(b.ui.presse_papier.size(), 1u);
  // The header line starts with a tab, leaving the corner above the row names empty.
  EXPECT_EQ(b.ui.presse_papier[0].substr(0, b.ui.presse_papier[0].find('\n')), "\tCa\tMg\t");
  ASSERT_EQ(b.ui.ouverts.size(), 1u);
  // The opened file, once decoded, must hold exactly the clipboard's text.
  EXPECT_EQ(decoder_texte(lire_octets(b.ui.ouverts[0])), b.ui.presse_papier[0]);
  // a folder that cannot take the file: said, with its path
  f.dossier_export = [] { return std::string("/nonexistent/dossier"); };
  b.ui.reponses.push_back('O');
  f.presse_papier->click();
  EXPECT_NE(b.ui.informations.back().find("/nonexistent/dossier/presse_papier.txt"), std::string::npos);
}

}  // namespace
}  // namespace ionaris::test
