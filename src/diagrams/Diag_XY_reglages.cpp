// How the XY diagram is set up: the column choices with their titles and units,
// the unit mode, the Durov, Chadha and isotope presets, the relation mode, and the
// line of row 6 that the meteoric and relation lines use.
#include <algorithm>

#include "core/base/cellules.h"
#include "diagrams/Diag_XY.h"
#include "diagrams/Diag_piper.h"

namespace ionaris {

void init_xy(Document& doc) { init_grille_styles(doc.xy_styles); }

namespace {

// Membership depends on column order: the name must lie between "Ca" and "SiO2", both included. If
// any of the three lookups gives a negative index, the answer is false.
bool colonne_ion(const AnalysisTable& t, const std::string& nom) {
  const int c = t.indice_colonne_silencieux(nom);
  const int ca = t.indice_colonne_silencieux("Ca");
  const int sio2 = t.indice_colonne_silencieux("SiO2");
  return c >= 0 && ca >= 0 && c >= ca && c <= sio2;
}

// The position in the list of selectable columns, which is how the document stores a choice; −1
// when the trimmed name is not in it.
int indice_item(const AnalysisTable& t, const std::string& nom) {
  const std::vector<std::string> items = items_colonnes_xy(t);
  const auto it = std::find(items.begin(), items.end(), rogner(nom));
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// Units depend on both the column and the unit mode, so this has to run after either changes.
void unites_des_colonnes(const Document& doc, ReglagesXY& r) {
  r.unite_x = unite_colonne(r.colonne_x, colonne_ion(doc.table, r.colonne_x), r.unites, true);
  r.unite_y = unite_colonne(r.colonne_y, colonne_ion(doc.table, r.colonne_y), r.unites, false);
}

}  // namespace

// While the frequency panel is open the title is left alone. Otherwise "Cl" against "Na" gives
// "Cl=f(Na)".
void maj_titre(ReglagesXY& r) {
  if (r.panneau_frequences) return;
  r.texte_titre = r.titre_y + "=f(" + r.titre_x + ")";
}

namespace {

// Choosing a column replaces its axis title with the column name, so a caller wanting another
// title must set it afterwards and call maj_titre again. The label table is reset too, since its
// positions belong to the points of the previous choice.
void choisir_colonne(Document& doc, ReglagesXY& r, const std::string& nom, bool x) {
  std::string& colonne = x ? r.colonne_x : r.colonne_y;
  colonne = rogner(nom);
  (x ? r.titre_x : r.titre_y) = colonne;
  unites_des_colonnes(doc, r);
  maj_titre(r);
  doc.xy_etiquettes.reinitialiser();
}

}  // namespace

void choisir_colonne_x(Document& doc, ReglagesXY& r, const std::string& nom) {
  choisir_colonne(doc, r, nom, true);
}

void choisir_colonne_y(Document& doc, ReglagesXY& r, const std::string& nom) {
  choisir_colonne(doc, r, nom, false);
}

void fixer_unites(const Document& doc, ReglagesXY& r, UnitesXY u) {
  r.unites = u;
  unites_des_colonnes(doc, r);
}

namespace {

// Writes minimum, maximum and step only. The first tick value keeps what the grid already holds
// unless the caller writes ech_deb_pas itself.
void cadre(Document& doc, int ligne, double mini, double maxi, double pas, char sep) {
  ecrire_echelle(doc, ligne, ech_mini, mini, sep);
  ecrire_echelle(doc, ligne, ech_maxi, maxi, sep);
  ecrire_echelle(doc, ligne, ech_pas, pas, sep);
}

}  // namespace

void preset_durov(Document& doc, ReglagesXY& r, char sep) {
  choisir_colonne_x(doc, r, "Durov_X_SO4_HCO3");
  choisir_colonne_y(doc, r, "Durov_Y_NaK_Ca");
  cadre(doc, ligne_echelle_x, 0, 100, 10, sep);
  cadre(doc, ligne_echelle_y, 0, 100, 10, sep);
}

void preset_chadha(Document& doc, ReglagesXY& r, char sep) {
  choisir_colonne_x(doc, r, "Ca+Mg-Na-K");
  choisir_colonne_y(doc, r, "HCO3+CO3-Cl-SO4");
  // The values have both signs: the four quadrants are the diagram.
  r.titre_x = "(Ca+Mg)-(Na+K)";
  r.titre_y = "(HCO3+CO3)-(Cl+SO4)";
  // The column choices above built the title from the raw column names, so it is rebuilt from the
  // bracketed ones.
  maj_titre(r);
  cadre(doc, ligne_echelle_x, -100, 100, 20, sep);
  cadre(doc, ligne_echelle_y, -100, 100, 20, sep);
  // Starting at −100 with a step of 20, the ticks fall on −80, −60 and so on up to 100, with 0
  // among them.
  ecrire_echelle(doc, ligne_echelle_x, ech_deb_pas, -100, sep);
  ecrire_echelle(doc, ligne_echelle_y, ech_deb_pas, -100, sep);
}

// Copies the look of row 6 (shown, thickness, colour, text) but not its end points, which
// maj_ligne6 writes. A grid too small for the row or its columns is left untouched.
void ligne6_vers_grille(Document& doc, const ReglagesXY& r) {
  GrilleTexte& g = doc.xy_droites;
  if (ligne_meteorique >= g.nb_lignes() || g.nb_colonnes() <= dr_yt) return;
  const ReglagesLigne6& l = r.ligne6;
  g.ecrire(dr_affiche, ligne_meteorique, l.affichee ? "x" : "");
  g.ecrire(dr_ep, ligne_meteorique, std::to_string(l.epaisseur));
  g.ecrire(dr_couleur, ligne_meteorique, std::to_string(l.couleur.en_entier()));
  g.ecrire(dr_texte, ligne_meteorique, l.texte ? l.texte_ligne : "");
}

// Recomputes the ends of y = a·x + b within the current axes, so it must run again whenever the
// scales change. Outside the 18O/2H preset and the relation mode, row 6 keeps the ends it has.
void maj_ligne6(Document& doc, const ReglagesXY& r, char sep) {
  if (r.isotope != IsotopeXY::o18_h2 && !r.relation) return;
  const double a = lire_nombre(r.ligne6.a, sep);
  const double b = lire_nombre(r.ligne6.b, sep);
  const AxeXY ax = lire_axe(doc.xy_echelles, ligne_echelle_x, r.log_x, sep);
  const AxeXY ay = lire_axe(doc.xy_echelles, ligne_echelle_y, r.log_y, sep);
  ecrire_segment(doc.xy_droites, ligne_meteorique, droite_dans_cadre(a, b, ax, ay), sep);
}

void preset_isotope(Document& doc, ReglagesXY& r, IsotopeXY choix, char sep) {
  r.isotope = choix;
  r.panneau_isotopes = false;
  r.bissectrice = false;
  r.titre = false;
  GrilleTexte& g = doc.xy_droites;
  if (ligne_meteorique < g.nb_lignes() && g.nb_colonnes() > dr_affiche)
    g.ecrire(dr_affiche, ligne_meteorique, "");
  struct Preset {
    const char *x, *y, *titre_x, *titre_y;
    double x0, x1, xp, y0, y1, yp;
  };
  // The entries are in the order of IsotopeXY, whose value less one is the index below; a new
  // choice must keep the two aligned.
  static const Preset presets[] = {
      {"18O", "2H", "d18O% V-SMOW", "d2H% V-SMOW", -15, 10, 5, -100, 100, 20},
      {"18O", "Cl", "d18O% V-SMOW", "Cl mg/L", -15, 10, 5, 0, 1000, 200},
      {"Cl", "18O", "Cl mg/L", "d18O% V-SMOW", 0, 1000, 200, -15, 10, 5},
      {"SO4", "18O", "SO4 mg/L", "d18O% V-SMOW", 0, 1000, 200, -15, 10, 5}};
  // With `autres` the panel, bisector, title and row 6 have been reset, but the columns and scales
  // stay as they were.
  if (choix == IsotopeXY::autres) return;
  const Preset& p = presets[static_cast<int>(choix) - 1];
  choisir_colonne_x(doc, r, p.x);
  choisir_colonne_y(doc, r, p.y);
  r.titre_x = p.titre_x;
  r.titre_y = p.titre_y;
  cadre(doc, ligne_echelle_x, p.x0, p.x1, p.xp, sep);
  cadre(doc, ligne_echelle_y, p.y0, p.y1, p.yp, sep);
  // Counting steps from 0 keeps the ticks on round values: from −15 to 10 by 5, they fall on −10,
  // −5, 0, 5 and 10.
  ecrire_echelle(doc, ligne_echelle_x, ech_deb_pas, 0, sep);
  ecrire_echelle(doc, ligne_echelle_y, ech_deb_pas, 0, sep);
  if (choix == IsotopeXY::o18_h2) {
    r.panneau_isotopes = true;
    r.ligne6.affichee = true;
    ligne6_vers_grille(doc, r);
    // This needs the scales written above, because the line is cut to the frame they define.
    maj_ligne6(doc, r, sep);
  }
}

// Switching on makes row 6 the line y = coefficient·x, through the origin. Switching off puts back
// the meteoric line, y = 8x + 10, and hides it.
void fixer_relation(Document& doc, ReglagesXY& r, bool oui, double coefficient, char sep) {
  r.relation = oui;
  ReglagesLigne6& l = r.ligne6;
  if (oui) {
    r.panneau_isotopes = true;
    l.affichee = true;
    // With this flag off, ligne6_vers_grille writes an empty text cell, although the relation's
    // wording is still kept in texte_ligne.
    l.texte = false;
    l.a = rogner(format_fixe(1, 2, coefficient, sep));
    l.b = "0";
    // The wording is built from l.a and l.b as text, so both must be set first.
    r.texte_relation = texte_relation(r.colonne_y, l.a, r.colonne_x, l.b, l.demi_bande);
    l.texte_ligne = r.texte_relation;
  } else {
    r.panneau_isotopes = false;
    l.a = "8";
    l.b = "10";
    l.texte_ligne = texte_meteorique;
    l.affichee = false;
  }
  ligne6_vers_grille(doc, r);
  maj_ligne6(doc, r, sep);
}

// The column names are assigned directly rather than through choisir_colonne, which would discard
// the saved titles and the moved labels.
void reprendre_document(const Document& doc, ReglagesXY& r) {
  const std::vector<std::string> items = items_colonnes_xy(doc.table);
  auto item = [&](int i) -> std::optional<std::string> {
    if (i < 0 || i >= static_cast<int>(items.size())) return std::nullopt;
    return items[static_cast<size_t>(i)];
  };
  // An index outside the list, such as the −1 saved for an unknown column, leaves the current
  // column in place.
  if (const auto x = item(doc.xy_indice_x)) r.colonne_x = *x;
  if (const auto y = item(doc.xy_indice_y)) r.colonne_y = *y;
  r.titre_x = doc.xy_titre_x.empty() ? r.colonne_x : doc.xy_titre_x;
  r.titre_y = doc.xy_titre_y.empty() ? r.colonne_y : doc.xy_titre_y;
  unites_des_colonnes(doc, r);
  maj_titre(r);
}

void lire_reglages_xy(const Document& doc, ReglagesXY& r) { reprendre_document(doc, r); }

// Columns are saved as positions in the list built from the table, so they read back correctly
// only while that list keeps its order.
void ecrire_reglages_xy(const ReglagesXY& r, Document& doc) {
  doc.xy_titre_x = r.titre_x;
  doc.xy_titre_y = r.titre_y;
  doc.xy_indice_x = indice_item(doc.table, r.colonne_x);
  doc.xy_indice_y = indice_item(doc.table, r.colonne_y);
}

// Changes the document itself, so that the drawing finds completed styles and no negative steps.
void avant_dessin_xy(Document& doc, char sep) {
  completer_styles_vides(doc.xy_styles);
  pas_positifs(doc.xy_echelles, sep);
}

// The context must hold a document, which is dereferenced at once. Both column names are checked
// before anything is modified, so a refused request leaves the document and settings as they were.
// The later steps build on each other: columns, units, axis types, scales, row 6, then the
// regression.
bool appliquer_demande(DiagXY& d, const DemandeXY& q, std::string* erreur) {
  Document& doc = *d.contexte().doc;
  ReglagesXY& r = d.reglages;
  const char sep = d.contexte().sep;
  for (const auto* c : {&q.x, &q.y})
    if (*c && !doc.table.colonne_existe(**c)) {
      if (erreur) *erreur = "the table has no column " + **c;
      return false;
    }
  if (q.meteorique && !q.x && !q.y) preset_isotope(doc, r, IsotopeXY::o18_h2, sep);
  // The column the file chose already keeps its saved title and moved labels, as
  // the window shows them for that file.
  if (q.x && rogner(*q.x) != r.colonne_x) choisir_colonne_x(doc, r, *q.x);
  if (q.y && rogner(*q.y) != r.colonne_y) choisir_colonne_y(doc, r, *q.y);
  fixer_unites(doc, r, q.unites);
  r.log_x = q.log_x;
  r.log_y = q.log_y;
  if (q.zoom_tout) d.zoom_tout();
  // When columns were requested the preset above was skipped, so row 6 is switched on here for
  // them.
  if (q.meteorique) {
    r.isotope = IsotopeXY::o18_h2;
    r.ligne6.affichee = true;
    ligne6_vers_grille(doc, r);
  }
  // Runs after the zoom, because the ends of the line depend on the final scales.
  maj_ligne6(doc, r, sep);
  if (q.regression || q.groupe) {
    r.panneau_regression = true;
    // Without a named group the regression covers all of them.
    r.regression.tous_groupes = !q.groupe;
    if (q.groupe) r.regression.groupe = *q.groupe;
    d.calculer_regression();
  }
  return true;
}

// Whole rows move together, ordered by the number read in `colonne`; the sort is stable, so equal
// values keep their order. Row 0 is not touched, and a missing column or fewer than two rows
// changes nothing.
void trier_numerique(AnalysisTable& table, const std::string& colonne, char sep) {
  const int c = table.indice_colonne_silencieux(colonne);
  const int n = std::min(table.nb_analyses, table.nb_lignes() - 1);
  if (c < 0 || n < 2) return;
  std::vector<std::pair<double, std::vector<std::string>>> lignes;
  lignes.reserve(static_cast<size_t>(n));
  for (int l = 1; l <= n; ++l)
    lignes.emplace_back(lire_nombre(table.cellule(c, l), sep), table.grille.ligne(l));
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (int l = 1; l <= n; ++l) table.grille.ligne(l) = std::move(lignes[static_cast<size_t>(l - 1)].second);
}

}  // namespace ionaris
