#pragma once
// What the group dialog and the style grids do to the table and the grids: giving
// a point or a zone of points a group or a label, the toggles and the F9 copy of
// the style grids, their synchronisation, and the help lines of each column.
// The dialog itself only binds these to its buttons.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/table/AnalysisTable.h"
#include "core/table/GrilleTexte.h"
#include "diagrams/DiagramCanvas.h"
#include "diagrams/styles_groupe.h"

namespace ionaris {

class MessageCatalogue;

class Interaction;

// Whether analysis `ligne` lies inside the zone drawn on the diagram.
using DansZone = std::function<bool(int ligne)>;

// affecter_au_nouveau_groupe: one of the analysis's plotted points (device units
// of the screen image) has the marker colour on the image.
bool affecter_au_nouveau_groupe(std::span<const Point> points_traces,
                                const std::function<std::optional<Couleur>(Point)>& pixel,
                                Couleur couleur_repere);

// The dialog's state, filled by the calling window.
struct ChoixGroupe {
  std::string fiche;         // "Piper", "XY" or "Riverside" (Label_Form)
  std::string repere;        // marker letter of the clicked point ("C", "A", "L")
  bool lot = false;          // a zone was drawn instead of one point clicked
  int ligne_courante = 0;    // the table row of the clicked analysis
};

// Every analysis inside the zone whose group is shown takes `groupe`. Returns the count.
int affecte_lot_groupe(AnalysisTable& table, Interaction& ui, const GrilleTexte& styles,
                       const std::string& groupe, const DansZone& dans_zone);
// "Ok": the current row (or, in batch mode, the zone) takes the group of the
// selected style row; the batch flag is cleared.
void valider_groupe(AnalysisTable& table, Interaction& ui, ChoixGroupe& choix,
                    const GrilleTexte& styles, int ligne_grille, const DansZone& dans_zone);

// The marker letters of a "Piper" cell in the order "C", "A", "L", each once.
std::string lettres_canoniques(const std::string& cellule);
// The letter added (afficher) or removed.
std::string basculer_lettre(const std::string& cellule, const std::string& lettre, bool afficher);
// "afficher"/"Effacer" over the zone: "XY" cells := "oui" or empty; "Piper" cells
// gain or lose the letter and are put in canonical order. Returns the count.
int affecte_lot_sigle(AnalysisTable& table, const ChoixGroupe& choix, bool afficher,
                      const DansZone& dans_zone);
// "afficher"/"Effacer": batch → affecte_lot_sigle; single Piper → the current row's
// "Piper" cell gains or loses the clicked letter; single XY → its "XY" cell. Only for
// "Piper", and for "XY" when the table has an "XY" column; other windows just close.
void valider_sigle(AnalysisTable& table, ChoixGroupe& choix, bool afficher, const DansZone& dans_zone);

// --- style grid editing --------------------------------------------------------
// Double click: columns "Affiche", "Penché", "Plein", "Croix" toggle between "x" and
// empty. False for other cells.
bool basculer_cellule(GrilleTexte& styles, int col, int lig);

// F9 on one cell: columns 2..9 copy the text to every row below after confirming
// "<text or '< > '>" + message 303; columns 0 and 1 copy the group's fill or border
// colour to every group below after confirming " couleur". False when refused or
// not applicable.
bool copier_vers_le_bas(GrilleTexte& styles, Palette& palette, int col, int lig,
                        Interaction& ui, const MessageCatalogue& messages);

// Leaving one grid: the ten columns of rows 1..30 go to the others, and the legend
// texts to column 1 of the group table.
void synchroniser_grilles(const GrilleTexte& source, std::span<GrilleTexte* const> autres,
                          GrilleTexte* table_groupes);

// The message numbers of the help lines for the column under the mouse (empty for
// other columns); at most three lines.
std::vector<int> aide_grille_styles(const GrilleTexte& styles, int col);

}  // namespace ionaris
