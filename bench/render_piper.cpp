// The Piper diagram of 10,500 analyses: on a 1,500 × 1,500 screen image, and as
// the enhanced metafile of the export.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "analyses_generees.h"
#include "application_bench.h"
#include "diagrams/Diag_piper.h"
#include "diagrams/Diag_ternaire.h"
#include "render/QtCanvas.h"
#include "render/exporter_image.h"

namespace ionaris {
namespace {

// Times the drawing of 10,500 generated analyses, in Piper mode and in ternary mode. The fixture
// below builds the document once per benchmark, before the timed loop, so an iteration measures
// drawing alone. The two screen benchmarks share image_ecran and differ only in the settings they
// pass, while the metafile one goes through rendre with a drawing callback. The drawing context
// holds pointers into the fixture, which therefore has to outlive every drawing.
struct Donnees {
  Document doc;
  IonTable ions;
  Palette palette = palette_defaut();
  Donnees() {
    doc.nouveau_tableau({});
    bench::remplir_analyses(doc.table, 10500);
    init_piper(doc);
    AnalysisTable& t = doc.table;
    const int g = t.indice_colonne_silencieux("Groupe"), tds = t.indice_colonne_silencieux("TDS");
    // Analysis rows count from 1, so the last one is nb_analyses itself. The group is 1 + r % 12,
    // which stays within 1 to 12: row 11 gives group 12 and row 12 gives group 1.
    for (int r = 1; r <= t.nb_analyses; ++r) {
      t.ecrire(g, r, std::to_string(1 + r % 12));
      t.ecrire(tds, r, std::to_string(300 + r % 700));
      // Spread the waters over the figures: some sodium-chloride, some sulphate.
      if (r % 3 == 0) t.ecrire(t.indice_colonne_silencieux("Na"), r, std::to_string(10 + r % 400));
      // Row 15 is a multiple of both 3 and 5, so it gets both values: Na = 10 + 15 = 25 and SO4 =
      // 20 + 15 = 35.
      if (r % 5 == 0) t.ecrire(t.indice_colonne_silencieux("SO4"), r, std::to_string(20 + r % 900));
    }
    // One legend text for each group number written above; the two ranges must stay equal for
    // every group to be named.
    for (int r = 1; r <= 12; ++r)
      doc.piper_styles.ecrire(col_legende, r, "Groupe " + std::to_string(r));
  }
};

using bench::Application;

// The screen image of 1,500 × 1,500 drawn with these settings.
void image_ecran(benchmark::State& state, const Donnees& d, const ReglagesPiper& reglages) {
  DiagramPage page;
  const ContexteDessin ctx{&d.doc, &d.ions, &d.palette, nullptr, '.'};
  QImage image(1500, 1500, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&image);
    QtCanvas c(p, false);
    const ResultatDessin r = dessiner_piper(ctx, reglages, page, 'E', c, 1500, 1500);
    // Ending the painter inside the loop counts its remaining work in the iteration and releases
    // the image before its bytes are read.
    p.end();
    benchmark::DoNotOptimize(r.points_dessines);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_piper_image(benchmark::State& state) {
  // Declared before the data so that it is destroyed after them.
  Application a;
  Donnees d;
  image_ecran(state, d, ReglagesPiper{});
}
BENCHMARK(BM_piper_image)->Unit(benchmark::kMillisecond);

void BM_piper_emf(benchmark::State& state) {
  Application a;
  Donnees d;
  DiagramPage page;
  const ContexteDessin ctx{&d.doc, &d.ions, &d.palette, nullptr, '.'};
  const ReglagesPiper reglages;
  // Captures by reference: the callback is valid only while the fixture, the page and the settings
  // of this function live.
  const TraiteCanvas traite = [&](char m, DiagramCanvas& c, int l, int h) {
    dessiner_piper(ctx, reglages, page, m, c, l, h);
  };
  for (auto _ : state) {
    const std::string emf = rendre(TypeImage::emf, traite, 'F', 1502, 1502);
    benchmark::DoNotOptimize(emf.data());
  }
}
BENCHMARK(BM_piper_emf)->Unit(benchmark::kMillisecond);

// The ternary mode of 10,500 analyses with the shipped cation facies zones.
void BM_ternaire_image(benchmark::State& state) {
  Application a;
  Donnees d;
  DescriptionTernaire desc;
  // The callback answers true to whatever the reader asks, so the run never waits for a reply.
  lire_ternaire(std::string(IONARIS_SOURCE_DATA_DIR) + "/ternaires/facies_cations.ternaire.txt", desc,
                [](const std::string&) { return true; });
  image_ecran(state, d, reglages_ternaire(desc));
}
BENCHMARK(BM_ternaire_image)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ionaris

BENCHMARK_MAIN();
