// The XY diagram's drawing routine: the order in which titles, lines, axes,
// points, classes, legend and texts are laid down, and the checks of the axes
// that come first.
#include "diagrams/Diag_XY.h"

#include <cmath>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/Diag_XY_dessin.h"
#include "diagrams/Diag_piper.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {

// The texts stand in the order of AfficherXY, so an enumerator's value is also its index here. The
// list is built on the first call and the reference stays valid afterwards.
const std::vector<std::string>& items_afficher_xy() {
  static const std::vector<std::string> v = {"rien", "libellé", "nom", "n°"};
  return v;
}

// Same order as IsotopeXY, so a new choice has to be added at the same place in both.
const std::vector<std::string>& items_isotopes_xy() {
  static const std::vector<std::string> v = {"autres", "18O / 2H", "18O / Cl", "Cl / 18O",
                                             "SO4 / 18O"};
  return v;
}

// Without a catalogue the wording is empty, but the callers still add their column names and
// values to it.
std::string EtatDessinXY::message(int n) const {
  return ctx.messages ? ctx.messages->message(n) : std::string();
}

// Each value passes through its own axis first, linear or logarithmic, and the resulting pair is
// then converted by ecran.
Point EtatDessinXY::vers_ecran(double x, double y) const {
  return ecran({position_x(ax, x), position_y(ay, y)});
}

namespace {

// The message of a logarithmic axis whose minimum is not positive.
std::string message_log(const EtatDessinXY& e, const char* nom, const AxeXY& a) {
  return e.message(1067) + nom + texte_valeur(a.mini, e.ctx.sep) + "\n\n" + e.message(1068);
}

// Step 5 of the drawing: false (with its message) when it must stop here.
bool axes_valides(EtatDessinXY& e) {
  std::vector<std::string>& messages = e.res.informations;
  const bool x_faux = e.ax.log && e.ax.mini <= 0;
  const bool y_faux = e.ay.log && e.ay.mini <= 0;
  // Both axes are tested before returning, so one stopped drawing can report X and Y together; the
  // two loops below stop at the first axis that fails.
  if (x_faux || y_faux) {
    if (x_faux) messages.push_back(message_log(e, "X ! ", e.ax));
    if (y_faux) messages.push_back(message_log(e, "Y ! ", e.ay));
    return false;
  }
  // Applies to logarithmic axes alone, whose minimum is known to be positive by now. Bounds of 100
  // to 10 stop the drawing here, while a linear axis with the same bounds goes on to the step
  // check.
  for (const auto& [a, nom] : {std::pair{&e.ax, "X"}, std::pair{&e.ay, "Y"}})
    if (a->log && a->maxi <= a->mini) {
      messages.push_back(e.message(1950) + " " + nom + " : " + texte_valeur(a->mini, e.ctx.sep) +
                         " / " + texte_valeur(a->maxi, e.ctx.sep));
      return false;
    }
  // The step is checked on linear and logarithmic axes alike, and zero is refused as well as a
  // negative value.
  for (const auto& [a, nom] : {std::pair{&e.ax, " X "}, std::pair{&e.ay, " Y "}})
    if (a->pas <= 0) {
      messages.push_back(e.message(1069) + nom + e.message(1070) + "  " +
                         texte_valeur(a->pas, e.ctx.sep) + "\n\n" + e.message(1068));
      return false;
    }
  return true;
}

void titre_regression(EtatDessinXY& e) {
  const ReglagesXY& r = e.r;
  // Two thirds of the main title's size in integer arithmetic, multiplied first: 42 gives 84 / 3 =
  // 28.
  const int h = r.taille_titre * 2 / 3;
  DiagramCanvas& cv = e.canvas;
  cv.fonte().hauteur = e.page.dim(h);
  cv.fonte().gras = r.gras;
  cv.fonte().couleur = e.couleur(r.couleur_texte);
  // The two texts have independent conditions and can both appear, at the same height: this one is
  // placed from the right edge, the relation text from the left.
  if (r.panneau_regression && r.regression.titre && !r.regression.texte_titre.empty())
    ecrire_texte(cv, e.page, e.page.mid(e.largeur - 10), 10, r.regression.texte_titre, 'g', 't');
  if (r.relation && r.ligne6.texte && !r.texte_relation.empty())
    ecrire_texte(cv, e.page, e.page.mid(10), 10, r.texte_relation, 'd', 't');
}

// A column the table lacks is said once a drawing; its values read 0.
void colonnes_absentes(EtatDessinXY& e) {
  for (const std::string* nom : {&e.r.colonne_x, &e.r.colonne_y}) {
    // The trimmed name is used for both the test and the message, and a blank choice is passed
    // over without one.
    const std::string c = rogner(*nom);
    if (!c.empty() && !e.doc.table.colonne_existe(c))
      e.res.informations.push_back(e.message(texte_colonne_absente) + " <" + c + ">");
  }
}

}  // namespace

