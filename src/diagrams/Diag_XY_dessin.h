#pragma once
// Pieces of the XY drawing, each called once by traite_canvas in its order.

#include <string>

#include "diagrams/Diag_XY.h"

namespace ionaris {

inline constexpr Couleur marine{0, 0, 128};

struct EtatDessinXY {
  DiagramCanvas& canvas;
  const DiagramPage& page;
  const ReglagesXY& r;
  const ContexteDessin& ctx;
  const Document& doc;
  AxeXY ax, ay;
  ContexteGroupes groupes;
  ResultatDessin& res;
  int largeur = 0, hauteur = 0;  // device size of the surface

  Couleur couleur(Couleur c) const { return couleur_texte(c, r.couleur); }
  std::string message(int n) const;
  // A data point to device units.
  Point vers_ecran(double x, double y) const;
  Point ecran(Point logique) const { return {page.dim(logique.x), page.dim(logique.y)}; }
};

void dessiner_titres_xy(EtatDessinXY& e);
void dessiner_axe_x(EtatDessinXY& e);
void dessiner_axe_y(EtatDessinXY& e);
void dessiner_points_xy(EtatDessinXY& e, const PointsTables& pts);
void dessiner_legende_xy(EtatDessinXY& e);
void dessiner_titres_axes(EtatDessinXY& e);

// The lines: extra lines of the grid (with the band), bisector, free segment, classes.
void dessiner_droites(EtatDessinXY& e);
// The angle of line `ligne` of the grid on these axes: its slope on the page, or
// the angle the grid holds for a vertical line.
int angle_droite(const GrilleTexte& droites, int ligne, const AxeXY& ax, const AxeXY& ay, char sep);
void dessiner_bissectrice(EtatDessinXY& e);
void dessiner_segment_libre(EtatDessinXY& e);
void dessiner_frequences(EtatDessinXY& e, const Frequences& f);

}  // namespace ionaris
