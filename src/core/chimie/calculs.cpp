// The analysis calculation: the run over the rows and what follows it.

#include "core/chimie/calculs.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>

#include "core/Interaction.h"
#include "core/chimie/calculs_execution.h"
#include "core/fichiers/MessageCatalogue.h"
#include "core/table/Document.h"

namespace ionaris {

namespace detail {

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
    if (bca_ca >= 0 && bca_ca + 1 < t.nb_colonnes()) bca_bic = bca_ca + 1;
    if (bca_ca >= 0 && bca_ca + 2 < t.nb_colonnes()) bca_tds = bca_ca + 2;
  }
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

std::uint64_t graine_aleatoire() {
  std::random_device source;
  return (static_cast<std::uint64_t>(source()) << 32) ^ source();
}

std::string heure(double secondes) {
  long total = std::lround(secondes < 0 ? 0 : secondes);
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%02ld:%02ld:%02ld", (total / 3600) % 24, (total / 60) % 60,
                total % 60);
  return tampon;
}

std::string arrondi(double x) { return fini(x) ? std::to_string(std::llround(x)) : std::string("?"); }

}  // namespace

CalculAnalyses::CalculAnalyses(AnalysisTable& table, GrilleTexte* groupes,
                               const ContexteCalcul& contexte, const ReglagesCalcul& reglages)
    : table_(table),
      groupes_(groupes),
      contexte_(contexte),
      reglages_(reglages),
      sep_(contexte.sep),
      sp_(contexte.ions, contexte.equilibres, contexte.sep, reglages_speciation(reglages)),
      e_(EmplacementsCalcul::depuis(contexte.ions)) {}

std::string CalculAnalyses::message(int n) const { return contexte_.messages.message(n); }

ResultatCalcul CalculAnalyses::executer() {
  const auto debut = std::chrono::steady_clock::now();
  Interaction& ui = contexte_.ui;
  const int n = table_.nb_analyses;
  resultat_.libelle_compte = std::to_string(n) + " " + message(97);
  ui.progression_debut(resultat_.libelle_compte, n);
  if (n <= 0 || ui.arret_demande()) {
    ui.progression_fin();
    return resultat_;
  }
  resultat_.execute = true;

  col_.lier(table_, ui, reglages_.precipitation_bca);
  const int ccalc = table_.indice_colonne_silencieux("cCALC");
  if (ccalc >= 0 && ccalc < static_cast<int>(table_.largeurs.size()) &&
      table_.largeurs[static_cast<size_t>(ccalc)] < 60)
    table_.largeurs[static_cast<size_t>(ccalc)] = 60;
  indices_.emplace(table_, sp_, ui, reglages_.isotopes);
  sp_.lier_colonnes(table_);
  tc_ = lire_nombre(reglages_.temperature_reference, sep_);
  if (reglages_.precipitation_bca) {
    const ParametresBCa& p = reglages_.bca;
    bca_ = {lire_nombre(p.coefficient, sep_), lire_nombre(p.limite_tds, sep_),
            lire_nombre(p.floutage_tds, sep_), lire_nombre(p.limite_balance, sep_),
            lire_nombre(p.floutage_balance, sep_)};
    resultat_.graine = reglages_.graine_bca ? *reglages_.graine_bca : graine_aleatoire();
    hasard_.emplace(resultat_.graine);
  }

  bool arrete = false;
  for (int r = 1; r <= n; ++r) {
    const Suite s = ligne(r);
    resultat_.lignes_traitees = r;
    if (s == Suite::arret) {
      arrete = true;
      break;
    }
    if (s == Suite::force_ionique_negative) {
      resultat_.ligne_force_ionique_negative = r;
      break;
    }
  }
  resultat_.secondes_calcul =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  if (arrete) {
    resultat_.arrete = true;
    return resultat_;
  }
  apres_les_lignes(false);
  return resultat_;
}

double CalculAnalyses::lire_temperature(int r) const {
  const std::string t = rogner(table_.cellule(col_.temperature, r));
  if (t.empty()) return lire_nombre(reglages_.temperature_reference, sep_);
  return lire_nombre(t, sep_, &contexte_.ui);
}

