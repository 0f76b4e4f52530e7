/*
 * Turns the analysis table into tab-separated texts: statistics over all rows, statistics by
 * group, or one column spread out by group. Both public builders first make a Formateur from the
 * settings and stop with an error number when width or decimals cannot be read. The grouped paths
 * then sort row numbers into lists by the "Groupe" column. Cells become numbers through
 * valeur_statistique, so one rule decides what counts everywhere. No state is kept between calls.
 */
#include "core/commandes/statistiques.h"

#include <charconv>
#include <cmath>

#include "core/base/cellules.h"
#include "core/table/AnalysisTable.h"
#include "core/table/GrilleTexte.h"

namespace ionaris {

namespace {

constexpr int nb_groupes = 30;

// The whole text must be used up by the number: "12" gives 12, while "12a", "1.5", "+5" and a
// value too large for int give nothing.
std::optional<int> entier(std::string_view s) {
  s = rogner_vue(s);
  int v = 0;
  auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || fin != s.data() + s.size()) return std::nullopt;
  return v;
}

// The number text of a result: width and decimals, or the shortest text that
// reads back as the same value.
struct Formateur {
  bool fixe;
  int largeur, decimales;
  char sep;
  std::string operator()(double x) const {
    if (fixe) return format_fixe(largeur, decimales, x, sep);
    char tampon[32];
    // from shortest form of a double needs at most 24 characters, so 32 are enough. to_chars
    // writes "." whatever the locale, hence the replacement by `sep` afterwards.
    auto [fin, ec] = std::to_chars(tampon, tampon + sizeof tampon, x);
    std::string t(tampon, ec == std::errc() ? fin : tampon);
    return remplacer_car(t, '.', sep);
  }
};

std::optional<Formateur> formateur(const ReglagesStatistiques& r, bool toujours_fixe, char sep) {
  auto l = entier(r.largeur);
  auto d = entier(r.decimales);
  // Both settings must be readable even when `fixe` ends up false and the numbers are written in
  // their shortest form.
  if (!l || !d) return std::nullopt;
  return Formateur{r.precision || toujours_fixe, *l, *d, sep};
}

// The two numbers of a column, or the placeholders when no value counted.
std::string deux_nombres(const StatistiqueColonne& s, bool mini_maxi, const Formateur& f,
                         const std::string& fin_second) {
  // With no value the fields of `s` are still 0, which would read as a measured zero.
  if (s.n == 0) return "_\t-\t_" + fin_second;
  const double a = mini_maxi ? s.minimum : s.moyenne;
  const double b = mini_maxi ? s.maximum : s.ecart_type;
  return f(a) + "\t-\t" + f(b) + fin_second;
}

std::string noms_colonnes(const AnalysisTable& table, const std::vector<int>& colonnes) {
  std::string t;
  // Each column fills three cells (number, "-", number), so three tabs put the next name above the
  // first number of its column.
  for (size_t i = 0; i < colonnes.size(); ++i) t += (i == 0 ? "\t" : "\t\t\t") + table.entete(colonnes[i]);
  return t;
}

std::string nom_groupe(const GrilleTexte& groupes, int g) {
  std::string legende = rogner(groupes.cellule(1, g));
  return legende.empty() ? "Groupe-" + std::to_string(g) : legende;
}

// A text already n bytes long or more comes back whole; nothing is cut.
std::string complete(std::string s, size_t n) {
  if (s.size() < n) s.append(n - s.size(), ' ');
  return s;
}

// The rows of each group 1 to 30 (index 0 unused); a cell that is not a whole
// number gives its row in `mauvaise`.
std::vector<std::vector<int>> lignes_par_groupe(const AnalysisTable& table, int* mauvaise) {
  std::vector<std::vector<int>> lignes(nb_groupes + 1);
  const int col = indice_grid(table.grille, "Groupe");
  // Without a "Groupe" column every list stays empty and no row is reported as bad.
  if (col < 0) return lignes;
  for (int l = 1; l <= table.nb_analyses; ++l) {
    auto g = groupe_de_cellule(table.cellule(col, l));
    if (!g) continue;
    if (*g < 0) {
      // Row 0 is the header, so 0 can mean "none yet"; the first bad row is kept and later ones do
      // not replace it.
      if (mauvaise && *mauvaise == 0) *mauvaise = l;
      continue;
    }
    // Whole numbers outside 1 to 30, such as 0 or 31, leave the row out of every group without an
    // error.
    if (*g >= 1 && *g <= nb_groupes) lignes[static_cast<size_t>(*g)].push_back(l);
  }
  return lignes;
}

std::string calcul_ensemble(const AnalysisTable& table, const std::vector<int>& colonnes,
                            const ReglagesStatistiques& r, const std::string& libelle, const Formateur& f) {
  std::vector<int> toutes;
  for (int l = 1; l <= table.nb_analyses; ++l) toutes.push_back(l);
  std::string t = r.mini_maxi ? "   MIN-MAX pour l'ensemble des échantillons de "
                              : "   Moyenne-écart type pour l'ensemble des échantillons de  ";
  t += libelle + "\n\n" + std::to_string(table.nb_analyses) + "\téchantillons\n";
  t += noms_colonnes(table, colonnes) + "\n";
  std::string valeurs, comptes = "n";
  for (int c : colonnes) {
    const StatistiqueColonne s = statistique_colonne(table, c, toutes);
    valeurs += "\t" + deux_nombres(s, r.mini_maxi, f, "");
    // Two extra tabs keep each count under the first number of its column. It can be lower than
    // the number of analyses above, as cells without a number are not counted.
    comptes += "\t" + std::to_string(s.n) + "\t\t";
  }
  return t + valeurs + "\n" + comptes + "\n";
}

std::string calcul_groupes(const AnalysisTable& table, const GrilleTexte& groupes, const std::vector<int>& colonnes,
                           const ReglagesStatistiques& r, const std::string& libelle, const Formateur& f,
                           const std::vector<std::vector<int>>& par_groupe) {
  std::string t = r.mini_maxi ? "   MIN-MAX type par Groupe     " : "   Moyenne-écart type par Groupe     ";
  t += libelle + "\n";
  const std::string entete = "   n°\t" + complete(groupes.cellule(0, 0), 13) + "\tnb" + noms_colonnes(table, colonnes);
  t += entete + "\n";
  // The counts behind each statistic, in the same layout, under the table.
  std::string comptes = "\nn\n" + entete + "\n";
  for (int g = 1; g <= nb_groupes; ++g) {
    const auto& lignes = par_groupe[static_cast<size_t>(g)];
    // Groups without rows get no line, so the numbers in the first column can jump.
    if (lignes.empty()) continue;
    const std::string debut =
        complete(std::to_string(g), 6) + "\t" + nom_groupe(groupes, g) + "\t" + std::to_string(lignes.size()) + "\t";
    std::string valeurs = debut, n = debut;
    for (int c : colonnes) {
      const StatistiqueColonne s = statistique_colonne(table, c, lignes);
      valeurs += deux_nombres(s, r.mini_maxi, f, " \t");
      // Takes the same three cells as deux_nombres does with its " \t" ending, so both tables line
      // up.
      n += std::to_string(s.n) + "\t\t \t";
    }
    // Drops the tab after the last column. `debut` ends in a tab too, so there is one to remove
    // even when no column is marked.
    valeurs.pop_back();
    n.pop_back();
    t += valeurs + "\n";
    comptes += n + "\n";
  }
  return t + comptes;
}

}  // namespace

