/*
 * Copies the calculation parameters into the settings the calculation takes. The five correction
 * fields pass as text, unparsed here; CO becomes the initial tritium and T_demi_vie its half-life.
 */
#include "core/fichiers/reglages_programme.h"

namespace ionaris {

ReglagesCalcul reglages_calcul(const ParametresProgramme& p) {
  ReglagesCalcul r;
  r.bca.coefficient = p.coef_085_TDS_EC;
  r.bca.limite_tds = p.limite_correction_TDS;
  r.bca.limite_balance = p.balance_limite_correction;
  r.bca.floutage_tds = p.floutage_gaussien;
  r.bca.floutage_balance = p.floutage_balance;
  r.isotopes.tritium_initial = p.CO;
  r.isotopes.demi_vie = p.T_demi_vie;
  r.tds_sans_sio2 = p.TDS_sans_SiO2;
  r.facteur_concentration = p.calcul_facteur_concentration;
  r.paires_ions = p.paires_ions;
  return r;
}

}  // namespace ionaris
