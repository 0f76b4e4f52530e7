#pragma once
// The parts of one irrigation drawing, in the order they are painted.

#include "core/table/Document.h"
#include "diagrams/Graph_divers.h"

namespace ionaris {

class MessageCatalogue;

struct EtatDivers {
  DiagramCanvas& canvas;
  DiagramPage& page;
  const ReglagesDivers& r;
  EchelleDivers echelle;
  ContexteGroupes groupes;
  ResultatDessin& res;
  const MessageCatalogue* messages = nullptr;

  // A colour through the window's colour mode.
  Couleur couleur(Couleur c) const { return couleur_texte(c, r.couleur); }
  // A value point (µS/cm, quantity) in logical units.
  Point logique(double x, double y) const { return {echelle.x(x), echelle.y(y)}; }
  Point ecran(Point logique) const { return {page.dim(logique.x), page.dim(logique.y)}; }
};

// "Titre" and "Titre 2"; the font then stays the title's for the frame's texts.
void dessiner_titres(EtatDivers& e);
// The axis titles and class names of the type, the axes, then the class lines.
void dessiner_fond(EtatDivers& e);
// The waters with a shown group: symbol, label, record.
void dessiner_points_divers(EtatDivers& e, const Document& doc, const EauxIrrigation& eaux);
void dessiner_legende_divers(EtatDivers& e, const Document& doc);

}  // namespace ionaris
