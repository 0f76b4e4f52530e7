// The backgrounds of the irrigation diagrams: titles, axis titles and class names,
// the axes with their ticks and grid, and the class lines of each type.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/Graph_divers_dessin.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {

namespace {

constexpr Couleur navy{0, 0, 128}, aqua{0, 255, 255}, rouge{255, 0, 0}, argent{192, 192, 192};
// Both edges derive from cadre_cote, so the frame stays square when its side changes.
constexpr int haut_cadre = cadre_bas - cadre_cote;  // 100
constexpr int droite_cadre = cadre_gauche + cadre_cote;  // 900

// One of the two logarithmic backgrounds (Riverside, Wilcox log).
struct FondLog {
  std::span<const double> barres;     // the lines across the left bar (× f)
  std::span<const char* const> intervalles;  // the labels of the bar under the axis
  std::span<const double> hauteurs;   // how high the line at each tick goes (× f)
  std::span<const DroiteLog> droites;  // the sodium lines (× f)
};

// Two dividers cut the bar into the three sections that dessiner_fond names.
constexpr double barres_riverside[] = {13, 22.5};
constexpr const char* intervalles_riverside[] = {"0", "1", "2", "3", "4", "5"};
constexpr double hauteurs_riverside[] = {32, 25.8, 22.3, 18.0, 13.8, 10.7, 8.0};
// Each entry is x1, y1, x2, y2, as classes_log reads it. The starting heights 13 and 22.5 repeat
// barres_riverside, and 32 repeats the first of hauteurs_riverside, so these tables have to change
// together.
constexpr DroiteLog droites_riverside[] = {{20, 13, 10000, 1}, {20, 22.5, 10000, 4}, {20, 32, 10000, 8}};
// Three dividers make the four sections S1 to S4.
constexpr double barres_wilcox_log[] = {10, 18, 26};
constexpr const char* intervalles_wilcox_log[] = {"C1", "C2", "C3", "C4"};
constexpr double hauteurs_wilcox_log[] = {26, 22.5, 18.2, 14, 11};

// The whole pen is replaced, so no style or mode left by an earlier text survives. The mask mode
// combines the line with what is already painted instead of covering it.
void plume(EtatDivers& e, Couleur c, int epaisseur = 1) {
  e.canvas.plume() = Plume{e.couleur(c), epaisseur, StylePlume::plein, ModePlume::masque};
}

void ligne(EtatDivers& e, Point a, Point b) { e.canvas.ligne(e.ecran(a), e.ecran(b)); }

void ligne_valeurs(EtatDivers& e, double x1, double y1, double x2, double y2) {
  ligne(e, e.logique(x1, y1), e.logique(x2, y2));
}

// Turned 90° on a white box, from logical (x, y) upwards; a text longer than
// `longueur` logical units gets a smaller font, so it stays in its place.
void texte_vertical(EtatDivers& e, int x, int y, const std::string& texte, int longueur = 1000) {
  DiagramCanvas& c = e.canvas;
  const Fonte avant = c.fonte();
  const int largeur = c.largeur_texte(texte);
  const int permise = e.page.dim(longueur);
  // The height shrinks in proportion to the excess: a font 22 high whose text measures 320 where
  // 160 is allowed becomes 22 * 160 / 320 = 11. The product is taken in long long so it cannot
  // overflow an int, and the height never falls below 1.
  if (largeur > permise && largeur > 0)
    c.fonte().hauteur = std::max(1, static_cast<int>(static_cast<long long>(c.fonte().hauteur) * permise / largeur));
  c.alignement() = Alignement{AlignH::gauche, AlignV::haut};
  texte_oriente(c, e.page.dim(x), e.page.dim(y), ModePlume::copie, StyleBrosse::plein, blanc,
                e.couleur(e.r.couleur_texte), 900, texte);
  // Without this, a reduced size would carry over to the next text.
  c.fonte() = avant;
}

// The choice goes through grandeur_tracee, as it does for the plotted points, so the title names
// the quantity that is drawn.
const std::string& titre_vertical(const ReglagesDivers& r) {
  switch (grandeur_tracee(r)) {
    case GrandeurSodium::sar: return r.titre_sar;
    case GrandeurSodium::esp: return r.titre_esp;
    case GrandeurSodium::na: break;
  }
  return r.titre_na;
}

// The axis titles: the vertical one centred about y = 500, the horizontal one under the axis.
void titres_axes(EtatDivers& e, int x_vertical, int y_horizontal) {
  const std::string& t = titre_vertical(e.r);
  // The text runs upwards from its start, so it begins half its length below 500. The length is an
  // estimate, a character counting for half of a height of 22: 20 characters give 22 * 20 / 4 =
  // 110, hence a start at 610. Characters are counted rather than bytes, so accents do not shift
  // the title.
  texte_vertical(e, x_vertical, 500 + 22 * nombre_caracteres_utf8(t) / 4, t);
  e.canvas.fonte().couleur = e.couleur(e.r.couleur_texte);
  ecrire_texte(e.canvas, e.page, (cadre_gauche + droite_cadre) / 2, y_horizontal, e.r.titre_x, 'c', 't');
}

std::string message_ou(const EtatDivers& e, int n, const char* francais) {
  return e.messages ? e.messages->message(n) : std::string(francais);
}

// Needs at least one tick in graduations_x, since the last is read unconditionally. The font
// height and weight set here remain in force for the interval labels that classes_log writes
// afterwards.
void dessiner_axes(EtatDivers& e) {
  DiagramCanvas& c = e.canvas;
  const EchelleDivers& s = e.echelle;
  c.fonte().hauteur = e.page.dim(22);
  c.fonte().gras = false;
  c.fonte().couleur = e.couleur(navy);
  plume(e, aqua);
  ligne(e, {cadre_gauche, cadre_bas}, {droite_cadre, cadre_bas});
  for (double v : s.graduations_x) {
    const int x = s.x(v);
    // Set again for each tick because the grid line of the previous one left the pen silver.
    plume(e, rouge);
    ligne(e, {x, cadre_bas}, {x, cadre_bas + 10});
    ecrire_texte(c, e.page, x, cadre_bas + 10, texte_point(v), 'c', 't');
    if (!e.r.quadrillage) continue;
    plume(e, argent);
    ligne(e, {x, cadre_bas}, {x, haut_cadre});
  }
  plume(e, aqua);
  // The frame closes at the last tick, which need not fall on droite_cadre.
  const int x_dernier = s.x(s.graduations_x.back());
  ligne(e, {x_dernier, cadre_bas}, {x_dernier, haut_cadre});

  ligne(e, {cadre_gauche, cadre_bas}, {cadre_gauche, haut_cadre});
  const int n = static_cast<int>(std::lround(s.y_max / s.pas_y));
  int y_dernier = cadre_bas;
  // The rounded count can be one too many, and the second condition drops that tick: with y_max 30
  // and a step of 4, 7.5 rounds to 8, but 8 * 4 = 32 is above 30, so the last tick is 28. The top
  // line then goes through that tick.
  for (int i = 0; i <= n && i * s.pas_y <= s.y_max; ++i) {
    const double v = i * s.pas_y;
    const int y = s.y(v);
    plume(e, rouge);
    ligne(e, {cadre_gauche, y}, {cadre_gauche - 10, y});
    ecrire_texte(c, e.page, cadre_gauche - 15, y + 10, texte_point(v), 'g', 'L');
    if (e.r.quadrillage) {
      plume(e, argent);
      ligne(e, {cadre_gauche, y}, {droite_cadre, y});
    }
    y_dernier = y;
  }
  plume(e, aqua);
  ligne(e, {cadre_gauche, y_dernier}, {droite_cadre, y_dernier});
}

// The left bar, the bar of intervals under the axis, the line at each tick, the
// sodium lines and the line Y = 0.
void classes_log(EtatDivers& e, const FondLog& f) {
  DiagramCanvas& c = e.canvas;
  const EchelleDivers& s = e.echelle;
  // The tables are written for one quantity; this factor brings their heights to the one being
  // plotted.
  const double k = s.facteur;
  plume(e, e.r.couleur_trait, e.r.trait);
  // An empty brush leaves only the outline, so the vertical texts already written in the bar stay
  // visible.
  c.brosse().style = StyleBrosse::vide;
  c.rectangle({e.page.dim(95), e.page.dim(haut_cadre), e.page.dim(150), e.page.dim(cadre_bas)});
  for (double b : f.barres) {
    const int y = s.y(b * k);
    ligne(e, {95, y}, {148, y});
  }
  const std::vector<double>& g = s.graduations_x;
  const int x0 = s.x(g.front()), x1 = s.x(g.back());
  c.brosse().style = StyleBrosse::vide;
  c.rectangle({e.page.dim(x0), e.page.dim(850), e.page.dim(x1), e.page.dim(900)});
  c.fonte().couleur = e.couleur(e.r.couleur_texte);
  // The ticks bound one interval fewer than their number, and labels beyond that are left unused.
  for (size_t i = 0; i + 1 < g.size() && i < f.intervalles.size(); ++i) {
    const int a = s.x(g[i]), b = s.x(g[i + 1]);
    ecrire_texte(c, e.page, (a + b) / 2, 855, f.intervalles[i], 'd', 't');
    // The first interval needs no divider, as the side of the rectangle already marks it.
    if (i > 0) ligne(e, {a, 850}, {a, 900});
  }
  for (size_t i = 0; i < g.size() && i < f.hauteurs.size(); ++i) ligne_valeurs(e, g[i], 0, g[i], f.hauteurs[i] * k);
  for (const DroiteLog& d : f.droites) ligne_valeurs(e, d.x1, d.y1 * k, d.x2, d.y2 * k);
  ligne_valeurs(e, g.front(), 0, g.back(), 0);
}

void polyligne_valeurs(EtatDivers& e, std::span<const PointClasse> points) {
  std::vector<Point> p;
  p.reserve(points.size());
  for (const PointClasse& q : points) p.push_back(e.ecran(e.logique(q.x, q.y)));
  e.canvas.polyligne(p);
}

void classes_wilcox(EtatDivers& e) {
  plume(e, e.r.couleur_trait, e.r.trait);
  // The last vertical is left out because the border below includes it.
  for (size_t i = 0; i + 1 < wilcox_verticales.size(); ++i)
    ligne_valeurs(e, wilcox_verticales[i].x, 0, wilcox_verticales[i].x, wilcox_verticales[i].y);
  const PointClasse& d = wilcox_verticales.back();
  // One stroke goes from the axis up the last vertical, then along to the end of the high line.
  const PointClasse bord[] = {{d.x, 0}, d, wilcox_ligne_haute[1]};
  polyligne_valeurs(e, bord);
  polyligne_valeurs(e, wilcox_courbe_haute);
  polyligne_valeurs(e, wilcox_courbe_basse);
  if (!e.r.afficher_qualificatifs) return;
  DiagramCanvas& c = e.canvas;
  c.fonte().hauteur = e.page.dim(e.r.taille_titre) / 2;
  c.fonte().gras = false;
  c.alignement() = Alignement{AlignH::gauche, AlignV::haut};
  for (const Qualificatif& q : e.r.qualificatifs) {
    const Point p = e.ecran(e.logique(q.x, q.y));
    // The filled white box hides the class lines under the text, so these names must come after
    // the lines.
    texte_oriente(c, p.x, p.y, ModePlume::copie, StyleBrosse::plein, blanc, e.couleur(e.r.couleur_qualificatifs), 0,
                  q.texte);
  }
}

}  // namespace

