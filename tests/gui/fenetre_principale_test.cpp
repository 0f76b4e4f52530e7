// The start, the file commands, the quit questions, the stop request and the
// language menu of the main window, driven through a scripted interaction.
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QLockFile>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/cellules.h"
#include "core/fichiers/DiaFile.h"
#include "core/fichiers/classeurs_essai.h"
#include "gui/Demarrage.h"
#include "gui/Diag_eaux.h"
#include "gui/Diag_piper.h"
#include "gui/ModeleTable.h"
#include "gui/Programme.h"
#include "gui/VueTable.h"
#include "gui/panneau_cations.h"
#include "gui/_choix_feuille_xls.h"
#include "gui/application_gui.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"
#include "lancement.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::ecrire_dia;
using test::InteractionScriptee;
using test::Lancement;

using test::application;

TEST(FenetrePrincipale, DemarrageSansFichier) {
  Lancement l;
  l.demarrer();
  EXPECT_TRUE(l.w().isVisible());
  EXPECT_TRUE(l.ui.questions.empty());
  EXPECT_TRUE(l.w().windowTitle().startsWith("I o n a r i s ( v 8.6 )"));
  EXPECT_TRUE(l.w().etiquette_compte()->text().startsWith("0 analyses"));
  EXPECT_EQ(l.w().bouton("Button_lire")->text(), "Lire un fichier de données");
  EXPECT_EQ(l.w().modele().rowCount(), 1);
}

TEST(FenetrePrincipale, SecoursOui) {
  Lancement l;
  ecrire_dia(l.secours(), 4, l.home.chemin());
  l.ui.reponses = {'O'};
  l.demarrer();
  ASSERT_EQ(l.ui.questions.size(), 1u);
  EXPECT_NE(l.ui.questions[0].texte.find(l.prg->catalogue.message(865)), std::string::npos);
  EXPECT_EQ(l.w().modele().rowCount(), 4);
  EXPECT_EQ(l.w().modele().data(l.w().modele().index(0, 1), Qt::DisplayRole).toString(), "P1");
  EXPECT_TRUE(l.prg->doc.modifie);
  EXPECT_TRUE(l.w().etiquette_compte()->text().startsWith("4 analyses"));
  EXPECT_TRUE(l.w().etiquette_fichier()->text().contains("~ionaris.dia"));
  // The recovered table is offered for saving when quitting.
  l.ui.reponses = {'E', 'N'};
  EXPECT_FALSE(l.w().sortie());
  EXPECT_EQ(l.ui.questions[1].entete, l.prg->catalogue.message(98));
  EXPECT_EQ(l.fins, 0);
}

TEST(FenetrePrincipale, SecoursNon) {
  Lancement l;
  ecrire_dia(l.secours(), 2, l.home.chemin());
  l.ui.reponses = {'N'};
  l.demarrer();
  EXPECT_FALSE(fs::exists(l.secours()));
  EXPECT_EQ(l.prg->doc.table.nb_analyses, 0);
}

TEST(FenetrePrincipale, ZExeSansQuestion) {
  Lancement l;
  ecrire_dia(l.secours(), 2, l.home.chemin());
  l.demarrer({"/usr/bin/ionaris", "z_exe.dia"});
  EXPECT_TRUE(l.ui.questions.empty());
  EXPECT_EQ(l.prg->doc.table.nb_analyses, 0);
  EXPECT_TRUE(fs::exists(l.secours()));
}

TEST(FenetrePrincipale, FichierDeLaLigneDeCommande) {
  Lancement l;
  const fs::path dia = l.home / "deux mots.dia";
  ecrire_dia(dia, 3, l.home.chemin());
  l.demarrer({"/usr/bin/ionaris", "\"" + dia.string() + "\""});
  EXPECT_TRUE(l.ui.questions.empty());
  EXPECT_EQ(l.w().modele().rowCount(), 3);
  EXPECT_FALSE(l.prg->doc.modifie);
  EXPECT_TRUE(l.w().windowTitle().contains("deux mots.dia"));
}

