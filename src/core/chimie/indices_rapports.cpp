// Hardness, ionic ratios, Durov coordinates and residual alkalinity of a row.

#include "core/chimie/indices.h"

namespace ionaris {

void CalculIndices::durete_et_rapports(EcritureLigne& l) const {
  // One mmol/L of Ca or Mg is worth 10 French degrees: 2 of Ca and 0.5 of Mg give 25.
  const double th = (mmol(e_.ca) + mmol(e_.mg)) * 10;
  if (th > 0)
    l.ecrire(col_.durete, l.fixe(3, 0, th));
  else
    l.vider(col_.durete);

  const double ca = meq(e_.ca), mg = meq(e_.mg), na = meq(e_.na), k = meq(e_.k);
  const double hco3 = meq(e_.hco3), co3 = meq(e_.co3), cl = meq(e_.cl), so4 = meq(e_.so4);
  const double m_ca = mmol(e_.ca), m_mg = mmol(e_.mg), m_na = mmol(e_.na), m_k = mmol(e_.k),
               m_sr = mmol(e_.sr), m_cl = mmol(e_.cl), m_br = mmol(e_.br);

  // A ratio whose condition fails is written empty.
  auto rapport = [&](int col, bool condition, int p, int d, double valeur) {
    if (condition)
      l.ecrire(col, l.fixe(p, d, valeur));
    else
      l.vider(col);
  };
  // The ratio is computed before the lambda tests its condition, so a zero denominator gives inf
  // or nan here, which the failed condition then discards.
  rapport(col_.ieb, m_cl > 0, 4, 3, 1 - (na + k) / cl);
  rapport(col_.cl_cl_hco3, m_cl > 0, 5, 4, cl / (hco3 + cl));
  rapport(col_.nak_naknca, m_ca > 0, 5, 4, (na + k) / (ca + na + k));
  rapport(col_.mg_ca, m_ca > 0 && m_mg > 0, 4, 3, m_mg / m_ca);
  // Written per thousand: 0.01 mmol/L of Sr for 2 of Ca gives 5.
  rapport(col_.sr_ca, m_ca > 0 && m_sr > 0, 4, 2, m_sr / m_ca * 1000);
  rapport(col_.ca_mg, m_mg > 0 && m_ca > 0, 4, 3, m_ca / m_mg);
  rapport(col_.na_k, m_k > 0 && m_na > 0, 4, 3, m_na / m_k);
  rapport(col_.cl_na, m_na > 0 && m_cl > 0, 4, 3, m_cl / m_na);
  rapport(col_.na_plus_k, na + k > 0, 4, 3, na + k);
  rapport(col_.ca_plus_mg, ca + mg > 0, 4, 3, ca + mg);

  const double t = ca + mg + na + k;
  if (t > 0) {
    const double ecart = ca + mg - na - k;
    l.ecrire(col_.camg_nak, l.fixe(4, 3, ecart / t * 100).lit(" | ").fixe(4, 3, ecart));
    // Mg counts for half. With Ca 4, Mg 2, Na 3 and K 1 meq/L, t is 10 and the coordinate is (1 -
    // 5 / 10) * 100 = 50; the cell before it reads 20 then 2.
    l.ecrire(col_.durov_y, l.fixe(4, 3, (1 - (0.5 * mg + na + k) / t) * 100));
  } else {
    l.vider(col_.camg_nak);
    l.vider(col_.durov_y);
  }
  const double ta = co3 + hco3 + cl + so4;
  if (ta > 0) {
    const double ecart = co3 + hco3 - cl - so4;
    l.ecrire(col_.anions_diff, l.fixe(4, 3, ecart / ta * 100).lit(" | ").fixe(4, 3, ecart));
    // Cl takes the half weight on the anion side: HCO3 6, Cl 2 and SO4 2 give 70.
    l.ecrire(col_.durov_x, l.fixe(4, 3, (1 - (0.5 * cl + so4) / ta) * 100));
  } else {
    l.vider(col_.anions_diff);
    l.vider(col_.durov_x);
  }
  // A ratio of masses, unlike the others: each mmol/L is multiplied by its molar mass first.
  rapport(col_.br_cl, m_cl > 0 && m_br > 0, 4, 5,
          (m_br * masse(e_.br)) / (m_cl * masse(e_.cl)));
  // Written without a condition, since 0 and negative values are valid results: HCO3 6 and Ca 4
  // give 2, and Mg 2 more brings the next one to 0.
  l.ecrire(col_.ar_ca, l.fixe(4, 5, co3 + hco3 - ca));
  l.ecrire(col_.ar_camg, l.fixe(4, 5, co3 + hco3 - ca - mg));
}

}  // namespace ionaris
