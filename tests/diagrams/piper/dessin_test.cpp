// What the Piper diagram draws around the points: grids with their split 50 %
// lines, ion names for each choice, TDS circles, labels, legend, the example.

#include <gtest/gtest.h>

#include "core/base/MessageCatalogue.h"
#include "piper_aide.h"

namespace ionaris::test {
namespace {

// The linear radius is tds × f / 100 and the other one f × √(tds / 100), both cut down to whole
// units. For 500 and 10 they give 50 and 10 × 2.236, so 22. For 1234 and 1 they give 12 and 3.51,
// cut to 3. A TDS of 99 with factor 1 gives 0.99, hence no radius at all.
TEST(RayonTds, LinearAndAreaProportional) {
  struct Cas {
    double tds, f;
    bool aire;
    int rayon;
  };
  const Cas cas[] = {{500, 10, false, 50}, {500, 10, true, 22}, {0, 10, true, 0},
                     {1234, 1, false, 12}, {1234, 1, true, 3},  {99, 1, false, 0}};
  for (const Cas& c : cas)
    EXPECT_EQ(rayon_tds(c.tds, c.f, c.aire), c.rayon) << c.tds << " " << c.aire;
}

TEST(GrillePiper, FiftyPercentLinesAreSplitOppositeWaysInTheTwoTriangles) {
  Dessin d;
  d.dessiner();
  // Constant p = 50 % in the cation triangle: from (262, 900) up to P = 212, Q = 213.
  const Point bas_c = point_triangle_dev({50, 900, 425}, 212, 0);
  // Half of the side 425 is not whole: 212 along one axis leaves 213 for the other, which lands
  // exactly on the opposite edge.
  const Point haut_c = point_triangle_dev({50, 900, 425}, 212, 213);
  // Integer division must give the same midpoint as the drawing does, since ligne_entre looks a
  // segment up by its two ends.
  const Point milieu_c{(bas_c.x + haut_c.x) / 2, (bas_c.y + haut_c.y) / 2};
  const Trace* premiere = d.ligne_entre(bas_c, milieu_c);
  const Trace* seconde = d.ligne_entre(milieu_c, haut_c);
  ASSERT_NE(premiere, nullptr);
  ASSERT_NE(seconde, nullptr);
  EXPECT_EQ(premiere->plume.style, StylePlume::points);
  EXPECT_EQ(seconde->plume.style, StylePlume::plein);
  // The same line of the anion triangle starts solid.
  const Point bas_a = point_triangle_dev({525, 900, 425}, 212, 0);
  const Point haut_a = point_triangle_dev({525, 900, 425}, 212, 213);
  // This triangle starts at 525, 50 units beyond the right corner of the cation triangle at 50 +
  // 425.
  const Point milieu_a{(bas_a.x + haut_a.x) / 2, (bas_a.y + haut_a.y) / 2};
  ASSERT_NE(d.ligne_entre(bas_a, milieu_a), nullptr);
  EXPECT_EQ(d.ligne_entre(bas_a, milieu_a)->plume.style, StylePlume::plein);
  EXPECT_EQ(d.ligne_entre(milieu_a, haut_a)->plume.style, StylePlume::points);
  // Outer edges: width 2, solid, mask mode.
  const Trace* bord = d.ligne_entre({50, 900}, {475, 900});
  ASSERT_NE(bord, nullptr);
  EXPECT_EQ(bord->plume.epaisseur, 2);
  EXPECT_EQ(bord->plume.mode, ModePlume::masque);
}

// Drawn without any water, so that the lines counted come from the grid alone. The expected totals
// are 10 thick, 66 dotted and 12 thin solid lines.
TEST(GrillePiper, LineCountsOfEachFamily) {
  Dessin d;
  d.dessiner();
  int pleines1 = 0, pointillees = 0, epaisses = 0;
  for (const Trace* t : d.canvas.de_genre(GenreTrace::ligne)) {
    // Width is tested before style, so an outer edge counts as thick and never as a thin solid
    // line.
    if (t->plume.epaisseur == 2)
      ++epaisses;
    else if (t->plume.style == StylePlume::points)
      ++pointillees;
    else
      ++pleines1;
  }
  // Two triangles: 3 edges each; 3 × 8 dotted inner lines; 3 split lines of two halves.
  // Diamond: 4 edges; lines 10, 50 and 90 % solid (2 × 3); 2 × 6 dotted.
  EXPECT_EQ(epaisses, 2 * 3 + 4);
  // Each 50 % line adds one dotted half here and one solid half to the count below.
  EXPECT_EQ(pointillees, 2 * (3 * 8 + 3) + 12);
  EXPECT_EQ(pleines1, 2 * 3 + 6);
}

TEST(NomsIons, EachChoiceNamesItsVertices) {
  struct Cas {
    int choix_c, choix_a;
    bool sans_no3;
    Point ou;
    const char* texte;
  };
  // The cation choice moves the names round the triangle: the vertex at (113, 711) reads Mg, Na+K
  // or Ca for choices 0, 1 and 2. Without NO3 the shorter names take leading spaces, which are
  // part of the text compared.
  const Cas cas[] = {
      {0, 0, false, {113, 711}, "Mg"},
      {1, 0, false, {113, 711}, "Na+K"},
      {2, 0, false, {113, 711}, "Ca"},
      {2, 0, false, {382, 655}, "Mg"},
      {0, 0, false, {376, 655}, "Na+K"},
      {1, 0, false, {623, 245}, "Mg+Na+K"},
      {0, 0, true, {683, 902}, "  Cl"},
      {0, 2, true, {570, 751}, " Cl"},
      {0, 1, false, {306, 380}, "Cl+NO3+HCO3+CO3"},
      {0, 1, true, {321, 350}, "Cl+HCO3+CO3"},
      {0, 0, true, {321, 350}, "  SO4+Cl"},
      {0, 2, false, {861, 665}, "HCO3+CO3"},
  };
  for (const Cas& c : cas) {
    // A new drawing for each case, so that no choice carries over from the one before.
    Dessin d;
    d.reglages.choix_cations = c.choix_c;
    d.reglages.choix_anions = c.choix_a;
    d.reglages.sans_no3 = c.sans_no3;
    d.dessiner();
    // The whole list at that point is compared, so a second name drawn over the first would fail
    // too.
    EXPECT_EQ(d.textes_en(c.ou.x, c.ou.y), std::vector<std::string>{c.texte}) << c.texte;
  }
}

TEST(NomsIons, ScaleNumbersMoveWithTheirSizeAndHide) {
  Dessin d;
  // The position depends on the size: the same "0" is at (39, 873) for size 18 and at (24, 863)
  // for 25.
  d.reglages.taille_echelle = 18;
  d.dessiner();
  EXPECT_EQ(d.textes_en(39, 873), std::vector<std::string>{"0"});
  const Trace* t = nullptr;
  for (const Trace* x : d.canvas.de_genre(GenreTrace::texte))
    if (x->points[0] == Point{39, 873}) t = x;
  ASSERT_NE(t, nullptr);
  // Orientation is in tenths of a degree, so 600 is 60°, along the side of the triangle.
  EXPECT_EQ(t->fonte.orientation, 600);
  d.reglages.taille_echelle = 25;
  d.dessiner();
  // The old place must be empty: the number has moved and was not drawn twice.
  EXPECT_TRUE(d.textes_en(39, 873).empty());
  EXPECT_EQ(d.textes_en(24, 863), std::vector<std::string>{"0"});
  d.reglages.masquer_noms = true;
  d.dessiner();
  EXPECT_TRUE(d.textes_en(24, 863).empty());
  // The setting hides the ion names as well as the scale numbers; this is where Mg stood.
  EXPECT_TRUE(d.textes_en(113, 711).empty());
}

TEST(NomsIons, SingleTrianglesHaveTheirOwnNamesAndNumbers) {
  Dessin d;
  d.reglages.mode = ModePiper::anions;
  d.dessiner();
  EXPECT_EQ(d.textes_en(180, 556), std::vector<std::string>{"CO3+HCO3"});
  EXPECT_EQ(d.textes_en(761, 453), std::vector<std::string>{"SO4"});
  // The scale runs in opposite directions in the two triangles: the same place reads 100 for the
  // anions and 0 for the cations.
  EXPECT_EQ(d.textes_en(26, 850), std::vector<std::string>{"100"});
  d.reglages.mode = ModePiper::cations;
  d.dessiner();
  EXPECT_EQ(d.textes_en(221, 480), std::vector<std::string>{"Mg"});
  EXPECT_EQ(d.textes_en(26, 850), std::vector<std::string>{"0"});
  EXPECT_EQ(d.textes_en(70, 905), std::vector<std::string>{"100"});
}

// Matches an ellipse by its exact bounding square, and returns null when no ellipse has that
// centre and radius.
const Trace* ellipse_centree(const Dessin& d, Point c, int r) {
  for (const Trace* t : d.canvas.de_genre(GenreTrace::ellipse))
    if (t->rect == Rect{c.x - r, c.y - r, c.x + r, c.y + r}) return t;
  return nullptr;
}

TEST(CerclesTds, RadiusPenAndColourRule) {
  struct Cas {
    bool aire, couleur_groupe;
    const char* taille;
    int rayon;
    Couleur couleur;
  };
  const PaireCouleurs g1 = palette_defaut()[1];
  // With group colours on, a circle of radius 50 takes the group's fill colour around a symbol of
  // size 9, but its border colour when the symbol has size 60. With them off, the circle has a
  // colour of its own whatever the group.
  const Cas cas[] = {{false, true, "9", 50, g1.fond},
                     {true, true, "9", 22, g1.fond},
                     {false, true, "60", 50, g1.bord},
                     {false, false, "9", 50, Couleur(41, 241, 101)}};
  for (const Cas& c : cas) {
    Dessin d;
    ajouter_eau(d.doc, {{"Ca", 3}, {"HCO3", 3}, {"TDS", 500}});
    d.doc.piper_styles.ecrire(col_taille, 1, c.taille);
    d.reglages.cercles = true;
    d.reglages.aire = c.aire;
    d.reglages.couleur_groupe = c.couleur_groupe;
    d.reglages.epaisseur_cercle = 3;
    d.dessiner();
    // Calcium is the only cation, so the point is at the 100 % Ca corner, (50, 900). A TDS of 500
    // gives a radius of 50, or 22 in the area mode.
    const Trace* e = ellipse_centree(d, {50, 900}, c.rayon);
    ASSERT_NE(e, nullptr) << c.rayon;
    EXPECT_EQ(e->plume.couleur, c.couleur);
    EXPECT_EQ(e->plume.epaisseur, 3);
    EXPECT_EQ(e->brosse.style, StyleBrosse::vide);
    // The circle comes with its horizontal diameter.
    EXPECT_NE(d.ligne_entre({50 - c.rayon, 900}, {50 + c.rayon, 900}), nullptr);
  }
}

TEST(EtiquettesPiper, ShownOnlyInTheFiguresOfThePiperCell) {
  Dessin d;
  // "CL" asks for the cation triangle and the diamond. Without the A, the anion triangle shows no
  // label, hence two and not three.
  ajouter_eau(d.doc, {{"Ca", 3}, {"HCO3", 3}}, "1", "CL", "Lez");
  d.dessiner();
  int n = 0;
  for (const Trace* t : d.canvas.de_genre(GenreTrace::texte_rect)) n += t->texte == "Lez";
  EXPECT_EQ(n, 2);
  // Unmoved, beside the cation point: x + radius 9.
  EXPECT_EQ(d.textes_en(59, 900), std::vector<std::string>{"Lez"});
  // In the diamond the same water falls on the left corner, (288, 489), and the label is again
  // shifted by the radius 9.
  EXPECT_EQ(d.textes_en(288 + 9, 489), std::vector<std::string>{"Lez"});
  // This setting overrides the cell, which still says "CL".
  d.reglages.sigle = SiglePiper::rien;
  d.dessiner();
  EXPECT_EQ(d.canvas.texte_trouve("Lez"), nullptr);
}

// Labels go on after every symbol and grid of the three figures: no later
// point or figure covers one.
TEST(EtiquettesPiper, DrawnAfterEverySymbol) {
  Dessin d;
  ajouter_eau(d.doc, {{"Ca", 3}, {"HCO3", 3}}, "1", "CAL", "Lez");
  // With one cation and one anion, both waters are at 100 % and share the same points, so a symbol
  // drawn after a label would cover it.
  ajouter_eau(d.doc, {{"Ca", 2.9}, {"HCO3", 3}}, "1", "CAL", "Mer");
  // The legend draws symbols of its own, which could otherwise pass for the last symbol of the
  // figures.
  d.reglages.legende = false;
  d.dessiner();
  const std::vector<Trace>& t = d.canvas.traces;
  // The first label starts past the end, so the ASSERT_LT below fails if no label was drawn at
  // all.
  size_t dernier_symbole = 0, premiere_etiquette = t.size();
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i].genre == GenreTrace::ellipse || t[i].genre == GenreTrace::polygone) dernier_symbole = i;
    if (t[i].genre == GenreTrace::texte_rect && (t[i].texte == "Lez" || t[i].texte == "Mer"))
      premiere_etiquette = std::min(premiere_etiquette, i);
  }
  ASSERT_LT(premiere_etiquette, t.size());
  EXPECT_GT(premiere_etiquette, dernier_symbole);
  int n = 0;
  for (const Trace* x : d.canvas.de_genre(GenreTrace::texte_rect)) n += x->texte == "Lez" || x->texte == "Mer";
  EXPECT_EQ(n, 6) << "each water labelled in its three figures";
}

