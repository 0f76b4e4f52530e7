// The Piper window offscreen: boxes read and refused, title mark, redraw on the
// settings, legend and label dragging, right click, the triangle of an analysis.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QRadioButton>
#include <QStandardItemModel>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/fichiers/DiaFile.h"
#include "gui/Diag_piper.h"
#include "gui/VueTable.h"
#include "gui/application_gui.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

using test::application;

// Drives a Piper window with no user and compares its settings, the labels kept in the document
// and the pixels of its screen image with expected values. The bench fills a two-water document,
// hands it to the window through LiensPiper, and then sets the page size. A typical test fills a
// box or sends a mouse event, calls valider() to read the boxes and draw, and looks at the result.
// Mouse positions and coordinates are written for the 1000 x 1000 page. The window is the last
// member, so it is destroyed before the page, messages and document it points to.
struct Banc {
  QApplication& app = application();
  DiagramPage page;
  test::InteractionScriptee ui;
  MessageCatalogue messages;
  Document doc;
  IonTable ions;
  int ligne_choisie = 0;
  std::unique_ptr<TForm3> f;
  Banc() {
    doc.nouveau_tableau({});
    AnalysisTable& t = doc.table;
    // A calcium bicarbonate water and a sodium chloride water, group 1.
    const std::vector<std::pair<std::string, std::string>> eaux[2] = {
        {{"Ca", "80"}, {"HCO3", "244"}}, {{"Na", "230"}, {"Cl", "355"}}};
    for (int r = 1; r <= 2; ++r) {
      t.nb_analyses = r;
      // Row 0 is not an analysis and analyses count from 1, so r analyses need r + 1 lines: the
      // second pass makes three. The line must exist before its cells are written.
      t.fixer_nb_lignes(r + 1);
      t.ecrire(t.indice_colonne_silencieux("n"), r, std::to_string(r));
      t.ecrire(t.indice_colonne_silencieux("Nom"), r, r == 1 ? "Lez" : "Mer");
      t.ecrire(t.indice_colonne_silencieux("Groupe"), r, "1");
      t.ecrire(t.indice_colonne_silencieux("Piper"), r, "C");
      // Each water has a single cation, so its cation point falls on a corner of the triangle
      // whatever the amount. Taken as mg/L, 80 of Ca and 244 of HCO3 are both about 4 meq/L, and
      // 230 of Na and 355 of Cl about 10.
      for (const auto& [ion, v] : eaux[r - 1]) t.ecrire(t.indice_colonne_silencieux(ion), r, v);
    }
    LiensPiper l;
    l.doc = &doc;
    l.ions = &ions;
    l.titre_principal = [] { return std::string("Hérault"); };
    // Stands in for the main window's table: the row asked for is only recorded, for the right
    // click test to read.
    l.selectionner_ligne = [this](int r) { ligne_choisie = r; };
    f = std::make_unique<TForm3>(
        ServicesDiagramme{&page, &ui, &messages, nullptr, [] { return false; }, [] {}}, l);
    page.fixer_page(1000, 1000);
  }
};

TEST(TForm3, DefaultsAndTheDrawingOfTheWaters) {
  Banc b;
  EXPECT_EQ(b.f->Edit2->text().toStdString(), titre_piper_defaut);
  EXPECT_EQ(b.f->RadioGroup2->checkedId(), 2);  // "nom"
  ASSERT_TRUE(b.f->valider());
  EXPECT_EQ(b.f->image_ecran().width(), 1000);
  // The Ca-HCO3 water at the cation triangle's lower left corner, in group 1's fill.
  EXPECT_EQ(b.doc.piper_etiquettes_C[1].point_x, 50);
  // The probe is 3 pixels above the triangle's base, which lies at y = 900, so it meets the fill
  // of the water's mark rather than the base line.
  EXPECT_EQ(b.f->pixel_ecran({50, 897}), std::optional<Couleur>(palette_defaut()[1].fond));
}

