// Search and clipboard text of the equilibrium table, for the constants window.

#include <algorithm>

#include "core/base/cellules.h"
#include "core/chimie/TableEquilibre.h"

namespace ionaris {

// The scan starts beside ligne_courante, leaves out header row 0 and doesn't wrap: backward from 4
// it reads 3, 2, 1. To search forward from the top, pass 0; -1 would stop at once. An empty texte
// matches the first row reached.
int chercher_reaction(const TableEquilibre& table, std::string_view texte, int ligne_courante,
                      bool suivant) {
  const std::string cherche = majuscules(texte);
  const GrilleTexte& g = table.grille;
  const int pas = suivant ? 1 : -1;
  for (int l = ligne_courante + pas; l >= 1 && l < g.nb_lignes(); l += pas) {
    if (majuscules(g.cellule(col_eq::mineral, l)).find(cherche) != std::string::npos ||
        majuscules(g.cellule(col_eq::equilibre, l)).find(cherche) != std::string::npos)
      return l;
  }
  return -1;
}

std::string texte_presse_papier(const GrilleTexte& grille, int premiere, int derniere,
                                int col_debut, int col_fin) {
  // Out-of-range bounds are clamped to the grid, with row 0 kept out of the body because it is
  // written separately. A reversed row range leaves the header alone.
  col_debut = std::max(col_debut, 0);
  col_fin = std::min(col_fin, grille.nb_colonnes() - 1);
  premiere = std::max(premiere, 1);
  derniere = std::min(derniere, grille.nb_lignes() - 1);
  std::string r;
  auto ligne = [&](int l) {
    for (int c = col_debut; c <= col_fin; ++c) {
      r += grille.cellule(c, l);
      r += '\t';
    }
    r += '\n';
  };
  ligne(0);
  for (int l = premiere; l <= derniere; ++l) ligne(l);
  return r;
}

}  // namespace ionaris
