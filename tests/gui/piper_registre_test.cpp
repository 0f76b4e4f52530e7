// The Piper window and the command line draw from one registry entry: a fresh
// window's boxes hold the entry's defaults, and what the window exports is what
// ionaris-cli draw writes for the .dia the window saved.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QProcess>
#include <QSpinBox>

#include "diagrams/registre_diagrammes.h"
#include "gui/Diag_piper.h"
#include "gui/lancement.h"
#include "gui/presse_papier.h"

namespace ionaris {
namespace {

using test::Lancement;
namespace fs = std::filesystem;

TEST(TForm3Registre, AFreshWindowsBoxesHoldTheDefaults) {
  test::application();
  DiagramPage page;
  test::InteractionScriptee ui;
  MessageCatalogue messages;
  Document doc;
  IonTable ions;
  LiensPiper l;
  l.doc = &doc;
  l.ions = &ions;
  TForm3 f(ServicesDiagramme{&page, &ui, &messages, nullptr, [] { return false; }, [] {}}, l);
  page.fixer_page(600, 600);
  const EntreeDiagramme& e = *diagramme_cli("piper");
  Reglages attendus = e.defauts();
  e.lire(doc, attendus);  // the saved part, as the window set it in the document
  ASSERT_TRUE(f.valider()) << (ui.informations.empty() ? "" : ui.informations.back());
  EXPECT_TRUE(f.reglages() == std::any_cast<const ReglagesPiper&>(attendus));
}

// Writes what `ionaris-cli draw` writes for the file, and returns its bytes.
std::string dessin_cli(const Lancement& l, const std::string& diagramme, const fs::path& dia) {
  const fs::path svg = l.home / ("cli_" + diagramme + ".svg");
  QProcess q;
  q.start(QString(IONARIS_BINARY_DIR) + "/src/app/ionaris-cli",
          {"--home", QString::fromStdString(l.home.chemin().string()), "draw",
           QString::fromStdString(diagramme), QString::fromStdString(dia.string()), "-o",
           QString::fromStdString(svg.string())});
  EXPECT_TRUE(q.waitForFinished(60000));
  EXPECT_EQ(q.exitCode(), 0) << q.readAllStandardError().toStdString();
  return test::lire_octets(svg);
}

TEST(TForm3Registre, TheWindowsExportIsWhatTheCommandLineDrawsOfItsFile) {
  struct Cas {
    ModePiper mode;
    const char* diagramme;
    const char* titre;  // the saved title this diagram shows
  };
  const Cas cas[] = {{ModePiper::global, "piper", "Forages du Lez"},
                     {ModePiper::cations, "cations", "Cations (méq)"},
                     {ModePiper::anions, "anions", "Anions (méq)"}};
  for (const Cas& c : cas) {
    Lancement l;
    const fs::path exemple = test::donnees_source() / "exemples" / "exemple.dia";
    l.demarrer({"ionaris", exemple.string()});
    l.w().bouton("Button_piper")->click();
    TForm3& f = *l.f->piper;
    // Titles are what the file keeps of the window's settings.
    f.Choix->setCurrentIndex(static_cast<int>(c.mode));
    f.Edit2->setText("Forages du Lez");
    f.Edit6->setText("Cations (méq)");
    f.Edit7->setText("Anions (méq)");
    ASSERT_TRUE(f.valider());
    const fs::path dia = l.home / "enregistre.dia";
    DiaFile fichier(l.prg->env, l.ui, l.prg->catalogue);
    ASSERT_EQ(fichier.ecrire_dia(l.prg->doc, dia), ResultatDia::ecrit);

    const std::string fenetre = l.exporter_svg(f.nom_fiche());
    EXPECT_NE(fenetre.find(c.titre), std::string::npos) << c.diagramme;
    EXPECT_EQ(fenetre, dessin_cli(l, c.diagramme, dia)) << c.diagramme;
  }
}

}  // namespace
}  // namespace ionaris
