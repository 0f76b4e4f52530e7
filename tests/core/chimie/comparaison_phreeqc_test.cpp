// Our saturation indices for real groundwaters against those PHREEQC printed for
// them with the same database. The inputs and outputs are parsed here.
//
// Our model has no ion pairs: every Ca, Mg, SO4 and HCO3 counts as a free ion.
// Pairs (CaSO4°, MgSO4°, CaHCO3+, ...) can only lower the free activities, so
// our indices may only be higher than PHREEQC's; how much higher grows with the
// water's sulphate and ionic strength. The dilute well water (I ≈ 0.008) loses
// some 25 % of its free SO4 and 5 % of its Ca to pairs: within 0.15. The
// sulphate mine water (I ≈ 0.07, 3200 mg/L SO4) loses half of both: within 0.7.
// Never below PHREEQC's by more than its rounding.
//
// With the ion-association model ("Paires d'ions") the same waters must give
// PHREEQC's indices and ionic strength.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "banc_calcul.h"
#include "core/Environnement.h"
#include "core/base/texte_fichier.h"
#include "core/chimie/paires_ions.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

struct SolutionEntree {
  double ph = 7, temperature = 25;
  std::map<std::string, std::string> lignes;  // element -> rest of the line
};

std::vector<std::string> mots(const std::string& ligne) {
  std::istringstream in(ligne);
  std::vector<std::string> m;
  for (std::string w; in >> w;) m.push_back(w);
  return m;
}

std::string minuscules(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The n-th SOLUTION block (from 0) of a PHREEQC input.
SolutionEntree lire_solution(const std::vector<std::string>& lignes, int rang) {
  SolutionEntree s;
  int vu = -1;
  bool dedans = false;
  for (const auto& l : lignes) {
    const bool indente = !l.empty() && (l[0] == ' ' || l[0] == '\t');
    if (!indente) {
      dedans = l.rfind("SOLUTION ", 0) == 0 && ++vu == rang;
      continue;
    }
    if (!dedans) continue;
    const auto m = mots(l);
    if (m.size() < 2 || m[0][0] == '#') continue;
    const std::string cle = minuscules(m[0]);
    if (cle == "ph")
      s.ph = std::stod(m[1]);
    else if (cle == "temp")
      s.temperature = std::stod(m[1]);
    else
      s.lignes[m[0]] = l;
  }
  return s;
}

struct SortiePhreeqc {
  std::map<std::string, double> indices;
  double force_ionique = 0;
  double alcalinite = 0;  // eq/kgw, when printed
};

// The saturation indices after the n-th "Initial solution" (from 0).
SortiePhreeqc lire_sortie(const std::vector<std::string>& lignes, int rang) {
  SortiePhreeqc s;
  int vu = -1;
  size_t i = 0;
  for (; i < lignes.size(); ++i)
    if (lignes[i].rfind("Initial solution", 0) == 0 && ++vu == rang) break;
  for (; i < lignes.size(); ++i) {
    if (lignes[i].find("Ionic strength") != std::string::npos)
      s.force_ionique = std::stod(lignes[i].substr(lignes[i].find('=') + 1));
    if (lignes[i].find("Total alkalinity") != std::string::npos)
      s.alcalinite = std::stod(lignes[i].substr(lignes[i].find('=') + 1));
    if (lignes[i].find("Saturation indices") != std::string::npos) break;
  }
  while (i < lignes.size() && lignes[i].find("Phase") == std::string::npos) ++i;
  for (i += 2; i < lignes.size(); ++i) {  // past the header and the blank line under it
    const auto m = mots(lignes[i]);
    if (m.size() < 2) break;
    s.indices[m[0]] = std::stod(m[1]);
  }
  return s;
}

double valeur(const SolutionEntree& s, const std::string& element) {
  auto it = s.lignes.find(element);
  return it == s.lignes.end() ? 0 : std::stod(mots(it->second)[1]);
}

struct Eau {
  const char* fichier;
  int solution;  // rang of the SOLUTION block and of its "Initial solution"
  double tolerance;
};

std::string nom_eau(const ::testing::TestParamInfo<Eau>& info) {
  return std::string(info.param.fichier) == "saunders" ? "saunders" : "hard_tests";
}

const std::pair<const char*, const char*> phases[] = {{"Calcite", "IsCalcite"},
                                                       {"Aragonite", "IsAragonite"},
                                                       {"Dolomite", "IsDolomite"},
                                                       {"Gypsum", "IsGypse"},
                                                       {"Anhydrite", "IsAnhydrite"}};

// One water of a fixture and what PHREEQC printed for it, calculated by us.
struct Comparaison {
  SolutionEntree sol;
  SortiePhreeqc attendu;
  test::BancCalcul b;
  std::optional<BaseComplexes> complexes;
};

// `alcalinite`: the carbonates given as the alkalinity PHREEQC printed (the
// ion-association model balances the alkalinity), else as the input wrote them.
void calculer(const Eau& eau, bool paires_ions, Comparaison& c) {
  const auto dossier = test::fixtures_partagees() / "phreeqc";
  const auto entree = lire_lignes(dossier / eau.fichier);
  const auto sortie = lire_lignes(dossier / (std::string(eau.fichier) + ".out"));
  const auto base = dossier / "wateq4f.dat";
  ASSERT_TRUE(entree && sortie && std::filesystem::exists(base));
  c.sol = lire_solution(*entree, eau.solution);
  c.attendu = lire_sortie(*sortie, eau.solution);
  ASSERT_FALSE(c.attendu.indices.empty());

  test::BancCalcul& b = c.b;
  test::DossierTemporaire home;
  Environnement env;
  env.repertoire_programme = home.chemin();
  SourceEquilibre source;
  source.base = base;
  b.equilibres = creer_table_equilibre(env, source);
  ASSERT_GE(b.equilibres.ligne_constante("Kd"), 0);

  auto texte = [](double x) { return texte_point(x); };
  b.mettre(1, "pH", texte(c.sol.ph));
  b.mettre(1, "T°C", texte(c.sol.temperature));
  // mg/L as the database's formula: C as HCO3, S(6) as SO4; the alkalinity as
  // Ca0.5(CO3)0.5 (50.04 mg per meq) becomes HCO3.
  const std::pair<const char*, const char*> especes[] = {
      {"Ca", "Ca"}, {"Mg", "Mg"}, {"Na", "Na"}, {"K", "K"}, {"Cl", "Cl"},
      {"Fe", "Fer"}, {"S(6)", "SO4"}, {"C", "HCO3"}};
  for (const auto& [element, colonne] : especes)
    if (valeur(c.sol, element) > 0) b.mettre(1, colonne, texte(valeur(c.sol, element)));
  if (valeur(c.sol, "Alkalinity") > 0)
    b.mettre(1, "HCO3", texte(valeur(c.sol, "Alkalinity") / 50.04 * 61.0171));
  ReglagesCalcul reglages;
  if (paires_ions) {
    if (c.attendu.alcalinite > 0) b.mettre(1, "HCO3", texte(c.attendu.alcalinite * 61017.1));
    // Zinc has no place in the ion table: the model reads its own column.
    b.table.recherche_tolerante = true;
    b.table.indice_colonne("Zn", b.ui);
    b.table.recherche_tolerante = false;
    if (valeur(c.sol, "Zn") > 0) b.mettre(1, "Zn", texte(valeur(c.sol, "Zn")));
    c.complexes = BaseComplexes::depuis_fichier(base);
    ASSERT_TRUE(c.complexes);
    reglages.paires_ions = true;
  }
  ContexteCalcul contexte{b.ions, b.equilibres, b.messages, b.ui, b.sep};
  contexte.complexes = c.complexes ? &*c.complexes : nullptr;
  calculer_analyses(b.table, &b.groupes, contexte, reglages);
}

class ComparaisonPhreeqc : public ::testing::TestWithParam<Eau> {};

TEST_P(ComparaisonPhreeqc, SaturationIndicesAgreeWithinTheIonPairEffect) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  const Eau& eau = GetParam();
  Comparaison c;
  ASSERT_NO_FATAL_FAILURE(calculer(eau, false, c));
  const test::BancCalcul& b = c.b;
  for (const auto& [phase, colonne] : phases) {
    ASSERT_TRUE(c.attendu.indices.count(phase)) << phase;
    const double phreeqc = c.attendu.indices.at(phase);
    const double notre = b.champ_nombre(1, colonne, 1);
    EXPECT_NEAR(notre, phreeqc, eau.tolerance) << eau.fichier << " " << phase;
    EXPECT_GE(notre, phreeqc - 0.02) << eau.fichier << " " << phase;
  }
  // CO2(g) against the log of the equilibrium pCO2: CO2 is uncharged, no pairs.
  EXPECT_NEAR(b.champ_nombre(1, "pCO2 éq.[atm]", 2), c.attendu.indices.at("CO2(g)"), 0.1);
  // Ionic strength: ours counts every ion free, so it is at least PHREEQC's.
  EXPECT_GE(b.champ_nombre(1, "FI", 1) / 1000, c.attendu.force_ionique * 0.97);
}