TEST(EtiquettesPiper, MovedLabelHasALeaderAndLogicalPlace) {
  Dessin d;
  ajouter_eau(d.doc, {{"Ca", 3}, {"HCO3", 3}}, "1", "C", "Lez");
  // Row 1 is the first water, and each figure keeps its own label positions; this is the cation
  // triangle's.
  EtiquetteAnalyse& e = d.doc.piper_etiquettes_C[1];
  e.deplacee = true;
  e.etiquette_x = 200;
  e.etiquette_y = 700;
  // In 'P' the drawing lies 150 units lower: the label's logical 700 becomes 850 and the point at
  // 900 becomes 1050, while x stays the same.
  d.dessiner('P');
  // Label height 25: the leader bends at (200, 850 + 12 + 15) and goes 30 further right.
  const Point coude{200, 850 + 12 + 15};
  EXPECT_NE(d.ligne_entre({50, 1050}, coude), nullptr);
  EXPECT_NE(d.ligne_entre(coude, {230, coude.y}), nullptr);
  EXPECT_EQ(d.textes_en(200, 850), std::vector<std::string>{"Lez"});
  EXPECT_EQ(e.etiquette_x, 200) << "a moved label keeps its place";
}

TEST(EtiquettesPiper, WhiteBoxUnlessTransparent) {
  struct Cas {
    ModeCouleur mode;
    bool transparent;
    StyleBrosse brosse;
    Couleur couleur;
  };
  const Couleur bord1 = palette_defaut()[1].bord;
  // The box is left out either by the label's own setting or by the transparent mode. The text
  // keeps the group's border colour except in black and white.
  const Cas cas[] = {{ModeCouleur::couleur, false, StyleBrosse::plein, bord1},
                     {ModeCouleur::couleur, true, StyleBrosse::vide, bord1},
                     {ModeCouleur::transparent, false, StyleBrosse::vide, bord1},
                     {ModeCouleur::noir_blanc, false, StyleBrosse::plein, noir}};
  for (const Cas& c : cas) {
    Dessin d;
    ajouter_eau(d.doc, {{"Ca", 3}, {"HCO3", 3}}, "1", "C", "Lez");
    d.reglages.couleur = c.mode;
    d.reglages.etiquette_transparente = c.transparent;
    d.dessiner();
    const Trace* t = d.canvas.texte_trouve("Lez");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->brosse.style, c.brosse);
    EXPECT_EQ(t->fonte.couleur, c.couleur);
    // The background goes by the colour mode alone: a transparent label still has a filled
    // background behind it.
    EXPECT_EQ(!d.canvas.de_genre(GenreTrace::remplissage).empty(),
              c.mode != ModeCouleur::transparent);
  }
}

