// Group styles: the palette, the style grid, colour modes, one symbol and the legend.

#include <gtest/gtest.h>

#include <numbers>

#include "diagrams/RecordingCanvas.h"
#include "diagrams/dessin_commun.h"
#include "diagrams/styles_groupe.h"

namespace ionaris {
namespace {

// Follows a group's style from its row in a text grid to what is drawn. Grid cells are addressed
// as column, then row, with row 0 for headers; the group picks a colour pair in the palette and a
// row of symbol settings. The colour mode then turns the pair into a border and a fill, and the
// drawing functions put the symbol or the legend on a recording canvas, scaled by the page width.
// The two helpers give each test a fresh table of groups 1 to 30 and a fresh default style grid.
GrilleTexte table_groupes() {
  GrilleTexte g(4, 31);
  g.ecrire(0, 0, "Groupe");
  for (int r = 1; r <= 30; ++r) g.ecrire(0, r, std::to_string(r));
  return g;
}

// Each caller gets its own grid, so a test may overwrite cells without disturbing another.
GrilleTexte styles() {
  GrilleTexte s;
  init_grille_styles(s);
  return s;
}

TEST(GrilleStyles, InitialisationGivesHeadersAndTheDefaultsOfEachGroup) {
  const GrilleTexte s = styles();
  ASSERT_EQ(s.nb_colonnes(), 10);
  ASSERT_EQ(s.nb_lignes(), 31);
  const char* entetes[] = {"Gr.", "Bord", "Légende", "Affiche", "Taille", "Polyg.", "Penché", "Plein", "épais.", "Croix"};
  for (int c = 0; c < 10; ++c) EXPECT_EQ(s.cellule(c, 0), entetes[c]);
  EXPECT_EQ(s.ligne(1), (std::vector<std::string>{"1", "", "", "x", "9", "3", "", "x", "2", ""}));
  // The default side count is (group + 2) mod 15: group 12 gives 14, group 13 wraps to 0 and group
  // 16 is back at 3.
  EXPECT_EQ(s.cellule(5, 12), "14");
  EXPECT_EQ(s.cellule(5, 13), "0");
  EXPECT_EQ(s.cellule(5, 15), "2");
  EXPECT_EQ(s.cellule(5, 16), "3");
  EXPECT_EQ(s.cellule(0, 30), "30");
}

TEST(Palette, DefaultsAndTheIntegersOfTheFile) {
  const Palette& p = palette_defaut();
  EXPECT_EQ(p[0], (PaireCouleurs{blanc, Couleur(0, 0, 128)}));
  EXPECT_EQ(p[1], (PaireCouleurs{Couleur(255, 115, 50), Couleur(112, 50, 3)}));
  EXPECT_EQ(p[20], (PaireCouleurs{Couleur(154, 0, 6), Couleur(124, 22, 86)}));
  EXPECT_EQ(p[30], (PaireCouleurs{Couleur(71, 145, 209), Couleur(13, 130, 115)}));
  const auto v = palette_en_entiers(p);
  // Thirty groups with two colours each; entry 0 is not written out.
  ASSERT_EQ(v.size(), 60u);
  // Red is the lowest byte, then green, then blue: 255 + 29440 + 3276800 = 3306495. The fill of
  // group 1 comes first.
  EXPECT_EQ(v[0], std::to_string(255 + 256 * 115 + 65536 * 50));
  Palette q{};
  EXPECT_TRUE(palette_depuis_entiers(q, v));
  // Starts at 1 because entry 0 is not among the 60 integers and cannot be restored from them.
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(q[i], p[i]) << i;
  // One integer short of 60 is refused.
  EXPECT_FALSE(palette_depuis_entiers(q, std::vector<std::string>(59, "0")));
}

TEST(CouleursGroupe, EachModeGivesItsBorderAndFill) {
  const GrilleTexte t = table_groupes();
  const Palette& p = palette_defaut();
  struct Cas {
    ModeCouleur mode;
    const char* groupe;
    BordFond attendu;
  };
  // The expected pairs list the border first, while the palette pairs list the fill first. Spaces
  // around a group are ignored, and grey is the mean of the three components: (255 + 115 + 50) ÷ 3
  // = 140.
  const Cas cas[] = {
      {ModeCouleur::couleur, "1", {Couleur(112, 50, 3), Couleur(255, 115, 50)}},
      {ModeCouleur::couleur, " 4 ", {Couleur(15, 51, 190), Couleur(98, 127, 250)}},
      {ModeCouleur::transparent, "2", {Couleur(15, 78, 30), Couleur(51, 231, 101)}},
      {ModeCouleur::couleur, "sans", {Couleur(0, 0, 128), blanc}},  // not in the table: entry 0
      {ModeCouleur::noir_blanc, "1", {noir, blanc}},
      {ModeCouleur::gris, "1", {noir, Couleur(140, 140, 140)}},
  };
  for (const auto& k : cas) EXPECT_EQ(couleurs_groupe(k.mode, k.groupe, t, p), k.attendu) << k.groupe;
}

TEST(CouleurTexte, BlackAndWhiteKeepsWhiteAndGreyAverages) {
  EXPECT_EQ(couleur_texte(Couleur(255, 115, 50), ModeCouleur::noir_blanc), noir);
  // White is the one colour tested that black and white leaves alone; turning it black would
  // change light writing on a dark ground.
  EXPECT_EQ(couleur_texte(blanc, ModeCouleur::noir_blanc), blanc);
  EXPECT_EQ(couleur_texte(Couleur(255, 115, 50), ModeCouleur::gris), Couleur(140, 140, 140));
  EXPECT_EQ(couleur_texte(Couleur(1, 2, 3), ModeCouleur::couleur), Couleur(1, 2, 3));
  EXPECT_EQ(mode_couleur(1), ModeCouleur::noir_blanc);
  // A number outside the known modes falls back to colour.
  EXPECT_EQ(mode_couleur(9), ModeCouleur::couleur);
  EXPECT_EQ(items_mode_couleur()[1], "n && b");
}

TEST(LigneStyle, GroupLookupAndShownFlag) {
  GrilleTexte s = styles();
  EXPECT_EQ(ligne_style(s, " 7"), 7);
  // The grid stops at group 30; an unknown or empty group gives -1, which must not be used as a
  // row.
  EXPECT_EQ(ligne_style(s, "31"), -1);
  EXPECT_EQ(ligne_style(s, ""), -1);
  EXPECT_TRUE(groupe_affiche(s, "3"));
  // Emptying the cell hides the group, but its row stays and can still be looked up.
  s.ecrire(col_affiche, 3, "");
  EXPECT_FALSE(groupe_affiche(s, "3"));
  EXPECT_FALSE(groupe_affiche(s, "Gr."));  // the header row is no group
}

TEST(LireStyleSymbole, IntegersAndFlagsWithTheConversionMessage) {
  GrilleTexte s = styles();
  s.ecrire(col_penche, 4, "x");
  s.ecrire(col_plein, 4, "");
  // Spaces around a number are accepted, unlike the space inside "1 2" below.
  s.ecrire(col_taille, 4, " 12 ");
  const auto st = lire_style_symbole(s, 4);
  ASSERT_TRUE(st);
  // In order: group, size 12, 6 sides (4 + 2), tilted, not filled, thickness 2, no cross.
  EXPECT_EQ(*st, (StyleSymbole{"4", 12, 6, true, false, 2, false}));
  for (const char* faux : {"9.5", "abc", "", "1 2"}) {
    // A single bad cell is enough for the whole style to be refused, though the other cells of the
    // row are valid.
    s.ecrire(col_epais, 4, faux);
    std::string erreur;
    EXPECT_FALSE(lire_style_symbole(s, 4, &erreur)) << faux;
    EXPECT_EQ(erreur, "'" + std::string(faux) + "' n'est pas une valeur entière correcte");
  }
}

TEST(DessinerSymbole, ShapeFollowsTheSideCount) {
  DiagramPage page;
  page.PageWidth = 1000;  // dim is the identity
  struct Cas {
    int polyg;
    GenreTrace genre;
    std::size_t sommets;
  };
  // The cases sit on the limits: 3 and 49 sides still give polygons, while 0, 2 and 50 give an
  // ellipse.
  const Cas cas[] = {{2, GenreTrace::ellipse, 0}, {50, GenreTrace::ellipse, 0}, {0, GenreTrace::ellipse, 0},
                     {3, GenreTrace::polygone, 3}, {49, GenreTrace::polygone, 49}, {7, GenreTrace::polygone, 7}};
  for (const auto& k : cas) {
    RecordingCanvas c;
    StyleSymbole s;
    s.polyg = k.polyg;
    s.taille = 9;
    dessiner_symbole(c, page, 100, 200, s, {Couleur(1, 1, 1), Couleur(2, 2, 2)});
    ASSERT_EQ(c.traces.size(), 1u) << k.polyg;
    EXPECT_EQ(c.traces[0].genre, k.genre) << k.polyg;
    // The size is a radius, not a width: 100 ± 9 and 200 ± 9.
    if (k.genre == GenreTrace::ellipse) EXPECT_EQ(c.traces[0].rect, (Rect{91, 191, 109, 209}));
    else EXPECT_EQ(c.traces[0].points.size(), k.sommets);
  }
}

TEST(DessinerSymbole, PenBrushCrossAndTurnScaleWithThePage) {
  DiagramPage page;
  // A page 500 wide halves every length, so size 20 becomes 10 and thickness 4 becomes 2.
  page.PageWidth = 500;
  StyleSymbole s{"1", 20, 3, true, false, 4, true};
  RecordingCanvas c;
  dessiner_symbole(c, page, 100, 100, s, {Couleur(112, 50, 3), Couleur(255, 115, 50)});
  ASSERT_EQ(c.traces.size(), 3u);
  const Trace& t = c.traces[0];
  // The symbol is not marked as filled, which selects the masking pen mode; the brush keeps its
  // colour and solid style all the same.
  EXPECT_EQ(t.plume, (Plume{Couleur(112, 50, 3), 2, StylePlume::plein, ModePlume::masque}));
  EXPECT_EQ(t.brosse, (Brosse{Couleur(255, 115, 50), StyleBrosse::plein}));
  // Tilting turns the shape by π ÷ number of sides, half the angle between two vertices: 60° for a
  // triangle.
  EXPECT_EQ(t.points, sommets_polygone_regulier(3, 100, 100, 10, std::numbers::pi / 3));
  // The cross comes after the shape as two strokes through the centre, horizontal then vertical,
  // each as long as the diameter.
  EXPECT_EQ(c.traces[1].points, (std::vector<Point>{{90, 100}, {110, 100}}));
  EXPECT_EQ(c.traces[2].points, (std::vector<Point>{{100, 90}, {100, 110}}));
  EXPECT_EQ(c.traces[2].plume.couleur, Couleur(112, 50, 3));
  s.plein = true;
  RecordingCanvas d;
  dessiner_symbole(d, page, 0, 0, s, {noir, blanc});
  // Marking the symbol as filled changes the pen mode to plain copying.
  EXPECT_EQ(d.traces[0].plume.mode, ModePlume::copie);
}

TEST(Legende, OnlyShownGroupsWithTextTakeALine) {
  GrilleTexte s = styles();
  s.ecrire(col_legende, 2, "Karst");
  s.ecrire(col_legende, 5, "Alluvions");
  s.ecrire(col_legende, 7, "Caché");
  // Group 7 has a text but is hidden, so it must be left out.
  s.ecrire(col_affiche, 7, "");
  ParametresLegende p;
  const auto l = lignes_legende(s, p);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].ligne_style, 2);
  EXPECT_EQ(l[0].y_texte, 85);
  // Lines are spaced by their rank in the legend, not by group number: group 5 comes right after
  // group 2, with no gap for 3 and 4.
  EXPECT_EQ(l[1].y_texte, 85 + 25);
  EXPECT_EQ(l[1].x_texte, 70);
  EXPECT_EQ(l[1].x_symbole, 50);
  // The symbol is centred half a line lower than the top of its text; 25 ÷ 2 is cut to 12.
  EXPECT_EQ(l[1].y_symbole, 85 + 12 + 25);
}

