// TForm10's mouse: panning, the legend's origin, the right click on the nearest
// drawn point or on a painted zone, the zone painting, and the help memo.
#include <QLabel>
#include <map>
#include <memory>
#include <span>

#include "core/base/MessageCatalogue.h"
#include "gui/Graph_divers.h"
#include "gui/groupe.h"

namespace ionaris {

void TForm10::aide(int l1, int l2, int l3) { montrer_aide(Memo_aide, l1, l2, l3); }

// Brings the checked button and the cursor in line with the mode; any mode other than dessin and
// legende falls to SpeedButton_lot. souris_relachee calls it again with the unchanged mode, so
// both are reapplied after each release.
void TForm10::fixer_mode_souris(ModeSourisDivers m) {
  mode_souris_ = m;
  QPushButton* b = m == ModeSourisDivers::dessin    ? SpeedButton1
                   : m == ModeSourisDivers::legende ? SpeedButton2
                                                    : SpeedButton_lot;
  b->setChecked(true);
  Qt::CursorShape forme = Qt::ArrowCursor;
  if (m == ModeSourisDivers::legende) forme = Qt::SizeAllCursor;
  if (m == ModeSourisDivers::lot) forme = Qt::CrossCursor;
  defilement()->widget()->setCursor(forme);
}

void TForm10::montrer_info(QPoint p, const std::string& t) {
  QLabel* info = panneau_info();
  info->setStyleSheet("background-color: white;");
  info->setText(qs(t));
  info->setFixedSize(220, 15);
  info->move(p.x(), p.y() + 20);
  info->show();
  info->raise();
}

void TForm10::souris_enfoncee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  // Painting is tested before the plain right click, since Ctrl with the right button would
  // otherwise reach clic_droit and open a dialog.
  const bool peinture = ((touches & Qt::ControlModifier) && bouton == Qt::RightButton) ||
                        (mode_souris_ == ModeSourisDivers::lot && bouton == Qt::LeftButton);
  if (peinture) {
    // Without the painting there is no zone to give a group to.
    if (!colorer_zone_groupe) return;
    // Stays true after the button is released, so later strokes add to the same zone until the
    // callback set in clic_droit ends it.
    zone_commencee_ = true;
    pinceau_.nouveau_trait();
    colorer_zone_groupe(*this, p);
    return;
  }
  if (bouton == Qt::RightButton) {
    clic_droit(p);
    return;
  }
  if (bouton != Qt::LeftButton || mode_souris_ != ModeSourisDivers::dessin) return;
  // Moves are passed to the base class only while this is set, so a drag begun in another mode
  // does not pan.
  glisse_ = true;
  FenetreDiagramme::souris_enfoncee(p, bouton, touches);
}

// The test returned is stored in the dialog and outlives this call, so the closure shares
// ownership of its own map of points instead of reading points_, which the next drawing may
// replace.
DansZone TForm10::dans_zone_peinte() const {
  // The logical point each drawn analysis got from its values, under the paint or not.
  auto points = std::make_shared<std::map<int, PointLogique>>();
  for (const PointDivers& q : points_)
    points->emplace(q.ligne, PointLogique{static_cast<double>(q.x), static_cast<double>(q.y)});
  return pinceau_.dans_zone([points](int ligne) -> std::span<const PointLogique> {
    const auto i = points->find(ligne);
    if (i == points->end()) return {};
    // A span of one element on the map's value, valid as long as the closure keeps the map; a row
    // that was not drawn gives an empty span and so has no point to test.
    return {&i->second, 1};
  });
}

void TForm10::clic_droit(QPoint p) {
  TForm7* g = liens_.groupe;
  // A begun zone takes precedence over the nearest point, wherever the click falls.
  if (zone_commencee_) {
    if (!g) return;
    g->choix = ChoixGroupe{"Riverside", "R", true, 0};
    g->dans_zone = dans_zone_peinte();
    g->fixer_grille(liens_.doc->piper_styles, palette_);
    g->redessiner_appelant = [this] {
      zone_commencee_ = false;
      pinceau_.effacer();
      valider();
    };
    g->ouvrir();
    return;
  }
  // The click is converted to logical units, those of the records; a result of 0 or less means no
  // row was found.
  const int l = point_proche_divers(points_, {page().mid(p.x()), page().mid(p.y())});
  if (l <= 0) return;
  const AnalysisTable& t = liens_.doc->table;
  if (liens_.selectionner_ligne) liens_.selectionner_ligne(l);
  montrer_info(p, std::to_string(l) + " : " + cellule_analyse(t, "Nom", l) + " " + cellule_analyse(t, "Balance", l));
  // Selecting the row and showing its panel need no dialog, so they come before this test.
  if (!g) return;
  g->choix = ChoixGroupe{"Riverside", "R", false, l};
  g->fixer_grille(liens_.doc->piper_styles, palette_);
  g->redessiner_appelant = [this] { valider(); };
  g->ouvrir();
}

void TForm10::souris_deplacee(QPoint p, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches) {
  aide(351, 352, 353);
  // A move reports the set of buttons held, hence the mask here where the press compares a single
  // button.
  const bool peinture = ((touches & Qt::ControlModifier) && (boutons & Qt::RightButton)) ||
                        (mode_souris_ == ModeSourisDivers::lot && (boutons & Qt::LeftButton));
  if (peinture && zone_commencee_) {
    if (colorer_zone_groupe) colorer_zone_groupe(*this, p);
    return;
  }
  if (glisse_) FenetreDiagramme::souris_deplacee(p, boutons, touches);
  if (panneau_info()->isVisible()) panneau_info()->move(p.x(), p.y() + 20);
}

void TForm10::souris_relachee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  glisse_ = false;
  FenetreDiagramme::souris_relachee(p, bouton, touches);
  panneau_info()->hide();
  fixer_mode_souris(mode_souris_);
  const int x = page().mid(p.x()), y = page().mid(p.y());
  if (bouton != Qt::LeftButton) return;
  // Alt with the left button places the legend in any mode. The bounds are strict: x = 999 is
  // accepted, while x = 1000 leaves the fields and the drawing as they are.
  if ((touches & Qt::AltModifier) || mode_souris_ == ModeSourisDivers::legende) {
    if (x > 0 && x < 1000 && y > 0 && y < 1000) {
      Edit1->setText(QString::number(x));
      Edit2->setText(QString::number(y));
      valider();
    }
  }
}

}  // namespace ionaris
