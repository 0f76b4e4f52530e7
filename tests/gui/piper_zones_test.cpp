// Zones on the Piper window offscreen, on the example: a zone painted over three
// waters gives them the group asked and no other water, at two page sizes; a
// hidden group keeps its waters. The "Ternaire" mode: a description opened
// through the panel with the state files written, saved without overwriting
// unasked and without touching the table's modified flag, the zone editor on the
// mouse, the assignment button, and the captions in English.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTimer>
#include <cmath>
#include <QTableWidget>

#include "core/InteractionMuette.h"
#include "core/fichiers/etat_ternaire.h"
#include "core/fichiers/fichiers_etat.h"
#include "diagrams/palette_document.h"
#include "diagrams/positions_piper.h"
#include "diagrams/zones_ternaires.h"
#include "gui/Diag_piper.h"
#include "gui/GrilleStyles.h"
#include "gui/groupe.h"
#include "gui/lancement.h"
#include "gui/panneau_ternaire.h"

namespace ionaris {
namespace {

using test::application;

std::string cations() {
  return (test::donnees_source() / "ternaires" / "facies_cations.ternaire.txt").string();
}

struct Banc {
  QApplication& app = application();
  test::DossierTemporaire home;
  Environnement env = test::env_test(home.chemin());
  DiagramPage page;
  test::InteractionScriptee ui;
  MessageCatalogue messages;
  Document doc;
  IonTable ions;
  std::unique_ptr<TForm7> groupe;
  std::unique_ptr<TForm3> f;
  explicit Banc(int cote = 900, bool ternaire = true) {
    InteractionMuette muette('O');
    DiaFile dia(env, muette, messages);
    EXPECT_TRUE(lecture_reussie(
        dia.lire_dia(doc, (test::donnees_source() / "exemples" / "exemple.dia").string(), true)));
    EXPECT_TRUE(messages.charger_langue(env, ui, "Ionaris_lng.fr.txt"));
    groupe = std::make_unique<TForm7>(doc.table, ui, messages);
    LiensPiper l;
    l.doc = &doc;
    l.ions = &ions;
    l.env = &env;
    l.groupe = groupe.get();
    f = std::make_unique<TForm3>(
        ServicesDiagramme{&page, &ui, &messages, nullptr, [] { return false; }, [] {}}, l);
    page.fixer_page(cote, cote);
    doc.modifie = false;
    if (ternaire) f->Choix->setCurrentIndex(static_cast<int>(ModePiper::ternaire));
    EXPECT_TRUE(f->valider());
  }
  QPoint point(int l) const {
    return {doc.piper_etiquettes_C[l].point_x, doc.piper_etiquettes_C[l].point_y};
  }
  PanneauTernaire& p() { return *f->Panel_ternaire; }
  std::string groupe_de(int l) const {
    return doc.table.cellule(doc.table.indice_colonne_silencieux("Groupe"), l);
  }
  void ouvrir(const std::string& chemin) {
    ui.fichiers.push_back({chemin});
    p().SpeedButton6->click();
  }
};

TEST(TForm3Ternaire, OpeningADescriptionFillsThePanelAndTheStateFiles) {
  Banc b;
  EXPECT_TRUE(b.p().isVisible() || !b.f->isVisible());
  EXPECT_FALSE(b.p().isHidden());
  b.ouvrir(cations());
  EXPECT_EQ(b.p().Edit23->text(), "facies_cations.ternaire.txt");
  EXPECT_EQ(b.p().Edit21->text(), "Faciès cationiques");
  EXPECT_EQ(b.p().ComboBox[1]->currentText(), "Na");
  EXPECT_EQ(b.p().zone_StringGrid1->rowCount(), 4);
  EXPECT_EQ(b.f->reglages().ternaire.zones.cellule(cz_texte, 4), "mixte");
  EXPECT_EQ(b.doc.piper_styles.cellule(col_legende, 2), "faciès sodique");
  const EtatTernaire e = lire_etat_ternaire(b.env);
  EXPECT_EQ(e.fichier, cations());
  EXPECT_EQ(e.repertoire, std::filesystem::path(cations()).parent_path().string());
  // The drawing is the ternary one: the zone texts are drawn.
  EXPECT_EQ(b.f->reglages().mode, ModePiper::ternaire);
}

TEST(TForm3Ternaire, SavingAppendsTheExtensionAsksBeforeReplacingAndKeepsTheFlag) {
  Banc b;
  b.ouvrir(cations());
  b.doc.modifie = false;
  const std::string nom = (b.home / "mes zones").string();
  b.ui.fichiers.push_back({nom});
  b.p().SpeedButton7->click();
  const std::string ecrit = nom + ".ternaire.txt";
  ASSERT_TRUE(std::filesystem::exists(ecrit));
  EXPECT_FALSE(b.doc.modifie);
  EXPECT_EQ(lire_etat_ternaire(b.env).fichier, ecrit);
  const std::string avant = test::lire_octets(ecrit);

  // Saved again under the same name without the extension: the test is made on
  // the name written, and "No" keeps the file.
  b.p().Edit21->setText("autre titre");
  b.ui.fichiers.push_back({nom});
  b.ui.reponses = {'N'};
  b.p().SpeedButton7->click();
  EXPECT_TRUE(b.ui.a_dit("existe déjà"));
  EXPECT_EQ(test::lire_octets(ecrit), avant);
  b.ui.fichiers.push_back({nom});
  b.ui.reponses = {'O'};
  b.p().SpeedButton7->click();
  EXPECT_NE(test::lire_octets(ecrit).find("autre titre"), std::string::npos);
}

TEST(TForm3Ternaire, StateFilesThatNameNothingAreEmptied) {
  test::DossierTemporaire home;
  Environnement env = test::env_test(home.chemin());
  test::InteractionScriptee ui;
  ecrire_ligne(env, ui, fichier_ternaire, (home / "parti.ternaire.txt").string());
  ecrire_ligne(env, ui, fichier_ternaire_t, home.chemin().string());
  verifier_etat_ternaire(env, ui);
  const EtatTernaire e = lire_etat_ternaire(env);
  EXPECT_EQ(e.fichier, "");
  EXPECT_EQ(e.repertoire, home.chemin().string());  // a folder that exists is kept
  std::filesystem::remove(env.chemin(fichier_ternaire));
  EXPECT_EQ(lire_etat_ternaire(env).fichier, "");  // never the state file's own name
}

TEST(TForm3Ternaire, TheZoneEditorTakesTheMouseAndShiftClickChoosesAZone) {
  Banc b;
  b.ouvrir(cations());
  ASSERT_TRUE(b.f->valider());
  b.p().montrer_zones(true);
  ASSERT_TRUE(b.p().zones_visibles());
  // Shift + left (the second binding of Alt + left): the zone under the mouse.
  b.f->souris_enfoncee(QPoint(b.page.dim(500), b.page.dim(300)), Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(b.p().zone_courante(), 3);
  b.f->souris_enfoncee(QPoint(b.page.dim(100), b.page.dim(880)), Qt::LeftButton, Qt::AltModifier);
  EXPECT_EQ(b.p().zone_courante(), 1);
  // Ctrl + left / right: the ends of the current line (row 2), in logical units.
  b.p().ligne_StringGrid->selectRow(1);
  b.f->souris_enfoncee(QPoint(b.page.dim(300), b.page.dim(700)), Qt::LeftButton, Qt::ControlModifier);
  b.f->souris_enfoncee(QPoint(b.page.dim(800), b.page.dim(400)), Qt::RightButton, Qt::ControlModifier);
  const GrilleTexte& l = b.f->reglages().ternaire.lignes;
  EXPECT_EQ(l.ligne(2), (std::vector<std::string>{"2", "", "300", "700", "800", "400"}));
  EXPECT_FALSE(b.f->pinceau().actif());  // no zone painted meanwhile
}

TEST(TForm3Ternaire, TheAssignButtonGivesEveryWaterTheGroupOfItsZone) {
  Banc b;
  b.ouvrir(cations());
  b.ui.reponses = {'O'};
  b.p().affectation_auto_Button->click();
  std::map<std::string, int> n;
  for (int l = 1; l <= b.doc.table.nb_analyses; ++l) ++n[b.groupe_de(l)];
  EXPECT_EQ(n["1"], 18);  // as ionaris-cli zones counts them
  EXPECT_EQ(n["2"], 6);
  EXPECT_EQ(n["4"], 1);
}

TEST(TForm3Ternaire, ADoubleClickSortsTheZoneTableAsAnswered) {
  Banc b;
  b.ouvrir(cations());
  struct Cas {
    char reponse;
    const char* premier_groupe;
  };
  // Yes ascending, No descending, Cancel nothing.
  const Cas cas[] = {{'N', "4"}, {'E', "4"}, {'O', "1"}};
  for (const Cas& c : cas) {
    b.ui.reponses = {c.reponse};
    emit b.p().zone_StringGrid1->cellDoubleClicked(0, cz_groupe);
    EXPECT_EQ(b.f->reglages().ternaire.zones.cellule(cz_groupe, 1), c.premier_groupe) << c.reponse;
    EXPECT_EQ(b.f->reglages().ternaire.zones.cellule(cz_n, 1), "1");
  }
  EXPECT_TRUE(b.ui.a_dit("selon la colonne 3  ?"));
  // The group cells in their group's fill colour.
  const QColor fond = b.p().zone_StringGrid1->item(0, cz_groupe)->background().color();
  const Couleur attendu = palette_piper(b.doc)[1].fond;
  EXPECT_EQ(fond, QColor(attendu.r, attendu.g, attendu.b));
}

TEST(TForm3Ternaire, CaptionsFollowTheLanguage) {
  Banc b;
  ASSERT_TRUE(b.messages.charger_langue(b.env, b.ui, "Ionaris_lng.en.txt"));
  b.p().appliquer_langue(b.messages);
  EXPECT_EQ(b.p().SpeedButton6->text(), "Open");
  EXPECT_EQ(b.p().roche_carbonatee_test->text(), "detect all surfaces");
  EXPECT_EQ(b.p().CheckBox_inverse->text(), "left/right mirror");
  // Pictures of the window for whoever asks (IONARIS_CAPTURE_TERNAIRE names a folder).
  if (const QByteArray dossier = qgetenv("IONARIS_CAPTURE_TERNAIRE"); !dossier.isEmpty()) {
    b.ouvrir(cations());
    b.f->resize(1400, 950);
    b.f->show();
    b.p().montrer_zones(true);
    for (const char* langue : {"fr", "en"}) {
      b.messages.charger_langue(b.env, b.ui, std::string("Ionaris_lng.") + langue + ".txt");
      b.p().appliquer_langue(b.messages);
      b.f->valider();
      b.app.processEvents();
      EXPECT_TRUE(b.f->grab().save(QString::fromLocal8Bit(dossier) + "/ternaire_" + langue + ".png"));
    }
  }
}

TEST(TForm3Zones, APaintedZoneGivesItsThreeWatersTheGroupAsked) {
  for (int cote : {1000, 1600}) {
    Banc b(cote, false);
    // Three waters, painted over at their cation points.
    const std::vector<int> choisies{1, 4, 9};
    const auto positions = positions_piper(b.doc.table, b.ions, b.f->reglages(), '.');
    std::vector<std::string> avant;
    for (int l = 1; l <= b.doc.table.nb_analyses; ++l) avant.push_back(b.groupe_de(l));

    // One stroke per water: press on it, a small wiggle, release.
    for (int l : choisies) {
      b.f->souris_enfoncee(b.point(l), Qt::LeftButton, Qt::ControlModifier);
      b.f->souris_deplacee(b.point(l) + QPoint(2, 1), Qt::LeftButton, Qt::ControlModifier);
      b.f->souris_relachee(b.point(l), Qt::LeftButton, Qt::ControlModifier);
    }
    // The paint shows on the screen image in the marker colour.
    const QPoint p0 = b.point(choisies[0]);
    EXPECT_EQ(b.f->pixel_ecran({p0.x() + 1, p0.y()}), std::optional<Couleur>(Couleur{2, 1, 255}));
    EXPECT_TRUE(b.f->pinceau().actif());
    QTimer::singleShot(0, b.groupe.get(), [&b] {
      b.groupe->choisir_ligne(17);
      b.groupe->valider_groupe();
    });
    b.f->souris_enfoncee(QPoint(5, 5), Qt::RightButton, Qt::NoModifier);

    // A water with a point well inside a stroke changes, one with every point
    // well outside keeps its group; the mouse wiggle and the rounding of the
    // page make the few units in between either.
    const auto distance = [&](int l) {
      double d = 1e9;
      for (int c : choisies)
        for (const PointLogique& q : positions[static_cast<size_t>(l)].vue()) {
          const PointLogique p = positions[static_cast<size_t>(c)].points[0];
          d = std::min(d, std::hypot(p.x - q.x, p.y - q.y));
        }
      return d;
    };
    int changees = 0, gardees = 0;
    for (int l = 1; l <= b.doc.table.nb_analyses; ++l) {
      const double d = distance(l);
      const std::string& g = avant[static_cast<size_t>(l - 1)];
      if (d < ZonePeinte::rayon - 3) {
        EXPECT_EQ(b.groupe_de(l), "17") << cote << " " << l;
        ++changees;
      } else if (d > ZonePeinte::rayon + 5) {
        EXPECT_EQ(b.groupe_de(l), g) << cote << " " << l;
        ++gardees;
      }
    }
    EXPECT_GE(changees, 3);
    EXPECT_GT(gardees, 10);
    // Applied: the paint is gone with the redraw.
    EXPECT_FALSE(b.f->pinceau().actif());
    EXPECT_NE(b.f->pixel_ecran({p0.x() + 1, p0.y()}), std::optional<Couleur>(Couleur{2, 1, 255}));
  }
}

TEST(TForm3Zones, AHiddenGroupKeepsItsWatersAndBatchModePaintsWithTheLeftButton) {
  Banc b(1000, false);
  const int l = 1;
  const std::string g = b.groupe_de(l);
  const int ligne_style = std::stoi(g);
  b.doc.piper_styles.ecrire(col_affiche, ligne_style, "");  // its group hidden
  b.f->valider();
  b.f->fixer_mode_souris(ModeSouris::lot);
  b.f->souris_enfoncee(b.point(l), Qt::LeftButton, Qt::NoModifier);
  b.f->souris_relachee(b.point(l), Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(b.f->pinceau().actif());
  QTimer::singleShot(0, b.groupe.get(), [&b] {
    b.groupe->choisir_ligne(21);
    b.groupe->valider_groupe();
  });
  b.f->souris_enfoncee(QPoint(5, 5), Qt::RightButton, Qt::NoModifier);
  EXPECT_EQ(b.groupe_de(l), g);
}

}  // namespace
}  // namespace ionaris
