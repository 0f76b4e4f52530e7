#pragma once
// Giving analyses their groups and making the group legends: the double-click
// toggles, the legends from names or labels, the cyclic numbering, "Grouper"
// by names, the group table's own commands and the clusters computed elsewhere.
// Every change is one step of the history.

#include <filesystem>
#include <string>
#include <vector>

#include "core/commandes/edition_table.h"

namespace ionaris {

// Double click on the cell (col, lig) with `groupe` the current group.
void inverse_groupe_ou_aff(ContexteEdition& ctx, int col, int lig, int groupe);

// "Nom/Libellé => Légende".
void legendes_depuis_noms(ContexteEdition& ctx);
// "Echantillons => Légende": the number of legends made, -1 when cancelled.
int groupe_echantillons_vers_legende(ContexteEdition& ctx, int groupe);
// "=> 1..30" from row `lig`.
void groupes_cycliques(ContexteEdition& ctx, int lig);

enum class Comparaison { egalite = 0, debut, inclus };
const std::vector<std::string>& items_comparaison();
const std::vector<std::string>& items_cible();

struct ReglagesGrouper {
  bool par_libelle = false;        // "en fonction des..." : "Noms" or "Libellés"
  bool sans_casse = true;          // "majuscule = minuscule"
  Comparaison comparaison = Comparaison::egalite;
  bool non_affectes = false;       // "cible " : only the analyses without a group
};

struct ResultatGrouper {
  int correspondances = 0;
  int modifications = 0;
};

// "Traiter " of the "Grouper" panel.
ResultatGrouper grouper(ContexteEdition& ctx, const ReglagesGrouper& r);
// "Annuler la dernière modification": the groups of the undo copy given back.
void restaurer_groupes(ContexteEdition& ctx);
// "désaffecter tout (groupe=vide)".
void desaffecter_tout(ContexteEdition& ctx);

// --- the group table ---
// "Copier": the text put on the clipboard.
std::string texte_legendes(const GrilleTexte& groupes);
void copier_legendes(ContexteEdition& ctx);
// "Coller" of `texte` (the clipboard) from group `groupe` on.
void coller_legendes(ContexteEdition& ctx, const std::string& texte, int groupe);
void trier_legendes(ContexteEdition& ctx, int groupe);
void effacer_legendes(ContexteEdition& ctx, int groupe);
// F9 in the group table.
void recopier_legende(ContexteEdition& ctx, int groupe);

// "clusters -> Groupes": the file "acp_res_clusters.txt" of `dossier`.
inline constexpr const char* fichier_clusters = "acp_res_clusters.txt";
// Leaving the group table: the numbers and legends of groups 1 to 30 go into
// the group lists of the Piper and XY windows (number first, legend third).
// False when they held them already.
bool copier_groupes_vers_fenetres(Document& doc);

void clusters_vers_groupes(ContexteEdition& ctx, const std::filesystem::path& dossier, int groupe);

}  // namespace ionaris
