#pragma once
// The diagram canvas over a QPainter: the screen image, BMP/PNG/JPEG images,
// the printer, SVG and PDF. The mask pen mode is the raster operation
// "source AND destination" on images and a multiply composition on vector
// devices, so that lines drawn over fills darken them in both.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <string>
#include <unordered_map>

#include "diagrams/DiagramCanvas.h"

namespace ionaris {

// The Qt font of a canvas font: the pixel size is chosen so that ascent plus
// descent make the requested cell height, as the toolkit fonts of the drawings do.
QFont police_qt(const Fonte& fonte, QPaintDevice* appareil = nullptr);

// Text metrics through Qt, for the metafile writers and the recording canvas.
class MetriqueQt : public MetriqueTexte {
 public:
  int largeur(const Fonte& fonte, std::string_view texte) const override;
  int hauteur(const Fonte& fonte, std::string_view texte) const override;
  int hauteur_em(const Fonte& fonte) const override;
};

class QtCanvas : public DiagramCanvas {
 public:
  // `vectoriel`: the device keeps shapes (SVG, PDF, printer): the mask mode is
  // then a multiply composition and edges are smoothed.
  // `tampons` false draws every shape itself (to check that stamping changes nothing).
  QtCanvas(QPainter& painter, bool vectoriel, bool tampons = true);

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

 private:
  enum class Forme { polygone, rectangle, ellipse };
  struct Motif {
    QImage image;
    QPoint origine;  // of the image, relative to the shape's first point
  };
  void appliquer_plume(QPainter& p, bool avec_brosse) const;
  void appliquer_mode(QPainter& p, ModePlume mode) const;
  void tracer(QPainter& p, Forme f, std::span<const Point> points) const;
  // Small filled shapes on an image are drawn once into a little picture and then
  // stamped: the symbols of a group are all alike, and stamping them is much
  // faster than outlining each one with a wide pen. The pixels are the same: the
  // shape is moved by whole pixels, and in mask mode the picture stands on white,
  // which the raster operation leaves unchanged.
  bool tamponner(Forme f, std::span<const Point> points);
  bool estamper(int x, int y, const QImage& motif, bool masque);
  // A thin horizontal or vertical line in mask mode, ANDed straight into the image:
  // the painter's raster operation walks such lines very slowly, and the scales
  // of the sheets of waters are made of hundreds of them. The same pixels: both
  // ends included, as the painter draws them.
  bool masquer_trait(Point a, Point b);
  std::unordered_map<std::string, Motif> motifs_;
  void dessiner_texte(Point p, std::string_view texte, const Alignement& a);
  // The Qt font of the current font, made again only when face, height or style
  // change: a sheet of waters writes hundreds of labels in a few fonts.
  const QFont& police();
  struct PoliceMemorisee {
    std::string nom;
    int hauteur = 0;
    bool gras = false, italique = false;
    QFont police;
    double ascent = 0, descent = 0;  // of the font on this device, measured once
    bool valide = false;
  } police_;
  QPainter& p_;
  bool vectoriel_;
  bool tampons_;
};

}  // namespace ionaris
