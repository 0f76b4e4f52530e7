// The three quantities of a ternary diagram and the place of a water.
#include "diagrams/ternaire_valeurs.h"

#include <cmath>

#include "core/base/cellules.h"
#include "core/chimie/lecture_cellule.h"

namespace ionaris {

namespace {

const double sin60 = std::sqrt(3.0) / 2.0;
// Percentages beyond this lie several page widths away.
constexpr double pourcentage_limite = 1000;

// Reads with a point as decimal mark, whatever separator the table cells use.
double facteur(const std::string& s) { return lire_nombre(rogner(s), '.'); }

}  // namespace

// Gathers per quantity all that doesn't depend on the row. Factor 2, divisor 4, unit 3 and mass 40
// give 0.5 / 40 = 0.0125; unit 2 with a 'Q' constant of -2 gives 0.025. A divisor of 0 is skipped.
ColonnesTernaire colonnes_ternaire(const AnalysisTable& table, const DescriptionTernaire& d,
                                   const IonTable& ions) {
  ColonnesTernaire c;
  for (size_t i = 0; i < 3; ++i) {
    const std::string& nom = d.grandeurs[i];
    c.col[i] = table.indice_colonne_silencieux(nom);
    double k = facteur(d.facteurs[i]);
    const double div = facteur(d.diviseurs[i]);
    if (div != 0) k /= div;
    const long long unite = std::llround(facteur(d.indices[i]));
    if (unite == 2 || unite == 3) {
      const double m = ions.masse(nom);
      // Without a mass the conversion can't be done; the quantity is marked, and place_ternaire
      // then refuses every row.
      if (m == 0) {
        c.utilisable[i] = false;
      } else {
        k /= m;
        if (unite == 2) k *= std::abs(ions.constante_ion('Q', nom));
      }
    }
    c.coef[i] = k;
  }
  return c;
}

std::optional<PlaceTernaire> place_ternaire(const AnalysisTable& table, const ColonnesTernaire& c,
                                            int ligne, char sep, bool symetrie) {
  double v[3];
  for (size_t i = 0; i < 3; ++i) {
    if (!c.utilisable[i]) return std::nullopt;
    // A quantity without a column counts as 0, which puts the point on a side of the triangle.
    v[i] = c.col[i] < 0 ? 0.0 : lire_nombre_cellule(table.cellule(c.col[i], ligne), sep) * c.coef[i];
  }
  const double s = v[0] + v[1] + v[2];
  if (!std::isfinite(s) || s <= 0) return std::nullopt;
  const double p = v[1] / s * 100, q = v[2] / s * 100;
  // Negative values can nearly cancel the sum: -10, 10 and 0.5 give s = 0.5 and p = 2000, which is
  // refused.
  if (!std::isfinite(p) || !std::isfinite(q) || std::abs(p) > pourcentage_limite ||
      std::abs(q) > pourcentage_limite)
    return std::nullopt;
  PlaceTernaire r;
  // The corners are (50, 900) for the first quantity alone, (950, 900) for the second and about
  // (500, 120.6) for the third.
  r.zone = {50 + 9 * (p + q / 2), 900 - 9 * q * sin60};
  r.affichee = r.zone;
  r.p = p;
  r.q = q;
  // With p = 20 and q = 30, p becomes 50 and x goes from 365 to 635, where p = 50 would place it.
  // The zone keeps the unmirrored point.
  if (symetrie) {
    // Exchanging the two lower quantities mirrors the point.
    r.p = 100 - p - q;
    r.affichee.x = 1000 - r.zone.x;
  }
  return r;
}

PlacesTernaires places_ternaires(const AnalysisTable& table, const DescriptionTernaire& d,
                                 const IonTable& ions, char sep) {
  PlacesTernaires r;
  const ColonnesTernaire c = colonnes_ternaire(table, d, ions);
  const int n = table.nb_analyses;
  // Slot 0 stays empty so that places has the same index as the table rows, which start at 1.
  r.places.resize(static_cast<size_t>(std::max(n, 0)) + 1);
  for (int l = 1; l <= n; ++l) {
    r.places[static_cast<size_t>(l)] = place_ternaire(table, c, l, sep, d.inverse);
    if (!r.places[static_cast<size_t>(l)]) r.exclues.push_back(l);
  }
  return r;
}

std::string message_exclues(const AnalysisTable& table, const std::vector<int>& exclues,
                            const std::string& debut) {
  if (exclues.empty()) return {};
  const int cn = table.indice_colonne_silencieux("n");
  std::string m = debut;
  constexpr size_t montrees = 40;
  for (size_t i = 0; i < exclues.size() && i < montrees; ++i) {
    const std::string n = cn >= 0 ? rogner(table.cellule(cn, exclues[i])) : std::string();
    m += (i ? ", " : " ") + (n.empty() ? std::to_string(exclues[i]) : n);
  }
  // The number is the total, not the rest: 45 rows show 40 names, then "… (45)".
  if (exclues.size() > montrees) m += ", … (" + std::to_string(exclues.size()) + ")";
  return m;
}

void preparer_table_ternaire(AnalysisTable& table) {
  const int cg = table.indice_colonne_silencieux("Groupe");
  const int cp = table.indice_colonne_silencieux("Piper");
  bool une_etiquette = false;
  for (int l = 1; l <= table.nb_analyses; ++l) {
    if (cg >= 0 && est_vide(table.cellule(cg, l))) table.ecrire(cg, l, "1");
    if (cp >= 0 && !est_vide(table.cellule(cp, l))) une_etiquette = true;
  }
  // One filled cell is enough to leave the whole column alone; "CA" is written only when it is
  // entirely blank.
  if (cp < 0 || une_etiquette) return;
  for (int l = 1; l <= table.nb_analyses; ++l) table.ecrire(cp, l, "CA");
}

}  // namespace ionaris
