// calculer_analyses over 10,500 analyses with every ion column filled, on as
// many threads as the machine has (the default) and on one.

#include <benchmark/benchmark.h>

#include <optional>
#include <sstream>

#include "analyses_generees.h"
#include "core/InteractionConsole.h"
#include "core/base/MessageCatalogue.h"
#include "core/chimie/calculs.h"

namespace {

using namespace ionaris;

void calcul(benchmark::State& state, ModeH mode, int fils = 0) {
  AnalysisTable modele;
  bench::remplir_analyses(modele, AnalysisTable::capacite);
  IonTable ions;
  TableEquilibre equilibres;
  equilibres.ajouter_lignes_integrees();
  MessageCatalogue messages;
  std::ostringstream erreurs;
  InteractionConsole ui(erreurs);
  ContexteCalcul contexte{ions, equilibres, messages, ui, '.'};
  ReglagesCalcul reglages;
  reglages.mode_h = mode;
  reglages.fils = fils;
  std::optional<AnalysisTable> table;
  for (auto _ : state) {
    // Every run starts from the cells as read; copying and freeing the table is
    // not the calculation's work, so it stays out of the timing.
    state.PauseTiming();
    table.reset();
    table.emplace(modele);
    state.ResumeTiming();
    ResultatCalcul r = calculer_analyses(*table, nullptr, contexte, reglages);
    benchmark::DoNotOptimize(r.somme_balances);
  }
  state.SetItemsProcessed(state.iterations() * AnalysisTable::capacite);
}

void BM_calculer_analyses_avec_h(benchmark::State& s) { calcul(s, ModeH::avec_h); }
void BM_calculer_analyses_sans_h(benchmark::State& s) { calcul(s, ModeH::sans_h); }
// The same rows on a single thread, for comparison.
void BM_calculer_analyses_avec_h_un_fil(benchmark::State& s) { calcul(s, ModeH::avec_h, 1); }

}  // namespace

BENCHMARK(BM_calculer_analyses_avec_h)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_calculer_analyses_sans_h)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_calculer_analyses_avec_h_un_fil)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
