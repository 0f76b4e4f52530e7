#pragma once
// Routines every diagram shares: the common start of a drawing, anchored and
// rotated text, regular polygons, and the window gradient.

#include <string>
#include <string_view>
#include <vector>

#include "diagrams/DiagramCanvas.h"
#include "diagrams/DiagramPage.h"

namespace ionaris {

// Text at logical (x, y), anchored by two letters: horizontal "c" centred on x,
// "g" ending at x, anything else starting at x; vertical "h" bottom on y, "L"
// baseline on y, anything else top on y. Clear brush; the alignment is restored.
void ecrire_texte(DiagramCanvas& canvas, const DiagramPage& page, int x, int y,
                  std::string_view texte, char horizontal, char vertical);

// Text in device units with an optional rotation (tenths of a degree). Angle 0:
// one centred line in the box (x, y) to (x + width, y + height of "M"); any other
// angle: drawn at (x, y) with a font turned by the angle, its height that of the
// first character. Brush and pen mode are put back afterwards; the font colour
// stays as given.
void texte_oriente(DiagramCanvas& canvas, int x, int y, ModePlume mode, StyleBrosse style,
                   Couleur couleur_brosse, Couleur couleur_fonte, int angle,
                   std::string_view texte, int resolution_imprimante = 96);

// Vertex k at θ = k × 2π/n + rotation + π/2 + π/n, y downwards, rounded.
std::vector<Point> sommets_polygone_regulier(int n, int cx, int cy, int rayon, double rotation);
void polygone_regulier(DiagramCanvas& canvas, int n, int cx, int cy, int rayon, double rotation);

// The common start of traite_canvas: page := (largeur, hauteur); white solid brush,
// the surface filled when `remplir_fond`; font resolution; pen 1, mask, black,
// solid; font `face`, black; in mode 'E' the page frame from logical (0, 0) to
// (1000, mid(H)).
void debut_traite_canvas(DiagramCanvas& canvas, DiagramPage& page, char mode, int largeur,
                         int hauteur, bool remplir_fond, const std::string& face = "ARIAL",
                         int resolution_imprimante = 96);

// One title line across the page: font height dim(taille), bold as asked, centred
// in the band from logical y_haut to y_haut + taille.
void dessiner_titre(DiagramCanvas& canvas, const DiagramPage& page, std::string_view texte,
                    int y_haut, int taille, bool gras);

// a × b ÷ c rounded to the nearest integer, halves away from zero; -1 when c is 0,
// as the system routine answers.
int MulDiv(int a, int b, int c);

// The gradient painter: 256 horizontal bands from c0 at the top to c1 at the bottom.
class TDegradeClass {
 public:
  struct Bande {
    int haut = 0, bas = 0;
    Couleur couleur;
  };
  static std::vector<Bande> bandes(int hauteur, Couleur c0, Couleur c1);
  // Paints the bands over a client area of `largeur` × `hauteur` (solid pen, copy).
  static void degrade(DiagramCanvas& canvas, int largeur, int hauteur, Couleur c0, Couleur c1);
};

}  // namespace ionaris
