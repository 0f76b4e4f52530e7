// The XY diagram's drawing routine: the order in which titles, lines, axes,
// points, classes, legend and texts are laid down, and the checks of the axes
// that come first.
#include "diagrams/Diag_XY.h"

#include <cmath>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/Diag_XY_dessin.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {

const std::vector<std::string>& items_afficher_xy() {
  static const std::vector<std::string> v = {"rien", "libellé", "nom", "n°"};
  return v;
}

const std::vector<std::string>& items_isotopes_xy() {
  static const std::vector<std::string> v = {"autres", "18O / 2H", "18O / Cl", "Cl / 18O",
                                             "SO4 / 18O"};
  return v;
}

std::string EtatDessinXY::message(int n) const {
  return ctx.messages ? ctx.messages->message(n) : std::string();
}

Point EtatDessinXY::vers_ecran(double x, double y) const {
  return ecran({position_x(ax, x), position_y(ay, y)});
}

namespace {

// A logarithmic axis whose minimum is not positive: the bounds corrected in the grid.
std::string corriger_log(EtatDessinXY& e, int ligne, const char* nom, const AxeXY& a) {
  double maxi = std::fabs(a.maxi);
  if (maxi == 0) maxi = 100;
  e.doc.xy_echelles.ecrire(ech_maxi, ligne, texte_point(maxi));
  e.doc.xy_echelles.ecrire(ech_mini, ligne, texte_point(maxi / 100));
  return e.message(1067) + nom + texte_valeur(a.mini, e.ctx.sep) + "\n\n" + e.message(1068);
}

// Step 5 of the drawing: false when it must stop here.
bool axes_valides(EtatDessinXY& e) {
  ResultatXY& res = e.res;
  const bool x_faux = e.ax.log && e.ax.mini <= 0;
  const bool y_faux = e.ay.log && e.ay.mini <= 0;
  if (x_faux || y_faux) {
    if (x_faux) res.messages.push_back(corriger_log(e, ligne_echelle_x, "X ! ", e.ax));
    if (y_faux) res.messages.push_back(corriger_log(e, ligne_echelle_y, "Y ! ", e.ay));
    res.arrete = res.redessiner = true;
    return false;
  }
  for (const auto& [a, nom] : {std::pair{&e.ax, "X"}, std::pair{&e.ay, "Y"}})
    if (a->log && a->maxi <= a->mini) {
      res.messages.push_back(e.message(1950) + " " + nom + " : " +
                             texte_valeur(a->mini, e.ctx.sep) + " / " +
                             texte_valeur(a->maxi, e.ctx.sep));
      res.arrete = true;
      return false;
    }
  for (const auto& [a, nom] : {std::pair{&e.ax, " X "}, std::pair{&e.ay, " Y "}})
    if (a->pas <= 0) {
      res.messages.push_back(e.message(1069) + nom + e.message(1070) + "  " +
                             texte_valeur(a->pas, e.ctx.sep) + "\n\n" + e.message(1068));
      res.arrete = true;
      return false;
    }
  return true;
}

void titre_regression(EtatDessinXY& e) {
  const ReglagesXY& r = e.r;
  const int h = r.taille_titre * 2 / 3;
  DiagramCanvas& cv = e.canvas;
  cv.fonte().hauteur = e.page.dim(h);
  cv.fonte().gras = r.gras;
  cv.fonte().couleur = e.couleur(r.couleur_texte);
  if (r.panneau_regression && r.regression.titre && !r.regression.texte_titre.empty())
    ecrire_texte(cv, e.page, e.page.mid(e.largeur - 10), 10, r.regression.texte_titre, 'g', 't');
  if (r.relation && r.ligne6.texte && !r.texte_relation.empty())
    ecrire_texte(cv, e.page, e.page.mid(10), 10, r.texte_relation, 'd', 't');
}

}  // namespace

ResultatXY DiagXY::traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  ResultatXY res;
  const ReglagesXY& r = reglages;
  debut_traite_canvas(canvas, page_, mode, largeur, hauteur, r.couleur != ModeCouleur::transparent,
                      r.fonte.empty() ? "ARIAL" : r.fonte);
  if (!ctx_.doc) return res;
  Document& doc = *ctx_.doc;
  const Palette palette = ctx_.palette ? *ctx_.palette : palette_defaut();
  canvas.plume() = Plume{couleur_texte(marine, r.couleur), std::max(1, r.epaisseur),
                         StylePlume::plein, ModePlume::masque};
  canvas.fonte().couleur = couleur_texte(r.couleur_texte, r.couleur);
  pas_positifs(doc.xy_echelles, ctx_.sep);
  EtatDessinXY e{canvas,
                 page_,
                 r,
                 ctx_,
                 doc,
                 lire_axe(doc.xy_echelles, ligne_echelle_x, r.log_x, ctx_.sep),
                 lire_axe(doc.xy_echelles, ligne_echelle_y, r.log_y, ctx_.sep),
                 ContexteGroupes{&doc.groupes, &palette, r.couleur},
                 res,
                 largeur,
                 hauteur};
  res.n = doc.table.nb_analyses;

  if (r.titre && !r.texte_titre.empty()) {
    canvas.fonte().couleur = e.couleur(r.couleur_texte);
    dessiner_titre(canvas, page_, titre_lisible(r.texte_titre), 30, r.taille_titre, r.gras);
  }
  titre_regression(e);
  if (!axes_valides(e)) return res;

  dessiner_droites(e);
  dessiner_axe_x(e);
  dessiner_axe_y(e);
  if (r.bissectrice) dessiner_bissectrice(e);

  const PointsTables pts = points(ctx_.ui);
  if (pts.min_x) {
    ecrire_echelle(doc, ligne_echelle_x, ech_min_lu, *pts.min_x, ctx_.sep);
    ecrire_echelle(doc, ligne_echelle_x, ech_max_lu, *pts.max_x, ctx_.sep);
    ecrire_echelle(doc, ligne_echelle_y, ech_min_lu, *pts.min_y, ctx_.sep);
    ecrire_echelle(doc, ligne_echelle_y, ech_max_lu, *pts.max_y, ctx_.sep);
  }
  dessiner_points_xy(e, pts);
  if (r.panneau_frequences)
    if (const auto f = calculer_frequences()) dessiner_frequences(e, *f);
  if (r.panneau_droites && r.segment) dessiner_segment_libre(e);
  if (r.legende) dessiner_legende_xy(e);
  dessiner_titres_axes(e);
  ecrire_statuts(e, pts);
  return res;
}

}  // namespace ionaris
