// Loading the language at start and reading the options: both run before the
// main window shows, so they must stay far below what a person notices.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "core/Environnement.h"
#include "core/InteractionMuette.h"
#include "core/base/MessageCatalogue.h"
#include "core/fichiers/ParameterFile.h"
#include "core/fichiers/parametres_programme.h"

namespace {

namespace fs = std::filesystem;

ionaris::Environnement environnement(const fs::path& home) {
  ionaris::Environnement env;
  env.repertoire_programme = home;
  env.repertoire_donnees = IONARIS_SOURCE_DATA_DIR;
  return env;
}

void BM_appliquer_langue_surcharge(benchmark::State& state) {
  fs::path home = fs::temp_directory_path() / "ionaris-bench-langue";
  fs::create_directories(home);
  // An overlay language over English: two full files are read.
  std::ofstream(home / "Ionaris_lng.xx.txt") << "97 analyses\n286 Ja\n";
  auto env = environnement(home);
  ionaris::InteractionMuette ui('E');  // nothing is asked while the shipped files are there
  for (auto _ : state) {
    ionaris::MessageCatalogue cat;
    cat.appliquer_langue(env, ui, "Ionaris_lng.xx.txt");
    benchmark::DoNotOptimize(cat.taille());
  }
  fs::remove_all(home);
}
BENCHMARK(BM_appliquer_langue_surcharge)->Unit(benchmark::kMillisecond);

void BM_lire_parametres_programme(benchmark::State& state) {
  fs::path home = fs::temp_directory_path() / "ionaris-bench-parametres";
  fs::create_directories(home);
  auto env = environnement(home);
  ionaris::ParameterFile f(env);
  ionaris::lire_parametres_programme(f, env);  // the file now holds every key
  for (auto _ : state) benchmark::DoNotOptimize(ionaris::lire_parametres_programme(f, env));
  fs::remove_all(home);
}
BENCHMARK(BM_lire_parametres_programme)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