ResultatDessin dessiner_xy(const ContexteDessin& ctx, const ReglagesXY& r, DiagramPage& page,
                           char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  ResultatDessin res;
  debut_traite_canvas(canvas, page, mode, largeur, hauteur, r.couleur != ModeCouleur::transparent,
                      r.fonte.empty() ? "ARIAL" : r.fonte);
  // The page is already prepared at this point, so a missing document yields a blank diagram and
  // an empty result.
  if (!ctx.doc) return res;
  const Document& doc = *ctx.doc;
  // A local copy, because the group context in `e` keeps a pointer to it until the drawing ends.
  const Palette palette = ctx.palette ? *ctx.palette : palette_defaut();
  canvas.plume() = Plume{couleur_texte(marine, r.couleur), std::max(1, r.epaisseur),
                         StylePlume::plein, ModePlume::masque};
  canvas.fonte().couleur = couleur_texte(r.couleur_texte, r.couleur);
  // The initialisers must follow the member order of EtatDessinXY. `res` is shared with the
  // helpers, so the messages and counts they record through `e` are in the value returned. The
  // axes are read from the scale grid again at each drawing.
  EtatDessinXY e{canvas,
                 page,
                 r,
                 ctx,
                 doc,
                 lire_axe(doc.xy_echelles, ligne_echelle_x, r.log_x, ctx.sep),
                 lire_axe(doc.xy_echelles, ligne_echelle_y, r.log_y, ctx.sep),
                 ContexteGroupes{&doc.groupes, &palette, r.couleur},
                 res,
                 largeur,
                 hauteur};

  if (r.titre && !r.texte_titre.empty()) {
    canvas.fonte().couleur = e.couleur(r.couleur_texte);
    dessiner_titre(canvas, page, titre_lisible(r.texte_titre), 30, r.taille_titre, r.gras);
  }
  titre_regression(e);
  // The titles are already on the canvas, so a drawing stopped here shows them with no axes or
  // points, and the result carries the reason.
  if (!axes_valides(e)) return res;

  dessiner_droites(e);
  dessiner_axe_x(e);
  dessiner_axe_y(e);
  if (r.bissectrice) dessiner_bissectrice(e);

  colonnes_absentes(e);
  // Declared outside the calls so that the points and the frequency classes fall back on the same
  // table when the context gives none.
  const IonTable ions_defaut;
  const PointsTables pts = points_xy(doc, ctx.ions ? *ctx.ions : ions_defaut, r, ctx.sep);
  dessiner_points_xy(e, pts);
  // No classes, no drawing: an empty optional leaves the rest of the diagram to go on as usual.
  if (r.panneau_frequences)
    if (const auto f = frequences_xy(doc, ctx.ions ? *ctx.ions : ions_defaut, r, ctx.sep))
      dessiner_frequences(e, *f);
  if (r.panneau_droites && r.segment) dessiner_segment_libre(e);
  if (r.legende) dessiner_legende_xy(e);
  dessiner_titres_axes(e);
  // Point symbols are not drawn while the frequency panel is on, so a count of 0 is normal there
  // and gives no message. Otherwise the text starts with the chosen columns, such as "Ca / HCO3".
  if (res.points_dessines == 0 && !r.panneau_frequences)
    res.informations.push_back(r.colonne_x + " / " + r.colonne_y + "   " + e.message(728));
  return res;
}

// The header's extern declaration is what gives this const object external linkage; without it the
// registry entry would be private to this source file. The routines are matched by position.
const Diagramme<ReglagesXY> diagramme_xy{lire_reglages_xy, ecrire_reglages_xy, init_xy,
                                         avant_dessin_xy, dessiner_xy, palette_piper};

}  // namespace ionaris
