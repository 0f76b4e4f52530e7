// The ion-association model: its reading of the database, its solutions
// against PHREEQC's for real waters (tests/fixtures/chimie/eaux_phreeqc.csv,
// made by eaux_phreeqc.py next to it), the rows it cannot solve, and the cells
// it leaves alone.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "banc_calcul.h"
#include "core/Environnement.h"
#include "core/chimie/paires_ions.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

// --- reading the database ------------------------------------------------------

std::vector<std::string> lignes(const std::string& texte) {
  // getline drops the newline, and a final newline adds no empty line at the end.
  std::vector<std::string> l;
  std::istringstream in(texte);
  for (std::string s; std::getline(in, s);) l.push_back(s);
  return l;
}

// A database cut down to one example per reading rule: a species built on a later one, an
// analytical expression, an enthalpy in kcal, a metal outside the model, an electron, a charged
// complex without -gamma, and a block after the species.
constexpr const char* petite_base = R"(SOLUTION_MASTER_SPECIES
Ca Ca+2 0 40.08 40.08
SOLUTION_SPECIES
        H+ = H+
        log_k 0
        -gamma 9 0
        e- = e-
        log_k 0
        H2O = H2O
        log_k 0
        Ca+2 = Ca+2
        log_k 0
        -gamma 5 0.165
        CO3-2 = CO3-2
        log_k 0
        Ag+ = Ag+
        log_k 0
        # written over a species defined further down
        Ca+2 + HCO3- = CaHCO3+
        log_k 1.106
        delta_h 2.69 kcal
        -gamma 6 0
        H+ + CO3-2 = HCO3-
        log_k 10.329
        -analytical 107.8871 0.03252849 -5151.79 -38.92561 563713.9
        Ag+ + CO3-2 = AgCO3-
        log_k 2.1
        Ca+2 = Ca+3 + e-
        log_k -40
        Ca+2 + H2O = CaOH+ + H+
        log_k -12.78
PHASES
Calcite
        CaCO3 = CO3-2 + Ca+2
        log_k -8.48
)";

// CaHCO3+ is written over HCO3-, itself written over H+ and CO3-2, so the reading has to replace
// HCO3- by its own reaction. That gives Ca+2 + H+ + CO3-2, hence one proton and an alkalinity of 2
// - 1 = 1.
TEST(BaseComplexes, ReactionsComeBackToTheMastersAndUnusableSpeciesAreLeftOut) {
  const BaseComplexes b = BaseComplexes::depuis_lignes(lignes(petite_base), "petite");
  const EspeceModele* cahco3 = b.espece("CaHCO3+");
  ASSERT_NE(cahco3, nullptr);
  EXPECT_EQ(cahco3->charge, 1);
  EXPECT_EQ(cahco3->nu_h, 1);
  EXPECT_EQ(cahco3->alcalinite, 1);  // 2 for CO3, -1 for the proton
  EXPECT_EQ(cahco3->loi.forme, LoiActivite::Forme::wateq);
  EXPECT_EQ(cahco3->loi.a, 6);
  // log K over the masters: its own plus that of HCO3-; its enthalpy in kJ.
  double lk = 0;
  // Each entry pairs a reaction index with its multiplier, so the constant over the masters is a
  // weighted sum of log K. The margin is 2e-3 because the analytical expression of HCO3- gives
  // about 10.3289 at 25 °C, not exactly the 10.329 of its log_k line.
  for (const auto& [r, p] : cahco3->reactions) lk += p * b.reactions()[static_cast<size_t>(r)].log_k(298.15);
  EXPECT_NEAR(lk, 1.106 + 10.329, 2e-3);
  double lk35 = 0;
  for (const auto& [r, p] : cahco3->reactions) lk35 += p * b.reactions()[static_cast<size_t>(r)].log_k(308.15);
  // Van 't Hoff from 25 to 35 °C, with R in kJ to match the converted enthalpy: 2.69 kcal is about
  // 11.25 kJ, which raises log K from 1.106 to about 1.170.
  const double propre = 1.106 - 2.69 * 4.184 / (8.314462618e-3 * std::log(10.0)) * (1 / 308.15 - 1 / 298.15);
  // The analytical expression replaces log_k here. A reading that kept the constant 10.329 would
  // miss this sum, since the margin is only 1e-9.
  const double hco3 = 107.8871 + 0.03252849 * 308.15 - 5151.79 / 308.15 - 38.92561 * std::log10(308.15) +
                      563713.9 / (308.15 * 308.15);
  EXPECT_NEAR(lk35, propre + hco3, 1e-9);

  // The proton stands on the product side of this reaction, so it counts as -1, whereas the water
  // consumed counts as +1.
  const EspeceModele* caoh = b.espece("CaOH+");
  ASSERT_NE(caoh, nullptr);
  EXPECT_EQ(caoh->nu_h, -1);
  EXPECT_EQ(caoh->nu_eau, 1);
  EXPECT_EQ(caoh->loi.forme, LoiActivite::Forme::davies);  // charged, no -gamma
  EXPECT_EQ(b.espece("AgCO3-"), nullptr);  // a master the model does not carry
  EXPECT_EQ(b.espece("Ca+3"), nullptr);    // an electron
  EXPECT_EQ(b.espece("Calcite"), nullptr);  // the PHASES block is not read
  EXPECT_EQ(b.espece("H2O"), nullptr);
  EXPECT_FALSE(b.complete());  // no Mg, Na, SO4, Cl
}

