// The question dialog: which buttons show, their captions, the keys, the answers.
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/base/MessageCatalogue.h"
#include "gui/application_gui.h"
#include "gui/u_message_dlg.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

using test::application;

// The resize must come before the indexed writes, because the one-line text loaded first can't be
// relied on to reach index 405. It is returned by value, so a test may change its own entries.
MessageCatalogue catalogue() {
  MessageCatalogue m;
  m.charger_texte("1 x\n", true);
  m.textes().resize(1093);
  m.textes()[9] = "&Quitter";
  m.textes()[286] = "Oui";
  m.textes()[287] = "Non";
  m.textes()[404] = "Annuler";
  m.textes()[405] = "OK";
  return m;
}

// One row of expectations: in the code, N stands for Non, O for Oui, E for Annuler and K for OK;
// the "+" of "ON+" adds no button.
struct Boutons {
  const char* code;
  bool non, oui, annuler, ok;
};

TEST(TForm9, BoutonsSelonLeCode) {
  application();
  MessageCatalogue m = catalogue();
  TForm9 d(m);
  const Boutons cas[] = {{"ONE", true, true, true, false},
                         {"OE", false, true, true, false},
                         {"ON+", true, true, false, false},
                         {"N", true, false, false, false},
                         {"K", false, false, false, true}};
  // One dialog serves all rows, so preparer must also hide what the previous row showed: after
  // "ON+", "N" has to take Oui away.
  for (const auto& c : cas) {
    d.preparer("titre", c.code, "texte");
    // The dialog is not shown here, so isVisible() would be false for every button; isHidden()
    // tells what was hidden explicitly.
    EXPECT_EQ(!d.bouton_non()->isHidden(), c.non) << c.code;
    EXPECT_EQ(!d.bouton_oui()->isHidden(), c.oui) << c.code;
    EXPECT_EQ(!d.bouton_annuler()->isHidden(), c.annuler) << c.code;
    EXPECT_EQ(!d.bouton_ok()->isHidden(), c.ok) << c.code;
  }
}

// A heading of several lines shows whole, the text below it; a carriage return
// breaks a line as a line feed does.
TEST(TForm9, EnTeteDePlusieursLignesEtRetoursChariot) {
  application();
  MessageCatalogue m = catalogue();
  TForm9 d(m);
  d.preparer("une ligne", "ON", "texte");
  const int haut_simple = d.etiquette_texte()->geometry().top();
  d.preparer("stocker ?\n\n Ceci permet\n\n (une seule fois) \n", "ON", "a\r\rb\r\nc");
  const QLabel* e = d.etiquette_entete();
  EXPECT_GE(e->height(), 4 * e->fontMetrics().height()) << "every line of the heading has room";
  EXPECT_GT(d.etiquette_texte()->geometry().top(), haut_simple);
  EXPECT_GE(d.etiquette_texte()->geometry().top(), e->geometry().bottom());
  // Each lone carriage return becomes one line feed, and the pair "\r\n" becomes a single one:
  // "a\r\rb\r\nc" gives "a\n\nb\nc".
  EXPECT_EQ(d.etiquette_texte()->text(), "a\n\nb\nc");
  d.preparer("une ligne", "ON", "texte");
  EXPECT_EQ(d.etiquette_texte()->geometry().top(), haut_simple) << "and back for the next question";
}

TEST(TForm9, LegendesEtTailles) {
  application();
  MessageCatalogue m = catalogue();
  TForm9 d(m);
  d.preparer("t", "ON", "x");
  EXPECT_EQ(d.bouton_oui()->text(), "Oui");
  EXPECT_EQ(d.bouton_non()->text(), "Non");
  EXPECT_TRUE(d.bouton_oui()->styleSheet().contains("11pt"));
  // The first extra caption goes to Non and the second to Oui, the reverse of what the letters
  // "ON" suggest.
  d.preparer("t", "ON", "x", "Ajouter les analyses", "Remplace");
  EXPECT_EQ(d.bouton_non()->text(), "Ajouter les analyses");
  EXPECT_EQ(d.bouton_oui()->text(), "Remplace");
  // Shorter than 8 characters: size 11; 8 and more: size 9.
  EXPECT_TRUE(d.bouton_non()->styleSheet().contains("9pt"));
  // "Remplace" has exactly 8 characters, so it checks the boundary itself; "Oui", with 3, had 11pt
  // above.
  EXPECT_TRUE(d.bouton_oui()->styleSheet().contains("9pt"));
  EXPECT_TRUE(d.bouton_oui()->styleSheet().contains("rgb(28, 28, 115)"));
}

