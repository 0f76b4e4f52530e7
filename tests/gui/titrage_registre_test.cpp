// The titration window draws through its registry entry: a fresh window's
// controls hold the entry's defaults, what the export dialog writes of the
// window is what ionaris-cli draw titration writes for the same sample, and the
// main window opens it from its button like every diagram window.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QVBoxLayout>

#include "diagrams/registre_diagrammes.h"
#include "gui/lancement.h"
#include "gui/pH.h"
#include "gui/textes_outils.h"

namespace ionaris {
namespace {

using test::Lancement;
namespace fs = std::filesystem;

TEST(TForm9Registre, AFreshWindowsControlsHoldTheDefaults) {
  Lancement l;
  l.prg->catalogue.appliquer_langue(l.prg->env, l.ui, MessageCatalogue::francais);
  TForm9_pH f(ServicesDiagramme{&l.prg->page, &l.ui, &l.prg->catalogue, nullptr, [] { return false; }, [] {}},
              l.prg->doc, l.prg->ions, '.');
  const Reglages defauts = diagramme_cli("titration")->defauts();
  const auto& attendus = std::any_cast<const ReglagesDiagrammeTitrage&>(defauts);
  // Every control, the axis grid and the radio groups read back as the defaults.
  EXPECT_TRUE(f.lire_reglages() == attendus);
  ASSERT_TRUE(f.valider());
  EXPECT_TRUE(f.reglages() == attendus);
}

// The sample of the command line, typed into the window's boxes.
struct Echantillon {
  const char* option;
  QLineEdit* TForm9_pH::*boite;
  const char* valeur;
};

TEST(TForm9Registre, TheExportIsWhatTheCommandLineDrawsOfTheSameSample) {
  Lancement l;
  l.demarrer();
  l.w().bouton("Button_simulation_ph")->click();
  TForm9_pH& f = *l.f->titrage;
  const Echantillon echantillon[] = {{"--c0", &TForm9_pH::c0, "0.1"},
                                     {"--cr", &TForm9_pH::cr, "0.2"},
                                     {"--vs", &TForm9_pH::vs, "40"}};
  QStringList options;
  for (const Echantillon& e : echantillon) {
    (f.*e.boite)->setText(e.valeur);
    options << e.option << e.valeur;
  }
  f.pka[0]->setText("4.76");
  f.pka_actif[1]->setChecked(false);
  f.ph_initial_actif->setChecked(false);
  // The reagent chosen by its caption, as a person does.
  const QString basique = QString::fromStdString(l.prg->catalogue.message(texte::ph_basique));
  for (QAbstractButton* b : f.reactif->buttons())
    if (b->text() == basique) b->setChecked(true);
  ASSERT_EQ(f.reactif->checkedButton()->text(), basique);
  options << "--pka" << "4.76" << "--ph0" << "off" << "--reagent" << "base";
  f.titre->setText("Dosage acido-basique");  // the command line's title, whatever the language
  ASSERT_TRUE(f.valider());

  const std::string fenetre = l.exporter_svg(f.nom_fiche());
  ASSERT_GT(fenetre.size(), 1000u);

  const fs::path svg = l.home / "cli.svg";
  QProcess q;
  q.start(QString(IONARIS_BINARY_DIR) + "/src/app/ionaris-cli",
          QStringList{"--home", QString::fromStdString(l.home.chemin().string()), "draw", "titration", "-o",
                      QString::fromStdString(svg.string())} +
              options);
  ASSERT_TRUE(q.waitForFinished(60000));
  ASSERT_EQ(q.exitCode(), 0) << q.readAllStandardError().toStdString();
  EXPECT_EQ(fenetre, test::lire_octets(svg));
}

TEST(TForm9Registre, ItsButtonFollowsStatistiqueAndClosingGivesTheTableBack) {
  Lancement l;
  l.demarrer();
  QPushButton* bouton = l.w().bouton("Button_simulation_ph");
  ASSERT_NE(bouton, nullptr);
  auto* panneau = qobject_cast<QVBoxLayout*>(bouton->parentWidget()->layout());
  ASSERT_NE(panneau, nullptr);
  EXPECT_EQ(panneau->indexOf(bouton), panneau->indexOf(l.w().bouton("Button_statistique")) + 1);

  bouton->click();
  TForm9_pH& f = *l.f->titrage;
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(l.w().isEnabled());
  EXPECT_FALSE(f.libelle_initial->text().isEmpty());  // drawn at the opening
  const QString titre = f.windowTitle();
  EXPECT_FALSE(titre.isEmpty());
  // A file read names the diagram windows' captions; the titration reads no table.
  l.w().titres_fenetres("analyses.dia");
  EXPECT_EQ(f.windowTitle(), titre);
  f.close();
  EXPECT_TRUE(l.w().isEnabled());
}

TEST(TForm9Registre, TheDefaultTitleFollowsTheLanguageIntoWhatIsDrawn) {
  Lancement l;
  l.demarrer();
  l.w().actions_langue()[0]->trigger();  // Français
  l.w().bouton("Button_simulation_ph")->click();
  TForm9_pH& f = *l.f->titrage;
  EXPECT_EQ(f.reglages().titre, "Dosage acido-basique");
  l.w().retour_de_fenetre(f);
  l.w().actions_langue()[1]->trigger();  // English
  l.w().bouton("Button_simulation_ph")->click();
  EXPECT_EQ(f.titre->text().toStdString(), "Acid-base titration");
  EXPECT_EQ(f.reglages().titre, "Acid-base titration");
  // A title of the person's own stays in every language.
  f.titre->setText("Carbonates du Lez");
  ASSERT_TRUE(f.valider());
  l.w().retour_de_fenetre(f);
  l.w().actions_langue()[0]->trigger();
  l.w().bouton("Button_simulation_ph")->click();
  EXPECT_EQ(f.titre->text().toStdString(), "Carbonates du Lez");
}

}  // namespace
}  // namespace ionaris
