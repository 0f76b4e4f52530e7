// The points of the XY diagram: every analysis read in the unit mode, filtered by
// its group and by the missing-data choice, mapped on the scale grid. The drawing,
// "Zoom tout", the regression and the frequencies all start from here.
#include <algorithm>

#include "core/base/cellules.h"
#include "diagrams/Diag_XY.h"

namespace ionaris {

namespace {

bool colonne_isotope(const std::string& nom) { return nom == "18O" || nom == "2H" || nom == "3H"; }

void etendre(std::optional<double>& mini, std::optional<double>& maxi, double v) {
  // The bounds start from the first value, so that all-negative data and values
  // above any fixed start get a frame that holds them.
  if (!mini || v < *mini) mini = v;
  if (!maxi || v > *maxi) maxi = v;
}

void etendre_positif(std::optional<double>& mini, double v) {
  if (v > 0 && (!mini || v < *mini)) mini = v;
}

}  // namespace

PointsTables DiagXY::points() const {
  if (!ctx_.doc) return {};
  const IonTable ions_defaut;
  return points_xy(*ctx_.doc, ctx_.ions ? *ctx_.ions : ions_defaut, reglages, ctx_.sep);
}

PointsTables points_xy(const Document& doc, const IonTable& ions, const ReglagesXY& r, char sep) {
  PointsTables res;
  const AnalysisTable& t = doc.table;
  const ColonneXY cx = colonne_xy(t, ions, r.colonne_x, r.abs_x);
  const ColonneXY cy = colonne_xy(t, ions, r.colonne_y, r.abs_y);
  const int col_groupe = t.indice_colonne_silencieux("Groupe");
  const AxeXY ax = lire_axe(doc.xy_echelles, ligne_echelle_x, r.log_x, sep);
  const AxeXY ay = lire_axe(doc.xy_echelles, ligne_echelle_y, r.log_y, sep);
  const int n = std::min(t.nb_analyses, TableEtiquettes::indice_max);
  res.points.reserve(static_cast<size_t>(std::max(n, 0)));

  // The style row of each group, found once.
  std::vector<std::pair<std::string, int>> styles;
  auto style_de = [&](const std::string& groupe) {
    const std::string g = rogner(groupe);
    for (const auto& [nom, ligne] : styles)
      if (nom == g) return ligne;
    int ligne = ligne_style(doc.xy_styles, g);
    if (ligne > 0 && est_vide(doc.xy_styles.cellule(col_affiche, ligne))) ligne = -ligne;
    styles.emplace_back(g, ligne);
    return ligne;
  };

  for (int l = 1; l <= n; ++l) {
    const bool rx = cellule_remplie(t, cx, l), ry = cellule_remplie(t, cy, l);
    if (rx && ry) ++res.remplis;
    PointXY p;
    p.ligne = l;
    p.x_rempli = rx;
    p.y_rempli = ry;
    int s = col_groupe >= 0 ? style_de(t.cellule(col_groupe, l)) : -1;
    const bool affiche_groupe = s > 0;
    p.x = valeur_xy(t, cx, l, r.unites, true, sep);
    p.y = valeur_xy(t, cy, l, r.unites, false, sep);
    if (colonne_isotope(cx.nom) && !rx) s = 0;
    if (!rx && r.eviter_manquantes) {
      s = 0;
      ++res.vides_x;
    }
    if (colonne_isotope(cy.nom) && !ry) s = 0;
    if (!ry && r.eviter_manquantes) {
      s = 0;
      ++res.vides_y;
    }
    p.style = s;
    p.trace = s > 0 && affiche_groupe;
    if (p.trace) {
      etendre(res.min_x, res.max_x, p.x);
      etendre(res.min_y, res.max_y, p.y);
      etendre_positif(res.min_pos_x, p.x);
      etendre_positif(res.min_pos_y, p.y);
    }
    p.p = {position_x(ax, p.x), position_y(ay, p.y)};
    res.points.push_back(p);
  }
  return res;
}

}  // namespace ionaris
