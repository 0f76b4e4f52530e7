// The speciation share of a calculation run: 10,500 generated analyses with
// every ion column filled, each row through the passes the calculation makes
// (silica, three H3O+/OH- passes and a last one), and the equilibrium table.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/chimie/ions_dissous.h"
#include "core/table/AnalysisTable.h"

using namespace ionaris;

namespace {

// Makes a table with random but repeatable contents: the seed is fixed, and only the ion columns,
// pH and temperature are filled.
AnalysisTable analyses_generees(int n) {
  AnalysisTable t;
  t.init_stringGrid1_n_analyse();
  t.complement_initialisation({});
  t.fixer_nb_lignes(n + 1);
  t.nb_analyses = n;
  const IonTable ions;
  std::mt19937 alea(42);
  std::uniform_real_distribution<double> facteur(0.2, 5.0);
  const int ca = t.indice_colonne_silencieux("Ca");
  const int h4 = t.indice_colonne_silencieux("H4SiO4");
  const int ph = t.indice_colonne_silencieux("pH");
  const int tc = t.indice_colonne_silencieux("T°C");
  for (int l = 1; l <= n; ++l) {
    // Goes by position and fills whatever lies between the two columns, so Ca must come before
    // H4SiO4 in the table.
    for (int c = ca; c <= h4; ++c) {
      // The value falls between 0.1 and 2.5 times the mass: a mass of 40 gives 4 to 100.
      const double m = ions.masse(t.entete(c));
      t.ecrire(c, l, format_fixe(5, 3, m * 0.5 * facteur(alea), '.'));
    }
    // pH runs from 6.08 to 8, and the temperature below from 5.8 to 25.
    t.ecrire(ph, l, format_fixe(3, 2, 6 + facteur(alea) / 2.5, '.'));
    t.ecrire(tc, l, format_fixe(3, 1, 5 + 4 * facteur(alea), '.'));
  }
  return t;
}

void BM_speciation_10500_lignes(benchmark::State& etat) {
  const AnalysisTable modele = analyses_generees(10500);
  const IonTable ions;
  TableEquilibre eq;
  eq.ajouter_lignes_integrees();
  const int ph_col = modele.indice_colonne_silencieux("pH");
  const int t_col = modele.indice_colonne_silencieux("T°C");
  for (auto _ : etat) {
    etat.PauseTiming();
    // Each iteration works on its own copy, made off the clock, so the model keeps its cells
    // unchanged.
    AnalysisTable t = modele;
    etat.ResumeTiming();
    Speciation s(ions, eq, '.');
    // Repeated for each copy and done before the first row, since the calls below read from this
    // same table.
    s.lier_colonnes(t);
    for (int l = 1; l <= t.nb_analyses; ++l) {
      s.nouvelle_ligne();
      const double ph = lire_nombre(t.cellule(ph_col, l), '.');
      // From Celsius to kelvin: 25 becomes 298.15.
      const double tk = lire_nombre(t.cellule(t_col, l), '.') + 273.15;
      s.fixer_temperature(tk);
      s.speciation_silice(t, l, ph);
      for (int passe = 0; passe < 4; ++passe) {
        // Opens each of the four passes, so that the sums hold one pass and not the total of
        // several.
        s.vider_sommes();
        s.ions_h3o_oh(ph);
        s.cumuler_ions(t, l);
        s.activites_conductivite();
      }
      s.fixer_temperature_et_constantes(tk);
      for (const char* k : {"K0", "K1", "K2", "Kc", "Kr", "Kd", "Kg", "Ka"})
        benchmark::DoNotOptimize(s.log_k_t(k));
    }
    benchmark::DoNotOptimize(s.somme_conductivite);
  }
}
BENCHMARK(BM_speciation_10500_lignes)->Unit(benchmark::kMillisecond);

void BM_lecture_wateq4f(benchmark::State& etat) {
  const std::filesystem::path p = std::filesystem::path(IONARIS_SOURCE_DATA_DIR) /
                                  "../../shared/fixtures/phreeqc/wateq4f.dat";
  // The file is read once, before the loop; only the interpretation of its lines and the
  // calculation of the constants are timed.
  auto lignes = lire_lignes(p);
  if (!lignes) {
    etat.SkipWithError("shared fixtures absent");
    return;
  }
  for (auto _ : etat) {
    // Starts empty each time, so rows do not pile up from one iteration to the next.
    TableEquilibre t;
    t.lire_wateq4f(*lignes);
    t.calcul_tous_les_KT(25);
    benchmark::DoNotOptimize(t.nb_lignes());
  }
}
BENCHMARK(BM_lecture_wateq4f)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
