// The axes of the XY diagram with their ticks and values, the axis titles (with δ
// and ‰ for the isotope columns) and the status texts under the side panel.
#include <string>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/Diag_XY_dessin.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {

namespace {

constexpr Couleur gris_decade{100, 100, 100};

// The width is raised to at least 1, so a thickness of 0 or less in the settings still gives a
// line. Each call replaces the whole pen, which is why dessiner_axe calls it again at every change
// of colour.
void plume(EtatDessinXY& e, Couleur c) {
  e.canvas.plume() = Plume{e.couleur(c), std::max(1, e.r.epaisseur), StylePlume::plein,
                           ModePlume::masque};
}

// Both ends are logical page points; the conversion to device units happens here, so callers must
// not scale them beforehand.
void ligne_logique(EtatDessinXY& e, Point a, Point b) { e.canvas.ligne(e.ecran(a), e.ecran(b)); }

// The value of a tick of X, centred under the axis with its top at y = 910.
void valeur_x(EtatDessinXY& e, int x, double v) {
  // On a page so reduced that the text height comes to 5 device units or less, the value is left
  // out; ticks and grid lines are still drawn.
  if (e.page.dim(e.ax.taille) <= 5) return;
  e.canvas.fonte().couleur = e.couleur(e.r.couleur_valeurs);
  ecrire_texte(e.canvas, e.page, x, origine_y + 10, texte_valeur(v, e.ctx.sep), 'c', 't');
}

// The value of a tick of Y, right-aligned at x = 85 on the baseline y + 10.
void valeur_y(EtatDessinXY& e, int y, double v) {
  if (e.page.dim(e.ay.taille) <= 5) return;
  e.canvas.fonte().couleur = e.couleur(e.r.couleur_valeurs);
  ecrire_texte(e.canvas, e.page, origine_x - 15, y + 10, texte_valeur(v, e.ctx.sep), 'g', 'L');
}

// Sets height, weight and orientation once per axis, before the first value; valeur_x and valeur_y
// then change only the colour.
void police_valeurs(EtatDessinXY& e, const AxeXY& a) {
  e.canvas.fonte().hauteur = e.page.dim(a.taille);
  e.canvas.fonte().gras = false;
  e.canvas.fonte().orientation = 0;
}

// One axis, X or Y: `sur_x` places a distance along the axis on the page.
struct Placement {
  bool x;
  Point sur_axe(int d) const { return x ? Point{origine_x + d, origine_y} : Point{origine_x, origine_y - d}; }
  // The point facing offset d on the other side of the frame, where a grid line ends: the top for
  // X, the right side for Y.
  Point bout_oppose(int d) const {
    return x ? Point{origine_x + d, origine_y - longueur_axe} : Point{origine_x + longueur_axe, origine_y - d};
  }
  // The outer end of a tick: below the frame for X, to its left for Y.
  Point dehors(int d, int longueur) const {
    return x ? Point{origine_x + d, origine_y + longueur} : Point{origine_x - longueur, origine_y - d};
  }
};

void ecrire_valeur(EtatDessinXY& e, const Placement& p, int d, double v) {
  if (p.x)
    valeur_x(e, origine_x + d, v);
  else
    valeur_y(e, origine_y - d, v);
}

// Draws the axis line, the value of its minimum, then for each graduation a tick, its value and a
// grid line across the frame. A linear axis also gets the value of its maximum and the closing
// side of the frame here; a logarithmic one gets them from the graduation that graduations_log
// places at maxi.
void dessiner_axe(EtatDessinXY& e, const AxeXY& a, const Placement& p) {
  police_valeurs(e, a);
  plume(e, a.log ? e.r.couleur_grille : e.r.couleur_axes);
  ligne_logique(e, p.sur_axe(0), p.sur_axe(longueur_axe));
  ecrire_valeur(e, p, 0, a.mini);
  if (!a.log) {
    ecrire_valeur(e, p, longueur_axe, a.maxi);
    plume(e, e.r.couleur_grille);
    ligne_logique(e, p.sur_axe(longueur_axe), p.bout_oppose(longueur_axe));
  }
  const std::vector<Graduation> g = a.log ? graduations_log(a) : graduations_lineaires(a);
  for (const Graduation& t : g) {
    // Decades, major steps and the closing graduation get the long tick; minor ones get 5 units.
    const bool longue = t.genre != GenreGraduation::mineure;
    plume(e, e.r.couleur_graduations);
    ligne_logique(e, p.sur_axe(t.decalage), p.dehors(t.decalage, longue ? longueur_graduation : 5));
    // On a linear axis the value at the far end was written before the loop, so a graduation
    // falling there does not print it a second time. On a logarithmic axis nothing was written
    // there, and the graduation must do it.
    if (t.ecrite && !(a.log ? false : t.decalage == longueur_axe)) ecrire_valeur(e, p, t.decalage, t.valeur);
    plume(e, t.genre == GenreGraduation::decade ? gris_decade : e.r.couleur_grille);
    ligne_logique(e, p.sur_axe(t.decalage), p.bout_oppose(t.decalage));
  }
}

}  // namespace

void dessiner_axe_x(EtatDessinXY& e) { dessiner_axe(e, e.ax, Placement{true}); }
void dessiner_axe_y(EtatDessinXY& e) { dessiner_axe(e, e.ay, Placement{false}); }