TEST(BaseComplexes, TheBuiltInSetHoldsTheMajorComplexes) {
  const BaseComplexes& b = BaseComplexes::integree();
  EXPECT_TRUE(b.complete());
  // Only presence is checked here; the values are compared with wateq4f.dat in
  // TheBuiltInSetAgreesWithTheDatabase.
  for (const char* nom : {"CaSO4", "MgSO4", "NaSO4-", "KSO4-", "CaHCO3+", "MgHCO3+", "NaHCO3", "CaCO3",
                          "MgCO3", "NaCO3-", "CaOH+", "MgOH+", "HSO4-", "CO2", "HF", "CaF+", "MgF+",
                          "H3SiO4-", "H2SiO4-2"})
    EXPECT_NE(b.espece(nom), nullptr) << nom;
}

// The list the constants window shows.
TEST(BaseComplexes, EachSpeciesIsListedOverTheMastersWithItsConstants) {
  const BaseComplexes& b = BaseComplexes::integree();
  // The grid is asked for at 40 °C: column 2 stays at 25 °C while column 3 follows the requested
  // temperature. The species start at row 1, which is why the grid has one row more than the set.
  const GrilleTexte g = grille_complexes(b, 273.15 + 40, ',');
  ASSERT_EQ(g.nb_lignes(), static_cast<int>(b.especes().size()) + 1);
  struct Cas {
    const char* espece;
    const char* reaction;
    const char* log_k25;
    const char* a;
    bool depend_de_t;  // the database gives it an enthalpy or an expression
  };
  // The reactions are expected in terms of the masters, not as the database writes them: CaHCO3+
  // shows CO3-2 and H+, and its constant is the sum 1.106 + 10.329 = 11.435.
  const Cas cas[] = {{"CaHCO3+", "Ca+2 + CO3-2 + H+ = CaHCO3+", "11,435", "6", true},
                     {"OH-", "H2O = OH- + H+", "-14,000", "3,5", true},
                     {"CO2", "CO3-2 + 2 H+ = CO2 + H2O", "16,681", "0.1 I", true},
                     {"CaOH+", "Ca+2 + H2O = CaOH+ + H+", "-12,780", "6", false},
                     {"Ca+2", "Ca+2 = Ca+2", "0,000", "5", false}};
  for (const Cas& c : cas) {
    int l = 1;
    while (l < g.nb_lignes() && g.cellule(0, l) != c.espece) ++l;
    // A species that is not found leaves l equal to the row count, so the test has to stop before
    // reading a cell there.
    ASSERT_LT(l, g.nb_lignes()) << c.espece;
    EXPECT_EQ(g.cellule(1, l), c.reaction);
    EXPECT_EQ(g.cellule(2, l), c.log_k25) << c.espece;
    EXPECT_EQ(g.cellule(4, l), c.a) << c.espece;
    // The two texts must differ when the constant varies with temperature and be identical when it
    // does not, so both directions are checked at once.
    EXPECT_EQ(g.cellule(3, l) != g.cellule(2, l), c.depend_de_t) << c.espece;
  }
}