TEST(TForm9, TexteDuBoutonQuitter) {
  application();
  MessageCatalogue m = catalogue();
  TForm9 d(m);
  // A text equal to catalogue entry 9 hides both text and heading, while the same word inside a
  // longer question, as in the next call, leaves the text and the icon showing.
  d.preparer("entête", "ON", "&Quitter");
  EXPECT_TRUE(d.etiquette_texte()->isHidden());
  EXPECT_TRUE(d.etiquette_entete()->isHidden());
  d.preparer("entête", "ON", "Voulez-vous Quitter ?");
  EXPECT_FALSE(d.etiquette_texte()->isHidden());
  EXPECT_FALSE(d.icone()->isHidden());
  d.preparer("entête", "ON", "autre question");
  EXPECT_TRUE(d.icone()->isHidden());
  EXPECT_EQ(d.etiquette_texte()->pos(), QPoint(24, 38));
  EXPECT_TRUE(d.etiquette_texte()->styleSheet().contains("aqua"));
}

TEST(TForm9, Touches) {
  application();
  MessageCatalogue m = catalogue();
  m.textes()[9] = "Q&uitter";  // the letter before "&" answers Yes
  TForm9 d(m);
  d.preparer("t", "ONE", "x");
  EXPECT_EQ(d.reponse_touche(Qt::Key_Escape, ""), 'E');
  EXPECT_EQ(d.reponse_touche(Qt::Key_Return, "\r"), 'O');
  EXPECT_EQ(d.reponse_touche(Qt::Key_Q, "q"), 'O');
  EXPECT_EQ(d.reponse_touche(Qt::Key_Q, "Q"), 'O');
  EXPECT_EQ(d.reponse_touche(Qt::Key_A, "a"), 'E');
  // While the number field shows, letters go to it.
  d.afficher_champ("Groupe n°", "3");
  // Zero means that the key gives no answer; the same "q" gave 'O' before the field appeared.
  EXPECT_EQ(d.reponse_touche(Qt::Key_Q, "q"), 0);
  EXPECT_EQ(d.valeur_champ(), "3");
}

TEST(TForm9, ReponsesDesBoutons) {
  application();
  MessageCatalogue m = catalogue();
  TForm9 d(m);
  // Annuler and OK share the answer 'E', so a caller can't tell them apart by the result.
  const std::pair<QPushButton* (TForm9::*)() const, char> cas[] = {
      {&TForm9::bouton_oui, 'O'}, {&TForm9::bouton_non, 'N'}, {&TForm9::bouton_annuler, 'E'}, {&TForm9::bouton_ok, 'E'}};
  for (const auto& [bouton, attendu] : cas) {
    // The click is queued first because message_choix returns only with an answer; the zero timer
    // fires once its event loop runs. The init capture is there because C++17 lambdas can't
    // capture a structured binding directly.
    QTimer::singleShot(0, [&d, bouton = bouton] { (d.*bouton)()->click(); });
    EXPECT_EQ(d.message_choix("t", "ONEK", "x"), attendu);
  }
  QTimer::singleShot(0, [&d] {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&d, &e);
  });
  // Escape answers 'E' even though the code "ON" offers no Annuler button.
  EXPECT_EQ(d.message_choix("t", "ON", "x"), 'E');
}

// The real program, twice: the second ends at once, with no window.
TEST(Instance, LaSecondeSeTermineEnSilence) {
  application();
  const QString exe = QString(IONARIS_BINARY_DIR) + "/src/app/ionaris";
  if (!QFile::exists(exe)) GTEST_SKIP() << "program not built: " << exe.toStdString();
  // Private folders keep the test's lock and files apart from those of a program the user may
  // already have running.
  test::DossierTemporaire home, runtime;
  // Qt takes a runtime folder only when it is private to the user.
  std::filesystem::permissions(runtime.chemin(), std::filesystem::perms::owner_all);
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("QT_QPA_PLATFORM", "offscreen");
  e.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.chemin().string()));
  const QStringList args = {"--home", QString::fromStdString(home.chemin().string()), "z_exe.dia"};
  QProcess premier, second;
  premier.setProcessEnvironment(e);
  second.setProcessEnvironment(e);
  premier.start(exe, args);
  ASSERT_TRUE(premier.waitForStarted());
  // Wait for the first to hold its lock.
  const auto verrou = runtime.chemin() / "ionaris.lock";
  // Polls for at most 100 x 50 ms, about 5 seconds. Started any earlier, the second process could
  // take the lock itself.
  for (int i = 0; i < 100 && !std::filesystem::exists(verrou); ++i) QThread::msleep(50);
  ASSERT_TRUE(std::filesystem::exists(verrou));
  second.start(exe, args);
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(second.readAllStandardOutput().isEmpty());
  // The second must leave without disturbing the first.
  EXPECT_EQ(premier.state(), QProcess::Running);
  premier.kill();
  // Waits for the process to end before its QProcess object and the temporary folders are
  // destroyed.
  premier.waitForFinished();
}

}  // namespace
}  // namespace ionaris
