// The titration curve at the window's highest resolution, and the correlation
// matrix of every numeric column over 10,500 computed analyses.

#include <benchmark/benchmark.h>

#include <sstream>

#include "analyses_generees.h"
#include "core/InteractionConsole.h"
#include "core/base/MessageCatalogue.h"
#include "core/chimie/calculs.h"
#include "core/chimie/titrage.h"
#include "core/commandes/correlation.h"

namespace {

using namespace ionaris;

// Times two computations whose benchmark argument sets the load. The titration curve is recomputed
// from fixed settings, with the argument as its resolution. The correlation takes the argument as
// its thread count and works on a table that is filled and calculated once before the loop. Each
// reports the size of its result as a counter.
void titrage(benchmark::State& state) {
  ReglagesTitrage r;
  r.resolution = static_cast<int>(state.range(0));
  r.reactif_acide = false;
  r.ph_initial_actif = false;
  r.v_max = 40;  // the whole curve stays within pH 0.1-13.9
  size_t points = 0;
  for (auto _ : state) {
    CourbeTitrage c = calculer_titrage(r);
    points = c.points.size();
    benchmark::DoNotOptimize(c.points.data());
  }
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(titrage)->Arg(1000)->Arg(resolution_titrage_maximale_fenetre)->Unit(benchmark::kMillisecond);

void correlation(benchmark::State& state) {
  AnalysisTable table;
  bench::remplir_analyses(table, AnalysisTable::capacite);
  IonTable ions;
  TableEquilibre equilibres;
  equilibres.ajouter_lignes_integrees();
  MessageCatalogue messages;
  std::ostringstream erreurs;
  InteractionConsole ui(erreurs);
  ContexteCalcul contexte{ions, equilibres, messages, ui, '.'};
  // The calculation runs before the loop, so the matrix covers computed values while their cost
  // stays out of the time.
  calculer_analyses(table, nullptr, contexte, ReglagesCalcul{});
  const int stat = table.indice_colonne_silencieux("Stat");
  for (int lig = 1; lig <= table.nb_analyses; ++lig) table.ecrire(stat, lig, "x");
  MatriceCorrelation m = matrice_vide(table);
  ReglagesCorrelation r;
  // With several threads, the CPU time of the calling thread would miss the work of the others, so
  // the benchmark is registered with real time.
  r.fils = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // The same m is refilled by each iteration; its creation by matrice_vide isn't timed.
    calculer_correlation(m, table, ions, r, '.');
    benchmark::DoNotOptimize(m.grille.cellule(2, 3).data());
  }
  state.counters["variables"] = m.nb_variables();
}
// 0: every processor available; 1: one thread.
BENCHMARK(correlation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
