// The sheet choice window: it shows the link's choices and hands its buttons on.

#include "gui/_choix_feuille_xls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/fichiers/tableur_banc.h"
#include "gui/application_gui.h"

namespace ionaris {
namespace {

using test::BancTableur;
using test::FeuilleEssai;

using test::application;

// Plays a whole import through the window, from a workbook on disk to the table. The bench writes
// two sheets and hands the path to traiter_fichiers, which calls back to fill and show the window,
// so the callbacks must be set before that call. Tests then work the widgets and check the link's
// choices, the waters taken in and the return to the main window.
struct BancFenetre : BancTableur {
  TForm_choix_xls fenetre{lien};
  int activations = 0;
  bool quitte = false;
  std::string chemin;

  BancFenetre() {
    options.ne_pas_vider_groupe = true;
    lien.vue.afficher_choix_feuille = [this] {
      fenetre.afficher_choix();
      fenetre.show();
    };
    lien.vue.fenetre_principale_active = [this] { ++activations; };
    // Quitting only raises a flag here, so the test program goes on.
    ctx.quitter = [this] { quitte = true; };
    chemin = (dossier / "deux.xlsx").string();
    test::fabriquer_xlsx(dossier / "deux.xlsx",
                         {FeuilleEssai{"Vide", {{"-"}}},
                          FeuilleEssai{"Données", {{"Nom", "Ca"}, {"FV1", "1"}, {"Z", "9"}, {"FV2", "2"}}}});
    lien.traiter_fichiers({chemin});
  }
};

TEST(ChoixFeuilleXls, MontreLesFeuillesEtLitCelleChoisie) {
  application();
  BancFenetre b;
  ASSERT_TRUE(b.fenetre.isVisible());
  EXPECT_EQ(b.fenetre.windowTitle().toStdString(), b.chemin);
  EXPECT_EQ(b.fenetre.fichier()->toolTip().toStdString(), b.chemin);
  ASSERT_EQ(b.fenetre.liste()->count(), 2);
  EXPECT_EQ(b.fenetre.liste()->item(1)->text().toStdString(), "Données");
  EXPECT_EQ(b.fenetre.liste()->currentRow(), 0);
  EXPECT_EQ(b.fenetre.note()->text().toStdString(), b.messages.message(950));
  b.fenetre.liste()->setCurrentRow(1);
  // The list counts from 0 and numero_feuille from 1: row 1 is sheet 2.
  EXPECT_EQ(b.lien.numero_feuille, 2);
  EXPECT_EQ(b.fenetre.nom_feuille()->text().toStdString(), "Données");
  // The leading minus excludes: FV1 and FV2 go despite the lower case, and Z stays.
  b.fenetre.filtre()->setText("-fv");
  b.fenetre.unite()->setCurrentIndex(1);
  b.fenetre.bouton_traiter()->click();
  EXPECT_FALSE(b.fenetre.isVisible());
  EXPECT_EQ(b.activations, 1);
  EXPECT_EQ(b.noms(), (std::vector<std::string>{"Z"}));
  EXPECT_EQ(b.lien.choix.unite, UniteImport::meq_L);
  EXPECT_TRUE(b.fenetre.note()->text().isEmpty());
}

TEST(ChoixFeuilleXls, EntreeDansAuTraiteEtLaPlageEstPrise) {
  application();
  BancFenetre b;
  b.fenetre.liste()->setCurrentRow(1);
  // The bounds count the lines under the heading and both are kept: FV1 is 1, Z is 2, FV2 is 3, so
  // 2 to 3 gives Z and FV2.
  b.fenetre.du()->setText("2");
  b.fenetre.au()->setText("3");
  emit b.fenetre.au()->returnPressed();
  EXPECT_EQ(b.noms(), (std::vector<std::string>{"Z", "FV2"}));
}

TEST(ChoixFeuilleXls, FeuilleSansEnteteRevientAvecSaNote) {
  application();
  BancFenetre b;
  b.fenetre.bouton_traiter()->click();  // sheet "Vide"
  EXPECT_EQ(b.t().nb_analyses, 0);
  EXPECT_TRUE(b.fenetre.isVisible());
  EXPECT_EQ(b.fenetre.note()->text().toStdString(), b.messages.message(673));
}

TEST(ChoixFeuilleXls, FermerEtQuitter) {
  application();
  BancFenetre b;
  b.fenetre.close();
  EXPECT_EQ(b.activations, 1);
  EXPECT_EQ(b.t().nb_analyses, 0);
  // Closing took in nothing, so the same file is offered again to reach the other button.
  b.lien.traiter_fichiers({b.chemin});
  b.fenetre.bouton_quitter()->click();
  EXPECT_TRUE(b.quitte);
}

}  // namespace
}  // namespace ionaris
