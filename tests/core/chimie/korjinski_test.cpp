// The mineral table, the coefficients of the formulas, the most stable mineral at
// points of each temperature's diagram (expected minerals worked out from the log K
// values of the table), the raster, the silica lines, the quantities of a water and
// the sort.

#include "core/chimie/korjinski.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/cellules.h"
#include "core/chimie/IonTable.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {
namespace {

int ligne_de(const TableMineraux& t, const std::string& nom) {
  for (int l = 1; l < t.grille.nb_lignes(); ++l)
    if (t.grille.cellule(km_nom, l) == nom) return l;
  return -1;
}

std::string nom_stable(const TableMineraux& t, const std::vector<Mineral>& m,
                       const AxesKorjinski& a, double z, double y, double x) {
  const int l = mineral_stable(m, a, z, y, x);
  return l < 0 ? "" : t.grille.cellule(km_nom, l);
}

// Only the named minerals take part.
void ne_prendre_que(TableMineraux& t, const std::vector<std::string>& noms) {
  for (int l = 1; l < t.grille.nb_lignes(); ++l) t.grille.ecrire(km_pris, l, "");
  for (const auto& n : noms) t.grille.ecrire(km_pris, ligne_de(t, n), "x");
}

TEST(TableMineraux, BuiltInRowsAsWritten) {
  const TableMineraux t = table_mineraux_initiale();
  ASSERT_EQ(t.nb_mineraux(), 42);
  EXPECT_EQ(t.grille.ligne(0), entetes_mineraux());
  struct Cas {
    int ligne;
    const char* nom;
    const char* pris;
    const char* formule;
    const char* lgk25;
    const char* lgk250;
  };
  const Cas cas[] = {
      {1, "diaspore", "", "AlOOH", "-15.30", "-11.37"},
      {2, "kaolinite", "x", "Al2Si2O5(OH)4", "-39.16", "-26.74"},
      {4, "analcime", "", "NaAlSi2O6,H2O", "-15.98", "-10.93"},
      {11, "silice amorphe", "x", "SiO2", "-2.71", "-1.66"},
      {13, "phlogopite", "", "KMg3AISi3O10(OH)2", "14.63", "2.34"},
      {17, "laumontite", "", "CaAl2Si4Ol2,H20", "-30.36", "-22.58"},
      {21, "zoïsite", "", "Ca2Al3Si3Ol2(OH)", "-25.48", "-24.58"},
      {32, "pyrrhotite", "", "FeS", "-3.56", "?"},
      {37, "Montmorillonite-BelleFourche", "", "(HNaK)0.09Mg0.29Fe0.24Al1.57Si3.93O10(OH)2",
       "-34.913", "?"},
      {42, "anorthite", "", "CaAl2Si2O8", "24.94", "?"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(t.grille.cellule(km_nom, c.ligne), c.nom);
    EXPECT_EQ(t.grille.cellule(km_pris, c.ligne), c.pris);
    EXPECT_EQ(t.grille.cellule(km_formule, c.ligne), c.formule);
    EXPECT_EQ(t.grille.cellule(km_lgk25, c.ligne), c.lgk25);
    EXPECT_EQ(t.grille.cellule(km_lgk25 + 5, c.ligne), c.lgk250);
    EXPECT_EQ(t.grille.cellule(km_n, c.ligne), std::to_string(c.ligne));
    EXPECT_EQ(t.grille.cellule(km_x, c.ligne), "");
  }
  // Six take part: kaolinite, albite, muscovite, microcline, quartz, silica.
  int pris = 0;
  for (const Mineral& m : init_mineral(t.grille, '.')) pris += m.pris;
  EXPECT_EQ(pris, 6);
}

TEST(TableMineraux, ColoursOfTheRows) {
  const std::vector<int> c = couleurs_mineraux_initiales(101);
  auto rgb = [](int r, int g, int b) { return r + 256 * g + 65536 * b; };
  EXPECT_EQ(c[0], rgb(255, 255, 255));
  EXPECT_EQ(c[1], rgb(255, 217, 150));
  EXPECT_EQ(c[8], rgb(10, 217, 255));
  EXPECT_EQ(c[16], rgb(255, 200, 250));
  EXPECT_EQ(c[17], rgb(255, 100, 150));
  EXPECT_EQ(c[34], rgb(200, 117, 255));
  for (int i = 35; i <= 100; ++i) {
    EXPECT_LE(c[i] & 0xFF, 254);
    EXPECT_LE((c[i] >> 8) & 0xFF, 254);
    EXPECT_LE((c[i] >> 16) & 0xFF, 254);
  }
  EXPECT_NE(c[35], c[36]);
  EXPECT_EQ(couleurs_mineraux_initiales(101), c);  // the same at every start
}

TEST(Stoeckiometrie, CoefficientsOfTheTableFormulas) {
  struct Cas {
    const char* formule;
    const char* element;
    double attendu;
  };
  const Cas cas[] = {
      {"Al2Si2O5(OH)4", "Al", 2},
      {"Al2Si2O5(OH)4", "Si", 2},
      {"CaMg(CO3)2", "Mg", 1},
      {"CaMg(CO3)2", "Ca", 1},
      {"(HNaK)0.14Mg0.45Fe0.33Al1.47Si3.82O10(OH)2", "Na", 0.14},
      {"(HNaK)0.14Mg0.45Fe0.33Al1.47Si3.82O10(OH)2", "K", 0.14},
      {"(HNaK)0.14Mg0.45Fe0.33Al1.47Si3.82O10(OH)2", "Mg", 0.45},
      {"(HNaK)0.14Mg0.45Fe0.33Al1.47Si3.82O10(OH)2", "Si", 3.82},
      {"Ca0.165Al2.33Si3.67O10(OH)2", "Ca", 0.165},
      {"Ca0.165Al2.33Si3.67O10(OH)2", "Al", 2.33},
      {"KMg3AISi3O10(OH)2", "Al", 0},  // spelt with a capital I
      {"KMg3AISi3O10(OH)2", "Mg", 3},
      {"KMg3AISi3O10(OH)2", "K", 1},
      {"Mg5Al2Si3OlO(OH)8", "Mg", 5},
      {"CaAl2Si4Ol2,2H2O", "Si", 4},
      {"NaAlSi2O6,H2O", "Na", 1},
      {"Al(OH)3", "Al", 1},
      {"KAl3Si3O10(OH)2", "Al", 3},
      {"K0.6Mg0.25Al2.3Si3.5O10(OH)2", "K", 0.6},
      {"SiO2", "Al", 0},
      {"SiO2", "Si", 1},
      {"", "Si", 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.formule) + " " + c.element);
    EXPECT_DOUBLE_EQ(stoeckiometrie(c.formule, c.element), c.attendu);
  }
}

TEST(Stoeckiometrie, RecordsFromTheTable) {
  const TableMineraux t = table_mineraux_initiale();
  const std::vector<Mineral> m = init_mineral(t.grille, '.');
  ASSERT_EQ(m.size(), 42u);
  const Mineral& muscovite = m[5];
  EXPECT_TRUE(muscovite.pris);
  EXPECT_EQ(muscovite.si, 3);
  EXPECT_EQ(muscovite.al, 3);
  EXPECT_EQ(muscovite.k, 1);
  EXPECT_EQ(muscovite.na, 0);
  EXPECT_DOUBLE_EQ(muscovite.log_k[2], -43.05);
  EXPECT_EQ(m[31].log_k[5], 0);  // "?" reads 0
}

// At X = log H4SiO4, Y = log Na+/H+, Z = log K+/H+ with the six minerals of the
// built-in choice. At 100 °C, x = -4, y = -5, z = -4 the affinities per aluminium are
// kaolinite (2·(-4) + 32.43)/2 = 12.215, muscovite (3·(-4) - 4 + 43.05)/3 = 9.017,
// microcline 3·(-4) - 4 + 18.17 = 2.17, albite 3·(-4) - 5 + 16.36 = -0.64,
// quartz -4 + 3.12 = -0.88: kaolinite. Between kaolinite and albite the boundary
// is y = -2x - (lgK(kaolinite)/2 - lgK(albite)): at x = -4 it runs at y = 7.60 at
// 25 °C and 7.975 at 150 °C, so (−4, 7.9) changes side with the temperature.
TEST(MineralStable, DozenPointsAtEachTemperature) {
  TableMineraux t = table_mineraux_initiale();
  const std::vector<Mineral> m = init_mineral(t.grille, '.');
  struct Point3 {
    double z, x, y;
  };
  const Point3 points[12] = {{-4, -4, -5}, {-4, -4, 7.9}, {-4, -4, 10},  {-4, 0, -5},
                             {-4, 4, -4},  {-4, -20, -5}, {6, -4, -5},   {6, -2, 0},
                             {0, -3.5, 3}, {2, -3, 5},    {4, -1, 2},    {5.8, -3.5, -2}};
  const char* k = "kaolinite";
  const char* a = "albite";
  const char* mu = "muscovite";
  const char* mi = "microcline";
  const char* attendus[6][12] = {
      {k, a, a, k, mi, "", mi, mi, k, k, mi, mi},  // 25 °C
      {k, a, a, k, mi, "", mi, mi, k, k, mi, mi},  // 50 °C
      {k, a, a, k, mi, "", mu, mi, k, k, mi, mi},  // 100 °C
      {k, k, a, k, mi, "", mu, mi, k, k, mi, mi},  // 150 °C
      {k, k, a, k, mi, "", mu, mi, k, k, mi, mu},  // 200 °C
      {k, k, a, k, mi, "", mu, mi, k, k, mi, mu},  // 250 °C
  };
  for (int temp = 0; temp < 6; ++temp) {
    AxesKorjinski axes;
    axes.temperature = temp;
    for (int p = 0; p < 12; ++p) {
      SCOPED_TRACE("temperature " + std::to_string(temp) + " point " + std::to_string(p));
      EXPECT_EQ(nom_stable(t, m, axes, points[p].z, points[p].y, points[p].x), attendus[temp][p]);
    }
  }
}

// Calcium and magnesium axes: X = log H4SiO4, Y = log Mg++/H+², Z = log Ca++/H+².
// At 25 °C, x = -4, y = 18, z = 10: talc 4·(-4) + 3·18 - 21.37 = 16.63 (no
// aluminium) beats kaolinite 15.58 and chrysotile 13.8.
TEST(MineralStable, CalciumAndMagnesiumAxes) {
  TableMineraux t = table_mineraux_initiale();
  ne_prendre_que(t, {"kaolinite", "chrysotile", "talc", "prehnite", "margarite"});
  const std::vector<Mineral> m = init_mineral(t.grille, '.');
  struct Cas {
    int temperature;
    double z, x, y;
    const char* attendu;
  };
  const Cas cas[] = {
      {0, 10, -4, 10, "kaolinite"}, {0, 10, -4, 18, "talc"},      {0, 10, -2, 14, "kaolinite"},
      {3, 10, -4, 18, "talc"},      {3, 12, -3, 14, "talc"},      {5, 10, -4, 10, "margarite"},
      {5, 14, -4, 8, "prehnite"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.attendu);
    AxesKorjinski axes{Quantite::silice, Quantite::magnesium, Quantite::calcium, c.temperature};
    EXPECT_EQ(nom_stable(t, m, axes, c.z, c.y, c.x), c.attendu);
  }
}

TEST(MineralStable, BoundaryCrossedBetweenNeighbours) {
  TableMineraux t = table_mineraux_initiale();
  const std::vector<Mineral> m = init_mineral(t.grille, '.');
  AxesKorjinski axes;  // 100 °C: kaolinite/albite at y = 8 - 0.145 = 7.855 for x = -4
  EXPECT_EQ(nom_stable(t, m, axes, -4, 7.85, -4), "kaolinite");
  EXPECT_EQ(nom_stable(t, m, axes, -4, 7.86, -4), "albite");
  // Kaolinite/microcline along y = -5 at z = -4: x + 16.215 = 3x + 14.17, x = 1.0225.
  EXPECT_EQ(nom_stable(t, m, axes, -4, -5, 1.02), "kaolinite");
  EXPECT_EQ(nom_stable(t, m, axes, -4, -5, 1.03), "microcline");
}

TEST(MineralStable, RulesOfTheComparison) {
  TableMineraux t;
  t.grille = GrilleTexte(nb_colonnes_mineraux, 4);
  auto ligne = [&](int l, const char* nom, const char* formule, const char* lgk) {
    t.grille.ecrire(km_nom, l, nom);
    t.grille.ecrire(km_pris, l, "x");
    t.grille.ecrire(km_formule, l, formule);
    for (int k = 0; k < 6; ++k) t.grille.ecrire(km_lgk25 + k, l, lgk);
  };
  // At x = 0: A (2·0 + 10)/2 = 5 per aluminium; Q 0 + 6 = 6 without aluminium wins.
  // Had Q been divided or A not, A would win.
  ligne(1, "A", "Al2Si2O5(OH)4", "-10");
  ligne(2, "Q", "SiO2", "-6");
  ligne(3, "Q2", "SiO2", "-6");  // equal to Q: the earlier row keeps it
  AxesKorjinski axes;
  std::vector<Mineral> m = init_mineral(t.grille, '.');
  EXPECT_EQ(mineral_stable(m, axes, -4, 0, 0), 2);
  // A mineral left out does not compete.
  t.grille.ecrire(km_pris, 2, "");
  m = init_mineral(t.grille, '.');
  EXPECT_EQ(mineral_stable(m, axes, -4, 0, 0), 3);
  // Nothing above 1e-20: −1.
  EXPECT_EQ(mineral_stable(m, axes, -4, 0, -20), -1);
  // Two axes naming the same quantity: Z, set last, wins. Y = Z = Na, A holding Na:
  // with z = 0 the affinity is (2x + 0 + 10)/2 = 5 at x = 0 whatever y is.
  t.grille.ecrire(km_formule, 1, "NaAl2Si2");
  t.grille.ecrire(km_pris, 3, "");
  m = init_mineral(t.grille, '.');
  AxesKorjinski memes{Quantite::silice, Quantite::sodium, Quantite::sodium, 0};
  EXPECT_EQ(mineral_stable(m, memes, 0, -100, 0), 1);
  EXPECT_EQ(mineral_stable(m, memes, -100, 100, 0), -1);
}

TEST(ChampsStabilite, RasterMatchesThePoints) {
  TableMineraux t = table_mineraux_initiale();
  const std::vector<Mineral> m = init_mineral(t.grille, '.');
  AxesKorjinski axes;
  const Plage px{-4, 8}, py{-5, 10};
  const ChampsStabilite c = champs_stabilite(m, axes, -4, px, py, 25);
  ASSERT_EQ(c.lignes.size(), 26u * 26u);
  for (int j = 0; j <= 25; j += 5)
    for (int i = 0; i <= 25; i += 5)
      EXPECT_EQ(c.a(i, j), mineral_stable(m, axes, -4, -5 + j * 15.0 / 25, -4 + i * 12.0 / 25))
          << i << "," << j;
  EXPECT_EQ(c.a(0, 0), ligne_de(t, "kaolinite"));
  EXPECT_EQ(c.a(0, 25), ligne_de(t, "albite"));   // (-4, 10)
  EXPECT_EQ(c.a(25, 0), ligne_de(t, "microcline"));  // (8, -5)
  // A resolution below 1 is taken as 1 here; the window refuses it before.
  EXPECT_EQ(champs_stabilite(m, axes, -4, px, py, 0).resolution, 1);
}

TEST(LignesSilice, QuartzAndAmorphousSilica) {
  TableMineraux t = table_mineraux_initiale();
  std::vector<Mineral> m = init_mineral(t.grille, '.');
  AxesKorjinski a25{Quantite::silice, Quantite::sodium, Quantite::potassium, 0};
  auto l = lignes_silice(t.grille, m, a25);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].ligne, ligne_de(t, "quartz"));
  EXPECT_DOUBLE_EQ(l[0].x, -4.00);
  EXPECT_FALSE(l[0].amorphe);
  EXPECT_DOUBLE_EQ(l[1].x, -2.71);
  EXPECT_TRUE(l[1].amorphe);
  // Another X: no line.
  AxesKorjinski autre{Quantite::sodium, Quantite::silice, Quantite::potassium, 0};
  EXPECT_TRUE(lignes_silice(t.grille, m, autre).empty());
  // Quartz left out, a second amorphous row: one line, the first amorphous row's.
  t.grille.ecrire(km_pris, ligne_de(t, "quartz"), "");
  const int calcedoine = ligne_de(t, "calcédoine");
  t.grille.ecrire(km_nom, calcedoine, "Silice amorphe bis");
  t.grille.ecrire(km_pris, calcedoine, "x");
  m = init_mineral(t.grille, '.');
  l = lignes_silice(t.grille, m, a25);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].ligne, ligne_de(t, "Silice amorphe bis"));  // row 10 comes before row 11
  EXPECT_DOUBLE_EQ(l[0].x, -3.71);
}

