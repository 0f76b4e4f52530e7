// The irrigation diagrams of 10,500 analyses on a 1,500 × 1,500 screen image.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "analyses_generees.h"
#include "application_bench.h"
#include "diagrams/Diag_piper.h"
#include "diagrams/Graph_divers.h"
#include "render/QtCanvas.h"

namespace ionaris {
namespace {

// Times the drawing of three diagrams on an image in memory. dessiner() prepares the application,
// the table, the settings and the image once, then each iteration paints the whole diagram over
// the previous one. The benchmarks differ in the type of diagram and in whether the XY column is
// filled with "oui" on each row.
struct Donnees {
  Document doc;
  IonTable ions;
  Palette palette = palette_defaut();
  DiagramPage page;
  explicit Donnees(bool etiquettes) {
    doc.nouveau_tableau({});
    bench::remplir_analyses(doc.table, AnalysisTable::capacite);
    init_piper(doc);
    AnalysisTable& t = doc.table;
    // The columns are looked up after init_piper, so the indices match the table as it leaves it.
    const int g = t.indice_colonne_silencieux("Groupe"), xy = t.indice_colonne_silencieux("XY");
    const int na = t.indice_colonne_silencieux("Na");
    for (int r = 1; r <= t.nb_analyses; ++r) {
      t.ecrire(g, r, std::to_string(1 + r % 12));
      // Sodium varies from 3 to 602 and wraps: row 1 gets 10, row 100 gets 3 + 700 % 600 = 103.
      t.ecrire(na, r, std::to_string(3 + (r * 7) % 600));
      if (etiquettes) t.ecrire(xy, r, "oui");
    }
  }
};

using bench::Application;

void dessiner(benchmark::State& state, TypeDivers type, bool etiquettes) {
  // Declared first, so the application outlives the image and each painter.
  Application a;
  Donnees d(etiquettes);
  const ReglagesDivers r = reglages_divers(type);
  QImage image(1500, 1500, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&image);
    QtCanvas c(p, false);
    const ResultatDessin res =
        dessiner_divers({&d.doc, &d.ions, &d.palette, nullptr, '.'}, r, d.page, 'E', c, 1500, 1500);
    // Painting ends before the pixels are read, and its closing is part of the time.
    p.end();
    benchmark::DoNotOptimize(res.points_dessines);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_wilcox_log_image(benchmark::State& state) { dessiner(state, TypeDivers::wilcox_log, false); }
void BM_wilcox_image(benchmark::State& state) { dessiner(state, TypeDivers::wilcox, false); }
void BM_riverside_image_every_label(benchmark::State& state) { dessiner(state, TypeDivers::riverside, true); }
BENCHMARK(BM_wilcox_log_image)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_wilcox_image)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_riverside_image_every_label)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ionaris

BENCHMARK_MAIN();
