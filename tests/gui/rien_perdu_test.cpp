// Nothing is lost: what a diagram window changes in the document marks the
// table as modified, so that quitting offers to save it.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

#include "core/base/cellules.h"
#include "gui/Diag_piper.h"
#include "gui/groupe.h"
#include "lancement.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::ecrire_dia;
using test::Lancement;

// Launches the program on a small saved table, changes the document through the Piper window, and
// checks that the modified flag and the question asked at quitting agree. The helper here sends
// Escape straight to a widget; the table-driven test uses it to leave the window before reading
// the flag, while the next test quits with the window still open. The last test finds main window
// menu entries by their shortcut and triggers the one for the manual.
void echap(QWidget* w) {
  QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST(RienPerdu, CeQuUneFenetreDeDiagrammeChangeMarqueLeTableau) {
  struct Cas {
    const char* quoi;
    std::function<void(Lancement&)> changer;
    bool modifie;
  };
  const Cas cas[] = {
      {"nothing", [](Lancement&) {}, false},
      {"a label moved",
       [](Lancement& l) {
         TForm3& p = *l.f->piper;
         p.fixer_mode_souris(ModeSouris::etiquettes);
         // A reference into the document, not a copy: the assertion after the drag reads the flag
         // that the mouse calls have set. The point is where the label's analysis was drawn, so
         // the window has to be open first.
         const EtiquetteAnalyse& e = l.prg->doc.piper_etiquettes_C[1];
         const QPoint sur(e.point_x, e.point_y);
         p.souris_enfoncee(sur, Qt::LeftButton, Qt::NoModifier);
         p.souris_deplacee(sur + QPoint(60, -40), Qt::LeftButton, Qt::NoModifier);
         p.souris_relachee(sur + QPoint(60, -40), Qt::LeftButton, Qt::NoModifier);
         ASSERT_TRUE(e.deplacee);
       },
       true},
      {"the title typed",
       [](Lancement& l) {
         l.f->piper->Edit2->setText("Sources du Lez");
         // setText does not emit editingFinished, so the signal that ends typing is sent by hand.
         emit l.f->piper->Edit2->editingFinished();
       },
       true},
      {"a group given",
       [](Lancement& l) {
         AnalysisTable& t = l.prg->doc.table;
         t.ecrire(t.indice_colonne_silencieux("Groupe"), 2, "7");
       },
       true},
  };
  for (const auto& c : cas) {
    // A fresh launch for each case, since a flag left true by one change would let the next case
    // pass by itself.
    Lancement l;
    const fs::path dia = l.home / "a.dia";
    ecrire_dia(dia, 3, l.home.chemin());
    l.demarrer({"ionaris", dia.string()});
    // Reading the file has to leave the flag clear, or the cases that expect true would prove
    // nothing.
    ASSERT_FALSE(l.prg->doc.modifie);
    l.w().bouton("Button_piper")->click();
    ASSERT_TRUE(l.f->piper->isVisible());
    c.changer(l);
    echap(l.f->piper);
    EXPECT_EQ(l.prg->doc.modifie, c.modifie) << c.quoi;
    // And so quitting asks to save exactly then.
    l.ui.reponses = {'E'};
    l.w().sortie();
    // Compared in both directions: the unchanged case fails if the message is shown.
    EXPECT_EQ(l.ui.a_dit(l.prg->catalogue.message(99)), c.modifie) << c.quoi;
  }
}

// Quitting straight from the diagram window sees its changes too.
TEST(RienPerdu, QuitterDepuisLaFenetreDeDiagramme) {
  Lancement l;
  const fs::path dia = l.home / "a.dia";
  ecrire_dia(dia, 3, l.home.chemin());
  l.demarrer({"ionaris", dia.string()});
  l.w().bouton("Button_piper")->click();
  l.f->piper->Edit2->setText("Sources du Lez");
  emit l.f->piper->Edit2->editingFinished();
  l.ui.reponses = {'E'};
  // No Escape comes before this, so the window is still open when quitting starts. With the answer
  // 'E' the program keeps running and no end is counted.
  EXPECT_FALSE(l.w().sortie());
  ASSERT_EQ(l.ui.questions.size(), 1u);
  EXPECT_EQ(l.ui.questions[0].entete, l.prg->catalogue.message(98));
  EXPECT_EQ(l.fins, 0);
}

}  // namespace
}  // namespace ionaris

namespace ionaris {
namespace {

// The usual keys of the main window: each is on the menu entry it runs.
TEST(RaccourcisPrincipale, ChaqueToucheEstSurSonEntree) {
  Lancement l;
  l.demarrer({"ionaris", "z_exe.dia"});
  auto entree = [&](const QKeySequence& k) -> QAction* {
    for (QAction* a : l.w().findChildren<QAction*>())
      if (a->shortcuts().contains(k)) return a;
    return nullptr;
  };
  const MessageCatalogue& c = l.prg->catalogue;
  const std::pair<QKeySequence, int> cas[] = {{QKeySequence::Open, 393},
                                              {QKeySequence::Save, 422},
                                              {QKeySequence(Qt::CTRL | Qt::Key_Q), 423},
                                              {QKeySequence(Qt::Key_F12), 423},
                                              {QKeySequence(Qt::CTRL | Qt::Key_F1), 439},
                                              {QKeySequence(Qt::Key_F1), 1576}};
  for (const auto& [touche, texte] : cas) {
    QAction* a = entree(touche);
    // A key that is on no action gives null, and the assertion stops the test before a is
    // dereferenced.
    ASSERT_TRUE(a) << touche.toString().toStdString();
    EXPECT_EQ(a->text().toStdString(), c.message(texte));
  }
  // Ctrl+F1: the manual made at build time, opened with the desktop's viewer.
  entree(QKeySequence(Qt::CTRL | Qt::Key_F1))->trigger();
  ASSERT_FALSE(l.ui.ouverts.empty());
  EXPECT_EQ(fs::path(l.ui.ouverts.back()).filename(), "Manuel_IONARIS.pdf");
  EXPECT_TRUE(fs::exists(l.ui.ouverts.back()));
}

}  // namespace
}  // namespace ionaris
