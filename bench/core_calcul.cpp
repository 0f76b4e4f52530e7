// calculer_analyses over 10,500 analyses with every ion column filled, on as
// many threads as the machine has (the default) and on one; then the same with
// the ion pairs, with the built-in species and with every species of
// wateq4f.dat (the shared PHREEQC database, when present).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <sstream>

#include "analyses_generees.h"
#include "core/InteractionConsole.h"
#include "core/base/MessageCatalogue.h"
#include "core/chimie/calculs.h"
#include "core/chimie/paires_ions.h"

namespace {

using namespace ionaris;

enum class Paires { sans, integrees, wateq4f };

const std::filesystem::path base_partagee =
    std::filesystem::path(IONARIS_SOURCE_DATA_DIR) / ".." / ".." / "shared" / "fixtures" / "phreeqc" /
    "wateq4f.dat";

void calcul(benchmark::State& state, ModeH mode, int fils = 0, Paires paires = Paires::sans) {
  std::optional<BaseComplexes> base;
  if (paires == Paires::wateq4f) {
    base = BaseComplexes::depuis_fichier(base_partagee);
    if (!base) {
      state.SkipWithError("wateq4f.dat of the shared fixtures absent");
      return;
    }
  }
  AnalysisTable modele;
  bench::remplir_analyses(modele, AnalysisTable::capacite);
  IonTable ions;
  TableEquilibre equilibres;
  equilibres.ajouter_lignes_integrees();
  MessageCatalogue messages;
  std::ostringstream erreurs;
  InteractionConsole ui(erreurs);
  ContexteCalcul contexte{ions, equilibres, messages, ui, '.'};
  contexte.complexes = base ? &*base : nullptr;
  ReglagesCalcul reglages;
  reglages.mode_h = mode;
  reglages.fils = fils;
  reglages.paires_ions = paires != Paires::sans;
  std::optional<AnalysisTable> table;
  size_t signalees = 0;
  for (auto _ : state) {
    // Every run starts from the cells as read; copying and freeing the table is
    // not the calculation's work, so it stays out of the timing.
    state.PauseTiming();
    table.reset();
    table.emplace(modele);
    state.ResumeTiming();
    ResultatCalcul r = calculer_analyses(*table, nullptr, contexte, reglages);
    benchmark::DoNotOptimize(r.somme_balances);
    signalees = r.lignes_signalees.size();
  }
  state.SetItemsProcessed(state.iterations() * AnalysisTable::capacite);
  // With the pairs every row must have been solved (a row without solution gets a message).
  if (signalees) state.SkipWithError("rows with a message");
}

void BM_calculer_analyses_avec_h(benchmark::State& s) { calcul(s, ModeH::avec_h); }
void BM_calculer_analyses_sans_h(benchmark::State& s) { calcul(s, ModeH::sans_h); }
// The same rows on a single thread, for comparison.
void BM_calculer_analyses_avec_h_un_fil(benchmark::State& s) { calcul(s, ModeH::avec_h, 1); }
void BM_paires_ions_integrees(benchmark::State& s) { calcul(s, ModeH::avec_h, 0, Paires::integrees); }
void BM_paires_ions_integrees_un_fil(benchmark::State& s) { calcul(s, ModeH::avec_h, 1, Paires::integrees); }
void BM_paires_ions_wateq4f(benchmark::State& s) { calcul(s, ModeH::avec_h, 0, Paires::wateq4f); }
void BM_paires_ions_wateq4f_un_fil(benchmark::State& s) { calcul(s, ModeH::avec_h, 1, Paires::wateq4f); }

}  // namespace

BENCHMARK(BM_calculer_analyses_avec_h)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_calculer_analyses_sans_h)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_calculer_analyses_avec_h_un_fil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_paires_ions_integrees)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_paires_ions_integrees_un_fil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_paires_ions_wateq4f)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_paires_ions_wateq4f_un_fil)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