TEST(ValeurQuantite, WatersQuantities) {
  AnalysisTable table;
  table.init_stringGrid1_n_analyse();
  table.complement_initialisation({});
  const IonTable ions;
  const int si = table.indice_colonne_silencieux("SiO2");
  const int na = table.indice_colonne_silencieux("Na");
  const int ca = table.indice_colonne_silencieux("Ca");
  const int ph = table.indice_colonne_silencieux("pH");
  ASSERT_GE(si, 0);
  ASSERT_GE(ph, 0);
  table.nb_analyses = 3;
  table.fixer_nb_lignes(4);
  // One millimole a litre of each.
  auto mmol = [&](const char* ion) { return std::to_string(ions.masse(ion)); };
  table.ecrire(si, 1, mmol("SiO2"));
  table.ecrire(na, 1, mmol("Na"));
  table.ecrire(ca, 1, mmol("Ca"));
  table.ecrire(ph, 1, "7");
  table.ecrire(na, 2, mmol("Na"));  // no pH: 7.01; no silica
  table.ecrire(ph, 2, "");
  table.ecrire(na, 3, "0");
  table.ecrire(ph, 3, "0");
  table.ecrire(ca, 3, mmol("Ca"));
  const auto c = ColonnesKorjinski::chercher(table, ions);
  struct Cas {
    int ligne;
    Quantite q;
    double attendu;
  };
  const Cas cas[] = {
      {1, Quantite::silice, -3},     {1, Quantite::sodium, 4},   {1, Quantite::calcium, 11},
      {2, Quantite::sodium, 4.01},   {2, Quantite::silice, -9999},
      {3, Quantite::sodium, -9999},  // no sodium
      {3, Quantite::calcium, -9999},  // pH 0
      {1, Quantite::potassium, -9999},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.ligne);
    EXPECT_NEAR(valeur_quantite(table, c, k.ligne, k.q, '.'), k.attendu, 1e-9);
  }
}