// The built-in set holds the database's values for every species it has.
TEST(BaseComplexes, TheBuiltInSetAgreesWithTheDatabase) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  const auto base = BaseComplexes::depuis_fichier(test::fixtures_partagees() / "phreeqc" / "wateq4f.dat");
  ASSERT_TRUE(base);
  const BaseComplexes& integree = BaseComplexes::integree();
  // Reaction indices have meaning only inside their own base, so the two sets are compared by
  // their summed log K and not reaction by reaction.
  auto log_k = [](const BaseComplexes& b, const EspeceModele& e, double t) {
    double k = 0;
    for (const auto& [r, p] : e.reactions) k += p * b.reactions()[static_cast<size_t>(r)].log_k(t);
    return k;
  };
  // The loop runs over the built-in species, so the file may hold others without failing the test.
  for (const EspeceModele& e : integree.especes()) {
    const EspeceModele* d = base->espece(e.nom);
    ASSERT_NE(d, nullptr) << e.nom;
    // Temperatures on both sides of 25 °C are needed: a wrong enthalpy or expression could still
    // give the right constant at 25 °C.
    for (double t : {273.15, 298.15, 363.15}) EXPECT_NEAR(log_k(integree, e, t), log_k(*base, *d, t), 1e-9) << e.nom;
    EXPECT_EQ(e.loi.a, d->loi.a) << e.nom;
    EXPECT_EQ(e.loi.b, d->loi.b) << e.nom;
    EXPECT_EQ(e.alcalinite, d->alcalinite) << e.nom;
  }
}

// --- the model alone ---------------------------------------------------------------

struct EauModele {
  // The waters below fill these fields by position, so changing their order here silently shifts
  // values unless the list follows.
  const char* nom;
  double t_celsius, ph;
  // mmol/kgw: Ca, Mg, Na, K, Cl, SO4, alkalinity (meq), F, Si
  double ca, mg, na, k, cl, so4, alcalinite, f, si;
};

// Whatever the water, a solution satisfies every balance it was given.
class ModeleConverge : public ::testing::TestWithParam<EauModele> {};

// Recomputes each balance from the molalities returned, using the composition of each species,
// instead of relying on the convergence flag alone. It needs no reference values, which lets it
// cover waters and temperatures freely.
TEST_P(ModeleConverge, EveryBalanceHolds) {
  const EauModele& w = GetParam();
  const BaseComplexes& base = BaseComplexes::integree();
  EntreePaires e;
  // The waters are given in mmol and the model takes mol. CO3 is given no total: the alkalinity
  // and the pH determine the carbonates instead.
  auto mettre = [&](Composant c, double mmol) { e.totaux[static_cast<size_t>(c)] = mmol / 1000; };
  mettre(Composant::ca, w.ca);
  mettre(Composant::mg, w.mg);
  mettre(Composant::na, w.na);
  mettre(Composant::k, w.k);
  mettre(Composant::cl, w.cl);
  mettre(Composant::so4, w.so4);
  mettre(Composant::f, w.f);
  mettre(Composant::si, w.si);
  e.alcalinite = w.alcalinite / 1000;
  e.ph = w.ph;
  e.t_kelvin = w.t_celsius + 273.15;
  ModelePaires modele(base);
  ResultatPaires r;
  modele.resoudre(e, r);
  // This stops the test at once, because an unsolved result carries zero molalities and the
  // balances below would only add noise.
  ASSERT_TRUE(r.converge) << w.nom;
  EXPECT_LT(r.iterations, 60) << w.nom;

  std::array<double, nb_composants> somme{};
  double alcalinite = 0, force_ionique = 0;
  for (size_t s = 0; s < base.especes().size(); ++s) {
    const EspeceModele& sp = base.especes()[s];
    const double m = r.molalites[s];
    // A complex counts in the total of each component it contains, nu times. The ionic strength
    // takes the square of the charge: 1 mmol/kg of Ca+2 adds 0.5 * 4 * 1 = 2 mmol/kg.
    for (const auto& [c, nu] : sp.composants) somme[static_cast<size_t>(c)] += nu * m;
    alcalinite += sp.alcalinite * m;
    force_ionique += 0.5 * sp.charge * sp.charge * m;
  }
  for (int c = 0; c < nb_composants; ++c) {
    if (c == static_cast<int>(Composant::co3)) continue;
    // The margin is relative, with a tiny absolute part for totals of zero, such as Mg in
    // "sans_magnesium", where a purely relative margin would demand exact equality.
    EXPECT_NEAR(somme[static_cast<size_t>(c)], e.totaux[static_cast<size_t>(c)],
                1e-8 * e.totaux[static_cast<size_t>(c)] + 1e-18)
        << w.nom << " " << nom_maitre(static_cast<Composant>(c));
  }
  // The alkalinity is balanced by the carbonates, when there are some.
  if (e.alcalinite > 0) {
    EXPECT_NEAR(alcalinite, e.alcalinite, 1e-8 * e.alcalinite) << w.nom;
  }
  // The activity coefficients depend on the ionic strength, so the value reported has to be that
  // of the final molalities and not of an earlier iteration.
  EXPECT_NEAR(r.force_ionique, force_ionique, 1e-8 * force_ionique) << w.nom;
  // The pH is the activity of H+.
  EXPECT_NEAR(std::log10(r.activite(base.indice("H+"))), -w.ph, 1e-9) << w.nom;
  // Complexes only take ions away.
  EXPECT_LE(r.molalites[static_cast<size_t>(base.indice("Ca+2"))], e.totaux[0]) << w.nom;
}