TEST(Legende, DrawsTextInBorderColourThenTheSymbol) {
  GrilleTexte s = styles();
  s.ecrire(col_legende, 2, "Karst");
  s.ecrire(col_legende, 5, "Alluvions");
  const GrilleTexte t = table_groupes();
  const Palette& pal = palette_defaut();
  DiagramPage page;
  // At 2000 wide every legend length doubles: the text position (70, 85) becomes (140, 170) and
  // the line step 25 becomes 50.
  page.PageWidth = 2000;
  RecordingCanvas c;
  ParametresLegende p;
  const int n = dessiner_legende(c, page, s, {&t, &pal, ModeCouleur::couleur}, p);
  EXPECT_EQ(n, 2);
  const Trace* karst = c.texte_trouve("Karst");
  ASSERT_NE(karst, nullptr);
  EXPECT_EQ(karst->points[0], (Point{140, 170}));
  EXPECT_EQ(karst->fonte.hauteur, 50);
  // The border colour of group 2, not its lighter fill.
  EXPECT_EQ(karst->fonte.couleur, Couleur(15, 78, 30));
  EXPECT_EQ(karst->brosse.style, StyleBrosse::vide);
  EXPECT_EQ(karst->alignement, (Alignement{AlignH::gauche, AlignV::haut}));
  const Trace* alluvions = c.texte_trouve("Alluvions");
  ASSERT_NE(alluvions, nullptr);
  EXPECT_EQ(alluvions->points[0], (Point{140, 220}));
  // Group 5 is a heptagon: (5 + 2) mod 15, centred at (X0, Y0 + p ÷ 2 + p).
  const auto poly = c.de_genre(GenreTrace::polygone);
  ASSERT_EQ(poly.size(), 2u);
  // The centre is 2 × 50 and 2 × (85 + 12 + 25) = 244; the default size 9 doubles to 18.
  EXPECT_EQ(poly[1]->points, sommets_polygone_regulier(7, 100, 244, 18, 0));
  // Fixed writing colour, and black-and-white.
  p.couleur_ecriture = Couleur(10, 20, 30);
  RecordingCanvas d;
  dessiner_legende(d, page, s, {&t, &pal, ModeCouleur::noir_blanc}, p);
  // A fixed writing colour is used as it is even in black and white, while the symbols follow the
  // mode.
  EXPECT_EQ(d.texte_trouve("Karst")->fonte.couleur, Couleur(10, 20, 30));
  EXPECT_EQ(d.de_genre(GenreTrace::polygone)[0]->brosse.couleur, blanc);
  EXPECT_EQ(d.de_genre(GenreTrace::polygone)[0]->plume.couleur, noir);
}

TEST(Legende, RowWithABadNumberIsSkippedWithItsMessage) {
  GrilleTexte s = styles();
  s.ecrire(col_legende, 2, "Karst");
  s.ecrire(col_legende, 3, "Socle");
  s.ecrire(col_taille, 2, "neuf");
  DiagramPage page;
  RecordingCanvas c;
  std::string erreur;
  // The result counts the rows really drawn, so the refused row is not in it and the next one
  // still is.
  EXPECT_EQ(dessiner_legende(c, page, s, {}, {}, &erreur), 1);
  EXPECT_EQ(erreur, "'neuf' n'est pas une valeur entière correcte");
  // The text of the refused row is absent too, not just its symbol.
  EXPECT_EQ(c.texte_trouve("Karst"), nullptr);
  EXPECT_NE(c.texte_trouve("Socle"), nullptr);
}

}  // namespace
}  // namespace ionaris