TEST(Trier, TwiceReversesAndColoursFollow) {
  TableMineraux t = table_mineraux_initiale();
  const int couleur_albite = t.couleurs[ligne_de(t, "albite")];
  trier(t, km_nom, true, '.');
  EXPECT_EQ(t.grille.cellule(km_nom, 1), "albite");  // upper-cased: "ALBITE" first
  EXPECT_EQ(t.couleurs[1], couleur_albite);
  for (int l = 2; l <= 42; ++l)
    EXPECT_LE(majuscules(t.grille.cellule(km_nom, l - 1)), majuscules(t.grille.cellule(km_nom, l)));
  trier(t, km_nom, false, '.');
  EXPECT_EQ(t.grille.cellule(km_nom, 1), "zoïsite");
  EXPECT_EQ(t.couleurs[ligne_de(t, "albite")], couleur_albite);
  EXPECT_EQ(t.grille.cellule(km_nom, 0), "minéral");  // the header stays
}

TEST(Trier, NumbersAsNumbers) {
  TableMineraux t = table_mineraux_initiale();
  trier(t, km_lgk25, true, '.');
  // As numbers -52.31 (muscovite) comes first; as text "-10.97" would.
  EXPECT_EQ(t.grille.cellule(km_nom, 1), "muscovite");
  EXPECT_EQ(t.grille.cellule(km_nom, 42), "chrysotile");
  for (int l = 2; l <= 42; ++l)
    EXPECT_LE(std::stod(t.grille.cellule(km_lgk25, l - 1)), std::stod(t.grille.cellule(km_lgk25, l)));
  // The records follow the rows.
  const std::vector<Mineral> m = init_mineral(t.grille, '.');
  EXPECT_DOUBLE_EQ(m[0].log_k[0], -52.31);
  EXPECT_EQ(m[0].al, 3);
}

}  // namespace
}  // namespace ionaris
