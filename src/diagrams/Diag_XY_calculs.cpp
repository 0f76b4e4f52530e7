// What the XY diagram computes over its points besides drawing them: the round
// scales of "Zoom tout", the regression line and the frequency classes, all over
// the very values the drawing plots.
#include <cmath>

#include "core/base/cellules.h"
#include "diagrams/Diag_XY.h"
#include "diagrams/Diag_XY_dessin.h"

namespace ionaris {

// A cell outside the grid is skipped without a report. The parameters come as row then column, the
// reverse of GrilleTexte::ecrire.
void ecrire_echelle(Document& doc, int ligne, int colonne, double v, char sep) {
  if (ligne < doc.xy_echelles.nb_lignes() && colonne < doc.xy_echelles.nb_colonnes())
    doc.xy_echelles.ecrire(colonne, ligne, texte_valeur(v, sep));
}

namespace {

// The smallest and largest values read on each axis, in the scale grid.
void ecrire_bornes_lues(Document& doc, const PointsTables& pts, char sep) {
  // Only min_x is tested before all four bounds are read, so points_xy has to set them together or
  // not at all.
  if (!pts.min_x) return;
  ecrire_echelle(doc, ligne_echelle_x, ech_min_lu, *pts.min_x, sep);
  ecrire_echelle(doc, ligne_echelle_x, ech_max_lu, *pts.max_x, sep);
  ecrire_echelle(doc, ligne_echelle_y, ech_min_lu, *pts.min_y, sep);
  ecrire_echelle(doc, ligne_echelle_y, ech_max_lu, *pts.max_y, sep);
}

// Both names are trimmed before they are compared. When one group is asked for and the table has
// no "Groupe" column, no row passes.
bool dans_le_filtre(const AnalysisTable& t, int col_groupe, int ligne, bool tous,
                    const std::string& groupe) {
  if (tous) return true;
  return col_groupe >= 0 && rogner(t.cellule(col_groupe, ligne)) == rogner(groupe);
}

}  // namespace

// Writes a round scale for each axis that allows one. An axis that fails keeps its previous scale,
// its name is appended to `message` on a line of its own, and the result is false; the other axis
// is still handled. Both failing on an empty message gives "X", a line break, "Y".
bool DiagXY::zoom_tout(std::string* message) {
  if (!ctx_.doc) return false;
  Document& doc = *ctx_.doc;
  const PointsTables pts = points();
  bool complet = true;
  struct Axe {
    int ligne;
    bool log;
    std::optional<double> lo, hi, lo_pos;
    const char* nom;
  };
  const Axe axes[2] = {{ligne_echelle_x, reglages.log_x, pts.min_x, pts.max_x, pts.min_pos_x, "X"},
                       {ligne_echelle_y, reglages.log_y, pts.min_y, pts.max_y, pts.min_pos_y, "Y"}};
  // Written before the loop, so the bounds read are shown even for an axis that gets no round
  // scale.
  ecrire_bornes_lues(doc, pts, ctx_.sep);
  for (const Axe& a : axes) {
    // On a logarithmic axis the smallest positive value, never 0.
    const std::optional<double> lo = a.log ? a.lo_pos : a.lo;
    // The ionaris:: prefix is needed: inside the class the plain name finds this method and not
    // the free function.
    const std::optional<Echelle> e =
        lo && a.hi ? ionaris::zoom_tout(*lo, *a.hi, a.log) : std::nullopt;
    if (!e) {
      complet = false;
      if (message) *message += std::string(message->empty() ? "" : "\n") + a.nom;
      continue;
    }
    ecrire_echelle(doc, a.ligne, ech_mini, e->mini, ctx_.sep);
    ecrire_echelle(doc, a.ligne, ech_maxi, e->maxi, ctx_.sep);
    ecrire_echelle(doc, a.ligne, ech_pas, e->pas, ctx_.sep);
    // The start of the steps is replaced too, so one left from an earlier scale does not shift the
    // new ticks.
    ecrire_echelle(doc, a.ligne, ech_deb_pas, e->deb_pas, ctx_.sep);
  }
  return complet;
}

// Fits the line, then leaves it where the drawing and the panel find it: the title text in the
// settings, the segment in its own row of the line grid, with "x" to have it shown. Without a
// document it returns an empty result and changes nothing.
Regression DiagXY::calculer_regression() {
  Regression reg;
  if (!ctx_.doc) return reg;
  Document& doc = *ctx_.doc;
  const ReglagesRegression& rr = reglages.regression;
  const int col_groupe = doc.table.indice_colonne_silencieux("Groupe");
  std::vector<double> x, y;
  for (const PointXY& p : points().points)
    if (p.trace && p.x_rempli && p.y_rempli &&
        dans_le_filtre(doc.table, col_groupe, p.ligne, rr.tous_groupes, rr.groupe)) {
      // A point counts when it is plotted, both its cells are filled and it passes the group
      // filter.
      x.push_back(p.x);
      y.push_back(p.y);
    }
  reg = regression(x, y);
  reglages.regression.texte_titre = texte_titre_regression(reg, ctx_.sep);
  const AxeXY ax = lire_axe(doc.xy_echelles, ligne_echelle_x, reglages.log_x, ctx_.sep);
  const AxeXY ay = lire_axe(doc.xy_echelles, ligne_echelle_y, reglages.log_y, ctx_.sep);
  GrilleTexte& g = doc.xy_droites;
  if (ligne_regression < g.nb_lignes() && g.nb_colonnes() > dr_yt) {
    g.ecrire(dr_texte, ligne_regression, rr.texte_ligne);
    // The segment depends on the axes as they stand now; after a change of scale it has to be
    // computed again to fit the frame.
    ecrire_segment(g, ligne_regression, droite_dans_cadre(reg.a, reg.b, ax, ay), ctx_.sep);
    g.ecrire(dr_affiche, ligne_regression, "x");
  }
  reglages.positionner_textes = true;
  reglages.ligne_courante = ligne_regression;
  return reg;
}

// Only the X values are classed, so a point with an empty Y cell still counts.
std::optional<Frequences> frequences_xy(const Document& doc, const IonTable& ions,
                                        const ReglagesXY& r, char sep) {
  const ReglagesFrequences& rf = r.frequences;
  const int col_groupe = doc.table.indice_colonne_silencieux("Groupe");
  std::vector<double> v;
  for (const PointXY& p : points_xy(doc, ions, r, sep).points)
    if (p.style > 0 && p.x_rempli &&
        dans_le_filtre(doc.table, col_groupe, p.ligne, rf.tous_groupes, rf.groupe))
      v.push_back(p.x);
  // Read as linear whatever the log setting, because the classes have equal widths. The axis step
  // serves as the class width, which preparer_frequences stores there.
  const AxeXY ax = lire_axe(doc.xy_echelles, ligne_echelle_x, false, sep);
  return frequences(v, rf.nb_classes, ax.mini, ax.pas, rf.cumulee);
}

std::optional<Frequences> DiagXY::calculer_frequences() const {
  if (!ctx_.doc) return std::nullopt;
  const IonTable ions_defaut;
  return frequences_xy(*ctx_.doc, ctx_.ions ? *ctx_.ions : ions_defaut, reglages, ctx_.sep);
}

// Turns the two scales into those of a histogram: Y from 0 to 100 by 10, X with a step of one
// class width. It must run before calculer_frequences, which takes the width from that step. A
// class count outside 1 to classes_maximum is refused before anything is written.
bool DiagXY::preparer_frequences() {
  if (!ctx_.doc) return false;
  const int k = reglages.frequences.nb_classes;
  if (k < 1 || k > classes_maximum) return false;
  Document& doc = *ctx_.doc;
  const char sep = ctx_.sep;
  ecrire_echelle(doc, ligne_echelle_y, ech_mini, 0, sep);
  ecrire_echelle(doc, ligne_echelle_y, ech_maxi, 100, sep);
  ecrire_echelle(doc, ligne_echelle_y, ech_pas, 10, sep);
  AxeXY ax = lire_axe(doc.xy_echelles, ligne_echelle_x, false, sep);
  // Positive data start at 0; negative ones (isotopes) keep their minimum.
  if (ax.mini > 0) ax.mini = 0;
  ecrire_echelle(doc, ligne_echelle_x, ech_mini, ax.mini, sep);
  // With X from 10 to 50 and 5 classes, the minimum first becomes 0, then the width is (50 − 0) /
  // 5 = 10.
  ecrire_echelle(doc, ligne_echelle_x, ech_pas, (ax.maxi - ax.mini) / k, sep);
  reglages.titre_y = reglages.frequences.cumulee ? "Fréq. cumulée" : "Fréquence";
  reglages.unite_y = "(%)";
  return true;
}

// Puts back into the document what the drawing was based on: the bounds read, and the angle of
// each displayed line. Rows 1 to 6 include the regression and meteoric lines; rows not marked "x"
// keep their angle.
void apres_dessin_xy(Document& doc, const IonTable& ions, const ReglagesXY& r, char sep) {
  ecrire_bornes_lues(doc, points_xy(doc, ions, r, sep), sep);
  GrilleTexte& g = doc.xy_droites;
  const AxeXY ax = lire_axe(doc.xy_echelles, ligne_echelle_x, r.log_x, sep);
  const AxeXY ay = lire_axe(doc.xy_echelles, ligne_echelle_y, r.log_y, sep);
  for (int l = 1; l <= 6 && l < g.nb_lignes() && g.nb_colonnes() > dr_yt; ++l)
    if (rogner(g.cellule(dr_affiche, l)) == "x")
      g.ecrire(dr_angle, l, std::to_string(angle_droite(g, l, ax, ay, sep)));
}

// Gives a logarithmic axis whose minimum is 0 or negative a usable range of two decades, and tells
// whether anything was changed. Linear axes and positive minima are left alone.
bool corriger_axes_log(Document& doc, const ReglagesXY& r, char sep) {
  bool corrige = false;
  for (const auto& [ligne, log] : {std::pair{ligne_echelle_x, r.log_x}, std::pair{ligne_echelle_y, r.log_y}}) {
    const AxeXY a = lire_axe(doc.xy_echelles, ligne, log, sep);
    if (!a.log || a.mini > 0) continue;
    // A maximum of −50 becomes 50 with a minimum of 0.5; a maximum of 0 becomes 100 with a minimum
    // of 1.
    double maxi = std::fabs(a.maxi);
    if (maxi == 0) maxi = 100;
    doc.xy_echelles.ecrire(ech_maxi, ligne, texte_point(maxi));
    doc.xy_echelles.ecrire(ech_mini, ligne, texte_point(maxi / 100));
    corrige = true;
  }
  return corrige;
}

// None when the line panel or the segment is off, or when the segment is vertical. The ends are
// page positions, so the same segment gives another equation once the scales change.
std::optional<EquationSegment> equation_segment_libre(const Document& doc, const ReglagesXY& r,
                                                      char sep) {
  if (!r.panneau_droites || !r.segment) return std::nullopt;
  const AxeXY ax = lire_axe(doc.xy_echelles, ligne_echelle_x, r.log_x, sep);
  const AxeXY ay = lire_axe(doc.xy_echelles, ligne_echelle_y, r.log_y, sep);
  return equation_segment(r.seg.debut, r.seg.fin, ax, ay, sep);
}

}  // namespace ionaris
