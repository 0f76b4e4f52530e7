/*
 * Computes an acid-base titration and draws it as pH against volume. resume_titrage runs the
 * calculation and builds the frame and labels; traite_canvas_titrage calls it, then paints axes,
 * pKa lines, indicator strips and finally the curves, which are left out when the settings are
 * refused. The layers share one CadreTitrage, which maps values onto a logical square from 100 to
 * 900, and page.dim turns logical units into canvas units. dessiner_titrage links this to the
 * diagram registry and turns the error code and the unsolved volumes into messages.
 */
#include "diagrams/pH.h"

#include <algorithm>
#include <cmath>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {

namespace {

constexpr Couleur marine{0, 0, 128}, aqua{0, 255, 255}, argent{192, 192, 192}, rouge{255, 0, 0},
    vert{0, 128, 0}, bordeaux{128, 0, 0};
// Beyond this many ticks an axis is unreadable: the step is widened.
constexpr int graduations_maximales = 200;

// An empty range becomes 100, because the frame divides by it. A reversed range stays negative.
double plage(double mini, double maxi) {
  const double p = maxi - mini;
  return p == 0 ? 100.0 : p;
}

// A step that is zero, negative or NaN becomes a tenth of the range. A range of 5000 with a step
// of 1 would give 5000 ticks, so the step grows to 10 (500 ticks), then to 100 (50 ticks).
double pas_graduation(double pas, double plage) {
  if (!(pas > 0)) pas = plage / 10;
  while (std::fabs(plage) / pas > graduations_maximales) pas *= 10;
  return pas;
}

// A tiny negative left by the tick sums, such as -1e-17, can format as "-0"; it is shown as "0".
std::string texte_graduation(double x, char sep) {
  std::string t = FormatFloat("0.###", x, sep);
  return t == "-0" ? "0" : t;
}

// Holds references only, so the canvas, page and frame must outlive it.
struct Traceur {
  DiagramCanvas& c;
  const DiagramPage& page;
  const CadreTitrage& cadre;

