/*
 * Builds .xlsx workbooks through libxlsxwriter: a sheet of given cells, a template for water
 * analyses, and a drift correction template with live formulas. Each public writer hands a fill
 * function to ecrire_classeur, which creates the workbook under a temporary name, runs the
 * function, closes the file and renames it, so an existing target is replaced only after a
 * successful close. Sheets and formats belong to the workbook and must not be used once it is
 * closed. The library counts rows and columns from 0 while formula texts count rows from 1, hence
 * the many r + 1.
 */
#include "core/fichiers/classeur_ecriture.h"

#include <xlsxwriter.h>
#include <unistd.h>

#include <charconv>
#include <functional>
#include <system_error>

namespace ionaris {

namespace {

// Accepts a text only if all of it is a number: with ',' as `sep`, "1 234,5" gives 1234.5, while
// "12-3" passes the character filter but leaves "-3" unread and is refused. The filter also keeps
// out "inf" and "nan", which from_chars would accept.
bool nombre_complet(const std::string& brut, char sep, double& x) {
  std::string s;
  for (char c : brut)
    if (c != ' ') s += (c == sep) ? '.' : c;
  if (s.empty() || s.find_first_not_of("+-0123456789.Ee") != std::string::npos) return false;
  // from_chars does not accept a leading plus sign.
  if (s[0] == '+') s.erase(0, 1);
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), x);
  return ec == std::errc() && p == s.data() + s.size();
}

// At most 31 characters, none of []:*?/\ : what a workbook accepts as a sheet name.
std::string nom_feuille_valide(const std::string& nom) {
  std::string r;
  int n = 0;
  for (size_t i = 0; i < nom.size() && n < 31; ++n) {
    // Extends over UTF-8 continuation bytes, so that "é" counts as one character though it takes
    // two bytes, and the cut at 31 never splits a character.
    size_t j = i + 1;
    while (j < nom.size() && (static_cast<unsigned char>(nom[j]) & 0xC0) == 0x80) ++j;
    const std::string c = nom.substr(i, j - i);
    r += (c.size() == 1 && std::string("[]:*?/\\").find(c[0]) != std::string::npos) ? "_" : c;
    i = j;
  }
  return r.empty() ? "Feuil1" : r;
}

// In the target's own folder, so that the rename stays on one file system; the process number
// keeps two running programs apart. For releve.xlsx and process 42 the name is
// .~releve.xlsx.42.tmp.
std::filesystem::path chemin_provisoire(const std::filesystem::path& cible) {
  return cible.parent_path() / (".~" + cible.filename().string() + "." + std::to_string(::getpid()) + ".tmp");
}

// libxlsxwriter writes the whole file at close: into a temporary name first.
bool fermer_et_renommer(lxw_workbook* wb, const std::filesystem::path& provisoire,
                        const std::filesystem::path& cible, std::string& erreur) {
  // This call also frees the workbook, even when it fails, so `wb` must not be touched afterwards.
  const lxw_error r = workbook_close(wb);
  std::error_code ec;
  if (r != LXW_NO_ERROR) {
    std::filesystem::remove(provisoire, ec);
    erreur = std::string("écriture impossible de ") + cible.string() + " : " + lxw_strerror(r);
    return false;
  }
  // Until this rename succeeds an existing target keeps its old content; on failure only the
  // temporary file is removed.
  std::filesystem::rename(provisoire, cible, ec);
  if (ec) {
    std::filesystem::remove(provisoire, ec);
    erreur = "écriture impossible de " + cible.string() + " : " + ec.message();
    return false;
  }
  return true;
}

// A new workbook filled by `remplir`, written beside the target and renamed into place.
bool ecrire_classeur(const std::filesystem::path& chemin, std::string& erreur,
                     const std::function<void(lxw_workbook*)>& remplir) {
  const auto provisoire = chemin_provisoire(chemin);
  lxw_workbook* wb = workbook_new(provisoire.c_str());
  if (!wb) {
    erreur = "écriture impossible de " + chemin.string();
    return false;
  }
  remplir(wb);
  return fermer_et_renommer(wb, provisoire, chemin, erreur);
}

}  // namespace

bool ecrire_feuille_xlsx(const std::filesystem::path& chemin, const FeuilleCellules& feuille, char sep,
                         std::string& erreur) {
  return ecrire_classeur(chemin, erreur, [&](lxw_workbook* wb) {
    lxw_worksheet* ws = workbook_add_worksheet(wb, nom_feuille_valide(feuille.nom).c_str());
    // The library can still refuse a name, for instance one that begins with an apostrophe. A null
    // name makes it choose a default one.
    if (!ws) ws = workbook_add_worksheet(wb, nullptr);
    for (size_t l = 0; l < feuille.lignes.size(); ++l)
      for (size_t c = 0; c < feuille.lignes[l].size(); ++c) {
        const std::string& t = feuille.lignes[l][c];
        // Skipping an empty cell shifts nothing, because the position comes from the indices and
        // not from a running count.
        if (t.empty()) continue;
        double x = 0;
        const auto r = static_cast<lxw_row_t>(l);
        const auto k = static_cast<lxw_col_t>(c);
        if (nombre_complet(t, sep, x))
          worksheet_write_number(ws, r, k, x, nullptr);
        else
          worksheet_write_string(ws, r, k, t.c_str(), nullptr);
      }
  });
}

