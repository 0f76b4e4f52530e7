// The indices of one row: set-up, saturation indices and the carbonate system.

#include "core/chimie/indices.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Interaction.h"

namespace ionaris {

// The returned view points into `tampon`, so the buffer must outlive it and a second call on the
// same buffer overwrites the first text.
std::string_view texte_general(double x, char sep, TamponGeneral& tampon) {
  if (!fini(x)) return {};
  // printf's "%.15G" (what texte_point writes), without printf: the H3O+ and
  // OH- cells are rewritten three times a row.
  char* const debut = tampon.data();
  auto [fin, ec] = std::to_chars(debut, debut + tampon.size(), x, std::chars_format::general, 15);
  // When the conversion does not fit, the text of texte_point is used instead, cut to the size of
  // the buffer.
  if (ec != std::errc()) {
    const std::string t = texte_point(x);
    fin = std::copy_n(t.data(), std::min(t.size(), tampon.size()), debut);
  }
  char* e = std::find(debut, fin, 'e');
  if (e != fin) {
    // 1e-07 -> 1E-7 and 1e+20 -> 1E20, as the general format writes its exponent.
    *e = 'E';
    char* lu = e + 1;
    char* ecrit = e + 1;
    // A minus sign is kept and a plus sign is dropped; the writing position never passes the
    // reading one, so the text can be shortened in place.
    if (*lu == '-') *ecrit++ = *lu;
    ++lu;  // the sign
    while (lu + 1 < fin && *lu == '0') ++lu;
    fin = std::copy(lu, fin, ecrit);
  }
  // std::to_chars writes a point whatever the locale, so the system's separator is put in last.
  if (sep != '.') std::replace(debut, fin, '.', sep);
  return {debut, static_cast<size_t>(fin - debut)};
}

// The buffer is local, so the text must be copied into a string before it goes away.
std::string texte_general(double x, char sep) {
  TamponGeneral tampon;
  return std::string(texte_general(x, sep, tampon));
}

// The limits are tested from the highest down, so each one needs only its lower bound: 7.2 fails
// 7.5 and is caught by 7. A value that is not a number fails every test and ends on the last line.
std::string classe_ryznar(double ri) {
  if (ri >= 9) return "Très fortement corrosive";
  if (ri >= 7.5) return "Fortement corrosive";
  if (ri >= 7) return "Légèrement corrosive";
  if (ri >= 6) return "Equilibre";
  if (ri >= 5) return "Faiblement incrustante";
  if (ri >= 4) return "Très incrustante";
  return "hors cadre";
}

std::string tendance_langelier(double li) { return li >= 0 ? "eau incrustante" : "eau agressive"; }

EmplacementsIndices EmplacementsIndices::depuis(const IonTable& ions) {
  EmplacementsIndices e;
  e.ca = ions.indice_ion("Ca");
  e.mg = ions.indice_ion("Mg");
  e.na = ions.indice_ion("Na");
  e.k = ions.indice_ion("K");
  e.sr = ions.indice_ion("Sr");
  e.hco3 = ions.indice_ion("HCO3");
  e.co3 = ions.indice_ion("CO3");
  e.co2 = ions.indice_ion("CO2");
  e.cl = ions.indice_ion("Cl");
  e.so4 = ions.indice_ion("SO4");
  e.br = ions.indice_ion("Br");
  e.h2co3 = ions.indice_ion("H2CO3");
  return e;
}

void ColonnesIndices::lier(AnalysisTable& t, Interaction& ui) {
  auto col = [&](const char* nom) { return t.indice_colonne(nom, ui); };
  auto si_existe = [&](const char* nom) { return t.indice_colonne_silencieux(nom); };
  is_dolomite = col("IsDolomite");
  phs_dolomite = col("pHs dolomite");
  is_calcite = col("IsCalcite");
  phs_calcite = col("pHs calcite");
  ryznar = col(nom_colonne_ryznar);
  is_aragonite = col("IsAragonite");
  phs_aragonite = col("pHs aragonite");
  is_gypse = col("IsGypse");
  is_anhydrite = col("IsAnhydrite");
  h2co3_eq = si_existe("H2CO3 éq.[mmol/L]");
  pco2_eq = col("pCO2 éq.[atm]");
  co3calc = col("CO3calc");
  tac = col("TAC");
  tac_calc = col("_TAC");
  cmtd = col("CMTD");
  h2co3_sp = col("_H2CO3");
  hco3_sp = col("_HCO3");
  co3_sp = col("_CO3");
  pco2_sp = col("_pCO2");
  durete = col("dureté[°THf]");
  ieb = col("IEB");
  cl_cl_hco3 = col("Cl/Cl+HCO3");
  nak_naknca = col("Na+K/Na+K+Ca");
  mg_ca = col("Mg/Ca");
  sr_ca = col("Sr/Ca");
  ca_mg = col("Ca/Mg");
  na_k = col("Na/K");
  cl_na = col("Cl/Na");
  na_plus_k = col("Na+K");
  ca_plus_mg = col("Ca+Mg");
  camg_nak = col("Ca+Mg-Na-K");
  durov_y = col("Durov_Y_NaK_Ca");
  anions_diff = col("HCO3+CO3-Cl-SO4");
  durov_x = col("Durov_X_SO4_HCO3");
  br_cl = col("Br/Cl");
  ar_ca = col("Act.Rés.Ca");
  ar_camg = col("Act.Rés.Ca+Mg");
  eh = si_existe("eH");
  c14calc = si_existe("C14calc");
  c13calc = si_existe("C13calc");
  age3h = si_existe("age3H");
  tritium = si_existe("3H");
  c13 = col("13C");
  c13ouvert = si_existe("C13Ouvert");
  c13ferme = si_existe("C13Fermé");
  c13gaz_ouvert = si_existe("C13gazOuvert");
  c13gaz_ferme = si_existe("C13gazFermé");
  fi = si_existe("FI");
}

// The speciation is kept by reference and must outlive this object. Slots and columns are found
// here once, so a table whose columns move needs a new object.
CalculIndices::CalculIndices(AnalysisTable& table, const Speciation& speciation, Interaction& ui,
                             ParametresIsotopes isotopes)
    : sp_(speciation), iso_(isotopes), e_(EmplacementsIndices::depuis(speciation.ions())) {
  col_.lier(table, ui);
}

// The values follow the order of the members of LogK, since they are set by position. They are
// taken at the speciation's current temperature, which must therefore be the one wanted for the
// row before the indices are computed.
CalculIndices::LogK CalculIndices::constantes() const {
  return {sp_.log_k_t("K0"), sp_.log_k_t("K1"), sp_.log_k_t("K2"), sp_.log_k_t("Kc"),
          sp_.log_k_t("Kr"), sp_.log_k_t("Kd"), sp_.log_k_t("Kg"), sp_.log_k_t("Ka")};
}

// The read-outs by slot: an unknown species (slot 0) has no mmol and activity 1.
double CalculIndices::act(int slot) const { return slot ? sp_.valeurs(slot).activite : 1.0; }
// Activities are held in mmol/L, hence the division by 1000 to reach mol/L. An activity of 0 gives
// minus infinity, so callers test act() > 0 first; a missing species gives log10(1/1000) = -3.
double CalculIndices::la(int slot) const { return std::log10(act(slot) / 1000); }
double CalculIndices::mmol(int slot) const { return slot ? sp_.valeurs(slot).mmol : 0.0; }
double CalculIndices::meq(int slot) const { return slot ? sp_.valeurs(slot).meq : 0.0; }
double CalculIndices::masse(int slot) const { return sp_.ions().ion(slot).masse_molaire; }

// The order matters: saturations fills c.u, which systeme_carbonate turns into the CO3 content,
// and the rest of `c` is filled there for the isotope steps. Without a positive HCO3 activity, h,
// q, c and alpha keep their zero or default values.
CarbonatesLigne CalculIndices::indices_principaux(EcritureLigne& l, double ph) const {
  const LogK k = constantes();
  CarbonatesLigne c = saturations(l, ph, k);
  systeme_carbonate(l, ph, k, c);
  durete_et_rapports(l);
  return c;
}

namespace {

// S then 10^S, the form of every saturation-index cell.
TexteCellule indice_saturation(const EcritureLigne& l, double s) {
  TexteCellule t = l.fixe(5, 2, s);
  t.lit("    |  ").fixe(5, 2, std::pow(10.0, s));
  return t;
}

}  // namespace

CarbonatesLigne CalculIndices::saturations(EcritureLigne& l, double ph, const LogK& k) const {
  CarbonatesLigne c;
  const bool hco3 = act(e_.hco3) > 0;
  // The CO3 activity is deduced from HCO3 and the pH rather than read: with log K2 = -10.33, log
  // a(HCO3) = -2.5 and pH 7.5, u is -5.33.
  c.u = hco3 ? k.k2 + la(e_.hco3) + ph : 0.0;

  // Dolomite holds two carbonates, so u counts twice and one pH unit moves the index by two. That
  // is why the saturation pH is ph - s / 2.
  if (act(e_.mg) > 0 && hco3 && act(e_.ca) > 0) {
    const double s = la(e_.ca) + la(e_.mg) + 2 * c.u - k.kd;
    l.ecrire(col_.is_dolomite, indice_saturation(l, s));
    l.ecrire(col_.phs_dolomite, l.fixe(5, 2, ph - s / 2));
  } else {
    l.vider(col_.is_dolomite);
    l.vider(col_.phs_dolomite);
  }

  if (act(e_.ca) > 0 && hco3) {
    // Here u counts once, so the index follows the pH one for one and the saturation pH is ph - s.
    // At pH 7.5 with s = 0.5, phs is 7, RI is 6.5 (Equilibre) and LI is 0.5 (eau incrustante).
    const double s = la(e_.ca) + c.u - k.kc;
    const double phs = ph - s;
    l.ecrire(col_.is_calcite, indice_saturation(l, s));
    l.ecrire(col_.phs_calcite, l.fixe(5, 2, phs));
    const double ri = 2 * phs - ph;
    const double li = ph - phs;
    // A value that is not finite empties the whole four-field cell.
    l.ecrire(col_.ryznar, l.fixe(5, 2, ri)
                              .lit("  \t" + classe_ryznar(ri) + "  \t")
                              .fixe(5, 2, li)
                              .lit("  \t" + tendance_langelier(li)));
    const double sr = la(e_.ca) + c.u - k.kr;
    l.ecrire(col_.is_aragonite, indice_saturation(l, sr));
    l.ecrire(col_.phs_aragonite, l.fixe(5, 2, ph - sr));
    // The two sulphate minerals depend on neither pH nor carbonate; they need only the Ca and SO4
    // activities, with SO4 tested here so that la() never takes the log of zero.
    if (act(e_.so4) > 0) {
      l.ecrire(col_.is_gypse, indice_saturation(l, la(e_.ca) + la(e_.so4) - k.kg));
      l.ecrire(col_.is_anhydrite, indice_saturation(l, la(e_.ca) + la(e_.so4) - k.ka));
    } else {
      l.vider(col_.is_gypse);
      l.vider(col_.is_anhydrite);
    }
  } else {
    l.vider(col_.is_calcite);
    l.vider(col_.phs_calcite);
    l.vider(col_.is_aragonite);
    l.vider(col_.phs_aragonite);
  }
  return c;
}

void CalculIndices::systeme_carbonate(EcritureLigne& l, double ph, const LogK& k,
                                      CarbonatesLigne& c) const {
  // Emptied before the test below, so that no value of an earlier run stays when HCO3 is missing.
  l.vider(col_.h2co3_eq);
  if (!(act(e_.hco3) > 0)) {
    l.vider(col_.pco2_eq);
    return;
  }
  // w is the log of the H2CO3 activity in mol/L, from the first dissociation: log a(HCO3) - pH -
  // log K1. The factor 1000 gives mmol/L, and taking away log K0 gives the CO2 pressure.
  const double w = la(e_.hco3) - ph - k.k1;
  c.h = std::pow(10.0, w) * 1000;
  l.ecrire(col_.h2co3_eq, l.fixe(5, 3, c.h).lit("    | ").fixe(5, 2, masse(e_.h2co3) * c.h));
  const double pco2 = std::pow(10.0, w - k.k0);
  l.ecrire(col_.pco2_eq, l.fixe(6, 5, pco2).lit(" | ").fixe(5, 2, std::log10(pco2)));
  const double co3 = std::pow(10.0, c.u) * 1000;
  c.q = masse(e_.co3) * co3;
  l.ecrire(col_.co3calc, l.fixe(6, 5, co3).lit("    | ").fixe(5, 3, c.q));

  const double k0 = std::pow(10.0, k.k0), k1 = std::pow(10.0, k.k1), k2 = std::pow(10.0, k.k2);
  c.alpha = fractions(k1, k2, std::pow(10.0, -ph));
  const double hco3 = mmol(e_.hco3);
  double alcalinite = lire_nombre(l.cellule(col_.tac), l.sep());
  // A TAC that reads as 0 is replaced by the HCO3 content in mmol/L, so the carbon total can still
  // be computed.
  if (alcalinite == 0) alcalinite = hco3;
  l.ecrire(col_.tac_calc, l.fixe(9, 8, alcalinite).lit(" | ").fixe(9, 8, hco3));

  // Alkalinity counts a CO3 twice and an HCO3 once, so dividing by 2 * alpha2 + alpha1 gives the
  // total carbon: 4.5 with alpha1 = 0.9 and alpha2 = 0 gives 5 mmol/L.
  c.c = alcalinite / (2 * c.alpha.alpha2 + c.alpha.alpha1);
  // This is the sum of the measured species, written next to the computed total so that the two
  // can be compared; nothing later uses it.
  const double s = hco3 + mmol(e_.co3) + mmol(e_.co2);
  l.ecrire(col_.cmtd, l.fixe(9, 8, c.c)
                          .lit(" | ")
                          .fixe(9, 8, s)
                          .lit(" | k0=")
                          .fixe(5, 3, k.k0)
                          .lit("  k1=")
                          .fixe(5, 3, k.k1)
                          .lit("  k2=")
                          .fixe(5, 3, k.k2)
                          .lit(" T=")
                          .fixe(5, 2, sp_.temperature() - 273.15));
  // Each species is its fraction of the total carbon, so the three contents add up to c.c.
  auto espece = [&](int col, double alpha) {
    l.ecrire(col, l.fixe(6, 5, alpha * c.c).lit(" | ").fixe(5, 3, alpha));
  };
  espece(col_.h2co3_sp, c.alpha.alpha0);
  espece(col_.hco3_sp, c.alpha.alpha1);
  espece(col_.co3_sp, c.alpha.alpha2);
  // The same pressure as above, but derived from the alkalinity instead of the HCO3 activity; the
  // 1000 brings mmol/L back to mol/L before K0 applies.
  const double p = c.alpha.alpha0 * c.c / k0 / 1000;
  l.ecrire(col_.pco2_sp, l.fixe(6, 5, p).lit(" | ").fixe(5, 2, std::log10(p)));
}

}  // namespace ionaris
