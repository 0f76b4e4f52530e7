// TForm3's mouse: panning, the legend and label modes, the right click that finds
// a point, draws its triangle and opens the group dialog.
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <memory>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "gui/Diag_piper.h"
#include "diagrams/positions_piper.h"
#include "diagrams/ternaire_valeurs.h"
#include "gui/groupe.h"
#include "gui/panneau_ternaire.h"

namespace ionaris {

namespace {

std::string cellule(const AnalysisTable& t, const char* nom, int ligne) {
  // A table without this column gives an empty text, so callers can build their line without
  // testing for it.
  const int c = t.indice_colonne_silencieux(nom);
  return c >= 0 ? t.cellule(c, ligne) : std::string();
}

}  // namespace

void TForm3::fixer_mode_souris(ModeSouris m) {
  mode_souris_ = m;
  QPushButton* b = m == ModeSouris::dessin       ? SpeedButton1
                   : m == ModeSouris::legende    ? SpeedButton2
                   : m == ModeSouris::etiquettes ? SpeedButton3
                                                 : SpeedButton_lot;
  // In the exclusive group this also unchecks the previous mode's button. Called with the mode
  // already set, as souris_relachee does, the method serves to restore the cursor.
  b->setChecked(true);
  Qt::CursorShape forme = Qt::ArrowCursor;
  if (m == ModeSouris::legende || m == ModeSouris::etiquettes) forme = Qt::DragMoveCursor;
  if (m == ModeSouris::lot) forme = Qt::CrossCursor;
  defilement()->widget()->setCursor(forme);
}

void TForm3::montrer_info(QPoint p, const std::string& texte) {
  QLabel* info = panneau_info();
  info->setStyleSheet("background-color: yellow;");
  info->setText(QString::fromStdString(texte));
  info->setFixedSize(220, 15);
  info->move(p.x(), p.y() + 20);
  info->show();
  info->raise();
}

bool TForm3::peint(Qt::MouseButtons boutons, Qt::KeyboardModifiers touches) const {
  if (touches & Qt::ControlModifier) return boutons & (Qt::LeftButton | Qt::RightButton);
  return mode_souris_ == ModeSouris::lot && (boutons & Qt::LeftButton);
}

void TForm3::souris_enfoncee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  // The order of the tests decides who gets the click: the zone editor, then painting, then the
  // right click, then the drag. Painting comes before the right button, so Ctrl + right click
  // paints instead of opening the dialog.
  if (souris_zones(p, bouton, touches)) return;
  if (peint(bouton, touches)) {
    pinceau_.commencer(*this, p);
    return;
  }
  if (bouton == Qt::RightButton) {
    // With a painted zone the right click applies to that zone, otherwise to a single point.
    if (pinceau_.actif())
      ouvrir_groupe_lot(p);
    else if (!reglages().exemple_avant)
      clic_droit(p);
    return;
  }
  if (mode_souris_ == ModeSouris::lot) return;
  if (bouton != Qt::LeftButton) return;
  glisse_ = true;
  // Cleared at the press, so that a click without movement does not move a label.
  deplace_ = false;
  depart_ = p;
  defilement()->widget()->setCursor(Qt::ClosedHandCursor);
  if (mode_souris_ == ModeSouris::dessin) FenetreDiagramme::souris_enfoncee(p, bouton, touches);
  if (mode_souris_ == ModeSouris::etiquettes && !reglages().exemple_avant) {
    prise_ = point_proche(*liens_.doc, page(), 0, {p.x(), p.y()}, true);
    if (prise_.ligne > 0)
      montrer_info(p, std::string(1, lettre_repere(prise_.figure)) + "  " +
                          cellule(liens_.doc->table, "n", prise_.ligne) + "  " +
                          cellule(liens_.doc->table, "Nom", prise_.ligne));
  }
}

void TForm3::souris_deplacee(QPoint p, Qt::MouseButtons boutons, Qt::KeyboardModifiers touches) {
  Label_x->setText(QString::number(page().mid(p.x())));
  Label_y->setText(QString::number(page().mid(p.y())));
  aide_souris();
  if (!glisse_) {
    if (pinceau_.actif() && peint(boutons, touches)) pinceau_.peindre(*this, p);
    return;
  }
  // One pixel is enough, and the flag stays set even if the mouse returns to its start.
  if (p != depart_) deplace_ = true;
  if (mode_souris_ == ModeSouris::dessin) FenetreDiagramme::souris_deplacee(p, boutons, touches);
}

void TForm3::aide_souris() {
  if (!services_.messages) return;
  // The zone editor's own mouse, with the second binding of Alt + left click.
  const bool zones = reglages().mode == ModePiper::ternaire && Panel_ternaire->zones_visibles();
  const std::vector<int> lignes = zones ? std::vector<int>{1683, 1684} : std::vector<int>{351, 352, 353, 1691};
  QString texte;
  for (int n : lignes) texte += (texte.isEmpty() ? "" : "\n") + qs(services_.messages->message(n));
  // This runs at each mouse move; setting an identical text again would send the memo back to its
  // top while someone reads it.
  if (Memo_aide->toPlainText() != texte) Memo_aide->setPlainText(texte);
}