// Read with the button, edit a cell, then quit: each answer of the save question.
TEST(FenetrePrincipale, LirePuisQuitter) {
  struct Cas {
    std::deque<char> reponses;
    int fins;
    bool enregistre;
  };
  // Cancel cancels the quit; Yes saves, then asks whether to leave.
  const Cas cas[] = {{{'N'}, 1, false}, {{'E', 'O'}, 0, false}, {{'O', 'O'}, 1, true}, {{'O', 'N'}, 0, true}};
  for (const auto& c : cas) {
    Lancement l;
    const fs::path dia = l.home / "a.dia";
    ecrire_dia(dia, 3, l.home.chemin());
    l.demarrer({"ionaris", "z_exe.dia"});
    l.ui.fichiers = {{dia.string()}};
    l.w().bouton("Button_lire")->click();
    EXPECT_EQ(l.w().modele().rowCount(), 3);
    EXPECT_FALSE(l.prg->doc.modifie);
    l.w().modele().setData(l.w().modele().index(0, 1), "Puits 1", Qt::EditRole);
    EXPECT_TRUE(l.prg->doc.modifie);
    l.ui.reponses = c.reponses;
    l.ui.fichiers = {{(l.home / "sauve").string()}};
    l.w().bouton("Button_quitter")->click();
    EXPECT_EQ(l.fins, c.fins);
    EXPECT_EQ(fs::exists(l.home / "sauve.dia"), c.enregistre);
    EXPECT_EQ(l.ui.questions[1].entete, l.prg->catalogue.message(98));
  }
}

TEST(FenetrePrincipale, SixiemeFichierRecent) {
  Lancement l;
  l.demarrer({"ionaris", "z_exe.dia"});
  std::vector<fs::path> fichiers;
  for (int i = 1; i <= 6; ++i) {
    fichiers.push_back(l.home / ("f" + std::to_string(i) + ".dia"));
    ecrire_dia(fichiers.back(), 1, l.home.chemin());
    l.ui.fichiers = {{fichiers.back().string()}};
    l.ui.reponses = {'O'};
    l.w().bouton("Button_lire")->click();
  }
  QList<QAction*> rouvrir;
  for (QAction* a : l.w().menu_rouvrir()->actions())
    if (a->isVisible()) rouvrir << a;
  ASSERT_EQ(rouvrir.size(), 5);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(rouvrir[i]->text().toStdString(), chemin_court(fichiers[static_cast<size_t>(5 - i)].string(), 100));
  // The oldest one is gone; the entry opens the file it shows.
  rouvrir[4]->trigger();
  EXPECT_TRUE(l.w().windowTitle().contains("f2.dia"));
}

// The rows of a full table are shared between threads and done in a fraction
// of a second, without letting the window's events through meanwhile: ESC
// pressed during the calculation is seen once they are done, and the closing
// steps are skipped.
TEST(FenetrePrincipale, ArretPendantUnLongCalcul) {
  Lancement l;
  const fs::path dia = l.home / "grand.dia";
  ecrire_dia(dia, 10500, l.home.chemin());
  l.demarrer({"ionaris", dia.string()});
  const int col_balance = l.prg->doc.table.indice_colonne_silencieux("Balance");
  ASSERT_GE(col_balance, 0);
  ASSERT_FALSE(est_vide(l.prg->doc.table.cellule(col_balance, 10500)));
  for (int r = 1; r <= 10500; ++r) l.prg->doc.table.ecrire(col_balance, r, "");
  bool panneau_vu = false;
  // Once the calculation has passed the first row, press ESC on its panel and confirm.
  QTimer minuterie;
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    if (l.w().panneau_progression()->isVisible() && !est_vide(l.prg->doc.table.cellule(col_balance, 1))) {
      panneau_vu = true;
      minuterie.stop();
      l.w().bouton_esc()->click();
    }
  });
  minuterie.start(0);
  l.ui.reponses = {'O'};
  const size_t questions_avant = l.ui.questions.size();
  l.w().bouton("Button_recalculer")->click();
  EXPECT_TRUE(panneau_vu);
  EXPECT_TRUE(l.ui.a_dit(l.prg->catalogue.message(1026)));
  EXPECT_TRUE(l.w().session().arret);
  EXPECT_FALSE(l.w().panneau_progression()->isVisible());
  EXPECT_FALSE(est_vide(l.prg->doc.table.cellule(col_balance, 10500)));
  // The only question was the stop's: no closing question.
  EXPECT_EQ(l.ui.questions.size(), questions_avant + 1);
  // Recalculating clears the flag and goes to the closing question.
  l.w().bouton("Button_recalculer")->click();
  EXPECT_FALSE(l.w().session().arret);
  EXPECT_EQ(l.ui.questions.size(), questions_avant + 2);
}

