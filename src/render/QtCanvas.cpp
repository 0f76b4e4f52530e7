#include "render/QtCanvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPolygon>
#include <QString>
#include <cmath>

namespace ionaris {

namespace {
QColor qcouleur(Couleur c) { return QColor(c.r, c.g, c.b); }
QString qtexte(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

Qt::PenStyle style_qt(StylePlume s) {
  switch (s) {
    case StylePlume::tirets: return Qt::DashLine;
    case StylePlume::points: return Qt::DotLine;
    case StylePlume::tiret_point: return Qt::DashDotLine;
    default: return Qt::SolidLine;
  }
}

QPolygon polygone_qt(std::span<const Point> pts) {
  QPolygon q(static_cast<int>(pts.size()));
  for (std::size_t i = 0; i < pts.size(); ++i) q.setPoint(static_cast<int>(i), pts[i].x, pts[i].y);
  return q;
}

}  // namespace

QFont police_qt(const Fonte& fonte, QPaintDevice* appareil) {
  QFont f(QString::fromStdString(fonte.nom));
  f.setBold(fonte.gras);
  f.setItalic(fonte.italique);
  f.setStyleStrategy(QFont::PreferAntialias);
  // Cell height = ascent + descent: measure at 100 pixels, then scale.
  f.setPixelSize(100);
  // Without a device, a 96-dpi image measures, so metrics do not depend on the screen.
  QImage mesure;
  if (!appareil) {
    mesure = QImage(1, 1, QImage::Format_RGB32);
    appareil = &mesure;
  }
  const QFontMetricsF m(f, appareil);
  const double cellule = m.ascent() + m.descent();
  const int taille = cellule > 0 ? static_cast<int>(std::lround(std::abs(fonte.hauteur) * 100.0 / cellule))
                                 : std::abs(fonte.hauteur);
  f.setPixelSize(std::max(taille, 1));
  return f;
}

int MetriqueQt::largeur(const Fonte& fonte, std::string_view texte) const {
  QImage mesure(1, 1, QImage::Format_RGB32);
  const QFontMetricsF m(police_qt(fonte, &mesure), &mesure);
  return static_cast<int>(std::lround(m.horizontalAdvance(qtexte(texte))));
}

int MetriqueQt::hauteur(const Fonte& fonte, std::string_view) const {
  QImage mesure(1, 1, QImage::Format_RGB32);
  const QFontMetricsF m(police_qt(fonte, &mesure), &mesure);
  return static_cast<int>(std::lround(m.ascent() + m.descent()));
}

QtCanvas::QtCanvas(QPainter& painter, bool vectoriel) : p_(painter), vectoriel_(vectoriel) {
  p_.setRenderHint(QPainter::Antialiasing, vectoriel_);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
}

void QtCanvas::appliquer_mode(ModePlume mode) {
  if (mode == ModePlume::masque)
    p_.setCompositionMode(vectoriel_ ? QPainter::CompositionMode_Multiply
                                     : QPainter::RasterOp_SourceAndDestination);
  else
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtCanvas::appliquer_plume(bool avec_brosse) {
  QPen pen(qcouleur(plume_.couleur));
  pen.setWidth(std::max(plume_.epaisseur, 1));
  pen.setStyle(style_qt(plume_.style));
  pen.setCapStyle(plume_.epaisseur > 1 ? Qt::RoundCap : Qt::SquareCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p_.setPen(pen);
  if (avec_brosse && brosse_.style == StyleBrosse::plein) p_.setBrush(qcouleur(brosse_.couleur));
  else p_.setBrush(Qt::NoBrush);
  appliquer_mode(plume_.mode);
}

void QtCanvas::ligne(Point a, Point b) {
  appliquer_plume(false);
  p_.drawLine(a.x, a.y, b.x, b.y);
}

void QtCanvas::polyligne(std::span<const Point> pts) {
  if (pts.size() < 2) return;
  appliquer_plume(false);
  p_.drawPolyline(polygone_qt(pts));
}

void QtCanvas::polygone(std::span<const Point> pts) {
  if (pts.size() < 2) return;
  appliquer_plume(true);
  p_.drawPolygon(polygone_qt(pts));
}

// The toolkit rectangles leave out their right and bottom line.
void QtCanvas::rectangle(const Rect& r) {
  appliquer_plume(true);
  p_.drawRect(QRect(r.gauche, r.haut, r.largeur() - 1, r.hauteur() - 1));
}

void QtCanvas::remplir_rectangle(const Rect& r) {
  if (brosse_.style != StyleBrosse::plein) return;
  p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p_.fillRect(QRect(r.gauche, r.haut, r.largeur(), r.hauteur()), qcouleur(brosse_.couleur));
}

void QtCanvas::ellipse(const Rect& b) {
  appliquer_plume(true);
  p_.drawEllipse(QRect(b.gauche, b.haut, b.largeur() - 1, b.hauteur() - 1));
}

void QtCanvas::dessiner_texte(Point pt, std::string_view texte, const Alignement& a) {
  if (texte.empty()) return;
  const QFont f = police_qt(fonte_, p_.device());
  const QFontMetricsF m(f, p_.device());
  const QString s = qtexte(texte);
  const double w = m.horizontalAdvance(s);
  const double dx = a.h == AlignH::centre ? -w / 2 : a.h == AlignH::droite ? -w : 0;
  const double base = a.v == AlignV::haut ? m.ascent() : a.v == AlignV::bas ? -m.descent() : 0;
  p_.save();
  p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p_.translate(pt.x, pt.y);
  if (fonte_.orientation != 0) p_.rotate(-fonte_.orientation / 10.0);
  if (brosse_.style == StyleBrosse::plein)
    p_.fillRect(QRectF(dx, base - m.ascent(), w, m.ascent() + m.descent()), qcouleur(brosse_.couleur));
  p_.setFont(f);
  p_.setPen(qcouleur(fonte_.couleur));
  p_.drawText(QPointF(dx, base), s);
  p_.restore();
}

void QtCanvas::texte(int x, int y, std::string_view t) { dessiner_texte({x, y}, t, alignement_); }

void QtCanvas::texte_rect(const Rect& r, std::string_view t, AlignH h) {
  const int haut = r.haut + (r.hauteur() - hauteur_texte(t)) / 2;
  const int x = h == AlignH::centre ? (r.gauche + r.droite) / 2 : h == AlignH::droite ? r.droite : r.gauche;
  const int o = fonte_.orientation;
  fonte_.orientation = 0;
  dessiner_texte({x, haut}, t, Alignement{h, AlignV::haut});
  fonte_.orientation = o;
}

int QtCanvas::largeur_texte(std::string_view t) {
  const QFontMetricsF m(police_qt(fonte_, p_.device()), p_.device());
  return static_cast<int>(std::lround(m.horizontalAdvance(qtexte(t))));
}

int QtCanvas::hauteur_texte(std::string_view) {
  const QFontMetricsF m(police_qt(fonte_, p_.device()), p_.device());
  return static_cast<int>(std::lround(m.ascent() + m.descent()));
}

}  // namespace ionaris
