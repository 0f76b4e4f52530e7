/*
 * Carries out the canvas's drawing calls on a QPainter, applying the current pen, brush and font
 * for each call. Polygons, rectangles and ellipses first try tamponner, which keeps small shapes
 * as ready pictures and lets estamper copy them straight into the target image; otherwise tracer
 * draws them. Straight lines have a similar short way in masquer_trait. These short ways serve
 * bitmap output and return false when their conditions fail, so the caller must then draw
 * normally. Text goes through the font kept by police, built by police_qt, the function MetriqueQt
 * also measures with. The painter is not owned and must outlive the canvas.
 */
#include "render/QtCanvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPolygon>
#include <QString>
#include <cmath>

namespace ionaris {

namespace {
QColor qcouleur(Couleur c) { return QColor(c.r, c.g, c.b); }
// A string_view need not end in a zero byte, so the length is passed along; the bytes are read as
// UTF-8.
QString qtexte(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

Qt::PenStyle style_qt(StylePlume s) {
  switch (s) {
    case StylePlume::tirets: return Qt::DashLine;
    case StylePlume::points: return Qt::DotLine;
    case StylePlume::tiret_point: return Qt::DashDotLine;
    case StylePlume::tiret_point_point: return Qt::DashDotDotLine;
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
  // The image is declared outside this block because the metrics below still use it as their
  // device.
  if (!appareil) {
    mesure = QImage(1, 1, QImage::Format_RGB32);
    appareil = &mesure;
  }
  const QFontMetricsF m(f, appareil);
  const double cellule = m.ascent() + m.descent();
  // With a cell of 120 pixels at size 100, a height of 24 gives 24 * 100 / 120 = 20 pixels. The
  // sign of the height is ignored.
  const int taille = cellule > 0 ? static_cast<int>(std::lround(std::abs(fonte.hauteur) * 100.0 / cellule))
                                 : std::abs(fonte.hauteur);
  // Qt refuses a pixel size of 0, so a height of 0 or a tiny one ends up at 1.
  f.setPixelSize(std::max(taille, 1));
  return f;
}

// Measures on a throwaway 1 by 1 image, so the width does not depend on a screen or an open
// painter; it is rounded to the nearest pixel.
int MetriqueQt::largeur(const Fonte& fonte, std::string_view texte) const {
  QImage mesure(1, 1, QImage::Format_RGB32);
  const QFontMetricsF m(police_qt(fonte, &mesure), &mesure);
  return static_cast<int>(std::lround(m.horizontalAdvance(qtexte(texte))));
}

// The text plays no part: the result is the font's cell height, equal for a short, a long or an
// empty string.
int MetriqueQt::hauteur(const Fonte& fonte, std::string_view) const {
  QImage mesure(1, 1, QImage::Format_RGB32);
  const QFontMetricsF m(police_qt(fonte, &mesure), &mesure);
  return static_cast<int>(std::lround(m.ascent() + m.descent()));
}

// The pixel size police_qt chose: the em of the font drawn on screen.
int MetriqueQt::hauteur_em(const Fonte& fonte) const {
  // police_qt never goes below one pixel, so a height of zero has to be answered here.
  if (fonte.hauteur == 0) return 0;
  return police_qt(fonte).pixelSize();
}

QtCanvas::QtCanvas(QPainter& painter, bool vectoriel, bool tampons)
    : p_(painter), vectoriel_(vectoriel), tampons_(tampons) {
  // Smoothing is for vector output; bitmap output stays unsmoothed, in keeping with the stamps,
  // whose pixels are either opaque or empty.
  p_.setRenderHint(QPainter::Antialiasing, vectoriel_);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
}

// In mask mode white leaves the background as it is and black gives black. Bitmaps get this by a
// bitwise AND, vector output by multiplying, which agrees at these two ends.
void QtCanvas::appliquer_mode(QPainter& p, ModePlume mode) const {
  if (mode == ModePlume::masque)
    p.setCompositionMode(vectoriel_ ? QPainter::CompositionMode_Multiply
                                    : QPainter::RasterOp_SourceAndDestination);
  else
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void QtCanvas::appliquer_plume(QPainter& p, bool avec_brosse) const {
  QPen pen(qcouleur(plume_.couleur));
  // Qt takes a width of 0 as a cosmetic pen that ignores scaling, hence the minimum of 1.
  pen.setWidth(std::max(plume_.epaisseur, 1));
  pen.setStyle(style_qt(plume_.style));
  // A flat cap would leave out the end point of a thin line; the square cap includes it.
  pen.setCapStyle(plume_.epaisseur > 1 ? Qt::RoundCap : Qt::SquareCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  // Lines and polylines pass false, so a brush left over from an earlier shape cannot fill them.
  if (avec_brosse && brosse_.style == StyleBrosse::plein) p.setBrush(qcouleur(brosse_.couleur));
  else p.setBrush(Qt::NoBrush);
  appliquer_mode(p, plume_.mode);
}

// The toolkit rectangles and ellipse boxes leave out their right and bottom line.
void QtCanvas::tracer(QPainter& p, Forme f, std::span<const Point> pts) const {
  appliquer_plume(p, true);
  switch (f) {
    case Forme::polygone: p.drawPolygon(polygone_qt(pts)); break;
    case Forme::rectangle:
      // The outline covers one pixel more than the QRect's width: from 10 to 20 the width is 9 and
      // the pixels 10 to 19 are drawn. Rectangles and ellipses need two points, top left then
      // bottom right.
      p.drawRect(QRect(pts[0].x, pts[0].y, pts[1].x - pts[0].x - 1, pts[1].y - pts[0].y - 1));
      break;
    case Forme::ellipse:
      p.drawEllipse(QRect(pts[0].x, pts[0].y, pts[1].x - pts[0].x - 1, pts[1].y - pts[0].y - 1));
      break;
  }
}

// Straight into the pixels of a 32-bit image when nothing transforms or clips the
// painting: the pictures hold only opaque and empty pixels (no smoothing), so a
// copy of the opaque ones, or an AND in mask mode, is exactly what drawing gives.
bool QtCanvas::estamper(int x, int y, const QImage& motif, bool masque) {
  QPaintDevice* appareil = p_.device();
  // The device type must be known before the cast below. A clip or a transform would be bypassed
  // by writing to memory, so the painter has to do those cases.
  if (!appareil || appareil->devType() != QInternal::Image || p_.hasClipping() || !p_.transform().isIdentity())
    return false;
  auto* cible = static_cast<QImage*>(appareil);
  // The loops treat a pixel as one 32-bit QRgb, which holds for these two formats.
  if (cible->format() != QImage::Format_RGB32 && cible->format() != QImage::Format_ARGB32_Premultiplied) return false;
  // The stamp is cut to the image: at x = -3 with a width of 10, columns 0 to 6 are written,
  // starting from the stamp's column 3.
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + motif.width(), cible->width()), y1 = std::min(y + motif.height(), cible->height());
  // Wholly outside the image there is nothing to draw; true tells the caller that the work is
  // done.
  if (x1 <= x0 || y1 <= y0) return true;
  uchar* base = cible->bits();  // once: scanLine would check for sharing on every row
  const qsizetype pas = cible->bytesPerLine();
  const uchar* source = motif.constBits();
  const qsizetype pas_motif = motif.bytesPerLine();
  const int n = x1 - x0;
  for (int j = y0; j < y1; ++j) {
    auto* d = reinterpret_cast<QRgb*>(base + j * pas) + x0;
    const auto* m = reinterpret_cast<const QRgb*>(source + (j - y) * pas_motif) + (x0 - x);
    if (masque) {
      // Stamp pixels in mask mode have full alpha, so the AND leaves the target's alpha byte
      // alone.
      for (int i = 0; i < n; ++i) d[i] &= m[i];
    } else {
      // Only opaque pixels are written: the rest of the page stays untouched in memory.
      for (int i = 0; i < n; ++i)
        if (m[i] >> 24 == 0xFF) d[i] = m[i];
    }
  }
  return true;
}

// Draws a small shape from a stamp, making the stamp on first use. False means that nothing was
// drawn and the caller must call tracer.
bool QtCanvas::tamponner(Forme f, std::span<const Point> pts) {
  if (vectoriel_ || !tampons_ || pts.empty()) return false;
  int g = pts[0].x, h = pts[0].y, d = g, b = h;
  for (const auto& q : pts) g = std::min(g, q.x), h = std::min(h, q.y), d = std::max(d, q.x), b = std::max(b, q.y);
  // Room around the bounding box for half the pen and two spare pixels: a pen of 3 gives 1 + 2 =
  // 3.
  const int marge = plume_.epaisseur / 2 + 2;
  // Larger shapes are drawn directly, which bounds the size of the kept pictures.
  if (d - g > 96 || b - h > 96) return false;
  // The key: the shape relative to its first point, and everything that colours it.
  std::string cle;
  cle.reserve(16 + 8 * pts.size());
  auto ajouter = [&cle](int v) { cle.append(reinterpret_cast<const char*>(&v), sizeof v); };
  ajouter(static_cast<int>(f));
  // Offsets from the first point make the key independent of position, so the same symbol
  // elsewhere on the page finds the same stamp.
  for (const auto& q : pts) ajouter(q.x - pts[0].x), ajouter(q.y - pts[0].y);
  // Whatever changes the result of tracer has to enter the key; a property left out would bring
  // back a stamp drawn with its old value.
  ajouter(plume_.couleur.en_entier()), ajouter(plume_.epaisseur), ajouter(static_cast<int>(plume_.style));
  ajouter(static_cast<int>(plume_.mode));
  // -1 stands for a shape without filling, whatever colour the brush still holds.
  ajouter(brosse_.style == StyleBrosse::plein ? brosse_.couleur.en_entier() : -1);
  auto it = motifs_.find(cle);
  if (it == motifs_.end()) {
    // The whole store is emptied once it holds more than 512 stamps; those still needed are made
    // again on demand.
    if (motifs_.size() > 512) motifs_.clear();
    const bool masque = plume_.mode == ModePlume::masque;
    Motif m;
    // Offset from the first point to the picture's corner. A square from (50, 50) to (60, 60) with
    // a pen of 1 has a margin of 2, an offset of (-2, -2) and a picture of 10 + 4 + 1 = 15 pixels
    // a side.
    m.origine = QPoint(g - marge - pts[0].x, h - marge - pts[0].y);
    m.image = QImage(d - g + 2 * marge + 1, b - h + 2 * marge + 1,
                     masque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // The ground must be neutral: white changes nothing under an AND, and transparent pixels are
    // skipped by estamper.
    m.image.fill(masque ? Qt::white : Qt::transparent);
    QPainter p(&m.image);
    // Smoothed edges would give half-transparent pixels, which estamper does not copy.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Shifts the page coordinates so that the bounding box plus margin starts at the picture's
    // corner; tracer can then take the points unchanged.
    p.translate(-(g - marge), -(h - marge));
    tracer(p, f, pts);
    // The painter must let go of the image before the stamp is moved into the store.
    p.end();
    it = motifs_.emplace(std::move(cle), std::move(m)).first;
  }
  const int x = pts[0].x + it->second.origine.x(), y = pts[0].y + it->second.origine.y();
  const bool masque = plume_.mode == ModePlume::masque;
  // When direct copying is not possible, for instance under a clip or a transform, the painter
  // draws the same stamp.
  if (!estamper(x, y, it->second.image, masque)) {
    p_.setCompositionMode(masque ? QPainter::RasterOp_SourceAndDestination : QPainter::CompositionMode_SourceOver);
    p_.drawImage(x, y, it->second.image);
  }
  return true;
}

// Short way for a thin, solid, horizontal or vertical line in mask mode: an AND on the pixels in
// place of a painter call. The target must meet the same conditions as in estamper.
bool QtCanvas::masquer_trait(Point a, Point b) {
  if (vectoriel_ || !tampons_ || plume_.mode != ModePlume::masque || plume_.epaisseur > 1 ||
      plume_.style != StylePlume::plein || (a.x != b.x && a.y != b.y))
    return false;
  QPaintDevice* appareil = p_.device();
  if (!appareil || appareil->devType() != QInternal::Image || p_.hasClipping() || !p_.transform().isIdentity())
    return false;
  auto* cible = static_cast<QImage*>(appareil);
  if (cible->format() != QImage::Format_RGB32 && cible->format() != QImage::Format_ARGB32_Premultiplied) return false;
  // Both ends belong to the line, so the bounds are inclusive. A line wholly off the image gives a
  // start beyond its end, and the loops do nothing.
  const int x0 = std::max(std::min(a.x, b.x), 0), x1 = std::min(std::max(a.x, b.x), cible->width() - 1);
  const int y0 = std::max(std::min(a.y, b.y), 0), y1 = std::min(std::max(a.y, b.y), cible->height() - 1);
  // qRgb sets the alpha byte to 255, so the AND below keeps the target's alpha.
  const QRgb c = qRgb(plume_.couleur.r, plume_.couleur.g, plume_.couleur.b);
  uchar* base = cible->bits();
  const qsizetype pas = cible->bytesPerLine();
  for (int j = y0; j <= y1; ++j) {
    auto* d = reinterpret_cast<QRgb*>(base + j * pas);
    for (int i = x0; i <= x1; ++i) d[i] &= c;
  }
  return true;
}

void QtCanvas::ligne(Point a, Point b) {
  if (masquer_trait(a, b)) return;
  appliquer_plume(p_, false);
  p_.drawLine(a.x, a.y, b.x, b.y);
}

void QtCanvas::polyligne(std::span<const Point> pts) {
  // A single point makes no line; an empty list stops here too.
  if (pts.size() < 2) return;
  appliquer_plume(p_, false);
  p_.drawPolyline(polygone_qt(pts));
}

void QtCanvas::polygone(std::span<const Point> pts) {
  if (pts.size() < 2) return;
  if (!tamponner(Forme::polygone, pts)) tracer(p_, Forme::polygone, pts);
}

void QtCanvas::rectangle(const Rect& r) {
  const Point coins[2] = {{r.gauche, r.haut}, {r.droite, r.bas}};
  // The corners go in the order tracer expects. They also form the stamp key, so equal sizes share
  // a stamp.
  if (!tamponner(Forme::rectangle, coins)) tracer(p_, Forme::rectangle, coins);
}

void QtCanvas::remplir_rectangle(const Rect& r) {
  if (brosse_.style != StyleBrosse::plein) return;
  // The filling covers what lies below even when the pen is in mask mode, so the mode is set
  // explicitly.
  p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p_.fillRect(QRect(r.gauche, r.haut, r.largeur(), r.hauteur()), qcouleur(brosse_.couleur));
}

void QtCanvas::image(const Rect& cible, const ImageRGB& image) {
  // An empty source or target leaves nothing to scale, so it returns before allocating.
  if (image.largeur <= 0 || image.hauteur <= 0 || cible.largeur() <= 0 || cible.hauteur() <= 0) return;
  QImage q(image.largeur, image.hauteur, QImage::Format_RGB32);
  for (int y = 0; y < image.hauteur; ++y) {
    // Each row is fetched by scanLine, since QImage decides where rows start in memory.
    auto* ligne = reinterpret_cast<QRgb*>(q.scanLine(y));
    for (int x = 0; x < image.largeur; ++x) {
      const Couleur c = image.at(x, y);
      ligne[x] = qRgb(c.r, c.g, c.b);
    }
  }
  p_.save();
  p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Without smoothing, an enlarged picture keeps sharp blocks of its own colours; save and restore
  // confine the setting to this call.
  p_.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p_.drawImage(QRect(cible.gauche, cible.haut, cible.largeur(), cible.hauteur()), q);
  p_.restore();
}

void QtCanvas::ellipse(const Rect& b) {
  const Point coins[2] = {{b.gauche, b.haut}, {b.droite, b.bas}};
  if (!tamponner(Forme::ellipse, coins)) tracer(p_, Forme::ellipse, coins);
}

const QFont& QtCanvas::police() {
  PoliceMemorisee& m = police_;
  // Colour and orientation are not compared because dessiner_texte applies them when drawing;
  // changing them does not cost a new font. The returned reference shows the new font after a
  // later rebuild.
  if (!m.valide || m.nom != fonte_.nom || m.hauteur != fonte_.hauteur || m.gras != fonte_.gras ||
      m.italique != fonte_.italique) {
    m.police = police_qt(fonte_, p_.device());
    const QFontMetricsF mesure(m.police, p_.device());
    m.ascent = mesure.ascent();
    m.descent = mesure.descent();
    m.nom = fonte_.nom;
    m.hauteur = fonte_.hauteur;
    m.gras = fonte_.gras;
    m.italique = fonte_.italique;
    m.valide = true;
  }
  return m.police;
}

// Draws one line of text with its anchor at pt, turned by the font's orientation, over a filled
// box when the brush is solid.
void QtCanvas::dessiner_texte(Point pt, std::string_view texte, const Alignement& a) {
  if (texte.empty()) return;
  const QFont& f = police();
  // Read after the call to police, which refreshes these values when the font has changed.
  const double ascent = police_.ascent, descent = police_.descent;
  const QString s = qtexte(texte);
  // The width only when the alignment or the box needs it: many labels need neither.
  const bool mesurer = a.h != AlignH::gauche || brosse_.style == StyleBrosse::plein;
  const double w = mesurer ? QFontMetricsF(f, p_.device()).horizontalAdvance(s) : 0;
  // Shift from the anchor to the text's left edge: a width of 40 gives -20 centred and -40 aligned
  // right.
  const double dx = a.h == AlignH::centre ? -w / 2 : a.h == AlignH::droite ? -w : 0;
  // drawText wants the baseline. With top alignment it lies one ascent below the anchor, with
  // bottom alignment one descent above; otherwise it is the anchor itself.
  const double base = a.v == AlignV::haut ? ascent : a.v == AlignV::bas ? -descent : 0;
  const QPainter::CompositionMode mode = p_.compositionMode();
  // Text covers its background even when a shape drawn before left the mask mode on; the former
  // mode returns at the end.
  p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // Every primitive sets its own pen and brush: only the turn needs the painter saved.
  const bool tourne = fonte_.orientation != 0;
  QPointF origine(pt.x, pt.y);
  if (tourne) {
    p_.save();
    p_.translate(origine);
    // The orientation is in tenths of a degree, counted anticlockwise, while Qt turns clockwise:
    // 900 becomes rotate(-90).
    p_.rotate(-fonte_.orientation / 10.0);
    // After the shift the anchor is the origin, so that the text turns about it.
    origine = QPointF(0, 0);
  }
  if (brosse_.style == StyleBrosse::plein)
    p_.fillRect(QRectF(origine.x() + dx, origine.y() + base - ascent, w, ascent + descent),
                qcouleur(brosse_.couleur));
  p_.setFont(f);
  p_.setPen(qcouleur(fonte_.couleur));
  p_.drawText(QPointF(origine.x() + dx, origine.y() + base), s);
  if (tourne) p_.restore();
  p_.setCompositionMode(mode);
}

void QtCanvas::texte(int x, int y, std::string_view t) { dessiner_texte({x, y}, t, alignement_); }

void QtCanvas::texte_rect(const Rect& r, std::string_view t, AlignH h) {
  // Centres the line vertically: a top of 10, a height of 30 and a text height of 16 give 10 + 14
  // / 2 = 17.
  const int haut = r.haut + (r.hauteur() - hauteur_texte(t)) / 2;
  const int x = h == AlignH::centre ? (r.gauche + r.droite) / 2 : h == AlignH::droite ? r.droite : r.gauche;
  const int o = fonte_.orientation;
  // Text in a box is always level; the orientation is set aside for this call and put back
  // afterwards.
  fonte_.orientation = 0;
  dessiner_texte({x, haut}, t, Alignement{h, AlignV::haut});
  fonte_.orientation = o;
}

int QtCanvas::largeur_texte(std::string_view t) {
  // Measures with the font and device that dessiner_texte uses, so the width matches the drawn
  // text before rounding; MetriqueQt measures on its own small image instead.
  const QFontMetricsF m(police(), p_.device());
  return static_cast<int>(std::lround(m.horizontalAdvance(qtexte(t))));
}

int QtCanvas::hauteur_texte(std::string_view) {
  const QFontMetricsF m(police(), p_.device());
  // Ascent plus descent of the current font, whatever the text; texte_rect relies on it for
  // centring.
  return static_cast<int>(std::lround(m.ascent() + m.descent()));
}

}  // namespace ionaris
