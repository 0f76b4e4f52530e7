// 10,000 group symbols and their legend written as an enhanced metafile of
// 1,500 × 1,500 units.

#include <benchmark/benchmark.h>

#include "diagrams/EmfCanvas.h"
#include "diagrams/dessin_commun.h"
#include "diagrams/styles_groupe.h"

namespace ionaris {
namespace {

// Draws symbols at pseudo-random places on a new EmfCanvas, adds the legend and takes the bytes of
// the metafile, all inside the timed loop. The styles, groups, palette and metrics are prepared
// once before it and shared by the iterations. The size of the last metafile is reported as a
// counter.
void BM_symboles_emf(benchmark::State& state) {
  GrilleTexte styles, groupes(4, 31);
  init_grille_styles(styles);
  std::vector<StyleSymbole> symboles;
  for (int r = 1; r <= 30; ++r) {
    groupes.ecrire(0, r, std::to_string(r));
    styles.ecrire(col_legende, r, "Groupe " + std::to_string(r));
    symboles.push_back(*lire_style_symbole(styles, r));
  }
  const Palette palette = palette_defaut();
  const MetriqueApprochee metrique;
  std::size_t octets = 0;
  for (auto _ : state) {
    EmfCanvas c(1500, 1500, metrique);
    DiagramPage page;
    debut_traite_canvas(c, page, 'F', 1500, 1500, true);
    const ContexteGroupes contexte{&groupes, &palette, ModeCouleur::couleur};
    // Restarting from the same seed gives each iteration the same positions, so the times and the
    // size can be compared.
    unsigned graine = 12345;
    for (int i = 0; i < 10000; ++i) {
      // Unsigned arithmetic wraps modulo 2^32 by definition. The shifts below skip the lowest
      // bits, which repeat with a short period in such a generator.
      graine = graine * 1103515245u + 12345u;
      const int x = static_cast<int>((graine >> 8) % 1000), y = static_cast<int>((graine >> 4) % 1000);
      // The styles take turns: the first ten are drawn 334 times, the other twenty 333 times.
      const StyleSymbole& s = symboles[static_cast<std::size_t>(i % 30)];
      dessiner_symbole(c, page, page.dim(x), page.dim(y), s, contexte.couleurs(s.groupe));
    }
    dessiner_legende(c, page, styles, contexte, ParametresLegende{});
    const std::string o = c.octets();
    octets = o.size();
    benchmark::DoNotOptimize(o.data());
  }
  state.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(BM_symboles_emf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ionaris

BENCHMARK_MAIN();
