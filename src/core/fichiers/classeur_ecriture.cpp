#include "core/fichiers/classeur_ecriture.h"

#include <xlsxwriter.h>
#include <unistd.h>

#include <charconv>
#include <system_error>

namespace ionaris {

namespace {

bool nombre_complet(const std::string& brut, char sep, double& x) {
  std::string s;
  for (char c : brut)
    if (c != ' ') s += (c == sep) ? '.' : c;
  if (s.empty() || s.find_first_not_of("+-0123456789.Ee") != std::string::npos) return false;
  if (s[0] == '+') s.erase(0, 1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), x);
  return ec == std::errc() && p == s.data() + s.size();
}

// At most 31 characters, none of []:*?/\ : what a workbook accepts as a sheet name.
std::string nom_feuille_valide(const std::string& nom) {
  std::string r;
  int n = 0;
  for (size_t i = 0; i < nom.size() && n < 31; ++n) {
    size_t j = i + 1;
    while (j < nom.size() && (static_cast<unsigned char>(nom[j]) & 0xC0) == 0x80) ++j;
    const std::string c = nom.substr(i, j - i);
    r += (c.size() == 1 && std::string("[]:*?/\\").find(c[0]) != std::string::npos) ? "_" : c;
    i = j;
  }
  return r.empty() ? "Feuil1" : r;
}

std::filesystem::path chemin_provisoire(const std::filesystem::path& cible) {
  return cible.parent_path() / (".~" + cible.filename().string() + "." + std::to_string(::getpid()) + ".tmp");
}

// libxlsxwriter writes the whole file at close: into a temporary name first.
bool fermer_et_renommer(lxw_workbook* wb, const std::filesystem::path& provisoire,
                        const std::filesystem::path& cible, std::string& erreur) {
  const lxw_error r = workbook_close(wb);
  std::error_code ec;
  if (r != LXW_NO_ERROR) {
    std::filesystem::remove(provisoire, ec);
    erreur = std::string("écriture impossible de ") + cible.string() + " : " + lxw_strerror(r);
    return false;
  }
  std::filesystem::rename(provisoire, cible, ec);
  if (ec) {
    std::filesystem::remove(provisoire, ec);
    erreur = "écriture impossible de " + cible.string() + " : " + ec.message();
    return false;
  }
  return true;
}

}  // namespace

bool ecrire_feuille_xlsx(const std::filesystem::path& chemin, const FeuilleCellules& feuille, char sep,
                         std::string& erreur) {
  const auto provisoire = chemin_provisoire(chemin);
  lxw_workbook* wb = workbook_new(provisoire.c_str());
  if (!wb) {
    erreur = "écriture impossible de " + chemin.string();
    return false;
  }
  lxw_worksheet* ws = workbook_add_worksheet(wb, nom_feuille_valide(feuille.nom).c_str());
  if (!ws) ws = workbook_add_worksheet(wb, nullptr);
  for (size_t l = 0; l < feuille.lignes.size(); ++l)
    for (size_t c = 0; c < feuille.lignes[l].size(); ++c) {
      const std::string& t = feuille.lignes[l][c];
      if (t.empty()) continue;
      double x = 0;
      const auto r = static_cast<lxw_row_t>(l);
      const auto k = static_cast<lxw_col_t>(c);
      if (nombre_complet(t, sep, x))
        worksheet_write_number(ws, r, k, x, nullptr);
      else
        worksheet_write_string(ws, r, k, t.c_str(), nullptr);
    }
  return fermer_et_renommer(wb, provisoire, chemin, erreur);
}

const std::vector<std::string>& entetes_modele_norme() {
  static const std::vector<std::string> e = {
      "Nom",  "Libellé", "Date", "Groupe", "T°C", "pH",  "c25°C", "Ca",  "Mg",  "Na",  "K",
      "Fer",  "Mn",      "Sr",   "NH4",    "HCO3", "CO3", "Cl",   "SO4", "PO4", "NO3", "NO2",
      "F",    "Br",      "SiO2", "TOC",    "18O",  "2H",  "3H",   "eH",  "O2",  "TAC"};
  return e;
}

bool ecrire_modele_norme(const std::filesystem::path& chemin, std::string& erreur) {
  const auto provisoire = chemin_provisoire(chemin);
  lxw_workbook* wb = workbook_new(provisoire.c_str());
  if (!wb) {
    erreur = "écriture impossible de " + chemin.string();
    return false;
  }
  lxw_worksheet* ws = workbook_add_worksheet(wb, "Analyses");
  lxw_format* gras = workbook_add_format(wb);
  format_set_bold(gras);
  lxw_format* italique = workbook_add_format(wb);
  format_set_italic(italique);
  worksheet_write_string(ws, 0, 0, "Analyses d'eaux", gras);
  worksheet_write_string(ws, 1, 0, "Lieu : ", nullptr);
  const auto& e = entetes_modele_norme();
  for (size_t c = 0; c < e.size(); ++c) {
    worksheet_write_string(ws, 3, static_cast<lxw_col_t>(c), e[c].c_str(), gras);
    // The unit row has no name: the read skips it.
    const std::string& n = e[c];
    const char* unite = n == "T°C" ? "°C" : n == "c25°C" ? "µS/cm" : n == "eH" ? "mV" : n == "TAC" ? "meq/L"
                        : (c >= 7 && n != "18O" && n != "2H" && n != "3H") ? "mg/L" : "";
    if (*unite) worksheet_write_string(ws, 4, static_cast<lxw_col_t>(c), unite, italique);
  }
  worksheet_set_column(ws, 0, 1, 18, nullptr);
  worksheet_freeze_panes(ws, 4, 1);
  return fermer_et_renommer(wb, provisoire, chemin, erreur);
}

}  // namespace ionaris