namespace {

void texte_tourne(EtatDessinXY& e, int x, int y, int hauteur, const std::string& t) {
  DiagramCanvas& cv = e.canvas;
  cv.fonte().hauteur = e.page.dim(hauteur);
  texte_oriente(cv, e.page.dim(x), e.page.dim(y), ModePlume::copie, StyleBrosse::vide, blanc,
                cv.fonte().couleur, 900, t);
}

void texte_droit(EtatDessinXY& e, int x, int y, int hauteur, const std::string& t) {
  e.canvas.fonte().hauteur = e.page.dim(hauteur);
  ecrire_texte(e.canvas, e.page, x, y, t, 'd', 't');
}

// Measures the text at the given size and returns logical units, so the result can be added to
// page coordinates. It leaves the font at that height with orientation 0; texte_droit and
// texte_tourne set their own height afterwards.
int largeur_logique(EtatDessinXY& e, const std::string& t, int hauteur) {
  e.canvas.fonte().hauteur = e.page.dim(hauteur);
  e.canvas.fonte().orientation = 0;
  return e.page.mid(e.canvas.largeur_texte(t));
}

// δ, the raised mass number, the element, ‰ and the rest of the title.
void titre_delta_x(EtatDessinXY& e, const std::string& titre) {
  const int s = e.r.taille_titre;
  const TitreDelta d = decouper_titre_delta(titre);
  // The pieces stand at fixed places, and only the element moves, by 8 units per character of the
  // exponent: with "18" it starts at 450 + 16 = 466.
  texte_droit(e, 430, 935, s, delta);
  texte_droit(e, 450, 935, s / 2, d.exposant);
  texte_droit(e, 450 + 8 * static_cast<int>(d.exposant.size()), 935, s, d.element);
  // At two thirds of the size, these start 12 units lower than the large letters, which brings
  // them nearer to the same baseline.
  texte_droit(e, 495, 947, s * 2 / 3, pour_mille);
  texte_droit(e, 525, 947, s * 2 / 3, d.suite);
}

// The same layout as titre_delta_x turned upwards: what is added to x there is subtracted from y
// here (450 − 430 = 550 − 530, 495 − 430 = 550 − 485), and the drop of 12 units becomes a move in
// x from 5 to 17. A change to one layout needs the matching change in the other.
void titre_delta_y(EtatDessinXY& e, const std::string& titre) {
  const int s = e.r.taille_titre;
  const TitreDelta d = decouper_titre_delta(titre);
  texte_tourne(e, 5, 550, s, delta);
  texte_tourne(e, 5, 530, s / 2, d.exposant);
  texte_tourne(e, 5, 530 - 8 * static_cast<int>(d.exposant.size()), s, d.element);
  texte_tourne(e, 17, 485, s * 2 / 3, pour_mille);
  texte_tourne(e, 17, 455, s * 2 / 3, d.suite);
}

}  // namespace

// Sets the name, colour and weight of the font for both titles, since the helpers below choose
// only height and orientation. Units are written for ordinary titles alone; an isotope title
// carries its ‰ itself.
void dessiner_titres_axes(EtatDessinXY& e) {
  const ReglagesXY& r = e.r;
  DiagramCanvas& cv = e.canvas;
  cv.fonte().nom = r.fonte.empty() ? "ARIAL" : r.fonte;
  cv.fonte().couleur = e.couleur(r.couleur_texte);
  cv.fonte().gras = r.gras;
  cv.fonte().orientation = 0;
  cv.brosse().style = StyleBrosse::vide;
  const std::string& tx = r.titre_x;
  const std::string& ty = r.titre_y;
  if (titre_isotope(tx)) {
    titre_delta_x(e, tx);
  } else {
    dessiner_titre(cv, e.page, tx, 940, r.taille_titre, r.gras);
    if (r.unites_affichees && !r.unite_x.empty()) {
      // After the centred title, whatever its length.
      const int x = 500 + largeur_logique(e, tx, r.taille_titre) / 2 + 12;
      // The title is centred on 500, so half its width is added: a title 200 units wide puts the
      // unit at 500 + 100 + 12 = 612. The Y title starts at 550 instead of being centred, so its
      // whole width is subtracted: 550 − 200 − 12 = 338.
      texte_droit(e, x, 949, r.taille_titre * 2 / 3, r.unite_x);
    }
  }
  if (titre_isotope(ty)) {
    titre_delta_y(e, ty);
  } else {
    texte_tourne(e, 5, 550, r.taille_titre, ty);
    if (r.unites_affichees && !r.unite_y.empty())
      texte_tourne(e, 15, 550 - largeur_logique(e, ty, r.taille_titre) - 12,
                   r.taille_titre * 2 / 3, r.unite_y);
  }
  cv.fonte().gras = false;
}

// Reads the points again to count the empty cells, while `dessines` comes from the caller. Without
// a catalogue the message parts are empty and the numbers and column names remain.
StatutsXY statuts_xy(const Document& doc, const IonTable& ions, const ReglagesXY& r,
                     int dessines, const MessageCatalogue* messages, char sep) {
  auto message = [messages](int n) { return messages ? messages->message(n) : std::string(); };
  const PointsTables pts = points_xy(doc, ions, r, sep);
  const int n = doc.table.nb_analyses;
  StatutsXY s;
  s.points = std::to_string(dessines) + message(729);
  // The total is added only when some analyses were not drawn.
  if (dessines != n) s.points += message(846) + " " + std::to_string(n);
  auto vides = [&](int c, const std::string& colonne) -> std::string {
    if (c == 0) return {};
    if (c == 1) return "1 " + message(847) + " " + colonne + " " + message(842);
    return std::to_string(c) + " " + message(843) + " " + colonne + " " + message(844);
  };
  if (dessines != n || pts.vides_x + pts.vides_y > 0) {
    s.x = vides(pts.vides_x, r.colonne_x);
    s.y = vides(pts.vides_y, r.colonne_y);
    // When only Y has empty cells its text moves to the first line, so no blank line stands above
    // it.
    if (s.x.empty()) std::swap(s.x, s.y);
  }
  return s;
}

}  // namespace ionaris
