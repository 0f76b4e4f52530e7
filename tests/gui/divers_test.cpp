// The Riverside/Wilcox window offscreen: its defaults, the type choice and the
// quantity it selects, the point records, the right click that acts only near a
// drawn point, the legend's origin, a refused box, and its captions by language.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QRadioButton>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "diagrams/Diag_piper.h"
#include "diagrams/palette_document.h"
#include "gui/Graph_divers.h"
#include "gui/application_gui.h"
#include "gui/lancement.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

using test::application;

// Tests the window through its widgets and the records it keeps of a drawing, with few pixels
// read. The bench makes a document of two waters in memory and hands the window a page, a scripted
// interaction, the messages and a callback that notes the row picked. Tests usually choose a type
// by its button, then call valider to read the boxes and draw. The right-click and zone tests need
// that drawing first, since they look for the points it placed. The capture test leaves the bench
// aside and starts the whole program.
struct Banc {
  QApplication& app = application();
  DiagramPage page;
  test::InteractionScriptee ui;
  MessageCatalogue messages;
  Document doc;
  IonTable ions;
  int ligne_choisie = 0;
  // Declared after the page, the interaction, the messages and the document whose addresses it
  // receives, so it is destroyed before them.
  std::unique_ptr<TForm10> f;
  Banc() {
    doc.nouveau_tableau({});
    init_piper(doc);
    AnalysisTable& t = doc.table;
    // Ca = Mg = 2 and Na = 4 meq/L at 750 µS/cm; a water without a usable conductivity.
    const char* conductivites[] = {"750", "n.a."};
    for (int r = 1; r <= 2; ++r) {
      t.nb_analyses = r;
      // The waters are written from row 1, so r waters need r + 1 lines, and the line must exist
      // before its cells are filled.
      t.fixer_nb_lignes(r + 1);
      t.ecrire(t.indice_colonne_silencieux("n"), r, std::to_string(r));
      t.ecrire(t.indice_colonne_silencieux("Nom"), r, r == 1 ? "Lez" : "Vis");
      t.ecrire(t.indice_colonne_silencieux("Groupe"), r, "1");
      t.ecrire(t.indice_colonne_silencieux("c25°C"), r, conductivites[r - 1]);
      // The cells hold mg/L: 40.08 of Ca is 1 mmol with two charges, so 2 meq; 91.95908 of Na is 4
      // times 22.98977, so 4 meq.
      t.ecrire(t.indice_colonne_silencieux("Ca"), r, "40.08");
      t.ecrire(t.indice_colonne_silencieux("Mg"), r, "24.305");
      t.ecrire(t.indice_colonne_silencieux("Na"), r, "91.95908");
    }
    LiensDivers l{&doc, &ions, '.', nullptr, [this](int r) { ligne_choisie = r; }};
    f = std::make_unique<TForm10>(ServicesDiagramme{&page, &ui, &messages, nullptr, [] { return false; }, [] {}},
                                  l);
    // The pixel positions in the tests below are those of this 1000 by 1000 page.
    page.fixer_page(1000, 1000);
  }
  // A real click, because setChecked would not emit clicked; the enum's value serves as the
  // button's id.
  void choisir_type(TypeDivers t) { f->Titre2->button(static_cast<int>(t))->click(); }
};

TEST(TForm10, DefaultsAreWilcoxWithNaPercent) {
  Banc b;
  EXPECT_EQ(b.f->Titre2->checkedId(), static_cast<int>(TypeDivers::wilcox));
  EXPECT_EQ(b.f->RadioGroup_meq->checkedId(), static_cast<int>(GrandeurSodium::na));
  // The SAR button is greyed under Wilcox; the next test sees it enabled under Riverside.
  EXPECT_FALSE(b.f->RadioGroup_meq->button(static_cast<int>(GrandeurSodium::sar))->isEnabled());
  EXPECT_EQ(b.f->Edit8->text(), "42");
  EXPECT_EQ(b.f->Edit1->text(), "830");
  EXPECT_EQ(b.f->Edit6->text(), "Lieu");
  EXPECT_EQ(b.f->RadioGroup3->checkedId(), static_cast<int>(EtiquetteDivers::numero));
  ASSERT_EQ(b.f->StringGrid1->rowCount(), 5);
  EXPECT_EQ(b.f->StringGrid1->item(0, 1)->text(), "Excellente");
  EXPECT_EQ(b.f->StringGrid1->item(4, 2)->text(), "2620");
}

