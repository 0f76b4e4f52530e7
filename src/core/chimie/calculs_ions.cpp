// One row of the analysis calculation: ions and activities, the HCO3 and Al
// estimates, the ion cells, the balance, the computed conductivity and the
// values that would bring the balance to zero.

#include <cmath>

#include "core/chimie/calculs_execution.h"

namespace ionaris {

// Turns the measured ion cells of a row into concentrations, activities and charge sums, then
// writes back the results derived from them. The steps share sp_ and run in a fixed order:
// ions_et_activites fills the sums, cellules_ions extends each ion cell with its computed fields,
// and balance and conductivite leave in EtatLigne the figures that balance_nulle and later steps
// use. A cell may be plain or composed with '|', and its first field is the measured value, which
// valeur_mesuree recovers. A result that is not finite is flagged on the EcritureLigne, and the
// caller then empties the computed cells of the row.
std::string valeur_mesuree(std::string_view cellule, char sep) {
  const std::string v = champ1(cellule, 1);
  return v.empty() ? v : aligner_virgule(v, 4, sep);
}

}  // namespace ionaris

namespace ionaris::detail {

CalculLignes::Suite CalculLignes::ions_et_activites(EcritureLigne& l, double ph) {
  const int r = l.ligne();
  // The ion cells are read once a row; those rewritten here are read again.
  sp_.lire_ions(table_, r);
  auto relire = [&](int col) { sp_.relire_ion(table_, r, col); };
  auto sommes = [&]() {
    sp_.cumuler_lus();
    if (sp_.force_ionique < 0) return Suite::force_ionique_negative;
    sp_.activites_conductivite();
    return Suite::continuer;
  };
  // Without H+, both cells are set to 0 and read again so that the sums agree with the table. The
  // return comes before the HCO3 estimate, which could otherwise divide by a zero h3o_mg.
  if (reglages_.mode_h == ModeH::sans_h) {
    sp_.vider_sommes();
    sp_.ions_h3o_oh(ph);
    sp_.h3o_mg = 0;
    sp_.oh_mg = 0;
    l.ecrire(col_.h3o, std::string("0"));
    l.ecrire(col_.oh, std::string("0"));
    relire(col_.h3o);
    relire(col_.oh);
    return sommes();
  }
  // Each pass starts from the activity coefficients of H3O+ and OH- of the one before.
  for (int passe = 0; passe < 3; ++passe) {
    sp_.vider_sommes();
    sp_.ions_h3o_oh(ph);
    TamponGeneral t_h3o, t_oh;
    const std::string_view h3o = texte_general(sp_.h3o_mg, sep_, t_h3o);
    const std::string_view oh = texte_general(sp_.oh_mg, sep_, t_oh);
    if (h3o.empty() || oh.empty()) l.signaler_non_fini();
    l.recopier(col_.h3o, h3o);
    l.recopier(col_.oh, oh);
    relire(col_.h3o);
    relire(col_.oh);
    if (sommes() == Suite::force_ionique_negative) return Suite::force_ionique_negative;
  }
  // The estimate needs the H3O+ of the last pass. Its cell is then read again and the sums
  // restarted, because the earlier totals were made with the old HCO3.
  estimation_hco3(l);
  relire(col_.hco3);
  sp_.vider_sommes();
  return sommes();
}

// An estimate that overflows leaves the measured value as it was.
void CalculLignes::ecrire_estimation(EcritureLigne& l, int colonne, double valeur) {
  const std::string t = texte_general(valeur, sep_);
  if (t.empty())
    l.signaler_non_fini();
  else
    l.ecrire(colonne, t);
}

void CalculLignes::estimation_hco3(EcritureLigne& l) {
  const double h = sp_.h3o_mg / masse(e_.h3o);  // mmol/L of H3O+
  double valeur = 0;
  switch (reglages_.choix_hco3) {
    case ChoixHCO3::egal_h:
      valeur = h * masse(e_.hco3);
      break;
    case ChoixHCO3::ka1_co2_sur_h:
      if (!(mmol(e_.co2) > 0)) return;
      // From K1 = H x HCO3 / CO2, the 1000 turning H3O+ from mmol/L to mol/L. With CO2 at 0.5
      // mmol/L, H3O+ at 0.01 mmol/L and a log K of -6.35, HCO3 is about 0.0223 mmol/L, or 1.36
      // mg/L. Without CO2 the cell is left alone.
      valeur = mmol(e_.co2) * 1000 / sp_.h3o_mg * masse(e_.h3o) *
               std::pow(10.0, sp_.log_k_t("K1")) * masse(e_.hco3);
      break;
    case ChoixHCO3::zero:
      l.ecrire(col_.hco3, std::string("0"));
      return;
    default:
      return;
  }
  ecrire_estimation(l, col_.hco3, valeur);
}

void CalculLignes::estimation_al(EcritureLigne& l) {
  const double h = sp_.h3o_mg / masse(e_.h3o);
  double valeur = 0;
  switch (reglages_.choix_al) {
    case ChoixAl::egal_h:
      valeur = h * masse(e_.al);
      break;
    case ChoixAl::quatre_h:
      valeur = 4 * h * masse(e_.al);
      break;
    case ChoixAl::zero:
      l.ecrire(col_.al, std::string("0"));
      return;
    default:
      return;
  }
  ecrire_estimation(l, col_.al, valeur);
}

void CalculLignes::cellules_ions(EcritureLigne& l) {
  const int r = l.ligne();
  for (const Speciation::ColonneIon& ci : sp_.colonnes_activites()) {
    ValeursEspece& v = sp_.valeurs(ci.emplacement);
    v.log_gamma = sp_.log_gamma(ci.emplacement);
    v.gamma = std::pow(10.0, v.log_gamma);
    v.activite = v.gamma * v.mmol;
    // The ion-association model comes after the free-ion values so that it can adjust them before
    // they are written.
    if (paires_) paires_->appliquer(ci.emplacement, v);
    const std::string& cellule = table_.cellule(ci.colonne, r);
    const bool composee = cellule.find('|') != std::string::npos;
    const int charge = contexte_.ions.ion(ci.emplacement).charge;
    TexteCellule t = l.texte();
    // The measured value aligned as a recalculation aligns it, so that a second
    // calculation writes the cell again byte for byte (an empty one as well).
    t.completee(aligner_virgule(composee ? champ1(cellule, 1) : rogner(cellule), 4, sep_), 10);
    // A neutral species has no equivalents, so its second field is in mmol rather than meq.
    t.lit(" | ")
        .fixe(5, 5, charge != 0 ? v.meq : v.mmol)
        .lit("  | ")
        .fixe(5, 5, v.gamma)
        .lit("  | ")
        .fixe(5, 5, v.activite);
    if (t.valide()) {
      l.ecrire(ci.colonne, std::move(t));
    } else {
      // The measured value is never lost: only the computed fields go.
      l.signaler_non_fini();
      if (composee) l.ecrire(ci.colonne, valeur_mesuree(cellule, sep_));
    }
  }
}

void CalculLignes::balance(EcritureLigne& l, EtatLigne& e) {
  const double somme = sp_.cations + sp_.anions;
  // A row without ions keeps a balance of 0 in EtatLigne but is not counted in the summary.
  if (somme == 0) return;
  // Cations 5.2 and anions 4.8 give 0.4 / 10, or +4%.
  const double bal = (sp_.cations - sp_.anions) / somme * 100;
  if (!fini(bal)) {
    l.signaler_non_fini();
    l.vider(col_.balance);
    l.vider(col_.tds);
    l.vider(col_.cations);
    l.vider(col_.anions);
    return;
  }
  e.balance = bal;
  bilan_.a_balance = true;
  bilan_.balance = bal;
  l.ecrire(col_.balance, texte_balance(bal, sep_));
  // The second field takes 31 off per meq of HCO3: a TDS of 400 with 3 meq shows 307.
  l.ecrire(col_.tds, l.fixe(5, 0, sp_.tds).lit("      | ").fixe(4, 0, sp_.tds - 31 * meq(e_.hco3)));
  l.ecrire(col_.cations, l.fixe(5, 5, sp_.cations));
  l.ecrire(col_.anions, l.fixe(5, 5, sp_.anions));
}

void CalculLignes::conductivite(EcritureLigne& l, EtatLigne& e) {
  // Without this column the measured conductivity also stays 0 in EtatLigne for the steps that
  // follow.
  if (col_.ccalc < 0) return;
  const double c = conductivite_a_tc(sp_.somme_conductivite, tc_);
  e.calculee = c;
  const int decimales = decimales_conductivite(c);
  const std::string mesure = rogner(l.cellule(col_.c25));
  // A lone decimal separator counts as no measurement: the computed value is still shown, but no
  // difference is.
  if (mesure.empty() || mesure == "." || mesure == ",") {
    if (c > 0)
      l.ecrire(col_.ccalc, l.fixe(5, decimales, c));
    else
      l.vider(col_.ccalc);
    return;
  }
  const double v = lire_nombre(mesure, sep_);
  sp_.conductivite_mesuree = v;
  e.mesuree = v;
  // The difference is relative to the sum of both values, not to the measured one: 600 computed
  // against 500 measured gives 100 / 1100, or 9.1%. The zero sum is set apart to avoid dividing by
  // it.
  const double ecart = c + v == 0 ? 100.0 : (c - v) * 100 / (c + v);
  l.ecrire(col_.ccalc, l.fixe(5, decimales, c));
  if (!fini(ecart)) {
    l.signaler_non_fini();
    l.vider(col_.ecart);
    l.vider(col_.refaire);
    return;
  }
  e.ecart = ecart;
  l.ecrire(col_.ecart, texte_ecart_conductivite(ecart, sep_));
  bilan_.a_ecart = true;
  bilan_.ecart = ecart;
  if (col_.refaire >= 0) {
    MeqConseil m;
    m.cl = meq(e_.cl);
    m.no2 = meq(e_.no2);
    m.so4 = meq(e_.so4);
    m.po4 = meq(e_.po4);
    m.no3 = meq(e_.no3);
    m.br = meq(e_.br);
    m.na = meq(e_.na);
    m.k = meq(e_.k);
    m.ca = meq(e_.ca);
    m.f = meq(e_.f);
    m.masse_no3 = masse(e_.no3);
    l.ecrire(col_.refaire, conseil_refaire(e.balance, ecart, m));
  }
}

void CalculLignes::balance_nulle(EcritureLigne& l, const EtatLigne& e) {
  const double bic = meq(e_.hco3), ca = meq(e_.ca);
  // HCO3 carries one charge and Ca two, hence the division by 2 for Ca. With cations 5, anions 4,
  // HCO3 2 and Ca 3 meq, balance is reached at 3 meq of HCO3 (183 mg/L) or 2 meq of Ca (40 mg/L).
  // Nothing keeps these targets from being negative.
  const double h = (bic + sp_.cations - sp_.anions) * masse(e_.hco3);
  const double k = (ca + sp_.anions - sp_.cations) * masse(e_.ca) / 2;
  l.ecrire(col_.bal0_hco3, l.fixe(5, 0, h).lit(" |").fixe(4, 1, bic * masse(e_.hco3)));

  // With the same figures the factor is 2 / 3. Without Ca both factors stay 0, which falls outside
  // 0.1 to 10 and is shown as a dash.
  const double f1 = ca == 0 ? 0.0 : (ca + sp_.anions - sp_.cations) / ca;
  double f2 = 0;
  if (ca != 0) {
    const double gamma_ca = e_.ca ? std::pow(10.0, sp_.log_gamma(e_.ca)) : 1.0;
    // A measured conductivity 39.2 above the computed one, with 2 meq of Ca and a gamma of 0.7,
    // gives 39.2 / 78.4 + 1 = 1.5.
    f2 = (e.mesuree - e.calculee) / (56 * ca * gamma_ca) + 1;
  }
  TexteCellule t = l.texte();
  t.lit("   ").lit(texte_facteur_calcium(f1, sep_)).lit("  |  ");
  if (f2 >= 0.1 && f2 <= 10)
    t.fixe(2, 1, f2).lit("  |  ");
  else
    t.lit("-  | ");
  t.fixe(5, 2, k);
  l.ecrire(col_.bal0_ca, std::move(t));

  // This choice is handled here, not in estimation_hco3, because the target needs the final sums.
  // It replaces the whole ion cell, computed fields included, while the balance already written
  // still reflects the former HCO3.
  if (reglages_.choix_hco3 == ChoixHCO3::balance_nulle) {
    TexteCellule bicarbonate = l.fixe(5, 0, h);
    if (bicarbonate.valide())
      l.ecrire(col_.hco3, std::move(bicarbonate));
    else
      l.signaler_non_fini();
  }
}

}  // namespace ionaris::detail
