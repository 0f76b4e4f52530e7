#pragma once
// A zone painted with a thick brush over a diagram, to give one group (or one
// label choice) to every analysis under the paint.
//
// The zone is kept in the diagram's logical units (thousandths of the page width,
// y downwards, without the print shift), and an analysis is in it when its
// position, computed from its own values in those units, lies under a stroke:
// the answer is the same at every page size and zoom, and never depends on the
// colours of a picture. What the window paints on its screen image is only what
// the person sees.
//
// How a window uses it (Piper, XY and Riverside/Wilcox alike):
//   press (Ctrl + left/right button, or left button in "Affectation par lot"):
//       zone.commencer_trait(); then as for a move
//   move while held:
//       zone.ajouter({page.mid(x), page.mid(y)});
//       paint zone.dernier_segment() on the screen image, pen width
//       page.dim(ZonePeinte::largeur_pinceau), round caps, marker colour
//   right click with !zone.vide(): open the group dialog in batch mode with
//       dans_zone = [&](int ligne) { return zone.contient_un(positions(ligne)); }
//       where positions(ligne) gives the analysis's logical points (see
//       positions_piper and, for the other diagrams, their own value-to-unit
//       conversion); then zone.effacer() and redraw.

#include <optional>
#include <span>
#include <vector>

namespace ionaris {

struct PointLogique {
  double x = 0, y = 0;
  bool operator==(const PointLogique&) const = default;
};

class ZonePeinte {
 public:
  // The brush: dim(20) wide, so a point within 10 units of a stroke is under it.
  static constexpr int largeur_pinceau = 20;
  static constexpr double rayon = largeur_pinceau / 2.0;

  // A new press: the next point starts a stroke of its own.
  void commencer_trait() { nouveau_trait_ = true; }
  // A mouse position; joined to the previous one of the same stroke, so a fast
  // mouse leaves no gaps.
  void ajouter(PointLogique p);
  // The piece just added (one point twice for the first of a stroke).
  struct Segment {
    PointLogique a, b;
  };
  std::optional<Segment> dernier_segment() const;

  bool vide() const { return segments_.empty(); }
  void effacer() {
    segments_.clear();
    nouveau_trait_ = true;
  }
  const std::vector<Segment>& segments() const { return segments_; }

  // Under the paint: within `rayon` of a segment (its ends included).
  bool contient(PointLogique p) const;
  // Any of several points of one analysis (Piper: cation, anion, diamond).
  bool contient_un(std::span<const PointLogique> points) const;

 private:
  std::vector<Segment> segments_;
  bool nouveau_trait_ = true;
};

}  // namespace ionaris
