/*
 * Finds the analysis point or label nearest to the mouse and updates the label records after a
 * drag. point_proche returns a row and a figure letter, with which deplacer_etiquette reaches the
 * same record through table_figure. The search compares positions stored in the records, so these
 * must be filled in beforehand.
 */
#include "diagrams/Diag_piper_souris.h"

#include <algorithm>

namespace ionaris {

TableEtiquettes& table_figure(Document& doc, char figure) {
  if (figure == 'C') return doc.piper_etiquettes_C;
  if (figure == 'A') return doc.piper_etiquettes_A;
  return doc.piper_etiquettes_L;
}

const TableEtiquettes& table_figure(const Document& doc, char figure) {
  return table_figure(const_cast<Document&>(doc), figure);
}

PointProche point_proche(const Document& doc, const DiagramPage& page, int d, Point souris,
                         bool etiquettes) {
  PointProche meilleur;
  // The limits are squared distances: 1000 is about 31 pixels, 500000 about 707.
  long long min = etiquettes ? limite_etiquette : limite_point;
  const int n = std::min(doc.table.nb_analyses, TableEtiquettes::indice_max);
  for (int r = 1; r <= n; ++r) {
    for (char f : {'C', 'A', 'B'}) {
      const EtiquetteAnalyse& e = table_figure(doc, f)[r];
      Point p{e.point_x, e.point_y};
      // An unmoved label's position is already in device pixels; only a moved one needs scaling
      // and the shift.
      if (etiquettes)
        p = e.deplacee ? Point{page.dim(e.etiquette_x), page.dim(e.etiquette_y + d)}
                       : Point{e.etiquette_x, e.etiquette_y};
      const long long dx = p.x - souris.x, dy = p.y - souris.y;
      const long long d2 = dx * dx + dy * dy;
      if (d2 < min) {
        min = d2;
        meilleur = {r, f};
      }
    }
  }
  return meilleur;
}

void effacer_etiquettes(Document& doc) {
  doc.piper_etiquettes_A.reinitialiser();
  doc.piper_etiquettes_L.reinitialiser();
  doc.piper_etiquettes_C.reinitialiser();
}

void deplacer_etiquette(Document& doc, const DiagramPage& page, PointProche cible, Point souris) {
  // Row 0, the "none near enough" answer, must not reach the table.
  if (!TableEtiquettes::indice_valide(cible.ligne)) return;
  EtiquetteAnalyse& e = table_figure(doc, cible.figure)[cible.ligne];
  e.deplacee = true;
  e.etiquette_x = page.mid(souris.x);
  e.etiquette_y = page.mid(souris.y);
}

}  // namespace ionaris