// "<0,05|x" is cut at the bar, becomes "<0.05", then gives 0.05: a value below a limit counts as
// the limit itself. Without a bar, find returns npos and substr keeps the whole cell.
std::optional<double> valeur_statistique(std::string_view cellule) {
  const size_t barre = cellule.find('|');
  std::string t;
  for (char c : cellule.substr(0, barre))
    if (c != ' ' && c != '\t') t += c == ',' ? '.' : c;
  if (!t.empty() && t[0] == '<') t.erase(0, 1);
  if (t.empty()) return std::nullopt;
  double v = 0;
  auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // from_chars also accepts "inf" and "nan"; a single one would spoil the sum and every figure
  // drawn from it.
  if (ec != std::errc() || fin != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

StatistiqueColonne statistique_colonne(const AnalysisTable& table, int colonne, const std::vector<int>& lignes) {
  StatistiqueColonne s;
  std::vector<double> valeurs;
  valeurs.reserve(lignes.size());
  double somme = 0;
  for (int l : lignes)
    if (auto v = valeur_statistique(table.cellule(colonne, l))) {
      valeurs.push_back(*v);
      somme += *v;
    }
  s.n = static_cast<int>(valeurs.size());
  // Leaves before the division by n and before front(), which need at least one value.
  if (s.n == 0) return s;
  s.moyenne = somme / s.n;
  // Starting from the first value rather than 0 matters: with all values positive, 0 would remain
  // the minimum.
  s.minimum = s.maximum = valeurs.front();
  double ecarts = 0;
  for (double v : valeurs) {
    s.minimum = std::min(s.minimum, v);
    s.maximum = std::max(s.maximum, v);
    ecarts += (v - s.moyenne) * (v - s.moyenne);
  }
  // Divides by n, not n - 1: for 2 and 4 the mean is 3, the squared deviations add up to 2, and
  // the result is sqrt(2 / 2) = 1.
  s.ecart_type = std::sqrt(ecarts / s.n);
  return s;
}

std::optional<int> groupe_de_cellule(std::string_view cellule) {
  // Tested first because entier also gives nothing for an empty text, which would then pass for a
  // bad cell.
  if (rogner_vue(cellule).empty()) return std::nullopt;
  auto g = entier(cellule);
  // Negative numbers join the unreadable cells: "-3" and "abc" both give -1.
  if (!g || *g < 0) return -1;
  return g;
}

ResultatTexte calcul_statistiques(const AnalysisTable& table, const GrilleTexte& groupes,
                                  const std::vector<int>& colonnes, const ReglagesStatistiques& r,
                                  const std::string& libelle_fichier, char sep) {
  ResultatTexte res;
  // Results by group use the fixed format even when `precision` is off.
  auto f = formateur(r, r.par_groupe, sep);
  if (!f) {
    res.erreur = texte_stats::largeur_invalide;
    return res;
  }
  if (!r.par_groupe) {
    res.texte = calcul_ensemble(table, colonnes, r, libelle_fichier, *f);
    return res;
  }
  int mauvaise = 0;
  const auto par_groupe = lignes_par_groupe(table, &mauvaise);
  if (mauvaise != 0) {
    res.erreur = texte_stats::groupe_invalide;
    // A bad row is only recorded once the "Groupe" column has been found, so the index is valid
    // here.
    res.detail = std::to_string(mauvaise) + " : " + table.cellule(indice_grid(table.grille, "Groupe"), mauvaise);
    return res;
  }
  res.texte = calcul_groupes(table, groupes, colonnes, r, libelle_fichier, *f, par_groupe);
  return res;
}

ResultatTexte extraire_par_groupe(const AnalysisTable& table, const GrilleTexte& groupes, int colonne, int champ,
                                  const ReglagesStatistiques& r, char sep) {
  ResultatTexte res;
  auto f = formateur(r, true, sep);
  if (!f) {
    res.erreur = texte_stats::largeur_invalide;
    return res;
  }
  // No row is asked for: bad group cells are skipped here, whereas calcul_statistiques stops on
  // them.
  const auto par_groupe = lignes_par_groupe(table, nullptr);
  // Two heading lines (number, legend), one line per analysis and one to spare, so `i + 2` stays
  // in range even if one group holds every row.
  const size_t nb_lignes = static_cast<size_t>(table.nb_analyses) + 3;
  std::vector<std::string> lignes(nb_lignes);
  size_t plus_grand = 0;
  bool premier = true;
  for (int g = 1; g <= nb_groupes; ++g) {
    const std::string legende = groupes.cellule(1, g);
    // A group without a legend gets no output column, and its rows do not appear.
    if (rogner(legende).empty()) continue;
    const auto& membres = par_groupe[static_cast<size_t>(g)];
    plus_grand = std::max(plus_grand, membres.size());
    std::vector<std::string> col(nb_lignes);
    col[0] = complete(std::to_string(g), 6);
    col[1] = legende;
    for (size_t i = 0; i < membres.size(); ++i) {
      std::string v = champ1(table.cellule(colonne, membres[i]), champ);
      if (r.precision) {
        auto x = valeur_statistique(v);
        // With `precision` a field that is not a number becomes a blank; without it the field's
        // text is copied as it stands.
        v = x ? (*f)(*x) : " ";
      }
      col[i + 2] = std::move(v);
    }
    // The first group with a legend starts the lines only when it is group 1.
    const bool debut_de_ligne = premier && g == 1;
    // Every line gets a cell from each group, short groups included, so the columns stay aligned.
    for (size_t l = 0; l < nb_lignes; ++l) lignes[l] += (debut_de_ligne ? "" : "\t") + col[l];
    premier = false;
  }
  for (size_t l = 0; l < nb_lignes; ++l) {
    // With 10 analyses there are 13 lines; if the largest group shown has 4 rows, the first 9 are
    // kept and the blank rest is dropped.
    const bool garde = l < plus_grand + 5 || lignes[l].find_first_not_of(" \t") != std::string::npos;
    if (garde) res.texte += lignes[l] + "\n";
  }
  return res;
}

std::vector<std::string> colonnes_a_extraire(const AnalysisTable& table) {
  std::vector<std::string> noms = {"n", "TDS", "Libellé"};
  const int depuis = indice_grid(table.grille, "T°C");
  // Without a "T°C" column the list stops at the three fixed names.
  if (depuis >= 0)
    for (int c = depuis; c < table.nb_colonnes(); ++c) noms.push_back(table.entete(c));
  return noms;
}

bool colonne_cochable(const AnalysisTable& table, int colonne) {
  const int tds = indice_grid(table.grille, "TDS");
  // Without a "TDS" column no column may be marked.
  return tds >= 0 && colonne >= tds;
}

}  // namespace ionaris
