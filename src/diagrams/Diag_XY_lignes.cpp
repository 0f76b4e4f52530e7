// The straight lines of the XY diagram: the six lines of the grid with their
// band and text, the bisector, the free segment, and the frequency classes.
#include <algorithm>
#include <cmath>

#include "core/base/cellules.h"
#include "diagrams/Diag_XY_dessin.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {

namespace {

// The band: ± the half-width in Y data units around the line, the same vertical
// width at every slope, laid in mask mode so that the line shows through it.
void bande(EtatDessinXY& e, const Segment& s, double demi) {
  // The corners run along the lower edge and back along the upper one, so the outline does not
  // cross itself. The offset is applied to data values before mapping: a line at y = 50 with a
  // half-width of 5 has its edges at 45 and 55.
  const Point pts[4] = {e.vers_ecran(s.x1, s.y1 - demi), e.vers_ecran(s.x2, s.y2 - demi),
                        e.vers_ecran(s.x2, s.y2 + demi), e.vers_ecran(s.x1, s.y1 + demi)};
  DiagramCanvas& cv = e.canvas;
  const Couleur c = e.couleur(e.r.ligne6.couleur_bande);
  cv.plume() = Plume{c, 1, StylePlume::plein, ModePlume::masque};
  cv.brosse() = Brosse{c, StyleBrosse::plein};
  cv.polygone(pts);
  // The canvas keeps its brush between calls, so it is left hollow here; otherwise the next closed
  // shape could be filled with the band's colour.
  cv.brosse().style = StyleBrosse::vide;
}

// `position` is in logical units and is converted here, while `angle` is passed on multiplied by
// ten (45 becomes 450). Bold is switched off again at the end because the font is shared with
// whatever is drawn next.
void texte_ligne(EtatDessinXY& e, Point position, int angle, Couleur c, const std::string& t) {
  DiagramCanvas& cv = e.canvas;
  cv.fonte().hauteur = e.page.dim(e.r.taille_titre);
  cv.fonte().gras = e.r.gras;
  const Point p = e.ecran(position);
  texte_oriente(cv, p.x, p.y, ModePlume::copie, StyleBrosse::vide, blanc, c, angle * 10, t);
  cv.fonte().gras = false;
}

// The part of a logical segment inside the frame (Liang-Barsky); false when none.
bool dans_le_cadre(Point& a, Point& b) {
  // The segment is a + t·(b − a), and [t0, t1] is the part still inside after each border. From
  // (0, 500) to (200, 500), the left border gives t = −100 / −200 = 0.5, so the kept part starts
  // at x = 100.
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {static_cast<double>(a.x - origine_x), static_cast<double>(origine_x + longueur_axe - a.x),
                       static_cast<double>(a.y - (origine_y - longueur_axe)),
                       static_cast<double>(origine_y - a.y)};
  for (int i = 0; i < 4; ++i) {
    // The segment is parallel to this border, so there is no crossing to compute and dividing
    // would be by zero. It is either wholly outside, or this border sets no limit.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means the segment enters through this border, which can only raise t0; a
    // positive p means it leaves, which can only lower t1.
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  // Both new ends are measured from the original start, so it is copied before `a` is overwritten.
  const Point a0 = a;
  a = {static_cast<int>(std::lround(a0.x + t0 * dx)), static_cast<int>(std::lround(a0.y + t0 * dy))};
  b = {static_cast<int>(std::lround(a0.x + t1 * dx)), static_cast<int>(std::lround(a0.y + t1 * dy))};
  return true;
}

}  // namespace

// The angle is taken from the mapped positions, so it changes with the scales as well as with the
// segment. When both ends round to the same logical x, the line counts as vertical and the angle
// stored in the grid is used instead.
int angle_droite(const GrilleTexte& g, int l, const AxeXY& ax, const AxeXY& ay, char sep) {
  const Segment s = lire_segment(g, l, sep);
  const Point a{position_x(ax, s.x1), position_y(ay, s.y1)};
  const Point b{position_x(ax, s.x2), position_y(ay, s.y2)};
  if (b.x != a.x) return angle_logique(a, b);
  return static_cast<int>(lire_entier(g.cellule(dr_angle, l)));
}

void dessiner_droites(EtatDessinXY& e) {
  const GrilleTexte& g = e.doc.xy_droites;
  const char sep = e.ctx.sep;
  // The sign of the half-width is ignored, and 0 means no band.
  const double demi = std::fabs(lire_nombre(e.r.ligne6.demi_bande, sep));
  for (int l = 1; l <= 6 && l < g.nb_lignes() && g.nb_colonnes() > dr_yt; ++l) {
    if (rogner(g.cellule(dr_affiche, l)) != "x") continue;
    const Segment s = lire_segment(g, l, sep);
    const Couleur c = e.couleur(Couleur::depuis_entier(lire_entier(g.cellule(dr_couleur, l))));
    const Point a{position_x(e.ax, s.x1), position_y(e.ay, s.y1)};
    const Point b{position_x(e.ax, s.x2), position_y(e.ay, s.y2)};
    // A line kept from another frame is shown only where it crosses this one.
    Point ac = a, bc = b;
    if (dans_le_cadre(ac, bc)) {
      // The band comes before the line so that the line stays on top. `bande` works in data units,
      // so the clipped ends are turned back into values with valeur_x and valeur_y.
      if (demi > 0)
        bande(e, {valeur_x(e.ax, ac.x), valeur_y(e.ay, ac.y), valeur_x(e.ax, bc.x), valeur_y(e.ay, bc.y)},
              demi);
      int ep = static_cast<int>(lire_entier(g.cellule(dr_ep, l)));
      // A thickness read as 0 stands for the default of 3.
      if (ep == 0) ep = 3;
      e.canvas.plume() = Plume{c, ep, StylePlume::plein, ModePlume::copie};
      e.canvas.ligne(e.ecran(ac), e.ecran(bc));
    }
    // The angle comes from the whole segment, not the clipped part, and the text is written even
    // when the line itself misses the frame.
    const int angle = angle_droite(g, l, e.ax, e.ay, sep);
    const Point t{static_cast<int>(lire_entier(g.cellule(dr_xt, l))),
                  static_cast<int>(lire_entier(g.cellule(dr_yt, l)))};
    const std::string texte = g.cellule(dr_texte, l);
    // Position (0, 0) means the text has not been placed, so nothing is written.
    if (!est_vide(texte) && !(t.x == 0 && t.y == 0)) texte_ligne(e, t, angle, c, texte);
  }
}

// Only the stretch of y = x common to both ranges is wanted. With x from 0 to 100 and y from −50
// to 80, it runs from (0, 0) to (80, 80).
void dessiner_bissectrice(EtatDessinXY& e) {
  const double v = std::max(e.ax.mini, e.ay.mini);
  const double w = std::min(e.ax.maxi, e.ay.maxi);
  e.canvas.plume() = Plume{e.couleur(e.r.couleur_grille), std::max(1, e.r.epaisseur),
                           StylePlume::plein, ModePlume::copie};
  e.canvas.ligne(e.vers_ecran(v, v), e.vers_ecran(w, w));
}

void dessiner_segment_libre(EtatDessinXY& e) {
  const SegmentLibre& s = e.r.seg;
  const Couleur c = e.couleur(s.couleur);
  e.canvas.plume() = Plume{c, std::max(1, s.epaisseur), StylePlume::plein, ModePlume::copie};
  e.canvas.ligne(e.ecran(s.debut), e.ecran(s.fin));
  // The ends are logical positions, so the axes are needed to work out the equation. When there is
  // none, the text takes the angle kept in the settings.
  const auto equation = equation_segment(s.debut, s.fin, e.ax, e.ay, e.ctx.sep);
  const int angle = equation ? equation->angle : s.angle_texte;
  if (!(s.texte_position.x == 0 && s.texte_position.y == 0))
    texte_ligne(e, s.texte_position, angle, c, s.texte);
}

void dessiner_frequences(EtatDessinXY& e, const Frequences& f) {
  const ReglagesFrequences& r = e.r.frequences;
  StyleSymbole style;
  style.taille = r.taille;
  style.polyg = r.cotes;
  style.penche = false;
  style.plein = true;
  style.epaisseur = 1;
  style.croix = false;
  const BordFond couleurs{e.couleur(r.bord), e.couleur(r.fond)};
  DiagramCanvas& cv = e.canvas;
  for (const Classe& c : f.classes) {
    // Class centres are read on the X axis and percentages on the Y axis, so the current scales
    // decide where each class lands.
    const Point p = e.vers_ecran(c.centre, c.pourcentage);
    if (e.r.histogramme) {
      const int s = e.page.dim(r.taille);
      cv.brosse() = Brosse{couleurs.fond, StyleBrosse::plein};
      cv.plume() = Plume{couleurs.bord, 1, StylePlume::plein, ModePlume::copie};
      // The bar stands on the X axis and reaches up to the point, with the symbol size as its
      // half-width.
      cv.rectangle({p.x - s, p.y, p.x + s, e.page.dim(origine_y)});
    } else {
      dessiner_symbole(cv, e.page, p.x, p.y, style, couleurs);
    }
  }
  cv.brosse().style = StyleBrosse::vide;
}

}  // namespace ionaris
