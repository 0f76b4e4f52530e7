#pragma once
// A grid of text cells, column by row, like every grid of the program: the
// analysis table, the group table, the style grids, the constants grid.

#include <string>
#include <string_view>
#include <vector>

namespace ionaris {

class GrilleTexte {
 public:
  GrilleTexte() = default;
  GrilleTexte(int colonnes, int lignes);

  int nb_colonnes() const { return colonnes_; }
  int nb_lignes() const { return static_cast<int>(lignes_.size()); }
  // Resizing keeps what fits and fills the rest with empty cells.
  void redimensionner(int colonnes, int lignes);
  void fixer_nb_colonnes(int colonnes) { redimensionner(colonnes, nb_lignes()); }
  void fixer_nb_lignes(int lignes) { redimensionner(colonnes_, lignes); }
  void vider();  // every cell empty, size kept

  // Outside the grid a read gives an empty text and a write is ignored.
  const std::string& cellule(int col, int lig) const;
  void ecrire(int col, int lig, std::string valeur);
  std::string* cellule_modifiable(int col, int lig);

  const std::vector<std::string>& ligne(int lig) const { return lignes_.at(lig); }
  std::vector<std::string>& ligne(int lig) { return lignes_.at(lig); }
  // A whole row replaced: longer rows are cut, shorter ones filled with empty cells.
  void remplacer_ligne(int lig, std::vector<std::string> cellules);

  void inserer_colonne(int position);
  void supprimer_colonne(int position);
  void inserer_ligne(int position);
  void supprimer_ligne(int position);
  // Several rows at once (each filled or cut to the column count), and taken
  // out at once: one move of the rows below, whatever their number.
  void inserer_lignes(int position, std::vector<std::vector<std::string>> lignes);
  std::vector<std::vector<std::string>> extraire_lignes(int position, int n);
  // Rows premiere .. premiere + ordre.size() - 1 in a new order: the new row
  // premiere + k is the former row premiere + ordre[k].
  void permuter_lignes(int premiere, const std::vector<int>& ordre);

  // Whole row as comma text, and back (see texte_virgules.h).
  std::string ligne_virgules(int lig) const;
  void lire_ligne_virgules(int lig, std::string_view texte);

  bool operator==(const GrilleTexte&) const = default;

 private:
  int colonnes_ = 0;
  std::vector<std::vector<std::string>> lignes_;
};

// Position of the column whose row-0 header equals `nom`, both trimmed of spaces,
// compared exactly; the rightmost match wins; -1 when none or when `nom` is empty.
int indice_grid(const GrilleTexte& grille, std::string_view nom);

}  // namespace ionaris
