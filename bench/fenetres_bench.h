/*
 * Prepares, on demand, what the window benchmarks work on, and runs them. home() creates a
 * temporary directory for the process, environnement() sends program and temporary files to it,
 * and grand_dia() writes its table there on the first call, then just returns the path. executer()
 * keeps the QApplication alive around the benchmarks and deletes the directory last, so none of
 * these paths may be used after it.
 */
#pragma once
// What the window benchmarks share: a home of their own, its environment and
// a .dia of 10,500 analyses written once.

#include <QApplication>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/Environnement.h"
#include "core/InteractionMuette.h"
#include "core/base/MessageCatalogue.h"
#include "core/fichiers/DiaFile.h"
#include "core/table/Document.h"

namespace ionaris::bench {

namespace fs = std::filesystem;

inline fs::path home() {
  static fs::path h = [] {
    fs::path p = fs::temp_directory_path() / ("ionaris_bench_" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
  }();
  return h;
}

inline Environnement environnement() {
  Environnement e;
  e.repertoire_programme = home();
  // The data are read from the source tree, outside the home that gets deleted.
  e.repertoire_donnees = IONARIS_SOURCE_DATA_DIR;
  e.repertoire_temporaire = home();
  return e;
}

inline fs::path grand_dia() {
  static fs::path chemin = [] {
    fs::path p = home() / "grand.dia";
    Environnement env = environnement();
    Document doc;
    doc.nouveau_tableau({});
    const int n = AnalysisTable::capacite;
    // One row more than the analyses, which occupy rows 1 to n.
    doc.table.fixer_nb_lignes(n + 1);
    const char* ions[] = {"Ca", "Mg", "Na", "K", "HCO3", "Cl", "SO4", "NO3", "SiO2"};
    for (int i = 1; i <= n; ++i) {
      doc.table.ecrire(doc.table.indice_colonne_silencieux("Nom"), i, "P" + std::to_string(i));
      doc.table.ecrire(doc.table.indice_colonne_silencieux("pH"), i, "7.3");
      doc.table.ecrire(doc.table.indice_colonne_silencieux("T°C"), i, "12.5");
      doc.table.ecrire(doc.table.indice_colonne_silencieux("c25°C"), i, "650");
      // k shifts each ion by 13, so the columns differ. Values stay between 5 and 124: in row 1,
      // Ca gets 5 + 7 = 12 and Mg 5 + 20 = 25.
      int k = 0;
      for (const char* ion : ions)
        doc.table.ecrire(doc.table.indice_colonne_silencieux(ion), i, std::to_string(5 + (i * 7 + k++ * 13) % 120));
    }
    doc.table.nb_analyses = n;
    InteractionMuette ui('N');
    MessageCatalogue cat;
    DiaFile(env, ui, cat).ecrire_dia(doc, p);
    return p;
  }();
  return chemin;
}

// The main of a window benchmark: the offscreen platform, the benchmarks, the
// home removed at the end.
inline int executer(int argc, char** argv) {
  // Qt chooses its platform when the QApplication is built, so the variable must be set before
  // that.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(home());
  return 0;
}

}  // namespace ionaris::bench
