/*
 * Appends a Trace to `traces` for each primitive drawn, in call order, without producing any
 * picture. The drawing methods share one path: `nouvelle` stamps the kind and the current pen,
 * brush, font and alignment, then the method adds its own geometry or text and pushes the result.
 * The queries `de_genre`, `texte_trouve` and `listing` read that vector back without changing it.
 * Text measuring leaves no trace.
 */
#include "diagrams/RecordingCanvas.h"

#include <cstdio>
#include <sstream>

namespace ionaris {

const char* nom_genre(GenreTrace g) {
  switch (g) {
    case GenreTrace::ligne: return "ligne";
    case GenreTrace::polyligne: return "polyligne";
    case GenreTrace::polygone: return "polygone";
    case GenreTrace::rectangle: return "rectangle";
    case GenreTrace::remplissage: return "remplissage";
    case GenreTrace::ellipse: return "ellipse";
    case GenreTrace::texte: return "texte";
    case GenreTrace::texte_rect: return "texte_rect";
    case GenreTrace::image: return "image";
  }
  return "?";
}

// The state is copied by value, so changing the pen or brush after a primitive leaves the traces
// already stored as they were.
Trace RecordingCanvas::nouvelle(GenreTrace g) const {
  Trace t;
  t.genre = g;
  t.plume = plume_;
  t.brosse = brosse_;
  t.fonte = fonte_;
  t.alignement = alignement_;
  return t;
}

void RecordingCanvas::ligne(Point a, Point b) {
  Trace t = nouvelle(GenreTrace::ligne);
  t.points = {a, b};
  traces.push_back(std::move(t));
}

void RecordingCanvas::polyligne(std::span<const Point> points) {
  Trace t = nouvelle(GenreTrace::polyligne);
  t.points.assign(points.begin(), points.end());
  traces.push_back(std::move(t));
}

void RecordingCanvas::polygone(std::span<const Point> points) {
  Trace t = nouvelle(GenreTrace::polygone);
  t.points.assign(points.begin(), points.end());
  traces.push_back(std::move(t));
}

void RecordingCanvas::rectangle(const Rect& r) {
  Trace t = nouvelle(GenreTrace::rectangle);
  t.rect = r;
  traces.push_back(std::move(t));
}

void RecordingCanvas::remplir_rectangle(const Rect& r) {
  Trace t = nouvelle(GenreTrace::remplissage);
  t.rect = r;
  traces.push_back(std::move(t));
}

void RecordingCanvas::ellipse(const Rect& boite) {
  Trace t = nouvelle(GenreTrace::ellipse);
  t.rect = boite;
  traces.push_back(std::move(t));
}

void RecordingCanvas::texte(int x, int y, std::string_view texte) {
  Trace t = nouvelle(GenreTrace::texte);
  t.points = {{x, y}};
  t.texte = std::string(texte);
  traces.push_back(std::move(t));
}

// The picture is copied with its pixels into the trace, which therefore doesn't depend on the
// caller's image afterwards.
void RecordingCanvas::image(const Rect& cible, const ImageRGB& image) {
  Trace t = nouvelle(GenreTrace::image);
  t.rect = cible;
  t.image = image;
  traces.push_back(std::move(t));
}

void RecordingCanvas::texte_rect(const Rect& r, std::string_view texte, AlignH h) {
  Trace t = nouvelle(GenreTrace::texte_rect);
  t.rect = r;
  t.texte = std::string(texte);
  t.alignement_rect = h;
  traces.push_back(std::move(t));
}

// Measured with the font current at the time of the call, by the metric given to the constructor
// or, without one, by the approximate one.
int RecordingCanvas::largeur_texte(std::string_view texte) { return metrique().largeur(fonte_, texte); }
int RecordingCanvas::hauteur_texte(std::string_view texte) { return metrique().hauteur(fonte_, texte); }

// The pointers aim into `traces`: drawing again may reallocate the vector and leave them dangling,
// so query once the drawing is finished.
std::vector<const Trace*> RecordingCanvas::de_genre(GenreTrace g) const {
  std::vector<const Trace*> r;
  for (const auto& t : traces)
    if (t.genre == g) r.push_back(&t);
  return r;
}

// Compares the whole text, exactly, over both text kinds. The pointer has the same lifetime as
// those of `de_genre`.
const Trace* RecordingCanvas::texte_trouve(std::string_view s) const {
  for (const auto& t : traces)
    if ((t.genre == GenreTrace::texte || t.genre == GenreTrace::texte_rect) && t.texte == s) return &t;
  return nullptr;
}

namespace {
std::string hex(Couleur c) {
  // Eight bytes hold '#', six hexadecimal digits and the final zero: (255, 0, 128) gives
  // "#ff0080".
  char b[8];
  std::snprintf(b, sizeof b, "#%02x%02x%02x", c.r, c.g, c.b);
  return b;
}
}  // namespace

std::string RecordingCanvas::listing() const {
  std::ostringstream o;
  for (const auto& t : traces) {
    o << nom_genre(t.genre);
    for (const auto& p : t.points) o << ' ' << p.x << ',' << p.y;
    // Kinds placed by points skip the rectangle, which they leave at its default value.
    if (t.genre == GenreTrace::rectangle || t.genre == GenreTrace::remplissage ||
        t.genre == GenreTrace::ellipse || t.genre == GenreTrace::texte_rect ||
        t.genre == GenreTrace::image)
      o << ' ' << t.rect.gauche << ',' << t.rect.haut << ',' << t.rect.droite << ',' << t.rect.bas;
    if (t.genre == GenreTrace::image) o << ' ' << t.image.largeur << 'x' << t.image.hauteur;
    if (!t.texte.empty()) o << " \"" << t.texte << '"';
    o << " plume " << hex(t.plume.couleur) << '/' << t.plume.epaisseur
      << (t.plume.mode == ModePlume::masque ? "/m" : "/c");
    // A clear brush prints as "vide" whatever colour it carries, so two listings don't differ by a
    // colour that can't be seen.
    o << " brosse " << (t.brosse.style == StyleBrosse::vide ? std::string("vide") : hex(t.brosse.couleur));
    o << '\n';
  }
  return o.str();
}

}  // namespace ionaris