// The same hard water is repeated from 0 to 90 °C so that only the temperature varies, and several
// waters have a total of zero. GoogleTest builds test names from nom, which must therefore be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Eaux, ModeleConverge,
    ::testing::Values(
        EauModele{"douce", 25, 6.8, 0.3, 0.1, 0.2, 0.02, 0.2, 0.05, 0.8, 0, 0.1},
        EauModele{"dure", 25, 7.2, 8, 4, 2, 0.1, 2, 9, 5, 0.05, 0.3},
        EauModele{"saumatre", 25, 7.9, 10, 50, 450, 10, 520, 28, 2.4, 0.07, 0.1},
        EauModele{"alcaline", 25, 10.2, 0.1, 0.05, 8, 0.2, 2, 0.5, 6, 0.3, 1.5},
        EauModele{"acide", 25, 4.6, 1, 0.5, 0.5, 0.05, 0.5, 2, 0.05, 0.01, 0.2},
        EauModele{"sans_magnesium", 25, 7.5, 2, 0, 1, 0.05, 1, 1, 3, 0, 0},
        EauModele{"sans_carbonates", 25, 7, 2, 1, 1, 0.05, 2, 2, 0, 0, 0},
        EauModele{"sans_calcium", 25, 7.5, 0, 1, 3, 0.1, 1, 0.5, 3.5, 0, 0},
        EauModele{"dure_0C", 0, 7.2, 8, 4, 2, 0.1, 2, 9, 5, 0.05, 0.3},
        EauModele{"dure_10C", 10, 7.2, 8, 4, 2, 0.1, 2, 9, 5, 0.05, 0.3},
        EauModele{"dure_40C", 40, 7.2, 8, 4, 2, 0.1, 2, 9, 5, 0.05, 0.3},
        EauModele{"dure_60C", 60, 7.2, 8, 4, 2, 0.1, 2, 9, 5, 0.05, 0.3},
        EauModele{"dure_90C", 90, 7.2, 8, 4, 2, 0.1, 2, 9, 5, 0.05, 0.3},
        EauModele{"alcaline_90C", 90, 9.5, 0.1, 0.05, 8, 0.2, 2, 0.5, 6, 0.3, 1.5}),
    [](const auto& info) { return std::string(info.param.nom); });

