#pragma once
// Published groundwater analyses of the shared fixtures, read by the diagram tests
// that check where real waters land.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace ionaris::test {

inline std::vector<std::string> decouper_virgules(const std::string& ligne) {
  std::vector<std::string> v;
  std::stringstream s(ligne);
  std::string c;
  while (std::getline(s, c, ',')) v.push_back(c);
  return v;
}

struct AnalyseReelle {
  double ca, mg, na, k, cl, so4, hco3, no3;  // mg/L
};

// The first rows of the file that give every major ion.
inline std::vector<AnalyseReelle> lire_analyses_reelles(const std::filesystem::path& fichier,
                                                        size_t combien) {
  std::ifstream f(fichier);
  std::string ligne;
  std::getline(f, ligne);
  const auto entetes = decouper_virgules(ligne);
  auto col = [&](const std::string& nom) {
    for (size_t i = 0; i < entetes.size(); ++i)
      if (entetes[i] == nom) return i;
    return entetes.size();
  };
  const size_t c[8] = {col("Ca"), col("Mg"),  col("Na"),   col("K"),
                       col("Cl"), col("SO4"), col("HCO3"), col("NO3")};
  std::vector<AnalyseReelle> r;
  while (r.size() < combien && std::getline(f, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    const auto v = decouper_virgules(ligne);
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

}  // namespace ionaris::test
