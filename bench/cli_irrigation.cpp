// ionaris-cli irrigation over 10,500 analyses: the classes and lines alone, and
// the whole verb with the reading of the file.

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
#include "diagrams/Graph_divers_eaux.h"

namespace {

using namespace ionaris;

// Times the work on a table already in memory: reading the waters from the cells, then building
// one line of text for each. No file is opened or written in the loop.
void BM_irrigation_lines(benchmark::State& state) {
  Document doc;
  bench::remplir_analyses(doc.table, AnalysisTable::capacite);
  const IonTable ions;
  // Looked up once, as the column does not move between iterations.
  const int nom = doc.table.indice_colonne_silencieux("Nom");
  for (auto _ : state) {
    // The '.' must match the decimal point that remplir_analyses writes in the cells.
    const EauxIrrigation e = lire_eaux_irrigation(doc.table, ions, SourceConductivite::mesuree, '.');
    std::string texte;
    // Room for 64 bytes a water, 672,000 for 10,500 waters, spares repeated growth of the string;
    // longer lines still fit, at the price of a reallocation.
    texte.reserve(e.eaux.size() * 64);
    for (const EauIrrigation& w : e.eaux) texte += ligne_irrigation(doc.table, nom, w) + '\n';
    benchmark::DoNotOptimize(texte.data());
  }
}
BENCHMARK(BM_irrigation_lines)->Unit(benchmark::kMillisecond);

// Same table as above, but through the command line: the timed part includes the reading of the
// input and the writing of the output, so the gap between the two benchmarks is mostly file work.
void BM_cli_irrigation(benchmark::State& state) {
  const auto dossier = std::filesystem::temp_directory_path() / "ionaris_bench_cli_irrigation";
  std::filesystem::create_directories(dossier / "home");
  const auto entree = dossier / "analyses.dia";
  const auto sortie = dossier / "irrigation.txt";
  {
    Document doc;
    bench::remplir_analyses(doc.table, AnalysisTable::capacite);
    Environnement env;
    env.repertoire_programme = dossier / "home";
    std::ostringstream erreurs;
    InteractionConsole ui(erreurs);
    MessageCatalogue messages;
    DiaFile(env, ui, messages).ecrire_dia(doc, entree);
  }
  const std::vector<std::string> args = {"--home", (dossier / "home").string(), "irrigation",
                                         entree.string(), "-o", sortie.string()};
  for (auto _ : state) {
    std::ostringstream out, err;
    const int code = cli::executer(args, IONARIS_BINARY_DIR "/src/app", out, err);
    if (code != 0) state.SkipWithError(err.str().c_str());
  }
  std::filesystem::remove_all(dossier);
}
BENCHMARK(BM_cli_irrigation)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
