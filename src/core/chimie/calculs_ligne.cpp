// One row of the analysis calculation, from its pH and temperature to its
// message.

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/chimie/calculs_execution.h"
#include "core/base/messages_programme.h"

namespace ionaris::detail {

CalculLignes::CalculLignes(const PreparationCalcul& p, const Speciation& speciation,
                           const CalculIndices& indices, Interaction& ui, GenerateurNormal* hasard)
    : table_(p.table),
      groupes_(p.groupes),
      contexte_(p.contexte),
      reglages_(p.reglages),
      col_(p.col),
      e_(p.e),
      bca_(p.bca),
      tc_(p.tc),
      sep_(p.contexte.sep),
      ui_(ui),
      sp_(speciation),
      indices_(indices, sp_),
      hasard_(hasard) {
  if (p.paires) paires_.emplace(*p.paires);
}

std::string CalculLignes::message(int n) const { return contexte_.messages.message(n); }

double CalculLignes::lire_temperature(int r) const {
  const std::string t = rogner(table_.cellule(col_.temperature, r));
  if (t.empty()) return lire_nombre(reglages_.temperature_reference, sep_);
  return lire_nombre(t, sep_, &ui_, &contexte_.messages);
}

BilanLigne CalculLignes::ligne(int r) {
  bilan_ = {};
  EcritureLigne l(table_, r, sep_);
  sp_.nouvelle_ligne();  // gamma(H3O+) = gamma(OH-) = 1, no anomaly yet

  EtatLigne e;
  e.temperature = lire_temperature(r);
  const std::string cellule_ph = table_.cellule(col_.ph, r);
  const std::string ph = rogner(cellule_ph);
  e.ph = (ph.empty() || ph == "," || ph == ".") ? 7.0 : lire_nombre(ph, sep_, &ui_, &contexte_.messages);
  const bool ph_errone = (e.ph < 0 || e.ph > 14) && !reglages_.panneau_frequences;

  if (col_.sio2 >= 0 && !champ1(table_.cellule(col_.sio2, r), 1).empty()) {
    sp_.fixer_temperature(e.temperature + 273.15);
    sp_.speciation_silice(table_, r, e.ph);
  }
  if (ions_et_activites(l, e.ph) == Suite::force_ionique_negative) {
    signaler(r, cellule_ph, ph_errone, l);
    const MessageCatalogue& m = contexte_.messages;
    ui_.information(m.message(avis::ligne_numero, {std::to_string(r)}) + m.message(avis::force_ionique_negative));
    bilan_.force_ionique_negative = true;
    return bilan_;
  }
  if (reglages_.calcul_al) estimation_al(l);

  e.temperature = lire_temperature(r);
  sp_.fixer_temperature_et_constantes(e.temperature + 273.15);
  if (paires_) paires_ions(e, r);
  cellules_ions(l);
  balance(l, e);
  conductivite(l, e);
  const CarbonatesLigne carbonates = indices_.indices_principaux(l, e.ph);
  balance_nulle(l, e);
  // The ionic strength of the species, when the model has them.
  if (paires_ && paires_->valide()) sp_.force_ionique = paires_->force_ionique();
  indices_.indices_complementaires(l, carbonates, e.calculee);
  if (reglages_.precipitation_bca && col_.bca_ca >= 0) precipitation_bca(l, e);
  if (l.non_fini()) vider_calculs(l);
  signaler(r, cellule_ph, ph_errone, l);
  return bilan_;
}

// A row whose balances have no solution keeps the free-ion activities, and
// its message says so.
void CalculLignes::paires_ions(const EtatLigne& e, int r) {
  if (!paires_->resoudre(sp_, table_, r, e.ph, sp_.temperature(), sep_))
    sp_.anomalies |= anomalie_paires_ions;
}

// A value that left the limits of the calculation (an overflow, an ionic
// strength without meaning) makes every other computed value of its row
// meaningless too: the row keeps its measured values and nothing computed, and
// adds nothing to the summary.
void CalculLignes::vider_calculs(EcritureLigne& l) {
  for (int c : col_.calculees) l.vider(c);
  for (const Speciation::ColonneIon& ci : sp_.colonnes_activites()) {
    const std::string& cellule = l.cellule(ci.colonne);
    if (cellule.find('|') != std::string::npos) l.ecrire(ci.colonne, valeur_mesuree(cellule, sep_));
  }
  bilan_.a_balance = false;
  bilan_.a_ecart = false;
}

void CalculLignes::signaler(int r, const std::string& cellule_ph, bool ph_errone,
                            const EcritureLigne& l) {
  unsigned anomalies = sp_.anomalies;
  if (l.non_fini()) anomalies |= anomalie_non_fini;
  if (!ph_errone && anomalies == anomalie_aucune) return;
  const MessageCatalogue& m = contexte_.messages;
  std::string texte = m.message(avis::ligne_numero, {std::to_string(r)});
  if (ph_errone) texte += m.message(avis::ph_errone, {cellule_ph});
  const std::string pourquoi = texte_anomalies(anomalies, m);
  if (!pourquoi.empty()) texte += " : " + pourquoi;
  ui_.information(texte);
  bilan_.signalee = true;
}

}  // namespace ionaris::detail
