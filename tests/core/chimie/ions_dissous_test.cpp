/*
 * Exercises the calculation of dissolved ions on small tables held in memory, from the text of a
 * cell to activities and conductivity. A row goes through a fixed order: `lier_colonnes` picks the
 * columns, `vider_sommes` clears the totals, `cumuler_ions` turns mg/L into mmol, meq and ionic
 * strength, then `activites_conductivite` uses that strength. The coefficients left by one pass
 * feed `ions_h3o_oh` in the next, while `speciation_silice` writes its results back into the
 * table. Problems are gathered as bits in `anomalies`, which `nouvelle_ligne` clears. Expected
 * values are mostly round millimoles, so they can be checked by hand.
 */
#include "core/chimie/ions_dissous.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/table/AnalysisTable.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

TableEquilibre table_integree() {
  TableEquilibre t;
  t.ajouter_lignes_integrees();
  return t;
}

// A reset table with its named columns and `n` empty analyses.
AnalysisTable table_analyses(int n) {
  // Row 0 holds the headers, so `n` analyses need `n + 1` rows and the first analysis is row 1.
  AnalysisTable t;
  t.init_stringGrid1_n_analyse();
  t.complement_initialisation({});
  t.fixer_nb_lignes(n + 1);
  t.nb_analyses = n;
  return t;
}

// An ASSERT inside a helper returns from the helper only: with an unknown column nothing is
// written and the test is marked failed, but the calling test goes on.
void ecrire(AnalysisTable& t, const char* colonne, int ligne, const std::string& valeur) {
  const int c = t.indice_colonne_silencieux(colonne);
  ASSERT_GE(c, 0) << colonne;
  t.ecrire(c, ligne, valeur);
}

// The column index is not checked here, so callers must name a column that exists. The result is a
// reference into the table and shows later writes to that cell.
const std::string& lire(const AnalysisTable& t, const char* colonne, int ligne) {
  return t.cellule(t.indice_colonne_silencieux(colonne), ligne);
}

// GoogleTest builds a new fixture for each test, so a test may edit the molar masses in `ions` or
// the columns of `table` without touching the others.
class SpeciationTest : public ::testing::Test {
 protected:
  IonTable ions;
  TableEquilibre equilibres = table_integree();
  AnalysisTable table = table_analyses(2);
};

TEST(DebyeHuckel, ConstantesA25Degres) {
  const ConstantesDebyeHuckel c = constantes_debye_huckel(298.15);
  EXPECT_NEAR(c.a, 0.4913, 0.00005);
  EXPECT_NEAR(c.b, 0.3251, 0.00005);
  // Both fall as the water warms.
  const ConstantesDebyeHuckel chaud = constantes_debye_huckel(348.15);
  EXPECT_LT(chaud.a, c.a);
  EXPECT_LT(chaud.b, c.b);
}

struct CasLoi {
  Approximation loi;
  double log_gamma;
};

// Ca (z 2, a 5, b 0.165) at I = 0.01, 25 °C.
TEST(DebyeHuckel, CinqLois) {
  const ConstantesDebyeHuckel c = constantes_debye_huckel(298.15);
  // With A = 0.4913, z² = 4 and √I = 0.1, the simple law gives -0.4913 × 4 × 0.1 = -0.19652.
  // Dividing by 1 + √I = 1.1 gives Güntelberg's -0.178654; dividing by 1 + 0.3251 × 5 × 0.1 =
  // 1.16255 gives the extended law's -0.169043, and WATEQ adds b × I = 0.00165 to that. Davies is
  // -1.9652 × (0.1 ÷ 1.1 - 0.3 × 0.01) = -0.172759.
  const CasLoi cas[] = {{Approximation::wateq_debye_huckel, -0.167393},
                        {Approximation::debye_huckel_simple, -0.196520},
                        {Approximation::debye_huckel, -0.169043},
                        {Approximation::guntelberg, -0.178654},
                        {Approximation::davies, -0.172759}};
  for (const CasLoi& x : cas) {
    SCOPED_TRACE(static_cast<int>(x.loi));
    EXPECT_NEAR(log_gamma_loi(x.loi, c.a, c.b, 2, 5, 0.165, 0.01, 0.1), x.log_gamma, 0.000001);
    EXPECT_EQ(log_gamma_loi(x.loi, c.a, c.b, 2, 5, 0.165, 0, 0), 0);
    EXPECT_EQ(log_gamma_loi(x.loi, c.a, c.b, 0, 5, 0, 0.01, 0.1), 0);  // neutral, no b
  }
}

