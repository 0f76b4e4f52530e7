/*
 * Writes group names and marker letters into the rows of the analysis table, and toggles, copies
 * and synchronises the grids of group styles. A zone is treated by going through rows 1 to
 * `nb_analyses` and asking the caller's predicate about each one; a single click uses the row kept
 * in the dialog state. The group path clears the batch flag once the zone is done, while the label
 * path leaves it set. Row 0 of a style grid holds the headers, so editing starts at row 1.
 */
#include "diagrams/groupe_choix.h"

#include <algorithm>

#include "core/Interaction.h"
#include "core/base/cellules.h"
#include "core/base/messages_programme.h"

namespace ionaris {

// A point for which `pixel` gives no colour counts as no match, and an analysis without plotted
// points gives false. The colours must be exactly equal.
bool affecter_au_nouveau_groupe(std::span<const Point> points_traces,
                                const std::function<std::optional<Couleur>(Point)>& pixel,
                                Couleur couleur_repere) {
  return std::any_of(points_traces.begin(), points_traces.end(), [&](Point p) {
    const auto c = pixel(p);
    return c && *c == couleur_repere;
  });
}

int affecte_lot_groupe(AnalysisTable& table, Interaction& ui, const GrilleTexte& styles,
                       const std::string& groupe, const DansZone& dans_zone) {
  const int col = table.indice_colonne("Groupe", ui);
  if (col < 0) return 0;
  int n = 0;
  for (int lig = 1; lig <= table.nb_analyses; ++lig) {
    // The group is tested before the zone: a hidden point that lies inside the drawn zone keeps
    // its group.
    if (!groupe_affiche(styles, table.cellule(col, lig)) || !dans_zone(lig)) continue;
    table.ecrire(col, lig, groupe);
    ++n;
  }
  return n;
}

void valider_groupe(AnalysisTable& table, Interaction& ui, ChoixGroupe& choix,
                    const GrilleTexte& styles, int ligne_grille, const DansZone& dans_zone) {
  // Without a valid style row nothing is written, and the batch flag stays set for the next try.
  if (ligne_grille < 1 || ligne_grille >= styles.nb_lignes()) return;
  const std::string groupe = styles.cellule(col_gr, ligne_grille);
  if (choix.lot) {
    affecte_lot_groupe(table, ui, styles, groupe, dans_zone);
    choix.lot = false;
    return;
  }
  const int col = table.indice_colonne("Groupe", ui);
  if (col >= 0 && table.est_analyse(choix.ligne_courante)) table.ecrire(col, choix.ligne_courante, groupe);
}

std::string lettres_canoniques(const std::string& cellule) {
  // Walking the fixed order instead of the cell sorts the letters, merges repeats and drops other
  // characters: "LCC" gives "CL".
  std::string r;
  for (char l : {'C', 'A', 'L'})
    if (cellule.find(l) != std::string::npos) r.push_back(l);
  return r;
}

std::string basculer_lettre(const std::string& cellule, const std::string& lettre, bool afficher) {
  // An empty letter must stop here: it is found at position 0 and erasing it removes nothing, so
  // the loop below would never end.
  if (lettre.empty()) return cellule;
  std::string r = cellule;
  if (afficher) {
    if (r.find(lettre) == std::string::npos) r += lettre;
    return r;
  }
  // Removes repeats too: "CAC" without "C" gives "A".
  for (auto p = r.find(lettre); p != std::string::npos; p = r.find(lettre)) r.erase(p, lettre.size());
  return r;
}

namespace {
// Callers test this before the silent column look-up, so that its index is that of an existing
// column. "Riverside" gives false.
bool sigle_possible(const AnalysisTable& table, const std::string& fiche) {
  return fiche == "Piper" ? table.colonne_existe("Piper") : fiche == "XY" && table.colonne_existe("XY");
}
}  // namespace

int affecte_lot_sigle(AnalysisTable& table, const ChoixGroupe& choix, bool afficher,
                      const DansZone& dans_zone) {
  if (!sigle_possible(table, choix.fiche)) return 0;
  const int col = table.indice_colonne_silencieux(choix.fiche);
  int n = 0;
  for (int lig = 1; lig <= table.nb_analyses; ++lig) {
    if (!dans_zone(lig)) continue;
    if (choix.fiche == "XY") {
      table.ecrire(col, lig, afficher ? "oui" : "");
    } else {
      // Adding "A" to "L" gives "LA", put in order as "AL". The single click in valider_sigle
      // keeps "LA".
      table.ecrire(col, lig, lettres_canoniques(basculer_lettre(table.cellule(col, lig), choix.repere, afficher)));
    }
    ++n;
  }
  return n;
}

void valider_sigle(AnalysisTable& table, ChoixGroupe& choix, bool afficher, const DansZone& dans_zone) {
  if (!sigle_possible(table, choix.fiche)) return;
  if (choix.lot) {
    affecte_lot_sigle(table, choix, afficher, dans_zone);
    return;
  }
  if (!table.est_analyse(choix.ligne_courante)) return;
  const int col = table.indice_colonne_silencieux(choix.fiche);
  if (choix.fiche == "XY") {
    table.ecrire(col, choix.ligne_courante, afficher ? "oui" : "");
  } else {
    table.ecrire(col, choix.ligne_courante,
                 basculer_lettre(table.cellule(col, choix.ligne_courante), choix.repere, afficher));
  }
}

bool basculer_cellule(GrilleTexte& styles, int col, int lig) {
  if (lig < 1 || lig >= styles.nb_lignes()) return false;
  if (col != col_affiche && col != col_penche && col != col_plein && col != col_croix) return false;
  // Whatever text the cell holds is cleared, not just an "x".
  styles.ecrire(col, lig, est_vide(styles.cellule(col, lig)) ? "x" : "");
  return true;
}

bool copier_vers_le_bas(GrilleTexte& styles, Palette& palette, int col, int lig,
                        Interaction& ui, const MessageCatalogue& messages) {
  const int dernier = std::min(styles.nb_lignes() - 1, nb_groupes);
  if (lig < 1 || lig > dernier || col < 0 || col >= nb_colonnes_style) return false;
  if (col >= col_legende) {
    const std::string& t = styles.cellule(col, lig);
    if (!ui.confirmation((t.empty() ? std::string("< > ") : t) + messages.message(303))) return false;
    // A copy, because `t` may refer into the grid that the loop writes.
    const std::string valeur = t;
    for (int r = lig + 1; r <= dernier; ++r) styles.ecrire(col, r, valeur);
    return true;
  }
  if (!ui.confirmation(" " + messages.message(avis::couleur))) return false;
  // Colours belong to the palette, indexed by group, so this loop runs to `nb_groupes` even when
  // the grid has fewer rows.
  for (int r = lig + 1; r <= nb_groupes; ++r) {
    if (col == col_gr) palette[r].fond = palette[lig].fond;
    else palette[r].bord = palette[lig].bord;
  }
  return true;
}

void synchroniser_grilles(const GrilleTexte& source, std::span<GrilleTexte* const> autres,
                          GrilleTexte* table_groupes) {
  for (GrilleTexte* g : autres) {
    // The source may be in the list, so callers can pass the same list whichever grid was left.
    if (!g || g == &source) continue;
    // A grid only grows here: extra rows or columns it already has are kept.
    if (g->nb_lignes() < nb_groupes + 1 || g->nb_colonnes() < nb_colonnes_style)
      g->redimensionner(std::max(g->nb_colonnes(), static_cast<int>(nb_colonnes_style)),
                        std::max(g->nb_lignes(), nb_groupes + 1));
    for (int r = 1; r <= nb_groupes; ++r)
      for (int c = 0; c < nb_colonnes_style; ++c) g->ecrire(c, r, source.cellule(c, r));
  }
  if (table_groupes)
    for (int r = 1; r <= nb_groupes; ++r) table_groupes->ecrire(1, r, source.cellule(col_legende, r));
}

// The column is recognised by its trimmed header, not its index, so changing a header text loses
// its help lines.
std::vector<int> aide_grille_styles(const GrilleTexte& styles, int col) {
  const std::string nom = rogner(styles.cellule(col, 0));
  if (nom == "Affiche") return {657, 658};
  if (nom == "Taille") return {659, 660};
  if (nom == "Gr.") return {661, 662};
  if (nom == "Bord") return {661, 663};
  if (nom == "Polyg.") return {664, 665};
  if (nom == "Penché") return {666, 658};
  if (nom == "Plein") return {667, 658};
  if (nom == "épais.") return {668, 660};
  if (nom == "Croix") return {669, 658};
  if (nom == "Légende") return {670, 671, 672};
  return {};
}

}  // namespace ionaris
