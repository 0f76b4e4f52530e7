// Editing 10,500 analyses: sorting on a number and on a date, deleting or
// inserting one analysis and recalculating what it touches, "Grouper" by
// names, and typing one value with its row recalculated. Each step also goes
// on the undo history, as in the window.

#include <benchmark/benchmark.h>

#include <sstream>

#include "analyses_generees.h"
#include "core/InteractionConsole.h"
#include "core/base/MessageCatalogue.h"
#include "core/chimie/calculs.h"
#include "core/commandes/edition_groupes.h"

namespace {

using namespace ionaris;

struct Banc {
  Document doc;
  Historique historique;
  std::ostringstream erreurs;
  InteractionConsole ui{erreurs};
  MessageCatalogue messages;
  IonTable ions;
  TableEquilibre equilibres;
  ContexteEdition ctx{doc, historique, ui, messages, ions, '.', {}, {}};
  ContexteCalcul calcul{ions, equilibres, messages, ui, '.'};

  Banc() {
    equilibres.ajouter_lignes_integrees();
    bench::remplir_analyses(doc.table, AnalysisTable::capacite);
    AnalysisTable& t = doc.table;
    const int date = t.indice_colonne_silencieux("Date");
    const int libelle = t.indice_colonne_silencieux("Libellé");
    char d[16];
    for (int r = 1; r <= t.nb_analyses; ++r) {
      std::snprintf(d, sizeof d, "%02d/%02d/%04d", 1 + (r * 7) % 28, 1 + (r * 5) % 12, 1990 + (r * 13) % 35);
      t.ecrire(date, r, d);
      t.ecrire(libelle, r, "forage " + std::to_string(r % 40));
    }
    for (int g = 1; g <= Document::nb_groupes; ++g)
      doc.groupes.ecrire(1, g, "forage " + std::to_string(g) + ", P" + std::to_string(g * 7));
    calculer_analyses(t, nullptr, calcul, {});
    // The answers: Yes to every question (Grouper empties the groups first).
    ctx.recalculer = [this](const std::vector<int>& lignes) {
      calculer_lignes(doc.table, nullptr, calcul, {}, lignes);
    };
  }
};

void tri(benchmark::State& state, const char* colonne) {
  Banc b;
  const int col = b.doc.table.indice_colonne_silencieux(colonne);
  bool montant = true;
  for (auto _ : state) {
    trier(b.ctx, montant ? 'N' : 'n', col);
    montant = !montant;
  }
  state.SetItemsProcessed(state.iterations() * AnalysisTable::capacite);
}

void BM_trier_nombre(benchmark::State& s) { tri(s, "Ca"); }
void BM_trier_date(benchmark::State& s) { tri(s, "Date"); }

// One analysis deleted from the middle, then one inserted at its place with its
// row recalculated (the other rows keep their results).
void BM_supprimer_puis_inserer(benchmark::State& state) {
  Banc b;
  for (auto _ : state) {
    Modification m(b.doc);
    m.supprimer_lignes(5000, 1);
    b.ctx.enregistrer(m, 0);
    Modification n(b.doc);
    n.inserer_lignes(5000, 1);
    b.ctx.enregistrer(n, 0);
    calculer_lignes(b.doc.table, nullptr, b.calcul, {}, {5000});
  }
}

void BM_grouper_par_noms(benchmark::State& state) {
  Banc b;
  ReglagesGrouper r;
  r.par_libelle = true;
  for (auto _ : state) {
    const ResultatGrouper g = grouper(b.ctx, r);
    benchmark::DoNotOptimize(g.correspondances);
  }
}

void BM_saisie_et_ligne_recalculee(benchmark::State& state) {
  Banc b;
  const int ca = b.doc.table.indice_colonne_silencieux("Ca");
  int i = 0;
  for (auto _ : state) {
    ++i;
    saisir_cellule(b.ctx, ca, 1 + (i % 100) * 100, std::to_string(60 + i % 7) + "+2*3");
  }
}

}  // namespace

BENCHMARK(BM_trier_nombre)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_trier_date)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_supprimer_puis_inserer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_grouper_par_noms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_saisie_et_ligne_recalculee)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
