// The Schoeller-Berkaloff (25 waters), Stiff (40) and Stabler (40) diagrams of a
// 10,500-row table: on a 1,500 × 1,500 image, and as the enhanced metafile of the
// export, drawn by a window's drawer and through the diagram registry, as the
// export dialog and printing draw them (a fresh drawer each picture).

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "analyses_generees.h"
#include "application_bench.h"
#include "diagrams/Diag_schoeller.h"
#include "diagrams/Diag_stadler.h"
#include "diagrams/Diag_stiff.h"
#include "diagrams/registre_eaux.h"
#include "render/QtCanvas.h"
#include "render/exporter_image.h"

namespace ionaris {
namespace {

// The generated table, its slots spread over the whole of it as a report picks its waters.
struct Donnees {
  IonTable ions;
  Palette palette = palette_defaut();
  Document doc;
  Donnees() {
    doc.nouveau_tableau({});
    AnalysisTable& t = doc.table;
    bench::remplir_analyses(t, 10500);
    const int s = t.indice_colonne_silencieux("Schoeller"), st = t.indice_colonne_silencieux("Stiff");
    const int g = t.indice_colonne_silencieux("Groupe");
    for (int k = 1; k <= 40; ++k) {
      const int r = k * 250;
      if (k <= 25) t.ecrire(s, r, std::to_string(k));
      t.ecrire(st, r, std::to_string(k));
      t.ecrire(g, r, std::to_string(1 + k % 12));
    }
  }
};

using bench::Application;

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

// Each diagram with its full set of waters: the Stiff and Stabler bands closer on the
// square image (40 bands in two columns of 1000 units), the A4 pitch for the metafile.
struct Schoeller {
  static constexpr int largeur_emf = 1502;  // square
  DiagSchoeller d;
  Schoeller(Donnees& x, DiagramPage& page, bool) : d(ContexteSchoeller{&x.doc, &x.ions, nullptr, '.'}, page) {}
};
struct Stiff {
  static constexpr int largeur_emf = 1059;  // A4
  DiagStiff d;
  Stiff(Donnees& x, DiagramPage& page, bool carre) : d(ContexteStiff{&x.doc, &x.ions, &x.palette, nullptr, '.'}, page) {
    d.reglages.distance = carre ? 45 : 50;
  }
};
struct Stabler {
  static constexpr int largeur_emf = 1059;
  DiagStabler d;
  Stabler(Donnees& x, DiagramPage& page, bool carre) : d(ContexteStabler{&x.doc, &x.ions, nullptr, '.'}, page) {
    d.reglages.pas = carre ? 45 : 50;
  }
};

template <class Feuille>
void BM_image(benchmark::State& state) {
  Application a;
  Donnees x;
  DiagramPage page;
  Feuille f(x, page, true);
  image(state, f.d);
}

template <class Feuille>
void BM_emf(benchmark::State& state) {
  Application a;
  Donnees x;
  DiagramPage page;
  Feuille f(x, page, false);
  emf(state, f.d, Feuille::largeur_emf);
}

// The same metafile from the registry's entry, with the settings of BM_emf.
void BM_emf_registre(benchmark::State& state, const char* nom, int largeur, const std::function<void(Reglages&)>& regler) {
  Application a;
  Donnees x;
  DiagramPage page;
  const EntreeDiagramme& e = *diagramme_cli(nom);
  Reglages r = e.defauts();
  regler(r);
  const Dessinateur d{&x.doc, &x.ions, nullptr, '.', &page, nullptr};
  const TraiteCanvas traite = [&](char m, DiagramCanvas& c, int l, int h) { d.dessiner(e, r, m, c, l, h); };
  for (auto _ : state) {
    const std::string f = rendre(TypeImage::emf, traite, 'F', largeur, 1502);
    benchmark::DoNotOptimize(f.data());
  }
}
BENCHMARK_CAPTURE(BM_emf_registre, Schoeller, "schoeller", Schoeller::largeur_emf, [](Reglages&) {})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_emf_registre, Stiff, "stiff", Stiff::largeur_emf,
                  [](Reglages& r) { std::any_cast<ReglagesStiff&>(r).distance = 50; })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_emf_registre, Stabler, "stabler", Stabler::largeur_emf,
                  [](Reglages& r) { std::any_cast<ReglagesStabler&>(r).pas = 50; })
    ->Unit(benchmark::kMillisecond);

BENCHMARK_TEMPLATE(BM_image, Schoeller)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_emf, Schoeller)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_image, Stiff)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_emf, Stiff)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_image, Stabler)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_emf, Stabler)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ionaris

BENCHMARK_MAIN();
