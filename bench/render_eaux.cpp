// The Schoeller-Berkaloff (25 waters), Stiff (40) and Stabler (40) diagrams of a
// 10,500-row table: on a 1,500 × 1,500 image, and as the enhanced metafile of the
// export.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "analyses_generees.h"
#include "diagrams/Diag_schoeller.h"
#include "diagrams/Diag_stadler.h"
#include "diagrams/Diag_stiff.h"
#include "render/QtCanvas.h"
#include "render/exporter_image.h"

namespace ionaris {
namespace {

struct Donnees {
  Document doc;
  IonTable ions;
  Palette palette = palette_defaut();
  Donnees() {
    doc.nouveau_tableau({});
    bench::remplir_analyses(doc.table, 10500);
    AnalysisTable& t = doc.table;
    const int s = t.indice_colonne_silencieux("Schoeller"), st = t.indice_colonne_silencieux("Stiff");
    const int g = t.indice_colonne_silencieux("Groupe");
    // The slots spread over the whole table, as a report picks its waters.
    for (int k = 1; k <= 40; ++k) {
      const int r = k * 250;
      if (k <= 25) t.ecrire(s, r, std::to_string(k));
      t.ecrire(st, r, std::to_string(k));
      t.ecrire(g, r, std::to_string(1 + k % 12));
    }
  }
};

struct Application {
  int argc = 1;
  char nom[6] = "bench";
  char* argv[2] = {nom, nullptr};
  std::unique_ptr<QGuiApplication> app;
  Application() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QGuiApplication>(argc, argv);
  }
};

template <class Diagramme>
void image(benchmark::State& state, Diagramme& d) {
  QImage image(1500, 1500, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&image);
    QtCanvas c(p, false);
    const auto r = d.traite_canvas('E', c, 1500, 1500);
    p.end();
    benchmark::DoNotOptimize(r.eaux);
    benchmark::DoNotOptimize(image.constBits());
  }
}

template <class Diagramme>
void emf(benchmark::State& state, Diagramme& d, int largeur) {
  const TraiteCanvas traite = [&](char m, DiagramCanvas& c, int l, int h) { d.traite_canvas(m, c, l, h); };
  for (auto _ : state) {
    const std::string f = rendre(TypeImage::emf, traite, 'F', largeur, 1502);
    benchmark::DoNotOptimize(f.data());
  }
}

void BM_schoeller_image(benchmark::State& state) {
  Application a;
  Donnees d;
  DiagramPage page;
  DiagSchoeller s(ContexteSchoeller{&d.doc, &d.ions, nullptr, '.'}, page);
  image(state, s);
}
BENCHMARK(BM_schoeller_image)->Unit(benchmark::kMillisecond);

void BM_schoeller_emf(benchmark::State& state) {
  Application a;
  Donnees d;
  DiagramPage page;
  DiagSchoeller s(ContexteSchoeller{&d.doc, &d.ions, nullptr, '.'}, page);
  emf(state, s, 1502);
}
BENCHMARK(BM_schoeller_emf)->Unit(benchmark::kMillisecond);

void BM_stiff_image(benchmark::State& state) {
  Application a;
  Donnees d;
  DiagramPage page;
  DiagStiff s(ContexteStiff{&d.doc, &d.ions, &d.palette, nullptr, '.'}, page);
  s.reglages.distance = 45;  // the 40 waters on the square page
  image(state, s);
}
BENCHMARK(BM_stiff_image)->Unit(benchmark::kMillisecond);

void BM_stiff_emf(benchmark::State& state) {
  Application a;
  Donnees d;
  DiagramPage page;
  DiagStiff s(ContexteStiff{&d.doc, &d.ions, &d.palette, nullptr, '.'}, page);
  s.reglages.distance = 50;
  emf(state, s, 1059);  // an A4 page
}
BENCHMARK(BM_stiff_emf)->Unit(benchmark::kMillisecond);

void BM_stabler_image(benchmark::State& state) {
  Application a;
  Donnees d;
  DiagramPage page;
  DiagStabler s(ContexteStabler{&d.doc, &d.ions, nullptr, '.'}, page);
  s.reglages.pas = 45;
  image(state, s);
}
BENCHMARK(BM_stabler_image)->Unit(benchmark::kMillisecond);

void BM_stabler_emf(benchmark::State& state) {
  Application a;
  Donnees d;
  DiagramPage page;
  DiagStabler s(ContexteStabler{&d.doc, &d.ions, nullptr, '.'}, page);
  s.reglages.pas = 50;
  emf(state, s, 1059);
}
BENCHMARK(BM_stabler_emf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ionaris

BENCHMARK_MAIN();
