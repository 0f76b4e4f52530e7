// A second start hands its file to the running window, which opens it through
// the questions of the open command once nothing else is going on.
#include "gui/instance_unique.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "gui/Diag_piper.h"
#include "lancement.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::ecrire_dia;
using test::Lancement;

// Lets events through until `fait` holds or two seconds pass.
template <class F>
bool attendre(F fait) {
  QElapsedTimer t;
  t.start();
  while (!fait() && t.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return fait();
}

TEST(InstanceUnique, LeFichierDuSecondDemarrageEnCheminAbsolu) {
  test::application();
  const QString ici = QDir::currentPath();
  const struct {
    std::vector<std::string> arguments;
    QString attendu;
  } cas[] = {
      {{"ionaris"}, ""},
      {{"/usr/bin/ionaris", "z_exe.dia"}, ""},
      {{"ionaris", "relatif.dia"}, ici + "/relatif.dia"},
      {{"ionaris", "\"/d/deux mots.dia\""}, "/d/deux mots.dia"},
      {{"ionaris", "/d/labo", "ete.xlsx"}, "/d/labo ete.xlsx"},
  };
  for (const auto& c : cas) EXPECT_EQ(fichier_a_transmettre(c.arguments), c.attendu) << c.arguments.back();
}

TEST(InstanceUnique, LeMessageArriveAuServeur) {
  test::application();
  DossierTemporaire rep;
  const QString nom = nom_serveur_instance(QString::fromStdString(rep.chemin().string()));
  EXPECT_FALSE(transmettre_a_instance(nom, "/x.dia", 200)) << "nobody listens yet";
  std::vector<QString> recus;
  ServeurInstance serveur([&](const QString& f) { recus.push_back(f); });
  ASSERT_TRUE(serveur.ecouter(nom));
  ASSERT_TRUE(transmettre_a_instance(nom, "/données/é t é.dia"));
  ASSERT_TRUE(transmettre_a_instance(nom, ""));
  ASSERT_TRUE(attendre([&] { return recus.size() == 2; }));
  EXPECT_EQ(recus[0], "/données/é t é.dia");
  EXPECT_EQ(recus[1], "");
}

// Over a modified table: the replace question, then the save question; the
// window waits while a diagram window is open over it.
TEST(InstanceUnique, LaFenetreOuvreLeFichierRecu) {
  Lancement l;
  const fs::path un = l.home / "un.dia", deux = l.home / "deux.dia";
  ecrire_dia(un, 2, l.home.chemin());
  ecrire_dia(deux, 3, l.home.chemin());
  l.demarrer({"ionaris", un.string()});
  l.prg->doc.modifie = true;
  l.w().bouton("Button_piper")->click();
  ASSERT_FALSE(l.w().isEnabled());
  l.ui.reponses = {'O', 'N'};  // replace; don't save
  l.w().recevoir_fichier(deux.string());
  QApplication::processEvents();
  EXPECT_TRUE(l.w().fichier_en_attente());
  EXPECT_EQ(l.prg->doc.table.nb_analyses, 2);
  QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(l.f->piper, &echap);
  ASSERT_TRUE(attendre([&] { return !l.w().fichier_en_attente(); }));
  EXPECT_EQ(l.prg->doc.table.nb_analyses, 3);
  ASSERT_EQ(l.ui.questions.size(), 2u);
  EXPECT_EQ(l.ui.questions[0].entete, l.prg->catalogue.message(178));
  EXPECT_EQ(l.ui.questions[1].texte, l.prg->catalogue.message(1200));
  EXPECT_TRUE(l.w().windowTitle().contains("deux.dia"));
}

}  // namespace
}  // namespace ionaris