INSTANTIATE_TEST_SUITE_P(Eaux, ComparaisonPhreeqc,
                         ::testing::Values(Eau{"saunders", 0, 0.15}, Eau{"hard.tests", 1, 0.7}),
                         nom_eau);

// With the ion pairs the indices are PHREEQC's: within 0.02 up to I = 0.1.
class ComparaisonPhreeqcPaires : public ::testing::TestWithParam<Eau> {};

TEST_P(ComparaisonPhreeqcPaires, SaturationIndicesAndIonicStrengthArePhreeqcs) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  const Eau& eau = GetParam();
  Comparaison c;
  ASSERT_NO_FATAL_FAILURE(calculer(eau, true, c));
  const test::BancCalcul& b = c.b;
  for (const auto& [phase, colonne] : phases) {
    ASSERT_TRUE(c.attendu.indices.count(phase)) << phase;
    EXPECT_NEAR(b.champ_nombre(1, colonne, 1), c.attendu.indices.at(phase), eau.tolerance)
        << eau.fichier << " " << phase;
  }
  EXPECT_NEAR(b.champ_nombre(1, "pCO2 éq.[atm]", 2), c.attendu.indices.at("CO2(g)"), eau.tolerance);
  EXPECT_NEAR(b.champ_nombre(1, "FI", 1) / 1000, c.attendu.force_ionique, c.attendu.force_ionique * 0.01);
}

INSTANTIATE_TEST_SUITE_P(Eaux, ComparaisonPhreeqcPaires,
                         ::testing::Values(Eau{"saunders", 0, 0.02}, Eau{"hard.tests", 1, 0.02}),
                         nom_eau);

}  // namespace
}  // namespace ionaris
