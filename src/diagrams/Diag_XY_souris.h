#pragma once
// What the mouse asks of the XY diagram: the drawn analysis nearest to a position,
// a label dropped somewhere, and the data values under a position.

#include "core/table/Document.h"
#include "diagrams/DiagramCanvas.h"
#include "diagrams/Diag_XY.h"

namespace ionaris {

inline constexpr long long limite_point_xy = 500000;
inline constexpr long long limite_etiquette_xy = 1000;

// Over the points of the last drawing that were drawn, the first with the smallest
// squared logical distance below the limit (to the label position with
// `etiquettes`); 0 when none is near. Points left out are never picked.
int point_proche_xy(const Document& doc, const std::vector<int>& lignes_tracees, Point logique,
                    bool etiquettes);

// The rows drawn by the last drawing, in order (the window keeps them).
std::vector<int> lignes_tracees(const PointsTables& pts, bool panneau_frequences);

// A label released at a logical position: moved, its text above the leader.
void deplacer_etiquette_xy(Document& doc, int ligne, Point logique);

// Shift + click: the data values at a logical position, on linear and
// logarithmic axes alike.
struct ValeursPosition {
  double x = 0, y = 0;
};
ValeursPosition valeurs_position(const Document& doc, const ReglagesXY& r, Point logique, char sep);

}  // namespace ionaris
