#pragma once
// The brush that paints a zone over a diagram window's screen image (Piper, XY,
// Riverside/Wilcox). It keeps the zone in logical units (diagrams/zone_peinte.h);
// what it paints on the image is only what the person sees, and goes at the next
// redraw.
//
//   press:  pinceau.commencer(fenetre, p)        (Ctrl + button, or batch mode)
//   move:   pinceau.peindre(fenetre, p)          (while held)
//   right click with pinceau.actif(): the group dialog in batch mode with
//           dans_zone = pinceau.dans_zone(positions), then pinceau.effacer()

#include <QPoint>
#include <functional>
#include <span>

#include "diagrams/DiagramCanvas.h"
#include "diagrams/groupe_choix.h"
#include "diagrams/zone_peinte.h"

namespace ionaris {

class FenetreDiagramme;

class PinceauZone {
 public:
  // The marker colour the paint is shown in.
  Couleur couleur{2, 1, 255};

  void commencer(FenetreDiagramme& f, QPoint p);
  // A new press without painting yet (the window paints through its own hook).
  void nouveau_trait() { zone_.commencer_trait(); }
  void peindre(FenetreDiagramme& f, QPoint p);
  bool actif() const { return !zone_.vide(); }
  void effacer() { zone_.effacer(); }
  const ZonePeinte& zone() const { return zone_; }

  // The test a batch group dialog asks: any of the analysis's logical points
  // (computed from its values) under the paint; an analysis with none is out.
  using Positions = std::function<std::span<const PointLogique>(int ligne)>;
  DansZone dans_zone(Positions positions) const;

 private:
  ZonePeinte zone_;
};

}  // namespace ionaris
