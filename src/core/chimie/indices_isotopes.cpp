// pe from eH, the carbon and tritium isotope values and the ionic strength of a row.

#include <cmath>

#include "core/chimie/indices.h"

namespace ionaris {

namespace {

constexpr double faraday = 96485.30929;
constexpr double constante_gaz = 8.3145107;
// Source values of the carbon-13 model (fixed, not settings).
constexpr double delta_source = -21;
constexpr double delta_gaz = 0;

}  // namespace

// Runs after indices_principaux, whose carbonate values it receives. The ionic strength is held in
// mol/L and written in mmol/L, beside an estimate proportional to the conductivity.
void CalculIndices::indices_complementaires(EcritureLigne& l, const CarbonatesLigne& c,
                                            double conductivite) const {
  redox(l);
  isotopes(l, c);
  if (col_.fi >= 0)
    l.ecrire(col_.fi, l.fixe(5, 5, sp_.force_ionique * 1000)
                          .lit("  |  ")
                          .fixe(5, 5, conductivite * 0.018 / 1.109));
}

void CalculIndices::redox(EcritureLigne& l) const {
  if (col_.eh < 0) return;
  // Only the first field is taken, so running again on a cell that already holds a pe replaces it
  // instead of adding another.
  const std::string eh = champ1(l.cellule(col_.eh), 1);
  if (eh.empty()) return;
  // The eH is divided by 1000 to get volts, then multiplied by F / (ln 10 * R * T): 400 mV at
  // 298.15 K gives a pe of about 6.76.
  const double pe = lire_nombre(eh, l.sep()) / 1000 * faraday /
                    (std::log(10.0) * constante_gaz * sp_.temperature());
  TexteCellule t = l.texte().lit(eh).lit(" | ").fixe(5, 5, pe);
  // The measured eH stays in its cell whatever happens to pe.
  if (t.valide())
    l.ecrire(col_.eh, std::move(t));
  else {
    // This branch writes a plain string, which does not pass through the check on finite values,
    // so the row has to be told by hand.
    l.signaler_non_fini();
    l.ecrire(col_.eh, eh);
  }
}

void CalculIndices::isotopes(EcritureLigne& l, const CarbonatesLigne& c) const {
  const double bic = meq(e_.hco3);
  // Carbon in mg/L: 12 mg for each mmol of HCO3 (one meq is one mmol there) and of H2CO3, and
  // 12/60 of the CO3 mass. With 5 meq of HCO3, 0.5 mmol of H2CO3 and no CO3, x is 66.
  const double x = 12 * bic + 12 * c.h + c.q * 12 / 60;
  if (col_.c14calc >= 0) {
    // Litres holding 3 g of carbon: 3000 / 66 is about 45.5. With no carbon at all, 0 is written
    // instead of dividing by zero.
    const double l1 = x == 0 ? 0.0 : 3000 / x;
    const double l2 = bic == 0 ? 0.0 : 3000 / (12 * bic);
    const double b = meq(e_.so4) * l2 / 1000 * 208.3;
    l.ecrire(col_.c14calc, l.fixe(5, 1, l1)
                               .lit(" L d eau pour 3g de C ( HCO3 seul => ")
                               .fixe(5, 1, l2)
                               .lit(" L ) BaSO4 <= ")
                               .fixe(5, 1, b)
                               .lit("g BaCl2"));
  }
  if (col_.c13calc >= 0) {
    // The volume for 12 mg of carbon, which is 1 mmol, in mL: 12 / 66 * 1000 is about 182.
    const double l1 = x == 0 ? 0.0 : 12 / x * 1000;
    const double l2 = bic == 0 ? 0.0 : 12 / (12 * bic) * 1000;
    l.ecrire(col_.c13calc, l.fixe(4, 0, l1)
                               .lit(" mL d eau pour 1 mmole de C ( HCO3 seul => ")
                               .fixe(4, 0, l2)
                               .lit(" mL )"));
  }
  if (col_.age3h >= 0 && col_.tritium >= 0) {
    const double t3 = lire_nombre(l.cellule(col_.tritium), l.sep());
    // A tritium of 0 would divide by zero, so the age cell is left as it stands. A negative one
    // makes the logarithm invalid, and the cell is then emptied.
    if (t3 != 0) {
      // Dividing the half-life by ln 2 gives the mean life: 12.32 years become about 17.77. With
      // 8.1 at the start and 4.05 measured, the decay age is one half-life, 12.32, and the second
      // value is 17.77.
      const double periode = iso_.demi_vie / std::log(2.0);
      const double age = std::log(iso_.tritium_initial / t3) * periode;
      const double second = periode * (iso_.tritium_initial - t3) / t3;
      l.ecrire(col_.age3h, l.fixe(5, 1, age).lit(" \t ").fixe(5, 1, second));
    }
  }
  // The total carbon stays 0 when the carbonate system was not computed for the row; the division
  // in carbone13 needs it positive.
  if (col_.c13ouvert >= 0 && c.c > 0) carbone13(l, c);
}

void CalculIndices::carbone13(EcritureLigne& l, const CarbonatesLigne& c) const {
  const double t = sp_.temperature();
  const double e1 = -373 / t + 0.19;
  const double e2 = -9552 / t + 24.1;
  const double e3 = 9037 / t - 22.73;
  const double e4 = 9037 / t - 22.73 - 2988000 / (t * t) + 7666.3 / t - 2.4612;
  const double e5 = -4232 / t + 15.1;
  const double a0 = c.alpha.alpha0, a1 = c.alpha.alpha1, a2 = c.alpha.alpha2;
  const double m0 = a0 * c.c, m1 = a1 * c.c, m2 = a2 * c.c;
  const double delta = lire_nombre(l.cellule(col_.c13), l.sep());

  const double o1 = a0 * (delta_source + e1) + a1 * (delta_source - e2) + a2 * (delta_source + e4);
  const double o2 = delta - (e1 * a0 - e2 * a1 + e3 * a2);
  // The weights of the two sources add up to 1, because the three fractions do: half of the HCO3
  // and CO3 goes to each, and all of the H2CO3 to the first. f2 solves the same balance for the
  // first source, from the measured delta.
  const double f1 = (a1 / 2 + a0 + a2 / 2) * (delta_source + e1) + (a1 / 2 + a2 / 2) * (delta_gaz + e4);
  const double f2 = (delta * c.c - (m1 / 2 + m2 / 2) * (delta_gaz + e4)) / (m1 / 2 + m0 + m2 / 2) - e1;

  // All values share one cell text, so a single one that is not finite empties the whole list.
  auto joindre = [&](std::initializer_list<double> valeurs) {
    TexteCellule t = l.texte();
    bool premier = true;
    for (double v : valeurs) {
      if (!premier) t.lit(" | ");
      t.fixe(4, 3, v);
      premier = false;
    }
    return t;
  };
  l.ecrire(col_.c13ouvert, joindre({o1, o2, e1, e2, e3, e4, e5}));
  // The caller tested only the column of the open model; the other three may be absent, in which
  // case their writes do nothing.
  l.ecrire(col_.c13ferme, joindre({f1, f2, m0, m1, m2, c.c}));
  l.ecrire(col_.c13gaz_ouvert, l.fixe(4, 3, o2));
  l.ecrire(col_.c13gaz_ferme, l.fixe(4, 3, f2));
}

}  // namespace ionaris
