// Start-up to a shown main window, and opening then calculating a 10,500-row
// .dia up to a table that answers, on the offscreen platform.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/fichiers/DiaFile.h"
#include "core/InteractionMuette.h"
#include "gui/Demarrage.h"
#include "gui/Diag_eaux.h"
#include "gui/ModeleTable.h"
#include "gui/VueTable.h"
#include <unistd.h>
#include "gui/Programme.h"

namespace fs = std::filesystem;
using namespace ionaris;

namespace {

fs::path home() {
  static fs::path h = [] {
    fs::path p = fs::temp_directory_path() / ("ionaris_bench_" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
  }();
  return h;
}

Environnement environnement() {
  Environnement e;
  e.repertoire_programme = home();
  e.repertoire_donnees = IONARIS_SOURCE_DATA_DIR;
  e.repertoire_temporaire = home();
  return e;
}

fs::path grand_dia() {
  static fs::path chemin = [] {
    fs::path p = home() / "grand.dia";
    Environnement env = environnement();
    Document doc;
    doc.nouveau_tableau({});
    const int n = AnalysisTable::capacite;
    doc.table.fixer_nb_lignes(n + 1);
    const char* ions[] = {"Ca", "Mg", "Na", "K", "HCO3", "Cl", "SO4", "NO3", "SiO2"};
    for (int i = 1; i <= n; ++i) {
      doc.table.ecrire(doc.table.indice_colonne_silencieux("Nom"), i, "P" + std::to_string(i));
      doc.table.ecrire(doc.table.indice_colonne_silencieux("pH"), i, "7.3");
      doc.table.ecrire(doc.table.indice_colonne_silencieux("T°C"), i, "12.5");
      doc.table.ecrire(doc.table.indice_colonne_silencieux("c25°C"), i, "650");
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

fs::path exemple() {
  fs::path p = fs::path(IONARIS_SOURCE_DATA_DIR) / "exemples" / "exemple.dia";
  return fs::exists(p) ? p : grand_dia();
}

void BM_demarrage_exemple(benchmark::State& state) {
  const fs::path fichier = exemple();
  for (auto _ : state) {
    Programme prg(environnement());
    InteractionMuette ui('N');
    auto f = creer_fenetres(prg, ui, {"ionaris", fichier.string()});
    montrer_et_traiter(*f, false);
    QApplication::processEvents();
    benchmark::DoNotOptimize(prg.doc.table.nb_analyses);
  }
  state.SetLabel(fichier.filename().string());
}
BENCHMARK(BM_demarrage_exemple)->Unit(benchmark::kMillisecond);

void BM_ouvrir_et_calculer_10500(benchmark::State& state) {
  const fs::path fichier = grand_dia();
  Programme prg(environnement());
  InteractionMuette ui('N');
  auto f = creer_fenetres(prg, ui, {"ionaris", "z_exe.dia"});
  montrer_et_traiter(*f, false);
  for (auto _ : state) {
    prg.doc.nouveau_tableau({});
    f->principale->session().lire_chemin(fichier.string(), true, "");
    // The table answers: the first screen of rows is drawn.
    f->principale->vue_table().repaint();
    QApplication::processEvents();
    if (prg.doc.table.nb_analyses != AnalysisTable::capacite) state.SkipWithError("not read");
  }
}
BENCHMARK(BM_ouvrir_et_calculer_10500)->Unit(benchmark::kMillisecond);

void BM_defilement_10500(benchmark::State& state) {
  Programme prg(environnement());
  InteractionMuette ui('N');
  auto f = creer_fenetres(prg, ui, {"ionaris", grand_dia().string()});
  montrer_et_traiter(*f, false);
  VueTable& vue = f->principale->vue_table();
  vue.resize(1600, 900);
  int ligne = 0;
  for (auto _ : state) {
    ligne = (ligne + 500) % AnalysisTable::capacite;
    vue.scrollTo(f->principale->modele().index(ligne, 20));
    vue.repaint();
  }
}
BENCHMARK(BM_defilement_10500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(home());
  return 0;
}
