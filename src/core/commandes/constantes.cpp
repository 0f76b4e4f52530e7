/*
 * Answers the constants window's questions from the grid's text alone, keeping no state between
 * calls. Search and colouring treat row 0 as the header and judge a row by what its cells contain
 * or leave empty. Help and notices are assembled from catalogue messages, and the selection
 * becomes tab-separated text.
 */
#include "core/commandes/constantes.h"

#include <algorithm>
#include <cctype>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/chimie/TableEquilibre.h"

namespace ionaris {

namespace {
// Works byte by byte; the unsigned char parameter matters because toupper is undefined for
// negative values.
std::string majuscules(const std::string& s) {
  std::string r = s;
  std::transform(r.begin(), r.end(), r.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return r;
}

// `cherche` must already be in upper case, since only the cells are converted here.
bool ligne_contient(const GrilleTexte& g, int lig, const std::string& cherche) {
  return majuscules(g.cellule(col_eq::mineral, lig)).find(cherche) != std::string::npos ||
         majuscules(g.cellule(col_eq::equilibre, lig)).find(cherche) != std::string::npos;
}
}  // namespace

int chercher_equilibre(const GrilleTexte& grille, const std::string& texte, int courante, bool suivant) {
  const std::string cherche = majuscules(texte);
  if (suivant) {
    // The lower bound lets a search with no current row (-1) begin at row 1.
    for (int l = std::max(courante + 1, 1); l < grille.nb_lignes(); ++l)
      if (ligne_contient(grille, l, cherche)) return l;
  } else {
    // A `courante` past the end starts from the last row.
    for (int l = std::min(courante - 1, grille.nb_lignes() - 1); l >= 1; --l)
      if (ligne_contient(grille, l, cherche)) return l;
  }
  return -1;
}

CouleurCellule couleur_equilibre(const GrilleTexte& g, int col, int lig, int debut_phases) {
  if (lig < 1) return CouleurCellule::aucune;
  const bool a_vide = est_vide(g.cellule(col_eq::a, lig));
  const bool dh_vide = est_vide(g.cellule(col_eq::dh, lig));
  const bool k25_vide = est_vide(g.cellule(col_eq::log_k_25, lig));
  // This rule needs dH filled and the lime rule needs it empty, so the two can't compete for a
  // cell.
  if ((col == col_eq::log_k_t || col == col_eq::dh) && a_vide && !dh_vide) return CouleurCellule::aqua;
  if (col == col_eq::log_k_t && dh_vide && !k25_vide) return CouleurCellule::lime;
  // Reached only when neither rule above applied; row debut_phases itself is included.
  if (col < 3 && lig <= debut_phases) return CouleurCellule::aqua;
  return CouleurCellule::aucune;
}

LignesAide aide_cellule(const GrilleTexte& grille, int col, int lig, const MessageCatalogue& m) {
  if (lig < 0 || lig >= grille.nb_lignes() || col < 0 || col >= grille.nb_colonnes()) return {};
  // Tested before the rows, so this column shows its own help even in the header and rows 1 to 3.
  if (col == col_eq::log_k_t) return {m.message(519), m.message(520), m.message(521)};
  if (lig >= 1 && lig <= 3)
    return {m.message(522), " K0=#CO2   137  Ligne 588    K1=#H2CO3 35   Ligne 338",
            " K2=#HCO3- 68   Ligne 350 " + m.message(523)};
  if (lig > 3 && col < 4) return {m.message(782), m.message(783), ""};
  return {};
}

LignesAide aide_enregistrer(const MessageCatalogue& m) {
  return {m.message(528), m.message(529), m.message(530)};
}

LignesAide aide_presse_papier(const MessageCatalogue& m) { return {m.message(531), "", ""}; }

// Columns and lig2 are used unclamped, so the caller must keep them inside the grid.
std::string texte_selection(const GrilleTexte& g, int col1, int lig1, int col2, int lig2) {
  std::string t;
  auto ligne = [&](int l) {
    for (int c = col1; c <= col2; ++c) t += g.cellule(c, l) + "\t";
    t += "\n";
  };
  ligne(0);
  for (int l = std::max(lig1, 1); l <= lig2; ++l) ligne(l);
  return t;
}

std::string avis_separateur(char sep, const MessageCatalogue& m) {
  if (sep == ',') return m.message(516);
  if (sep == '.') return m.message(517);
  return m.message(518) + std::string(1, sep) + ">";
}

}  // namespace ionaris
