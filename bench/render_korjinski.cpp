// The Korjinski diagram at the finest resolution its window offers (801 × 801
// raster points), with 10,500 waters and their labels, on a 1,500 × 1,500 screen
// image; and its two halves, the raster and the picture made of it.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "analyses_generees.h"
#include "application_bench.h"
#include "core/chimie/IonTable.h"
#include "diagrams/Diag_XY.h"
#include "diagrams/korjinski.h"
#include "render/QtCanvas.h"

namespace ionaris {
namespace {

// Times the Korjinski diagram as a whole, then its two stages apart. Donnees fills the table,
// marks each water for the diagram and sets the maximum resolution. dessiner_ecran() paints the
// complete picture, with numbers or without labels, so comparing the two shows what the labels
// cost. The last two benchmarks call champs_stabilite() and image_champs() directly, with no
// painter.
struct Donnees {
  Document doc;
  IonTable ions;
  Palette palette = palette_defaut();
  DiagramPage page;
  ReglagesKorjinski r;
  Donnees() {
    doc.nouveau_tableau({});
    bench::remplir_analyses(doc.table, 10500);
    init_xy(doc);
    AnalysisTable& t = doc.table;
    // Looked up after init_xy, so the indices match the table as it leaves it.
    const int g = t.indice_colonne_silencieux("Groupe"), k = t.indice_colonne_silencieux("Korjinski");
    for (int l = 1; l <= t.nb_analyses; ++l) {
      t.ecrire(g, l, std::to_string(1 + l % 12));
      t.ecrire(k, l, "oui");
    }
    r.resolution = resolution_maximum;
  }
  // The context holds the addresses of members, so it is valid only as long as this Donnees
  // exists.
  ContexteDessin contexte() const { return ContexteDessin{&doc, &ions, &palette, nullptr, '.'}; }
};

using bench::Application;

// The whole screen drawing, again and again, with the waters' labels as asked.
void dessiner_ecran(benchmark::State& state, AfficherKorjinski etiquettes) {
  Application a;
  Donnees d;
  // Set before the loop, so all iterations draw the same labels.
  d.r.afficher = etiquettes;
  QImage image(1500, 1500, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&image);
    QtCanvas c(p, false);
    const ResultatKorjinski res = traite_canvas_korjinski(d.contexte(), d.r, d.page, 'E', c, 1500, 1500);
    // The painter is closed before the pixels are read.
    p.end();
    benchmark::DoNotOptimize(res.eaux.data());
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_korjinski_image(benchmark::State& state) { dessiner_ecran(state, AfficherKorjinski::numero); }
BENCHMARK(BM_korjinski_image)->Unit(benchmark::kMillisecond);

void BM_korjinski_image_sans_etiquettes(benchmark::State& state) {
  dessiner_ecran(state, AfficherKorjinski::rien);
}
BENCHMARK(BM_korjinski_image_sans_etiquettes)->Unit(benchmark::kMillisecond);

void BM_korjinski_champs(benchmark::State& state) {
  Donnees d;
  // The minerals are prepared once; only the computation of the fields is timed. The table filled
  // by Donnees isn't used here.
  const std::vector<Mineral> m = init_mineral(d.r, '.');
  for (auto _ : state) {
    const ChampsStabilite c =
        champs_stabilite(m, d.r.axes, -4, Plage{-4, 8}, Plage{-5, 10}, resolution_maximum);
    benchmark::DoNotOptimize(c.lignes.data());
  }
}
BENCHMARK(BM_korjinski_champs)->Unit(benchmark::kMillisecond);

void BM_korjinski_image_champs(benchmark::State& state) {
  Donnees d;
  // The raster is computed before the loop with the same ranges as in BM_korjinski_champs, so only
  // its conversion into an image is timed.
  const ChampsStabilite c = champs_stabilite(init_mineral(d.r, '.'), d.r.axes, -4, Plage{-4, 8},
                                             Plage{-5, 10}, resolution_maximum);
  for (auto _ : state) {
    // The image has 1,440,000 pixels for 641,601 raster points, a little over two pixels per
    // point.
    const ImageRGB image = image_champs(c, d.r.mineraux, 1200, 1200);
    benchmark::DoNotOptimize(image.pixels.data());
  }
}
BENCHMARK(BM_korjinski_image_champs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ionaris

BENCHMARK_MAIN();