TEST(DebyeHuckel, NomsDesApproximations) {
  ASSERT_EQ(noms_approximations().size(), 5u);
  EXPECT_EQ(noms_approximations()[0], "WATEQ Debye-Hückel");
  Approximation a{};
  EXPECT_TRUE(approximation_depuis_nom("Güntelberg", a));
  EXPECT_EQ(a, Approximation::guntelberg);
  // A law can also be chosen by its number as text; "4" is the last of the five, counted from 0.
  EXPECT_TRUE(approximation_depuis_nom("4", a));
  EXPECT_EQ(a, Approximation::davies);
  EXPECT_TRUE(approximation_depuis_nom("simple", a));
  EXPECT_EQ(a, Approximation::debye_huckel_simple);
  EXPECT_FALSE(approximation_depuis_nom("Pitzer", a));
}

TEST(Fractions, DiacideEtCasExtremes) {
  // At pH = pK1 (K2 negligible) H2X and HX- share the acid evenly.
  const Fractions demi = fractions(1e-6, 1e-14, 1e-6);
  EXPECT_NEAR(demi.alpha0, 0.5, 1e-7);
  EXPECT_NEAR(demi.alpha1, 0.5, 1e-7);
  // The third share is K1·K2 ÷ (h² + K1·h + K1·K2) = 1e-20 ÷ 2e-12 = 5e-9, well inside the
  // tolerance.
  EXPECT_NEAR(demi.alpha2, 0, 1e-7);
  // At the two ends h² leaves the range of a double: 1e-300 squared underflows to 0 and 1e300
  // squared overflows to infinity. A formula that squares h directly would give infinity ÷
  // infinity, so these values guard the way the shares are computed.
  for (double h : {1e-300, 1e-15, 1e-7, 1.0, 1e300}) {
    SCOPED_TRACE(h);
    const Fractions f = fractions(1e-6, 1e-10, h);
    EXPECT_TRUE(fini(f.alpha0) && fini(f.alpha1) && fini(f.alpha2));
    EXPECT_NEAR(f.alpha0 + f.alpha1 + f.alpha2, 1, 1e-12);
  }
}

