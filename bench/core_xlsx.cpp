// Reading a large laboratory workbook into the table: 10,500 analyses of 60
// columns, the size the table holds at most. Peak memory is reported too.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <string>

#include "core/Environnement.h"
#include "core/InteractionMuette.h"
#include "core/base/MessageCatalogue.h"
#include "core/chimie/IonTable.h"
#include "core/commandes/session.h"
#include "core/fichiers/tableur.h"
#include "core/table/Document.h"

namespace {

using namespace ionaris;

// Writes a synthetic workbook with libxlsxwriter, then times its reading into a new Document
// through LienTableur. The workbook and the program directory are made before the loop, under
// names that carry the process number, and both are deleted after it. The number of analyses read
// and the peak memory of the process are reported as counters.
const char* const entetes[] = {
    "Nom", "Libellé", "Date", "Groupe", "T°C", "pH", "Conductivité à 25°C", "Ca", "Mg", "Na", "K", "Fer", "Mn",
    "Sr", "NH4", "HCO3", "CO3", "Cl", "SO4", "PO4", "NO3", "NO2", "F", "Br", "SiO2", "TOC", "18O", "2H", "3H",
    "eH", "O2", "TAC"};

// Returns the path of the finished file. Rows 0 and 1 hold free text, row 2 stays empty, row 3
// holds the headers and the analyses start at row 4.
std::filesystem::path fabriquer(int analyses, int colonnes) {
  const auto p = std::filesystem::temp_directory_path() / ("ionaris-bench-" + std::to_string(::getpid()) + ".xlsx");
  lxw_workbook* wb = workbook_new(p.c_str());
  lxw_worksheet* ws = workbook_add_worksheet(wb, "Analyses");
  worksheet_write_string(ws, 0, 0, "Campagne", nullptr);
  worksheet_write_string(ws, 1, 0, "Lieu : banc d'essai", nullptr);
  // The array has 32 names, so with 60 columns those from 32 to 59 are called Param32 to Param59.
  const int n_entetes = static_cast<int>(sizeof entetes / sizeof entetes[0]);
  for (int c = 0; c < colonnes; ++c) {
    const std::string h = c < n_entetes ? entetes[c] : "Param" + std::to_string(c);
    worksheet_write_string(ws, 3, static_cast<lxw_col_t>(c), h.c_str(), nullptr);
  }
  for (int i = 0; i < analyses; ++i) {
    const auto r = static_cast<lxw_row_t>(4 + i);
    worksheet_write_string(ws, r, 0, ("Ech-" + std::to_string(i + 1)).c_str(), nullptr);
    worksheet_write_string(ws, r, 1, ("L" + std::to_string(i % 97)).c_str(), nullptr);
    worksheet_write_string(ws, r, 2, "12/05/2021", nullptr);
    worksheet_write_number(ws, r, 3, 1 + i % 5, nullptr);
    // Values run from 0.5 to 100.4 in steps of 0.1. For the first analysis, column 4 gives 28 %
    // 1000 = 28, hence 3.3.
    for (int c = 4; c < colonnes; ++c)
      worksheet_write_number(ws, r, static_cast<lxw_col_t>(c), 0.5 + ((i * 31 + c * 7) % 1000) / 10.0, nullptr);
  }
  // Closing is what writes the file to disk and frees the workbook with its sheets; wb and ws
  // can't be used afterwards.
  workbook_close(wb);
  return p;
}

void BM_lecture_classeur_10500x60(benchmark::State& state) {
  const auto fichier = fabriquer(10500, 60);
  Environnement env;
  // A home of its own: the read writes its error log there.
  env.repertoire_programme =
      std::filesystem::temp_directory_path() / ("ionaris_bench_xlsx_" + std::to_string(::getpid()));
  std::filesystem::create_directories(env.repertoire_programme);
  env.repertoire_donnees = IONARIS_SOURCE_DATA_DIR;
  InteractionMuette ui('O');
  MessageCatalogue messages;
  IonTable ions('.');
  OptionsSession options;
  int lues = 0;
  for (auto _ : state) {
    // A new document for each iteration keeps the rows of the previous read out of this one. Its
    // creation is part of the time.
    Document doc;
    doc.nouveau_tableau({});
    ContexteTableur ctx(doc, ions, env, messages, ui, options);
    LienTableur lien(ctx);
    lien.traite_xls_no_afchoix_nbfic(fichier.string(), 1, 1, false);
    lues = doc.table.nb_analyses;
    benchmark::DoNotOptimize(doc.table.grille);
  }
  std::filesystem::remove(fichier);
  std::filesystem::remove_all(env.repertoire_programme);
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  state.counters["analyses"] = lues;
  // Linux gives ru_maxrss in kilobytes, hence the division. It is the peak of the whole process,
  // the making of the workbook included.
  state.counters["pic_RSS_Mo"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_lecture_classeur_10500x60)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