// The settings panel in the person's language: each number box with a caption
// saying what it sets, every control whole without a sideways scroll bar at
// 1280 x 800, and the captions following the catalogue at each showing.
TEST(TForm3, TheSettingsPanelIsCaptionedAndFitsTheScreen) {
  Banc b;
  Environnement env;
  env.repertoire_donnees = test::donnees_source();
  const std::pair<const char*, const char*> langues[] = {
      {MessageCatalogue::francais, "hauteur des ions"},
      {MessageCatalogue::anglais, "ion name height"},
      {MessageCatalogue::allemand, "Höhe der Ionennamen"}};
  for (const auto& [fichier, hauteur_ions] : langues) {
    ASSERT_TRUE(b.messages.charger_langue(env, b.ui, fichier));
    b.f->resize(1280, 800);
    b.f->show();
    // Lets Qt carry out the pending layout, since the widths measured below mean nothing before
    // it.
    QApplication::processEvents();
    // Every box of a number has a caption that names it.
    const std::set<QString> nombres = {"Edit5", "Edit11", "Edit12", "Edit1", "Edit13", "Edit10", "Edit3", "Edit4"};
    std::map<QString, QString> legendes;
    // A caption is tied to its box by QLabel's buddy, so a label that merely stands beside the box
    // does not count.
    for (QLabel* l : b.f->findChildren<QLabel*>())
      if (l->buddy() && nombres.count(l->buddy()->objectName())) legendes[l->buddy()->objectName()] = l->text();
    // The map's [] gives an empty string for a box without a caption, so a missing label fails
    // here like a blank one.
    for (const QString& n : nombres)
      EXPECT_FALSE(legendes[n].trimmed().isEmpty()) << fichier << ": " << n.toStdString() << " has no caption";
    EXPECT_EQ(legendes["Edit11"], hauteur_ions) << fichier;
    EXPECT_EQ(b.f->Valider->text().toStdString(), b.messages.message(1260)) << fichier;
    EXPECT_EQ(b.f->findChild<QPushButton*>("Imprimer")->text().toStdString(), b.messages.message(1250)) << fichier;
    // Nothing cut or scrolled sideways.
    auto* defile = static_cast<QScrollArea*>(b.f->Panel_reglages);
    // isVisible() is false for every child of a hidden window, so this check has a meaning only
    // before the hide() below.
    EXPECT_FALSE(defile->horizontalScrollBar()->isVisible()) << fichier;
    // Compares the width the controls need with the width on offer, which catches cut controls
    // even if the scroll bar is merely switched off.
    EXPECT_LE(defile->widget()->minimumSizeHint().width(), defile->viewport()->width()) << fichier;
    // Hidden so that the next language gets a new show(), the moment when the captions are
    // expected to change.
    b.f->hide();
  }
}

TEST(TForm3, ABadBoxIsRefusedWithTheConversionMessage) {
  Banc b;
  b.f->Edit11->setText("3x");
  EXPECT_FALSE(b.f->valider());
  ASSERT_FALSE(b.ui.informations.empty());
  EXPECT_NE(b.ui.informations.back().find("3x"), std::string::npos);
  // Spaces around the number are accepted: " 30 " is read as 30, while "3x" is refused whole and
  // not cut to 3.
  b.f->Edit11->setText(" 30 ");
  EXPECT_TRUE(b.f->valider());
  EXPECT_EQ(b.f->reglages().taille_noms, 30);
}

TEST(TForm3, VertexChoiceMarksTheTitleAndBackRemovesIt) {
  Banc b;
  // click() acts as the user would, where setChecked() would not emit clicked(). The settings must
  // follow at once, as valider() is not called here.
  b.f->RadioGroup3_cations->button(1)->click();
  EXPECT_EQ(b.f->Edit2->text().toStdString(), std::string(titre_piper_defaut) + " (modifié)");
  EXPECT_EQ(b.f->reglages().choix_cations, 1);
  b.f->RadioGroup3_cations->button(0)->click();
  EXPECT_EQ(b.f->Edit2->text().toStdString(), titre_piper_defaut);
}

TEST(TForm3, ActivationTakesTheMainTitleAndLeavesBatchMode) {
  Banc b;
  // Starts from batch mode so that the return to drawing mode below is a real change.
  b.f->fixer_mode_souris(ModeSouris::lot);
  b.f->activer();
  EXPECT_EQ(b.f->Titre2_Edit3->text().toStdString(), "Hérault");
  EXPECT_EQ(b.doc.piper_titre2, "Hérault");
  EXPECT_EQ(b.f->mode_souris(), ModeSouris::dessin);
}

