/*
 * Drawing helpers that work by setting the canvas state, issuing primitives and restoring part of
 * that state. `debut_traite_canvas` sets the page and the starting pen, brush and font; the text,
 * polygon and title helpers then draw on that basis. What a helper doesn't put back stays in force
 * for the next drawing call, so their order matters. The gradient stands apart: it computes its
 * bands with `MulDiv`, then fills them one by one.
 */
#include "diagrams/dessin_commun.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace ionaris {

// The position is converted by `page.dim`, so callers pass logical units. The brush style stays
// clear on return.
void ecrire_texte(DiagramCanvas& canvas, const DiagramPage& page, int x, int y,
                  std::string_view texte, char horizontal, char vertical) {
  const Alignement avant = canvas.alignement();
  canvas.brosse().style = StyleBrosse::vide;
  Alignement a;
  a.h = horizontal == 'c' ? AlignH::centre : horizontal == 'g' ? AlignH::droite : AlignH::gauche;
  a.v = vertical == 'h' ? AlignV::bas : vertical == 'L' ? AlignV::base : AlignV::haut;
  canvas.alignement() = a;
  canvas.texte(page.dim(x), page.dim(y), texte);
  canvas.alignement() = avant;
}

void texte_oriente(DiagramCanvas& canvas, int x, int y, ModePlume mode, StyleBrosse style,
                   Couleur couleur_brosse, Couleur couleur_fonte, int angle,
                   std::string_view texte, int resolution_imprimante) {
  // An empty text returns before any state is touched, so the font colour isn't changed either.
  if (texte.empty()) return;
  const Brosse brosse_avant = canvas.brosse();
  const ModePlume mode_avant = canvas.plume().mode;
  canvas.plume().mode = mode;
  canvas.brosse().style = style;
  canvas.brosse().couleur = couleur_brosse;
  canvas.fonte().couleur = couleur_fonte;
  if (angle != 0) {
    const Fonte fonte_avant = canvas.fonte();
    // The first character gives the height, as the turned font is made from it.
    std::size_t n = 1;
    while (n < texte.size() && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80) ++n;
    // Measured before the font is turned, on one whole UTF-8 character: for "é", two bytes, `n` is
    // 2.
    const int h = canvas.hauteur_texte(texte.substr(0, n));
    canvas.fonte().hauteur = h;
    canvas.fonte().orientation = angle;
    canvas.texte(x, y, texte);
    // Brings back the height and orientation changed for this text.
    canvas.fonte() = fonte_avant;
    canvas.fonte().couleur = couleur_fonte;
  } else {
    canvas.fonte().resolution = resolution_imprimante;
    // The box height comes from "M", not from the text, so lines in the same font get equal boxes
    // whatever their letters.
    const Rect r{x, y, x + canvas.largeur_texte(texte), y + canvas.hauteur_texte("M")};
    canvas.texte_rect(r, texte, AlignH::centre);
  }
  canvas.brosse() = brosse_avant;
  canvas.plume().mode = mode_avant;
}

std::vector<Point> sommets_polygone_regulier(int n, int cx, int cy, int rayon, double rotation) {
  std::vector<Point> p;
  if (n <= 0) return p;
  p.reserve(static_cast<std::size_t>(n));
  const double pi = std::numbers::pi;
  for (int k = 0; k < n; ++k) {
    // The half step π/n lays a side flat at the bottom when the rotation is 0. For a square of
    // radius 100 around (0, 0), the first angle is 135°, giving (-71, 71), lower left as y grows
    // downwards; the last is 45°, giving (71, 71).
    const double theta = k * 2 * pi / n + rotation + pi / 2 + pi / n;
    p.push_back({static_cast<int>(std::lround(std::cos(theta) * rayon + cx)),
                 static_cast<int>(std::lround(rayon * std::sin(theta) + cy))});
  }
  return p;
}

void polygone_regulier(DiagramCanvas& canvas, int n, int cx, int cy, int rayon, double rotation) {
  const auto p = sommets_polygone_regulier(n, cx, cy, rayon, rotation);
  if (!p.empty()) canvas.polygone(p);
}