TEST(FenetrePrincipale, ArretRefuseContinue) {
  Lancement l;
  l.demarrer({"ionaris", "z_exe.dia"});
  l.w().progression_debut("x", 10);
  l.ui.reponses = {'N'};
  l.w().f_stop_svp();
  EXPECT_FALSE(l.w().session().arret);
  EXPECT_TRUE(l.w().panneau_progression()->isVisible());
  l.w().progression_fin();
  // Without the progress panel, Escape asks nothing.
  l.w().f_stop_svp();
  EXPECT_EQ(l.ui.questions.size(), 1u);
}

TEST(FenetrePrincipale, LEtiquetteDuFichierCompteLesLignesDuCalcul) {
  Lancement l;
  const fs::path dia = l.home / "a.dia";
  ecrire_dia(dia, 3, l.home.chemin());
  l.demarrer({"ionaris", dia.string()});
  const QString nom = l.w().etiquette_fichier()->text();
  ASSERT_TRUE(nom.contains("a.dia"));
  l.w().progression_debut("x", 3);
  l.w().echantillon_en_cours(2, "P2");
  EXPECT_EQ(l.w().etiquette_fichier()->text(), "2");
  EXPECT_EQ(l.w().etiquette_echantillon()->text(), "P2");
  l.w().progression_fin();
  EXPECT_EQ(l.w().etiquette_fichier()->text(), nom);
  // A real run leaves the label as it found it.
  l.w().bouton("Button_recalculer")->click();
  EXPECT_EQ(l.w().etiquette_fichier()->text(), nom);
}

TEST(FenetrePrincipale, FichierDeCationsParLesFichiersRecents) {
  Lancement l;
  l.demarrer({"ionaris", "z_exe.dia"});
  const fs::path prn = l.home / "icp.PRN";
  const fs::path vide = l.home / "autre.prn";
  test::ecrire_octets(prn, "Sample\tCa 317.9\tMg 285.2\tNa 589.5\tCl\nS1\t80\t12\t15\t9\nS2\t40.5\t6\t8\t9\n");
  test::ecrire_octets(vide, "Sample\tCl\tSO4\nS1\t9\t2\n");
  PanneauCations& p = l.w().panneau_cations();
  for (const fs::path& f : {vide, prn}) l.w().session().recents().ajouter_recent(f.string());
  l.w().session().ouvrir_recent(0);
  ASSERT_TRUE(p.isVisible());
  EXPECT_EQ(p.chemin(), prn.string());
  EXPECT_EQ(p.findChild<QPushButton*>("Button_lire_cations")->text().toStdString(), l.prg->catalogue.message(1602));
  p.findChild<QPushButton*>("Button_lire_cations")->click();
  EXPECT_FALSE(p.isVisible());
  const AnalysisTable& t = l.prg->doc.table;
  ASSERT_EQ(t.nb_analyses, 2);
  EXPECT_EQ(t.cellule(t.indice_colonne_silencieux("Nom"), 2), "S2");
  EXPECT_EQ(champ1(t.cellule(t.indice_colonne_silencieux("Ca"), 2), 1).find("40.5") != std::string::npos, true);
  EXPECT_FALSE(est_vide(t.cellule(t.indice_colonne_silencieux("Balance"), 1))) << "the table is calculated";
  EXPECT_TRUE(l.w().windowTitle().contains("icp.PRN"));
  EXPECT_TRUE(l.prg->doc.modifie);

  // A file without any of the elements leaves the table as it was, with a message.
  l.prg->doc.modifie = false;
  l.w().session().ouvrir_recent(1);
  ASSERT_EQ(p.chemin(), vide.string());
  p.findChild<QPushButton*>("Button_lire_cations")->click();
  EXPECT_TRUE(p.isVisible());
  EXPECT_TRUE(l.ui.a_dit(l.prg->catalogue.message(1603)));
  EXPECT_EQ(l.prg->doc.table.nb_analyses, 2);
  p.findChild<QPushButton*>("Button_retour_cations")->click();
  EXPECT_FALSE(p.isVisible());
}