// Plays a whole left button drag as press, one move and release. The mouse mode set beforehand
// decides what is dragged.
void glisser(TForm3& f, QPoint de, QPoint a) {
  TForm3& s = f;
  s.souris_enfoncee(de, Qt::LeftButton, Qt::NoModifier);
  s.souris_deplacee(a, Qt::LeftButton, Qt::NoModifier);
  s.souris_relachee(a, Qt::LeftButton, Qt::NoModifier);
}

TEST(TForm3, LegendAndLabelsFollowTheMouse) {
  Banc b;
  ASSERT_TRUE(b.f->valider());
  b.f->fixer_mode_souris(ModeSouris::legende);
  // The end of the drag becomes the legend's position.
  glisser(*b.f, {10, 10}, {300, 120});
  EXPECT_EQ(b.f->reglages().legende_x, 300);
  EXPECT_EQ(b.f->reglages().legende_y, 120);
  // Outside the page the legend stays.
  glisser(*b.f, {10, 10}, {300, 1200});
  EXPECT_EQ(b.f->reglages().legende_y, 120);

  b.f->fixer_mode_souris(ModeSouris::etiquettes);
  // A reference into the document, so the checks below see what the window writes there without
  // fetching the label again.
  const EtiquetteAnalyse& e = b.doc.piper_etiquettes_C[2];  // unmoved: on the point (475, 900)
  // The press is one pixel off the point in each direction, so the label is found by nearness and
  // not by an exact hit.
  glisser(*b.f, {476, 899}, {600, 400});
  EXPECT_TRUE(e.deplacee);
  EXPECT_EQ(e.etiquette_x, 600);
  EXPECT_EQ(e.etiquette_y, 400);
  // Every label back on its point after "yes".
  b.ui.reponses = {'O'};
  b.f->effacer_etiquettes_confirme();
  EXPECT_FALSE(e.deplacee);
  EXPECT_EQ(e.etiquette_x, 475);
}

TEST(TForm3, RightClickSelectsTheRowAndTriangleComesAndGoes) {
  Banc b;
  ASSERT_TRUE(b.f->valider());
  // QImage shares its pixels until one side is written to, so this copy keeps the state before the
  // triangle.
  const QImage avant = b.f->image_ecran();
  // Aimed 5 pixels left of and 5 below the second water's point (475, 900), which must still be
  // found.
  b.f->souris_enfoncee({470, 905}, Qt::RightButton, Qt::NoModifier);
  EXPECT_EQ(b.ligne_choisie, 2);
  EXPECT_TRUE(b.f->panneau_info()->text().startsWith("2 : Mer"));
  EXPECT_NE(b.f->image_ecran(), avant) << "the triangle is drawn";
  // trianguler() works as a switch: the right click has already drawn the triangle of analysis 2,
  // so this call removes it.
  b.f->trianguler(2);
  EXPECT_EQ(b.f->image_ecran(), avant) << "drawn twice it is gone";
  b.f->surligner_analyse(1);
  EXPECT_NE(b.f->image_ecran(), avant);
  // Analyses count from 1, so 0 names none and takes the highlight away.
  b.f->surligner_analyse(0);
  EXPECT_EQ(b.f->image_ecran(), avant);
}

TEST(TForm3, TheTablesCurrentRowIsHighlighted) {
  QWidget principale;
  // The view is a child of principale, the one link the window gets to it, and is deleted with
  // that parent.
  auto* vue = new VueTable(&principale);
  QStandardItemModel modele(2, 3);
  vue->setModel(&modele);
  Banc b;
  LiensPiper l;
  l.doc = &b.doc;
  l.ions = &b.ions;
  l.principale = &principale;
  TForm3 f(ServicesDiagramme{&b.page, &b.ui, &b.messages, nullptr, [] { return false; }, [] {}}, l);
  f.show();
  b.page.fixer_page(1000, 1000);
  ASSERT_TRUE(f.valider());
  f.activer();
  const QImage avant = f.image_ecran();
  // Model rows count from 0 and analyses from 1, so row 1 is analysis 2.
  vue->setCurrentIndex(modele.index(1, 0));
  EXPECT_NE(f.image_ecran(), avant);
  // Calling the switch for analysis 2 gives back the first image only if that very triangle was
  // showing.
  f.trianguler(2);
  EXPECT_EQ(f.image_ecran(), avant) << "it was the triangle of analysis 2";
}

