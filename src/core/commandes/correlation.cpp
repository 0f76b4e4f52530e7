/*
 * Builds a correlation matrix over the table's columns from TDS to the last one. matrice_vide lays
 * out the labelled grid, then calculer_correlation filters the rows, reads each column to numbers,
 * sums every pair in parallel and writes the texts serially. The other functions work on that
 * finished grid: they blank weak coefficients, reset the diagonal, mark columns or export them.
 * Variable v sits at grid index v and table column tds + v - 1, so the matrix and the table must
 * keep the same column layout between calls.
 */
#include "core/commandes/correlation.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/base/cellules.h"
#include "core/blocs_en_ordre.h"
#include "core/chimie/IonTable.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

namespace {

// NaN stands for "no value" throughout, so test it with isnan; a comparison with == would be
// false.
constexpr double absent = std::numeric_limits<double>::quiet_NaN();

// A plain decimal number: digits, at most one decimal mark, a sign in front.
bool nombre_simple(std::string_view t) {
  size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
  if (i == t.size()) return false;
  int marques = 0;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '.' || c == ',') ++marques;
    else if (c < '0' || c > '9') return false;
  }
  return marques <= 1;
}

// A cell's value for the statistics: its first field, "<" allowed in front;
// empty cells and texts that are not numbers ("n.d.", "n.a.") give nothing.
double valeur_statistique(std::string_view cellule, char sep) {
  // Without a '|', find returns npos and the whole cell is kept. "<0.5|x" counts as 0.5, the limit
  // itself.
  std::string_view t = rogner_vue(cellule.substr(0, cellule.find('|')));
  if (!t.empty() && t.front() == '<') t = rogner_vue(t.substr(1));
  if (t.empty()) return absent;
  if (!nombre_simple(t) && !est_nombre(t, sep)) return absent;
  return lire_nombre(t, sep);
}

// A row takes part when its Stat cell is filled, its balance is within balance_max either way and,
// if a group is set, its trimmed group matches exactly. A missing Stat column rejects every row, a
// missing Balance column counts as 0, and a missing Groupe column rejects rows only when a group
// is asked for.
bool ligne_retenue(const AnalysisTable& t, int lig, int col_stat, int col_balance, int col_groupe,
                   const ReglagesCorrelation& r, char sep) {
  if (col_stat < 0 || est_vide(t.cellule(col_stat, lig))) return false;
  const double balance = col_balance < 0 ? 0.0 : lire_nombre(t.cellule(col_balance, lig), sep);
  if (std::fabs(balance) > r.balance_max) return false;
  const std::string groupe = rogner(r.groupe);
  if (!groupe.empty() && (col_groupe < 0 || rogner(t.cellule(col_groupe, lig)) != groupe)) return false;
  return true;
}

struct Sommes {
  int n = 0;
  double x = 0, y = 0, xy = 0, xx = 0, yy = 0;
};

// A column read once: its values with 0 where there is none, their squares, and
// 1 or 0 for whether there is a value, so that the sums of a pair need no test.
struct Colonne {
  std::vector<double> x, xx, present;
  bool vide = true;
};

Colonne lire_colonne(const AnalysisTable& t, int col, const std::vector<int>& lignes, char sep) {
  Colonne c;
  c.x.reserve(lignes.size());
  for (int lig : lignes) {
    const double v = valeur_statistique(t.cellule(col, lig), sep);
    // Infinite values are dropped too, as one would spoil every sum of its column.
    const bool ok = !std::isnan(v) && std::isfinite(v);
    c.x.push_back(ok ? v : 0.0);
    c.xx.push_back(ok ? v * v : 0.0);
    c.present.push_back(ok ? 1.0 : 0.0);
    c.vide = c.vide && !ok;
  }
  return c;
}

