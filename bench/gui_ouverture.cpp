// Start-up to a shown main window, and opening then calculating a 10,500-row
// .dia up to a table that answers, on the offscreen platform.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/InteractionMuette.h"
#include "fenetres_bench.h"
#include "gui/Demarrage.h"
#include "gui/Diag_eaux.h"
#include "gui/ModeleTable.h"
#include "gui/VueTable.h"
#include "gui/Programme.h"

namespace fs = std::filesystem;
using namespace ionaris;

namespace {

using bench::environnement;
using bench::grand_dia;
using bench::home;

// Times three uses of the main window: starting up on a file, reading the large file, and
// scrolling through it. Start-up creates the program and its windows anew in each iteration, while
// the other two create them once before the loop. Each loop repaints or processes events, so
// display work is counted in the time. Start-up uses the example file if the data directory has
// it, and otherwise the generated one.
fs::path exemple() {
  fs::path p = fs::path(IONARIS_SOURCE_DATA_DIR) / "exemples" / "exemple.dia";
  return fs::exists(p) ? p : grand_dia();
}

void BM_demarrage_exemple(benchmark::State& state) {
  const fs::path fichier = exemple();
  for (auto _ : state) {
    // prg and ui are declared before f, so the windows are destroyed first, while the objects they
    // were created from still exist. That destruction is timed too.
    Programme prg(environnement());
    InteractionMuette ui('N');
    auto f = creer_fenetres(prg, ui, {"ionaris", fichier.string()});
    montrer_et_traiter(*f, false);
    QApplication::processEvents();
    benchmark::DoNotOptimize(prg.doc.table.nb_analyses);
  }
  // The label shows which file was used, since the two possible ones may differ greatly in size.
  state.SetLabel(fichier.filename().string());
}
BENCHMARK(BM_demarrage_exemple)->Unit(benchmark::kMillisecond);

void BM_ouvrir_et_calculer_10500(benchmark::State& state) {
  const fs::path fichier = grand_dia();
  Programme prg(environnement());
  InteractionMuette ui('N');
  auto f = creer_fenetres(prg, ui, {"ionaris", "z_exe.dia"});
  montrer_et_traiter(*f, false);
  for (auto _ : state) {
    // Each read starts from a new table, not from the rows of the previous iteration.
    prg.doc.nouveau_tableau({});
    f->principale->session().lire_chemin(fichier.string(), true, "");
    // The table answers: the first screen of rows is drawn.
    f->principale->vue_table().repaint();
    QApplication::processEvents();
    // A read that fails or stops early is reported as an error instead of passing for a fast one.
    if (prg.doc.table.nb_analyses != AnalysisTable::capacite) state.SkipWithError("not read");
  }
}
BENCHMARK(BM_ouvrir_et_calculer_10500)->Unit(benchmark::kMillisecond);

void BM_defilement_10500(benchmark::State& state) {
  Programme prg(environnement());
  InteractionMuette ui('N');
  auto f = creer_fenetres(prg, ui, {"ionaris", grand_dia().string()});
  montrer_et_traiter(*f, false);
  VueTable& vue = f->principale->vue_table();
  vue.resize(1600, 900);
  int ligne = 0;
  for (auto _ : state) {
    // Jumps 500 rows at a time and returns to row 0 after the last: 10,000 + 500 = 10,500 gives 0.
    ligne = (ligne + 500) % AnalysisTable::capacite;
    vue.scrollTo(f->principale->modele().index(ligne, 20));
    // repaint() draws at once, whereas update() would leave the painting to the event loop,
    // outside the time.
    vue.repaint();
  }
}
BENCHMARK(BM_defilement_10500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::executer(argc, argv); }
