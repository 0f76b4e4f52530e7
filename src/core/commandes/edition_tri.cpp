// Sorting the analyses on one column, and searching a sample by name or label.
#include <algorithm>
#include <charconv>
#include <numeric>

#include "core/Interaction.h"
#include "core/commandes/edition_table.h"
#include "core/commandes/edition_texte.h"
#include "core/commandes/textes_edition.h"
#include "core/base/cellules.h"

namespace ionaris {

namespace {

// The whole text has to be a number: an empty part, as in "25//2020", or trailing letters give
// nothing.
std::optional<int> entier(std::string_view s) {
  int v = 0;
  if (s.empty()) return std::nullopt;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// Days of the proleptic Gregorian calendar from 1 January 1970.
long jours_civils(int a, int m, int j) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day falls at the end. Years are then grouped in eras of 400, each 146097 days long, and 719468
  // moves the origin to 1 January 1970. For 1 January 1900: year 1899, era 4, year 299 of the era,
  // day 306, result -25567.
  a -= m <= 2;
  const long ere = (a >= 0 ? a : a - 399) / 400;
  const int ae = a - static_cast<int>(ere * 400);
  const int jda = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
  const int jde = ae * 365 + ae / 4 - ae / 100 + jda;
  return ere * 146097 + jde - 719468;
}

bool bissextile(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

int jours_du_mois(int a, int m) {
  static const int j[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && bissextile(a) ? 29 : j[m - 1];
}

}  // namespace

std::optional<long> jours_date(std::string_view texte) {
  std::string_view t = rogner_vue(texte);
  t = t.substr(0, t.find(' '));  // a time may follow
  std::string_view parties[3];
  int n = 0;
  size_t debut = 0;
  // The loop runs one step past the last character so that the end of the text closes the last
  // part. A fourth part is refused before it could be written outside the array.
  for (size_t i = 0; i <= t.size() && n < 4; ++i) {
    if (i == t.size() || t[i] == '/' || t[i] == '.' || t[i] == '-') {
      if (n == 3) return std::nullopt;
      parties[n++] = t.substr(debut, i - debut);
      debut = i + 1;
    }
  }
  if (n != 3) return std::nullopt;
  // A first part of four characters means year-month-day; otherwise the order is day, month, year.
  const bool iso = parties[0].size() == 4;
  auto a = entier(iso ? parties[0] : parties[2]);
  auto m = entier(parties[1]);
  auto j = entier(iso ? parties[2] : parties[0]);
  if (!a || !m || !j) return std::nullopt;
  int annee = *a;
  const size_t chiffres_annee = (iso ? parties[0] : parties[2]).size();
  // Two-digit years below 50 belong to the 2000s and the others to the 1900s: "20" gives 2020,
  // "75" gives 1975. Years of three digits, or more than four, are refused.
  if (chiffres_annee <= 2) annee += annee < 50 ? 2000 : 1900;
  else if (chiffres_annee != 4) return std::nullopt;
  // The month is checked first because jours_du_mois uses it as an index. 29 February passes only
  // in a leap year.
  if (*m < 1 || *m > 12 || *j < 1 || *j > jours_du_mois(annee, *m)) return std::nullopt;
  // 1 January 1900 itself is day 0, and 25/12/2020 is 18621 + 25567 = 44188.
  return jours_civils(annee, *m, *j) - jours_civils(1900, 1, 1);
}

std::vector<int> ordre_de_tri(const AnalysisTable& table, char mode, int col, char sep,
                              std::vector<int>* dates_illisibles) {
  const int n = table.nb_analyses;
  std::vector<int> ordre(static_cast<size_t>(std::max(n, 0)));
  // The order holds indices from 0, index k standing for table row k + 1. It starts as the
  // identity, which is also the answer for fewer than two analyses, a column out of range or an
  // unknown mode.
  std::iota(ordre.begin(), ordre.end(), 0);
  if (n < 2 || col < 0 || col >= table.nb_colonnes()) return ordre;
  if (rogner(table.entete(col)) == "Date") {
    if (mode == 'N') mode = 'D';
    if (mode == 'n') mode = 'd';
  }
  const bool montant = mode == 'A' || mode == 'N' || mode == 'D';
  auto cellule = [&](int k) -> const std::string& { return table.cellule(col, k + 1); };
  if (mode == 'A' || mode == 'a') {
    // Text is compared byte by byte, so capitals come before small letters. Descending order swaps
    // the operands instead of reversing the result, which keeps equal rows in their order.
    std::stable_sort(ordre.begin(), ordre.end(), [&](int x, int y) {
      return montant ? cellule(x) < cellule(y) : cellule(y) < cellule(x);
    });
  } else if (mode == 'N' || mode == 'n') {
    std::vector<double> v(ordre.size());
    for (int k = 0; k < n; ++k) v[static_cast<size_t>(k)] = lire_nombre(cellule(k), sep);
    std::stable_sort(ordre.begin(), ordre.end(), [&](int x, int y) {
      return montant ? v[static_cast<size_t>(x)] < v[static_cast<size_t>(y)]
                     : v[static_cast<size_t>(y)] < v[static_cast<size_t>(x)];
    });
  } else if (mode == 'D' || mode == 'd') {
    // Every date is read first; those that cannot be read go last, in their order.
    std::vector<std::optional<long>> v(ordre.size());
    for (int k = 0; k < n; ++k) {
      v[static_cast<size_t>(k)] = jours_date(cellule(k));
      // An empty date also sorts last, but it is not reported; only text that fails to parse is.
      if (!v[static_cast<size_t>(k)] && !est_vide(cellule(k)) && dates_illisibles)
        dates_illisibles->push_back(k + 1);
    }
    std::stable_sort(ordre.begin(), ordre.end(), [&](int x, int y) {
      const auto& a = v[static_cast<size_t>(x)];
      const auto& b = v[static_cast<size_t>(y)];
      // A readable date goes before an unreadable one in both directions, and two unreadable ones
      // compare as equal. The test also guards the dereferences below.
      if (!a || !b) return a.has_value() && !b.has_value();
      return montant ? *a < *b : *b < *a;
    });
  }
  return ordre;
}

void trier(ContexteEdition& ctx, char mode, int col) {
  AnalysisTable& t = ctx.doc.table;
  if (t.nb_analyses < 2) return;
  std::vector<int> illisibles;
  std::vector<int> ordre = ordre_de_tri(t, mode, col, ctx.sep, &illisibles);
  // The message is built before the rows move, because the reported row numbers refer to the old
  // order.
  if (!illisibles.empty()) {
    std::string texte = ctx.m(texte_edition::dates_illisibles) + "\n";
    for (int r : illisibles) texte += "\n<" + t.cellule(0, r) + ">  <" + t.cellule(1, r) + ">  " + t.cellule(col, r);
    ctx.ui.information(texte);
  }
  Modification modif(ctx.doc);
  modif.permuter(std::move(ordre));
  ctx.enregistrer(modif, texte_edition::tri);
}

std::optional<int> rechercher(const AnalysisTable& table, const std::string& texte, int lig, bool suivant) {
  const std::string cherche = majuscules(texte);
  const int nom = table.indice_colonne_silencieux("Nom");
  const int libelle = table.indice_colonne_silencieux("Libellé");
  auto contient = [&](int col, int r) {
    return col >= 0 && majuscules(table.cellule(col, r)).find(cherche) != std::string::npos;
  };
  // The search starts beside the current row, so repeating it moves on, and it stops at the end of
  // the table without wrapping round. An empty text matches the very next row, provided one of the
  // two columns exists.
  for (int r = suivant ? lig + 1 : lig - 1; r >= 1 && r <= table.nb_analyses; r += suivant ? 1 : -1)
    if (contient(nom, r) || contient(libelle, r)) return r;
  return std::nullopt;
}

}  // namespace ionaris