// Keeps the rows where both columns have a value, by multiplying with the 0/1 flags. With a = (2,
// none) and b = (3, 5), n = 1, x = 2, y = 3 and xy = 6: the 5 is cancelled by a's flag. Both
// columns must come from the same row list, or the indices would pair different analyses.
Sommes sommer(const Colonne& a, const Colonne& b) {
  Sommes s;
  if (a.vide || b.vide) return s;
  double n = 0, sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
  const size_t taille = a.x.size();
  for (size_t k = 0; k < taille; ++k) {
    const double ma = a.present[k], mb = b.present[k];
    n += ma * mb;
    sx += a.x[k] * mb;
    sy += b.x[k] * ma;
    // No flag is needed here, because a missing value is stored as 0 and cancels the product.
    sxy += a.x[k] * b.x[k];
    sxx += a.xx[k] * mb;
    syy += b.xx[k] * ma;
  }
  s.n = static_cast<int>(n);
  s.x = sx;
  s.y = sy;
  s.xy = sxy;
  s.xx = sxx;
  s.yy = syy;
  return s;
}

// r (or R²) of the pair, NaN when undefined: no pair, or a column without spread.
double statistique(const Sommes& s, bool r2) {
  // For x = (1, 2, 3) and y = (2, 4, 6), c = 28/3 - 8 = 1.333, vx = 0.667 and vy = 2.667, which
  // gives r = 1. A single pair has no spread and yields NaN.
  if (s.n == 0) return absent;
  const double mx = s.x / s.n, my = s.y / s.n;
  const double c = s.xy / s.n - mx * my;
  const double vx = s.xx / s.n - mx * mx, vy = s.yy / s.n - my * my;
  // Spreads below rounding of the sums count as none.
  const double bruit = 1e-12;
  // The threshold is relative to the mean square: values near 1e6 need a variance above about 1.
  // The negated comparison also catches NaN.
  if (!(vx > bruit * (s.xx / s.n)) || !(vy > bruit * (s.yy / s.n))) return absent;
  return r2 ? c * c / (vx * vy) : c / std::sqrt(vx * vy);
}

std::string texte_coefficient(double s, char sep) {
  if (s == 0) return "  0";
  return FormatFloat("0.00", s, sep);
}

// Positions (in variable numbers) of the named rows of the ion block.
struct BlocIons {
  int cations = -1, anions = -1, ca = -1, hco3 = -1, br = -1;
  // False for every variable unless both the cation sum and Br were found, so an incomplete block
  // gets a plain diagonal.
  bool contient(int v) const { return cations >= 0 && br >= 0 && v >= cations && v <= br; }
};

BlocIons bloc_ions(const GrilleTexte& g) {
  BlocIons b;
  for (int v = 1; v < g.nb_lignes(); ++v) {
    const std::string nom = rogner(g.cellule(0, v));
    if (nom == "Cations[meq]") {
      // The anion sum is taken to be the row just after the cation sum, whatever its label says.
      b.cations = v;
      b.anions = v + 1;
    } else if (nom == "Ca") {
      b.ca = v;
    } else if (nom == "HCO3") {
      b.hco3 = v;
    } else if (nom == "Br") {
      b.br = v;
    }
  }
  return b;
}

// The diagonal of the ion block: mean sums in meq/L, and each ion's share of
// the mean cation or anion sum.
struct Diagonale {
  // Held by reference, so the block and the ion table must outlive this object.
  const BlocIons& bloc;
  const IonTable& ions;
  char sep;
  double somme_cations = 0, somme_anions = 0;

  // Depends on call order: the means of the two sum rows are remembered when reached and divide
  // the ions that follow, so variables must come in ascending order. With a mass of 40 and a
  // charge of 2, a mean of 40 becomes 40 / (40/2) = 2 meq/L; against a cation sum of 4 it prints
  // 50.0%.
  std::string texte(int v, const std::string& nom, double moyenne) {
    if (v == bloc.cations || v == bloc.anions) {
      (v == bloc.cations ? somme_cations : somme_anions) = moyenne;
      return FormatFloat("0.00", moyenne, sep);
    }
    if (ions.indice_ion(nom) > 0) {
      const double m = ions.masse(nom), q = std::abs(ions.constante_ion('Q', nom));
      moyenne = (m != 0 && q != 0) ? moyenne / (m / q) : 0.0;
    }
    // Cations run from Ca up to just before HCO3, and anions from HCO3 on. Membership rests on
    // position, so moving a column changes an ion's reference sum.
    const bool cation = bloc.ca >= 0 && v >= bloc.ca && (bloc.hco3 < 0 || v < bloc.hco3);
    const bool anion = bloc.hco3 >= 0 && v >= bloc.hco3;
    if (!cation && !anion) return "   1";
    const double somme = cation ? somme_cations : somme_anions;
    if (somme == 0) return "%";
    return FormatFloat("0.0", moyenne / somme * 100.0, sep) + "%";
  }
};

}  // namespace

