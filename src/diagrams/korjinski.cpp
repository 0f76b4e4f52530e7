// The Korjinski drawing, in the order of its layers: titles, the fields of the
// stable minerals as one picture, the axes over them, the names of the minerals,
// the silica lines, then the waters with their group symbols.

#include "diagrams/korjinski.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/chimie/IonTable.h"
#include "diagrams/dessin_commun.h"
#include "diagrams/korjinski_dessin.h"
#include "diagrams/Diag_piper.h"
#include "diagrams/palette_document.h"

namespace ionaris {

namespace {

constexpr Couleur argent{192, 192, 192};
constexpr Couleur rouge{255, 0, 0};
// However small the step, an axis carries no more ticks than this.
constexpr int graduations_max = 400;
// A picture larger than this a side is made smaller and stretched: the fields of
// a poster-sized page need no more pixels than a screen shows.
constexpr int cote_image_max = 4096;

std::string titre_temperature(const ReglagesKorjinski& r) {
  const auto& t = items_temperatures_korjinski();
  // An index outside the list takes the nearest entry. The list must not be empty, or the upper
  // bound would fall below the lower one.
  const int i = std::clamp(r.axes.temperature, 0, static_cast<int>(t.size()) - 1);
  return r.titre + t[static_cast<size_t>(i)];
}

// Shows the Z box as typed, not the number parsed from it. `axes.z` must already be a valid index
// of the quantities.
std::string ligne_z(const ReglagesKorjinski& r) {
  return items_quantites()[static_cast<size_t>(r.axes.z)] + "=" + r.valeur_z;
}

void dessiner_titres(Dessin& e) {
  e.canvas.fonte().hauteur = e.page.dim(30);
  e.canvas.fonte().couleur = noir;
  ecrire_texte(e.canvas, e.page, 500, 940, e.r.titre_x, 'c', 't');
  ecrire_texte(e.canvas, e.page, 40, 50, e.r.titre_y, 'd', 't');
  ecrire_texte(e.canvas, e.page, 950, 50, titre_temperature(e.r), 'g', 't');
  ecrire_texte(e.canvas, e.page, 950, 960, ligne_z(e.r), 'g', 't');
}

void dessiner_champs(Dessin& e, const std::vector<Mineral>& m) {
  const Rect cadre{e.page.dim(origine_x), e.page.dim(origine_y - longueur_axe),
                   e.page.dim(origine_x + longueur_axe), e.page.dim(origine_y)};
  // Stored before the early return, so the caller gets the frame even when it is too small to
  // paint.
  e.res.cadre = cadre;
  if (cadre.largeur() <= 0 || cadre.hauteur() <= 0) return;
  const ChampsStabilite c = champs_stabilite(m, e.r.axes, valeur_z(e.r, e.ctx.sep), Plage{e.ax.mini, e.ax.maxi},
                                             Plage{e.ay.mini, e.ay.maxi}, e.r.resolution);
  // Each side is limited on its own: a frame of 6000 by 3000 gives a picture of 4096 by 3000.
  const int w = std::min(cadre.largeur(), cote_image_max);
  const int h = std::min(cadre.hauteur(), cote_image_max);
  e.canvas.image(cadre, image_champs(c, e.r.mineraux, w, h));
}

// The ticks d = 0 .. round(range / step) at mini + d·step.
std::vector<double> valeurs_graduations(const AxeXY& a) {
  // The step grows tenfold until the ticks fit: a range of 12 with a step of 0.01 would make 1200
  // intervals, so the step becomes 0.1 and 120 remain.
  double pas = a.pas;
  const double etendue = std::fabs(a.etendue());
  // Written as a negation so that a NaN step is caught as well as zero or a negative one; a single
  // tick at `mini` is left.
  if (!(pas > 0) || !std::isfinite(etendue)) return {a.mini};
  while (etendue / pas > graduations_max) pas *= 10;
  std::vector<double> v;
  // Rounded, not cut: 0.3 ÷ 0.1 comes out just under 3 in floating point, and cutting would lose
  // the last tick.
  const long n = std::lround(etendue / pas);
  // Each value is computed from `mini`, so rounding errors do not add up along the axis.
  for (long d = 0; d <= n; ++d) v.push_back(a.mini + static_cast<double>(d) * pas);
  return v;
}

void dessiner_axes(Dessin& e) {
  e.canvas.fonte().hauteur = e.page.dim(22);
  e.canvas.fonte().couleur = marine_korjinski;
  const int haut = origine_y - longueur_axe, droite = origine_x + longueur_axe;
  e.plume(argent, ModePlume::copie);
  e.ligne(origine_x, origine_y, droite, origine_y);
  for (double v : valeurs_graduations(e.ax)) {
    const int x = e.px(v);
    // Set again at each turn, because the grid line that ends the previous turn leaves the pen
    // silver and in mask mode.
    e.plume(rouge, ModePlume::copie);
    e.ligne(x, origine_y, x, origine_y + longueur_graduation);
    ecrire_texte(e.canvas, e.page, x, origine_y + 10, texte_valeur(v, e.ctx.sep), 'c', 't');
    e.plume(argent, ModePlume::masque);
    e.ligne(x, origine_y, x, haut);
  }
  e.plume(argent, ModePlume::copie);
  e.ligne(origine_x, origine_y, origine_x, haut);
  for (double v : valeurs_graduations(e.ay)) {
    const int y = e.py(v);
    e.plume(rouge, ModePlume::copie);
    e.ligne(origine_x, y, origine_x - longueur_graduation, y);
    ecrire_texte(e.canvas, e.page, origine_x - 15, y + 10, texte_valeur(v, e.ctx.sep), 'g', 'L');
    e.plume(argent, ModePlume::masque);
    e.ligne(origine_x, y, droite, y);
  }
}

// Both bounds are included and may come in either order; a NaN is outside.
bool dans_plage(const AxeXY& a, double v) {
  return v >= std::min(a.mini, a.maxi) && v <= std::max(a.mini, a.maxi);
}

// Text on a solid background at a logical point, top-left.
void texte_sur_fond(Dessin& e, int x, int y, const std::string& t, Couleur fond) {
  // The brush and alignment stay changed on the canvas afterwards; the font is the caller's
  // business.
  e.canvas.brosse() = Brosse{fond, StyleBrosse::plein};
  e.canvas.alignement() = Alignement{AlignH::gauche, AlignV::haut};
  e.canvas.texte(e.page.dim(x), e.page.dim(y), t);
}

void dessiner_noms(Dessin& e, const std::vector<Mineral>& m) {
  const GrilleTexte& g = e.r.mineraux.grille;
  const char sep = e.ctx.sep;
  e.canvas.fonte().hauteur = e.page.dim(e.r.taille_noms);
  e.canvas.fonte().couleur = noir;
  e.plume(noir, ModePlume::copie);
  for (int l = 1; l < g.nb_lignes(); ++l) {
    // A name needs both coordinates; an empty cell means the mineral is not labelled, not that it
    // stands at 0.
    if (est_vide(g.cellule(km_x, l)) || est_vide(g.cellule(km_y, l))) continue;
    const double x = lire_nombre(g.cellule(km_x, l), sep), y = lire_nombre(g.cellule(km_y, l), sep);
    if (!dans_plage(e.ax, x) || !dans_plage(e.ay, y)) continue;
    // The background is the colour of the mineral stable where the name stands, which need not be
    // the mineral named, so the label blends into its field. The call takes y before x.
    const int stable = mineral_stable(m, e.r.axes, valeur_z(e.r, e.ctx.sep), y, x);
    const Couleur fond = Couleur::depuis_entier(couleur_mineral(e.r.mineraux, stable));
    texte_sur_fond(e, e.px(x), e.py(y), g.cellule(km_nom, l), fond);
  }
}

void dessiner_silice(Dessin& e, const std::vector<Mineral>& m) {
  const int haut = origine_y - longueur_axe;
  e.canvas.fonte().hauteur = e.page.dim(e.r.taille_etiquettes);
  e.canvas.fonte().couleur = e.r.couleur_etiquettes;
  for (const LigneSilice& s : lignes_silice(e.r.mineraux.grille, m, e.r.axes)) {
    // A line beyond the X range would stand outside the frame as if it were on it.
    if (!dans_plage(e.ax, s.x)) continue;
    const int x = e.px(s.x);
    // The two kinds of silica line carry their names at different offsets: a line at 600 has its
    // name placed at 605 when amorphous, at 550 otherwise.
    ecrire_texte(e.canvas, e.page, s.amorphe ? x + 5 : x - 50, haut + 2,
                 e.r.mineraux.grille.cellule(km_nom, s.ligne), 'd', 't');
    e.plume(e.r.couleur_etiquettes, ModePlume::copie, StylePlume::tirets);
    e.ligne(x, e.py(e.ay.maxi), x, e.py(e.ay.mini));
  }
}

}  // namespace

// Works in three steps: map each column and row to a raster point, turn each raster point into a
// colour, then fill the pixels by look-up. `champs.lignes` must hold (n + 1) × (n + 1) entries,
// since a resolution of n has points 0 to n on each side.
ImageRGB image_champs(const ChampsStabilite& champs, const TableMineraux& t, int largeur,
                      int hauteur) {
  ImageRGB img(std::max(largeur, 0), std::max(hauteur, 0));
  const int n = champs.resolution;
  if (n < 1 || img.largeur == 0 || img.hauteur == 0) return img;
  // The raster point under each column and row, found once.
  std::vector<int> i_de(static_cast<size_t>(img.largeur)), j_de(static_cast<size_t>(img.hauteur));
  // The pixel centre is scaled to raster units and rounded to the nearest point. With n = 2 and 4
  // columns the points are 0, 1, 1, 2: the end points get half the width of the middle one. The
  // result stays within 0 to n because c + 0.5 is below the width.
  for (int c = 0; c < img.largeur; ++c)
    i_de[static_cast<size_t>(c)] = static_cast<int>(std::floor((c + 0.5) * n / img.largeur + 0.5));
  // Picture rows run downwards while raster rows run upwards: with n = 2 and 4 rows, the top row
  // reads point 2 and the bottom row point 0.
  for (int r = 0; r < img.hauteur; ++r)  // Y mini at the bottom
    j_de[static_cast<size_t>(r)] =
        static_cast<int>(std::floor((img.hauteur - r - 0.5) * n / img.hauteur + 0.5));
  // The colour of every raster point, so that a pixel is one look-up; row 0 and
  // "no mineral" (−1) are white.
  std::vector<Couleur> par_ligne(std::max<size_t>(t.couleurs.size(), 1));
  // There is at least one entry even when the colour table is empty, so `par_ligne[0]` exists as
  // the fallback below.
  for (size_t l = 0; l < par_ligne.size(); ++l)
    par_ligne[l] = Couleur::depuis_entier(couleur_mineral(t, static_cast<int>(l)));
  std::vector<Couleur> points(champs.lignes.size());
  for (size_t k = 0; k < points.size(); ++k) {
    const int l = champs.lignes[k];
    // A mineral row beyond the colour table is painted like "no mineral" instead of reading past
    // the end.
    points[k] = l > 0 && l < static_cast<int>(par_ligne.size()) ? par_ligne[static_cast<size_t>(l)]
                                                                 : par_ligne[0];
  }
  for (int r = 0; r < img.hauteur; ++r) {
    // Raster rows are n + 1 points long, not n: with n = 2, point (i = 2, j = 1) is at index 1 × 3
    // + 2 = 5.
    const Couleur* source = points.data() + static_cast<std::ptrdiff_t>(j_de[static_cast<size_t>(r)]) * (n + 1);
    Couleur* dest = img.pixels.data() + static_cast<std::ptrdiff_t>(r) * img.largeur;
    for (int c = 0; c < img.largeur; ++c) dest[c] = source[i_de[static_cast<size_t>(c)]];
  }
  return img;
}

ResultatKorjinski traite_canvas_korjinski(const ContexteDessin& c, const ReglagesKorjinski& r,
                                          DiagramPage& page, char mode, DiagramCanvas& canvas,
                                          int largeur, int hauteur) {
  debut_traite_canvas(canvas, page, mode, largeur, hauteur, true, r.fonte);
  canvas.plume().couleur = marine_korjinski;
  // The axes are read once here and shared by the layers, which also collect their results in
  // `e.res`.
  Dessin e{c, canvas, page, r, axe_x(r, c.sep), axe_y(r, c.sep), {}};
  // One mineral list serves the fields, the names and the silica lines, so that they agree with
  // each other.
  const std::vector<Mineral> m = init_mineral(r, c.sep);
  dessiner_titres(e);
  dessiner_champs(e, m);
  dessiner_axes(e);
  dessiner_noms(e, m);
  dessiner_silice(e, m);
  dessiner_eaux(e);
  // A member of a local object is not moved implicitly on return; without std::move the result
  // would be copied.
  return std::move(e.res);
}

ResultatDessin dessiner_korjinski(const ContexteDessin& c, const ReglagesKorjinski& r,
                                  DiagramPage& page, char mode, DiagramCanvas& canvas, int largeur,
                                  int hauteur) {
  const ResultatKorjinski k = traite_canvas_korjinski(c, r, page, mode, canvas, largeur, hauteur);
  ResultatDessin res;
  std::string inconnus;
  // The messages are joined by line breaks into one text, so the registry receives a single
  // information, or none when there is no message.
  for (const std::string& m : k.messages) inconnus += (inconnus.empty() ? "" : "\n") + m;
  if (!inconnus.empty()) res.informations.push_back(inconnus);
  // `dessinee` counts as 0 or 1, so waters that were read but not drawn are left out of the total.
  for (const EauKorjinski& w : k.eaux) res.points_dessines += w.dessinee;
  return res;
}

// The `extern` declaration in the header gives this constant external linkage; without it a const
// at namespace scope would be local to this source.
const Diagramme<ReglagesKorjinski> diagramme_korjinski{
    lire_reglages_korjinski, ecrire_reglages_korjinski, nullptr, nullptr, dessiner_korjinski,
    palette_piper};

}  // namespace ionaris