TEST(LegendePiper, ShownGroupsWithTextAtTheOrigin) {
  Dessin d;
  // Only groups 2 and 5 have a legend text. Groups 3 and 4 leave no gap, so the second line comes
  // 25 units under the first, at 60 + 25 = 85. Texts start 20 units to the right of the legend's
  // origin.
  d.doc.piper_styles.ecrire(col_legende, 2, "Karst");
  d.doc.piper_styles.ecrire(col_legende, 5, "Alluvions");
  d.reglages.legende_x = 100;
  d.reglages.legende_y = 60;
  d.dessiner();
  EXPECT_EQ(d.textes_en(120, 60), std::vector<std::string>{"Karst"});
  EXPECT_EQ(d.textes_en(120, 85), std::vector<std::string>{"Alluvions"});
  d.reglages.legende = false;
  d.dessiner();
  EXPECT_EQ(d.canvas.texte_trouve("Karst"), nullptr);
}

TEST(ExemplePiper, TextsOnlyWithTheFirstChoicesAndTheMessageOtherwise) {
  MessageCatalogue m;
  Dessin d;
  d.reglages.exemple_apres = true;
  d.dessiner();
  EXPECT_FALSE(d.exemple_absent());
  EXPECT_EQ(d.textes_en(572, 117), std::vector<std::string>{"ww(898)=?"});
  EXPECT_EQ(d.textes_en(572, 142), std::vector<std::string>{"ww(899)=?"});
  EXPECT_EQ(d.textes_en(698, 767), std::vector<std::string>{"ww(931)=?"});
  ASSERT_FALSE(d.canvas.de_genre(GenreTrace::polyligne).empty());
  EXPECT_EQ(d.canvas.de_genre(GenreTrace::polyligne)[0]->plume.couleur, Couleur(255, 0, 0));

  // One choice other than the first is enough to remove the texts and raise exemple_absent.
  d.reglages.choix_anions = 1;
  d.dessiner();
  EXPECT_TRUE(d.exemple_absent());
  EXPECT_TRUE(d.textes_en(572, 117).empty());
  EXPECT_EQ(d.canvas.de_genre(GenreTrace::polyligne).size(), 5u) << "the red boundaries stay";

  // "dessinés après" draws nothing outside the Global mode; "avant" does.
  d.reglages.mode = ModePiper::cations;
  d.dessiner();
  EXPECT_TRUE(d.canvas.de_genre(GenreTrace::polyligne).empty());
  d.reglages.exemple_apres = false;
  // The same single triangle now shows two boundaries, placed for its larger frame.
  d.reglages.exemple_avant = true;
  d.dessiner();
  ASSERT_EQ(d.canvas.de_genre(GenreTrace::polyligne).size(), 2u);
  EXPECT_EQ(d.canvas.de_genre(GenreTrace::polyligne)[0]->points.front(), (Point{230, 587}));
}

