// The PHREEQC panel of the main window: the "Phreeq" button leads to it, its
// two output choices decide what the run shows, and the right-click routine
// sends one analysis.
#include "gui/panneau_phreeqc.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui/formule.h"
#include "lancement.h"
#include "support/phreeqc_reel.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::Lancement;

template <class T>
T* enfant(QWidget& w, const char* nom) {
  T* x = w.findChild<T*>(nom);
  EXPECT_NE(x, nullptr) << nom;
  return x;
}

// The main window on four analyses, two of them marked for PHREEQC, with the
// console program given by the parameter file.
struct Banc {
  explicit Banc(const fs::path& programme) {
    test::ecrire_octets(l.home / "~ionaris.~prm",
                        "programme_phreeqc = " + programme.string() + "\n");
    if (fs::exists(test::base_wateq4f()))
      fs::copy_file(test::base_wateq4f(), l.home / "Wateq4f.dat");
    test::ecrire_dia(l.home / "quatre.dia", 4, l.home.chemin());
    l.demarrer({"ionaris", (l.home / "quatre.dia").string()});
    AnalysisTable& t = l.prg->doc.table;
    t.ecrire(t.indice_colonne_silencieux("Phreeq"), 2, "x");
    t.ecrire(t.indice_colonne_silencieux("Phreeq"), 4, "x");
  }
  PanneauPhreeqc& panneau() { return l.w().panneau_phreeqc(); }
  Lancement l;
};

fs::path programme_absent() { return "/nulle/part/phreeqc"; }

TEST(PanneauPhreeqc, BoutonPhreeqMontreLePanneauOuLeFrontEnd) {
  Banc b(programme_absent());
  b.l.ui.reponses = {'N'};  // No: "Phreeq", the console program
  enfant<QPushButton>(b.l.w(), "Button_phreeq")->click();
  ASSERT_FALSE(b.l.ui.questions.empty());
  const test::Question& q = b.l.ui.questions.back();
  EXPECT_EQ(q.entete, "Envoi vers PHREEQC");
  EXPECT_EQ(q.boutons, "ONE");
  EXPECT_TRUE(b.panneau().isVisible());
  EXPECT_TRUE(enfant<QRadioButton>(b.panneau(), "Radio_trois_fichiers")->isChecked());
  EXPECT_EQ(enfant<QRadioButton>(b.panneau(), "Radio_presse_papier")->text(),
            "Indices de saturation directement copiés dans le presse-papier");
  // Where the program was looked for shows before the run.
  bool montre = false;
  for (QLabel* e : b.panneau().findChildren<QLabel*>())
    montre = montre || e->text().startsWith("Programme : (introuvable)");
  EXPECT_TRUE(montre);
  enfant<QPushButton>(b.panneau(), "Button_fermer_phreeqc")->click();
  EXPECT_FALSE(b.panneau().isVisible());
  // Yes: the front end, here the desktop's program for in.pqi.
  b.l.ui.reponses = {'O'};
  enfant<QPushButton>(b.l.w(), "Button_phreeq")->click();
  EXPECT_FALSE(b.panneau().isVisible());
  EXPECT_TRUE(fs::exists(b.l.home / "in.pqi"));
  ASSERT_FALSE(b.l.ui.ouverts.empty());
  EXPECT_EQ(b.l.ui.ouverts.back(), (b.l.home / "in.pqi").string());
}

TEST(PanneauPhreeqc, TraiterSelonLeChoixDeSortie) {
  IONARIS_EXIGER_PHREEQC();
  Banc b(test::phreeqc_reel());
  b.panneau().montrer(false);
  enfant<QRadioButton>(b.panneau(), "Radio_presse_papier")->setChecked(true);
  enfant<QPushButton>(b.panneau(), "Button_traiter_phreeqc")->click();
  ASSERT_EQ(b.l.ui.presse_papier.size(), 1u);
  const std::string& indices = b.l.ui.presse_papier[0];
  EXPECT_EQ(indices.rfind("nom[Wateq4f.dat]\tAnhydrite\t", 0), 0u) << indices;
  EXPECT_NE(indices.find("\nP2\t"), std::string::npos) << indices;
  EXPECT_NE(indices.find("\nP4\t"), std::string::npos) << indices;
  EXPECT_EQ(indices.find("\nP1\t"), std::string::npos) << indices;
  EXPECT_TRUE(b.l.ui.a_dit("Les indices ont été copiés dans le presse-papier"));
  EXPECT_TRUE(b.panneau().isVisible());  // the first choice keeps the panel
  // The same lines in the constants window's text area.
  EXPECT_EQ(b.l.f->constantes->zone_indices()->toPlainText().toStdString(), indices);
  EXPECT_FALSE(b.l.f->constantes->zone_indices()->isHidden());
  // A picture of the constants window for whoever asks (IONARIS_CAPTURE_CONSTANTES=<file.png>).
  if (const QByteArray png = qgetenv("IONARIS_CAPTURE_CONSTANTES"); !png.isEmpty()) {
    b.l.f->constantes->show();
    QApplication::processEvents();
    b.l.f->constantes->grab().save(QString::fromUtf8(png));
    b.l.f->constantes->hide();
  }

  // The three files: the database is asked for (cancelled: the home's), the
  // files go to the editor, the panel closes.
  enfant<QRadioButton>(b.panneau(), "Radio_trois_fichiers")->setChecked(true);
  b.l.ui.fichiers.push_back({});
  b.l.ui.ouverts.clear();
  enfant<QPushButton>(b.panneau(), "Button_traiter_phreeqc")->click();
  EXPECT_TRUE(b.l.ui.a_dit("Choix de la base de données thermodynamiques"));
  EXPECT_EQ(b.l.ui.ouverts, (std::vector<std::string>{(b.l.home / "out.pqo").string(),
                                                      (b.l.home / "resume.pq").string(),
                                                      (b.l.home / "indices.txt").string()}));
  EXPECT_FALSE(b.panneau().isVisible());
}

TEST(PanneauPhreeqc, ClicDroitEnvoieUneAnalyseNonMarquee) {
  IONARIS_EXIGER_PHREEQC();
  Banc b(test::phreeqc_reel());
  b.l.ui.fichiers.push_back({});
  b.l.w().envoyer_analyse_phreeqc(3);
  const std::string indices = test::lire_octets(b.l.home / "indices.txt");
  EXPECT_NE(indices.find("\nP3\t"), std::string::npos) << indices;
  EXPECT_EQ(std::count(indices.begin(), indices.end(), '\n'), 2);
  // Nothing in the table changed.
  EXPECT_FALSE(b.l.prg->doc.modifie);
}

}  // namespace
}  // namespace ionaris