// "12 sur 20 (35 analyses)" means 12 usable values of the first variable in the retained rows, 20
// rows marked in Stat before the balance and group filters, and 35 analyses in all.
std::string MatriceCorrelation::resume() const {
  return std::to_string(n_premiere_paire) + " sur " + std::to_string(analyses_marquees) + " (" +
         std::to_string(nb_analyses) + " analyses)";
}

std::vector<std::string> variables_correlation(const AnalysisTable& table) {
  std::vector<std::string> noms;
  const int tds = table.indice_colonne_silencieux("TDS");
  if (tds < 0) return noms;
  for (int c = tds; c < table.nb_colonnes(); ++c) noms.push_back(table.entete(c));
  return noms;
}

MatriceCorrelation matrice_vide(const AnalysisTable& table) {
  MatriceCorrelation m;
  const auto noms = variables_correlation(table);
  const int n = static_cast<int>(noms.size()) + 1;
  // Row and column 0 hold the names, hence one more than the number of variables; a table without
  // TDS gives a 1 by 1 grid.
  m.grille = GrilleTexte(n, n);
  for (int v = 1; v < n; ++v) {
    m.grille.ecrire(v, 0, noms[v - 1]);
    m.grille.ecrire(0, v, noms[v - 1]);
  }
  m.effectifs.assign(n, std::vector<int>(n, 0));
  return m;
}

void calculer_correlation(MatriceCorrelation& m, const AnalysisTable& table, const IonTable& ions,
                          const ReglagesCorrelation& r, char sep) {
  const int tds = table.indice_colonne_silencieux("TDS");
  const int nv = m.nb_variables();
  if (tds < 0 || nv <= 0) return;
  const int col_stat = table.indice_colonne_silencieux("Stat");
  const int col_balance = table.indice_colonne_silencieux("Balance");
  const int col_groupe = table.indice_colonne_silencieux("Groupe");

  // Each column read to numbers once, over the rows that take part.
  std::vector<int> lignes;
  m.analyses_marquees = 0;
  for (int lig = 1; lig <= table.nb_analyses; ++lig) {
    // Counted before the filters, so this can exceed the number of rows retained.
    if (col_stat >= 0 && !est_vide(table.cellule(col_stat, lig))) ++m.analyses_marquees;
    if (ligne_retenue(table, lig, col_stat, col_balance, col_groupe, r, sep)) lignes.push_back(lig);
  }
  const int fils = r.fils > 0 ? r.fils : fils_disponibles();
  std::vector<Colonne> valeurs(nv + 1);
  // Each task writes its own elements of a vector already at full size, so no lock is needed;
  // resizing it inside would break that.
  repartir_blocs({1, nv + 1, 2, fils}, [&](int, int debut, int fin) {
    for (int v = debut; v < fin; ++v) valeurs[v] = lire_colonne(table, tds + v - 1, lignes, sep);
  }, [] { return true; });
  // The sums of every pair, row q of the triangle on one thread.
  std::vector<std::vector<Sommes>> sommes(nv + 1, std::vector<Sommes>(nv + 1));
  // Reads the columns filled by the previous pass, which must be complete. Entries with e < q stay
  // at zero and aren't used.
  repartir_blocs({1, nv + 1, 1, fils}, [&](int, int debut, int fin) {
    for (int q = debut; q < fin; ++q)
      for (int e = q; e <= nv; ++e) sommes[q][e] = sommer(valeurs[q], valeurs[e]);
  }, [] { return true; });
  m.nb_analyses = table.nb_analyses;

  const BlocIons bloc = bloc_ions(m.grille);
  Diagonale diagonale{bloc, ions, sep};
  bool premiere = true;
  // Kept serial and ascending because `diagonale` must meet the sum rows before their ions.
  for (int q = 1; q <= nv; ++q) {
    for (int e = q; e <= nv; ++e) {
      const Sommes& s = sommes[q][e];
      m.effectifs[q][e] = m.effectifs[e][q] = s.n;
      if (premiere) {
        m.n_premiere_paire = s.n;
        premiere = false;
      }
      if (e == q) {
        // Paired with itself, a column gives its own sum and count, hence its mean.
        const double moyenne = s.n > 0 ? s.x / s.n : 0.0;
        m.grille.ecrire(q, q, bloc.contient(q) ? diagonale.texte(q, rogner(m.grille.cellule(0, q)), moyenne)
                                               : std::string("   1"));
        continue;
      }
      const double stat = statistique(s, r.r2);
      // coef_min applies to the statistic shown: at 0.5, r = 0.7 is kept, but as R² it is 0.49 and
      // is blanked.
      std::string texte = (std::isnan(stat) || std::fabs(stat) < r.coef_min) ? vide_correlation
                                                                             : texte_coefficient(stat, sep);
      // Column q, row e with e > q is the lower-left triangle. In triangular mode the mirrored
      // cell isn't touched and keeps its earlier content.
      m.grille.ecrire(q, e, texte);
      if (!r.triangulaire) m.grille.ecrire(e, q, std::move(texte));
    }
  }
}