TEST(TForm10, TheTypeSelectsItsQuantity) {
  Banc b;
  b.choisir_type(TypeDivers::riverside);
  EXPECT_EQ(b.f->RadioGroup_meq->checkedId(), static_cast<int>(GrandeurSodium::sar));
  EXPECT_TRUE(b.f->RadioGroup_meq->button(static_cast<int>(GrandeurSodium::sar))->isEnabled());
  // isHidden tells whether the box itself was hidden. isVisible would be false for a child of any
  // window not on screen, and the test does not show this one.
  EXPECT_TRUE(b.f->Boite_qualificatifs->isHidden());
  b.f->RadioGroup_meq->button(static_cast<int>(GrandeurSodium::esp))->click();
  ASSERT_TRUE(b.f->valider());
  EXPECT_EQ(b.f->reglages().grandeur, GrandeurSodium::esp);
  b.choisir_type(TypeDivers::wilcox);
  // No valider() in between: the click on the type has by itself brought the settings back from
  // esp to na.
  EXPECT_EQ(b.f->reglages().grandeur, GrandeurSodium::na);
  EXPECT_FALSE(b.f->Boite_qualificatifs->isHidden());
}

TEST(TForm10, RecordsOfTheDrawnPointsAndTheMessageForTheOthers) {
  Banc b;
  b.choisir_type(TypeDivers::wilcox_log);
  ASSERT_TRUE(b.f->valider());
  // Water 2 has "n.a." for conductivity and gets no record. Water 1 has 4 meq/L of sodium out of
  // 8, that is 50 %, at 750 µS/cm.
  ASSERT_EQ(b.f->points().size(), 1u);
  EXPECT_EQ(b.f->points()[0].x, 561);
  EXPECT_EQ(b.f->points()[0].y, 738);
  // Group 1's fill where the point is.
  EXPECT_EQ(b.f->pixel_ecran({561, 738}), std::optional<Couleur>(palette_defaut()[1].fond));
  ASSERT_FALSE(b.ui.informations.empty());
  EXPECT_NE(b.ui.informations.back().find("pour l'échantillon 2"), std::string::npos);
}

TEST(TForm10, RightClickActsOnlyNearADrawnPoint) {
  Banc b;
  b.choisir_type(TypeDivers::wilcox_log);
  ASSERT_TRUE(b.f->valider());
  b.f->clic_droit({10, 10});  // the header band: far from every point
  EXPECT_EQ(b.ligne_choisie, 0);
  EXPECT_TRUE(b.f->panneau_info()->isHidden());
  // 4 pixels right of the point at (561, 738) and 3 above it, so 5 away: near enough to pick row
  // 1.
  b.f->clic_droit({565, 735});
  EXPECT_EQ(b.ligne_choisie, 1);
  EXPECT_EQ(b.f->panneau_info()->text().toStdString(), "1 : Lez ");
  // Without analyses nothing is found.
  b.ligne_choisie = 0;
  b.doc.table.nb_analyses = 0;
  ASSERT_TRUE(b.f->valider());
  // The same pixel as before, so the emptied table alone accounts for no row being picked.
  b.f->clic_droit({565, 735});
  EXPECT_EQ(b.ligne_choisie, 0);
}

TEST(TForm10, APaintedZoneHoldsTheWatersDrawnUnderItAndNoOther) {
  Banc b;
  b.choisir_type(TypeDivers::wilcox_log);
  ASSERT_TRUE(b.f->valider());
  ASSERT_EQ(b.f->points().size(), 1u);
  EXPECT_FALSE(b.f->dans_zone_peinte()(1));  // nothing painted yet
  // Qt's convention: bouton is the one that has just changed, tenus those held down. A move
  // therefore passes NoButton with the right button held.
  auto souris = [&](QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons tenus) {
    QMouseEvent e(type, QPointF(p), QPointF(p), bouton, tenus, Qt::ControlModifier);
    QApplication::sendEvent(b.f->image_widget(), &e);
  };
  // Ctrl + right button dragged from beside the water across it.
  souris(QEvent::MouseButtonPress, {540, 738}, Qt::RightButton, Qt::RightButton);
  // The stroke runs from x = 540 to 580 at the height of the water, whose x is 561. No release is
  // sent: the water counts as soon as the stroke has crossed it.
  souris(QEvent::MouseMove, {580, 738}, Qt::NoButton, Qt::RightButton);
  EXPECT_TRUE(b.f->zone_commencee());
  EXPECT_TRUE(b.f->dans_zone_peinte()(1));
  EXPECT_FALSE(b.f->dans_zone_peinte()(2));  // not drawn: never in a zone
  // A stroke elsewhere leaves the water out.
  b.f->activer();
  souris(QEvent::MouseButtonPress, {100, 100}, Qt::RightButton, Qt::RightButton);
  souris(QEvent::MouseMove, {140, 100}, Qt::NoButton, Qt::RightButton);
  // After activer() and the new stroke, the earlier crossing no longer counts.
  EXPECT_FALSE(b.f->dans_zone_peinte()(1));
}

