// The statistics and export panels of the main window, on the example table,
// driven as a person would (clicks on the marks and the buttons).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "core/commandes/session.h"
#include "core/commandes/sorties_texte.h"
#include "core/commandes/statistiques.h"
#include "core/fichiers/fichiers_etat.h"
#include "core/fichiers/processus.h"
#include "gui/lanceur_processus.h"
#include "gui/panneau_export.h"
#include "gui/panneau_extraction.h"
#include "lancement.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::Lancement;

// The example table copied beside nothing else, read at start.
struct Exemple : Lancement {
  test::DossierTemporaire documents;
  fs::path dia = documents / "exemple.dia";
  Exemple() {
    fs::copy_file(test::donnees_source() / "exemples" / "exemple.dia", dia);
    demarrer({"ionaris", dia.string()});
    w().resize(1400, 850);
  }
  void cliquer_coche(GrilleCoches* g, const char* nom) {
    const int c = indice_grid(prg->doc.table.grille, nom);
    ASSERT_GE(c, 0) << nom;
    emit g->cellClicked(0, c);
  }
  // A picture of the window for whoever asks (IONARIS_CAPTURE_DIR names the folder).
  void capture(const char* nom) {
    if (const QByteArray d = qgetenv("IONARIS_CAPTURE_DIR"); !d.isEmpty()) {
      EXPECT_TRUE(w().grab().save(QString::fromLocal8Bit(d) + "/" + nom + ".png"));
    }
  }
};

TEST(PanneauExtraction, CalculParGroupeEtExtraction) {
  Exemple e;
  ASSERT_GT(e.prg->doc.table.nb_analyses, 3);
  QPushButton* bouton = e.w().bouton("Button_extraire");
  ASSERT_NE(bouton, nullptr);
  (bouton)->click();
  PanneauExtraction* p = e.w().panneau_extraction();
  ASSERT_TRUE(p->isVisible());
  EXPECT_TRUE(bouton->isChecked());
  EXPECT_EQ(p->colonne->currentIndex(), 3);  // the first column after n, TDS, Libellé
  e.cliquer_coche(p->coches, "Groupe");  // before "TDS": not a statistic
  e.cliquer_coche(p->coches, "Ca");
  e.cliquer_coche(p->coches, "pH");
  EXPECT_EQ(p->coches->nb_coches(), 2);
  EXPECT_EQ(p->avancement->text(), "2");
  e.capture("extraire");
  const bool modifie = e.prg->doc.modifie;
  (p->bouton_calcul)->click();
  ASSERT_EQ(e.ui.presse_papier.size(), 1u);
  const std::string& t = e.ui.presse_papier[0];
  EXPECT_EQ(t.rfind("   Moyenne-écart type par Groupe     ", 0), 0u) << t;
  EXPECT_NE(t.find("\tnb\tpH\t\t\tCa\n"), std::string::npos) << t;
  // The result lands beside the document, and the editor shows it.
  EXPECT_TRUE(fs::exists(e.documents / "extrait.txt"));
  EXPECT_EQ(e.ui.ouverts.back(), (e.documents / "extrait.txt").string());
  EXPECT_EQ(e.prg->doc.modifie, modifie);

  p->mini_maxi->setChecked(true);
  p->ensemble->setChecked(true);
  (p->bouton_calcul)->click();
  EXPECT_EQ(e.ui.presse_papier.back().rfind("   MIN-MAX pour l'ensemble des échantillons de ", 0), 0u);

  p->colonne->setCurrentText("Ca");
  (p->bouton_extraire)->click();
  EXPECT_TRUE(fs::exists(e.documents / "extrait2.txt"));
  p->largeur->setText("x");
  const size_t avant = e.ui.presse_papier.size();
  (p->bouton_calcul)->click();
  EXPECT_EQ(e.ui.presse_papier.size(), avant);
  EXPECT_TRUE(e.ui.a_dit(e.prg->catalogue.message(texte_stats::largeur_invalide)));
  (bouton)->click();
  EXPECT_FALSE(p->isVisible());
  EXPECT_FALSE(bouton->isChecked());
}