void debut_traite_canvas(DiagramCanvas& canvas, DiagramPage& page, char mode, int largeur,
                         int hauteur, bool remplir_fond, const std::string& face,
                         int resolution_imprimante) {
  page.fixer_page(largeur, hauteur);
  // The background is filled with this solid white brush, before the pen goes to mask mode.
  canvas.brosse() = Brosse{blanc, StyleBrosse::plein};
  if (remplir_fond) canvas.remplir_rectangle({0, 0, largeur, hauteur});
  canvas.fonte().resolution = resolution_imprimante;
  canvas.plume() = Plume{noir, 1, StylePlume::plein, ModePlume::masque};
  canvas.fonte().nom = face.empty() ? std::string("ARIAL") : face;
  canvas.fonte().couleur = noir;
  if (mode == mode_ecran) {
    // A clear brush: in mask mode the white fill would change nothing anyway.
    const Brosse b = canvas.brosse();
    canvas.brosse().style = StyleBrosse::vide;
    canvas.rectangle({0, 0, page.dim(1000), page.dim(page.mid(hauteur))});
    // Back to solid white, so the drawing starts with the same brush in screen mode as in the
    // others.
    canvas.brosse() = b;
  }
}

// Height, weight and the zero angle stay in the font afterwards; the brush is put back.
void dessiner_titre(DiagramCanvas& canvas, const DiagramPage& page, std::string_view texte,
                    int y_haut, int taille, bool gras) {
  canvas.fonte().hauteur = page.dim(taille);
  canvas.fonte().gras = gras;
  canvas.fonte().orientation = 0;
  const Brosse b = canvas.brosse();
  canvas.brosse().style = StyleBrosse::vide;
  canvas.texte_rect({0, page.dim(y_haut), page.PageWidth, page.dim(y_haut + taille)}, texte,
                    AlignH::centre);
  canvas.brosse() = b;
}

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  // The product is taken in 64 bits so it can't overflow. Rounding works on absolute values and
  // the sign comes last: 7 × 1 ÷ 2 gives (14 + 2) / 4 = 4, and -7 × 1 ÷ 2 gives -4.
  const long long p = static_cast<long long>(a) * b;
  long long q = (std::llabs(p) * 2 + std::llabs(c)) / (2 * std::llabs(static_cast<long long>(c)));
  if ((p < 0) != (c < 0)) q = -q;
  return static_cast<int>(q);
}

std::vector<TDegradeClass::Bande> TDegradeClass::bandes(int hauteur, Couleur c0, Couleur c1) {
  std::vector<Bande> b;
  b.reserve(256);
  for (int i = 0; i < 256; ++i) {
    Bande x;
    // A band ends where the next begins, as both edges use the same formula, so there is no gap or
    // overlap. With a height of 100, band 0 runs from 0 to 0 and is empty, band 1 from 0 to 1.
    x.haut = MulDiv(i, hauteur, 256);
    x.bas = MulDiv(i + 1, hauteur, 256);
    // Dividing by 255 rather than 256 makes the first band exactly `c0` and the last exactly `c1`.
    x.couleur = Couleur(c0.r + MulDiv(i, c1.r - c0.r, 255), c0.g + MulDiv(i, c1.g - c0.g, 255),
                        c0.b + MulDiv(i, c1.b - c0.b, 255));
    b.push_back(x);
  }
  return b;
}

// The pen and brush settings are left changed, the brush holding the colour of the last band.
void TDegradeClass::degrade(DiagramCanvas& canvas, int largeur, int hauteur, Couleur c0, Couleur c1) {
  canvas.plume().style = StylePlume::plein;
  canvas.plume().mode = ModePlume::copie;
  canvas.brosse().style = StyleBrosse::plein;
  for (const auto& b : bandes(hauteur, c0, c1)) {
    canvas.brosse().couleur = b.couleur;
    canvas.remplir_rectangle({0, b.haut, largeur, b.bas});
  }
}

}  // namespace ionaris