// Balances that have no solution come back unsolved rather than as numbers.
TEST(ModelePaires, BalancesWithoutSolutionAreNotSolved) {
  struct Cas {
    const char* nom;
    double ph, alcalinite, ca;
  };
  // At pH 11 the hydroxide alone brings about 1 meq/kg, ten times the alkalinity asked for, and
  // carbonates can only add to it. The NaN cases are separate from the negative one because NaN
  // compares false with everything, so a check such as x < 0 does not catch it.
  const Cas cas[] = {
      {"alcalinite_sous_les_protons", 2.0, 1e-4, 1e-3},  // H+ alone is 10 mmol/kg
      {"alcalinite_sous_les_hydroxydes", 11.0, 1e-4, 1e-3},  // OH- alone is 1 mmol/kg
      {"total_negatif", 7.0, 1e-3, -1e-3},
      {"total_non_nombre", 7.0, 1e-3, std::nan("")},
      {"ph_non_nombre", std::nan(""), 1e-3, 1e-3},
  };
  for (const Cas& c : cas) {
    EntreePaires e;
    e.totaux[static_cast<size_t>(Composant::ca)] = c.ca;
    e.totaux[static_cast<size_t>(Composant::cl)] = 2e-3;
    e.alcalinite = c.alcalinite;
    e.ph = c.ph;
    ModelePaires modele(BaseComplexes::integree());
    ResultatPaires r;
    modele.resoudre(e, r);
    EXPECT_FALSE(r.converge) << c.nom;
    // The molalities must be zero as well as the flag false, so a half-converged state is never
    // left for a caller to read.
    for (double m : r.molalites) EXPECT_EQ(m, 0) << c.nom;
  }
}

// --- inside the calculation --------------------------------------------------------

struct LigneCsv {
  std::map<std::string, std::string> valeurs;
};

// Splits on each comma, with no support for quoted fields, and drops carriage returns so that
// Windows line endings do not stick to the last field. The last field is added after the loop, so
// "a,b," gives three fields, the third empty.
std::vector<std::string> champs_csv(const std::string& l) {
  std::vector<std::string> c;
  std::string f;
  for (char ch : l) {
    if (ch == ',') {
      c.push_back(f);
      f.clear();
    } else if (ch != '\r') {
      f += ch;
    }
  }
  c.push_back(f);
  return c;
}

// Values are stored under the names of the heading line, so the columns may come in any order. A
// file that cannot be opened gives an empty list, not an error; the caller has to check the size.
std::vector<LigneCsv> lire_eaux() {
  std::ifstream in(test::fixtures_locales() / "chimie" / "eaux_phreeqc.csv");
  std::string l;
  std::getline(in, l);
  const auto entetes = champs_csv(l);
  std::vector<LigneCsv> eaux;
  while (std::getline(in, l)) {
    if (l.empty()) continue;
    const auto c = champs_csv(l);
    LigneCsv e;
    // A line shorter than the heading leaves its last columns out of the map, and a later at() on
    // one of them throws.
    for (size_t i = 0; i < entetes.size() && i < c.size(); ++i) e.valeurs[entetes[i]] = c[i];
    eaux.push_back(e);
  }
  return eaux;
}

// These names serve both as headings of the CSV file and as columns of the table, so they must
// match the two exactly.
const char* const colonnes_entree[] = {"T°C", "pH", "Ca", "Mg", "Na", "K", "Cl",
                                        "SO4", "HCO3", "NO3", "F", "Fer"};

// Water i goes to row i + 1, as row 0 holds the headings. An empty value is not written, which
// leaves the cell as the bench made it.
void remplir(test::BancCalcul& b, const std::vector<LigneCsv>& eaux) {
  for (size_t i = 0; i < eaux.size(); ++i)
    for (const char* c : colonnes_entree)
      if (!eaux[i].valeurs.at(c).empty()) b.mettre(static_cast<int>(i) + 1, c, eaux[i].valeurs.at(c));
}

// Runs the whole calculation on the bench, with or without the ion pairs. A null base leaves the
// model with its built-in set, and the bench keeps the messages for the tests to read.
ResultatCalcul calculer(test::BancCalcul& b, bool paires, const BaseComplexes* base) {
  ReglagesCalcul reglages;
  reglages.paires_ions = paires;
  ContexteCalcul contexte{b.ions, b.equilibres, b.messages, b.ui, b.sep};
  contexte.complexes = base;
  return calculer_analyses(b.table, &b.groupes, contexte, reglages);
}

