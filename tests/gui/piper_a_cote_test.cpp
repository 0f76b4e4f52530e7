// The table beside the Piper diagram: after `Button7` both windows take input;
// moving through the table marks its current analysis on the diagram (the
// previous mark removed), an edit of the table redraws the diagram, and what the
// diagram window changes while it is the active one still marks the table as
// modified, a save made meanwhile in the table being no change.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "gui/Diag_piper.h"
#include "gui/ModeleTable.h"
#include "gui/VueTable.h"
#include "gui/edition_table.h"
#include "lancement.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::ecrire_dia;
using test::Lancement;

struct ACote {
  Lancement l;
  fs::path dia;

  ACote() {
    dia = l.home / "a.dia";
    ecrire_dia(dia, 4, l.home.chemin());
    l.demarrer({"ionaris", dia.string()});
    l.w().bouton("Button_piper")->click();
  }
  TForm3& p() { return *l.f->piper; }
  VueTable& vue() { return l.w().vue_table(); }
  void aller(int ligne) {
    vue().setCurrentIndex(l.w().modele().index(ligne - 1, 1));
    QApplication::processEvents();
  }
  // The window comes to the front or leaves it, as the window manager tells it.
  void activation(QWidget& w, bool active) {
    QEvent e(active ? QEvent::WindowActivate : QEvent::WindowDeactivate);
    QApplication::sendEvent(&w, &e);
  }
};

TEST(PiperACote, LaTableRedevientUtilisableEtLaPiperSuitSaLigneCourante) {
  ACote a;
  ASSERT_TRUE(a.p().isVisible());
  EXPECT_FALSE(a.l.w().isEnabled()) << "opened over the table";
  a.p().Button7->click();
  EXPECT_TRUE(a.l.w().isEnabled());
  EXPECT_TRUE(a.p().isVisible());

  a.aller(4);
  ASSERT_TRUE(a.p().valider());
  const QImage sans_marque = a.p().image_ecran();
  a.aller(1);
  const QImage marque_1 = a.p().image_ecran();
  EXPECT_NE(marque_1, sans_marque);
  a.aller(3);
  EXPECT_NE(a.p().image_ecran(), marque_1);
  // Only analysis 3's triangle is left on the image: drawn again, it is gone.
  a.p().trianguler(3);
  EXPECT_EQ(a.p().image_ecran(), sans_marque) << "the mark of analysis 1 was removed";
  a.p().trianguler(3);

  // The up arrow in the table moves the mark back.
  a.vue().setFocus();
  QKeyEvent haut(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(&a.vue(), &haut);
  QApplication::processEvents();
  a.p().trianguler(2);
  EXPECT_EQ(a.p().image_ecran(), sans_marque);
  a.p().trianguler(2);

  // An edit of the table beside draws the diagram again, the mark kept on the row.
  a.l.w().edition().fixer_mode_global(true);
  a.aller(2);
  AnalysisTable& t = a.l.prg->doc.table;
  ASSERT_TRUE(a.l.w().modele().setData(a.l.w().modele().index(1, t.indice_colonne_silencieux("Ca")), "400",
                                       Qt::EditRole));
  const QImage avant_redessin = a.p().image_ecran();
  // Drawn once the edits pause.
  QElapsedTimer attente;
  attente.start();
  while (a.p().image_ecran() == avant_redessin && attente.elapsed() < 3000) QApplication::processEvents();
  const QImage apres = a.p().image_ecran();
  EXPECT_NE(apres, avant_redessin);
  a.p().trianguler(2);
  const QImage redessinee = a.p().image_ecran();
  ASSERT_TRUE(a.p().valider());
  EXPECT_EQ(redessinee, a.p().image_ecran()) << "the new drawing, with the moved point and one mark";

  // Escape: the diagram goes, the table stays in hand.
  QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&a.p(), &echap);
  EXPECT_FALSE(a.p().isVisible());
  EXPECT_TRUE(a.l.w().isEnabled());
}

TEST(PiperACote, CeQueLaPiperChangeACoteMarqueLeTableauMaisPasUneSauvegarde) {
  ACote a;
  a.p().Button7->click();
  ASSERT_TRUE(a.l.w().isEnabled());
  // Saved from the table while the diagram is beside it: nothing left to save.
  a.activation(a.l.w(), true);
  a.activation(a.p(), false);
  a.l.ui.fichiers = {{(a.l.home / "b.dia").string()}};
  a.l.ui.reponses = {'O'};
  a.l.w().bouton("Button_enregistrer")->click();
  ASSERT_FALSE(a.l.prg->doc.modifie);
  a.activation(a.p(), true);
  a.activation(a.p(), false);
  EXPECT_FALSE(a.l.prg->doc.modifie) << "a save is no change";
  // A title typed in the diagram window beside marks the table.
  a.activation(a.p(), true);
  a.p().Edit2->setText("Sources du Lez");
  emit a.p().Edit2->editingFinished();
  a.activation(a.p(), false);
  EXPECT_TRUE(a.l.prg->doc.modifie);
}

}  // namespace
}  // namespace ionaris
