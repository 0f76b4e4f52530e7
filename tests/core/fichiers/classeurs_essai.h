#pragma once
// Workbooks made by the tests themselves with libxlsxwriter: each sheet given as
// rows of cells; a cell that reads fully as a number is written as a number.

#include <xlsxwriter.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace ionaris::test {

struct FeuilleEssai {
  std::string nom;
  std::vector<std::vector<std::string>> lignes;  // from row 1, column 1
};

inline bool texte_nombre(const std::string& s, double& x) {
  if (s.empty()) return false;
  char* fin = nullptr;
  x = std::strtod(s.c_str(), &fin);
  return fin && *fin == '\0' && s.find_first_of("eEnN") == std::string::npos;
}

inline void ecrire_feuille(lxw_worksheet* ws, const FeuilleEssai& f) {
  for (size_t l = 0; l < f.lignes.size(); ++l)
    for (size_t c = 0; c < f.lignes[l].size(); ++c) {
      const std::string& t = f.lignes[l][c];
      if (t.empty()) continue;
      double x = 0;
      if (texte_nombre(t, x))
        worksheet_write_number(ws, static_cast<lxw_row_t>(l), static_cast<lxw_col_t>(c), x, nullptr);
      else
        worksheet_write_string(ws, static_cast<lxw_row_t>(l), static_cast<lxw_col_t>(c), t.c_str(), nullptr);
    }
}

inline void fabriquer_xlsx(const std::filesystem::path& chemin, const std::vector<FeuilleEssai>& feuilles) {
  lxw_workbook* wb = workbook_new(chemin.c_str());
  for (const auto& f : feuilles) ecrire_feuille(workbook_add_worksheet(wb, f.nom.c_str()), f);
  workbook_close(wb);
}

inline void fabriquer_xlsx(const std::filesystem::path& chemin, const FeuilleEssai& f) {
  fabriquer_xlsx(chemin, std::vector<FeuilleEssai>{f});
}

}  // namespace ionaris::test