// The mineral constants come from wateq4f.dat for both sets of complexes, so the two parameter
// cases differ only in the complexes they use.
TableEquilibre equilibres_wateq4f() {
  test::DossierTemporaire home;
  Environnement env;
  env.repertoire_programme = home.chemin();
  SourceEquilibre source;
  source.base = test::fixtures_partagees() / "phreeqc" / "wateq4f.dat";
  return creer_table_equilibre(env, source);
}

struct Jeu {
  const char* nom;
  bool base_du_fichier;  // else the built-in set
};

class EauxPhreeqc : public ::testing::TestWithParam<Jeu> {};

// Within 0.02 of PHREEQC up to I = 0.1, 0.05 up to 0.5; I within 1 %.
TEST_P(EauxPhreeqc, IndicesAndIonicStrengthAgree) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  const auto eaux = lire_eaux();
  // Without this floor, a missing or emptied CSV file would leave the loop below with nothing to
  // compare, and the test would pass.
  ASSERT_GE(eaux.size(), 30u);
  test::BancCalcul b(static_cast<int>(eaux.size()));
  b.equilibres = equilibres_wateq4f();
  // Declared outside the if because calculer receives a pointer to its content, which must still
  // exist during the run.
  std::optional<BaseComplexes> base;
  if (GetParam().base_du_fichier) {
    base = BaseComplexes::depuis_fichier(test::fixtures_partagees() / "phreeqc" / "wateq4f.dat");
    ASSERT_TRUE(base);
  }
  remplir(b, eaux);
  calculer(b, true, base ? &*base : nullptr);
  // A row without a solution falls back to the free-ion cells and leaves a message, so an empty
  // list shows that the model solved these waters. The text after << is evaluated only on failure,
  // when front() exists.
  EXPECT_TRUE(b.ui.informations.empty()) << b.ui.informations.front();

  const std::pair<const char*, const char*> phases[] = {
      {"Calcite", "IsCalcite"}, {"Aragonite", "IsAragonite"}, {"Dolomite", "IsDolomite"},
      {"Gypsum", "IsGypse"},    {"Anhydrite", "IsAnhydrite"}};
  for (size_t i = 0; i < eaux.size(); ++i) {
    const auto& v = eaux[i].valeurs;
    const int r = static_cast<int>(i) + 1;
    const double i_phreeqc = std::stod(v.at("I"));
    if (i_phreeqc > 0.5) continue;
    // For a water at I = 0.3 the limit is 0.05, and 0.055 once the rounding to two decimals is
    // added.
    const double tolerance = i_phreeqc <= 0.1 ? 0.02 : 0.05;
    // The cells hold two decimals: their rounding comes on top.
    const double marge = tolerance + 0.005;
    for (const auto& [phase, colonne] : phases)
      EXPECT_NEAR(b.champ_nombre(r, colonne, 1), std::stod(v.at(phase)), marge)
          << v.at("nom") << " " << phase;
    EXPECT_NEAR(b.champ_nombre(r, "pCO2 éq.[atm]", 2), std::stod(v.at("CO2(g)")), marge) << v.at("nom");
    // The FI cell is a thousand times the ionic strength of PHREEQC: for I = 0.1 it must lie
    // between 99 and 101.
    EXPECT_NEAR(b.champ_nombre(r, "FI", 1) / 1000, i_phreeqc, 0.01 * i_phreeqc) << v.at("nom");
  }
}

INSTANTIATE_TEST_SUITE_P(Bases, EauxPhreeqc,
                         ::testing::Values(Jeu{"wateq4f", true}, Jeu{"integree", false}),
                         [](const auto& info) { return std::string(info.param.nom); });

// The cells the model may change; every other cell is the free-ion run's, byte
// for byte.
const std::set<std::string> colonnes_des_paires = {
    "Ca", "Mg", "Na", "K", "Cl", "SO4", "F", "Br", "NO3", "PO4", "Sr", "Li+", "Mn", "Fer", "Fe(II)",
    "Al", "HCO3", "CO3", "CO2", "H2CO3", "H3O+", "OH-", "H4SiO4", "H3SiO4", "H2SiO4", "IsDolomite",
    "pHs dolomite", "IsCalcite", "pHs calcite", "IsAragonite", "pHs aragonite", "IsGypse",
    "IsAnhydrite", "H2CO3 éq.[mmol/L]", "pCO2 éq.[atm]", "CO3calc", "FI", "Act.Rés.Ca",
    "Act.Rés.Ca+Mg", "C13calc", "C14calc", "C13Ouvert", "C13Fermé", "C13gazOuvert", "C13gazFermé"};

