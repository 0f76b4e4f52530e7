// Zones of a ternary diagram over 10,500 analyses: the assignment of every
// analysis to its zone, the detection of the elementary surfaces, and the test of
// a painted zone.

#include <benchmark/benchmark.h>

#include "analyses_generees.h"
#include "core/table/Document.h"
#include "diagrams/positions_piper.h"
#include "diagrams/zones_commandes.h"
#include "diagrams/zones_ternaires.h"

namespace ionaris {
namespace {

// Seven lines across the triangle, as a busy classification has.
DescriptionTernaire description() {
  DescriptionTernaire d;
  d.grandeurs = {"Ca", "Na", "Mg"};
  d.indices = {"2", "2", "2"};
  d.facteurs = {"1", "3", "2"};
  // The number of lines is fixed before the loop below writes rows 1 to 7 of d.lignes.
  fixer_nombre_droites(d, 7);
  // Read as pairs of points, the first three lines join (500, 900), (275, 510) and (725, 510) into
  // an inner triangle.
  const int lignes[7][4] = {{500, 900, 275, 510}, {500, 900, 725, 510}, {275, 510, 725, 510},
                            {0, 700, 1000, 650},  {300, 0, 320, 1000},  {0, 300, 1000, 800},
                            {650, 0, 640, 1000}};
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 4; ++c) d.lignes.ecrire(cl_x1 + c, r + 1, std::to_string(lignes[r][c]));
  // The zones are derived from the lines, so this must follow the writing of their coordinates.
  reconstruire_zones(d.zones, signatures_triangle(droites_zones(d.lignes)));
  // Row 0 isn't counted as a zone, hence the - 1.
  d.nombres[1] = d.nombres[2] = std::to_string(d.zones.nb_lignes() - 1);
  return d;
}

struct Donnees {
  Document doc;
  IonTable ions;
  DescriptionTernaire d = description();
  Donnees() {
    doc.nouveau_tableau({});
    bench::remplir_analyses(doc.table, 10500);
    AnalysisTable& t = doc.table;
    for (int r = 1; r <= t.nb_analyses; ++r) {
      // Every third row gets a sodium value from 10 to 409 (row 3 gets 13), and every seventh a
      // magnesium value from 5 to 204 (row 7 gets 12). The other rows keep their generated values.
      if (r % 3 == 0) t.ecrire(t.indice_colonne_silencieux("Na"), r, std::to_string(10 + r % 400));
      if (r % 7 == 0) t.ecrire(t.indice_colonne_silencieux("Mg"), r, std::to_string(5 + r % 200));
    }
  }
};

// Built on the first call and then shared. Callers get a reference they could modify, so a change
// made by one benchmark would reach the next.
Donnees& donnees() {
  static Donnees d;
  return d;
}

void BM_affecter_zones(benchmark::State& state) {
  Donnees& d = donnees();
  for (auto _ : state) {
    const ResultatAffectation r = affecter_zones_lot(d.doc.table, d.d, d.ions, '.');
    benchmark::DoNotOptimize(r.par_rang.size());
  }
}
BENCHMARK(BM_affecter_zones)->Unit(benchmark::kMillisecond);

void BM_detecter_surfaces(benchmark::State& state) {
  // A description of its own, because the loop rewrites its zones and the shared one must stay as
  // it is.
  DescriptionTernaire d = description();
  for (auto _ : state) {
    reconstruire_zones(d.zones, signatures_triangle(droites_zones(d.lignes)));
    benchmark::DoNotOptimize(d.zones.nb_lignes());
  }
}
BENCHMARK(BM_detecter_surfaces)->Unit(benchmark::kMillisecond);

void BM_zone_peinte(benchmark::State& state) {
  Donnees& d = donnees();
  ReglagesPiper r;
  ZonePeinte z;
  z.commencer_trait();
  // x advances from 100 to 419.2 while y climbs from 700 to 739 and falls back every 40 points,
  // which makes a sawtooth.
  for (int i = 0; i < 400; ++i) z.ajouter({100 + i * 0.8, 700.0 + i % 40});  // a long stroke
  for (auto _ : state) {
    // The positions are recomputed in each iteration, so the time covers them as well as the zone
    // test.
    const auto positions = positions_piper(d.doc.table, d.ions, r, '.');
    int n = 0;
    // Starts at 1 because analyses are numbered from 1.
    for (size_t l = 1; l < positions.size(); ++l) n += z.contient_un(positions[l].vue());
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_zone_peinte)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ionaris

BENCHMARK_MAIN();
