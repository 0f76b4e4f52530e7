// The PHREEQC link on 10,500 analyses: writing "in.pqi", taking the summary
// and the index table from PHREEQC's output, and the whole run from
// traite_phreeqc to "indices.txt" on one process and on one per processor.
// The runs need the PHREEQC the test script builds (build/phreeqc/phreeqc, or
// $IONARIS_PHREEQC) and the shared wateq4f.dat; they are skipped without.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "analyses_generees.h"
#include "core/Environnement.h"
#include "core/InteractionMuette.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/texte_fichier.h"
#include "core/blocs_en_ordre.h"
#include "core/commandes/phreeqc.h"
#include "core/commandes/phreeqc_entree.h"
#include "core/commandes/phreeqc_lancement.h"
#include "core/commandes/phreeqc_sortie.h"

namespace fs = std::filesystem;
using namespace ionaris;

namespace {

constexpr int analyses = 10500;

const AnalysisTable& table() {
  static AnalysisTable t = [] {
    AnalysisTable x;
    bench::remplir_analyses(x, analyses);
    const int c = x.indice_colonne_silencieux("Phreeq");
    for (int l = 1; l <= analyses; ++l) x.ecrire(c, l, "x");
    return x;
  }();
  return t;
}

fs::path phreeqc() {
  if (const char* v = std::getenv("IONARIS_PHREEQC"); v && *v && ::access(v, X_OK) == 0) return v;
  const fs::path p = fs::path(IONARIS_BINARY_DIR) / "phreeqc" / "phreeqc";
  return ::access(p.c_str(), X_OK) == 0 ? p : fs::path();
}

fs::path base() {
  return fs::path(IONARIS_SOURCE_DATA_DIR) / ".." / ".." / "shared" / "fixtures" / "phreeqc" /
         "wateq4f.dat";
}

fs::path racine() {
  return fs::temp_directory_path() / ("ionaris_bench_phreeqc_" + std::to_string(::getpid()));
}

// Each run writes close to a gigabyte of PHREEQC files: they go when it ends.
struct Nettoyage {
  ~Nettoyage() {
    std::error_code ec;
    fs::remove_all(racine(), ec);
  }
} nettoyage;

fs::path dossier(const std::string& nom) {
  const fs::path d = racine() / nom;
  fs::create_directories(d);
  return d;
}

void BM_EcrireEntree(benchmark::State& state) {
  const std::vector<int> lignes = selection_phreeqc(table(), 1, analyses);
  const fs::path fichier = dossier("entree") / "in.pqi";
  for (auto _ : state) {
    EntreePhreeqc e = ecrire_entree_phreeqc(table(), lignes, {}, " pH = 0");
    ecrire_atomique(fichier, encoder_texte(e.texte));
    benchmark::DoNotOptimize(e.texte.data());
  }
}
BENCHMARK(BM_EcrireEntree)->Unit(benchmark::kMillisecond);

// One real output for 10,500 analyses, made once by the sliced run.
const std::string& sortie_reelle() {
  static const std::string s = [] {
    if (phreeqc().empty() || !fs::exists(base())) return std::string();
    Environnement env;
    env.repertoire_programme = dossier("sortie");
    MessageCatalogue m;
    InteractionMuette ui('N');
    ContextePhreeqc c(env, table(), m, ui);
    c.programme = phreeqc().string();
    c.base = base();
    c.sortie = SortiePhreeqc::fichiers_seuls;
    traite_phreeqc(c, 'N', 1, analyses);
    std::ifstream f(env.repertoire_programme / "out.pqo", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }();
  return s;
}

void BM_ExtraireResume(benchmark::State& state) {
  const std::string& sortie = sortie_reelle();
  if (sortie.empty()) {
    state.SkipWithError("no PHREEQC built, or no shared wateq4f.dat");
    return;
  }
  const fs::path d = dossier("extraction");
  for (auto _ : state) {
    const std::string resume = resume_phreeqc(sortie);
    ecrire_atomique(d / "resume.pq", resume);
    benchmark::DoNotOptimize(resume.data());
  }
  state.counters["Mo_sortie"] = static_cast<double>(sortie.size()) / 1e6;
}
BENCHMARK(BM_ExtraireResume)->Unit(benchmark::kMillisecond);

void BM_ExtraireIndices(benchmark::State& state) {
  const std::string& sortie = sortie_reelle();
  if (sortie.empty()) {
    state.SkipWithError("no PHREEQC built, or no shared wateq4f.dat");
    return;
  }
  const std::string resume = resume_phreeqc(sortie);
  const fs::path d = dossier("extraction");
  for (auto _ : state) {
    const std::string indices =
        texte_indices(table_indices(resume, mineraux_par_defaut(), "wateq4f.dat", '.'));
    ecrire_atomique(d / "indices.txt", encoder_texte(indices));
    benchmark::DoNotOptimize(indices.data());
  }
  state.counters["Mo_resume"] = static_cast<double>(resume.size()) / 1e6;
}
BENCHMARK(BM_ExtraireIndices)->Unit(benchmark::kMillisecond);

// PHREEQC alone on the whole "in.pqi", one process, as a person would run it:
// the time the program's own work is measured against.
void BM_PhreeqcSeul(benchmark::State& state) {
  if (phreeqc().empty() || !fs::exists(base())) {
    state.SkipWithError("no PHREEQC built, or no shared wateq4f.dat");
    return;
  }
  const fs::path d = dossier("seul");
  const EntreePhreeqc e =
      ecrire_entree_phreeqc(table(), selection_phreeqc(table(), 1, analyses), {}, " pH = 0");
  ecrire_atomique(d / "in.pqi", encoder_texte(e.texte));
  const std::vector<Tranche> une = {{d / "in.pqi", d / "out.pqo", d, analyses}};
  for (auto _ : state) benchmark::DoNotOptimize(executer_tranches(phreeqc(), base(), une, {}).fin);
}
BENCHMARK(BM_PhreeqcSeul)->Unit(benchmark::kMillisecond)->Iterations(2);

// From traite_phreeqc to "indices.txt": one process (0); slices cut for the
// processors and run one per processor at a time (1); one equal slice per
// processor, all at once (2).
void BM_TraitePhreeqc(benchmark::State& state) {
  if (phreeqc().empty() || !fs::exists(base())) {
    state.SkipWithError("no PHREEQC built, or no shared wateq4f.dat");
    return;
  }
  Environnement env;
  env.repertoire_programme = dossier("run" + std::to_string(state.range(0)));
  MessageCatalogue m;
  InteractionMuette ui('N');
  ContextePhreeqc c(env, table(), m, ui);
  c.programme = phreeqc().string();
  c.base = base();
  c.sortie = SortiePhreeqc::fichiers_seuls;
  c.tranches = state.range(0) == 0 ? 1 : state.range(0) == 2 ? fils_disponibles() : 0;
  for (auto _ : state) benchmark::DoNotOptimize(traite_phreeqc(c, 'N', 1, analyses).analyses);
  state.counters["tranches"] = static_cast<double>(
      decouper_tranches(analyses, c.tranches, fils_disponibles(), c.tranche_minimum).size());
  state.counters["processeurs"] = fils_disponibles();
}
BENCHMARK(BM_TraitePhreeqc)
    ->Arg(0)
    ->ArgName("un_seul")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_TraitePhreeqc)
    ->Arg(1)
    ->ArgName("par_processeur")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_TraitePhreeqc)
    ->Arg(2)
    ->ArgName("une_tranche_par_processeur")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