CalculAnalyses::Suite CalculAnalyses::ligne(int r) {
  Interaction& ui = contexte_.ui;
  const int n = table_.nb_analyses;
  if (r == 1 || r == n || r % 20 == 0)
    ui.progression(r, n, message(1027) + " " + FormatFloat("0 %   ", 100.0 * r / n, sep_));
  EcritureLigne l(table_, r, sep_);
  sp_.nouvelle_ligne();  // gamma(H3O+) = gamma(OH-) = 1, no anomaly yet

  EtatLigne e;
  e.temperature = lire_temperature(r);
  const std::string cellule_ph = table_.cellule(col_.ph, r);
  const std::string ph = rogner(cellule_ph);
  e.ph = (ph.empty() || ph == "," || ph == ".") ? 7.0 : lire_nombre(ph, sep_, &ui);
  const bool ph_errone = (e.ph < 0 || e.ph > 14) && !reglages_.panneau_frequences;

  if (col_.sio2 >= 0 && !champ1(table_.cellule(col_.sio2, r), 1).empty()) {
    sp_.fixer_temperature(e.temperature + 273.15);
    sp_.speciation_silice(table_, r, e.ph);
  }
  if (ions_et_activites(l, e.ph) == Suite::force_ionique_negative) {
    signaler(r, cellule_ph, ph_errone, l);
    ui.information("la ligne n° " + std::to_string(r) +
                   " donne une force ionique négative : calcul arrêté");
    return Suite::force_ionique_negative;
  }
  if (reglages_.calcul_al) estimation_al(l);

  e.temperature = lire_temperature(r);
  sp_.fixer_temperature_et_constantes(e.temperature + 273.15);
  cellules_ions(l);
  balance(l, e);
  conductivite(l, e);
  const CarbonatesLigne carbonates = indices_->indices_principaux(l, e.ph);
  balance_nulle(l, e);
  indices_->indices_complementaires(l, carbonates, e.calculee);
  if (reglages_.precipitation_bca && col_.bca_ca >= 0) precipitation_bca(l, e);
  signaler(r, cellule_ph, ph_errone, l);
  return ui.arret_demande() ? Suite::arret : Suite::continuer;
}

void CalculAnalyses::signaler(int r, const std::string& cellule_ph, bool ph_errone,
                              const EcritureLigne& l) {
  unsigned anomalies = sp_.anomalies;
  if (l.non_fini()) anomalies |= anomalie_non_fini;
  if (!ph_errone && anomalies == anomalie_aucune) return;
  std::string texte = "la ligne n° " + std::to_string(r);
  if (ph_errone) texte += " contient un pH erroné de " + cellule_ph;
  const std::string pourquoi = texte_anomalies(anomalies);
  if (!pourquoi.empty()) texte += " : " + pourquoi;
  contexte_.ui.information(texte);
  resultat_.lignes_signalees.push_back(r);
}

void CalculAnalyses::apres_les_lignes(bool) {
  Interaction& ui = contexte_.ui;
  const int n = table_.nb_analyses;
  ui.progression(n, n, message(968));
  if (reglages_.facteur_concentration) {
    if (!calcul_facteur_concentration(table_, contexte_.ions, ui, contexte_.messages, sep_)) {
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
  const std::string calcul = FormatFloat("0.0 s", resultat_.secondes_calcul, sep_);
  if (reglages_.lance_par_recalculer)
    resultat_.ligne_etat = "OK     " + message(971) + " : " + calcul;
  else
    resultat_.ligne_etat = "OK =>  " + message(972) + " : " +
                           FormatFloat("0.0 s", reglages_.secondes_lecture, sep_) + " " + "     " +
                           message(971) + " : " + calcul;
  resultat_.remarque = heure(reglages_.secondes_lecture + resultat_.secondes_calcul);
  if (n > 120 && !reglages_.apres_lecture_multiple) {
    ui.bip();
    ui.message_choix("    \n" + message(972) + ", " + message(971), "N",
                     "\n\n       " + message(973), "Ok");
  }
  ui.progression_fin();
}

}  // namespace detail

ResultatCalcul calculer_analyses(AnalysisTable& table, GrilleTexte* groupes,
                                 const ContexteCalcul& contexte, const ReglagesCalcul& reglages) {
  detail::CalculAnalyses calcul(table, groupes, contexte, reglages);
  return calcul.executer();
}

ResultatCalcul calculer_analyses(Document& document, const ContexteCalcul& contexte,
                                 ReglagesCalcul reglages) {
  reglages.precipitation_bca = document.precipitation_bca;
  return calculer_analyses(document.table, &document.groupes, contexte, reglages);
}

}  // namespace ionaris
