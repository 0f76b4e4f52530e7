// The text import of a full laboratory table: 10,500 analyses, 48 columns,
// semicolons and decimal commas, headers written the laboratories' way.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "core/Environnement.h"
#include "core/InteractionConsole.h"
#include "core/base/MessageCatalogue.h"
#include "core/chimie/IonTable.h"
#include "core/fichiers/import_texte.h"
#include "core/table/AnalysisTable.h"

namespace fs = std::filesystem;
using namespace ionaris;

namespace {

// The 48 columns of the import, with a unit or a spelled-out name where
// laboratories write one.
std::vector<std::string> entetes() {
  // One heading for each name of colonnes_importees(), in the same order; ecrire_tableau relies on
  // this to line its values up with the headings.
  std::vector<std::string> e;
  for (const auto& n : colonnes_importees()) {
    if (n == "Ca")
      e.push_back("Calcium (mg/L)");
    else if (n == "Mg")
      e.push_back("MAGNESIUM");
    else if (n == "Na")
      e.push_back("Na+ [mg/l]");
    else if (n == "SO4")
      e.push_back("Sulfates");
    else if (n == "Cl")
      e.push_back("Cl-");
    else if (n ==
             "c25\xC2\xB0"
             "C")
      e.push_back(
          "c25\xC2\xB0"
          "C (\xC2\xB5S/cm)");
    else
      e.push_back(n);
  }
  return e;
}

// Writes the source file: two lines of preamble, the headings, then one line per analysis.
fs::path ecrire_tableau(const fs::path& dossier) {
  fs::path p = dossier / "laboratoire.csv";
  // Binary mode keeps the "\r\n" endings exactly as written on any platform.
  std::ofstream f(p, std::ios::binary);
  f << "#unit=meq/L\r\nLaboratoire d'essai;;Lieu : banc\r\n";
  f << "Nom";
  for (const auto& e : entetes()) f << ';' << e;
  f << "\r\n";
  // The fixed seed gives the same values on each run with the same standard library.
  std::mt19937 alea(42);
  // Groundwater in meq/L: a few tenths to a few tens.
  std::uniform_real_distribution<double> valeur(0.0, 40.0);
  for (int a = 1; a <= AnalysisTable::capacite; ++a) {
    f << "Puits " << a;
    for (size_t k = 0; k < colonnes_importees().size(); ++k) {
      char tampon[32];
      std::snprintf(tampon, sizeof tampon, "%.3f", valeur(alea));
      // Turns "12.345" into "12,345"; the semicolon between fields keeps the decimal comma
      // unambiguous.
      for (char* c = tampon; *c; ++c)
        if (*c == '.') *c = ',';
      f << ';' << tampon;
    }
    f << "\r\n";
  }
  return p;
}

void BM_importer_texte(benchmark::State& state) {
  // The process number keeps two runs at the same time from sharing, or deleting, each other's
  // files.
  fs::path dossier = fs::temp_directory_path() / ("bench_import_" + std::to_string(::getpid()));
  fs::create_directories(dossier / "home");
  fs::path source = ecrire_tableau(dossier);
  Environnement env;
  env.repertoire_programme = dossier / "home";
  env.repertoire_temporaire = dossier;
  env.sep = '.';
  IonTable ions('.');
  MessageCatalogue messages;
  std::ostringstream sortie;
  InteractionConsole ui(sortie);
  for (auto _ : state) {
    state.PauseTiming();
    // A new table for each import, so no iteration starts with the rows of the one before. It is
    // built while the clock is stopped, as is the context that refers to it.
    AnalysisTable table;
    table.complement_initialisation({});
    ContexteImport ctx(table, ions, env, messages, ui);
    // 0: mg/L as written; 1: meq/L, every ion column converted.
    ctx.unite = state.range(0) == 1 ? UniteImport::meq_L : UniteImport::mg_L;
    ctx.correspondances = Correspondances();
    ctx.colonnes_supplementaires = std::vector<std::string>{};
    state.ResumeTiming();
    ResultatImport r = importer_texte(source, ctx);
    // A partial import would look fast, so the count must equal the number of lines ecrire_tableau
    // wrote; otherwise the run ends with an error and no time.
    if (!r.reussi || r.nb_analyses != AnalysisTable::capacite) {
      state.SkipWithError("import failed");
      break;
    }
    benchmark::DoNotOptimize(table.cellule(20, 100));
  }
  // The size of the source text, once per iteration, gives a reading rate in bytes per second.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(fs::file_size(source)));
  fs::remove_all(dossier);
}

}  // namespace

// Both units run as separate benchmarks on wall-clock time, so the difference between them shows
// the cost of the conversion.
BENCHMARK(BM_importer_texte)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
