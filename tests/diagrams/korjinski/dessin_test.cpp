// Where the Korjinski drawing puts things: the fields as one picture with the
// colours of the stable minerals, the silica lines, two waters with their group
// symbols and labels, the unknown groups told once, the resolution box, the names
// placed by a click, panning and the Z buttons.

#include "diagrams/korjinski.h"

#include <gtest/gtest.h>

#include <cmath>

#include "diagrams/korjinski/korjinski_aide.h"

namespace ionaris {
namespace {

using test::BancKorjinski;

Point centre(const Trace& t) {
  double sx = 0, sy = 0;
  for (Point q : t.points) sx += q.x, sy += q.y;
  const double n = static_cast<double>(t.points.size());
  return {static_cast<int>(std::lround(sx / n)), static_cast<int>(std::lround(sy / n))};
}

TEST(DessinKorjinski, FieldsAreOnePictureOverTheFrame) {
  BancKorjinski b;
  b.r().resolution = 800;
  b.dessiner();
  const auto images = b.canvas.de_genre(GenreTrace::image);
  ASSERT_EQ(images.size(), 1u);
  const Trace& t = *images[0];
  EXPECT_EQ(t.rect, (Rect{100, 100, 900, 900}));
  EXPECT_EQ(t.image.largeur, 800);
  EXPECT_EQ(t.image.hauteur, 800);
  // Corners of the default diagram at 100 °C: (-4, -5) kaolinite, (-4, 10) albite,
  // (8, -5) microcline.
  EXPECT_EQ(t.image.at(0, 799), b.couleur("kaolinite"));
  EXPECT_EQ(t.image.at(0, 0), b.couleur("albite"));
  EXPECT_EQ(t.image.at(799, 799), b.couleur("microcline"));
  // Not a rectangle per cell: the only filled rectangle is the background.
  EXPECT_EQ(b.canvas.de_genre(GenreTrace::remplissage).size(), 1u);
  EXPECT_TRUE(b.canvas.de_genre(GenreTrace::rectangle).empty());
}

TEST(DessinKorjinski, PictureCellsCentredOnTheirPoints) {
  // Two minerals split at x = 0 on a -1..1 axis at resolution 2: points -1, 0, 1.
  TableMineraux t;
  t.grille = GrilleTexte(nb_colonnes_mineraux, 3);
  t.couleurs = {0xFFFFFF, 0x0000FF, 0x00FF00};
  ChampsStabilite c;
  c.resolution = 2;
  c.lignes = {1, 1, 2, 1, 1, 2, -1, -1, -1};  // the top row: no mineral
  const ImageRGB img = image_champs(c, t, 8, 8);
  const Couleur rouge{255, 0, 0}, vert{0, 255, 0};
  // Columns: the first and last cells are halved by the frame: 2, 4, 2 pixels.
  const std::vector<Couleur> ligne_bas = {rouge, rouge, rouge, rouge, rouge, rouge, vert, vert};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(img.at(x, 7), ligne_bas[x]) << x;
  EXPECT_EQ(img.at(0, 0), blanc);
  EXPECT_EQ(img.at(0, 1), blanc);
  EXPECT_EQ(img.at(0, 2), rouge);
}

TEST(DessinKorjinski, SilicaLinesAt25Degrees) {
  BancKorjinski b;
  b.r().axes.temperature = 0;
  b.dessiner();
  const Couleur bleu{0, 0, 255};
  std::vector<const Trace*> tirets;
  for (const Trace* t : b.canvas.de_genre(GenreTrace::ligne))
    if (t->plume.style == StylePlume::tirets) tirets.push_back(t);
  ASSERT_EQ(tirets.size(), 2u);
  // Quartz at log K = -4.00, the left edge; amorphous silica at -2.71: 100 + 1.29/12·800.
  EXPECT_EQ(tirets[0]->points[0], (Point{100, 100}));
  EXPECT_EQ(tirets[0]->points[1], (Point{100, 900}));
  EXPECT_EQ(tirets[1]->points[0], (Point{186, 100}));
  EXPECT_EQ(tirets[0]->plume.couleur, bleu);
  const Trace* quartz = b.canvas.texte_trouve("quartz");
  ASSERT_TRUE(quartz);
  EXPECT_EQ(quartz->points[0], (Point{50, 102}));
  EXPECT_EQ(quartz->brosse.style, StyleBrosse::vide);
  const Trace* silice = b.canvas.texte_trouve("silice amorphe");
  ASSERT_TRUE(silice);
  EXPECT_EQ(silice->points[0], (Point{191, 102}));
  // Another quantity on X: no silica line.
  b.r().axes.x = Quantite::potassium;
  b.r().axes.z = Quantite::silice;
  b.dessiner();
  EXPECT_FALSE(b.canvas.texte_trouve("quartz"));
}

TEST(DessinKorjinski, TwoWatersWithTheirSymbolsAndLabels) {
  BancKorjinski b;
  // 1 mmol/L silica and sodium at pH 7: (-3, 4) → (167, 420).
  // 0.1 mmol/L silica, 10 mmol/L sodium at pH 8: (-4, 6) → (100, 313).
  b.eau(1, 1, "7", "1");
  b.eau(0.1, 10, "8", "2");
  b.eau(1, 1, "7", "2", false);  // not flagged: not drawn
  const ResultatKorjinski r = b.dessiner();
  ASSERT_EQ(r.eaux.size(), 2u);
  EXPECT_NEAR(r.eaux[0].x, -3, 1e-9);
  EXPECT_NEAR(r.eaux[0].y, 4, 1e-9);
  EXPECT_NEAR(r.eaux[1].y, 6, 1e-9);
  const auto polygones = b.canvas.de_genre(GenreTrace::polygone);
  ASSERT_EQ(polygones.size(), 2u);
  EXPECT_EQ(polygones[0]->points.size(), 3u);  // group 1: a triangle
  EXPECT_EQ(polygones[1]->points.size(), 4u);  // group 2: a square
  EXPECT_NEAR(centre(*polygones[0]).x, 167, 2);
  EXPECT_NEAR(centre(*polygones[0]).y, 420, 2);
  EXPECT_NEAR(centre(*polygones[1]).x, 100, 2);
  EXPECT_NEAR(centre(*polygones[1]).y, 313, 2);
  // Group 1's colours from the palette.
  EXPECT_EQ(polygones[0]->brosse.couleur, (Couleur{255, 115, 50}));
  // The "n" labels at (x + size + 2, y), in the label colour.
  std::vector<Point> etiquettes;
  for (const Trace* t : b.canvas.de_genre(GenreTrace::texte))
    if (t->fonte.couleur == Couleur{0, 0, 255} && (t->texte == "1" || t->texte == "2"))
      etiquettes.push_back(t->points[0]);
  EXPECT_EQ(etiquettes, (std::vector<Point>{{167 + 9 + 2, 420}, {100 + 9 + 2, 313}}));
  // The minima and maxima read.
  const GrilleTexte& g = b.r().grille_axes;
  EXPECT_EQ(rogner(g.cellule(ak_min_lu, ligne_axe_x)), "-4.000");
  EXPECT_EQ(rogner(g.cellule(ak_max_lu, ligne_axe_x)), "-3.000");
  EXPECT_EQ(rogner(g.cellule(ak_max_lu, ligne_axe_y)), "6.000");
  EXPECT_EQ(rogner(g.cellule(ak_min_lu, ligne_axe_z)), "3.000");  // K 0.1 mmol/L: -4 + 7
}

TEST(DessinKorjinski, UnknownGroupsToldOnceWithTheirAnalyses) {
  BancKorjinski b;
  b.eau(1, 1, "7", "1");
  b.eau(1, 1, "7", "77");
  b.eau(1, 1, "7", "77");
  b.eau(1, 1, "7", "abc");
  const ResultatKorjinski r = b.dessiner();
  ASSERT_EQ(r.messages.size(), 2u);
  EXPECT_EQ(r.messages[0], "Groupe inconnu <77> : 2, 3");
  EXPECT_EQ(r.messages[1], "Groupe inconnu <abc> : 4");
  EXPECT_EQ(b.canvas.de_genre(GenreTrace::polygone).size(), 1u);  // only group 1 drawn
  // The next drawing tells them again, once.
  EXPECT_EQ(b.dessiner().messages.size(), 2u);
}

TEST(DessinKorjinski, TitlesAndTheZLine) {
  BancKorjinski b;
  b.dessiner();
  EXPECT_TRUE(b.canvas.texte_trouve("Diagramme de Korjinski à 100 °C"));
  EXPECT_TRUE(b.canvas.texte_trouve("Log K+/H+=-4"));
  EXPECT_TRUE(b.canvas.texte_trouve("Log(H4SiO4)"));
  EXPECT_TRUE(b.canvas.texte_trouve("Log(Na+/H+)"));
  // Ticks -4 .. 8 by 1 on X: 13 values; -5 .. 10 on Y: 16.
  EXPECT_TRUE(b.canvas.texte_trouve("8"));
  EXPECT_TRUE(b.canvas.texte_trouve("10"));
}

TEST(DessinKorjinski, TinyStepDoesNotFloodTheAxis) {
  BancKorjinski b;
  b.r().grille_axes.ecrire(ak_pas, ligne_axe_x, "0.000001");
  b.dessiner();
  int rouges = 0;
  for (const Trace* t : b.canvas.de_genre(GenreTrace::ligne)) rouges += t->plume.couleur == Couleur{255, 0, 0};
  EXPECT_LE(rouges, 400 + 16 + 2);
}

TEST(Resolution, RefusedUnlessAWholeNumberOfOneOrMore) {
  struct Cas {
    const char* texte;
    std::optional<int> attendu;
  };
  const Cas cas[] = {{"25", 25}, {" 7 ", 7}, {"1", 1},          {"0", std::nullopt},
                     {"-3", std::nullopt}, {"", std::nullopt}, {"2.5", std::nullopt},
                     {"abc", std::nullopt}};
  for (const Cas& c : cas) {
    std::string erreur;
    EXPECT_EQ(lire_resolution(c.texte, nullptr, &erreur), c.attendu) << c.texte;
    if (!c.attendu)
      EXPECT_EQ(erreur, std::string("La résolution doit être un nombre entier d'au moins 1 ; texte lu : <") +
                            c.texte + ">");
    else
      EXPECT_TRUE(erreur.empty());
  }
}

TEST(SourisKorjinski, RightClickPlacesTheNameOfTheStableMineral) {
  BancKorjinski b;
  b.dessiner();
  // Logical (100, 900) is (-4, -5): kaolinite.
  const int l = placer_nom(b.r(), '.', {100, 900});
  EXPECT_EQ(l, b.ligne("kaolinite"));
  EXPECT_EQ(b.r().mineraux.grille.cellule(km_x, l), "-4.000");
  EXPECT_EQ(b.r().mineraux.grille.cellule(km_y, l), "-5.000");
  b.dessiner();
  const Trace* nom = b.canvas.texte_trouve("kaolinite");
  ASSERT_TRUE(nom);
  EXPECT_EQ(nom->points[0], (Point{100, 900}));
  EXPECT_EQ(nom->brosse.couleur, b.couleur("kaolinite"));
  EXPECT_EQ(nom->brosse.style, StyleBrosse::plein);
  // Where nothing is stable, nothing is placed.
  b.r().grille_axes.ecrire(ak_mini, ligne_axe_x, "-30");
  EXPECT_EQ(placer_nom(b.r(), '.', {100, 900}), -1);
}

TEST(BoutonsKorjinski, PanningAndZ) {
  struct Cas {
    SensKorjinski sens;
    bool etendre;
    int ligne;
    const char *mini, *maxi;
  };
  const Cas cas[] = {
      {SensKorjinski::gauche, false, ligne_axe_x, "-4.5", "7.5"},
      {SensKorjinski::gauche, true, ligne_axe_x, "-5", "8"},
      {SensKorjinski::droite, false, ligne_axe_x, "-3.5", "8.5"},
      {SensKorjinski::droite, true, ligne_axe_x, "-4", "9"},
      {SensKorjinski::haut, false, ligne_axe_y, "-4.5", "10.5"},
      {SensKorjinski::haut, true, ligne_axe_y, "-5", "11"},
      {SensKorjinski::bas, false, ligne_axe_y, "-5.5", "9.5"},
      {SensKorjinski::bas, true, ligne_axe_y, "-6", "10"},
  };
  for (const Cas& c : cas) {
    BancKorjinski b;
    deplacer(b.r(), '.', c.sens, c.etendre);
    EXPECT_EQ(b.r().grille_axes.cellule(ak_mini, c.ligne), c.mini);
    EXPECT_EQ(b.r().grille_axes.cellule(ak_maxi, c.ligne), c.maxi);
  }
  BancKorjinski b;
  for (int i = 0; i < 10; ++i) changer_z(b.r(), '.', +1);
  EXPECT_EQ(b.r().valeur_z, "-3");
  changer_z(b.r(), '.', -1);
  EXPECT_EQ(b.r().valeur_z, "-3.1");
}

TEST(MesureKorjinski, TextOfTheMeasuringLine) {
  struct Cas {
    double x1, y1, x2, y2;
    char sep;
    const char* attendu;
  };
  const Cas cas[] = {
      {-4, -5, 8, 10, '.', "Y=1.25.X -0.00"},   // through the origin: b is not above 0
      {0, 1, 2, 5, '.', "Y=2.00.X +1.00"},
      {0, -1, 2, 3, ',', "Y=2,00.X -1,00"},
      {1, 2, 1.02, 7, '.', "X=1.00"},            // nearly vertical
      {1, 2.5, 6, 2.52, '.', "Y=2.50"},          // nearly flat
      {-3.456, 0, -3.456, 10, '.', "X=-3.46"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(texte_droite_mesure(c.x1, c.y1, c.x2, c.y2, c.sep), c.attendu) << c.attendu;
}

}  // namespace
}  // namespace ionaris