TEST(TForm10, TheLegendGoesWhereTheMouseIsReleased) {
  Banc b;
  b.f->fixer_mode_souris(ModeSourisDivers::legende);
  QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(400, 300), QPointF(400, 300), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  // The release alone places the legend, with no press before it and no valider() after it.
  QApplication::sendEvent(b.f->image_widget(), &relache);
  EXPECT_EQ(b.f->reglages().legende_x, 400);
  EXPECT_EQ(b.f->reglages().legende_y, 300);
}

TEST(TForm10, ABadBoxIsRefusedWithTheConversionMessage) {
  Banc b;
  b.f->Edit9->setText("2,5");
  EXPECT_FALSE(b.f->valider());
  ASSERT_FALSE(b.ui.informations.empty());
  // The message quotes the text typed, so the person can find the box at fault.
  EXPECT_NE(b.ui.informations.back().find("2,5"), std::string::npos);
  b.f->Edit9->setText("30");
  EXPECT_TRUE(b.f->valider());
  EXPECT_EQ(b.f->reglages().taille_etiquette, 30);
}

TEST(TForm10, CaptionsAndDefaultTextsFollowTheLanguage) {
  Banc b;
  Environnement env = test::env_test(test::donnees_source());
  b.f->Edit7->setText("Na %% du laboratoire");  // a title of the person's own stays
  ASSERT_TRUE(b.f->valider());
  ASSERT_TRUE(b.messages.charger_langue(env, b.ui, "Ionaris_lng.en.txt"));
  // appliquer_langue takes its texts from the catalogue, so the language file is loaded first.
  b.f->appliquer_langue();
  EXPECT_EQ(b.f->Valider->text(), "Apply");
  EXPECT_EQ(b.f->SpeedButton_lot->text(), "Batch assignment");
  EXPECT_EQ(b.f->Edit4->text(), "Conductivity in µS/cm");
  EXPECT_EQ(b.f->Edit7->text(), "Na %% du laboratoire");
  EXPECT_EQ(b.f->StringGrid1->item(0, 1)->text(), "Excellent");
  EXPECT_EQ(b.f->StringGrid1->horizontalHeaderItem(1)->text(), "quality");
  ASSERT_TRUE(b.messages.charger_langue(env, b.ui, "Ionaris_lng.fr.txt"));
  b.f->appliquer_langue();
  EXPECT_EQ(b.f->Valider->text(), "Valider");
  // The box held the English default by now; it has to be recognised as a default too, or it would
  // be kept like the title in Edit7.
  EXPECT_EQ(b.f->Edit4->text(), "Conductivité en µS/cm");
  EXPECT_EQ(b.f->StringGrid1->item(4, 1)->text(), "Mauvaise");
}

}  // namespace
}  // namespace ionaris

namespace ionaris {
namespace {

// Asked for with IONARIS_CAPTURE_DIVERS=<folder>: the window as the person sees it
// on the bundled example, in French and English, on each of its three types.
TEST(TForm10, Captures) {
  const QByteArray dossier = qgetenv("IONARIS_CAPTURE_DIVERS");
  if (dossier.isEmpty()) GTEST_SKIP() << "no capture asked for";
  for (const char* langue : {"fr", "en"}) {
    test::Lancement l;
    l.demarrer({"ionaris", (test::donnees_source() / "exemples" / "exemple.dia").string()});
    Environnement env = test::env_test(test::donnees_source());
    l.prg->catalogue.charger_langue(env, l.ui, std::string("Ionaris_lng.") + langue + ".txt");
    // This callback may be unset, and calling an empty std::function throws.
    if (l.w().autres_fenetres_langue) l.w().autres_fenetres_langue();
    QPushButton* ouvrir = l.w().findChild<QPushButton*>("Button_riverside");
    ASSERT_NE(ouvrir, nullptr);
    ouvrir->click();
    TForm10* f = l.w().findChild<TForm10*>();
    // findChild sees only the main window's descendants; a window without a parent has to be
    // sought among the top-level ones.
    if (!f)
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TForm10*>(w)) f = t;
    ASSERT_NE(f, nullptr);
    for (TypeDivers t : {TypeDivers::wilcox, TypeDivers::riverside, TypeDivers::wilcox_log}) {
      f->Titre2->button(static_cast<int>(t))->click();
      f->resize(1600, 1000);
      // Lets the resize and the redraw it brings take place before the picture is taken.
      QApplication::processEvents();
      f->grab().save(QString(dossier) + "/divers_" + QString::number(static_cast<int>(t)) + "_" + langue + ".png");
    }
    l.w().grab().save(QString(dossier) + "/principale_" + langue + ".png");
  }
}

}  // namespace
}  // namespace ionaris
