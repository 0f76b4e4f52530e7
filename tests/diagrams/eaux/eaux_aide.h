#pragma once
// A small table of waters for the Schoeller-Berkaloff, Stiff and Stabler tests: ion
// cells in mg/L, slot numbers in the "Schoeller" and "Stiff" columns.

#include <map>
#include <string>

#include "../analyses_reelles.h"
#include "core/table/Document.h"
#include "core/base/cellules.h"
#include "diagrams/RecordingCanvas.h"
#include "support/dossiers.h"

namespace ionaris::test {

using Cellules = std::map<std::string, std::string>;  // column -> text

inline int ajouter_analyse(Document& doc, const Cellules& cellules) {
  AnalysisTable& t = doc.table;
  const int r = ++t.nb_analyses;
  if (t.nb_lignes() <= r) t.fixer_nb_lignes(r + 1);
  t.ecrire(t.indice_colonne_silencieux("n"), r, std::to_string(r));
  t.ecrire(t.indice_colonne_silencieux("Nom"), r, "eau" + std::to_string(r));
  for (const auto& [c, v] : cellules) t.ecrire(t.indice_colonne_silencieux(c), r, v);
  return r;
}

inline Cellules cellules_reelles(const AnalyseReelle& a) {
  return {{"Ca", texte_point(a.ca)},   {"Mg", texte_point(a.mg)},   {"Na", texte_point(a.na)},
          {"K", texte_point(a.k)},     {"Cl", texte_point(a.cl)},   {"SO4", texte_point(a.so4)},
          {"HCO3", texte_point(a.hco3)}, {"NO3", texte_point(a.no3)}};
}

// Equivalent masses by hand (g per equivalent), from the molar masses of the ion table.
struct MeqMain {
  double ca, mg, na, k, cl, so4, hco3, no3;
};
inline MeqMain meq_a_la_main(const AnalyseReelle& a) {
  return {a.ca / 20.04, a.mg / 12.1525, a.na / 22.98977, a.k / 39.0983,
          a.cl / 35.453, a.so4 / 48.0288, a.hco3 / 61.0171, a.no3 / 62.0049};
}

// Two published waters in slots premier and premier + pas of the column.
inline std::vector<AnalyseReelle> ajouter_eaux_reelles(Document& doc, const std::string& colonne,
                                                        int premier, int pas) {
  const auto analyses =
      lire_analyses_reelles(fixtures_partagees() / "analyses" / "data_Liu_et_al_2021.csv", 2);
  for (size_t i = 0; i < analyses.size(); ++i) {
    Cellules c = cellules_reelles(analyses[i]);
    c[colonne] = std::to_string(premier + static_cast<int>(i) * pas);
    ajouter_analyse(doc, c);
  }
  return analyses;
}

inline Document document_vide() {
  Document doc;
  doc.nouveau_tableau({});
  return doc;
}

}  // namespace ionaris::test
