// The painted zone as strokes of a round brush.
#include "diagrams/zone_peinte.h"

#include <algorithm>

namespace ionaris {

namespace {

double distance2_segment(PointLogique p, PointLogique a, PointLogique b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l2 = dx * dx + dy * dy;
  // A zero-length segment, such as the first point of a stroke, takes t = 0: this avoids a
  // division by 0 and makes the paint a disc around that point.
  double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
  // Holding t in 0 .. 1 rounds the ends: for (0, 0)-(100, 0), the point (105, 0) has t = 1.05,
  // held at 1, so its squared distance is 25, under the 100 allowed.
  t = std::clamp(t, 0.0, 1.0);
  const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return ex * ex + ey * ey;
}

}  // namespace

void ZonePeinte::ajouter(PointLogique p) {
  // Without a previous point to join, the segment starts and ends at p.
  const PointLogique depart = nouveau_trait_ || segments_.empty() ? p : segments_.back().b;
  segments_.push_back({depart, p});
  nouveau_trait_ = false;
}

std::optional<ZonePeinte::Segment> ZonePeinte::dernier_segment() const {
  if (segments_.empty()) return std::nullopt;
  return segments_.back();
}

bool ZonePeinte::contient(PointLogique p) const {
  return std::any_of(segments_.begin(), segments_.end(), [&](const Segment& s) {
    return distance2_segment(p, s.a, s.b) <= rayon * rayon;
  });
}

bool ZonePeinte::contient_un(std::span<const PointLogique> points) const {
  return std::any_of(points.begin(), points.end(), [&](PointLogique p) { return contient(p); });
}

}  // namespace ionaris