// Built on the first call and then shared by reference. The order matters: ecrire_modele_norme
// gives units by position, from "Ca" at index 7 onwards, so a column inserted before it would
// shift them.
const std::vector<std::string>& entetes_modele_norme() {
  static const std::vector<std::string> e = {
      "Nom",  "Libellé", "Date", "Groupe", "T°C", "pH",  "c25°C", "Ca",  "Mg",  "Na",  "K",
      "Fer",  "Mn",      "Sr",   "NH4",    "HCO3", "CO3", "Cl",   "SO4", "PO4", "NO3", "NO2",
      "F",    "Br",      "SiO2", "TOC",    "18O",  "2H",  "3H",   "eH",  "O2",  "TAC"};
  return e;
}

bool ecrire_modele_norme(const std::filesystem::path& chemin, std::string& erreur) {
  return ecrire_classeur(chemin, erreur, [](lxw_workbook* wb) {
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
      // The named exceptions are tested first, then the position: "TAC" gets meq/L although its
      // index is above 7, "Cl" falls through to mg/L, and "pH", at index 5, gets no unit, like the
      // three isotopes.
      const char* unite = n == "T°C" ? "°C" : n == "c25°C" ? "µS/cm" : n == "eH" ? "mV" : n == "TAC" ? "meq/L"
                          : (c >= 7 && n != "18O" && n != "2H" && n != "3H") ? "mg/L" : "";
      if (*unite) worksheet_write_string(ws, 4, static_cast<lxw_col_t>(c), unite, italique);
    }
    worksheet_set_column(ws, 0, 1, 18, nullptr);
    // Rows 0 to 3 and the first column stay in view; the unit row scrolls with the data.
    worksheet_freeze_panes(ws, 4, 1);
  });
}