  Point point(double v, double ph) const {
    return {page.dim(static_cast<int>(std::lround(cadre.x(v)))),
            page.dim(static_cast<int>(std::lround(cadre.y(ph))))};
  }
  // The radius is at least 1 and the box is 2r + 1 across, centred on p, so the smallest mark
  // still shows. Pen and brush are left changed: callers must set their own again.
  void disque(Point p, int diametre, Couleur couleur, bool rond) {
    const int r = std::max(1, diametre / 2);
    c.plume() = Plume{couleur, 1, StylePlume::plein, ModePlume::copie};
    c.brosse() = Brosse{couleur, StyleBrosse::plein};
    const Rect boite{p.x - r, p.y - r, p.x + r + 1, p.y + r + 1};
    if (rond) c.ellipse(boite);
    else c.remplir_rectangle(boite);
  }
};

void dessiner_axes(DiagramCanvas& c, const DiagramPage& page, const CadreTitrage& k, char sep) {
  auto d = [&](double a) { return page.dim(static_cast<int>(std::lround(a))); };
  c.fonte().couleur = marine;
  c.fonte().hauteur = page.dim(22);
  const double pas_v = pas_graduation(k.v_pas, k.v_plage);
  // The small margin saves the last tick from rounding: 0.3 / 0.1 is 2.9999999999999996 in
  // doubles, and floor alone would give 2 instead of 3.
  const int n_v = static_cast<int>(std::floor(k.v_plage / pas_v + 1e-9));
  c.plume() = Plume{aqua, 1, StylePlume::plein, ModePlume::masque};
  c.ligne({d(100), d(900)}, {d(900), d(900)});
  for (int i = 0; i <= n_v; ++i) {
    // With a range of 50 and a step of 5, tick 3 stands at 100 + 15 * 800 / 50 = 340. Ticks are
    // labelled in added volume, so the frame's shift plays no part here.
    const double x = 100 + i * pas_v * 800 / k.v_plage;
    c.plume().couleur = aqua;
    c.ligne({d(x), d(900)}, {d(x), d(910)});
    c.plume().couleur = argent;
    c.ligne({d(x), d(900)}, {d(x), d(100)});
    ecrire_texte(c, page, static_cast<int>(std::lround(x)), 910, texte_graduation(k.v_min + i * pas_v, sep), 'c',
                 'b');
  }
  const double pas_ph = pas_graduation(k.ph_pas, k.ph_plage);
  const int n_ph = static_cast<int>(std::floor(k.ph_plage / pas_ph + 1e-9));
  c.plume().couleur = aqua;
  c.ligne({d(100), d(900)}, {d(100), d(100)});
  for (int i = 0; i <= n_ph; ++i) {
    // Page y grows downwards, hence the subtraction: on a 0 to 14 axis, pH 7 falls at 900 - 400 =
    // 500.
    const double y = 900 - i * pas_ph * 800 / k.ph_plage;
    c.plume().couleur = rouge;
    c.ligne({d(90), d(y)}, {d(100), d(y)});
    c.plume().couleur = argent;
    c.ligne({d(100), d(y)}, {d(900), d(y)});
    ecrire_texte(c, page, 85, static_cast<int>(std::lround(y + 10)), texte_graduation(k.ph_min + i * pas_ph, sep),
                 'g', 'L');
  }
}

void dessiner_pka_et_indicateurs(DiagramCanvas& c, const DiagramPage& page, const CadreTitrage& k,
                                 const ReglagesDiagrammeTitrage& r) {
  auto d = [&](double a) { return page.dim(static_cast<int>(std::lround(a))); };
  c.plume() = Plume{vert, 2, StylePlume::plein, ModePlume::masque};
  for (int i = 0; i < 3; ++i) {
    if (!r.titrage.pka_actif[i]) continue;
    const double pk = r.titrage.pka[i];
    // A level outside the frame would be drawn over the margins, so it is skipped.
    if (pk > 15 || pk < k.ph_min || pk > k.ph_min + k.ph_plage) continue;
    c.ligne({d(100), d(k.y(pk))}, {d(900), d(k.y(pk))});
  }
  // Two strips right of the frame, each two millilitres wide.
  const double par_ml = 800 / k.v_plage;
  auto bande = [&](int rang, double ph_haut, double ph_bas, Couleur couleur) {
    c.brosse() = Brosse{couleur, StyleBrosse::plein};
    // For a 50 ml axis a millilitre is 16 units, so strip 0 runs from 900 to 932 and strip 1 from
    // 932 to 964.
    const double x0 = 900 + rang * 2 * par_ml;
    c.remplir_rectangle({d(x0), d(k.y(ph_haut)), d(x0 + 2 * par_ml), d(k.y(ph_bas))});
  };
  const double haut = k.ph_min + k.ph_plage, bas = k.ph_min;
  // A turning pH beyond the frame is brought to its edge, which leaves one of the strip's two
  // colours with no height.
  auto borne = [&](double ph) { return std::clamp(ph, bas, haut); };
  bande(0, haut, borne(r.ph_virage1), Couleur{200, 220, 220});
  bande(0, borne(r.ph_virage1), bas, Couleur{255, 185, 255});
  bande(1, haut, borne(r.ph_virage2), Couleur{255, 185, 255});
  bande(1, borne(r.ph_virage2), bas, Couleur{240, 240, 240});
}

void dessiner_courbe(Traceur& t, const ResultatTitrage& res, const ReglagesDiagrammeTitrage& r) {
  DiagramCanvas& c = t.c;
  const CadreTitrage& k = res.cadre;
  // n constants make n + 1 species; at least two are drawn.
  const int especes = std::max(2, SystemeAcide::depuis(r.titrage).nb_constantes + 1);
  const double c0 = r.titrage.c0;
  // Stays set once the first point is placed. Points outside the frame are skipped without
  // clearing it, so the next one inside is joined to the pen's last position.
  bool ligne_commencee = false;
  for (const PointTitrage& p : res.courbe.points) {
    // The frame test takes the added volume, while the position takes p.v, from which
    // CadreTitrage::x subtracts the shift. Mixing the two up would displace a base titration.
    if (k.dedans(p.volume_ajoute, p.ph)) {
      const Point a = t.point(p.v, p.ph);
      switch (r.courbe) {
        case StyleCourbe::lignes:
          // Set again at each point because disque, used for the other layers in the same pass,
          // changes the pen.
          c.plume() = Plume{marine, std::max(1, r.epaisseur_courbe), StylePlume::plein, ModePlume::copie};
          if (ligne_commencee) c.ligne_vers(a.x, a.y);
          else c.deplacer(a.x, a.y);
          ligne_commencee = true;
          break;
        case StyleCourbe::points:
        case StyleCourbe::cercles:
          t.disque(a, t.page.dim(4 * r.epaisseur_courbe), marine, r.courbe == StyleCourbe::cercles);
          break;
        case StyleCourbe::aucune:
          break;
      }
    }
    if (r.derivee_seconde) {
      // Logarithmic scale resting on the bottom of the frame: a curvature of 0 gives log(1) = 0,
      // so ph_min, and 0.0001 gives log(6) = 1.79, about 2.5 pH units up on a 14-unit axis.
      const double ph = k.ph_min + std::log(std::sqrt(std::fabs(p.courbure)) * 500 + 1) * k.ph_plage / 10;
      if (k.dedans(p.volume_ajoute, ph)) t.disque(t.point(p.v, ph), 3, rouge, false);
    }
    if (r.courbe_gran && p.gran < 14 && k.dedans(p.volume_ajoute, k.ph_min + p.gran))
      t.disque(t.point(p.v, k.ph_min + p.gran), 3, bordeaux, false);
    // This ends the pass for the point, so any layer added after it would vanish with the species.
    if (r.especes == StyleCourbe::aucune || c0 == 0) continue;
    for (int e = 0; e < especes; ++e) {
      // Fractions are spread over 14 pH units: a species at one half is drawn at pH 7.
      const double ph = 14 * p.fractions[e];
      if (!k.dedans(p.volume_ajoute, ph)) continue;
      const bool rond = r.especes == StyleCourbe::cercles;
      const int taille = rond ? t.page.dim(4 * r.epaisseur_especes)
                              : std::max(2, t.page.dim(2 * r.epaisseur_especes));
      t.disque(t.point(p.v, ph), taille, r.couleurs_especes[e], rond);
    }
  }
}

}  // namespace

