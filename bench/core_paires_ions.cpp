// calculer_analyses over 10,500 analyses with the ion pairs, on as many
// threads as the machine has and on one: with the built-in species, and with
// every species of wateq4f.dat (the shared PHREEQC database, when present).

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

const std::filesystem::path base_partagee =
    std::filesystem::path(IONARIS_SOURCE_DATA_DIR) / ".." / ".." / "shared" / "fixtures" / "phreeqc" /
    "wateq4f.dat";

void calcul(benchmark::State& state, bool base_du_fichier, int fils) {
  std::optional<BaseComplexes> base;
  if (base_du_fichier) {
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
  reglages.paires_ions = true;
  reglages.fils = fils;
  std::optional<AnalysisTable> table;
  size_t signalees = 0;
  for (auto _ : state) {
    state.PauseTiming();
    table.reset();
    table.emplace(modele);
    state.ResumeTiming();
    ResultatCalcul r = calculer_analyses(*table, nullptr, contexte, reglages);
    benchmark::DoNotOptimize(r.somme_balances);
    signalees = r.lignes_signalees.size();
  }
  state.SetItemsProcessed(state.iterations() * AnalysisTable::capacite);
  // Every row must have been solved: a row without solution gets a message.
  if (signalees) state.SkipWithError("rows without solution");
}

void BM_paires_ions_integrees(benchmark::State& s) { calcul(s, false, 0); }
void BM_paires_ions_integrees_un_fil(benchmark::State& s) { calcul(s, false, 1); }
void BM_paires_ions_wateq4f(benchmark::State& s) { calcul(s, true, 0); }
void BM_paires_ions_wateq4f_un_fil(benchmark::State& s) { calcul(s, true, 1); }

}  // namespace

BENCHMARK(BM_paires_ions_integrees)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_paires_ions_integrees_un_fil)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_paires_ions_wateq4f)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_paires_ions_wateq4f_un_fil)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