TEST(PanneauExport, FichierPourREtListeDeColonnes) {
  Exemple e;
  (e.w().bouton("Button_presse_papier"))->click();
  PanneauExport* p = e.w().panneau_export();
  ASSERT_TRUE(p->isVisible());
  EXPECT_EQ(p->format->currentIndex(), 1);
  EXPECT_FALSE(p->index->isVisible());
  EXPECT_EQ(p->fichier->text().toStdString(), (e.documents / "presse_papier.txt").string());
  // The usual columns, then a click on a mark: the marked columns are exported.
  p->quoi->setCurrentIndex(2);
  emit p->quoi->activated(2);
  EXPECT_GT(p->coches->nb_coches(), 20);
  p->coches->tout_decocher();
  for (const char* n : {"n", "Nom", "Ca", "NO3"}) e.cliquer_coche(p->coches, n);
  EXPECT_EQ(p->quoi->currentIndex(), static_cast<int>(QuoiExporter::colonnes_cochees));
  p->format->setCurrentIndex(0);
  emit p->format->activated(0);
  EXPECT_TRUE(p->index->isVisible());
  e.capture("export");
  (p->bouton_r)->click();
  // Layout a: "n" unmarked, and told.
  EXPECT_TRUE(e.ui.a_dit(e.prg->catalogue.message(texte_sorties::marques_format_a)));
  EXPECT_FALSE(p->coches->coches()[static_cast<size_t>(indice_grid(e.prg->doc.table.grille, "n"))]);
  ASSERT_FALSE(e.ui.presse_papier.empty());
  EXPECT_EQ(e.ui.presse_papier.back().rfind("Ca[mg/L]\tNO3[mg/L]\n", 0), 0u) << e.ui.presse_papier.back();
  EXPECT_TRUE(fs::exists(e.documents / "presse_papier.txt"));
  EXPECT_EQ(e.ui.bips, 1);

  // Saving the list leaves the table's modified flag alone.
  e.prg->doc.modifie = true;
  e.ui.fichiers = {{(e.documents / "choix").string()}};
  (p->bouton_enregistrer)->click();
  ASSERT_TRUE(fs::exists(e.documents / "choix.dls"));
  EXPECT_TRUE(e.prg->doc.modifie);
  e.prg->doc.modifie = false;
  (p->bouton_enregistrer)->click();  // cancelled: nothing
  EXPECT_FALSE(e.prg->doc.modifie);

  p->coches->tout_decocher();
  p->valeur->setCurrentIndex(3);
  e.ui.fichiers = {{(e.documents / "choix.dls").string()}, {(e.documents / "choix.txt").string()}};
  (p->bouton_lire)->click();
  EXPECT_EQ(p->coches->nb_coches(), 3);  // Nom, Ca, NO3
  EXPECT_EQ(p->valeur->currentIndex(), 0);
  EXPECT_TRUE(e.ui.a_dit("3" + e.prg->catalogue.message(1564)));
  (p->bouton_lire)->click();
  EXPECT_TRUE(e.ui.a_dit(e.prg->catalogue.message(1565)));
}

// The two panels share their place over the table: opening one, from its
// button or its Edition entry, closes the other, and the buttons follow.
TEST(PanneauExport, UnSeulPanneauALaFois) {
  Exemple e;
  QPushButton* extraire = e.w().bouton("Button_extraire");
  QPushButton* exporter = e.w().bouton("Button_presse_papier");
  exporter->click();
  extraire->click();
  EXPECT_TRUE(e.w().panneau_extraction()->isVisible());
  EXPECT_FALSE(e.w().panneau_export()->isVisible());
  EXPECT_TRUE(extraire->isChecked());
  EXPECT_FALSE(exporter->isChecked());
  e.w().panneau_export()->ouvrir();
  EXPECT_FALSE(e.w().panneau_extraction()->isVisible());
  EXPECT_TRUE(exporter->isChecked());
  EXPECT_FALSE(extraire->isChecked());
}