// The mark is present as soon as either choice is not 0. It is not added twice to a title that has
// it, and it is taken off when both choices return to 0.
TEST(TitrePiper, ModifiedMarkFollowsTheChoices) {
  EXPECT_EQ(titre_selon_choix("Piper", 1, 0), "Piper (modifié)");
  EXPECT_EQ(titre_selon_choix("Piper (modifié)", 2, 1), "Piper (modifié)");
  EXPECT_EQ(titre_selon_choix("Piper (modifié)", 0, 0), "Piper");
  EXPECT_EQ(titre_selon_choix("Piper", 0, 0), "Piper");
}

TEST(StylesPiper, ABadSizeCellIsReportedAndTheGroupLeftOut) {
  Dessin d;
  ajouter_eau(d.doc, {{"Ca", 3}, {"HCO3", 3}});
  // A decimal comma is not accepted in this cell. The group's water is then left out, rather than
  // drawn at some default size, and the error quotes the cell's text.
  d.doc.piper_styles.ecrire(col_taille, 1, "9,5");
  const ResultatDessin r = d.dessiner();
  EXPECT_EQ(r.points_dessines, 0);
  EXPECT_NE(r.erreur.find("9,5"), std::string::npos);
}

}  // namespace
}  // namespace ionaris::test

namespace ionaris::test {
namespace {

TEST(StylesPiper, RowsWithoutAnyStyleGetTheInitialOnesHiddenGroupsStay) {
  GrilleTexte g;
  init_grille_styles(g);
  // Row 4 loses its styles; the single space checks that a blank cell counts as empty.
  for (int c = col_affiche; c < nb_colonnes_style; ++c) g.ecrire(c, 4, c == col_affiche ? " " : "");
  g.ecrire(col_affiche, 2, "");  // a group the user hid: its other cells stay
  // A legend text is not a style: the row still counts as empty, and the text is kept when the row
  // is filled.
  g.ecrire(col_legende, 4, "Karst");
  // The result is the number of rows filled: row 4 only, since row 2 lacks just its display mark.
  EXPECT_EQ(completer_styles_vides(g), 1);
  GrilleTexte initiale;
  init_grille_styles(initiale);
  EXPECT_EQ(g.cellule(col_taille, 4), "9");
  EXPECT_EQ(g.cellule(col_polyg, 4), initiale.cellule(col_polyg, 4));
  EXPECT_EQ(g.cellule(col_legende, 4), "Karst");
  EXPECT_EQ(g.cellule(col_affiche, 2), "");
}

}  // namespace
}  // namespace ionaris::test
