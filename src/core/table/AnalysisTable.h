#pragma once
// The table of water analyses: row 0 holds the column names, rows 1 to N the
// analyses. Every value is text; every routine finds its columns by name.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/GrilleTexte.h"

namespace ionaris {

class Interaction;

// The names that complement_initialisation appends after the first 13 columns,
// in order (ending with "FI").
const std::vector<std::string>& colonnes_nommees();
// The 13 columns of a reset table ("n" ... "TDS").
const std::vector<std::string>& colonnes_de_base();
// The four words of the Ryznar/Langelier column, joined by tabs.
extern const char* const nom_colonne_ryznar;

// Reads "colonnes_supplementaires.txt": one trimmed name a line, empty lines and
// lines beginning with "'" ignored. A missing file gives no names.
std::vector<std::string> lire_colonnes_supplementaires(const std::filesystem::path& fichier);

class AnalysisTable {
 public:
  static constexpr int capacite = 10500;
  static constexpr int nb_colonnes_initial = 13;
  static constexpr int largeur_par_defaut = 42;

  AnalysisTable();

  // --- the grid ---
  GrilleTexte grille;
  int nb_analyses = 0;
  std::vector<int> largeurs;  // display widths in pixels, one per column
  int hauteur_ligne0 = 18;

  int nb_colonnes() const { return grille.nb_colonnes(); }
  int nb_lignes() const { return grille.nb_lignes(); }
  const std::string& cellule(int col, int lig) const { return grille.cellule(col, lig); }
  void ecrire(int col, int lig, std::string valeur) { grille.ecrire(col, lig, std::move(valeur)); }
  const std::string& entete(int col) const { return grille.cellule(col, 0); }
  // Column count changed: widths follow.
  void fixer_nb_colonnes(int n);
  void fixer_nb_lignes(int n) { grille.fixer_nb_lignes(n); }

  // --- set-up ---
  void init_stringGrid1_n_analyse();
  void complement_initialisation(const std::vector<std::string>& supplementaires);

  // --- columns by name ---
  // While set, a missing column is created instead of being reported.
  bool recherche_tolerante = false;
  // The lookup every routine uses. A missing name: with the tolerant flag, the
  // first empty header takes it (else a new last column); otherwise the person
  // is asked to go on (-1) or to leave.
  int indice_colonne(std::string_view nom, Interaction& ui);
  // Position or -1, no question, nothing created.
  int indice_colonne_silencieux(std::string_view nom) const { return indice_grid(grille, nom); }
  bool colonne_existe(std::string_view nom) const { return indice_colonne_silencieux(nom) >= 0; }

  // Positions remembered after set-up and after each read.
  int col_groupe = -1;
  int col_balance = -1;
  int col_ecart_conductivite = -1;  // "cC±%"
  void memoriser_positions(Interaction& ui);

  // The correction-factor row: one cell per column from "Ca" to "SiO2",
  // row 0 the names, row 1 the factors ("1.0" after set-up).
  GrilleTexte facteurs_correction;

  // Rows 1..N as analyses; true when the row holds an analysis.
  bool est_analyse(int lig) const { return lig >= 1 && lig <= nb_analyses; }
};

// The text of "liste_mots_reserves.txt": `entete` (message 871), an empty line,
// then per column its position from 1, two spaces, a tab and its name.
std::string liste_mots_reserves(const AnalysisTable& table, const std::string& entete);

}  // namespace ionaris