void masquer_correlation(MatriceCorrelation& m, const ReglagesCorrelation& r, char sep) {
  const int nv = m.nb_variables();
  for (int q = 1; q <= nv; ++q)
    for (int e = q + 1; e <= nv; ++e) {
      const std::string& t = m.grille.cellule(q, e);
      // Compares the displayed, rounded text: 0.496 shown as 0.50 survives a limit of 0.5 here,
      // though calculer_correlation would blank it. Blanked cells aren't restored, so lowering the
      // limit needs a new calculation.
      if (!est_nombre(t, sep) || std::fabs(lire_nombre(t, sep)) >= r.coef_min) continue;
      m.grille.ecrire(q, e, vide_correlation);
      if (!r.triangulaire) m.grille.ecrire(e, q, vide_correlation);
    }
}

void diagonale_a_un(MatriceCorrelation& m) {
  for (int v = 1; v <= m.nb_variables(); ++v) m.grille.ecrire(v, v, "1");
}

// The mark overwrites the column's cell in row 1, so the text there is lost until the next
// calculation. Names not found, or found at label column 0, are returned.
std::vector<std::string> marquer_colonnes(MatriceCorrelation& m, const std::vector<std::string>& noms) {
  std::vector<std::string> inconnus;
  for (const auto& nom : noms) {
    const int c = indice_grid(m.grille, nom);
    if (c <= 0)
      inconnus.push_back(nom);
    else
      m.grille.ecrire(c, 1, marque_correlation);
  }
  return inconnus;
}

// The same list picks rows and columns, so marking 1, 3 and 5 exports a 3 by 3 square; with no
// mark the whole matrix goes out.
std::string texte_export_correlation(const MatriceCorrelation& m) {
  const GrilleTexte& g = m.grille;
  const int n = g.nb_colonnes();
  std::vector<int> marquees;
  for (int c = 1; c < n; ++c)
    if (g.cellule(c, 1) == marque_correlation) marquees.push_back(c);
  const bool marque = !marquees.empty();
  std::vector<int> colonnes;
  if (marque)
    colonnes = marquees;
  else
    for (int c = 1; c < n; ++c) colonnes.push_back(c);

  std::string t;
  if (marque) t += '\t';
  else t += g.cellule(0, 0) + '\t';
  for (int c : colonnes) t += g.cellule(c, 0) + '\t';
  t += '\n';
  // The first data row carries the marks: its own value reads 1, the others
  // are left empty.
  for (int lig : colonnes) {
    t += g.cellule(0, lig) + '\t';
    for (int c : colonnes) {
      if (lig == 1) t += c == 1 ? "1" : "";
      else t += g.cellule(c, lig);
      t += '\t';
    }
    t += '\n';
  }
  return t;
}

}  // namespace ionaris