CadreTitrage CadreTitrage::depuis(const ReglagesTitrage& r, double decalage) {
  CadreTitrage k;
  k.v_min = r.v_min;
  k.v_plage = plage(r.v_min, r.v_max);
  k.v_pas = r.v_pas;
  k.ph_min = r.ph_min;
  k.ph_plage = plage(r.ph_min, r.ph_max);
  k.ph_pas = r.ph_pas;
  k.decalage = decalage;
  return k;
}

// Taking the minimum and maximum makes the test work for reversed axes too. The volume has a 1e-9
// margin so that a last step a rounding error past the end still counts.
bool CadreTitrage::dedans(double v, double ph) const {
  const double lo_v = std::min(v_min, v_min + v_plage), hi_v = std::max(v_min, v_min + v_plage);
  const double lo_p = std::min(ph_min, ph_min + ph_plage), hi_p = std::max(ph_min, ph_min + ph_plage);
  return v >= lo_v - 1e-9 && v <= hi_v + 1e-9 && ph >= lo_p && ph <= hi_p;
}

std::string texte_ph_volume(double volume, double ph, char sep) {
  return "pH(" + texte_graduation(volume, sep) + ")=" + FormatFloat("0.000", ph, sep);
}

ResultatTitrage resume_titrage(const ReglagesDiagrammeTitrage& r, char sep) {
  ResultatTitrage res;
  res.courbe = calculer_titrage(r.titrage);
  // The frame is filled before the error test, so a refused titration still has axes to draw. The
  // shift is the starting volume v_depart, or 0 when the reagent is an acid.
  res.cadre = CadreTitrage::depuis(r.titrage, r.titrage.reactif_acide ? 0.0 : res.courbe.v_depart);
  if (res.courbe.erreur) return res;
  if (!res.courbe.points.empty()) {
    const PointTitrage& p = res.courbe.points.front();
    res.libelle_initial = texte_ph_volume(p.volume_ajoute, p.ph, sep);
  }
  // There is room for three end points; further ones are dropped and unused labels stay empty.
  for (size_t i = 0; i < res.courbe.equivalences.size() && i < 3; ++i)
    res.equivalences[i] =
        texte_ph_volume(res.courbe.equivalences[i].volume_ajoute, res.courbe.equivalences[i].ph, sep);
  return res;
}

ResultatTitrage traite_canvas_titrage(char mode, DiagramCanvas& c, DiagramPage& page, int largeur, int hauteur,
                                      const ReglagesDiagrammeTitrage& r, char sep) {
  debut_traite_canvas(c, page, mode == 'e' ? mode_ecran : mode, largeur, hauteur, mode != 'e');
  c.plume().couleur = marine;
  if (r.titre_affiche) dessiner_titre(c, page, r.titre, 30, r.hauteur_titre, r.titre_gras);
  const ResultatTitrage res = resume_titrage(r, sep);
  dessiner_axes(c, page, res.cadre, sep);
  dessiner_pka_et_indicateurs(c, page, res.cadre, r);
  // Placed after the axes and strips: refused settings still show an empty frame.
  if (res.courbe.erreur) return res;
  Traceur t{c, page, res.cadre};
  dessiner_courbe(t, res, r);
  return res;
}

namespace {

ResultatDessin dessiner_titrage(const ContexteDessin& contexte, const ReglagesDiagrammeTitrage& r,
                                DiagramPage& page, char mode, DiagramCanvas& canvas, int largeur,
                                int hauteur) {
  const CourbeTitrage c = traite_canvas_titrage(mode, canvas, page, largeur, hauteur, r, contexte.sep).courbe;
  ResultatDessin res;
  // Without a message catalogue the drawing is made but nothing is reported.
  if (!contexte.messages) return res;
  if (c.erreur) res.erreur = contexte.messages->message(c.erreur);
  if (!c.volumes_sans_solution.empty()) {
    std::string liste;
    // Lists at most 20 volumes; with 25, the first 20 are followed by ", ...".
    for (size_t i = 0; i < c.volumes_sans_solution.size() && i < 20; ++i)
      liste += (i ? ", " : "") + FormatFloat("0.###", c.volumes_sans_solution[i], contexte.sep);
    if (c.volumes_sans_solution.size() > 20) liste += ", ...";
    res.informations.push_back(contexte.messages->message(titrage_sans_solution) + "\n" + liste);
  }
  return res;
}

}  // namespace

const Diagramme<ReglagesDiagrammeTitrage> diagramme_titrage{nullptr, nullptr, nullptr, nullptr,
                                                            dessiner_titrage};

}  // namespace ionaris
