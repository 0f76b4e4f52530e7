#pragma once
// The keys and header gestures of the table: the Piper letters toggled from
// the keyboard, the columns frozen by a double click on a header, and the
// column navigation buttons.

#include <optional>
#include <string>
#include <string_view>

namespace ionaris {

class AnalysisTable;
struct ContexteEdition;

// The "Piper" cell once `lettre` (A, C or L, either case) is toggled: removed
// when present, added when absent, then rebuilt from "C", "A", "L" in that
// order. Nothing for any other key.
std::optional<std::string> lettres_piper(std::string_view cellule, char lettre);
// The same on the table, as one step of the history; false (nothing done)
// for a key that is not one of the three letters.
bool basculer_lettre_piper(ContexteEdition& ctx, int col, int lig, char lettre);

// Frozen columns after a double click on the header `entete` with `figees`
// frozen; nothing for a header that does not freeze.
std::optional<int> figees_apres_double_clic(std::string_view entete, int figees);

enum class Navigation { debut, gauche, droite, fin, cations, anions };
// The first visible column after a navigation button, the first visible
// column being `premiere` and `figees` columns frozen at the left.
int colonne_navigation(const AnalysisTable& t, Navigation bouton, int premiere, int figees);

}  // namespace ionaris
