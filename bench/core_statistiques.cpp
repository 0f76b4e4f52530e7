// The summary statistics of 60 columns over 10,500 analyses in 30 groups, and
// the export of the whole table (about 1.2 million cells) for a spreadsheet and for R.

#include <benchmark/benchmark.h>

#include "analyses_generees.h"
#include "core/chimie/IonTable.h"
#include "core/commandes/exports.h"
#include "core/commandes/statistiques.h"
#include "core/table/Document.h"

namespace {

using namespace ionaris;

// Times three operations on one generated table: statistics, with or without groups, extraction of
// one column by group, and export of the whole table. They share a single constant Donnees, built
// on the first call of donnees(), which each benchmark makes before its loop, so the filling isn't
// timed. Each iteration builds a new result and passes its buffer to DoNotOptimize, which keeps
// the compiler from dropping the work.
struct Donnees {
  Document doc;
  std::vector<int> colonnes;
  Donnees() {
    bench::remplir_analyses(doc.table, AnalysisTable::capacite);
    const int groupe = indice_grid(doc.table.grille, "Groupe");
    // Groups rotate from row to row: row 1 gets 2, row 29 gets 30, row 30 gets 1.
    for (int l = 1; l <= doc.table.nb_analyses; ++l) doc.table.ecrire(groupe, l, std::to_string(l % 30 + 1));
    for (int g = 1; g <= 30; ++g) doc.groupes.ecrire(1, g, "groupe " + std::to_string(g));
    // The columns taken are consecutive, so at least 59 must follow T°C in the grid.
    const int debut = indice_grid(doc.table.grille, "T°C");
    for (int c = debut; c < debut + 60; ++c) colonnes.push_back(c);
  }
};

const Donnees& donnees() {
  static const Donnees d;
  return d;
}

void statistiques(benchmark::State& state, bool par_groupe) {
  const Donnees& d = donnees();
  ReglagesStatistiques r;
  r.par_groupe = par_groupe;
  for (auto _ : state) {
    ResultatTexte res = calcul_statistiques(d.doc.table, d.doc.groupes, d.colonnes, r, "bench.dia", '.');
    benchmark::DoNotOptimize(res.texte.data());
  }
}
BENCHMARK_CAPTURE(statistiques, par_groupe, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(statistiques, ensemble, false)->Unit(benchmark::kMillisecond);

void extraire(benchmark::State& state) {
  const Donnees& d = donnees();
  ReglagesStatistiques r;
  for (auto _ : state) {
    ResultatTexte res = extraire_par_groupe(d.doc.table, d.doc.groupes, d.colonnes.front(), 1, r, '.');
    benchmark::DoNotOptimize(res.texte.data());
  }
}
BENCHMARK(extraire)->Unit(benchmark::kMillisecond);

void exporter(benchmark::State& state, bool pour_r) {
  const Donnees& d = donnees();
  IonTable ions;
  ReglagesExport r;
  r.quoi = QuoiExporter::tableau_entier;
  for (auto _ : state) {
    ResultatExportTable res = exporter_table(d.doc.table, d.doc.groupes, ions, r, pour_r, '.');
    benchmark::DoNotOptimize(res.lignes.data());
  }
  // One row more than the analyses, because they are numbered from 1 and row 0 counts too. The
  // figure comes from the table's dimensions, not from the exported result.
  state.counters["cellules"] = static_cast<double>(d.doc.table.nb_colonnes()) * (d.doc.table.nb_analyses + 1);
}
BENCHMARK_CAPTURE(exporter, tableurs, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exporter, R, true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