TEST_F(SpeciationTest, CumulerIons) {
  ecrire(table, "Ca", 1, "40.08");
  // A decimal comma must be read as 24.305 although the separator given to `Speciation` is a
  // point.
  ecrire(table, "Mg", 1, "24,305");
  ecrire(table, "Cl", 1, "70.906");
  ecrire(table, "SO4", 1, "-5");    // negative: counts 0
  ecrire(table, "Na", 1, "abc");    // no number: 0
  // A value below a detection limit counts in full: the "<" is dropped and 61.0171 mg/L gives 1
  // mmol.
  ecrire(table, "HCO3", 1, "<61.0171");
  // Only the first field of a cell split by " | " is the concentration; `speciation_silice` leaves
  // SiO2 cells in this form.
  ecrire(table, "SiO2", 1, "60.0843 | 1.0 | x");
  ecrire(table, "H3SiO4", 1, "95");   // written by the silica step, never summed
  ecrire(table, "H4SiO4", 1, "96");   // after "SiO2": outside the sums
  Speciation s(ions, equilibres, '.');
  s.lier_colonnes(table);
  s.vider_sommes();
  s.cumuler_ions(table, 1);
  EXPECT_NEAR(s.cations, 4, 1e-12);
  EXPECT_NEAR(s.anions, 3, 1e-12);
  EXPECT_NEAR(s.tds, 40.08 + 24.305 + 70.906 + 61.0171 + 60.0843, 1e-9);
  EXPECT_NEAR(s.force_ionique, 0.0055, 1e-12);
  EXPECT_NEAR(s.racine_i, std::sqrt(0.0055), 1e-12);
  struct Cas {
    const char* nom;
    double mmol, meq;
  };
  const Cas cas[] = {{"Ca", 1, 2},   {"Mg", 1, 2},     {"Cl", 2, 2},     {"SO4", 0, 0},
                     {"Na", 0, 0},   {"HCO3", 1, 1},   {"SiO2", 1, 0},   {"H3SiO4", 0, 0},
                     {"H4SiO4", 0, 0}, {"Fe", 0, 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_NEAR(s.mmol(c.nom), c.mmol, 1e-12);
    EXPECT_NEAR(s.meq(c.nom), c.meq, 1e-12);
  }
  // `cz2` is in mol/L, not mmol/L: 0.001 × 2² = 0.004.
  EXPECT_NEAR(s.valeurs(s.indice_ion("Ca")).cz2, 0.004, 1e-15);
  EXPECT_DOUBLE_EQ(s.valeurs(s.indice_ion("Mg")).mg, 24.305);

  // Without SiO2 in the TDS, SiO2 stays out of the sum.
  s.reglages.tds_sans_sio2 = true;
  s.vider_sommes();
  s.cumuler_ions(table, 1);
  EXPECT_NEAR(s.tds, 40.08 + 24.305 + 70.906 + 61.0171, 1e-9);
}

TEST_F(SpeciationTest, FacteursCorrectifs) {
  ecrire(table, "Ca", 1, "40.08");
  const int c = indice_grid(table.facteurs_correction, "Ca");
  ASSERT_GE(c, 0);
  // Row 1 of the factor grid holds the factor, under the same ion names as the analyses.
  table.facteurs_correction.ecrire(c, 1, "2");
  Speciation s(ions, equilibres, '.');
  s.lier_colonnes(table);
  s.vider_sommes();
  s.cumuler_ions(table, 1);
  EXPECT_NEAR(s.mmol("Ca"), 1, 1e-12);  // factors apply only when ticked
  s.reglages.facteurs_correctifs = true;
  s.vider_sommes();
  s.cumuler_ions(table, 1);
  EXPECT_NEAR(s.mmol("Ca"), 2, 1e-12);
  // The factor acts on the concentration itself, so mg doubles to 80.16 along with mmol.
  EXPECT_NEAR(s.valeurs(s.indice_ion("Ca")).mg, 80.16, 1e-12);
}

TEST_F(SpeciationTest, MasseMolaireNulleCommeAbsente) {
  GrilleTexte g = IonTable::grille_initiale();
  // Column 1 of this grid is the molar mass, and the row is the ion's index. The edit must be read
  // back into `ions` before the calculation for it to count.
  g.ecrire(1, ions.indice_ion("Ca"), "0");
  ions.lire_cond_specifique(g, '.');
  ecrire(table, "Ca", 1, "40.08");
  ecrire(table, "Mg", 1, "24.305");
  Speciation s(ions, equilibres, '.');
  s.lier_colonnes(table);
  s.vider_sommes();
  s.cumuler_ions(table, 1);
  s.activites_conductivite();
  // Dividing 40.08 by a mass of 0 would give infinity. The ion is left out altogether instead,
  // from the TDS as well as the cations, and no anomaly is raised.
  EXPECT_EQ(s.mmol("Ca"), 0);
  EXPECT_NEAR(s.cations, 2, 1e-12);
  EXPECT_NEAR(s.tds, 24.305, 1e-12);
  EXPECT_TRUE(fini(s.somme_conductivite));
  EXPECT_EQ(s.anomalies, anomalie_aucune);
}

TEST_F(SpeciationTest, ForceIoniqueNegativeGardeLaRacinePrecedente) {
  GrilleTexte g = IonTable::grille_initiale();
  g.ecrire(1, ions.indice_ion("Ca"), "-40.08");  // only an edited mass can do this
  ions.lire_cond_specifique(g, '.');
  ecrire(table, "Mg", 1, "24.305");
  ecrire(table, "Ca", 2, "80.16");
  Speciation s(ions, equilibres, '.');
  s.lier_colonnes(table);
  s.vider_sommes();
  s.cumuler_ions(table, 1);
  const double racine = s.racine_i;
  // Mg alone at 1 mmol/L: 0.5 × 0.001 × 4 = 0.002.
  EXPECT_NEAR(racine, std::sqrt(0.002), 1e-12);
  s.vider_sommes();
  s.cumuler_ions(table, 2);
  // Ca 80.16 ÷ -40.08 = -2 mmol/L, so I = 0.5 × -0.002 × 4 = -0.004. Its square root would be NaN
  // and would spread to every activity, hence the root of the row before is kept, even across
  // `vider_sommes`.
  EXPECT_NEAR(s.force_ionique, -0.004, 1e-12);
  EXPECT_EQ(s.racine_i, racine);
  s.activites_conductivite();
  EXPECT_TRUE(fini(s.somme_conductivite));
  EXPECT_EQ(s.anomalies, anomalie_aucune);
}

TEST_F(SpeciationTest, DeuxColonnesCaLaPlusADroite) {
  // A second "Ca" after "Mg": the walk starts at the rightmost one.
  const int mg = table.indice_colonne_silencieux("Mg");
  table.grille.inserer_colonne(mg + 1);
  table.grille.ecrire(mg + 1, 0, "Ca");
  table.ecrire(mg + 1, 1, "40.08");
  ecrire(table, "Mg", 1, "24.305");
  // Na is looked up after the insertion because a new column shifts the index of those to its
  // right.
  table.ecrire(table.indice_colonne_silencieux("Na"), 1, "22.98977");
  Speciation s(ions, equilibres, '.');
  s.lier_colonnes(table);
  s.vider_sommes();
  s.cumuler_ions(table, 1);
  EXPECT_NEAR(s.mmol("Ca"), 1, 1e-12);
  EXPECT_EQ(s.mmol("Mg"), 0);  // left of the walk's start
  // Ca brings 2 meq and Na 1. The Mg cell is filled, so its 0 above comes from its place and not
  // from an empty cell.
  EXPECT_NEAR(s.cations, 3, 1e-12);
}

TEST_F(SpeciationTest, ParcoursVideQuandCaEstApresSiO2) {
  AnalysisTable t;
  t.grille.redimensionner(3, 2);
  t.grille.ecrire(0, 0, "SiO2");
  t.grille.ecrire(1, 0, "Mg");
  t.grille.ecrire(2, 0, "Ca");
  // Every cell holds a number, so the zero totals below can come only from the empty walk.
  for (int c = 0; c < 3; ++c) t.grille.ecrire(c, 1, "10");
  t.nb_analyses = 1;
  Speciation s(ions, equilibres, '.');
  s.lier_colonnes(t);
  EXPECT_TRUE(s.colonnes_sommes().empty());
  s.vider_sommes();
  s.cumuler_ions(t, 1);
  EXPECT_EQ(s.tds, 0);
  EXPECT_EQ(s.mmol("Ca"), 0);
}

TEST_F(SpeciationTest, ColonnesDuParcoursDesActivites) {
  Speciation s(ions, equilibres, '.');
  s.lier_colonnes(table);
  std::vector<std::string> noms;
  for (const auto& c : s.colonnes_activites()) noms.push_back(table.entete(c.colonne));
  // This must stop the test, since `front()` and `back()` on an empty vector are undefined.
  ASSERT_FALSE(noms.empty());
  EXPECT_EQ(noms.front(), "Ca");
  EXPECT_EQ(noms.back(), "H4SiO4");
  // The two walks differ around silica: the activities take the dissolved forms and skip SiO2,
  // while the sums end at SiO2.
  EXPECT_EQ(std::count(noms.begin(), noms.end(), "SiO2"), 0);
  EXPECT_EQ(std::count(noms.begin(), noms.end(), "H3SiO4"), 1);
  std::vector<std::string> sommes;
  for (const auto& c : s.colonnes_sommes()) sommes.push_back(table.entete(c.colonne));
  EXPECT_EQ(sommes.back(), "SiO2");
  EXPECT_EQ(std::count(sommes.begin(), sommes.end(), "H2SiO4"), 0);
}

TEST_F(SpeciationTest, ActivitesEtConductivite) {
  ecrire(table, "Ca", 1, "40.08");
  ReglagesSpeciation r;
  r.approximation = Approximation::debye_huckel_simple;
  Speciation s(ions, equilibres, '.', r);
  s.lier_colonnes(table);
  // A temperature other than 25 °C is set on purpose, to show that `activites_conductivite` brings
  // it back.
  s.fixer_temperature_et_constantes(330);
  s.vider_sommes();
  s.cumuler_ions(table, 1);
  s.activites_conductivite();
  EXPECT_DOUBLE_EQ(s.temperature(), 298.15);  // the activities are at 25 °C
  EXPECT_NEAR(s.constante_a(), 0.4913, 0.00005);
  const ValeursEspece& ca = s.valeurs(s.indice_ion("Ca"));
  // I = 0.5 × 0.001 × 4 = 0.002, so log γ = -0.4913 × 4 × √0.002 = -0.08789 and γ = 0.8168. With 1
  // mmol/L of Ca the activity has the same figure, in mmol/L; `log_activite` converts to mol/L
  // first.
  EXPECT_NEAR(ca.gamma, 0.816796, 0.000001);
  EXPECT_NEAR(ca.activite, 0.816796, 0.000001);
  EXPECT_NEAR(s.activite("Ca"), 0.816796, 0.000001);
  EXPECT_NEAR(s.log_activite("Ca"), std::log10(0.816796e-3), 0.000002);
  EXPECT_NEAR(s.somme_conductivite, 101.4526, 0.0001);
  // A species no column feeds keeps 0; an unknown name reads 1 mmol/L of activity.
  EXPECT_EQ(s.activite("Mg"), 0);
  EXPECT_EQ(s.activite("Zn"), 1);
  EXPECT_NEAR(s.log_activite("Zn"), -3, 1e-12);
}

TEST_F(SpeciationTest, ForceIoniqueNulleDonneGammaUn) {
  // H4SiO4 lies outside the sums, so the row has content while its ionic strength stays exactly 0.
  ecrire(table, "H4SiO4", 1, "96");
  for (int loi = 0; loi < 5; ++loi) {
    ReglagesSpeciation r;
    r.approximation = static_cast<Approximation>(loi);
    Speciation s(ions, equilibres, '.', r);
    s.lier_colonnes(table);
    s.vider_sommes();
    s.cumuler_ions(table, 1);
    s.activites_conductivite();
    EXPECT_EQ(s.force_ionique, 0);
    for (const auto& c : s.colonnes_activites()) {
      EXPECT_EQ(s.valeurs(c.emplacement).log_gamma, 0) << loi;
      EXPECT_EQ(s.valeurs(c.emplacement).gamma, 1) << loi;
    }
  }
}

struct CasPH {
  double ph;
  double h3o_mol;
  double oh_mol;
};

TEST_F(SpeciationTest, IonsH3oOhDuPH) {
  // A pH of 0 or less is treated as no measurement and gives neutral water, 1e-7 for both ions.
  // Above 7 nothing is capped: pH 15 gives OH = 1e-14 ÷ 1e-15 = 10 mol/L.
  const CasPH cas[] = {{7, 1e-7, 1e-7},  {0, 1e-7, 1e-7},     {-1, 1e-7, 1e-7},
                       {4, 1e-4, 1e-10}, {15, 1e-15, 10.0}};
  Speciation s(ions, equilibres, '.');
  for (const CasPH& c : cas) {
    SCOPED_TRACE(c.ph);
    s.nouvelle_ligne();
    s.ions_h3o_oh(c.ph);
    // The results are in mg/L, so dividing by the molar mass × 1000 returns to mol/L. The
    // tolerance scales with the expected value because the cases span many powers of ten.
    EXPECT_NEAR(s.h3o_mg / (19.02322 * 1000), c.h3o_mol, c.h3o_mol * 1e-12);
    EXPECT_NEAR(s.oh_mg / (17.00734 * 1000), c.oh_mol, c.oh_mol * 1e-12);
    EXPECT_EQ(s.anomalies, anomalie_aucune);
  }
  // The activity coefficients of the previous pass divide.
  s.valeurs(s.indice_ion("H3O+")).gamma = 0.5;
  s.ions_h3o_oh(4);
  EXPECT_NEAR(s.h3o_mg / (19.02322 * 1000), 2e-4, 1e-16);
  // A coefficient of 0 falls back to neutral water.
  s.valeurs(s.indice_ion("H3O+")).gamma = 0;
  s.ions_h3o_oh(4);
  EXPECT_NEAR(s.h3o_mg / (19.02322 * 1000), 1e-7, 1e-19);
}

TEST_F(SpeciationTest, DebordementSignale) {
  Speciation s(ions, equilibres, '.');
  s.nouvelle_ligne();
  // This coefficient is tiny but not 0, so the neutral-water fallback does not apply: 0.1 ÷ 1e-320
  // exceeds the largest double and becomes infinity.
  s.valeurs(s.indice_ion("H3O+")).gamma = 1e-320;
  s.ions_h3o_oh(1);
  EXPECT_FALSE(fini(s.h3o_mg));
  EXPECT_TRUE(s.anomalies & anomalie_non_fini);
  EXPECT_NE(texte_anomalies(s.anomalies), "");
  s.nouvelle_ligne();
  EXPECT_EQ(s.anomalies, anomalie_aucune);
  EXPECT_EQ(texte_anomalies(anomalie_aucune), "");
}

TEST_F(SpeciationTest, TemperatureImpossible) {
  Speciation s(ions, equilibres, '.');
  // -300 °C is -26.85 K, below absolute zero. The bit is set and the constants are those of 25 °C,
  // so later steps still have usable numbers.
  s.fixer_temperature_et_constantes(-300 + 273.15);
  EXPECT_DOUBLE_EQ(s.temperature(), 298.15);
  EXPECT_TRUE(s.anomalies & anomalie_temperature);
  EXPECT_NEAR(s.constante_a(), 0.4913, 0.00005);
  EXPECT_NEAR(s.log_k_t("Kc"), -8.48, 0.0006);
  s.fixer_temperature(std::nan(""));
  EXPECT_DOUBLE_EQ(s.temperature(), 298.15);
}

TEST_F(SpeciationTest, LogKDesConstantesNommees) {
  Speciation s(ions, equilibres, '.');
  s.fixer_temperature(298.15);
  EXPECT_NEAR(s.log_k_t("K1"), -6.352, 0.0006);
  EXPECT_NEAR(s.log_k_t("Ki13"), -9.831, 0.0006);
  // An unknown constant reads 0, which a caller cannot tell from a log K that really is 0.
  EXPECT_EQ(s.log_k_t("Kz"), 0);
  s.fixer_temperature(308.15);
  EXPECT_NEAR(s.log_k_t("Kd"), -16.8036, 0.0001);

  // A constant outside the usual ones is asked of the table itself.
  TableEquilibre base;
  // The result of `lire_lignes` is dereferenced unchecked, so the fixture file has to be present.
  base.traite_wateq4f_espace(*lire_lignes(test::fixtures_locales() / "chimie" / "wateq_espace.dat"));
  Speciation b(ions, base, '.');
  EXPECT_DOUBLE_EQ(b.log_k_t("KHal"), 1.582);
  EXPECT_EQ(b.log_k_t("Kg"), 0);  // this small base has no gypsum
}

struct CasSilice {
  double ph;
  const char* h4, *h3, *h2;
};

TEST_F(SpeciationTest, SpeciationDeLaSilice) {
  // The cells are compared as text, so the number of decimals is part of what is tested. At pH 7
  // the ratio H3SiO4 to H4SiO4 is 10^(7 - 9.831) ≈ 0.0015; at 9.83, almost equal to the first
  // constant, the two forms share the silica nearly evenly.
  const CasSilice cas[] = {{7, "95.94300", "0.14000", "0.0000000942"},
                           {9.83, "48.10600", "47.45700", "0.0215960000"}};
  Speciation s(ions, equilibres, '.');
  s.lier_colonnes(table);
  s.fixer_temperature(298.15);
  for (const CasSilice& c : cas) {
    SCOPED_TRACE(c.ph);
    // SiO2 is written again for each case because the step replaces the cell with its four-field
    // form.
    ecrire(table, "SiO2", 1, "60.0843");
    s.speciation_silice(table, 1, c.ph);
    EXPECT_EQ(rogner(lire(table, "H4SiO4", 1)), c.h4);
    EXPECT_EQ(rogner(lire(table, "H3SiO4", 1)), c.h3);
    EXPECT_EQ(rogner(lire(table, "H2SiO4", 1)), c.h2);
    EXPECT_EQ(lire(table, "SiO2", 1), "60.0843 | 1.0000 | -9.831 | -13.167");
  }
  // An empty SiO2 cell leaves the silica cells alone.
  ecrire(table, "SiO2", 2, " ");
  ecrire(table, "H4SiO4", 2, "ancien");
  s.speciation_silice(table, 2, 7);
  EXPECT_EQ(lire(table, "H4SiO4", 2), "ancien");
  EXPECT_EQ(lire(table, "SiO2", 2), " ");
}

// Hostile rows: whatever a routine computes, a value that is not finite is
// always reported, and the silica cells never hold a non-number.
TEST_F(SpeciationTest, LignesHostiles) {
  const char* ph[] = {"15", "0", "-3", "400", "7", "abc"};
  const char* valeurs[] = {"1E308", "-1E308", "abc", "", "1E-320", "99999999999"};
  for (int loi = 0; loi < 5; ++loi) {
    for (const char* p : ph) {
      for (const char* v : valeurs) {
        SCOPED_TRACE(std::string("law ") + std::to_string(loi) + ", pH " + p + ", value " + v);
        // Each combination gets its own table, since `speciation_silice` writes into it.
        AnalysisTable t = table_analyses(1);
        for (const char* col : {"Ca", "Mg", "Cl", "HCO3", "SO4", "SiO2"}) ecrire(t, col, 1, v);
        ReglagesSpeciation r;
        r.approximation = static_cast<Approximation>(loi);
        Speciation s(ions, equilibres, '.', r);
        s.lier_colonnes(t);
        // This has to come before the temperature is set: it clears `anomalies`, and the
        // temperature bit is expected at the end.
        s.nouvelle_ligne();
        const double valeur_ph = lire_nombre(p, '.');
        s.fixer_temperature(-26.85);
        s.speciation_silice(t, 1, valeur_ph);
        // Several passes let the coefficients of one feed the H3O+ and OH- of the next, so a bad
        // value has time to spread.
        for (int passe = 0; passe < 4; ++passe) {
          s.vider_sommes();
          s.ions_h3o_oh(valeur_ph);
          s.cumuler_ions(t, 1);
          s.activites_conductivite();
        }
        bool tout_fini = fini(s.h3o_mg) && fini(s.oh_mg) && fini(s.cations) && fini(s.anions) &&
                         fini(s.tds) && fini(s.force_ionique) && fini(s.somme_conductivite);
        for (const auto& c : s.colonnes_activites()) {
          const ValeursEspece& x = s.valeurs(c.emplacement);
          tout_fini = tout_fini && fini(x.mmol) && fini(x.meq) && fini(x.activite);
        }
        // The check runs one way only: a value that is not finite must be reported, but a report
        // with finite final values is accepted, as an earlier pass may have raised it.
        if (!tout_fini) {
          EXPECT_TRUE(s.anomalies & anomalie_non_fini);
        }
        EXPECT_TRUE(s.anomalies & anomalie_temperature);
        for (const char* col : {"H4SiO4", "H3SiO4", "H2SiO4"}) {
          const std::string& cell = lire(t, col, 1);
          EXPECT_TRUE(cell.empty() || est_nombre(cell, '.')) << col << ": " << cell;
        }
        // The SiO2 cell may hold several fields, so it is searched for the spellings of NaN and
        // infinity and not parsed as one number.
        for (const char* mauvais : {"nan", "inf", "NAN", "INF"})
          EXPECT_EQ(lire(t, "SiO2", 1).find(mauvais), std::string::npos) << lire(t, "SiO2", 1);
      }
    }
  }
}

}  // namespace
}  // namespace ionaris
