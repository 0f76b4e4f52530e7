#pragma once
// The drawing surface every diagram paints on, in device units. The same few
// primitives serve the screen image, the printer, SVG/PDF and our own metafile
// writers, so that a diagram looks the same wherever it lands.
//
// The current pen, brush, font and text alignment live in the canvas (as the
// toolkit canvases do); a primitive uses the state at the moment it is called.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ionaris {

struct Couleur {
  std::uint8_t r = 0, g = 0, b = 0;

  constexpr Couleur() = default;
  constexpr Couleur(int rouge, int vert, int bleu)
      : r(static_cast<std::uint8_t>(rouge)), g(static_cast<std::uint8_t>(vert)),
        b(static_cast<std::uint8_t>(bleu)) {}
  // The toolkit's colour value: red + 256 × green + 65536 × blue.
  static constexpr Couleur depuis_entier(std::int64_t v) {
    return Couleur(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                   static_cast<int>((v >> 16) & 0xFF));
  }
  constexpr std::int32_t en_entier() const { return r + 256 * g + 65536 * b; }
  constexpr bool operator==(const Couleur&) const = default;
};

inline constexpr Couleur noir{0, 0, 0};
inline constexpr Couleur blanc{255, 255, 255};

struct Point {
  int x = 0, y = 0;
  constexpr bool operator==(const Point&) const = default;
};

// Left/top inclusive, right/bottom exclusive, as the toolkit rectangles.
struct Rect {
  int gauche = 0, haut = 0, droite = 0, bas = 0;
  constexpr int largeur() const { return droite - gauche; }
  constexpr int hauteur() const { return bas - haut; }
  constexpr bool operator==(const Rect&) const = default;
};

// A picture of largeur × hauteur pixels, row by row from the top.
struct ImageRGB {
  int largeur = 0, hauteur = 0;
  std::vector<Couleur> pixels;
  ImageRGB() = default;
  ImageRGB(int l, int h, Couleur fond = blanc)
      : largeur(l), hauteur(h), pixels(static_cast<size_t>(l) * static_cast<size_t>(h), fond) {}
  Couleur& at(int x, int y) { return pixels[static_cast<size_t>(y) * largeur + x]; }
  const Couleur& at(int x, int y) const { return pixels[static_cast<size_t>(y) * largeur + x]; }
};

enum class StylePlume { plein, tirets, points, tiret_point, tiret_point_point };
// masque: the pen (and what it outlines or fills) is ANDed with what lies below,
// so that lines drawn over coloured fills darken them rather than hide them.
enum class ModePlume { copie, masque };
enum class StyleBrosse { plein, vide };

struct Plume {
  Couleur couleur = noir;
  int epaisseur = 1;  // device units
  StylePlume style = StylePlume::plein;
  ModePlume mode = ModePlume::copie;
  bool operator==(const Plume&) const = default;
};

struct Brosse {
  Couleur couleur = blanc;
  StyleBrosse style = StyleBrosse::plein;
  bool operator==(const Brosse&) const = default;
};

struct Fonte {
  std::string nom = "ARIAL";
  int hauteur = 16;  // cell height (ascent + descent) in device units
  Couleur couleur = noir;
  bool gras = false;
  bool italique = false;
  int orientation = 0;   // tenths of a degree, counter-clockwise
  int resolution = 96;   // dots per inch, for sizes given in points
  // Height for a size in points at the font's resolution.
  void fixer_taille_points(int points) { hauteur = (points * resolution + 36) / 72; }
  bool operator==(const Fonte&) const = default;
};

enum class AlignH { gauche, centre, droite };
enum class AlignV { haut, base, bas };

struct Alignement {
  AlignH h = AlignH::gauche;
  AlignV v = AlignV::haut;
  bool operator==(const Alignement&) const = default;
};

class DiagramCanvas {
 public:
  virtual ~DiagramCanvas() = default;

  // --- state ---------------------------------------------------------------
  Plume& plume() { return plume_; }
  const Plume& plume() const { return plume_; }
  Brosse& brosse() { return brosse_; }
  const Brosse& brosse() const { return brosse_; }
  Fonte& fonte() { return fonte_; }
  const Fonte& fonte() const { return fonte_; }
  Alignement& alignement() { return alignement_; }
  const Alignement& alignement() const { return alignement_; }
  Point position() const { return position_; }

  // --- primitives ------------------------------------------------------------
  void deplacer(int x, int y) { position_ = {x, y}; }
  // A line from the current position, which then moves to (x, y).
  void ligne_vers(int x, int y) {
    ligne(position_, {x, y});
    position_ = {x, y};
  }
  virtual void ligne(Point a, Point b) = 0;
  virtual void polyligne(std::span<const Point> points) = 0;
  // Filled with the brush, outlined with the pen.
  virtual void polygone(std::span<const Point> points) = 0;
  virtual void rectangle(const Rect& r) = 0;
  // The brush alone, without the pen and regardless of its mode.
  virtual void remplir_rectangle(const Rect& r) = 0;
  virtual void ellipse(const Rect& boite) = 0;
  // Text at a point with the current alignment and the font's orientation; a
  // solid brush paints the text's background box in its colour, a clear brush
  // leaves the background as it is.
  virtual void texte(int x, int y, std::string_view texte) = 0;
  // One line of text inside a rectangle, centred vertically, aligned as asked.
  virtual void texte_rect(const Rect& r, std::string_view texte, AlignH h) = 0;
  virtual int largeur_texte(std::string_view texte) = 0;
  virtual int hauteur_texte(std::string_view texte) = 0;
  // A picture stretched over `cible` pixel for pixel, without smoothing, in copy
  // mode: a field of many small cells painted in one go. Vector outputs keep it as
  // one embedded picture among their shapes.
  virtual void image(const Rect& cible, const ImageRGB& image) = 0;

 protected:
  Plume plume_;
  Brosse brosse_;
  Fonte fonte_;
  Alignement alignement_;
  Point position_;
};

// Text metrics a metafile writer cannot compute itself: the render layer gives the
// real ones; `MetriqueApprochee` is the fallback without fonts.
class MetriqueTexte {
 public:
  virtual ~MetriqueTexte() = default;
  virtual int largeur(const Fonte& fonte, std::string_view texte) const = 0;
  virtual int hauteur(const Fonte& fonte, std::string_view texte) const = 0;
  // The character (em) height of the font whose cell height is fonte.hauteur. The
  // metafiles state their fonts by it, as a negative height: a cell height leaves
  // players free to read it as an em size, and letters then come out too large.
  virtual int hauteur_em(const Fonte& fonte) const;
};

// Widths from a fixed ratio of the height: good enough for layout without fonts,
// and stable, which is what tests want.
class MetriqueApprochee : public MetriqueTexte {
 public:
  int largeur(const Fonte& fonte, std::string_view texte) const override;
  int hauteur(const Fonte& fonte, std::string_view texte) const override;
};

// UTF-8 characters, not bytes.
int nombre_caracteres_utf8(std::string_view texte);

}  // namespace ionaris
