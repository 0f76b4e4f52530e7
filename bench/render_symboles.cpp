// 10,000 group symbols and their legend on a 1,500 × 1,500 image.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "diagrams/dessin_commun.h"
#include "diagrams/styles_groupe.h"
#include "render/QtCanvas.h"

namespace ionaris {
namespace {

// Times the drawing of 10,000 symbols in 30 group styles, followed by their legend. The fixture
// reads the styles once into a vector, so the timed loop does not parse the grid again. Positions
// come from a generator with a fixed seed, which gives the same picture at each iteration and
// makes runs comparable.
struct Donnees {
  GrilleTexte styles, groupes{4, 31};
  Palette palette = palette_defaut();
  std::vector<StyleSymbole> symboles;
  Donnees() {
    init_grille_styles(styles);
    for (int r = 1; r <= 30; ++r) {
      groupes.ecrire(0, r, std::to_string(r));
      styles.ecrire(col_legende, r, "Groupe " + std::to_string(r));
      // The dereference relies on init_grille_styles having left a readable style in rows 1 to 30.
      // Row r lands at index r - 1.
      symboles.push_back(*lire_style_symbole(styles, r));
    }
  }
};

// Points spread over the page the same way every run.
void dessiner(DiagramCanvas& c, const Donnees& d, int cote) {
  DiagramPage page;
  debut_traite_canvas(c, page, 'F', cote, cote, true);
  const ContexteGroupes contexte{&d.groupes, &d.palette, ModeCouleur::couleur};
  unsigned graine = 12345;
  for (int i = 0; i < 10000; ++i) {
    // Unsigned arithmetic wraps modulo 2^32, which this linear congruential step relies on; a
    // signed type would overflow.
    graine = graine * 1103515245u + 12345u;
    // The lowest bits of such a generator repeat after very short cycles, so they are shifted out
    // before the remainder brings x and y into 0 to 999.
    const int x = static_cast<int>((graine >> 8) % 1000), y = static_cast<int>((graine >> 4) % 1000);
    const StyleSymbole& s = d.symboles[static_cast<std::size_t>(i % 30)];
    dessiner_symbole(c, page, page.dim(x), page.dim(y), s, contexte.couleurs(s.groupe));
  }
  dessiner_legende(c, page, d.styles, contexte, ParametresLegende{});
}

void BM_symboles_image(benchmark::State& state) {
  int argc = 1;
  char nom[] = "bench";
  char* argv[] = {nom, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps references to argc and argv, so both must live as long as the application. The
  // platform variable has to be set before this constructor reads it.
  QGuiApplication app(argc, argv);
  const Donnees d;
  QImage image(1500, 1500, QImage::Format_RGB32);
  for (auto _ : state) {
    // Clears the previous iteration's symbols; the fill is part of the measured time.
    image.fill(Qt::white);
    QPainter p(&image);
    QtCanvas c(p, false);
    dessiner(c, d, 1500);
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_symboles_image)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ionaris

BENCHMARK_MAIN();
