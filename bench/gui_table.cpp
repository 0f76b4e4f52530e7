// Repainting the coloured analysis table of 10,500 analyses while it scrolls:
// header classes, the current row, and a group colour on every analysis.
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include "core/InteractionMuette.h"
#include "fenetres_bench.h"
#include "gui/Demarrage.h"
#include "gui/Diag_eaux.h"
#include "gui/ModeleTable.h"
#include "gui/Programme.h"
#include "gui/VueTable.h"

namespace fs = std::filesystem;
using namespace ionaris;

namespace {

// Times the repainting of the table view as one of its scroll bars advances. TableColoree opens
// the large file, gives each analysis a group, then sets the size and the current cell, all before
// the loop. defiler() moves the bar and repaints both the main view and the frozen columns; a flag
// selects the vertical or the horizontal direction.
struct TableColoree {
  Programme prg{bench::environnement()};
  InteractionMuette ui{'N'};
  // Declared last, so the windows are destroyed before the program and the interaction they were
  // created with.
  std::unique_ptr<Fenetres> f;

  TableColoree() {
    f = creer_fenetres(prg, ui, {"ionaris", bench::grand_dia().string()});
    montrer_et_traiter(*f, false);
    AnalysisTable& t = prg.doc.table;
    const int groupe = t.indice_colonne_silencieux("Groupe");
    for (int r = 1; r <= t.nb_analyses; ++r) t.ecrire(groupe, r, std::to_string(1 + r % 30));
    // The groups were written straight into the table, not through the model, so it has to be
    // refreshed before the view is drawn.
    f->principale->modele().rafraichir();
    vue().resize(1600, 900);
    vue().setCurrentIndex(f->principale->modele().index(0, 20));
    QApplication::processEvents();
  }
  VueTable& vue() { return f->principale->vue_table(); }
};

// One wheel-sized step down (three rows), or one column sideways, then the
// visible part is painted again.
void defiler(benchmark::State& state, bool vertical) {
  TableColoree t;
  QScrollBar* barre = vertical ? t.vue().verticalScrollBar() : t.vue().horizontalScrollBar();
  // The step is computed in pixels, so it equals three rows only while the bar scrolls by pixels.
  const int pas = vertical ? 3 * t.vue().verticalHeader()->defaultSectionSize() : 80;
  for (auto _ : state) {
    int v = barre->value() + pas;
    // Past the end, the bar would stay at its maximum and the same place would be painted again.
    // Going back to 0 keeps it moving: with a maximum of 100 and a step of 80, it goes 0, 80, 0.
    if (v > barre->maximum()) v = 0;
    barre->setValue(v);
    t.vue().viewport()->repaint();
    t.vue().colonnes_figees()->viewport()->repaint();
  }
  if (t.prg.doc.table.nb_analyses != AnalysisTable::capacite) state.SkipWithError("not read");
}

void BM_table_coloree_defilement_vertical(benchmark::State& state) { defiler(state, true); }
BENCHMARK(BM_table_coloree_defilement_vertical)->Unit(benchmark::kMillisecond);

void BM_table_coloree_defilement_lateral(benchmark::State& state) { defiler(state, false); }
BENCHMARK(BM_table_coloree_defilement_lateral)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::executer(argc, argv); }