void dessiner_titres(EtatDivers& e) {
  DiagramCanvas& c = e.canvas;
  const ReglagesDivers& r = e.r;
  c.fonte().couleur = e.couleur(r.couleur_texte);
  plume(e, navy);
  if (r.titre) dessiner_titre(c, e.page, r.texte_titre, 30, r.taille_titre, r.gras);
  // Set even when no title is shown, because the vertical axis titles and class names are written
  // with this font.
  c.fonte().hauteur = e.page.dim(r.taille_titre);
  c.fonte().gras = r.gras;
  if (r.titre2) {
    c.fonte().couleur = e.couleur(argent);
    // The list is indexed by the value of the type, so its order must match TypeDivers.
    ecrire_texte(c, e.page, 900, 15, items_type_divers()[static_cast<size_t>(r.type)], 'c', 't');
    c.fonte().couleur = e.couleur(r.couleur_texte);
  }
}

// The order matters: the vertical texts paint white boxes that would erase lines drawn earlier,
// and they need the title's font, which dessiner_axes changes. The class lines come last, over the
// axes and the grid.
void dessiner_fond(EtatDivers& e) {
  switch (e.r.type) {
    case TypeDivers::riverside: {
      titres_axes(e, 15, 940);
      // The three sections of the bar, from the top one down.
      const int n[] = {745, 746, 747};
      const char* francais[] = {"Fort", "Moyen", "Faible"};
      // Each y is the lower end of a text that reads upwards, and places is the room above it:
      // "Faible" starts at 740 and may take 220 units, up to 520.
      const int y[] = {260, 480, 740};
      const int places[] = {160, 170, 220};
      for (int i = 0; i < 3; ++i) texte_vertical(e, 100, y[i], message_ou(e, n[i], francais[i]), places[i]);
      dessiner_axes(e);
      classes_log(e, {barres_riverside, intervalles_riverside, hauteurs_riverside, droites_riverside});
      break;
    }
    case TypeDivers::wilcox_log: {
      titres_axes(e, 15, 940);
      const char* s[] = {"S4", "S3", "S2", "S1"};
      const int y[] = {185, 338, 505, 717};
      for (int i = 0; i < 4; ++i) texte_vertical(e, 100, y[i], s[i]);
      dessiner_axes(e);
      classes_log(e, {barres_wilcox_log, intervalles_wilcox_log, hauteurs_wilcox_log, limites_sodium});
      break;
    }
    case TypeDivers::wilcox:
      // This type draws neither of the two bars, so its titles sit nearer the frame than the 15
      // and 940 of the logarithmic types.
      titres_axes(e, 90, 861);
      dessiner_axes(e);
      classes_wilcox(e);
      break;
  }
}

}  // namespace ionaris
