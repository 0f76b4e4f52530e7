// TForm3's mouse: panning, the legend and label modes, the right click that finds
// a point, draws its triangle and opens the group dialog.
#include <QApplication>
#include <QLabel>
#include <QPainter>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "gui/Diag_piper.h"
#include "gui/groupe.h"

namespace ionaris {

namespace {

std::string cellule(const AnalysisTable& t, const char* nom, int ligne) {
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

void TForm3::souris_enfoncee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  // Zones are painted with Ctrl or in batch mode; the zone editor comes with the zones.
  if ((touches & Qt::ControlModifier) || mode_souris_ == ModeSouris::lot) return;
  if (bouton == Qt::RightButton) {
    if (!reglages().exemple_avant) clic_droit(p);
    return;
  }
  if (bouton != Qt::LeftButton) return;
  glisse_ = true;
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
  if (services_.messages && Memo_aide->toPlainText().isEmpty()) {
    for (int n : {351, 352, 353})
      Memo_aide->appendPlainText(QString::fromStdString(services_.messages->message(n)));
  }
  if (!glisse_) return;
  if (p != depart_) deplace_ = true;
  if (mode_souris_ == ModeSouris::dessin) FenetreDiagramme::souris_deplacee(p, boutons, touches);
}

void TForm3::souris_relachee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  if (bouton != Qt::LeftButton || !glisse_) return;
  glisse_ = false;
  FenetreDiagramme::souris_relachee(p, bouton, touches);
  panneau_info()->hide();
  fixer_mode_souris(mode_souris_);
  if (reglages().exemple_avant) return;
  const int x = page().mid(p.x()), y = page().mid(p.y());
  if (mode_souris_ == ModeSouris::legende && x > 0 && x < 1000 && y > 0 && y < 1000) {
    Edit8->setText(QString::number(x));
    Edit9->setText(QString::number(y));
    valider();
  } else if (mode_souris_ == ModeSouris::etiquettes && deplace_ && prise_.ligne > 0) {
    deplacer_etiquette(*liens_.doc, page(), prise_, {p.x(), p.y()});
    prise_ = {};
    valider();
  }
}

void TForm3::clic_droit(QPoint p) {
  if (reglages().sigle == SiglePiper::rien && services_.ui && services_.messages)
    services_.ui->information(services_.messages->message(354));
  const PointProche c = point_proche(*liens_.doc, page(), 0, {p.x(), p.y()}, false);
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

void TForm3::trianguler(int ligne) {
  if (!TableEtiquettes::indice_valide(ligne)) return;
  auto* image = qobject_cast<ImageDiagramme*>(defilement()->widget());
  if (!image) return;
  QImage copie = image->image();
  {
    QPainter peintre(&copie);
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
  if (reglages().mode != ModePiper::global) return;
  if (triangle_ > 0) trianguler(triangle_);  // drawn twice it is gone
  triangle_ = liens_.doc->table.est_analyse(ligne) ? ligne : 0;
  if (triangle_ > 0) trianguler(triangle_);
}

}  // namespace ionaris
