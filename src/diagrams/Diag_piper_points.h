#pragma once
// Drawing one analysis in one figure of the Piper diagram.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "diagrams/Diag_piper.h"

namespace ionaris {

// The columns the drawing reads, looked up once per drawing.
struct ColonnesDessinPiper {
  int groupe = -1, piper = -1, tds = -1, sigle = -1;
};
ColonnesDessinPiper colonnes_dessin(const AnalysisTable& t, SiglePiper sigle);

// What one drawing learns about each group once: its style row, symbol and colours.
struct GroupeDessine {
  bool affiche = false;
  StyleSymbole style;
  BordFond couleurs;
};
using CacheGroupes = std::unordered_map<std::string, GroupeDessine>;

// A point's label, kept until every symbol is drawn so that no later point hides it.
struct EtiquetteEnAttente {
  Point p;
  const EtiquetteAnalyse* rec = nullptr;
  std::string texte;
  StyleSymbole style;
  BordFond couleurs;
};

// Draws the symbol and the TDS circle when the analysis's group is shown, and
// adds its label to `etiquettes`; `rec` is the analysis's record as the document
// keeps it (a moved label). `lettre_cellule` is the figure's letter in the
// "Piper" cell ('C', 'A' or 'L').
bool dessiner_analyse(EtatDessinPiper& e, const ColonnesDessinPiper& col, CacheGroupes& cache,
                      int ligne, Point p, const EtiquetteAnalyse& rec, char lettre_cellule,
                      std::vector<EtiquetteEnAttente>& etiquettes);
// The labels kept by dessiner_analyse, in their order.
void dessiner_etiquettes(EtatDessinPiper& e, const std::vector<EtiquetteEnAttente>& etiquettes);

}  // namespace ionaris