TEST(FenetrePrincipale, ChangementDeLangue) {
  Lancement l;
  l.demarrer({"ionaris", "z_exe.dia"});
  QPushButton* lire = l.w().bouton("Button_lire");
  EXPECT_TRUE(l.w().actions_langue()[0]->isChecked());
  l.w().actions_langue()[1]->trigger();
  EXPECT_EQ(lire->text(), "Read a data file");
  EXPECT_TRUE(l.w().actions_langue()[1]->isChecked());
  EXPECT_EQ(l.w().menu_fichier()->title(), "&File");
  l.w().action_numeros()->setChecked(true);
  EXPECT_EQ(lire->text(), "393 Read a data file");
  l.w().action_numeros()->setChecked(false);
  // A base file short of the program's numbers: the missing ones show their placeholder.
  test::ecrire_octets(l.home / "Ionaris_lng.de.txt", "1 Eins\r\n2 Zwei\r\n");
  l.w().actions_langue()[2]->trigger();
  EXPECT_EQ(lire->text(), "ww(393)=?");
  EXPECT_EQ(l.w().bouton("Button_quitter")->text(), "ww(9)=?");
  l.w().action_editer_langue()->trigger();
  ASSERT_FALSE(l.ui.ouverts.empty());
  EXPECT_EQ(l.ui.ouverts.back(), (l.home / "Ionaris_lng.de.txt").string());
  // The choice is written at quit.
  l.ui.reponses = {'O'};
  EXPECT_TRUE(l.w().sortie());
  EXPECT_NE(test::lire_octets(l.home / "~ionaris.~prm").find("Ionaris_lng.de.txt"), std::string::npos);
}

TEST(FenetrePrincipale, UneSeuleInstanceParVerrou) {
  application();
  DossierTemporaire rep;
  auto premier = verrou_instance(QString::fromStdString(rep.chemin().string()));
  ASSERT_TRUE(premier);
  EXPECT_FALSE(verrou_instance(QString::fromStdString(rep.chemin().string())));
  premier.reset();
  EXPECT_TRUE(verrou_instance(QString::fromStdString(rep.chemin().string())));
}

}  // namespace
}  // namespace ionaris

namespace ionaris {
namespace {

// A text table without a unit line: the unit panel waits for its choice.
TEST(FenetrePrincipale, PanneauDesUnitesDeLImportTexte) {
  Lancement l;
  l.demarrer({"ionaris", "z_exe.dia"});
  const fs::path txt = l.home / "labo.txt";
  test::ecrire_octets(txt, "Nom\tCa\tMg\r\nP1\t2\t1\r\nP2\t3\t1\r\n");
  l.ui.fichiers = {{txt.string()}};
  l.w().bouton("Button_lire")->click();
  QWidget* panneau = l.w().findChild<QWidget*>("Panel_unite");
  ASSERT_TRUE(panneau);
  EXPECT_TRUE(panneau->isVisible());
  EXPECT_EQ(l.prg->doc.table.nb_analyses, 0);
  auto* choix = l.w().findChild<QComboBox*>("ComboBox_unite");
  ASSERT_TRUE(choix);
  EXPECT_EQ(choix->itemText(1), "meq/L");
  choix->setCurrentIndex(1);
  l.w().findChild<QPushButton*>("Button_traiter")->click();
  EXPECT_FALSE(panneau->isVisible());
  ASSERT_EQ(l.prg->doc.table.nb_analyses, 2);
  const int ca = l.prg->doc.table.indice_colonne_silencieux("Ca");
  // 2 meq/L of Ca++ (40.08 g/mol) is 40.08 mg/L.
  EXPECT_NEAR(lire_nombre(l.prg->doc.table.cellule(ca, 1), '.'), 40.08, 1e-6);
  EXPECT_TRUE(l.w().windowTitle().contains("labo.txt"));
}

// A click on the file label reads its file again, after asking.
TEST(FenetrePrincipale, RelireParLEtiquetteDuFichier) {
  Lancement l;
  const fs::path dia = l.home / "a.dia";
  ecrire_dia(dia, 3, l.home.chemin());
  l.demarrer({"ionaris", dia.string()});
  ASSERT_EQ(l.prg->doc.table.nb_analyses, 3);
  l.ui.reponses = {'N'};  // No: append the file's analyses
  QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(l.w().etiquette_fichier(), &clic);
  ASSERT_EQ(l.ui.questions.size(), 1u);
  EXPECT_EQ(l.ui.questions[0].entete, l.prg->catalogue.message(178));
  EXPECT_EQ(l.ui.questions[0].boutons, "ONE");
  EXPECT_EQ(l.prg->doc.table.nb_analyses, 6);
}

}  // namespace
}  // namespace ionaris