void TForm3::souris_relachee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  if (bouton != Qt::LeftButton || !glisse_) return;
  glisse_ = false;
  FenetreDiagramme::souris_relachee(p, bouton, touches);
  panneau_info()->hide();
  // Puts back the mode's cursor, which the press replaced with a closed hand.
  fixer_mode_souris(mode_souris_);
  if (reglages().exemple_avant) return;
  const int x = page().mid(p.x()), y = page().mid(p.y());
  if (mode_souris_ == ModeSouris::legende && x > 0 && x < 1000 && y > 0 && y < 1000) {
    // The position goes through the hidden boxes because the validation reads the settings from
    // them; a value written straight into the settings would be overwritten. Drops on or beyond
    // the edge, such as x = 0 or x = 1000, are ignored.
    Edit8->setText(QString::number(x));
    Edit9->setText(QString::number(y));
    valider();
  } else if (mode_souris_ == ModeSouris::etiquettes && deplace_ && prise_.ligne > 0) {
    deplacer_etiquette(*liens_.doc, page(), prise_, {p.x(), p.y()});
    // Cleared so that the same grip cannot serve for another move.
    prise_ = {};
    valider();
  }
}

void TForm3::clic_droit(QPoint p) {
  if (reglages().sigle == SiglePiper::rien && services_.ui && services_.messages)
    services_.ui->information(services_.messages->message(354));
  const PointProche c = point_proche(*liens_.doc, page(), 0, {p.x(), p.y()}, false);
  // With no point near the click, the table's selection and the dialog stay as they are.
  if (c.ligne <= 0) return;
  const AnalysisTable& t = liens_.doc->table;
  if (liens_.selectionner_ligne) liens_.selectionner_ligne(c.ligne);
  montrer_info(p, std::to_string(c.ligne) + " : " + cellule(t, "Nom", c.ligne) + " " +
                      cellule(t, "Balance", c.ligne));
  if (reglages().mode == ModePiper::global) trianguler(c.ligne);
  if (!liens_.groupe) return;
  liens_.groupe->choix =
      ChoixGroupe{"Piper", std::string(1, lettre_repere(c.figure)), false, c.ligne};
  liens_.groupe->fixer_grille(liens_.doc->piper_styles, palette_);
  liens_.groupe->redessiner_appelant = [this] { valider(); };
  liens_.groupe->ouvrir();
}

void TForm3::ouvrir_groupe_lot(QPoint p) {
  TForm7* g = liens_.groupe;
  if (!g) return;
  const ReglagesPiper& r = reglages();
  const PointProche c = point_proche(*liens_.doc, page(), 0, {p.x(), p.y()}, false);
  // The analyses' places from their values, in the figures this mode draws.
  auto places = std::make_shared<std::vector<PositionsAnalyse>>();
  // In ternary mode an analysis has at most one point, and one without a place gets none. The
  // index is the row number that the function given to `dans_zone` looks up.
  if (r.mode == ModePiper::ternaire) {
    const PlacesTernaires t =
        places_ternaires(liens_.doc->table, r.ternaire, *liens_.ions, liens_.sep);
    places->resize(t.places.size());
    for (size_t l = 0; l < t.places.size(); ++l)
      if (t.places[l]) (*places)[l].points[(*places)[l].nombre++] = t.places[l]->affichee;
  } else {
    *places = positions_piper(liens_.doc->table, *liens_.ions, r, liens_.sep);
  }
  // Figure 'C' stands in when no point lies near the click.
  const char figure = c.figure ? c.figure : 'C';
  g->choix = ChoixGroupe{"Piper", std::string(1, lettre_repere(figure)), true, 0};
  // The dialog uses this function after the method has returned. Capturing the shared pointer
  // keeps the points alive behind the returned spans. Row 0 and rows past the end give an empty
  // span.
  g->dans_zone = pinceau_.dans_zone([places](int ligne) -> std::span<const PointLogique> {
    if (ligne < 1 || static_cast<size_t>(ligne) >= places->size()) return {};
    return (*places)[static_cast<size_t>(ligne)].vue();
  });
  g->fixer_grille(liens_.doc->piper_styles, palette_);
  g->redessiner_appelant = [this] {
    pinceau_.effacer();
    valider();
  };
  g->ouvrir();
}

void TForm3::trianguler(int ligne) {
  if (!TableEtiquettes::indice_valide(ligne)) return;
  auto* image = qobject_cast<ImageDiagramme*>(defilement()->widget());
  if (!image) return;
  QImage copie = image->image();
  {
    // The painter must finish before the image is moved away, hence the inner block.
    QPainter peintre(&copie);
    // XOR with this cyan inverts green and blue and leaves red alone: white becomes (255, 0, 0),
    // and a second pass over the same pixels restores white. Erasing therefore needs the same
    // three points and an image not redrawn in between.
    peintre.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    peintre.setPen(QPen(QColor(0, 255, 255), 1));
    const Document& d = *liens_.doc;
    const auto pt = [&](char f) {
      const EtiquetteAnalyse& e = table_figure(d, f)[ligne];
      return QPoint(e.point_x, e.point_y);
    };
    const QPoint sommets[3] = {pt('C'), pt('B'), pt('A')};
    peintre.drawPolygon(sommets, 3);
  }
  image->fixer_image(std::move(copie));
}

void TForm3::surligner_analyse(int ligne) {
  // The triangle joins an analysis's points in figures C, B and A, so it is limited to the global
  // mode.
  if (reglages().mode != ModePiper::global) return;
  if (triangle_ > 0) trianguler(triangle_);  // drawn twice it is gone
  // With 4 marked and a call for 7, triangle 4 is drawn over and vanishes, then 7 appears. A row
  // that is no analysis gives 0 and leaves no triangle.
  triangle_ = liens_.doc->table.est_analyse(ligne) ? ligne : 0;
  if (triangle_ > 0) trianguler(triangle_);
}

}  // namespace ionaris
