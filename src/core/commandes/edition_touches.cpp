/*
 * Works out the results of key presses and header gestures. Most of it is pure calculation from
 * the current state to the new one, with the display left to the caller. Only the Piper toggle
 * writes to the document, through a Modification filed as a typed value.
 */
#include "core/commandes/edition_touches.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/base/cellules.h"
#include "core/commandes/edition_table.h"
#include "core/commandes/textes_edition.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

// The rebuild normalises the cell as well: "lc" with 'a' gives "CAL", "CAL" with 'c' gives "AL",
// and other characters are dropped.
std::optional<std::string> lettres_piper(std::string_view cellule, char lettre) {
  const char l = static_cast<char>(std::toupper(static_cast<unsigned char>(lettre)));
  if (l != 'C' && l != 'A' && l != 'L') return std::nullopt;
  std::string haut;
  for (char c : cellule) haut += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const bool presente = haut.find(l) != std::string::npos;
  std::string r;
  for (char c : {'C', 'A', 'L'}) {
    const bool garder = c == l ? !presente : haut.find(c) != std::string::npos;
    if (garder) r += c;
  }
  return r;
}

bool basculer_lettre_piper(ContexteEdition& ctx, int col, int lig, char lettre) {
  AnalysisTable& t = ctx.doc.table;
  if (!t.est_analyse(lig)) return false;
  const auto r = lettres_piper(t.cellule(col, lig), lettre);
  if (!r) return false;
  Modification m(ctx.doc);
  m.ecrire(col, lig, *r);
  ctx.enregistrer(m, texte_edition::saisie);
  return true;
}

// Each header freezes the columns up to its own; a repeated double click frees that column again.
// "Date" turns 2 into 4 and 4 into 3. For "n" and "Nom" only the exact count frees: with 5 frozen,
// "Nom" gives 2.
std::optional<int> figees_apres_double_clic(std::string_view entete, int figees) {
  const std::string nom = rogner(entete);
  if (nom == "n") return figees == 1 ? 0 : 1;
  if (nom == "Nom") return figees == 2 ? 1 : 2;
  if (nom == "Libellé") return figees > 2 ? 2 : 3;
  if (nom == "Date") return figees > 3 ? 3 : 4;
  if (nom == "Groupe") return figees >= 5 ? 4 : 5;
  return std::nullopt;
}

int colonne_navigation(const AnalysisTable& t, Navigation bouton, int premiere, int figees) {
  const int n = t.nb_colonnes();
  int c = premiere;
  switch (bouton) {
    case Navigation::debut: c = figees; break;
    case Navigation::gauche: c = premiere - 10; break;
    case Navigation::droite: c = std::min(premiere + 10, n - 9); break;
    case Navigation::fin: c = n - 26; break;
    case Navigation::cations: c = t.indice_colonne_silencieux("Ca"); break;
    case Navigation::anions: c = t.indice_colonne_silencieux("HCO3"); break;
  }
  // A missing column, or a table narrower than the jumps, leaves the view where it can be.
  if ((bouton == Navigation::cations || bouton == Navigation::anions) && c < 0) c = premiere;
  // The upper bound is never below figees, as clamp requires. With 5 frozen columns, going left
  // from 8 gives -2, brought back to 5.
  return std::clamp(c, figees, std::max(n - 1, figees));
}

}  // namespace ionaris
