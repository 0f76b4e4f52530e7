// Painting a zone on the Piper window offscreen: three waters of the example
// painted over with Ctrl + left button, the group asked given to them and to no
// other water, at two page sizes; a hidden group keeps its waters.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "core/Environnement.h"
#include "core/InteractionMuette.h"
#include "core/base/MessageCatalogue.h"
#include "core/fichiers/DiaFile.h"
#include "diagrams/positions_piper.h"
#include "gui/Diag_piper.h"
#include "gui/application_gui.h"
#include "gui/groupe.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

using test::application;

struct Banc {
  QApplication& app = application();
  DiagramPage page;
  test::InteractionScriptee ui;
  MessageCatalogue messages;
  Document doc;
  IonTable ions;
  std::unique_ptr<TForm7> groupe;
  std::unique_ptr<TForm3> f;
  explicit Banc(int cote) {
    InteractionMuette muette('O');
    Environnement env;
    DiaFile dia(env, muette, messages);
    EXPECT_TRUE(
        lecture_reussie(dia.lire_dia(doc, (test::donnees_source() / "exemples" / "exemple.dia").string(), true)));
    groupe = std::make_unique<TForm7>(doc.table, ui, messages);
    LiensPiper l;
    l.doc = &doc;
    l.ions = &ions;
    l.groupe = groupe.get();
    f = std::make_unique<TForm3>(
        ServicesDiagramme{&page, &ui, &messages, nullptr, [] { return false; }, [] {}}, l);
    page.fixer_page(cote, cote);
    EXPECT_TRUE(f->valider());
  }
  std::string groupe_de(int l) const {
    return doc.table.cellule(doc.table.indice_colonne_silencieux("Groupe"), l);
  }
  QPoint point(int l) const { return {doc.piper_etiquettes_C[l].point_x, doc.piper_etiquettes_C[l].point_y}; }
};

TEST(TForm3Zones, APaintedZoneGivesItsThreeWatersTheGroupAsked) {
  for (int cote : {1000, 1600}) {
    Banc b(cote);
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
  Banc b(1000);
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
