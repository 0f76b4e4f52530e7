// The XY diagram of 10,500 analyses with their labels on a 1,500 × 1,500 screen
// image; its regression, its 255 frequency classes, and the nearest point.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "analyses_generees.h"
#include "application_bench.h"
#include "diagrams/Diag_XY.h"
#include "diagrams/Diag_XY_souris.h"
#include "render/QtCanvas.h"

namespace ionaris {
namespace {

// Times the XY diagram and the computations around it on one fixture of 10,500 analyses. The
// constructor fills the table, then chooses the axis columns, then fits the zoom, and each step
// needs the one before. Drawing goes through the registry, while the regression, the frequencies
// and the point search call the diagram's functions directly. Each benchmark builds its own
// fixture before its loop, so a setting changed in one does not reach another.
struct Donnees {
  Document doc;
  IonTable ions;
  DiagramPage page;
  ReglagesXY reglages;
  // Members are initialised in order of declaration, so doc, ions and reglages must stay above
  // this one, which receives them.
  DiagXY xy{ContexteXY{&doc, &ions, nullptr, '.'}, reglages};
  // As the window and the export draw: through the registry, the points stored.
  const Dessinateur dessinateur{&doc, &ions, nullptr, '.', &page, nullptr};
  ResultatDessin dessiner(DiagramCanvas& c) {
    return dessinateur.dessiner(*diagramme_cli("xy"), Reglages(reglages), 'E', c, 1500, 1500);
  }
  Donnees() {
    doc.nouveau_tableau({});
    bench::remplir_analyses(doc.table, 10500);
    init_xy(doc);
    AnalysisTable& t = doc.table;
    // Column indices are looked up once here, not for each of the 10,500 rows.
    const int g = t.indice_colonne_silencieux("Groupe"), xy_col = t.indice_colonne_silencieux("XY");
    const int cl = t.indice_colonne_silencieux("Cl"), na = t.indice_colonne_silencieux("Na");
    for (int r = 1; r <= t.nb_analyses; ++r) {
      t.ecrire(g, r, std::to_string(1 + r % 12));
      t.ecrire(xy_col, r, "oui");  // every label drawn
      t.ecrire(cl, r, std::to_string(5 + r % 900));
      // The factor 7 and the different period keep Na from following Cl on one line: row 100 gives
      // Cl 105 and Na 103, row 200 gives Cl 205 and Na 203, but row 600 gives Cl 605 and Na 3.
      t.ecrire(na, r, std::to_string(3 + (r * 7) % 600));
    }
    choisir_colonne_x(doc, xy.reglages, "Cl");
    choisir_colonne_y(doc, xy.reglages, "Na");
    xy.reglages.legende = true;
    // Comes last because the extent to show depends on the values and on the two columns chosen.
    xy.zoom_tout();
  }
};

using bench::Application;

void BM_xy_image(benchmark::State& state) {
  Application a;
  Donnees d;
  QImage image(1500, 1500, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&image);
    QtCanvas c(p, false);
    const ResultatDessin r = d.dessiner(c);
    p.end();
    benchmark::DoNotOptimize(r.points_dessines);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_xy_image)->Unit(benchmark::kMillisecond);

void BM_xy_image_sans_etiquettes(benchmark::State& state) {
  Application a;
  Donnees d;
  // With the same data and page as the benchmark above, the difference between the two times is
  // the cost of the labels.
  d.xy.reglages.afficher = AfficherXY::rien;
  QImage image(1500, 1500, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&image);
    QtCanvas c(p, false);
    const ResultatDessin r = d.dessiner(c);
    p.end();
    benchmark::DoNotOptimize(r.points_dessines);
  }
}
BENCHMARK(BM_xy_image_sans_etiquettes)->Unit(benchmark::kMillisecond);

void BM_xy_regression(benchmark::State& state) {
  // No application object is created here, since nothing is painted.
  Donnees d;
  for (auto _ : state) {
    const Regression r = d.xy.calculer_regression();
    benchmark::DoNotOptimize(r.a);
  }
}
BENCHMARK(BM_xy_regression)->Unit(benchmark::kMillisecond);

void BM_xy_frequences_255(benchmark::State& state) {
  Donnees d;
  d.xy.reglages.frequences.nb_classes = 255;
  // Preparation stays outside the loop, after the class count is set, so only the calculation of
  // the frequencies is timed.
  d.xy.preparer_frequences();
  for (auto _ : state) {
    const auto f = d.xy.calculer_frequences();
    benchmark::DoNotOptimize(f->n);
  }
}
BENCHMARK(BM_xy_frequences_255)->Unit(benchmark::kMillisecond);

void BM_xy_point_proche(benchmark::State& state) {
  Donnees d;
  // The list of drawn rows is built once; the loop measures the search alone.
  const std::vector<int> lignes = lignes_tracees(d.xy.points(), false);
  int k = 0;
  for (auto _ : state) {
    // The position moves at each iteration, within 100 to 899 on both axes: k = 0 asks at (100,
    // 100), k = 1 at (101, 107), k = 200 at (300, 700). One fixed position would time a single
    // case.
    const int l = point_proche_xy(d.doc, lignes, {100 + k % 800, 100 + (k * 7) % 800}, false);
    ++k;
    benchmark::DoNotOptimize(l);
  }
}
BENCHMARK(BM_xy_point_proche)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ionaris

BENCHMARK_MAIN();
