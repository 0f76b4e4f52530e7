// Where the XY drawing puts things on the recording canvas: points, ticks and
// lines on linear and logarithmic axes, the band, the checks of the axes, and
// the nearest point.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "diagrams/Diag_XY_souris.h"
#include "support/InteractionScriptee.h"
#include "xy_aide.h"

namespace ionaris::test {
namespace {

// Lines of one colour, as drawn.
std::vector<const Trace*> lignes_de(const RecordingCanvas& c, Couleur couleur) {
  // The pointers lead into the canvas and hold only until it is cleared or drawn on again.
  std::vector<const Trace*> v;
  for (const Trace* t : c.de_genre(GenreTrace::ligne))
    if (t->plume.couleur == couleur) v.push_back(t);
  return v;
}

// Accepts the two ends in either order, but their coordinates must match exactly, and a line drawn
// in several pieces is not recognised.
bool ligne_entre(const RecordingCanvas& c, Point a, Point b) {
  for (const Trace* t : c.de_genre(GenreTrace::ligne))
    if ((t->points[0] == a && t->points[1] == b) || (t->points[0] == b && t->points[1] == a))
      return true;
  return false;
}

// The centre of the symbol drawn around a point: its polygon's vertex average.
bool symbole_autour(const RecordingCanvas& c, Point p) {
  // Looks at polygons only, so a symbol drawn as an ellipse is not found. The 3 units of margin
  // cover vertices rounded to whole units, which shift the average a little.
  for (const Trace* t : c.de_genre(GenreTrace::polygone)) {
    double sx = 0, sy = 0;
    for (Point q : t->points) sx += q.x, sy += q.y;
    const double n = static_cast<double>(t->points.size());
    if (std::abs(sx / n - p.x) <= 3 && std::abs(sy / n - p.y) <= 3) return true;
  }
  return false;
}

// One range and step serve both axes, so each point lies at the same value on X and on Y.
struct Cas {
  const char* quoi;
  bool log;
  double mini, maxi, pas;
  std::vector<double> valeurs;  // X = Y = value
};

TEST(DessinXY, PointsAndTicksLandOnTheMapping) {
  const Cas cas[] = {
      {"linear", false, 0, 100, 10, {10, 55, 90}},
      {"negative", false, -15, 10, 5, {-12.5, -5, 7.5}},
      {"logarithmic", true, 1, 1000, 1, {2, 30, 700}},
  };
  for (const Cas& c : cas) {
    BancXY b;
    for (double v : c.valeurs) b.ajouter({{"Cl", texte_point(v)}, {"Na", texte_point(v)}});
    b.colonnes("Cl", "Na");
    // Plots the cell values as they are; in meq/L a Cl of 10 would stand at about 0.28 and miss
    // the expected place.
    fixer_unites(b.doc, b.r(), UnitesXY::mg);
    b.r().log_x = b.r().log_y = c.log;
    b.cadre(c.mini, c.maxi, c.pas, c.mini, c.maxi, c.pas);
    const ResultatDessin res = b.dessiner();
    EXPECT_EQ(res.points_dessines, 3) << c.quoi;
    // Rebuilds the axis apart from the drawing. Its positions come from the same mapping
    // functions, so the test shows that the drawing follows the mapping, not that the mapping
    // itself is right.
    const AxeXY a{c.mini, c.maxi, c.pas, 0, 22, 1, c.log};
    for (int l = 1; l <= 3; ++l) {
      // Analyses are numbered from 1, since row 0 of the table is its header.
      const double v = c.valeurs[static_cast<size_t>(l - 1)];
      const Point p{position_x(a, v), position_y(a, v)};
      EXPECT_EQ(b.point(l), p) << c.quoi << " " << v;
      EXPECT_TRUE(symbole_autour(b.canvas, p)) << c.quoi << " " << v;
    }
    // Every tick of X: a red stroke down from the axis.
    const auto g = c.log ? graduations_log(a) : graduations_lineaires(a);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(g.empty());
    for (const Graduation& t : g) {
      const int x = origine_x + t.decalage;
      // Minor ticks are 5 units long, the others 10, measured down from the axis at y = 900.
      const int l = t.genre == GenreGraduation::mineure ? 5 : 10;
      EXPECT_TRUE(ligne_entre(b.canvas, {x, 900}, {x, 900 + l})) << c.quoi << " " << t.valeur;
    }
  }
}

TEST(DessinXY, RegressionLineGoesThroughItsPoints) {
  BancXY b;
  // Na = 0.86 Cl in meq/L: the line is fitted and drawn on the very same values.
  for (double cl : {1.0, 3.0, 8.0, 12.0}) {
    // Multiplying by the equivalent weights undoes the conversion to meq/L, so the fit sees
    // exactly 1 and 0.86, 3 and 2.58, and so on.
    b.ajouter({{"Cl", texte_point(cl * 35.453)}, {"Na", texte_point(0.86 * cl * 22.98977)}});
  }
  b.colonnes("Cl", "Na");
  b.cadre(0, 15, 5, 0, 15, 5);
  const Regression r = b.diagramme.calculer_regression();
  EXPECT_EQ(r.n, 4);
  EXPECT_NEAR(r.a, 0.86, 1e-9);
  EXPECT_NEAR(r.b, 0, 1e-9);
  b.dessiner();
  // The line is told apart from axes and ticks by its colour alone, so this value must match the
  // one it is drawn with.
  const Couleur c5 = Couleur::depuis_entier(couleur_rgb(136, 6, 151));
  const auto l = lignes_de(b.canvas, c5);
  ASSERT_EQ(l.size(), 1u);
  const Point a = l[0]->points[0], z = l[0]->points[1];
  for (int k = 1; k <= 4; ++k) {
    const Point p = b.point(k);
    // The cross product divided by the length of the line is the distance of the point from it;
    // one unit is allowed for rounding to whole coordinates.
    const double croix = static_cast<double>(z.x - a.x) * (p.y - a.y) -
                         static_cast<double>(z.y - a.y) * (p.x - a.x);
    const double longueur = std::hypot(z.x - a.x, z.y - a.y);
    EXPECT_LE(std::abs(croix) / longueur, 1.0) << k;
  }
}

TEST(DessinXY, MeteoricBandHasOneVerticalWidth) {
  BancXY b;
  b.ajouter({{"18O", "-7"}, {"2H", "-46"}});
  preset_isotope(b.doc, b.r(), IsotopeXY::o18_h2, '.');
  b.r().ligne6.demi_bande = "5";
  b.dessiner();
  // Both bounds agree with the usual line δ2H = 8 δ18O + 10: x = -13.75 gives -100, and x = 10
  // gives 90.
  const Segment s = lire_segment(b.doc.xy_droites, ligne_meteorique, '.');
  EXPECT_NEAR(s.x1, -13.75, 1e-12);
  EXPECT_NEAR(s.y2, 90, 1e-12);
  const Trace* bande = nullptr;
  // The band is recognised by its fill colour, since symbols are polygons too.
  for (const Trace* t : b.canvas.de_genre(GenreTrace::polygone))
    if (t->brosse.couleur == Couleur{200, 240, 200}) bande = t;
  ASSERT_NE(bande, nullptr);
  ASSERT_EQ(bande->points.size(), 4u);
  // ±5 ‰ on a 200 ‰ axis of 800 units: 20 units each side, at both ends.
  EXPECT_EQ(bande->points[3].y - bande->points[0].y, -40);
  // Vertices 0 and 3 are one end of the band, 1 and 2 the other. The differences are negative
  // because y grows downwards: 10 ‰ of 200 on 800 units is 40.
  EXPECT_EQ(bande->points[2].y - bande->points[1].y, -40);
  EXPECT_EQ(bande->plume.mode, ModePlume::masque);
}

TEST(DessinXY, AxisChecksStopTheDrawing) {
  struct CasAxe {
    const char* quoi;
    bool log;
    const char *mini, *maxi, *pas;
    // What the correction must return: true when it changed the bounds and a new drawing makes
    // sense.
    bool redessiner;
    const char *mini_apres, *maxi_apres;
  } cas[] = {
      {"log from 0: corrected", true, "0", "500", "1", true, "5", "500"},
      {"log, negative maximum: corrected", true, "-3", "-200", "1", true, "2", "200"},
      {"log, equal bounds: refused", true, "10", "10", "1", false, "10", "10"},
      {"log, inverted bounds: refused", true, "100", "10", "1", false, "100", "10"},
      {"zero step: refused", false, "0", "100", "0", false, "0", "100"},
  };
  // In both corrected cases the minimum becomes the maximum ÷ 100: 500 gives 5, and -200, first
  // made positive, gives 2. Equal or inverted bounds are left as typed.
  for (const CasAxe& c : cas) {
    BancXY b;
    b.ajouter({{"Cl", "10"}, {"Na", "10"}});
    b.colonnes("Cl", "Na");
    b.r().log_x = c.log;
    // Row 1 of the grid is the X axis, the only one changed here.
    b.doc.xy_echelles.ecrire(ech_mini, 1, c.mini);
    b.doc.xy_echelles.ecrire(ech_maxi, 1, c.maxi);
    b.doc.xy_echelles.ecrire(ech_pas, 1, c.pas);
    const ResultatDessin r = b.dessiner();
    // The drawing stops with one message, and no point is recorded even though the analysis has
    // both values.
    EXPECT_EQ(r.informations.size(), 1u) << c.quoi;
    EXPECT_TRUE(r.points.empty()) << c.quoi;
    EXPECT_EQ(r.points_dessines, 0) << c.quoi;
    // The drawing only reads the grid; the caller corrects a log axis from 0.
    EXPECT_EQ(b.doc.xy_echelles.cellule(ech_mini, 1), c.mini) << c.quoi;
    EXPECT_EQ(corriger_axes_log(b.doc, b.r(), '.'), c.redessiner) << c.quoi;
    EXPECT_EQ(b.doc.xy_echelles.cellule(ech_mini, 1), c.mini_apres) << c.quoi;
    EXPECT_EQ(b.doc.xy_echelles.cellule(ech_maxi, 1), c.maxi_apres) << c.quoi;
  }
  // The corrected log axis then draws from 5 with its decades 10 and 100.
  BancXY b;
  b.ajouter({{"Cl", "10"}, {"Na", "10"}});
  b.colonnes("Cl", "Na");
  b.r().log_x = true;
  b.doc.xy_echelles.ecrire(ech_mini, 1, "0");
  b.doc.xy_echelles.ecrire(ech_maxi, 1, "500");
  b.dessiner();
  // Has to come between the two drawings: the first one leaves the bad bounds in place.
  ASSERT_TRUE(corriger_axes_log(b.doc, b.r(), '.'));
  const ResultatDessin r = b.dessiner();
  EXPECT_EQ(r.points_dessines, 1);
  // The start of the axis is labelled even though 5 is not a decade.
  EXPECT_NE(b.canvas.texte_trouve("5"), nullptr);
  EXPECT_NE(b.canvas.texte_trouve("10"), nullptr);
  EXPECT_NE(b.canvas.texte_trouve("100"), nullptr);
}

TEST(DessinXY, MissingColumnIsReportedOncePerDrawingWithoutTouchingTheTable) {
  BancXY b;
  b.doc.table.recherche_tolerante = true;  // a lookup that asks would add the column
  // Read before any analysis is added, so the comparison at the end also requires that adding Cl
  // values creates no column.
  const int colonnes = b.doc.table.nb_colonnes();
  for (int i = 0; i < 5; ++i) b.ajouter({{"Cl", "10"}});
  b.r().colonne_x = "Cl";
  b.r().colonne_y = "Inconnue";
  const ResultatDessin r = b.dessiner();
  // Counts the messages naming the column; a report made for each analysis would give five.
  const auto dites = std::count_if(r.informations.begin(), r.informations.end(), [](const std::string& m) {
    return m.find("<Inconnue>") != std::string::npos;
  });
  EXPECT_EQ(dites, 1);
  EXPECT_EQ(b.doc.table.nb_colonnes(), colonnes);
  EXPECT_EQ(r.points_dessines, 0);
}

TEST(DessinXY, NothingToDrawGivesOneMessageAndNoSymbol) {
  BancXY b;
  b.colonnes("Cl", "Na");
  const ResultatDessin r = b.dessiner();
  EXPECT_EQ(r.points_dessines, 0);
  // Having no analysis at all is reported once and is not treated as an error in the columns.
  EXPECT_EQ(r.informations.size(), 1u);
  EXPECT_TRUE(b.canvas.de_genre(GenreTrace::polygone).empty());
}

TEST(DessinXY, IsotopeTitlesAreWrittenWithDeltaAndPerMille) {
  BancXY b;
  b.ajouter({{"18O", "-7"}, {"2H", "-46"}});
  preset_isotope(b.doc, b.r(), IsotopeXY::o18_h2, '.');
  b.dessiner();
  // The title is drawn in separate pieces, so each one is looked for as a text of its own.
  EXPECT_NE(b.canvas.texte_trouve("δ"), nullptr);
  EXPECT_NE(b.canvas.texte_trouve("‰"), nullptr);
  EXPECT_NE(b.canvas.texte_trouve(" V-SMOW"), nullptr);
  // The .dia keeps the plain text.
  ecrire_reglages_xy(b.r(), b.doc);
  EXPECT_EQ(b.doc.xy_titre_x, "d18O% V-SMOW");

  BancXY c;
  // This name also begins with a d, which must not be turned into a delta.
  c.ajouter({{"densité", "1.02"}, {"Cl", "5"}});
  c.colonnes("densité", "Cl");
  c.dessiner();
  EXPECT_NE(c.canvas.texte_trouve("densité"), nullptr);
  EXPECT_EQ(c.canvas.texte_trouve("δ"), nullptr);
}

TEST(DessinXY, NearestPointConsidersDrawnPointsOnly) {
  BancXY b;
  b.ajouter({{"Cl", "10"}, {"Na", "10"}}, "1");
  b.ajouter({{"Cl", "50"}, {"Na", "50"}}, "1");
  b.ajouter({{"Cl", "52"}, {"Na", "52"}}, "99");  // its group has no style row: not drawn
  b.colonnes("Cl", "Na");
  fixer_unites(b.doc, b.r(), UnitesXY::mg);
  b.cadre(0, 100, 10, 0, 100, 10);
  b.dessiner();
  // The flag chooses between points (false) and labels (true).
  const std::vector<int> tracees = lignes_tracees(b.diagramme.points(), false);
  EXPECT_EQ(tracees, (std::vector<int>{1, 2}));
  // The third analysis has a position even though it is not drawn; a click exactly there must give
  // the nearest drawn one, at 50.
  EXPECT_EQ(point_proche_xy(b.doc, tracees, b.point(3), false), 2);
  EXPECT_EQ(point_proche_xy(b.doc, tracees, b.point(1), false), 1);
  // Labels: none near a position far from every label.
  EXPECT_EQ(point_proche_xy(b.doc, tracees, {900, 100}, true), 0);
  // With nothing drawn to choose from, the answer is 0, which is no analysis number.
  EXPECT_EQ(point_proche_xy(b.doc, {}, {500, 500}, false), 0);
  // None of these analyses asks for a label, unlike those with "oui" in the XY column, so the list
  // is empty.
  EXPECT_TRUE(lignes_tracees(b.diagramme.points(), true).empty());
}

TEST(DessinXY, ShiftClickOnLogAxesGivesDataValues) {
  BancXY b;
  b.r().log_x = b.r().log_y = true;
  b.cadre(1, 1000, 1, 1, 1000, 1);
  // No drawing comes first: the conversion relies on the settings and the axis grid alone.
  const ValeursPosition v = valeurs_position(b.doc, b.r(), {500, 500}, '.');
  // Position 500 is the middle of the axis, 1.5 of its 3 decades, or about 31.6; a linear reading
  // would give 500.5.
  EXPECT_NEAR(v.x, std::sqrt(1000.0), 1e-9);
  EXPECT_NEAR(v.y, std::sqrt(1000.0), 1e-9);
}

TEST(DessinXY, ZoomAllFromThePlottedValues) {
  struct CasZoom {
    const char* quoi;
    std::vector<const char*> valeurs;
    bool log;
    const char *mini, *maxi, *pas;
  } cas[] = {
      {"positive", {"3.2", "347", "120"}, false, "0", "400", "40"},
      {"all negative", {"-3.2", "-347", "-20"}, false, "-400", "-3", "30"},
      {"log skips zero", {"0", "3.2", "347"}, true, "3", "400", "5"},
  };
  // Bounds are widened to one significant digit: 347 goes to 400, -347 to -400 and -3.2 to -3. A
  // positive linear axis starts at 0 instead, which a logarithmic one cannot do, so there the zero
  // is skipped and 3.2 gives 3.
  for (const CasZoom& c : cas) {
    BancXY b;
    for (const char* v : c.valeurs) b.ajouter({{"Balance", v}, {"pH", "7"}});
    b.colonnes("Balance", "pH");
    b.r().log_x = c.log;
    // Works from the table without a drawing before it, and writes its result in the grid.
    b.diagramme.zoom_tout();
    EXPECT_EQ(b.doc.xy_echelles.cellule(ech_mini, 1), c.mini) << c.quoi;
    EXPECT_EQ(b.doc.xy_echelles.cellule(ech_maxi, 1), c.maxi) << c.quoi;
    EXPECT_EQ(b.doc.xy_echelles.cellule(ech_pas, 1), c.pas) << c.quoi;
  }
}

TEST(DessinXY, MovedLabelLeavesItsPointAndComesBackOnAColumnChange) {
  BancXY b;
  // The "oui" makes the label appear; without it there would be none to move.
  const int l = b.ajouter({{"Cl", "10"}, {"Na", "10"}, {"XY", "oui"}});
  b.colonnes("Cl", "Na");
  b.dessiner();
  deplacer_etiquette_xy(b.doc, l, {600, 300});
  // The new position is stored by the move; the line back to the point appears only with this
  // drawing.
  b.dessiner();
  EXPECT_TRUE(b.doc.xy_etiquettes[l].deplacee);
  EXPECT_EQ(b.doc.xy_etiquettes[l].etiquette_y, 296);
  EXPECT_TRUE(ligne_entre(b.canvas, b.point(l), {600, 301}));
  // A position chosen by hand has no meaning on other axes, so after this change the label returns
  // to its point.
  b.colonnes("Na", "Cl");
  b.dessiner();
  EXPECT_FALSE(b.doc.xy_etiquettes[l].deplacee);
  EXPECT_EQ(b.doc.xy_etiquettes[l].etiquette_x, b.point(l).x);
}

TEST(DessinXY, ACommandLineColumnKeepsWhatTheFileSavedForItOnly) {
  struct CasColonne {
    const char* quoi;
    const char* x;  // --x
    const char* titre_x;
    bool deplacee;
  } cas[] = {
      {"the saved column", "Cl", "Chlorures", true},
      {"the saved column, spaced", " Cl ", "Chlorures", true},
      {"another column", "K", "K", false},
  };
  for (const CasColonne& c : cas) {
    BancXY b;
    // The analysis also has a K value, so the third case asks for a column that exists.
    const int l = b.ajouter({{"Cl", "10"}, {"Na", "10"}, {"K", "3"}, {"XY", "oui"}});
    b.colonnes("Cl", "Na");
    b.r().titre_x = "Chlorures";
    b.dessiner();
    // Gives the label a position set by hand, which the request must keep or drop along with the
    // title.
    deplacer_etiquette_xy(b.doc, l, {600, 300});
    DemandeXY q;
    q.x = c.x;
    q.y = "Na";
    // Spaces around the name are ignored in the comparison. With another column, the title falls
    // back to the column name and the label loses its position.
    ASSERT_TRUE(appliquer_demande(b.diagramme, q, nullptr)) << c.quoi;
    EXPECT_EQ(b.r().titre_x, c.titre_x) << c.quoi;
    EXPECT_EQ(b.r().titre_y, "Na") << c.quoi;
    // Checked without a new drawing: the request itself must already have decided.
    EXPECT_EQ(b.doc.xy_etiquettes[l].deplacee, c.deplacee) << c.quoi;
  }
}

}  // namespace
}  // namespace ionaris::test