// "run R": the export for R, then R started on it (recorded here), with the
// script chosen by "scripts R "; its output opens when R ends.
TEST(PanneauExport, BoutonsR) {
  Exemple e;
  e.w().bouton("Button_presse_papier")->click();
  PanneauExport* p = e.w().panneau_export();
  const MessageCatalogue& m = e.prg->catalogue;
  EXPECT_EQ(p->bouton_run_r->text().toStdString(), m.message(texte_r::run_r));
  EXPECT_EQ(p->script_choisi->text().toStdString(), m.message(texte_r::sans_script));
  const fs::path bin = e.home / "bin";
  fs::create_directories(bin);
  test::ecrire_octets(bin / "Rscript", "#!/bin/sh\n");
  fs::permissions(bin / "Rscript", fs::perms::owner_all);
  p->path_r = bin.string();
  std::vector<LancementR> lancements;
  std::function<void(int)> fin;
  p->lanceur_r = [&](const LancementR& l, std::function<void(int)> f) {
    lancements.push_back(l);
    fin = std::move(f);
    return true;
  };
  e.ui.fichiers = {{(e.documents / "acp.R").string()}};
  p->bouton_scripts_r->click();
  EXPECT_EQ(p->script_choisi->text().toStdString(), "acp.R");
  const std::size_t ouverts = e.ui.ouverts.size();
  p->bouton_run_r->click();
  ASSERT_EQ(lancements.size(), 1u);
  EXPECT_EQ(lancements[0].argv, (std::vector<std::string>{(bin / "Rscript").string(), (e.documents / "ionaris_R.R").string()}));
  EXPECT_TRUE(fs::exists(e.documents / "presse_papier.txt"));
  const std::string script = test::lire_octets(e.documents / "ionaris_R.R");
  EXPECT_NE(script.find(chaine_r((e.documents / "acp.R").string())), std::string::npos) << script;
  // The export is not opened in the editor: R reads it; R's output opens at its end.
  EXPECT_EQ(e.ui.ouverts.size(), ouverts);
  fin(0);
  ASSERT_EQ(e.ui.ouverts.size(), ouverts + 1);
  EXPECT_EQ(e.ui.ouverts.back(), (e.documents / "ionaris_R.txt").string());

  // Without R: told where it was looked for, nothing started.
  p->path_r = (e.home / "rien").string();
  e.ui.informations.clear();
  p->bouton_run_r->click();
  EXPECT_EQ(lancements.size(), 1u);
  EXPECT_TRUE(e.ui.a_dit("PATH : Rscript")) << (e.ui.informations.empty() ? "" : e.ui.informations.back());

  // "Aide -> R, ACP..." names the settings file; the Edition entry writes it
  // from its template when missing and opens it.
  p->bouton_aide_r->click();
  EXPECT_TRUE(e.ui.a_dit(e.prg->env.chemin(fichier_R_script).string()));
  p->editer_reglages_r();
  EXPECT_EQ(e.ui.ouverts.back(), e.prg->env.chemin(fichier_R_script).string());
  EXPECT_EQ(lire_ligne(e.prg->env, fichier_R_script, 0), m.message(texte_r::ligne_dossier));
  // A cancelled script choice: no script.
  p->bouton_scripts_r->click();
  EXPECT_EQ(p->script_choisi->text().toStdString(), m.message(texte_r::sans_script));
}

// The same button with the real R, started by the window's own launcher: R reads
// the export of the example and its output comes back to the editor.
TEST(PanneauExport, RunRAvecLeVraiR) {
  if (trouver_programme("Rscript").empty()) GTEST_SKIP() << "Rscript is not installed (r-base-core)";
  Exemple e;
  e.w().bouton("Button_presse_papier")->click();
  PanneauExport* p = e.w().panneau_export();
  p->quoi->setCurrentIndex(static_cast<int>(QuoiExporter::colonnes_usuelles));
  emit p->quoi->activated(static_cast<int>(QuoiExporter::colonnes_usuelles));
  bool fini = false;
  p->lanceur_r = [&](const LancementR& l, std::function<void(int)> f) {
    return lancer_processus(l, [&, f](int statut) {
      EXPECT_EQ(statut, 0);
      f(statut);
      fini = true;
    });
  };
  p->bouton_run_r->click();
  QElapsedTimer montre;
  montre.start();
  while (!fini && montre.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(fini);
  EXPECT_EQ(e.ui.ouverts.back(), (e.documents / "ionaris_R.txt").string());
  const std::string sortie = test::lire_octets(e.documents / "ionaris_R.txt");
  const int n = e.prg->doc.table.nb_analyses;
  EXPECT_NE(sortie.find("presse_papier.txt : " + std::to_string(n) + " x"), std::string::npos) << sortie;
  EXPECT_NE(sortie.find("Libellé"), std::string::npos) << sortie;
}

}  // namespace
}  // namespace ionaris
