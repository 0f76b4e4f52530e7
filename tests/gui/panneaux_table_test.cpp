// The statistics and export panels of the main window, on the example table,
// driven as a person would (clicks on the marks and the buttons).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "core/commandes/session.h"
#include "core/commandes/sorties_texte.h"
#include "core/commandes/statistiques.h"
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

}  // namespace
}  // namespace ionaris
