// Published groundwater analyses: the percentages worked out by hand from their
// meq/L must land where the diagram puts the points, in all three figures.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "piper_aide.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

std::vector<std::string> decouper(const std::string& ligne) {
  std::vector<std::string> v;
  std::stringstream s(ligne);
  std::string c;
  while (std::getline(s, c, ',')) v.push_back(c);
  return v;
}

struct Analyse {
  double ca, mg, na, k, cl, so4, hco3, no3;  // mg/L
};

// The first rows of the file that give every major ion.
std::vector<Analyse> lire_analyses(const std::filesystem::path& fichier, size_t combien) {
  std::ifstream f(fichier);
  std::string ligne;
  std::getline(f, ligne);
  const auto entetes = decouper(ligne);
  auto col = [&](const std::string& nom) {
    for (size_t i = 0; i < entetes.size(); ++i)
      if (entetes[i] == nom) return i;
    return entetes.size();
  };
  const size_t c[8] = {col("Ca"), col("Mg"),  col("Na"),   col("K"),
                       col("Cl"), col("SO4"), col("HCO3"), col("NO3")};
  std::vector<Analyse> r;
  while (r.size() < combien && std::getline(f, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    const auto v = decouper(ligne);
    double x[8];
    bool complet = true;
    for (int i = 0; i < 8; ++i) {
      if (c[i] >= v.size() || v[c[i]].empty()) {
        complet = false;
        break;
      }
      x[i] = std::stod(v[c[i]]);
    }
    if (complet) r.push_back({x[0], x[1], x[2], x[3], x[4], x[5], x[6], x[7]});
  }
  return r;
}

TEST(EauxReelles, PointsLandOnTheirHandComputedPercentages) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  const auto analyses =
      lire_analyses(fixtures_partagees() / "analyses" / "data_Liu_et_al_2021.csv", 8);
  ASSERT_EQ(analyses.size(), 8u);

  Dessin d;
  AnalysisTable& t = d.doc.table;
  const char* noms[8] = {"Ca", "Mg", "Na", "K", "Cl", "SO4", "HCO3", "NO3"};
  for (const Analyse& a : analyses) {
    const int r = ++t.nb_analyses;
    t.fixer_nb_lignes(r + 1);
    const double v[8] = {a.ca, a.mg, a.na, a.k, a.cl, a.so4, a.hco3, a.no3};
    for (int i = 0; i < 8; ++i)
      t.ecrire(t.indice_colonne_silencieux(noms[i]), r, texte_point(v[i]));
    t.ecrire(t.indice_colonne_silencieux("Groupe"), r, "1");
  }
  const int cote = 1500;
  d.dessiner('E', cote);

  const double s = 425 * cote / 1000;  // 637 device units
  const double h = std::sqrt(3.0) / 2;
  for (size_t i = 0; i < analyses.size(); ++i) {
    const Analyse& a = analyses[i];
    // Equivalent weights, g per equivalent.
    const double ca = a.ca / 20.04, mg = a.mg / 12.1525, na = a.na / 22.98977, k = a.k / 39.0983;
    const double cl = a.cl / 35.453, so4 = a.so4 / 48.0288, hco3 = a.hco3 / 61.0171,
                 no3 = a.no3 / 62.0049;
    const double cations = ca + mg + na + k, anions = cl + so4 + hco3 + no3;
    const double pct_nak = 100 * (na + k) / cations, pct_mg = 100 * mg / cations;
    const double pct_clno3 = 100 * (cl + no3) / anions, pct_so4 = 100 * so4 / anions;
    const int r = static_cast<int>(i) + 1;

    const Point c = d.point('C', r);
    EXPECT_NEAR(c.x, 75 + s * (pct_nak + pct_mg / 2) / 100, 1.5) << r;
    EXPECT_NEAR(c.y, 1350 - s * pct_mg * h / 100, 1.5) << r;
    const Point an = d.point('A', r);
    EXPECT_NEAR(an.x, 787 + s * (pct_clno3 + pct_so4 / 2) / 100, 1.5) << r;
    EXPECT_NEAR(an.y, 1350 - s * pct_so4 * h / 100, 1.5) << r;
    // Diamond: Ca+Mg towards the left, Cl+NO3+SO4 towards the right, from the bottom corner.
    const double p = 100 - pct_nak, q = pct_clno3 + pct_so4;
    const Point b = d.point('B', r);
    EXPECT_NEAR(b.x, 750 + s * (q - p) / 200, 1.5) << r;
    EXPECT_NEAR(b.y, 1285 - s * (p + q) * h / 100, 1.5) << r;
  }
}

}  // namespace
}  // namespace ionaris::test