namespace ionaris {
namespace {

TEST(FenetrePrincipale, OuvrirPiperPuisRevenir) {
  Lancement l;
  const fs::path dia = l.home / "a.dia";
  ecrire_dia(dia, 3, l.home.chemin());
  l.demarrer({"ionaris", dia.string()});
  ASSERT_TRUE(l.f->piper);
  l.prg->page.PageWidth = 800;
  l.prg->page.PageHeight = 600;
  l.w().bouton("Button_piper")->click();
  EXPECT_FALSE(l.w().isEnabled());
  EXPECT_TRUE(l.f->piper->isVisible());
  EXPECT_EQ(l.prg->page.PageWidth, l.prg->page.PageHeight);
  ASSERT_TRUE(fs::exists(l.secours()));
  EXPECT_NE(test::lire_octets(l.secours()).find("n,Nom,Libell"), std::string::npos);
  EXPECT_TRUE(l.f->piper->windowTitle().contains("a.dia"));
  QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(l.f->piper, &echap);
  EXPECT_TRUE(l.w().isEnabled());
  EXPECT_FALSE(l.f->piper->isVisible());
}

TEST(FenetrePrincipale, OuvrirUnDiagrammeTableVideGardeLAncienSecours) {
  Lancement l;
  test::ecrire_octets(l.secours(), "ancien");
  l.demarrer({"ionaris", "z_exe.dia"});
  l.w().bouton("Button_piper")->click();
  EXPECT_EQ(test::lire_octets(l.secours()), "ancien");
}

}  // namespace
}  // namespace ionaris

namespace ionaris {
namespace {

test::FeuilleEssai feuille_trois_eaux() {
  return {"Analyses",
          {{"Nom", "Date", "Ca", "Mg", "Na", "K", "HCO3", "Cl", "SO4", "pH"},
           {"Source A", "12/05/2021", "40.1", "12.2", "8.5", "1.2", "180", "10.5", "22", "7.4"},
           {"Puits B", "13/05/2021", "85", "20", "15", "2.5", "305", "25", "60", "7.1"},
           {"Forage C", "14/05/2021", "12.5", "3.1", "5", "0.8", "45", "6.2", "8", "6.8"}}};
}

// A workbook named on the command line: with "Feuille1-Only" its first sheet is read at once.
TEST(FenetrePrincipale, ClasseurDeLaLigneDeCommandeFeuille1) {
  Lancement l;
  const fs::path xlsx = l.home / "labo.xlsx";
  test::fabriquer_xlsx(xlsx, feuille_trois_eaux());
  test::ecrire_octets(l.home / "~ionaris.~prm", "Feuille1-Only = true\r\n");
  l.demarrer({"ionaris", xlsx.string()});
  EXPECT_EQ(l.prg->doc.table.nb_analyses, 3);
  EXPECT_EQ(l.w().modele().rowCount(), 3);
  EXPECT_EQ(l.w().bouton("Button_voir_excel")->text(), "Tableur ( labo.xlsx )");
  EXPECT_TRUE(l.w().isEnabled());
}

// Otherwise the sheet choice window waits; "Traiter" reads and gives the table back.
TEST(FenetrePrincipale, ClasseurAvecChoixDeLaFeuille) {
  Lancement l;
  const fs::path xlsx = l.home / "labo.xlsx";
  test::fabriquer_xlsx(xlsx, {feuille_trois_eaux(), test::FeuilleEssai{"Vide", {}}});
  l.demarrer({"ionaris", xlsx.string()});
  ASSERT_TRUE(l.f->choix_feuille);
  EXPECT_TRUE(l.f->choix_feuille->isVisible());
  EXPECT_FALSE(l.w().isEnabled());
  ASSERT_EQ(l.f->choix_feuille->liste()->count(), 2);
  l.f->choix_feuille->liste()->setCurrentRow(0);
  l.f->choix_feuille->bouton_traiter()->click();
  EXPECT_EQ(l.prg->doc.table.nb_analyses, 3);
  EXPECT_TRUE(l.w().isEnabled());
  EXPECT_FALSE(l.f->choix_feuille->isVisible());
}

// In text-files mode the workbook buttons are hidden.
TEST(FenetrePrincipale, ModeTexteCacheLesBoutonsDuTableur) {
  Lancement l;
  test::ecrire_octets(l.home / "~ionaris.~prm", "tableur = Texte\r\n");
  l.demarrer({"ionaris", "z_exe.dia"});
  EXPECT_TRUE(l.w().bouton("Button_excel")->isHidden());
  EXPECT_TRUE(l.w().bouton("Button_voir_excel")->isHidden());
  EXPECT_FALSE(l.w().bouton("Button_lire")->isHidden());
}

}  // namespace
}  // namespace ionaris

