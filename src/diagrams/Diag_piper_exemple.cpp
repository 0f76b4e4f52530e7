// The classification example: water-type names, their leaders and the red
// boundaries of the facies.
#include "core/base/MessageCatalogue.h"
#include "diagrams/Diag_piper.h"

namespace ionaris {

const char* const message_pas_d_exemple =
    " Dans cette configuration il n'y a pas d'exemple de faciès ou de type d'eaux";

namespace {

struct GroupeTextes {
  int premier, dernier;  // message numbers
  int x, y;              // start point, logical
  // Keeps neighbouring names apart at any label size: messages 930, 931 and 932 share y = 742 with
  // 0, 1 and 2 heights, so at size 25 they start at 742, 767 and 792 while x shifts a little.
  int y_en_h;            // extra label heights added to y
};

const GroupeTextes groupes_textes[] = {
    {898, 899, 572, 117, 0}, {900, 903, 455, 294, 0}, {904, 906, 360, 450, 0},
    {907, 911, 544, 431, 0}, {912, 914, 452, 610, 0}, {915, 916, 135, 432, 0},
    {917, 918, 752, 432, 0}, {919, 919, 214, 638, 0}, {920, 920, 117, 816, 0},
    {921, 922, 330, 803, 0}, {923, 925, 225, 742, 0}, {926, 927, 453, 932, 0},
    {928, 928, 703, 641, 0}, {929, 929, 580, 810, 1}, {930, 930, 708, 742, 0},
    {931, 931, 698, 742, 1}, {932, 932, 693, 742, 2}, {933, 933, 800, 816, 0},
};

struct Segment {
  int x1, y1, x2, y2;
};

const Segment traits_bleus[] = {
    {501, 152, 563, 138}, {243, 452, 309, 485}, {691, 487, 745, 459}, {500, 819, 500, 927}};

// The print shift is logical, so it is added to y before the conversion to device units.
void polyligne_logique(EtatDessinPiper& e, std::initializer_list<Point> pts) {
  std::vector<Point> v;
  for (const Point& p : pts) v.push_back({e.page.dim(p.x), e.page.dim(p.y + e.d)});
  e.canvas.polyligne(v);
}

// Draws the red boundaries for the current mode. It leaves a red pen of width 2 behind, which
// dessiner_exemple replaces.
void limites(EtatDessinPiper& e) {
  e.canvas.plume() =
      Plume{couleur_texte(Couleur(255, 0, 0), e.r.couleur), 2, StylePlume::plein, ModePlume::copie};
  // A mirrored ternary triangle takes the boundaries of the anion triangle, an unmirrored one
  // those of the cations.
  const bool symetrie = e.r.mode == ModePiper::ternaire && e.r.ternaire.inverse;
  if (e.r.mode == ModePiper::global) {
    polyligne_logique(e, {{79, 845}, {302, 845}, {371, 726}});
    polyligne_logique(e, {{334, 897}, {302, 845}});
    polyligne_logique(e, {{896, 812}, {704, 812}, {655, 899}});
    polyligne_logique(e, {{640, 700}, {704, 812}});
    polyligne_logique(e, {{399, 676}, {515, 477}, {614, 654}});
  } else if (e.r.mode == ModePiper::cations || (e.r.mode == ModePiper::ternaire && !symetrie)) {
    polyligne_logique(e, {{230, 587}, {409, 587}, {587, 901}});
    polyligne_logique(e, {{409, 587}, {587, 276}});
  } else {
    polyligne_logique(e, {{318, 433}, {409, 587}, {228, 900}});
    polyligne_logique(e, {{409, 587}, {767, 587}});
  }
}

void textes(EtatDessinPiper& e) {
  DiagramCanvas& c = e.canvas;
  const int h = e.r.taille_etiquette;
  const Couleur marine = couleur_texte(Couleur(0, 0, 128), e.r.couleur);
  c.fonte().hauteur = e.page.dim(h);
  c.fonte().orientation = 0;
  c.fonte().couleur = marine;
  c.brosse() = Brosse{blanc, StyleBrosse::plein};
  c.plume() = Plume{marine, 1, StylePlume::plein, ModePlume::copie};
  // The coordinates of the names assume the default alignment; the previous one is put back before
  // the leaders are drawn.
  const Alignement avant = c.alignement();
  c.alignement() = Alignement{};
  // Messages of a group are stacked one label height apart: at size 25, 898 is at y = 117 and 899
  // at 142. The leaders are fixed and do not follow the size.
  for (const auto& g : groupes_textes) {
    int y = g.y + g.y_en_h * h;
    for (int n = g.premier; n <= g.dernier; ++n, y += h) {
      // Without a catalogue the number is shown in place of the text, as in "ww(898)=?".
      const std::string t =
          e.ctx.messages ? e.ctx.messages->message(n) : "ww(" + std::to_string(n) + ")=?";
      c.texte(e.page.dim(g.x), e.page.dim(y + e.d), t);
    }
  }
  c.alignement() = avant;
  for (const auto& s : traits_bleus)
    c.ligne({e.page.dim(s.x1), e.page.dim(s.y1 + e.d)}, {e.page.dim(s.x2), e.page.dim(s.y2 + e.d)});
}

}  // namespace

// The names describe the first vertex choice of the Global layout and are drawn for that case
// alone, while the boundaries are drawn for any choice. The result depends on the two choices, not
// on the mode.
bool dessiner_exemple(EtatDessinPiper& e) {
  const bool premier_choix = e.r.choix_cations == 0 && e.r.choix_anions == 0;
  if (e.r.mode == ModePiper::global && premier_choix) textes(e);
  limites(e);
  // Puts back a thin black pen and black text, since an example drawn first is followed by the
  // grids and labels.
  e.canvas.plume() = Plume{noir, 1, StylePlume::plein, ModePlume::masque};
  e.canvas.fonte().couleur = noir;
  return !premier_choix;
}

}  // namespace ionaris
