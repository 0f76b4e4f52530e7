#pragma once
// A canvas that keeps every primitive with its device coordinates and the state
// it was drawn with, so that a test can say where a point, a line or a text
// landed, or compare a whole drawing with a short listing.

#include <string>
#include <vector>

#include "diagrams/DiagramCanvas.h"

namespace ionaris {

enum class GenreTrace {
  ligne, polyligne, polygone, rectangle, remplissage, ellipse, texte, texte_rect, image
};

struct Trace {
  GenreTrace genre = GenreTrace::ligne;
  std::vector<Point> points;  // ligne: 2 points; polyligne/polygone: all; texte: the anchor
  Rect rect;                  // rectangle, remplissage, ellipse, texte_rect
  std::string texte;
  Plume plume;
  Brosse brosse;
  Fonte fonte;
  Alignement alignement;
  AlignH alignement_rect = AlignH::gauche;
  ImageRGB image;  // image: the picture, `rect` where it lands
};

class RecordingCanvas : public DiagramCanvas {
 public:
  // Text metrics default to MetriqueApprochee.
  RecordingCanvas() = default;
  explicit RecordingCanvas(const MetriqueTexte& metrique) : metrique_(&metrique) {}

  std::vector<Trace> traces;

  void ligne(Point a, Point b) override;
  void polyligne(std::span<const Point> points) override;
  void polygone(std::span<const Point> points) override;
  void rectangle(const Rect& r) override;
  void remplir_rectangle(const Rect& r) override;
  void ellipse(const Rect& boite) override;
  void texte(int x, int y, std::string_view texte) override;
  void texte_rect(const Rect& r, std::string_view texte, AlignH h) override;
  int largeur_texte(std::string_view texte) override;
  int hauteur_texte(std::string_view texte) override;
  void image(const Rect& cible, const ImageRGB& image) override;

  // The traces of one kind, in drawing order.
  std::vector<const Trace*> de_genre(GenreTrace g) const;
  // The first text trace whose text is `t`, or null.
  const Trace* texte_trouve(std::string_view t) const;
  // One line per trace: kind, coordinates, text, pen/brush colour; for golden listings.
  std::string listing() const;

 private:
  Trace nouvelle(GenreTrace g) const;
  MetriqueApprochee approchee_;
  const MetriqueTexte* metrique_ = nullptr;
  const MetriqueTexte& metrique() const { return metrique_ ? *metrique_ : approchee_; }
};

const char* nom_genre(GenreTrace g);

}  // namespace ionaris
