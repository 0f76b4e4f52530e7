#pragma once
// What the mouse asks of the Piper diagram: the analysis point or label nearest
// to a device position, and the labels put back on their points.

#include "core/table/Document.h"
#include "diagrams/DiagramCanvas.h"
#include "diagrams/DiagramPage.h"

namespace ionaris {

struct PointProche {
  int ligne = 0;    // 0: none near enough
  char figure = 0;  // 'C', 'A' or 'B' (the diamond, "L" in the Piper cell)
  bool operator==(const PointProche&) const = default;
};

inline constexpr long long limite_etiquette = 1000;
inline constexpr long long limite_point = 500000;

// Over analyses 1..nb and their three records: the smallest squared distance in
// device pixels, below the limit, first found on ties. With `etiquettes` (dragging
// in label mode) the labels are compared instead of the points, a moved label at
// (dim(x), dim(y + d)).
PointProche point_proche(const Document& doc, const DiagramPage& page, int d, Point souris,
                         bool etiquettes);

// The records of one figure letter ('C', 'A', 'B' or 'L').
TableEtiquettes& table_figure(Document& doc, char figure);
const TableEtiquettes& table_figure(const Document& doc, char figure);

// Every moved flag of the three tables cleared.
void effacer_etiquettes(Document& doc);

// A label dropped at a device position: moved, at its logical place.
void deplacer_etiquette(Document& doc, const DiagramPage& page, PointProche cible, Point souris);

// The marker letter of a figure in the "Piper" cell and the group dialog.
inline char lettre_repere(char figure) { return figure == 'B' ? 'L' : figure; }

}  // namespace ionaris
