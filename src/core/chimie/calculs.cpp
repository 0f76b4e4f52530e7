// The analysis calculation: the run over the rows and what follows it.

#include "core/chimie/calculs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>

#include "core/Interaction.h"
#include "core/InteractionDifferee.h"
#include "core/base/MessageCatalogue.h"
#include "core/blocs_en_ordre.h"
#include "core/chimie/calculs_execution.h"
#include "core/table/Document.h"

namespace ionaris {

namespace detail {

// Turns the column names into indices once, before any row is computed. `col` goes through the
// lookup that takes `ui` and serves the columns the run needs; `si_existe` is the silent one,
// which gives -1 for an absent column, so members filled by it can stay at -1 and have to be
// tested before use.
void ColonnesCalcul::lier(AnalysisTable& t, Interaction& ui, bool precipitation_bca) {
  auto col = [&](const char* nom) { return t.indice_colonne(nom, ui); };
  auto si_existe = [&](const char* nom) { return t.indice_colonne_silencieux(nom); };
  temperature = col("T°C");
  ph = col("pH");
  sio2 = col("SiO2");
  // The ends of the ion walks and the silica species: a table read from a file
  // that lacks them gets them here, as every other column the calculation writes.
  col("H4SiO4");
  col("H3SiO4");
  col("H2SiO4");
  h3o = col("H3O+");
  oh = col("OH-");
  hco3 = col("HCO3");
  al = col("Al");
  ca = col("Ca");
  balance = col("Balance");
  tds = col("TDS");
  cations = col("Cations[meq]");
  anions = col("Anions[meq]");
  ccalc = si_existe("cCALC");
  c25 = col("c25°C");
  ecart = si_existe("cC±%");
  refaire = si_existe("refaire");
  c25lab = col("c25Lab");
  bal0_hco3 = col("Bal=0% si HCO3=");
  bal0_ca = col("Bal=0% si Ca=");
  groupe = col("Groupe");
  if (precipitation_bca) {
    // BCa_bic and BCa_tds are the two columns right after BCa_ca, whatever their names.
    bca_ca = si_existe("BCa_ca");
    // The bounds are tested one by one: when "BCa_ca" is the second to last column, `bca_bic` is
    // set and `bca_tds` keeps its initial value.
    if (bca_ca >= 0 && bca_ca + 1 < t.nb_colonnes()) bca_bic = bca_ca + 1;
    if (bca_ca >= 0 && bca_ca + 2 < t.nb_colonnes()) bca_tds = bca_ca + 2;
  }
  calculees = {tds, ccalc, ecart, bal0_hco3, bal0_ca, balance, cations, anions, h3o, oh,
               si_existe("H2SiO4"), si_existe("H3SiO4"), si_existe("age3H"), bca_ca, bca_bic, bca_tds};
  const int premier_indice = si_existe("dureté[°THf]"), dernier_indice = si_existe("FI");
  // Takes the whole run of columns from "dureté[°THf]" to "FI" by position, so the index columns
  // have to stay side by side in the table. Without "FI" the end is -1 and the loop adds nothing.
  if (premier_indice >= 0)
    for (int c = premier_indice; c <= dernier_indice; ++c) calculees.push_back(c);
  // Absent columns entered the list as -1; taking them out leaves only usable indices.
  std::erase(calculees, -1);
}

EmplacementsCalcul EmplacementsCalcul::depuis(const IonTable& ions) {
  EmplacementsCalcul e;
  e.h3o = ions.indice_ion("H3O+");
  e.oh = ions.indice_ion("OH-");
  e.hco3 = ions.indice_ion("HCO3");
  e.ca = ions.indice_ion("Ca");
  e.mg = ions.indice_ion("Mg");
  e.na = ions.indice_ion("Na");
  e.k = ions.indice_ion("K");
  e.co2 = ions.indice_ion("CO2");
  e.cl = ions.indice_ion("Cl");
  e.no2 = ions.indice_ion("NO2");
  e.so4 = ions.indice_ion("SO4");
  e.po4 = ions.indice_ion("PO4");
  e.no3 = ions.indice_ion("NO3");
  e.br = ions.indice_ion("Br");
  e.f = ions.indice_ion("F");
  e.al = ions.indice_ion("Al");
  return e;
}

namespace {

ReglagesSpeciation reglages_speciation(const ReglagesCalcul& r) {
  ReglagesSpeciation s;
  s.approximation = r.approximation;
  s.tds_sans_sio2 = r.tds_sans_sio2;
  s.facteurs_correctifs = r.facteurs_correctifs;
  return s;
}

// Joins two draws into one 64-bit seed: the first fills the high half and the second is XORed into
// the low half, which the shift left at zero.
std::uint64_t graine_aleatoire() {
  std::random_device source;
  return (static_cast<std::uint64_t>(source()) << 32) ^ source();
}

// Rounds to the nearest second and counts a negative duration as 0. For example 3725.4 s gives
// 3725, then 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5: "01:02:05". Hours wrap after 24, so
// 90000 s reads "01:00:00".
std::string heure(double secondes) {
  long total = std::lround(secondes < 0 ? 0 : secondes);
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%02ld:%02ld:%02ld", (total / 3600) % 24, (total / 60) % 60,
                total % 60);
  return tampon;
}

// Halves round away from zero (2.5 gives "3", -2.5 gives "-3"). A value that is not finite becomes
// "?", because llround has no defined result for it.
std::string arrondi(double x) { return fini(x) ? std::to_string(std::llround(x)) : std::string("?"); }

}  // namespace

// Rows shared out between threads come in blocks of this many.
constexpr int lignes_par_bloc = 64;

// The ion positions are resolved here, but the column indices wait for preparer(), since binding
// them can add columns to the table.
CalculAnalyses::CalculAnalyses(AnalysisTable& table, GrilleTexte* groupes,
                               const ContexteCalcul& contexte, const ReglagesCalcul& reglages)
    : p_{table, groupes, contexte, reglages, {}, EmplacementsCalcul::depuis(contexte.ions), 25, {}},
      sp_(contexte.ions, contexte.equilibres, contexte.sep, reglages_speciation(reglages)) {}

std::string CalculAnalyses::message(int n) const { return p_.contexte.messages.message(n); }

std::string CalculAnalyses::texte_progression(int r) const {
  const int n = p_.table.nb_analyses;
  return message(1027) + " " + FormatFloat("0 %   ", 100.0 * r / n, p_.contexte.sep);
}

ResultatCalcul CalculAnalyses::executer() {
  const auto debut = std::chrono::steady_clock::now();
  Interaction& ui = p_.contexte.ui;
  const int n = p_.table.nb_analyses;
  resultat_.libelle_compte = std::to_string(n) + " " + message(97);
  ui.progression_debut(resultat_.libelle_compte, n);
  // Leaves before preparer(), so an empty table or an early stop request changes no column and
  // `execute` stays false.
  if (n <= 0 || ui.arret_demande()) {
    ui.progression_fin();
    return resultat_;
  }
  resultat_.execute = true;
  preparer();

  // One slot more than there are rows, so that row r is simply bilans_[r] and slot 0 is unused.
  // The size is set before any thread starts: the threads write their slots directly, and a
  // reallocation meanwhile would break that.
  bilans_.assign(static_cast<size_t>(n) + 1, BilanLigne{});
  bool arrete = false;
  const int fils = nombre_de_fils();
  if (fils > 1)
    lignes_en_parallele(fils, arrete);
  else
    lignes_une_a_une(arrete);
  // Done before the stop is looked at, so a stopped run still returns the sums and flagged rows of
  // what it processed.
  cumuler_bilans();
  resultat_.secondes_calcul =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  // A stop request skips the labels and the closing steps. A loop ended by a negative ionic
  // strength does not set `arrete` and still goes on to apres_les_lignes().
  if (arrete) {
    resultat_.arrete = true;
    return resultat_;
  }
  apres_les_lignes();
  return resultat_;
}

// Common to the full run and to executer_lignes(). It has to finish before the first row, and on
// one thread, because it may add columns and it sets the shared state that the row calculators are
// built on. The columns are bound first, so that the later steps find them all in place.
void CalculAnalyses::preparer() {
  AnalysisTable& table = p_.table;
  const ReglagesCalcul& reglages = p_.reglages;
  const char sep = p_.contexte.sep;
  Interaction& ui = p_.contexte.ui;
  p_.col.lier(table, ui, reglages.precipitation_bca);
  const int ccalc = table.indice_colonne_silencieux("cCALC");
  if (ccalc >= 0 && ccalc < static_cast<int>(table.largeurs.size()) &&
      table.largeurs[static_cast<size_t>(ccalc)] < 60)
    table.largeurs[static_cast<size_t>(ccalc)] = 60;
  indices_.emplace(table, sp_, ui, reglages.isotopes);
  sp_.lier_colonnes(table);
  if (reglages.paires_ions) {
    const BaseComplexes* base = p_.contexte.complexes;
    p_.paires = LiensPaires::lier(base ? *base : BaseComplexes::integree(), p_.contexte.ions, table);
  }
  p_.tc = lire_nombre(reglages.temperature_reference, sep);
  if (reglages.precipitation_bca) {
    const ParametresBCa& b = reglages.bca;
    p_.bca = {lire_nombre(b.coefficient, sep), lire_nombre(b.limite_tds, sep),
              lire_nombre(b.floutage_tds, sep), lire_nombre(b.limite_balance, sep),
              lire_nombre(b.floutage_balance, sep)};
    // The seed is recorded whether it was given or drawn: passing it back as `graine_bca` repeats
    // a random run.
    resultat_.graine = reglages.graine_bca ? *reglages.graine_bca : graine_aleatoire();
    hasard_.emplace(resultat_.graine);
  }
}

// The refusal comes before preparer(), so the table is untouched when this returns false.
// Otherwise the rows are computed in the order given on the calling thread, their balance records
// are dropped, and numbers that are not analysis rows are skipped.
bool CalculAnalyses::executer_lignes(const std::vector<int>& lignes) {
  // The BCa numbers are drawn row after row and the concentration factor looks
  // at every row: those need the whole run.
  if (p_.reglages.precipitation_bca || p_.reglages.facteur_concentration) return false;
  preparer();
  CalculLignes calcul(p_, sp_, *indices_, p_.contexte.ui, nullptr);
  for (int r : lignes)
    if (p_.table.est_analyse(r)) calcul.ligne(r);
  return true;
}

int CalculAnalyses::nombre_de_fils() const {
  // The BCa numbers are drawn row after row, and the first row whose ionic
  // strength is negative ends the run: both need the rows in order.
  if (p_.reglages.precipitation_bca || sp_.force_ionique_peut_etre_negative()) return 1;
  const int n = p_.table.nb_analyses;
  // Below two full blocks (128 rows) sharing is not attempted.
  if (n < 2 * lignes_par_bloc) return 1;
  const int voulus = p_.reglages.fils > 0 ? p_.reglages.fils : fils_disponibles();
  // No more threads than blocks, the count being rounded up: 130 rows give (130 + 63) / 64 = 3
  // blocks, hence at most 3 threads even if 8 are wanted.
  return std::min(voulus, (n + lignes_par_bloc - 1) / lignes_par_bloc);
}

void CalculAnalyses::lignes_une_a_une(bool& arrete) {
  Interaction& ui = p_.contexte.ui;
  const int n = p_.table.nb_analyses;
  CalculLignes calcul(p_, sp_, *indices_, ui, hasard_ ? &*hasard_ : nullptr);
  // Without a "Nom" column the first column stands in for the name.
  const int col_nom = std::max(p_.table.indice_colonne_silencieux("Nom"), 0);
  for (int r = 1; r <= n; ++r) {
    if (r == 1 || r == n || r % 20 == 0) ui.progression(r, n, texte_progression(r));
    if (r == 1 || r == n || r % 10 == 0) ui.echantillon_en_cours(r, p_.table.cellule(col_nom, r));
    const BilanLigne& bilan = bilans_[static_cast<size_t>(r)] = calcul.ligne(r);
    // Set before the tests below, so the row that ends the loop is itself counted and enters the
    // totals.
    resultat_.lignes_traitees = r;
    if (bilan.force_ionique_negative) {
      resultat_.ligne_force_ionique_negative = r;
      return;
    }
    // Polled between rows, so a stop never leaves a row half computed.
    if (ui.arret_demande()) {
      arrete = true;
      return;
    }
  }
}

// Each thread has its own CalculLignes and its own InteractionDifferee; messages are held there
// and replayed to the real `ui` once the rows are done, which keeps the threads away from the
// interface.
void CalculAnalyses::lignes_en_parallele(int fils, bool& arrete) {
  Interaction& ui = p_.contexte.ui;
  const int n = p_.table.nb_analyses;
  // Created at full size because the calculators below are built on its elements; resizing it
  // afterwards would move them.
  std::vector<InteractionDifferee> differees(static_cast<size_t>(fils));
  std::vector<std::unique_ptr<CalculLignes>> calculs;
  for (InteractionDifferee& d : differees)
    calculs.push_back(std::make_unique<CalculLignes>(p_, sp_, *indices_, d, nullptr));

  std::atomic<int> faites{0};
  // The range is half open: rows 1 to n, with n + 1 excluded.
  const RepartitionBlocs repartition{1, n + 1, lignes_par_bloc, fils};
  const int fin = repartir_blocs(
      repartition,
      [&](int fil, int debut, int fin) {
        InteractionDifferee& d = differees[static_cast<size_t>(fil)];
        CalculLignes& calcul = *calculs[static_cast<size_t>(fil)];
        for (int r = debut; r < fin; ++r) {
          d.fixer_ligne(r);
          // No lock is needed: a row belongs to one block, so no two threads write the same slot.
          bilans_[static_cast<size_t>(r)] = calcul.ligne(r);
        }
        // Relaxed order is enough, as this counter only feeds the progress display and no result
        // is read on the strength of it. It advances by whole blocks.
        faites.fetch_add(fin - debut, std::memory_order_relaxed);
      },
      // Only the progress is shown meanwhile. Polling the stop flag lets the
      // windows' events through, and a window could then read cells that other
      // threads are writing; the rows take a fraction of a second, so the flag
      // is polled once they are done.
      [&] {
        const int f = std::min(n, faites.load(std::memory_order_relaxed));
        ui.progression(f, n, texte_progression(f));
        // Several rows are in hand at once: the count only, no name.
        ui.echantillon_en_cours(f, {});
        return true;
      });
  // `fin` is the excluded end of the rows done, so a complete run gives n + 1 and n rows
  // processed.
  resultat_.lignes_traitees = fin - 1;
  // A stop requested during the run is seen only here, with the rows already computed; it still
  // marks the run as stopped, and the summary labels are then not built.
  arrete = ui.arret_demande();

  std::vector<const InteractionDifferee*> sources;
  for (const InteractionDifferee& d : differees) sources.push_back(&d);
  redire_dans_l_ordre(sources, ui);
}

// The summary adds the rows up in their order, as one thread would.
void CalculAnalyses::cumuler_bilans() {
  // Floating-point sums depend on the order of the additions, so adding here, and not inside the
  // threads, gives the same totals whatever their number. The loop ends at the last processed row
  // because later slots hold only default records.
  for (int r = 1; r <= resultat_.lignes_traitees; ++r) {
    const BilanLigne& b = bilans_[static_cast<size_t>(r)];
    if (b.a_balance) {
      resultat_.somme_balances += b.balance;
      resultat_.min_balance = std::min(resultat_.min_balance, b.balance);
      resultat_.max_balance = std::max(resultat_.max_balance, b.balance);
    }
    if (b.a_ecart) {
      resultat_.somme_ecarts += b.ecart;
      resultat_.min_ecart = std::min(resultat_.min_ecart, b.ecart);
      resultat_.max_ecart = std::max(resultat_.max_ecart, b.ecart);
    }
    if (b.signalee) resultat_.lignes_signalees.push_back(r);
  }
}

void CalculAnalyses::apres_les_lignes() {
  AnalysisTable& table = p_.table;
  const ReglagesCalcul& reglages = p_.reglages;
  const char sep = p_.contexte.sep;
  Interaction& ui = p_.contexte.ui;
  const int n = table.nb_analyses;
  ui.progression(n, n, message(968));
  if (reglages.facteur_concentration) {
    // A false return counts as a stop: the method leaves before any label is written.
    if (!calcul_facteur_concentration(table, p_.contexte.ions, ui, p_.contexte.messages, sep)) {
      resultat_.arrete = true;
      return;
    }
  }
  ui.progression(n, n, message(966));

  resultat_.libelle_balance = " Bal% = " + arrondi(resultat_.somme_balances / n) + " % ";
  resultat_.libelle_ecart = "  cC% = " + arrondi(resultat_.somme_ecarts / n) + " % ";
  // Without a single value the range is 0, not the distance between the start values.
  auto etendue = [](double min, double max) { return max >= min ? max - min : 0.0; };
  resultat_.libelle_etendue_balance =
      " étendue = " + arrondi(etendue(resultat_.min_balance, resultat_.max_balance)) + " % ";
  resultat_.libelle_etendue_ecart =
      " étendue = " + arrondi(etendue(resultat_.min_ecart, resultat_.max_ecart)) + " % ";
  const std::string calcul = FormatFloat("0.0 s", resultat_.secondes_calcul, sep);
  // After "Recalculer" nothing was read, so the status line shows the calculation time alone.
  if (reglages.lance_par_recalculer)
    resultat_.ligne_etat = "OK     " + message(971) + " : " + calcul;
  else
    resultat_.ligne_etat = "OK =>  " + message(972) + " : " +
                           FormatFloat("0.0 s", reglages.secondes_lecture, sep) + " " + "     " +
                           message(971) + " : " + calcul;
  resultat_.remarque = heure(reglages.secondes_lecture + resultat_.secondes_calcul);
  if (n > 120 && !reglages.apres_lecture_multiple) {
    ui.bip();
    ui.message_choix("    \n" + message(972) + ", " + message(971), "N",
                     "\n\n       " + message(973), "Ok");
  }
  ui.progression_fin();
}

}  // namespace detail

ResultatCalcul calculer_analyses(AnalysisTable& table, GrilleTexte* groupes,
                                 const ContexteCalcul& contexte, const ReglagesCalcul& reglages) {
  // A new object for each run, since the totals and flagged rows accumulate in its result.
  detail::CalculAnalyses calcul(table, groupes, contexte, reglages);
  return calcul.executer();
}

bool calculer_lignes(AnalysisTable& table, GrilleTexte* groupes, const ContexteCalcul& contexte,
                     const ReglagesCalcul& reglages, const std::vector<int>& lignes) {
  detail::CalculAnalyses calcul(table, groupes, contexte, reglages);
  return calcul.executer_lignes(lignes);
}

ResultatCalcul calculer_analyses(Document& document, const ContexteCalcul& contexte,
                                 ReglagesCalcul reglages) {
  // `reglages` is a copy, so the document's own option replaces the flag without changing the
  // caller's settings.
  reglages.precipitation_bca = document.precipitation_bca;
  return calculer_analyses(document.table, &document.groupes, contexte, reglages);
}

}  // namespace ionaris