namespace ionaris {
namespace {

TEST(FenetrePrincipale, PositionDansLaTableGardee) {
  Lancement l;
  const fs::path dia = l.home / "a.dia";
  ecrire_dia(dia, 30, l.home.chemin());
  l.demarrer({"ionaris", dia.string()});
  l.w().vue_table().setCurrentIndex(l.w().modele().index(17, 8));
  l.w().memoriser_position();
  // The table rebuilt meanwhile, no cell current: the position comes back.
  l.w().modele().rafraichir();
  ASSERT_FALSE(l.w().vue_table().currentIndex().isValid());
  l.w().restaurer_position();
  EXPECT_EQ(l.w().vue_table().currentIndex().row(), 17);
  EXPECT_EQ(l.w().vue_table().currentIndex().column(), 8);
  // A row chosen meanwhile (a point right-clicked on the Piper diagram, the
  // click that brings the window back) stays current.
  l.w().memoriser_position();
  l.w().selectionner_ligne(5);
  l.w().restaurer_position();
  EXPECT_EQ(l.w().vue_table().currentIndex().row(), 4);
  // Nothing moved: the same cell.
  l.w().memoriser_position();
  l.w().restaurer_position();
  EXPECT_EQ(l.w().vue_table().currentIndex().row(), 4);
}

// The tritium constants of the parameter file reach the window's calculation:
// age = ln(CO / 3H) x T1/2 / ln 2, here ln(20 / 5) x 6 / ln 2 = 12.0 years.
TEST(FenetrePrincipale, RecalculAvecLesConstantesDuTritiumDesParametres) {
  for (const bool modifiees : {false, true}) {
    Lancement l;
    if (modifiees) test::ecrire_octets(l.home / "~ionaris.~prm", "CO = 20\r\nT1/2 = 6\r\n");
    const fs::path dia = l.home / "tritium.dia";
    ecrire_dia(dia, 1, l.home.chemin());
    l.demarrer({"ionaris", dia.string()});
    auto& t = l.prg->doc.table;
    const int col_3h = t.indice_colonne_silencieux("3H"), col_age = t.indice_colonne_silencieux("age3H");
    ASSERT_GE(col_3h, 0);
    ASSERT_GE(col_age, 0);
    t.ecrire(col_3h, 1, "5");
    l.ui.reponses = {'N'};
    l.w().bouton("Button_recalculer")->click();
    // With the defaults (8.1 TU, 12.32 years): ln(8.1 / 5) x 12.32 / ln 2 = 8.6.
    EXPECT_EQ(champ(t.cellule(col_age, 1), 1, '\t'), modifiees ? "12.0" : "8.6");
  }
}

}  // namespace
}  // namespace ionaris
