/*
 * Turns a logical mouse position into a drawn row, a moved label or a pair of data values. The
 * rows from lignes_tracees are those point_proche_xy searches, using positions held in the
 * document's label table.
 */
#include "diagrams/Diag_XY_souris.h"

namespace ionaris {

std::vector<int> lignes_tracees(const PointsTables& pts, bool panneau_frequences) {
  std::vector<int> v;
  if (panneau_frequences || pts.remplis == 0) return v;
  for (const PointXY& p : pts.points)
    if (p.trace) v.push_back(p.ligne);
  return v;
}

int point_proche_xy(const Document& doc, const std::vector<int>& lignes, Point m, bool etiquettes) {
  long long meilleur = etiquettes ? limite_etiquette_xy : limite_point_xy;
  int choisi = 0;
  for (int l : lignes) {
    if (!TableEtiquettes::indice_valide(l) || l > doc.table.nb_analyses) continue;
    const EtiquetteAnalyse& e = doc.xy_etiquettes[l];
    const long long dx = (etiquettes ? e.etiquette_x : e.point_x) - m.x;
    const long long dy = (etiquettes ? e.etiquette_y : e.point_y) - m.y;
    const long long d = dx * dx + dy * dy;
    // Strict comparison keeps the first of equals and excludes the limit: for labels, 31 units
    // away (961) is accepted and 32 (1024) is not.
    if (d < meilleur) {
      meilleur = d;
      choisi = l;
    }
  }
  return choisi;
}

void deplacer_etiquette_xy(Document& doc, int ligne, Point m) {
  if (!TableEtiquettes::indice_valide(ligne)) return;
  EtiquetteAnalyse& e = doc.xy_etiquettes[ligne];
  e.deplacee = true;
  e.etiquette_x = m.x;
  // Released at y = 500, the label stores 496, and the drawing puts the leader's elbow at 501.
  e.etiquette_y = m.y - 4;
}

ValeursPosition valeurs_position(const Document& doc, const ReglagesXY& r, Point m, char sep) {
  const AxeXY ax = lire_axe(doc.xy_echelles, ligne_echelle_x, r.log_x, sep);
  const AxeXY ay = lire_axe(doc.xy_echelles, ligne_echelle_y, r.log_y, sep);
  return {valeur_x(ax, m.x), valeur_y(ay, m.y)};
}

}  // namespace ionaris
