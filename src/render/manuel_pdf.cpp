/*
 * Lays Markdown out as an A4 PDF with numbered pages. The document is one tall strip of text
 * measured in points, and each page shows the slice at its own height, scaled from points to
 * device pixels.
 */
#include "render/manuel_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace ionaris {

bool ecrire_manuel_pdf(const QString& markdown, const QString& titre, const QString& pdf, QString* erreur) {
  QPdfWriter ecrivain(pdf);
  ecrivain.setTitle(titre);
  ecrivain.setCreator("Ionaris");
  ecrivain.setResolution(300);
  ecrivain.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                     QPageLayout::Millimeter));
  QTextDocument doc;
  doc.setDocumentMargin(0);
  QFont f("DejaVu Sans");
  f.setPointSizeF(10);
  doc.setDefaultFont(f);
  doc.setDefaultStyleSheet("h1 { color: #15458f; } h2 { color: #15458f; } code { font-family: 'DejaVu Sans Mono'; }");
  doc.setMarkdown(markdown);

  QPainter p;
  if (!p.begin(&ecrivain)) {
    if (erreur) *erreur = "cannot write " + pdf;
    return false;
  }
  // The text is laid out in points on a page of the printable size, and scaled to the device.
  const QRect zone = ecrivain.pageLayout().paintRectPixels(ecrivain.resolution());
  const double echelle = ecrivain.resolution() / 72.0;
  // The 24 points taken off the height leave room for the footer: a gap of 8 and a line of 16.
  const QSizeF page(zone.width() / echelle, zone.height() / echelle - 24);
  doc.setPageSize(page);
  // Counted after setPageSize, since the count depends on the page's size.
  const int pages = doc.pageCount();
  for (int i = 0; i < pages; ++i) {
    if (i > 0) ecrivain.newPage();
    p.save();
    p.scale(echelle, echelle);
    // The second page (i = 1) moves the strip up by one page height; the clip then hides the
    // neighbouring slices.
    p.translate(0, -i * page.height());
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = QRectF(0, i * page.height(), page.width(), page.height());
    p.setClipRect(ctx.clip);
    doc.documentLayout()->draw(&p, ctx);
    // Undoes the scale, shift and clip, which would otherwise misplace the footer and cut it off.
    p.restore();
    // The page number, in the device's own units (its fonts are already sized for it).
    QFont pied = f;
    pied.setPointSizeF(8);
    p.setFont(pied);
    p.drawText(QRectF(0, (page.height() + 8) * echelle, zone.width(), 16 * echelle), Qt::AlignCenter,
               titre + "  —  " + QString::number(i + 1) + " / " + QString::number(pages));
  }
  return p.end();
}

}  // namespace ionaris
