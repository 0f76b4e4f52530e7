#pragma once
// The "Ternaire" mode of the Piper diagram: three chosen quantities in one large
// triangle, cut into zones by straight lines, with zone texts.

#include <string>
#include <vector>

#include "diagrams/Diag_piper.h"
#include "diagrams/Diag_piper_points.h"

namespace ionaris {

// The zone lines (current line row red while the zone panel is shown), every
// analysis that can be placed, and the zone texts. Analyses that cannot be placed
// are named in one message of `res.informations` (screen drawings only).
void dessiner_ternaire(EtatDessinPiper& e, const Figure& f, const ColonnesDessinPiper& col,
                       char mode, ResultatDessin& res);

// The three names on the triangle (their places follow the symmetry) and the
// scale numbers of the cation triangle, or of the anion triangle with symmetry.
void dessiner_noms_ternaire(EtatDessinPiper& e);

// A line cut into k equal pieces (k = round(length ÷ piece) plus one when even):
// pieces 1, 3, 5, … drawn, so both ends are.
std::vector<std::pair<Point, Point>> tirets_zone(Point a, Point b, int piece);

// The ternary diagram of a description, as "ionaris-cli draw ternary" and the
// window's "Ternaire" mode draw it.
ReglagesPiper reglages_ternaire(const DescriptionTernaire& d);

}  // namespace ionaris
