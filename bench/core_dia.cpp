// Reading and writing a .dia file of 10,500 analyses with all 113 columns filled.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "core/Environnement.h"
#include "core/InteractionConsole.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/texte_fichier.h"
#include "core/fichiers/DiaFile.h"
#include "core/table/Document.h"

namespace {

using namespace ionaris;

// Builds a document by formula, so each run writes the same bytes. Cells go straight into the
// grid's rows, without a column lookup by heading.
Document document_plein() {
  Document d;
  AnalysisTable& t = d.table;
  const int n = AnalysisTable::capacite;
  t.fixer_nb_lignes(n + 1);
  t.nb_analyses = n;
  for (int r = 1; r <= n; ++r) {
    auto& rangee = t.grille.ligne(r);
    rangee[0] = std::to_string(r);
    rangee[1] = "Forage n° " + std::to_string(r);
    rangee[2] = "Libellé " + std::to_string(r % 97);
    rangee[3] = "12/05/2019";
    // Stays within 1 to 30, the numbers that receive a name in groupes below; row 30 wraps back to
    // 1.
    rangee[4] = std::to_string(1 + r % 30);
    // Row 1 gives "116.6" in column 5 and "133.7 | 0.35 | 0.812" in column 6: each third column
    // carries the longer form with bars.
    for (size_t c = 5; c < rangee.size(); ++c)
      rangee[c] = std::to_string((r * 31 + static_cast<int>(c) * 17) % 1000) + "." +
                  std::to_string((r + static_cast<int>(c)) % 1000) +
                  ((c % 3 == 0) ? " | 0.35 | 0.812" : "");
  }
  for (int k = 1; k <= 30; ++k) d.groupes.ecrire(1, k, "Groupe " + std::to_string(k));
  // One row in seven gets an entry: 1, 8, 15 and so on, 1,500 of them for 10,500 analyses.
  for (int i = 1; i <= n; i += 7) d.xy_etiquettes[i] = {i, i, 0, i + 5, i + 6, "", true};
  return d;
}

// Members are built in the order declared, so dia must stay below env, ui and messages, and ui
// below poubelle.
struct Banc {
  std::filesystem::path dossier = std::filesystem::temp_directory_path() / "ionaris-bench-dia";
  Environnement env;
  std::ostringstream poubelle;
  InteractionConsole ui{poubelle};
  MessageCatalogue messages;
  DiaFile dia{env, ui, messages};
  Document doc = document_plein();
  std::filesystem::path fichier;

  // Writes the file once here so that BM_lire_dia finds it even when it is the only benchmark
  // selected.
  Banc() {
    std::filesystem::create_directories(dossier);
    env.repertoire_programme = dossier;
    fichier = dossier / "plein.dia";
    dia.ecrire_dia(doc, fichier);
  }
};

// Built on the first call and shared by the three benchmarks; each calls it before its loop, which
// keeps the building out of the timing.
Banc& banc() {
  static Banc b;
  return b;
}

void BM_ecrire_dia(benchmark::State& state) {
  Banc& b = banc();
  for (auto _ : state) benchmark::DoNotOptimize(b.dia.ecrire_dia(b.doc, b.fichier));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(b.fichier)));
}

// The encoded text as the writer builds it, without the file.
void BM_texte_dia(benchmark::State& state) {
  Banc& b = banc();
  for (auto _ : state) benchmark::DoNotOptimize(encoder_morceaux(morceaux_dia(b.doc)));
}

void BM_lire_dia(benchmark::State& state) {
  Banc& b = banc();
  // Kept outside the loop: each read goes into the same object, and creating a Document is not
  // timed.
  Document d;
  for (auto _ : state) benchmark::DoNotOptimize(b.dia.lire_dia(d, b.fichier.string(), true));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(b.fichier)));
}

}  // namespace

BENCHMARK(BM_ecrire_dia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_texte_dia)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_lire_dia)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