TEST(TForm3, TheExampleFileIsDrawnWithItsTitleAndLegend) {
  QApplication& app = application();
  DiagramPage page;
  test::InteractionScriptee ui;
  MessageCatalogue messages;
  Document doc;
  IonTable ions;
  Environnement env;
  env.repertoire_donnees = test::donnees_source();
  // In the language asked for the picture (IONARIS_CAPTURE_LANGUE=en|de|es), French otherwise.
  const QByteArray langue = qgetenv("IONARIS_CAPTURE_LANGUE");
  const std::string code = langue.isEmpty() ? "fr" : langue.toStdString();
  ASSERT_TRUE(messages.charger_langue(env, ui, "Ionaris_lng." + code + ".txt"));
  DiaFile dia(env, ui, messages);
  LiensPiper l;
  l.doc = &doc;
  l.ions = &ions;
  TForm3 f(ServicesDiagramme{&page, &ui, &messages, nullptr, [] { return false; }, [] {}}, l);
  ASSERT_TRUE(lecture_reussie(
      dia.lire_dia(doc, (test::donnees_source() / "exemples" / "exemple.dia").string(), true)));
  // The file was read after the window was built, so the boxes must be filled again from the
  // document before valider() reads them.
  f.recharger_document();
  EXPECT_EQ(f.Edit2->text().toStdString(), "Eaux souterraines de l'Hérault");
  f.resize(1280, 800);
  f.show();
  page.fixer_page(800, 800);
  ASSERT_TRUE(f.valider());
  app.processEvents();
  // Every analysis of the example has a shown group once its blank style rows are completed.
  int dessinees = 0;
  for (int r = 1; r <= doc.table.nb_analyses; ++r) {
    const EtiquetteAnalyse& e = doc.piper_etiquettes_C[r];
    const auto c = f.pixel_ecran({e.point_x, e.point_y});
    // Adds 1 when the point lies on the image and its pixel is not white. An empty result counts
    // as not drawn.
    dessinees += c && !(*c == blanc);
  }
  EXPECT_EQ(dessinees, doc.table.nb_analyses);
  EXPECT_EQ(doc.piper_styles.cellule(col_affiche, 1), "x");
  // A picture of the window for whoever asks (IONARIS_CAPTURE names the PNG).
  if (const QByteArray chemin = qgetenv("IONARIS_CAPTURE"); !chemin.isEmpty()) {
    EXPECT_TRUE(f.grab().save(QString::fromLocal8Bit(chemin)));
  }
}

}  // namespace
}  // namespace ionaris

namespace ionaris {
namespace {

TEST(TForm3, EveryDrawingReadsTheBoxesAndStopsOnABadOne) {
  Banc b;
  ASSERT_TRUE(b.f->valider());
  // The export and the zoom draw without "Valider": they see the boxes as they stand.
  b.f->Edit12->setText("30");
  b.f->creer_image_ecran();
  EXPECT_EQ(b.f->reglages().taille_echelle, 30);
  b.f->Edit13->setText("douze");
  // Emptied so that the count below covers this drawing alone: one bad box must give exactly one
  // message.
  b.ui.informations.clear();
  b.f->creer_image_ecran();
  ASSERT_EQ(b.ui.informations.size(), 1u);
  EXPECT_NE(b.ui.informations[0].find("douze"), std::string::npos);
  // The same pixel holds group 1's fill after a good drawing, so white here shows that the old
  // picture was not kept.
  EXPECT_EQ(b.f->pixel_ecran({50, 897}), std::optional<Couleur>(blanc))
      << "nothing drawn but the page";
}

}  // namespace
}  // namespace ionaris
