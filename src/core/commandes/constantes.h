#pragma once
// What the constants window shows about the equilibrium table, without any
// window: the search, the cell colours, the help lines, the clipboard text, the
// decimal-separator notice.

#include <array>
#include <string>

#include "core/table/GrilleTexte.h"

namespace ionaris {

class MessageCatalogue;

// Next ("suivant": from the row below `courante` down) or previous (from the row
// above up) row whose "minéral_ions" or "équilibre" cell holds `texte`, compared
// in upper case; -1 when none.
int chercher_equilibre(const GrilleTexte& grille, const std::string& texte, int courante, bool suivant);

enum class CouleurCellule { aucune, aqua, lime };
// Van't Hoff rows on aqua in "Log(K(T))" and "dH"; constant rows on lime in
// "Log(K(T))"; the first three columns of the solution-species rows on aqua.
CouleurCellule couleur_equilibre(const GrilleTexte& grille, int col, int lig, int debut_phases);

using LignesAide = std::array<std::string, 3>;
// The three help lines over a cell of the table.
LignesAide aide_cellule(const GrilleTexte& grille, int col, int lig, const MessageCatalogue& m);
LignesAide aide_enregistrer(const MessageCatalogue& m);
LignesAide aide_presse_papier(const MessageCatalogue& m);

// The header row then rows `lig1`..`lig2`, restricted to columns `col1`..`col2`,
// each cell followed by a tab, one line per row.
std::string texte_selection(const GrilleTexte& grille, int col1, int lig1, int col2, int lig2);

// Message 516 for a comma, 517 for a point, else 518 + the separator + ">".
std::string avis_separateur(char sep, const MessageCatalogue& m);

}  // namespace ionaris
