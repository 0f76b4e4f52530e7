#pragma once
// The colours of the analysis table: its headers by class of column, the
// current cell and row, and the group colours of the "Groupe" and "n" cells on
// top of them.

#include <QColor>
#include <utility>
#include <vector>

#include "diagrams/styles_groupe.h"

namespace ionaris {

class AnalysisTable;
struct Document;

enum class ClasseEntete {
  mesures,  // "T°C" to "c25°C"
  cations,  // "Ca" to "K"
  anions,   // "HCO3" to "Br", and the indices "IEB" to "Durov_Y_NaK_Ca"
  tete,     // up to "Groupe", and the other columns after "Stat"
  autre,    // the diagram flags
};

struct StyleEntete {
  QColor fond;
  QColor texte;
  bool gras = false;
};

// The class of every column, from the names of row 0 (a missing name leaves
// its range out).
std::vector<ClasseEntete> classes_entetes(const AnalysisTable& t);
StyleEntete style_entete(ClasseEntete c);

// The fill and border of group k (0: no group) as the table and the diagrams show them.
PaireCouleurs couleurs_groupe(const Document& doc, int k);
QColor en_qcolor(Couleur c);
// Black on light colours, white on dark ones.
QColor texte_sur(const QColor& fond);

// True when the cell (grid column and row) shows its group's colour: the
// "Groupe" cell, and the "n" cell of an analysis other than the current one.
bool colore_par_groupe(const Document& doc, int col, int lig, int ligne_courante);

// Background and text of an analysis cell (grid column and row): the group
// colour of the "Groupe" cell and of the "n" cell of every analysis but the
// current one, else yellow for the current cell and lime for the rest of the
// current row; invalid colours elsewhere.
std::pair<QColor, QColor> couleurs_cellule(const Document& doc, int col, int lig, int ligne_courante,
                                           int colonne_courante);

}  // namespace ionaris
