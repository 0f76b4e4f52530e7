// The real WATEQ4F database and what the geochemical program itself printed
// with it: log K of every phase at the temperatures of hot springs.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "core/base/texte_fichier.h"
#include "core/chimie/TableEquilibre.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;

fs::path dossier_phreeqc() { return test::fixtures_partagees() / "phreeqc"; }

TableEquilibre lire_base() {
  TableEquilibre t;
  auto lignes = lire_lignes(dossier_phreeqc() / "wateq4f.dat");
  EXPECT_TRUE(lignes.has_value());
  if (lignes) t.lire_wateq4f(*lignes);
  return t;
}

struct LogKImprime {
  double t_kelvin;
  std::string phase;
  double log_k;
};

// Each "Saturation indices" table of the output, with the temperature of the
// solution printed above it: "Phase  SI  log IAP  log K  formula" lines.
std::vector<LogKImprime> log_k_imprimes(const fs::path& sortie) {
  std::vector<LogKImprime> r;
  auto lignes = lire_lignes(sortie);
  if (!lignes) return r;
  double t = 0;
  bool dans_table = false;
  for (const std::string& l : *lignes) {
    const size_t p = l.find("Temperature (°C)  =");
    if (p != std::string::npos) t = std::stod(l.substr(l.find('=', p) + 1)) + 273.15;
    if (l.find("Phase               SI**") != std::string::npos) {
      dans_table = true;
      continue;
    }
    if (!dans_table) continue;
    if (l.find("**For") != std::string::npos || l.find("---") != std::string::npos) {
      dans_table = false;
      continue;
    }
    std::istringstream in(l);
    LogKImprime x{t, {}, 0};
    double si, iap;
    if (in >> x.phase >> si >> iap >> x.log_k) r.push_back(x);
  }
  return r;
}

int ligne_phase(const TableEquilibre& t, const std::string& nom) {
  for (int l = t.debut_phases; l < t.nb_lignes(); ++l)
    if (t.grille.cellule(col_eq::mineral, l) == nom) return l;
  return -1;
}

TEST(Wateq4fReel, ConstantesDuCalculTrouvees) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  const TableEquilibre t = lire_base();
  EXPECT_GT(t.debut_phases, 3);
  struct Cas {
    const char* cste;
    const char* mineral;
    bool phase;
  };
  const Cas cas[] = {{"Ki13", "H3SiO4-", false}, {"Ki14", "H2SiO4-2", false},
                     {"Kc", "Calcite", true},    {"Kr", "Aragonite", true},
                     {"Kd", "Dolomite", true},   {"Kg", "Gypsum", true},
                     {"Ka", "Anhydrite", true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cste);
    const int l = t.ligne_constante(c.cste);
    ASSERT_GT(l, 3);
    EXPECT_EQ(t.grille.cellule(col_eq::mineral, l), c.mineral);
    EXPECT_EQ(l >= t.debut_phases, c.phase);
  }
  // The carbonate rows stay in front.
  EXPECT_EQ(t.ligne_constante("K0"), 1);
  EXPECT_EQ(t.ligne_constante("K2"), 3);
  EXPECT_NEAR(t.log_k("Ki13", 298.15), -9.83, 0.005);
  EXPECT_NEAR(t.log_k("Kc", 298.15), -8.48, 0.005);
  EXPECT_NEAR(t.log_k("Kd", 298.15), -17.09, 0.005);  // "Dolomite", not "Dolomite(d)"
}

TEST(Wateq4fReel, LogKAuxTemperaturesDesSourcesChaudes) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  const TableEquilibre t = lire_base();
  const std::vector<LogKImprime> imprimes = log_k_imprimes(dossier_phreeqc() / "as.ex.out");
  // Five solutions between 43 and 77 °C, each with its whole table of phases.
  ASSERT_GT(imprimes.size(), 500u);
  std::map<std::string, int> minerals_du_calcul;
  for (const LogKImprime& x : imprimes) {
    SCOPED_TRACE(x.phase + " at " + std::to_string(x.t_kelvin) + " K");
    ASSERT_GT(x.t_kelvin, 316);
    const int l = ligne_phase(t, x.phase);
    ASSERT_GE(l, 0);
    const double calcule = t.calcul_log_K(l, x.t_kelvin);
    // Printed with two decimals; van't Hoff here takes 4.18 J per calorie where
    // the other program takes 4.184, a 0.1 % difference on the temperature term.
    const double ecart_permis =
        0.006 + 0.0015 * std::fabs(calcule - t.calcul_log_K(l, 298.15));
    EXPECT_NEAR(calcule, x.log_k, ecart_permis);
    const std::string& cste = t.grille.cellule(col_eq::cste, l);
    if (cste == "Kc" || cste == "Kr" || cste == "Kd" || cste == "Kg" || cste == "Ka")
      ++minerals_du_calcul[cste];
  }
  // Acid springs: no carbonate phase is printed, the two sulphates are, in all five.
  EXPECT_EQ(minerals_du_calcul["Kg"], 5);
  EXPECT_EQ(minerals_du_calcul["Ka"], 5);
}


// The same database written with tabs (every run of blanks a tab, the
// keyword "-analytical" that the tab layout expects) reads to the same
// constants under the tab rules. Header lines lose their trailing comments
// first: the two layouts test the number after the name differently.
TEST(Wateq4fReel, VarianteTabulationsDuMemeFichier) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  auto lignes = lire_lignes(dossier_phreeqc() / "wateq4f.dat");
  ASSERT_TRUE(lignes);
  std::vector<std::string> espaces, tabs;
  for (std::string l : *lignes) {
    const size_t commentaire = l.find(" #");
    if (!l.empty() && l[0] != ' ' && commentaire != std::string::npos) l.erase(commentaire);
    espaces.push_back(l);
    std::string t;
    for (size_t i = 0; i < l.size(); ++i) {
      if (l[i] != ' ') {
        t += l[i];
        continue;
      }
      t += '\t';
      while (i + 1 < l.size() && l[i + 1] == ' ') ++i;
    }
    const size_t a = t.find("-analytic\t");
    if (a != std::string::npos) t.replace(a, 10, "-analytical\t");
    tabs.push_back(t);
  }
  TableEquilibre espace, tab;
  espace.lire_wateq4f(espaces);
  tab.lire_wateq4f(tabs);
  ASSERT_EQ(tab.nb_lignes(), espace.nb_lignes());
  EXPECT_EQ(tab.debut_phases, espace.debut_phases);
  for (int l = 4; l < espace.nb_lignes(); ++l) {
    SCOPED_TRACE(espace.grille.cellule(col_eq::mineral, l));
    EXPECT_EQ(tab.grille.cellule(col_eq::cste, l), espace.grille.cellule(col_eq::cste, l));
    EXPECT_EQ(tab.grille.cellule(col_eq::numero, l), std::to_string(l + 1));
    for (double t : {283.15, 298.15, 350.15})
      EXPECT_EQ(tab.calcul_log_K(l, t), espace.calcul_log_K(l, t));
  }
}

}  // namespace
}  // namespace ionaris
