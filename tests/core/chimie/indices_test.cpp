// The derived indices of a row, the concentration factors, the BCa model, and
// inputs that must neither crash the calculation nor put a non-number in a cell.

#include "core/chimie/indices.h"

#include <gtest/gtest.h>

#include <cmath>

#include "banc_calcul.h"

namespace ionaris {
namespace {

using test::BancCalcul;
using test::eau_ordinaire;

// These tests check the columns derived from a row's ions: saturation, carbonates, ratios, redox,
// isotopes and ionic strength, then the concentration factors across rows, the BCa model and
// faulty input. Expected values are recomputed from the typed amounts or from other cells of the
// row, and compared either as the same formatted text or with a margin for rounding. Several tests
// calculate one table twice, or put old text in a cell first, to tell which cells are rewritten,
// emptied or left alone. The settings built here keep H3O+ and OH- out, so that ratios rest on the
// typed ions alone.
ReglagesCalcul sans_h() {
  ReglagesCalcul r;
  r.mode_h = ModeH::sans_h;
  return r;
}

TEST(Saturation, CalciteRyznarLangelierAreConsistent) {
  BancCalcul b;
  eau_ordinaire(b, 1);
  b.calculer();
  const double si = b.champ_nombre(1, "IsCalcite", 1);
  // The first field is a logarithm and the second its power of ten. The margin grows with the
  // ratio because a rounding error in the logarithm becomes a relative one: 0.005 is about 1.2 %.
  EXPECT_NEAR(b.champ_nombre(1, "IsCalcite", 2), std::pow(10.0, si), 0.01 + 0.01 * std::pow(10.0, si));
  const double phs = b.champ_nombre(1, "pHs calcite");
  // 7.4 is the pH of the ordinary water; the saturation pH lies below it by the index.
  EXPECT_NEAR(phs, 7.4 - si, 0.011);
  const std::string ryznar = b.cellule(1, nom_colonne_ryznar);
  // This cell separates its fields with tabs: the number first, its class second, the verdict
  // fourth.
  const double ri = lire_nombre(champ(ryznar, 1, '\t'), '.');
  // Ryznar is 2 pHs - pH. With an index of 0.2, pHs would be 7.2 and Ryznar 7.0.
  EXPECT_NEAR(ri, 2 * phs - 7.4, 0.011);
  EXPECT_EQ(champ(ryznar, 2, '\t'), classe_ryznar(ri));
  // The verdict follows the sign of the calcite index, not the Ryznar class; zero counts as
  // scaling.
  EXPECT_EQ(champ(ryznar, 4, '\t'), si >= 0 ? "eau incrustante" : "eau agressive");
  // Aragonite is the more soluble: a lower index than calcite.
  EXPECT_LT(b.champ_nombre(1, "IsAragonite"), si);
  EXPECT_FALSE(b.cellule(1, "IsDolomite").empty());
  EXPECT_FALSE(b.cellule(1, "IsGypse").empty());
  EXPECT_GT(b.champ_nombre(1, "IsGypse"), b.champ_nombre(1, "IsAnhydrite") - 0.5);
}

TEST(Saturation, HCO3WithoutCaEmptiesCalciteAndDolomiteButWritesPco2) {
  BancCalcul b;
  eau_ordinaire(b, 1);
  b.calculer();
  // The first run filled the calcite and dolomite cells. With Ca gone they must be emptied, or the
  // row would show indices of a water it no longer describes.
  b.mettre(1, "Ca", "");
  // The Ryznar column behaves differently from the cells in the loop below: without Ca it keeps
  // whatever it held.
  b.mettre(1, nom_colonne_ryznar, "ancien");
  b.calculer();
  for (const char* nom : {"IsCalcite", "pHs calcite", "IsAragonite", "pHs aragonite", "IsDolomite",
                          "pHs dolomite"})
    EXPECT_EQ(b.cellule(1, nom), "") << nom;
  EXPECT_EQ(b.cellule(1, nom_colonne_ryznar), "ancien");
  // The equilibrium CO2 comes from HCO3 and pH, so it does not need Ca.
  EXPECT_FALSE(b.cellule(1, "pCO2 éq.[atm]").empty());
}

TEST(Carbonates, Pco2AndSpeciesAddUp) {
  BancCalcul b;
  eau_ordinaire(b, 1);
  b.calculer();
  const double pco2 = b.champ_nombre(1, "pCO2 éq.[atm]", 1);
  EXPECT_NEAR(b.champ_nombre(1, "pCO2 éq.[atm]", 2), std::log10(pco2), 0.01);
  // A groundwater at pH 7.4 holds about ten times the atmosphere's CO2.
  EXPECT_GT(pco2, 1e-3);
  EXPECT_LT(pco2, 1e-1);
  // Second fields: the shares of the three carbonate species, which must add up to 1; 0.002 covers
  // the rounding of three numbers.
  const double a0 = b.champ_nombre(1, "_H2CO3", 2), a1 = b.champ_nombre(1, "_HCO3", 2),
               a2 = b.champ_nombre(1, "_CO3", 2);
  EXPECT_NEAR(a0 + a1 + a2, 1, 0.002);
  // At pH 7.4, about one unit above pK1 (6.35), HCO3 is some 11 times H2CO3 and CO3 is still
  // negligible, so its share is near 0.9.
  EXPECT_GT(a1, 0.8);
  // TAC empty: the alkalinity is the HCO3 mmol/L.
  EXPECT_EQ(champ1(b.cellule(1, "_TAC"), 1), champ1(b.cellule(1, "_TAC"), 2));
  // 250 mg/L of HCO3 is 4.097 mmol/L.
  EXPECT_NEAR(b.champ_nombre(1, "_TAC", 1), 250 / 61.0171, 1e-6);
  EXPECT_NE(b.cellule(1, "CMTD").find(" T=12.00"), std::string::npos);

  // A typed alkalinity takes the place of the one derived from HCO3.
  b.mettre(1, "TAC", "3");
  b.calculer();
  EXPECT_EQ(b.champ_nombre(1, "_TAC", 1), 3);
}

TEST(Carbonates, NoHco3NoCarbonCells) {
  BancCalcul b;
  eau_ordinaire(b, 1);
  b.mettre(1, "HCO3", "");
  b.calculer();
  EXPECT_EQ(b.cellule(1, "pCO2 éq.[atm]"), "");
  EXPECT_EQ(b.cellule(1, "H2CO3 éq.[mmol/L]"), "");
  EXPECT_EQ(b.cellule(1, "C13Ouvert"), "");
  // The carbon-14 cell is still written without HCO3, but with a volume of 0 L, since there is no
  // carbon to divide by.
  EXPECT_EQ(b.cellule(1, "C14calc").rfind(format_fixe(5, 1, 0, '.') + " L d eau pour 3g de C", 0), 0u);
}

TEST(Rapports, HardnessRatiosAndDurov) {
  BancCalcul b;
  // The major ions add up to 7 meq/L on each side: 2 + 2 + 2 + 1 for the cations, 3 + 2 + 2 for
  // the anions. The expected shares divide by 7, so Sr and Br, at 0.01 mmol/L, do not enter these
  // sums.
  b.mettre(1, "Ca", "40.08");     // 1 mmol, 2 meq
  b.mettre(1, "Mg", "24.305");    // 1 mmol, 2 meq
  b.mettre(1, "Na", "45.97954");  // 2 meq
  b.mettre(1, "K", "39.0983");    // 1 meq
  b.mettre(1, "Sr", "0.8762");    // 0.01 mmol
  b.mettre(1, "Cl", "106.359");   // 3 meq
  b.mettre(1, "HCO3", "122.0342");  // 2 meq
  b.mettre(1, "SO4", "96.0576");    // 2 meq
  b.mettre(1, "Br", "0.79904");     // 0.01 mmol
  b.calculer(sans_h());
  // The two digit counts go to format_fixe, so padding is compared as well. The units vary by
  // column: hardness is 10 °THf per mmol, (1 + 1) x 10 = 20; Sr/Ca is in thousandths of a mole
  // ratio, 0.01 / 1 x 1000 = 10; Br/Cl is a ratio of mg/L.
  struct Cas {
    const char* colonne;
    int p, d;
    double valeur;
  } cas[] = {
      {"dureté[°THf]", 3, 0, 20},
      {"IEB", 4, 3, 1 - 3.0 / 3},
      {"Cl/Cl+HCO3", 5, 4, 3.0 / 5},
      {"Na+K/Na+K+Ca", 5, 4, 3.0 / 5},
      {"Mg/Ca", 4, 3, 1},
      {"Ca/Mg", 4, 3, 1},
      {"Sr/Ca", 4, 2, 10},
      {"Na/K", 4, 3, 2},
      {"Cl/Na", 4, 3, 1.5},
      {"Na+K", 4, 3, 3},
      {"Ca+Mg", 4, 3, 4},
      {"Durov_Y_NaK_Ca", 4, 3, (1 - (1 + 3.0) / 7) * 100},
      {"Durov_X_SO4_HCO3", 4, 3, (1 - (1.5 + 2.0) / 7) * 100},
      {"Br/Cl", 4, 5, 0.79904 / 106.359},
      {"Act.Rés.Ca", 4, 5, 0},
      {"Act.Rés.Ca+Mg", 4, 5, -2},
  };
  for (const auto& c : cas)
    EXPECT_EQ(b.cellule(1, c.colonne), format_fixe(c.p, c.d, c.valeur, '.')) << c.colonne;
  // First field: the difference as a share of the cations, (4 - 3) / 7 = 14.286 %; second field:
  // the difference itself in meq/L.
  EXPECT_EQ(b.cellule(1, "Ca+Mg-Na-K"),
            format_fixe(4, 3, 1.0 / 7 * 100, '.') + " | " + format_fixe(4, 3, 1, '.'));
  // The same for the anions: 2 - 3 - 2 = -3 meq/L, or -42.857 % of 7.
  EXPECT_EQ(b.cellule(1, "HCO3+CO3-Cl-SO4"),
            format_fixe(4, 3, -3.0 / 7 * 100, '.') + " | " + format_fixe(4, 3, -3, '.'));
}

TEST(Rapports, ConditionsThatFailEmptyTheCell) {
  BancCalcul b;
  // Na alone leaves each of these columns without an ion it needs, so the old text must be removed
  // rather than kept as a result.
  b.mettre(1, "Na", "23");
  for (const char* nom : {"IEB", "Mg/Ca", "Na/K", "Cl/Na", "dureté[°THf]", "Ca+Mg", "Br/Cl"})
    b.mettre(1, nom, "ancien");
  b.calculer(sans_h());
  for (const char* nom : {"IEB", "Mg/Ca", "Na/K", "Cl/Na", "dureté[°THf]", "Ca+Mg", "Br/Cl"})
    EXPECT_EQ(b.cellule(1, nom), "") << nom;
  // A sum of alkalis is still meaningful with one of the two present.
  EXPECT_FALSE(b.cellule(1, "Na+K").empty());
}

TEST(Redox, PeFromEhAtTheAnalysisTemperature) {
  BancCalcul b;
  b.mettre(1, "T°C", "25");
  b.mettre(1, "eH", "200");
  b.calculer();
  // pe = Eh F / (ln 10 x R T), with Eh in volts and T in kelvins: 200 mV at 25 °C gives about
  // 3.38.
  const double pe = 0.2 * 96485.30929 / (std::log(10.0) * 8.3145107 * 298.15);
  EXPECT_EQ(b.cellule(1, "eH"), "200 | " + format_fixe(5, 5, pe, '.'));
  b.calculer();  // the measured eH stays first
  EXPECT_EQ(b.cellule(1, "eH"), "200 | " + format_fixe(5, 5, pe, '.'));
}

TEST(Isotopes, TritiumAgeAndCarbonVolumes) {
  BancCalcul b;
  eau_ordinaire(b, 1);
  b.mettre(1, "3H", "4.05");  // half of 8.1: one half-life
  b.mettre(1, "13C", "-12");
  b.calculer();
  // The mean life, half-life / ln 2 = 17.77 years, printed as the second field. The age is this
  // times ln(8.1 / 4.05), which comes back to 12.32 years.
  const double periode = 12.32 / std::log(2.0);
  EXPECT_EQ(b.cellule(1, "age3H"),
            format_fixe(5, 1, 12.32, '.') + " \t " + format_fixe(5, 1, periode, '.'));
  // 250 mg/L of HCO3: 49.2 mg/L of carbon from HCO3 alone.
  const double l2 = 3000 / (12 * 250 / 61.0171);
  EXPECT_NE(b.cellule(1, "C14calc").find("( HCO3 seul => " + format_fixe(5, 1, l2, '.') + " L )"),
            std::string::npos);
  EXPECT_FALSE(b.cellule(1, "C13Ouvert").empty());
  // The second field of the open-system cell is the value also shown in its gas column, and
  // likewise for the closed system below.
  EXPECT_EQ(champ1(b.cellule(1, "C13Ouvert"), 2), rogner(b.cellule(1, "C13gazOuvert")));
  EXPECT_EQ(champ1(b.cellule(1, "C13Fermé"), 2), rogner(b.cellule(1, "C13gazFermé")));

  ReglagesCalcul autre;
  // Doubling the initial tritium makes the ratio 16.2 / 4.05 = 4, so the age becomes two
  // half-lives, 24.64 years.
  autre.isotopes.tritium_initial = 16.2;
  b.calculer(autre);
  EXPECT_EQ(champ(b.cellule(1, "age3H"), 1, '\t'), rogner(format_fixe(5, 1, 2 * 12.32, '.')));
}

TEST(ForceIonique, FromIonsAndFromConductivity) {
  BancCalcul b;
  eau_ordinaire(b, 1);
  b.calculer();
  const double i = b.champ_nombre(1, "FI", 1);
  // Half the sum of c z²: 80 mg/L of Ca gives 4 mmol/L and 250 mg/L of HCO3 about 2, so with the
  // other ions the result must lie somewhat above 5.
  EXPECT_GT(i, 5);  // mmol/L
  EXPECT_LT(i, 15);
  // The estimate from conductivity lands near the one from the ions.
  EXPECT_NEAR(b.champ_nombre(1, "FI", 2), i, i * 0.5);
}

TEST(FacteurConcentration, LeastConcentratedIsOne) {
  BancCalcul b(4);
  // Each factor is the content divided by the smallest one present: 10, 20 and 40 give 1, 2 and 4.
  // The empty row gets 0.00 and must not be taken as the smallest.
  const char* ca[] = {"10", "20", "40", ""};
  for (int r = 1; r <= 4; ++r) b.mettre(r, "Ca", ca[r - 1]);
  ReglagesCalcul reglages;
  reglages.facteur_concentration = true;
  b.calculer(reglages);
  // The factor is appended as the last field of the ion's cell, hence the search from the right.
  auto dernier = [&](int r) {
    const std::string& c = b.cellule(r, "Ca");
    return rogner(c.substr(c.rfind('|') + 1));
  };
  EXPECT_EQ(dernier(1), "1.00");
  EXPECT_EQ(dernier(2), "2.00");
  EXPECT_EQ(dernier(3), "4.00");
  EXPECT_EQ(dernier(4), "0.00");
  EXPECT_TRUE(b.ui.a_dit("ww(966)=?") || !b.ui.remarques_progression.empty());
}

// --- the BCa model ------------------------------------------------------------

struct CasBca {
  // Becomes the suffix of the test name, so it has to be unique and made of letters, digits and
  // underscores.
  const char* nom;
  const char* c25;
  const char* c25lab;
  const char* ca;
  const char* mg;
  const char* hco3;
  // The group code expected, as the text of the Groupe cell.
  const char* code;
};

// GoogleTest finds this overload by argument lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const CasBca& c, std::ostream* os) { *os << c.nom; }

class CodeBca : public ::testing::TestWithParam<CasBca> {};

// Without a field conductivity the code is 4 if there is a laboratory one, else 5 or 6 depending
// on the ions. With one, the TDS is set against it: 432 is 0.83 of 520 (code 1), 0.72 of 600 (code
// 2) and 1.08 of 400 (code 3). A missing HCO3, Ca or both gives 7, 8 or 9 instead.
TEST_P(CodeBca, CodeGoesToTheGroup) {
  const CasBca& c = GetParam();
  BancCalcul b;
  eau_ordinaire(b, 1);  // TDS 432 mg/L
  b.mettre(1, "c25°C", c.c25);
  b.mettre(1, "c25Lab", c.c25lab);
  b.mettre(1, "Ca", c.ca);
  b.mettre(1, "Mg", c.mg);
  b.mettre(1, "HCO3", c.hco3);
  ReglagesCalcul r;
  r.precipitation_bca = true;
  r.reaffecter_groupes = true;
  // The model draws random numbers, so the seed is fixed to make each case repeatable.
  r.graine_bca = 1;
  b.calculer(r);
  EXPECT_EQ(b.cellule(1, "Groupe"), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CodeBca,
    ::testing::Values(CasBca{"lab_only", "", "500", "80", "12", "250", "4"},
                      CasBca{"none_all_ions", "", "", "80", "12", "250", "5"},
                      CasBca{"none_no_mg", "", "", "80", "", "250", "6"},
                      CasBca{"tds_matches", "520", "", "80", "12", "250", "1"},
                      CasBca{"tds_low", "600", "", "80", "12", "250", "2"},
                      CasBca{"tds_high", "400", "", "80", "12", "250", "3"},
                      CasBca{"no_ca", "520", "", "", "12", "250", "8"},
                      CasBca{"no_hco3", "520", "", "80", "12", "", "7"},
                      CasBca{"neither", "520", "", "", "12", "", "9"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Bca, LegendsCellsAndARepeatableRun) {
  auto run = [](std::uint64_t graine, BancCalcul& b) {
    eau_ordinaire(b, 1);
    eau_ordinaire(b, 2);
    b.mettre(1, "c25°C", "520");
    b.mettre(2, "c25°C", "700");  // TDS 462 well below 0.85 x 700
    b.mettre(2, "Ca", "110");     // a balance beyond 5 %: the blurred correction applies
    ReglagesCalcul r;
    r.precipitation_bca = true;
    r.reaffecter_groupes = true;
    r.graine_bca = graine;
    return b.calculer(r);
  };
  // Tables a and b share seed 5 and must agree; c takes seed 6 and must differ where a random draw
  // is used.
  BancCalcul a(2), b(2), c(2);
  // The result reports the seed that was used, so a run can be repeated.
  EXPECT_EQ(run(5, a).graine, 5u);
  run(5, b);
  run(6, c);
  // The legend of each code goes to the group table, in the row that bears its number.
  EXPECT_EQ(a.groupes.cellule(1, 1), "1-ca bic cter : TDS = .8 x cter => g1=OK");
  EXPECT_EQ(a.groupes.cellule(1, 2), "2-ca bic cter : TDS < de 20  BCa_..");
  EXPECT_EQ(a.groupes.cellule(1, 9), "9-Bic et Ca vides");
  // Code 1 copies the first fields.
  EXPECT_EQ(a.cellule(1, "BCa_ca"), "80");
  EXPECT_EQ(a.cellule(1, "BCa_bic"), "250");
  EXPECT_EQ(a.cellule(1, "BCa_tds"), champ1(a.cellule(1, "TDS"), 1));
  // Code 2: a modelled Ca, a target TDS within three blurs (20 / 3) of 0.85 x 700.
  EXPECT_EQ(a.cellule(2, "Groupe"), "2");
  EXPECT_NE(a.champ_nombre(2, "BCa_ca"), 110);
  EXPECT_NEAR(a.champ_nombre(2, "BCa_tds"), 595, 20);
  EXPECT_EQ(a.cellule(2, "BCa_ca"), b.cellule(2, "BCa_ca"));
  EXPECT_EQ(a.cellule(2, "BCa_tds"), b.cellule(2, "BCa_tds"));
  // Row 2 is modelled with random blur, so another seed moves its target TDS. Without this check
  // the two equalities above would hold even if the seed had no effect.
  EXPECT_NE(a.cellule(2, "BCa_tds"), c.cellule(2, "BCa_tds"));
}

TEST(Bca, NotOfTheCalciumBicarbonateType) {
  BancCalcul b;
  b.mettre(1, "c25°C", "600");
  // About 1 meq/L of Ca and of HCO3 against 4.3 of Na and 4.2 of Cl: sodium and chloride dominate
  // the water.
  b.mettre(1, "Ca", "20");
  b.mettre(1, "Na", "100");
  b.mettre(1, "HCO3", "60");
  b.mettre(1, "Cl", "150");
  ReglagesCalcul r;
  r.precipitation_bca = true;
  r.graine_bca = 3;
  b.calculer(r);
  // No number precedes the bar: the model gives no target TDS for such a water, only a note, while
  // the measured Ca is carried over.
  EXPECT_EQ(b.cellule(1, "BCa_tds"), " | ww(970)=?");
  EXPECT_EQ(b.cellule(1, "BCa_ca"), format_fixe(4, 2, 20, '.'));
  // The note may arrive as a message or as a progress remark, so both are searched.
  EXPECT_TRUE(b.ui.a_dit("ww(967)=?") ||
              std::find(b.ui.remarques_progression.begin(), b.ui.remarques_progression.end(),
                        "ww(967)=?") != b.ui.remarques_progression.end());
}

// --- inputs that must not break anything ----------------------------------------

TEST(Robustesse, NoCrashAndNoNonNumberWhateverTheInput) {
  // Empty, text, negative, zero, near overflow, near underflow, below a detection limit, not
  // determined, a cell with a second field, and a bare exponent.
  const char* valeurs[] = {"", "abc", "-5", "0", "1E300", "1E-300", "<0,02", "n.d.", "12 | x", "E5"};
  const char* ph[] = {"", "0", "15", "-3", "14.5", "abc", "1E300", "-1E300", "7"};
  const char* temperatures[] = {"", "-300", "-273.15", "1E300", "25", "100"};
  // Enough rows to go through each list in full, the longest having ten entries.
  const int n = 30;
  for (ModeH mode : {ModeH::avec_h, ModeH::sans_h}) {
    BancCalcul b(n);
    for (int r = 1; r <= n; ++r) {
      b.mettre(r, "pH", ph[r % 9]);
      b.mettre(r, "T°C", temperatures[r % 6]);
      // The offsets 3, 5, 7 and 0 give the four quantities of one row different entries of the
      // list.
      b.mettre(r, "c25°C", valeurs[(r + 3) % 10]);
      b.mettre(r, "eH", valeurs[(r + 5) % 10]);
      b.mettre(r, "3H", valeurs[(r + 7) % 10]);
      b.mettre(r, "13C", valeurs[r % 10]);
      // Each ion takes the entry after its neighbour's, and the start moves on by one per row.
      // Over 30 rows an ion meets each of the ten values three times, beside changing neighbours.
      int k = r;
      for (const char* ion : {"Ca", "Mg", "Na", "K", "HCO3", "CO3", "Cl", "SO4", "NO3", "SiO2",
                              "Sr", "Br", "CO2", "Fer", "Mn", "F"})
        b.mettre(r, ion, valeurs[(k++) % 10]);
    }
    ReglagesCalcul reglages;
    reglages.mode_h = mode;
    // The optional parts are switched on too, so that their cells come under the same check.
    reglages.precipitation_bca = true;
    reglages.reaffecter_groupes = true;
    reglages.facteur_concentration = true;
    reglages.graine_bca = 11;
    // Below absolute zero, to try the reference temperature as well as the row temperatures.
    reglages.temperature_reference = "-300";
    const ResultatCalcul resultat = b.calculer(reglages);
    EXPECT_TRUE(resultat.execute);
    for (int r = 1; r <= n; ++r)
      for (int c = 0; c < b.table.nb_colonnes(); ++c)
        EXPECT_FALSE(test::contient_non_nombre(b.table.cellule(c, r)))
            << "row " << r << " column " << b.table.entete(c) << ": " << b.table.cellule(c, r);
    // The summary labels are built from sums over the rows, where one non-number would spread to
    // the whole total.
    for (const std::string& t : {resultat.libelle_balance, resultat.libelle_ecart,
                                 resultat.libelle_etendue_balance, resultat.libelle_etendue_ecart})
      EXPECT_FALSE(test::contient_non_nombre(t)) << t;
  }
}

TEST(Robustesse, OverflowLeavesCellsEmptyAndTheMessageSaysWhy) {
  BancCalcul b;
  b.mettre(1, "pH", "15");
  b.mettre(1, "Ca", "1E305");
  b.mettre(1, "HCO3", "100");
  b.calculer();
  EXPECT_TRUE(b.ui.a_dit("la ligne n° 1 contient un pH erroné de 15 : "));
  EXPECT_TRUE(b.ui.a_dit("cellules laissées vides"));
  // The measured value stays; what overflowed is gone.
  EXPECT_EQ(b.cellule(1, "Ca"), "1E305");
  // The index cannot be computed from such a Ca, so its cell stays empty instead of showing inf or
  // nan.
  EXPECT_EQ(b.cellule(1, "IsCalcite"), "");
}

// A row whose calculation leaves its limits keeps its measured values and no
// computed cell at all (no TDS of 1E+09, no pCO2 of 1E+305); the ordinary row
// beside it is computed as alone, and the summary's sums hold only that one.
TEST(Robustesse, HorsDesLimitesLaLigneNeGardeQueSesMesures) {
  struct Cas {
    const char* colonne;
    const char* valeur;
  };
  // Each case drives the first row out of its limits through a different measured value.
  for (const Cas& c : {Cas{"pH", "15"}, Cas{"Ca", "1E305"}, Cas{"HCO3", "1E300"}}) {
    SCOPED_TRACE(std::string(c.colonne) + " = " + c.valeur);
    // Reference for the ordinary row: the same water calculated alone.
    BancCalcul seule;
    eau_ordinaire(seule, 1);
    seule.calculer();
    BancCalcul b(2);
    eau_ordinaire(b, 1);
    eau_ordinaire(b, 2);
    b.mettre(1, c.colonne, c.valeur);
    // Reference for the failing row: the same typed cells, never calculated, so any computed text
    // left behind shows up as a difference.
    BancCalcul mesures(1);
    eau_ordinaire(mesures, 1);
    mesures.mettre(1, c.colonne, c.valeur);
    const ResultatCalcul r = b.calculer();
    EXPECT_TRUE(b.ui.a_dit("cellules laissées vides"));
    for (int col = 0; col < b.table.nb_colonnes(); ++col) {
      const std::string& nom = b.table.entete(col);
      SCOPED_TRACE(nom);
      // Trimmed on both sides, so that padding around a measured value does not count as a
      // difference.
      EXPECT_EQ(rogner(b.table.cellule(col, 1)), rogner(mesures.table.cellule(col, 1)));
      // Untrimmed: the failing neighbour must not alter even the spacing of the ordinary row.
      EXPECT_EQ(b.table.cellule(col, 2), seule.table.cellule(col, 1));
    }
    // Exact equality holds only if the failing row adds nothing to the sums. The reference is
    // calculated again here, which gives the same sums because a second run keeps the measures.
    EXPECT_EQ(r.somme_balances, seule.calculer().somme_balances);
    EXPECT_EQ(r.somme_ecarts, seule.calculer().somme_ecarts);
  }
}

TEST(Robustesse, ImpossibleTemperatureIsToldAndComputedAt25) {
  BancCalcul b;
  eau_ordinaire(b, 1);
  // Below absolute zero (-273.15 °C), so it cannot be used.
  b.mettre(1, "T°C", "-300");
  b.calculer();
  EXPECT_TRUE(b.ui.a_dit("la ligne n° 1 : "));
  // The row is computed at 25 °C, not at the 12 °C of the ordinary water that the typed value
  // replaced.
  EXPECT_NE(b.cellule(1, "CMTD").find(" T=25.00"), std::string::npos);
}

}  // namespace
}  // namespace ionaris
