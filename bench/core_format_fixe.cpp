// format_fixe and its appending form on the numbers a calculation writes.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/base/cellules.h"

namespace {

using namespace ionaris;

struct Nombre {
  int p, d;
  double x;
};

// Gives 6,000 numbers, six for each of 1,000 rounds, made before the timing so that only the
// formatting is measured.
std::vector<Nombre> nombres() {
  std::vector<Nombre> v;
  for (int i = 0; i < 1000; ++i) {
    // Spreads the values from 0.5 to 2.5 times their base, so the digits and sometimes the length
    // of the integer part change.
    const double f = 0.5 + (i % 97) / 48.0;
    v.push_back({5, 5, 2.07920 * f});    // meq/L
    v.push_back({5, 5, 0.74389 + i * 1e-5});  // gamma
    v.push_back({5, 2, -1.11 * f});      // saturation index
    v.push_back({4, 3, 0.36649 * f});    // ratio
    v.push_back({5, 0, 432.2 * f});      // TDS
    v.push_back({9, 8, 4.097 * f});      // alkalinity
  }
  return v;
}

void BM_format_fixe(benchmark::State& state) {
  const auto v = nombres();
  for (auto _ : state)
    for (const auto& n : v) benchmark::DoNotOptimize(format_fixe(n.p, n.d, n.x, ','));
  state.SetItemsProcessed(state.iterations() * static_cast<long>(v.size()));
}

// Same numbers as BM_format_fixe, so the two rates in items per second compare directly.
void BM_ajouter_format_fixe(benchmark::State& state) {
  const auto v = nombres();
  std::string s;
  for (auto _ : state)
    for (const auto& n : v) {
      // Empties the text between numbers while the string object is reused, unlike the other form,
      // which returns a new string each time.
      s.clear();
      ajouter_format_fixe(s, n.p, n.d, n.x, ',');
      benchmark::DoNotOptimize(s.data());
    }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(v.size()));
}

}  // namespace

BENCHMARK(BM_format_fixe);
BENCHMARK(BM_ajouter_format_fixe);
BENCHMARK_MAIN();
