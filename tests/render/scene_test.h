#pragma once
// The drawing the render tests export: the common start, three group symbols, a
// legend of two lines and a filled block, on a page of any size; and SVG painted back.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <string>

#include "core/table/GrilleTexte.h"
#include "diagrams/DiagramCanvas.h"
#include "diagrams/DiagramPage.h"
#include "diagrams/dessin_commun.h"
#include "diagrams/styles_groupe.h"

namespace ionaris::test {

inline void dessiner_scene(char mode, DiagramCanvas& c, int largeur, int hauteur) {
  DiagramPage page;
  debut_traite_canvas(c, page, mode, largeur, hauteur, true, "DejaVu Sans");
  // A solid red block in the upper left quarter, a blue one lower right.
  c.plume().mode = ModePlume::copie;
  c.brosse() = Brosse{Couleur(255, 0, 0), StyleBrosse::plein};
  c.remplir_rectangle({page.dim(100), page.dim(100), page.dim(300), page.dim(300)});
  c.brosse().couleur = Couleur(0, 0, 255);
  c.plume().couleur = Couleur(0, 0, 255);
  const Point carre[4] = {{page.dim(600), page.dim(600)}, {page.dim(900), page.dim(600)},
                          {page.dim(900), page.dim(900)}, {page.dim(600), page.dim(900)}};
  c.polygone(carre);
  GrilleTexte styles, groupes(4, 31);
  init_grille_styles(styles);
  for (int r = 1; r <= 30; ++r) groupes.ecrire(0, r, std::to_string(r));
  styles.ecrire(col_legende, 2, "Karst");
  styles.ecrire(col_legende, 4, "Alluvions");
  const Palette& palette = palette_defaut();
  const ContexteGroupes contexte{&groupes, &palette, ModeCouleur::couleur};
  for (int g : {1, 2, 4}) {
    const auto s = lire_style_symbole(styles, g);
    dessiner_symbole(c, page, page.dim(150 + 200 * g), page.dim(500), *s, contexte.couleurs(s->groupe));
  }
  ParametresLegende p;
  p.x0 = 450;
  p.y0 = 100;
  p.taille = 40;
  dessiner_legende(c, page, styles, contexte, p);
}

// An SVG file painted on a white image of w × h pixels, to probe its colours.
inline QImage rasteriser_svg(const std::string& svg, int w, int h) {
  QSvgRenderer r(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  r.render(&p, QRectF(0, 0, w, h));
  return image;
}

}  // namespace ionaris::test
