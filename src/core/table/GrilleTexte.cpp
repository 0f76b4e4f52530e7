/*
 * Stores a grid as a vector of rows, each a vector of strings, beside a separate column count. The
 * methods here keep each row exactly as long as that count, so a column change walks through the
 * rows while a row change touches the outer vector alone. Single-cell reads and writes check both
 * bounds first, and comma text is read into a row's existing cells, which leaves the width alone.
 * The header lookup at the end treats row 0 as the column names.
 */
#include "core/table/GrilleTexte.h"

#include <algorithm>
#include <iterator>

#include "core/base/cellules.h"
#include "core/table/texte_virgules.h"

namespace ionaris {

namespace {
// Out-of-range reads return a reference to this string, so it needs static storage to outlive the
// call.
const std::string vide;
}

GrilleTexte::GrilleTexte(int colonnes, int lignes) { redimensionner(colonnes, lignes); }

void GrilleTexte::redimensionner(int colonnes, int lignes) {
  if (colonnes < 0) colonnes = 0;
  if (lignes < 0) lignes = 0;
  // Kept apart from the rows so that a grid of 0 rows still remembers its width for rows inserted
  // later.
  colonnes_ = colonnes;
  lignes_.resize(static_cast<size_t>(lignes));
  // Rows just added by the outer resize hold no cells until this loop widens them.
  for (auto& l : lignes_) l.resize(static_cast<size_t>(colonnes));
}

void GrilleTexte::vider() {
  for (auto& l : lignes_)
    for (auto& c : l) c.clear();
}

const std::string& GrilleTexte::cellule(int col, int lig) const {
  if (lig < 0 || lig >= nb_lignes() || col < 0 || col >= colonnes_) return vide;
  return lignes_[static_cast<size_t>(lig)][static_cast<size_t>(col)];
}

std::string* GrilleTexte::cellule_modifiable(int col, int lig) {
  if (lig < 0 || lig >= nb_lignes() || col < 0 || col >= colonnes_) return nullptr;
  return &lignes_[static_cast<size_t>(lig)][static_cast<size_t>(col)];
}

void GrilleTexte::ecrire(int col, int lig, std::string valeur) {
  if (auto* c = cellule_modifiable(col, lig)) *c = std::move(valeur);
}

void GrilleTexte::remplacer_ligne(int lig, std::vector<std::string> cellules) {
  if (lig < 0 || lig >= nb_lignes()) return;
  cellules.resize(static_cast<size_t>(colonnes_));
  lignes_[static_cast<size_t>(lig)] = std::move(cellules);
}

// A position outside the grid is clamped, so one past the last column appends; supprimer_colonne
// instead ignores such a position.
void GrilleTexte::inserer_colonne(int position) {
  if (position < 0) position = 0;
  if (position > colonnes_) position = colonnes_;
  for (auto& l : lignes_) l.insert(l.begin() + position, std::string());
  ++colonnes_;
}

void GrilleTexte::supprimer_colonne(int position) {
  if (position < 0 || position >= colonnes_) return;
  for (auto& l : lignes_) l.erase(l.begin() + position);
  --colonnes_;
}

void GrilleTexte::inserer_ligne(int position) {
  if (position < 0) position = 0;
  if (position > nb_lignes()) position = nb_lignes();
  lignes_.insert(lignes_.begin() + position, std::vector<std::string>(static_cast<size_t>(colonnes_)));
}

void GrilleTexte::supprimer_ligne(int position) {
  if (position < 0 || position >= nb_lignes()) return;
  lignes_.erase(lignes_.begin() + position);
}

void GrilleTexte::inserer_lignes(int position, std::vector<std::vector<std::string>> lignes) {
  if (position < 0) position = 0;
  if (position > nb_lignes()) position = nb_lignes();
  for (auto& l : lignes) l.resize(static_cast<size_t>(colonnes_));
  lignes_.insert(lignes_.begin() + position, std::make_move_iterator(lignes.begin()),
                 std::make_move_iterator(lignes.end()));
}

std::vector<std::vector<std::string>> GrilleTexte::extraire_lignes(int position, int n) {
  if (position < 0 || position >= nb_lignes() || n <= 0) return {};
  // The count is cut at the last row: position 8 and n 5 in a grid of 10 rows give fin 10, so rows
  // 8 and 9 are taken.
  const int fin = std::min(nb_lignes(), position + n);
  std::vector<std::vector<std::string>> pris(std::make_move_iterator(lignes_.begin() + position),
                                             std::make_move_iterator(lignes_.begin() + fin));
  // Moving the rows out leaves their slots in place, so they must still be erased.
  lignes_.erase(lignes_.begin() + position, lignes_.begin() + fin);
  return pris;
}

// `ordre` must hold each of 0 to n - 1 once, because a former row is swapped out of `anciennes`
// and an index used twice would fetch a row without cells. With premiere 1 and ordre {2, 0, 1},
// row 1 receives former row 3, row 2 former row 1 and row 3 former row 2.
void GrilleTexte::permuter_lignes(int premiere, const std::vector<int>& ordre) {
  const int n = static_cast<int>(ordre.size());
  if (premiere < 0 || premiere + n > nb_lignes()) return;
  std::vector<std::vector<std::string>> anciennes(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) anciennes[static_cast<size_t>(k)].swap(lignes_[static_cast<size_t>(premiere + k)]);
  for (int k = 0; k < n; ++k)
    lignes_[static_cast<size_t>(premiere + k)].swap(anciennes[static_cast<size_t>(ordre[static_cast<size_t>(k)])]);
}

std::string GrilleTexte::ligne_virgules(int lig) const {
  if (lig < 0 || lig >= nb_lignes()) return std::string();
  return ecrire_texte_virgules(lignes_[static_cast<size_t>(lig)]);
}

// The row keeps its number of cells: "a,,b" read into four cells gives "a", a single blank, "b"
// and an empty cell.
void GrilleTexte::lire_ligne_virgules(int lig, std::string_view texte) {
  if (lig < 0 || lig >= nb_lignes()) return;
  lire_texte_virgules(texte, lignes_[static_cast<size_t>(lig)]);
}

int indice_grid(const GrilleTexte& grille, std::string_view nom) {
  std::string_view cherche = rogner_vue(nom);
  if (cherche.empty() || grille.nb_lignes() == 0) return -1;
  const auto& entetes = grille.ligne(0);
  // Scanning from the right makes the first hit the rightmost match.
  for (int c = grille.nb_colonnes() - 1; c >= 0; --c)
    if (rogner_vue(entetes[static_cast<size_t>(c)]) == cherche) return c;
  return -1;
}

}  // namespace ionaris
