// The whole `ionaris-cli calc IN -o OUT.dia` of a file of 10,500 analyses.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "analyses_generees.h"
#include "app/cli/cli.h"
#include "core/Environnement.h"
#include "core/InteractionConsole.h"
#include "core/base/MessageCatalogue.h"
#include "core/fichiers/DiaFile.h"
#include "core/table/Document.h"

namespace {

using namespace ionaris;

// The input file is generated and written before the timed loop; each iteration then runs the
// command inside this process, without the cost of starting a program. The library may call this
// function several times while it settles the iteration count, and each call rebuilds the
// directory.
void BM_cli_calc(benchmark::State& state) {
  const auto dossier = std::filesystem::temp_directory_path() / "ionaris_bench_cli_calc";
  std::filesystem::create_directories(dossier / "home");
  const auto entree = dossier / "analyses.dia";
  const auto sortie = dossier / "calcule.dia";
  {
    // The block frees the generated document before timing starts, so the command works from the
    // file alone.
    Document doc;
    bench::remplir_analyses(doc.table, AnalysisTable::capacite);
    Environnement env;
    env.repertoire_programme = dossier / "home";
    std::ostringstream erreurs;
    InteractionConsole ui(erreurs);
    MessageCatalogue messages;
    DiaFile(env, ui, messages).ecrire_dia(doc, entree);
  }
  const std::vector<std::string> args = {"--home", (dossier / "home").string(), "calc",
                                         entree.string(), "-o", sortie.string()};
  for (auto _ : state) {
    std::ostringstream out, err;
    const int code = cli::executer(args, IONARIS_BINARY_DIR "/src/app", out, err);
    // Puts the command's own error text in the report when it returns a non-zero code.
    if (code != 0) state.SkipWithError(err.str().c_str());
  }
  std::filesystem::remove_all(dossier);
}

}  // namespace

BENCHMARK(BM_cli_calc)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
