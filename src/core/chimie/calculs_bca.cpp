// The calcium bicarbonate precipitation model ("BCa" columns): a code per row
// telling how its TDS compares with the measured conductivity, and for the rows
// whose TDS is too high the Ca and HCO3 left once the excess has precipitated
// as Ca(HCO3)2.

#include <cmath>

#include "core/Interaction.h"
#include "core/chimie/calculs_execution.h"

namespace ionaris::detail {

namespace {

// Classes a row by the gap between its TDS and the one expected from its measured conductivity,
// then works out the Ca and HCO3 that would match the expected TDS. precipitation_bca runs late in
// a row: it takes the balance and conductivity from EtatLigne and corrects Ca and HCO3 in sp_ once
// the ion cells are written, so the correction shows only in the BCa columns. It needs hasard_
// set, and its draws make the results depend on the order of the rows.
constexpr double masse_bicarbonate_calcium = 162.1142;

}  // namespace

// A filled first cell stops the writing, so legends already present are kept. Code n goes to row
// n.
void CalculLignes::legendes_bca() {
  if (!groupes_ || !reglages_.reaffecter_groupes) return;
  if (!rogner(groupes_->cellule(1, 1)).empty()) return;
  const std::string& limite = reglages_.bca.limite_tds;
  const std::string legendes[] = {
      "1-ca bic cter : TDS = .8 x cter => g1=OK",
      "2-ca bic cter : TDS < de " + limite + "  BCa_..",
      "3-ca bic cter : TDS > de " + limite + " BCa_..",
      "4-copier c25Lab sur c25°C (clab sur cter)...",
      "5-cter? clab? mais tous les ions => cter=cCalc",
      "6-cter? clab? ou TDS = 0",
      "7-Bic vide parmis les anions, Ca<>0 ",
      "8-Ca vide parmis les cations, bic<>0 => BCa_ca",
      "9-Bic et Ca vides"};
  for (int g = 0; g < 9; ++g) groupes_->ecrire(1, g + 1, legendes[g]);
}

void CalculLignes::precipitation_bca(EcritureLigne& l, const EtatLigne& e) {
  if (l.ligne() == 1) legendes_bca();
  const double bal = e.balance, v = e.mesuree;
  const bool sans_terrain = est_vide(l.cellule(col_.c25));
  const bool sans_labo = est_vide(l.cellule(col_.c25lab));
  double tds = sp_.tds;
  const double meq_ca = meq(e_.ca), meq_bic = meq(e_.hco3);

  int code = 10;
  if ((sans_terrain && sans_labo) || tds < 1) {
    code = (meq_ca != 0 && meq(e_.mg) != 0 && meq(e_.na) != 0 && meq_bic != 0) ? 5 : 6;
  } else if (sans_terrain) {
    code = 4;
  } else {
    // With 500 measured, a coefficient of 0.85 and a limit of 20, 425 is expected: a TDS of 460
    // gives g = 35 and code 3, a TDS of 410 gives -15 and code 1.
    const double g = tds - v * bca_.coefficient;
    if (std::fabs(g) <= bca_.limite_tds)
      code = 1;
    else if (g < -bca_.limite_tds)
      code = 2;
    else if (g > bca_.limite_tds)
      code = 3;
    if (meq_ca == 0 && meq_bic != 0 && bal != -100) {
      code = 8;
      if (e_.ca) sp_.valeurs(e_.ca).mmol = std::fabs(g) / 40.08;
    }
    if (meq_bic == 0 && meq_ca != 0 && bal != 100) {
      code = 7;
      if (e_.hco3) sp_.valeurs(e_.hco3).mmol = std::fabs(g) / 60.01;
    }
    // Tested last so that it overrides codes 7 and 8.
    if ((meq_ca == 0 && meq_bic == 0) || std::fabs(bal) > 99.9) code = 9;
  }
  if (reglages_.reaffecter_groupes) l.ecrire(col_.groupe, std::to_string(code));

  // Closes the charge gap before the excess is measured, on HCO3 when cations dominate and on Ca
  // otherwise. Cations 5, anions 4 and HCO3 2 meq give 3 meq of HCO3, before the random factor.
  if (mmol(e_.ca) != 0 && std::fabs(bal) > bca_.limite_balance) {
    const double facteur = 1 + hasard_->normal(0, bca_.floutage_balance / 100);
    if (bal >= 0) {
      tds -= meq_bic * masse(e_.hco3);
      const double bic = (meq_bic + sp_.cations - sp_.anions) * facteur;
      if (e_.hco3) sp_.valeurs(e_.hco3).mmol = bic;
      tds += masse(e_.hco3) * bic;
    } else {
      tds -= mmol(e_.ca) * masse(e_.ca);
      const double calcium = (meq_ca + sp_.anions - sp_.cations) * facteur;
      if (e_.ca) sp_.valeurs(e_.ca).mmol = calcium / 2;
      tds += masse(e_.ca) * calcium / 2;
    }
  }
  const double flou = hasard_->normal(0, bca_.floutage_tds / 3);

  if (code == 1) {
    l.ecrire(col_.bca_ca, champ1(l.cellule(col_.ca), 1));
    l.ecrire(col_.bca_bic, champ1(l.cellule(col_.hco3), 1));
    l.ecrire(col_.bca_tds, champ1(l.cellule(col_.tds), 1));
  }
  if (code == 2 || (code == 3 && reglages_.groupes_bca == GroupesBCa::groupes_2_et_3)) {
    const double cible = v * bca_.coefficient + flou;
    const double exces = tds - cible;
    // One Ca leaves with two HCO3: an excess of 16.21 is 0.1 mmol of salt, which removes 4.01 of
    // Ca and 12.20 of HCO3. A negative excess adds to both.
    const double ca = mmol(e_.ca) * masse(e_.ca) - exces / masse_bicarbonate_calcium * 40.08;
    const double bic =
        mmol(e_.hco3) * masse(e_.hco3) - exces / masse_bicarbonate_calcium * 2 * 61.0171;
    l.ecrire(col_.bca_ca, l.fixe(4, 2, ca));
    l.ecrire(col_.bca_bic, l.fixe(4, 2, bic));
    l.ecrire(col_.bca_tds, l.fixe(4, 2, cible));
  }
  // Replaces what was written above when Ca or HCO3, as read before the corrections, is under half
  // of its side.
  if ((meq_ca < sp_.cations / 2 || meq_bic < sp_.anions / 2) && std::fabs(bal) != 100) {
    l.ecrire(col_.bca_ca, l.fixe(4, 2, mmol(e_.ca) * masse(e_.ca)));
    l.ecrire(col_.bca_bic, l.fixe(4, 2, mmol(e_.hco3) * masse(e_.hco3)));
    l.ecrire(col_.bca_tds, " | " + message(970));
    if (premiere_remarque_bca_) {
      premiere_remarque_bca_ = false;
      ui_.progression(l.ligne(), table_.nb_analyses, message(967));
    }
  }
}

}  // namespace ionaris::detail