// Two benches get the same three waters and differ only in the setting, so a difference between
// cells comes from the model. Row 2 is rich in calcium and sulfate, which favours the CaSO4 pair,
// and row 3 has no temperature.
TEST(PairesIonsCalcul, OnlyTheActivitiesAndWhatTheyFeedChange) {
  test::BancCalcul sans(3), avec(3);
  for (test::BancCalcul* b : {&sans, &avec}) {
    test::eau_ordinaire(*b, 1);
    test::eau_ordinaire(*b, 2);
    b->mettre(2, "SO4", "1400");
    b->mettre(2, "Ca", "520");
    test::eau_ordinaire(*b, 3);
    b->mettre(3, "T°C", "");
  }
  calculer(sans, false, nullptr);
  calculer(avec, true, nullptr);
  const AnalysisTable& t = avec.table;
  // Listed columns may change but need not, so this count is what fails if the model has no effect
  // at all.
  int changees = 0;
  for (int c = 0; c < t.nb_colonnes(); ++c) {
    // The headings are trimmed before the lookup, since the set holds exact names.
    const std::string nom = rogner(t.entete(c));
    for (int r = 1; r <= 3; ++r) {
      if (colonnes_des_paires.count(nom) || nom.rfind("Ryznar", 0) == 0) {
        changees += t.cellule(c, r) != sans.table.cellule(c, r);
        continue;
      }
      EXPECT_EQ(t.cellule(c, r), sans.table.cellule(c, r)) << nom << " row " << r;
    }
  }
  EXPECT_GT(changees, 0);
  // The measured value and the meq of an ion cell stay; its activity falls.
  EXPECT_EQ(avec.champ_nombre(2, "Ca", 1), sans.champ_nombre(2, "Ca", 1));
  EXPECT_EQ(avec.champ_nombre(2, "Ca", 2), sans.champ_nombre(2, "Ca", 2));
  // Pairing lowers the free Ca and SO4 while the gypsum constant stays the same, so the activity
  // and the saturation index must both fall.
  EXPECT_LT(avec.champ_nombre(2, "Ca", 4), sans.champ_nombre(2, "Ca", 4));
  EXPECT_LT(avec.champ_nombre(2, "IsGypse", 1), sans.champ_nombre(2, "IsGypse", 1));
}

// A row the model cannot solve keeps the free-ion cells and says why.
TEST(PairesIonsCalcul, ARowWithoutSolutionKeepsTheFreeIonCellsAndSaysSo) {
  // Row 1 can be solved and row 2 cannot, which shows that a failure stays confined to its own
  // row.
  test::BancCalcul sans(2), avec(2);
  for (test::BancCalcul* b : {&sans, &avec}) {
    test::eau_ordinaire(*b, 1);
    test::eau_ordinaire(*b, 2);
    b->mettre(2, "pH", "2.1");  // more protons than the HCO3 could neutralise
    b->mettre(2, "HCO3", "3");
  }
  calculer(sans, false, nullptr);
  calculer(avec, true, nullptr);
  for (int c = 0; c < avec.table.nb_colonnes(); ++c)
    EXPECT_EQ(avec.table.cellule(c, 2), sans.table.cellule(c, 2)) << avec.table.entete(c);
  // Exactly one message is expected: row 1 must not report anything, and row 2 must not report
  // twice.
  ASSERT_EQ(avec.ui.informations.size(), 1u);
  EXPECT_EQ(avec.ui.informations[0].rfind("la ligne n° 2 ", 0), 0u) << avec.ui.informations[0];
  EXPECT_NE(avec.ui.informations[0].find("paires d'ions sans solution"), std::string::npos);
  // Row 1 must differ from the free-ion run; otherwise the equalities above would also hold with
  // the model switched off.
  EXPECT_NE(avec.table.cellule(avec.col("IsCalcite"), 1), sans.table.cellule(sans.col("IsCalcite"), 1));
}

}  // namespace
}  // namespace ionaris