namespace {

// The factor of each measured value: the standard's true / measured value,
// interpolated between the two points by the position.
void feuille_derive(lxw_workbook* wb, lxw_format* gras) {
  lxw_worksheet* ws = workbook_add_worksheet(wb, "Dérive");
  worksheet_write_string(ws, 0, 0, "Correction de dérive linéaire entre 2 points", gras);
  worksheet_write_string(ws, 1, 0,
                         "Un étalon mesuré au début (point 1) et à la fin (point 2) de la série : chaque mesure "
                         "est multipliée par le facteur interpolé à sa position.",
                         nullptr);
  const char* entetes[] = {"", "Position", "Valeur mesurée", "Valeur vraie", "Facteur"};
  for (lxw_col_t c = 1; c < 5; ++c) worksheet_write_string(ws, 3, c, entetes[c], gras);
  const double x[2] = {1, 21}, mesure[2] = {10, 9.5}, vraie[2] = {10, 10};
  // The two points land on sheet rows 5 and 6, the addresses written into the formulas further
  // down ($B$5, $E$6 and so on). Moving these rows means changing those texts too. The factors are
  // 10/10 = 1 and 10/9.5, about 1.0526.
  for (int p = 0; p < 2; ++p) {
    const lxw_row_t r = static_cast<lxw_row_t>(4 + p);
    worksheet_write_string(ws, r, 0, p == 0 ? "Point 1" : "Point 2", gras);
    worksheet_write_number(ws, r, 1, x[p], nullptr);
    worksheet_write_number(ws, r, 2, mesure[p], nullptr);
    worksheet_write_number(ws, r, 3, vraie[p], nullptr);
    const std::string f = "=D" + std::to_string(r + 1) + "/C" + std::to_string(r + 1);
    worksheet_write_formula_num(ws, r, 4, f.c_str(), nullptr, vraie[p] / mesure[p]);
  }
  const char* colonnes[] = {"Echantillon", "Position", "Valeur mesurée", "Facteur interpolé", "Valeur corrigée"};
  for (lxw_col_t c = 0; c < 5; ++c) worksheet_write_string(ws, 7, c, colonnes[c], gras);
  const double f1 = vraie[0] / mesure[0], f2 = vraie[1] / mesure[1];
  struct Exemple {
    const char* nom;
    double position, valeur;
  };
  const Exemple exemples[] = {{"E1", 6, 25}, {"E2", 11, 30}, {"E3", 16, 12}};
  for (int i = 0; i < 50; ++i) {
    const lxw_row_t r = static_cast<lxw_row_t>(8 + i);
    const std::string n = std::to_string(r + 1);
    // Stays blank until both the position and the measurement are filled in. The corrected value
    // tests this cell in turn, so unused rows show nothing instead of an error.
    const std::string facteur = "=IF(OR(B" + n + "=\"\",C" + n + "=\"\"),\"\",$E$5+($E$6-$E$5)*(B" + n +
                                "-$B$5)/($B$6-$B$5))";
    const std::string corrigee = "=IF(D" + n + "=\"\",\"\",C" + n + "*D" + n + ")";
    if (i < 3) {
      const Exemple& e = exemples[i];
      // The same interpolation as the sheet formula, computed here because the library stores
      // results without calculating them; the two must agree. For E1 at position 6, (6 - 1) / 20 =
      // 0.25 gives a factor of about 1.0132, and 25 becomes about 25.33.
      const double k = f1 + (f2 - f1) * (e.position - x[0]) / (x[1] - x[0]);
      worksheet_write_string(ws, r, 0, e.nom, nullptr);
      worksheet_write_number(ws, r, 1, e.position, nullptr);
      worksheet_write_number(ws, r, 2, e.valeur, nullptr);
      worksheet_write_formula_num(ws, r, 3, facteur.c_str(), nullptr, k);
      worksheet_write_formula_num(ws, r, 4, corrigee.c_str(), nullptr, e.valeur * k);
    } else {
      worksheet_write_formula_str(ws, r, 3, facteur.c_str(), nullptr, "");
      worksheet_write_formula_str(ws, r, 4, corrigee.c_str(), nullptr, "");
    }
  }
  worksheet_set_column(ws, 0, 0, 14, nullptr);
  worksheet_set_column(ws, 1, 4, 17, nullptr);
}

// N values evenly spaced between two values, both ends included.
void feuille_interpolations(lxw_workbook* wb, lxw_format* gras) {
  lxw_worksheet* ws = workbook_add_worksheet(wb, "Interpolations");
  worksheet_write_string(ws, 0, 0, "N interpolations entre 2 valeurs", gras);
  // `n` counts only the values strictly between the ends, so there are n + 1 intervals: with 4
  // between 0 and 100 the step is 20 and the list runs 0, 20, 40, 60, 80, 100.
  const double v1 = 0, v2 = 100, n = 4;
  worksheet_write_string(ws, 2, 0, "Valeur 1", gras);
  worksheet_write_number(ws, 2, 1, v1, nullptr);
  worksheet_write_string(ws, 3, 0, "Valeur 2", gras);
  worksheet_write_number(ws, 3, 1, v2, nullptr);
  worksheet_write_string(ws, 4, 0, "N", gras);
  worksheet_write_number(ws, 4, 1, n, nullptr);
  worksheet_write_string(ws, 6, 0, "k", gras);
  worksheet_write_string(ws, 6, 1, "Valeur", gras);
  // Writes 102 rows, k from 0 to 101, enough for N up to 100 when the user changes it.
  for (int k = 0; k <= 101; ++k) {
    const lxw_row_t r = static_cast<lxw_row_t>(7 + k);
    const std::string l = std::to_string(r + 1);
    // The first of these rows is sheet row 8, so ROW()-8 yields k starting at 0. Moving the table
    // means changing this constant. Beyond N + 1 the rank is blank, and the value beside it
    // follows.
    const std::string rang = "=IF(ROW()-8<=$B$5+1,ROW()-8,\"\")";
    const std::string valeur = "=IF(A" + l + "=\"\",\"\",$B$3+($B$4-$B$3)*A" + l + "/($B$5+1))";
    // With n = 4, ranks 0 to 5 store numbers and the remaining rows store an empty text, matching
    // what the formulas give for the example.
    if (k <= n + 1) {
      worksheet_write_formula_num(ws, r, 0, rang.c_str(), nullptr, k);
      worksheet_write_formula_num(ws, r, 1, valeur.c_str(), nullptr, v1 + (v2 - v1) * k / (n + 1));
    } else {
      worksheet_write_formula_str(ws, r, 0, rang.c_str(), nullptr, "");
      worksheet_write_formula_str(ws, r, 1, valeur.c_str(), nullptr, "");
    }
  }
  worksheet_set_column(ws, 0, 1, 14, nullptr);
}

}  // namespace

bool ecrire_modele_derive(const std::filesystem::path& chemin, std::string& erreur) {
  return ecrire_classeur(chemin, erreur, [](lxw_workbook* wb) {
    // One bold format serves both sheets, since a format belongs to the workbook rather than to a
    // sheet.
    lxw_format* gras = workbook_add_format(wb);
    format_set_bold(gras);
    feuille_derive(wb, gras);
    feuille_interpolations(wb, gras);
  });
}

}  // namespace ionaris
