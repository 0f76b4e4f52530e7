// The titration window's picture through the diagram registry on a 1,000 × 1,000
// image, at the window's default resolution and at its finest, and the read-out
// summary the window computes again from the same settings after each drawing.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "application_bench.h"
#include "diagrams/pH.h"
#include "render/QtCanvas.h"

namespace ionaris {
namespace {

using bench::Application;

ReglagesDiagrammeTitrage reglages(int resolution) {
  ReglagesDiagrammeTitrage r;
  r.titrage.resolution = resolution;
  return r;
}

void BM_image(benchmark::State& state) {
  Application a;
  Document doc;
  const IonTable ions;
  DiagramPage page;
  const Dessinateur d{&doc, &ions, nullptr, '.', &page, nullptr};
  const EntreeDiagramme& e = *diagramme_cli("titration");
  const Reglages r = reglages(static_cast<int>(state.range(0)));
  QImage image(1000, 1000, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&image);
    QtCanvas c(p, false);
    d.dessiner(e, r, 'E', c, 1000, 1000);
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_resume(benchmark::State& state) {
  const ReglagesDiagrammeTitrage r = reglages(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const ResultatTitrage res = resume_titrage(r, '.');
    benchmark::DoNotOptimize(res.courbe.points.data());
  }
}

BENCHMARK(BM_image)->Arg(1000)->Arg(resolution_titrage_maximale_fenetre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_resume)->Arg(1000)->Arg(resolution_titrage_maximale_fenetre)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ionaris

BENCHMARK_MAIN();
