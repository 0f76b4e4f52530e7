#pragma once
// Linear correlation between every pair of numeric columns of the table, from
// "TDS" to the last one, over the analyses flagged for statistics; the diagonal
// of the ion block holds mean compositions instead of 1.

#include <string>
#include <vector>

#include "core/table/GrilleTexte.h"

namespace ionaris {

class AnalysisTable;
class IonTable;

struct ReglagesCorrelation {
  double coef_min = 0.0;
  bool r2 = false;            // R² instead of r
  bool triangulaire = false;  // only the lower-left triangle (row >= column)
  double balance_max = 100.0;
  std::string groupe;  // blank: every group
  int fils = 0;        // threads; 0: as many as the processors available
};

// The mark a click puts in the first data row to choose a column for export.
inline constexpr const char* marque_correlation = "  x";
// A value that is undefined (no pair, or a column without spread) or below the
// chosen minimum.
inline constexpr const char* vide_correlation = "_";

struct MatriceCorrelation {
  // (variables + 1) x (variables + 1): row 0 and column 0 hold the names.
  GrilleTexte grille;
  // Pairs of values used for each cell (same layout, 0 in the headers).
  std::vector<std::vector<int>> effectifs;
  int n_premiere_paire = 0;
  int analyses_marquees = 0;  // rows whose "Stat" cell is not empty
  int nb_analyses = 0;
  int nb_variables() const { return grille.nb_colonnes() - 1; }
  // n + " sur " + m + " (" + N + " analyses)".
  std::string resume() const;
};

// The names of the variables: table columns from "TDS" to the last.
std::vector<std::string> variables_correlation(const AnalysisTable& table);

// An empty matrix holding only the names.
MatriceCorrelation matrice_vide(const AnalysisTable& table);

// Computes every cell. Values that are not numbers leave their pair out.
void calculer_correlation(MatriceCorrelation& m, const AnalysisTable& table, const IonTable& ions,
                          const ReglagesCorrelation& r, char sep);

// Without recomputing: every value of the lower triangle below the minimum in
// magnitude becomes "_" (and its mirror unless triangular).
void masquer_correlation(MatriceCorrelation& m, const ReglagesCorrelation& r, char sep);

// "1" into every diagonal cell.
void diagonale_a_un(MatriceCorrelation& m);

// The matrix as exported: all of it, or only the columns and rows marked in the
// first data row; each cell followed by a tab, one line per row.
std::string texte_export_correlation(const MatriceCorrelation& m);

// Marks the named columns (unknown names are returned).
std::vector<std::string> marquer_colonnes(MatriceCorrelation& m, const std::vector<std::string>& noms);

}  // namespace ionaris
