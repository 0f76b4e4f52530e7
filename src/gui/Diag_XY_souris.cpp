// TForm2's mouse: the five modes, dragging the drawing, the legend and the
// labels, the nearest point with its information box and the group dialog, the
// batch zone, the free segment and the text positions, and the help memo.
#include <QLabel>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "diagrams/Diag_XY_souris.h"
#include "gui/Diag_XY.h"
#include "gui/groupe.h"

#include <memory>

namespace ionaris {

void TForm2::aide(int l1, int l2, int l3) { montrer_aide(Memo_aide, l1, l2, l3); }

// Records the mode, presses its button and sets its cursor. souris_relachee calls it again with
// the same mode, to take away the hand cursor put on by a press.
void TForm2::fixer_mode_souris(ModeSourisXY m) {
  mode_souris_ = m;
  QPushButton* b = m == ModeSourisXY::dessin       ? SpeedButton1
                   : m == ModeSourisXY::legende    ? SpeedButton2
                   : m == ModeSourisXY::etiquettes ? SpeedButton3
                   : m == ModeSourisXY::remise     ? SpeedButton4
                                                   : SpeedButton_lot;
  b->setChecked(true);
  Qt::CursorShape forme = Qt::ArrowCursor;
  if (m == ModeSourisXY::legende) forme = Qt::SizeAllCursor;
  if (m == ModeSourisXY::etiquettes) forme = Qt::DragMoveCursor;
  if (m == ModeSourisXY::lot) forme = Qt::CrossCursor;
  defilement()->widget()->setCursor(forme);
  if (m == ModeSourisXY::lot) aide(0, 786, 0);
}

// Shows a one-line box 20 pixels below the pointer, in widget coordinates and not page units. It
// is raised so that it lies over its sibling widgets; the batch zone uses white, point information
// yellow.
void TForm2::montrer_info(QPoint p, const std::string& t, bool lot) {
  QLabel* info = panneau_info();
  info->setStyleSheet(lot ? "background-color: white;" : "background-color: yellow;");
  info->setText(QString::fromStdString(t));
  info->setFixedSize(220, 15);
  info->move(p.x(), p.y() + 20);
  info->show();
  info->raise();
}

// Stores one end of the free segment in page units, the start or the end according to debut. With
// positionner_ligne on, the same click also gives the current line its first or second point in
// data values and marks it as shown.
void TForm2::clic_segment(QPoint m, bool debut) {
  ReglagesXY& r = reglages();
  const Point logique{m.x(), m.y()};
  (debut ? r.seg.debut : r.seg.fin) = logique;
  if (r.positionner_ligne) {
    // The data values, true on logarithmic axes too.
    const ValeursPosition v = valeurs_position(*liens_.doc, r, logique, liens_.sep);
    GrilleTexte& d = liens_.doc->xy_droites;
    const int l = r.ligne_courante;
    if (l >= 1 && l < d.nb_lignes()) {
      d.ecrire(debut ? dr_x1 : dr_x2, l, texte_valeur(v.x, liens_.sep));
      d.ecrire(debut ? dr_y1 : dr_y2, l, texte_valeur(v.y, liens_.sep));
      d.ecrire(dr_affiche, l, "x");
    }
  }
  valider();
}

// Places a text where the click fell, in page units as they are: a click at 420, 310 writes "420"
// and "310". The first case that applies wins, in the order current line, segment, then the line
// of the isotope panel if it is open with its text on.
void TForm2::clic_texte(QPoint m) {
  ReglagesXY& r = reglages();
  GrilleTexte& d = liens_.doc->xy_droites;
  auto placer = [&](int l) {
    if (l < 1 || l >= d.nb_lignes()) return;
    d.ecrire(dr_xt, l, std::to_string(m.x()));
    d.ecrire(dr_yt, l, std::to_string(m.y()));
  };
  if (r.positionner_textes)
    placer(r.ligne_courante);
  else if (r.segment)
    r.seg.texte_position = {m.x(), m.y()};
  else if (r.panneau_isotopes && r.ligne6.texte)
    placer(ligne_meteorique);
  valider();
}

// Sorts a press by modifiers, button and mode, and the order of the tests decides. Alt does
// nothing here, as it is dealt with on release. A plain right click goes to clic_droit even in
// batch mode, whereas Shift and Ctrl clicks in that mode start a stroke instead of placing a
// segment or a text.
void TForm2::souris_enfoncee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  const QPoint m(page().mid(p.x()), page().mid(p.y()));
  const bool seul = !(touches & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
  if (touches & Qt::AltModifier) return;
  if (bouton == Qt::LeftButton && seul && mode_souris_ != ModeSourisXY::lot) {
    glisse_ = true;
    // depart_ stays fixed until release, to tell a drag from a click; dernier_ follows the
    // pointer.
    depart_ = dernier_ = p;
    defilement()->widget()->setCursor(Qt::PointingHandCursor);
    FenetreDiagramme::souris_enfoncee(p, bouton, touches);
    if (mode_souris_ == ModeSourisXY::etiquettes) {
      // A value above 0 is the analysis whose label was caught; souris_relachee uses it to drop
      // the label.
      prise_ = point_proche_xy(*liens_.doc, tracees_, {m.x(), m.y()}, true);
      if (prise_ > 0)
        montrer_info(p, cellule_analyse(liens_.doc->table, "n", prise_) + " " +
                            cellule_analyse(liens_.doc->table, "Nom", prise_), false);
    }
    return;
  }
  if (bouton == Qt::RightButton && seul) {
    clic_droit(p);
    return;
  }
  if (mode_souris_ == ModeSourisXY::lot) {
    // Releasing the button does not clear this flag, so a zone can be built from several strokes.
    // It ends when the group dialog calls back.
    zone_commencee_ = true;
    pinceau_.nouveau_trait();
    if (colorer_zone_groupe) colorer_zone_groupe(*this, p);
    return;
  }
  if ((touches & Qt::ShiftModifier) && bouton == Qt::LeftButton) clic_segment(m, true);
  else if ((touches & Qt::ShiftModifier) && bouton == Qt::RightButton) clic_segment(m, false);
  else if ((touches & Qt::ControlModifier) && bouton == Qt::LeftButton) clic_texte(m);
}

// With a zone begun, opens the group dialog for the analyses inside it; otherwise selects the
// nearest drawn point, shows its data and opens the dialog for that one alone.
void TForm2::clic_droit(QPoint p) {
  TForm7* g = liens_.groupe;
  if (zone_commencee_) {
    if (!g) return;
    montrer_info(p, "", true);
    g->choix = ChoixGroupe{"XY", "X", true, 0};
    // The logical point each drawn analysis got from its values.
    auto points = std::make_shared<std::vector<std::optional<PointLogique>>>(
        static_cast<size_t>(TableEtiquettes::indice_max) + 1);
    for (int l : tracees_)
      if (TableEtiquettes::indice_valide(l)) {
        const EtiquetteAnalyse& e = liens_.doc->xy_etiquettes[l];
        (*points)[static_cast<size_t>(l)] =
            PointLogique{static_cast<double>(e.point_x), static_cast<double>(e.point_y)};
      }
    // The dialog keeps this function after the method has returned. The copied shared_ptr keeps
    // the points alive, and the span of one element points into them. An analysis that is not
    // drawn has no point and gives an empty span.
    g->dans_zone = pinceau_.dans_zone([points](int ligne) -> std::span<const PointLogique> {
      if (!TableEtiquettes::indice_valide(ligne) || !(*points)[static_cast<size_t>(ligne)])
        return {};
      return {&*(*points)[static_cast<size_t>(ligne)], 1};
    });
    g->fixer_grille(liens_.doc->xy_styles, palette_);
    // Must be set before the dialog opens. It ends the zone and wipes the strokes, after which a
    // right click looks for the nearest point again.
    g->redessiner_appelant = [this] {
      zone_commencee_ = false;
      pinceau_.effacer();
      valider();
    };
    g->ouvrir();
    return;
  }
  if (liens_.doc->table.nb_analyses <= 0) return;
  const int l = point_proche_xy(*liens_.doc, tracees_, {page().mid(p.x()), page().mid(p.y())}, false);
  if (l <= 0) return;
  const AnalysisTable& t = liens_.doc->table;
  if (liens_.selectionner_ligne) liens_.selectionner_ligne(l);
  montrer_info(p,
               cellule_analyse(t, "n", l) + " : " + cellule_analyse(t, "Nom", l) + " " +
                   cellule_analyse(t, "Balance", l),
               false);
  // Tested this late so that the row is selected and its data shown even when there is no group
  // dialog.
  if (!g) return;
  g->choix = ChoixGroupe{"XY", " ", false, l};
  g->fixer_grille(liens_.doc->xy_styles, palette_);
  g->redessiner_appelant = [this] { valider(); };
  g->ouvrir();
}

// A drag goes to the base class, and only when the pointer has really moved. Failing that, a begun
// zone is extended while the left button is held in batch mode, or either main button with Ctrl in
// any mode.
void TForm2::souris_deplacee(QPoint p, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches) {
  aide(351, 352, 353);
  if (glisse_ && p != dernier_) {
    FenetreDiagramme::souris_deplacee(p, boutons, touches);
  } else if (zone_commencee_ && colorer_zone_groupe &&
             (((touches & Qt::ControlModifier) && (boutons & (Qt::LeftButton | Qt::RightButton))) ||
              (mode_souris_ == ModeSourisXY::lot && (boutons & Qt::LeftButton)))) {
    colorer_zone_groupe(*this, p);
  }
  // Updated last, because the test above compares the new position with the previous one.
  dernier_ = p;
  if (panneau_info()->isVisible()) panneau_info()->move(p.x(), p.y() + 20);
}

void TForm2::souris_relachee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  const int x = page().mid(p.x()), y = page().mid(p.y());
  // Saved before the flag is cleared, as the label branch at the end still needs it.
  const bool etait_glisse = glisse_;
  glisse_ = false;
  FenetreDiagramme::souris_relachee(p, bouton, touches);
  fixer_mode_souris(mode_souris_);
  panneau_info()->hide();
  if ((touches & Qt::AltModifier) || mode_souris_ == ModeSourisXY::legende) {
    // The legend moves only to a point strictly inside the page: 1 to 999 is accepted, 0 and 1000
    // are not. The position goes through the two boxes, from which valider can take it.
    if (x > 0 && x < 1000 && y > 0 && y < 1000) {
      Edit_legende_x->setText(QString::number(x));
      Edit_legende_y->setText(QString::number(y));
      valider();
    }
    return;
  }
  // A label moves only if one was caught and the pointer ended away from where it was pressed; a
  // simple click just shows the information box. prise_ is reset so that the same label is not
  // moved again.
  if (mode_souris_ == ModeSourisXY::etiquettes && etait_glisse && p != depart_ && prise_ > 0) {
    deplacer_etiquette_xy(*liens_.doc, prise_, {x, y});
    prise_ = 0;
    valider();
  }
}

}  // namespace ionaris
