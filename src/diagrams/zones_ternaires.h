#pragma once
// The zones of a ternary diagram: straight lines cut the big triangle into
// elementary surfaces; a surface is named by its signature, the side of every
// line it lies on; the zone table gives each signature a group and a text.
//
// Everything here is in the logical units of the screen page (thousandths of the
// page width, y downwards), in the unmirrored frame, without the print shift: a
// point's zone depends on its values only, never on a page size or a picture.

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/table/GrilleTexte.h"

namespace ionaris {

// y = m x + c through (X1, Y1) and (X2, Y2); X2 − X1 is taken as 1 when X1 = X2.
struct DroiteZone {
  double m = 0, c = 0;
};
DroiteZone droite_zone(double x1, double y1, double x2, double y2);
// Rows 1 .. of the line table; cells that are not numbers count as 0.
std::vector<DroiteZone> droites_zones(const GrilleTexte& lignes);
// Line i (from 1) is named "A" + (i − 1).
char lettre_droite(int i);

// "+A-B+C": "+" when y ≥ m x + c (a point on a line is "+").
std::string signature(const std::vector<DroiteZone>& droites, double x, double y);

struct ZoneDuPoint {
  std::string groupe = "30";  // a signature no zone row has: group "30"
  std::string texte;
  int rang = 0;  // zone table row, 0 for none
};

// The zone test, with the zone table's signatures looked up once.
class TestZones {
 public:
  TestZones(const GrilleTexte& lignes, const GrilleTexte& zones);
  std::string signature(double x, double y) const { return ionaris::signature(droites_, x, y); }
  // The first zone row whose signature is the point's.
  ZoneDuPoint zone_du_point(double x, double y) const;
  int nb_droites() const { return static_cast<int>(droites_.size()); }

 private:
  std::vector<DroiteZone> droites_;
  const GrilleTexte& zones_;
  std::unordered_map<std::string, int> rangs_;
};

// --- the scan of the big triangle -------------------------------------------------
// Samples every 2 units, y = 124 .. 900, x = 53 .. 949, inside the triangle whose
// edges pass through (500, 120).
bool dans_grand_triangle(int x, int y);
template <class F>
void parcourir_triangle(F&& f) {
  for (int y = 124; y <= 900; y += 2)
    for (int x = 53; x <= 949; x += 2)
      if (dans_grand_triangle(x, y)) f(x, y);
}
// Every signature met inside the triangle, sorted.
std::set<std::string> signatures_triangle(const std::vector<DroiteZone>& droites);

// The zone table rebuilt from the signatures: row j = j, signature j, group
// k − j + 1, text "g" + group; groups stop at 30 (there are only 30), so beyond
// 30 surfaces the first ones share group 30.
inline constexpr int groupe_maximal = 30;
void reconstruire_zones(GrilleTexte& zones, const std::set<std::string>& signatures);

// The double click on a column: rows exchanged whole by a diminishing-gap
// exchange sort, columns "n", "Groupe", "X", "Y" as numbers, the others as text;
// column "n" renumbered afterwards.
void trier_zones(GrilleTexte& zones, int colonne, bool croissant);

}  // namespace ionaris
