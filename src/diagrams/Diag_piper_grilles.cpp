// The frames of the Piper diagram: triangle and diamond grids with their split
// 50 % lines, the ion names and scale numbers, the titles.
#include <string>

#include "diagrams/Diag_piper.h"
#include "diagrams/Diag_ternaire.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {

namespace {

void plume_grille(DiagramCanvas& c, int epaisseur, StylePlume style) {
  c.plume() = Plume{noir, epaisseur, style, ModePlume::masque};
}

void trait(DiagramCanvas& c, Point a, Point b) {
  if (a == b) return;  // the degenerate lines of the vertices draw nothing
  c.ligne(a, b);
}

// A 50 % line in two halves split at its midpoint, the first half from `a`.
void trait_coupe(DiagramCanvas& c, Point a, Point b, bool premiere_pleine) {
  // Both halves use this same rounded point, so integer division leaves no gap between them.
  const Point m{(a.x + b.x) / 2, (a.y + b.y) / 2};
  plume_grille(c, 1, premiere_pleine ? StylePlume::plein : StylePlume::points);
  trait(c, a, m);
  plume_grille(c, 1, premiere_pleine ? StylePlume::points : StylePlume::plein);
  trait(c, m, b);
}

}  // namespace

// Draws three families of eleven lines. The lines i = 0 and i = 10 give the thick outline: for
// constant p and constant q the edge is at i = 0 and i = 10 shrinks to a vertex, for constant p +
// q it is the reverse, so each edge is drawn once.
void dessiner_grille_triangle(EtatDessinPiper& e, const Figure& f, bool cations) {
  DiagramCanvas& c = e.canvas;
  const bool ternaire = e.r.mode == ModePiper::ternaire;
  // Which families start solid on their 50 % line: constant p, constant q, constant p + q.
  bool coupe = true;
  // Cations: the constant p line starts dotted and turns solid at its middle, the two others start
  // solid. The anion triangle has the opposite pattern.
  bool pleine[3] = {false, true, true};
  if (!cations) {
    pleine[0] = true;
    pleine[1] = false;
    pleine[2] = false;
  }
  // In ternary mode the split lines are shown on request; otherwise the 50 % line is treated like
  // any other inner line.
  if (ternaire) coupe = e.r.direction_lecture;
  for (int i = 0; i <= 10; ++i) {
    // Multiplying before dividing makes i = 10 fall exactly on the side: with s = 437, i = 3 gives
    // 131 and i = 10 gives 437, where 437 / 10 * 10 would stop at 430.
    const int pas = f.s * i / 10;
    const Point lignes[3][2] = {
        {point_triangle_dev(f, pas, 0), point_triangle_dev(f, pas, f.s - pas)},
        {point_triangle_dev(f, 0, pas), point_triangle_dev(f, f.s - pas, pas)},
        {point_triangle_dev(f, pas, 0), point_triangle_dev(f, 0, pas)},
    };
    for (int famille = 0; famille < 3; ++famille) {
      const Point a = lignes[famille][0], b = lignes[famille][1];
      if (i == 0 || i == 10) {
        plume_grille(c, 2, StylePlume::plein);
        trait(c, a, b);
      } else if (i == 5 && coupe) {
        trait_coupe(c, a, b, pleine[famille]);
      } else if (!(ternaire && e.r.ternaire.sans_echelle)) {
        // "Sans échelle" removes these dotted lines in ternary mode, but neither the outline nor
        // the split lines handled above.
        plume_grille(c, 1, StylePlume::points);
        trait(c, a, b);
      }
    }
  }
  // Leaves a thin solid pen for what is drawn next instead of the last grid style.
  plume_grille(c, 1, StylePlume::plein);
}

void dessiner_grille_losange(EtatDessinPiper& e, const Figure& f) {
  DiagramCanvas& c = e.canvas;
  for (int i = 0; i <= 10; ++i) {
    const int pas = f.s * i / 10;
    // Thick outline, solid lines at 10, 50 and 90 %, dotted lines elsewhere.
    if (i == 0 || i == 10)
      plume_grille(c, 2, StylePlume::plein);
    else if (i == 1 || i == 5 || i == 9)
      plume_grille(c, 1, StylePlume::plein);
    else
      plume_grille(c, 1, StylePlume::points);
    trait(c, point_losange_dev(f, pas, 0), point_losange_dev(f, pas, f.s));
    trait(c, point_losange_dev(f, 0, pas), point_losange_dev(f, f.s, pas));
  }
  plume_grille(c, 1, StylePlume::plein);
}

// Rows 0 to 2 are the sides of the cation triangle, 4 to 6 those of the anion triangle, 3 and 7
// the upper sides of the diamond. An out-of-range choice falls back to 0, but `rangee` is used as
// an index unchecked and has to be 0 to 7.
NomIon nom_ion_global(int rangee, int choix, bool sans_no3) {
  struct Rangee {
    int x, y, angle;
    const char* textes[3];
    // A null entry means the name has no NO3 to drop, or keeps its usual text. The leading spaces
    // of "  Cl" push the shorter name along its side, as the start point stays the same.
    const char* sans_no3[3];
  };
  static const Rangee table[8] = {
      {113, 711, 600, {"Mg", "Na+K", "Ca"}, {nullptr, nullptr, nullptr}},
      {241, 902, 0, {"Ca", "Mg", "Na+K"}, {nullptr, nullptr, nullptr}},
      {376, 655, -600, {"Na+K", "Ca", "Mg"}, {nullptr, nullptr, nullptr}},
      {623, 245, -600, {"Ca+Mg", "Mg+Na+K", "Na+K+Ca"}, {nullptr, nullptr, nullptr}},
      {570, 751, 600, {"CO3+HCO3", "SO4", "Cl+NO3"}, {nullptr, nullptr, " Cl"}},
      {683, 902, 0, {"Cl+NO3", "HCO3+CO3", "SO4"}, {"  Cl", nullptr, nullptr}},
      {861, 665, -600, {"SO4", "Cl+NO3", "HCO3+CO3"}, {nullptr, "  Cl", nullptr}},
      {321,
       350,
       600,
       {"SO4+Cl+NO3", "Cl+NO3+HCO3+CO3", "HCO3+CO3+SO4"},
       {"  SO4+Cl", "Cl+HCO3+CO3", nullptr}},
  };
  if (choix < 0 || choix > 2) choix = 0;
  const Rangee& r = table[rangee];
  NomIon n{r.x, r.y, r.angle, r.textes[choix]};
  if (sans_no3 && r.sans_no3[choix]) n.texte = r.sans_no3[choix];
  // Two names do not suit the common start point of their row: "Mg" moves slightly right, and the
  // long "Cl+NO3+HCO3+CO3" starts further left and lower. Without NO3 the latter is shorter and
  // keeps the normal place.
  if (rangee == 2 && choix == 2) n.x = 382;
  if (rangee == 7 && choix == 1 && !sans_no3) {
    n.x = 306;
    n.y = 380;
  }
  return n;
}

namespace {

// Takes logical coordinates and adds the print shift itself, so callers pass positions without
// e.d.
void texte_echelle(EtatDessinPiper& e, int x, int y, int angle, const std::string& t) {
  texte_oriente(e.canvas, e.page.dim(x), e.page.dim(y + e.d), ModePlume::masque, StyleBrosse::vide,
                blanc, noir, angle, t);
}

void noms_global(EtatDessinPiper& e) {
  e.canvas.fonte().hauteur = e.page.dim(e.r.taille_noms);
  for (int rangee = 0; rangee < 8; ++rangee) {
    // Rows 0 to 3 name cations and follow their choice, rows 4 to 7 follow the anion choice.
    const int choix = rangee < 4 ? e.r.choix_cations : e.r.choix_anions;
    const NomIon n = nom_ion_global(rangee, choix, e.r.sans_no3);
    texte_echelle(e, n.x, n.y, n.angle, n.texte);
  }
  struct Nombre {
    int x, y;
  };
  // The two position tables, the angles and the values are parallel: entry i describes the same
  // scale number in all four, so a change of order has to be made in each of them.
  static const Nombre petits[16] = {{39, 873},  {229, 549}, {284, 529}, {479, 864},
                                    {447, 903}, {59, 903},  {532, 903}, {924, 903},
                                    {712, 534}, {510, 886}, {953, 865}, {758, 523},
                                    {273, 482}, {720, 482}, {489, 99},  {487, 860}};
  static const Nombre grands[16] = {{24, 863},  {209, 553}, {295, 515}, {467, 813},
                                    {447, 903}, {59, 903},  {532, 903}, {924, 903},
                                    {689, 538}, {516, 839}, {960, 839}, {771, 512},
                                    {263, 478}, {720, 482}, {478, 91},  {481, 863}};
  static const int angles[16] = {600, 600, -600, -600, 0, 0, 0, 0,
                                 600, 600, -600, -600, 0, 0, 0, 0};
  static const char* const valeurs[16] = {"0", "100", "0", "100", "0", "100", "0",   "100",
                                          "0", "100", "0", "100", "0", "0",   "100", "100"};
  // Larger digits need other start points to stay clear of the lines. The default size 18 uses the
  // first table, 25 and above the second.
  const Nombre* pos = e.r.taille_echelle < 25 ? petits : grands;
  e.canvas.fonte().hauteur = e.page.dim(e.r.taille_echelle);
  for (int i = 0; i < 16; ++i) texte_echelle(e, pos[i].x, pos[i].y, angles[i], valeurs[i]);
}

void nombres_triangle_seul(EtatDessinPiper& e, bool cations) {
  struct Nombre {
    int x, y, angle;
  };
  static const Nombre pos[6] = {{26, 850, 600},   {430, 160, 600}, {548, 121, -600},
                                {950, 820, -600}, {898, 905, 1},   {70, 905, 1}};
  e.canvas.fonte().hauteur = e.page.dim(38);
  for (int i = 0; i < 6; ++i) {
    // Positions alternate between the two ends of the scales, and the anion triangle reads the
    // other way round: entry 0 is "0" for cations and "100" for anions, entry 1 the reverse.
    const bool zero = (i % 2 == 0) == cations;
    texte_echelle(e, pos[i].x, pos[i].y, pos[i].angle, zero ? "0" : "100");
  }
}

// Takes the texts from the Global rows, so choices and NO3 removal follow the same rules, but uses
// its own positions, angles and a fixed height of 45 in place of taille_noms.
void noms_triangle_seul(EtatDessinPiper& e, bool cations) {
  e.canvas.fonte().hauteur = e.page.dim(45);
  if (cations) {
    const int ch = e.r.choix_cations;
    texte_echelle(e, 221, 480, 600, nom_ion_global(0, ch, e.r.sans_no3).texte);
    texte_echelle(e, 473, 910, 0, nom_ion_global(1, ch, e.r.sans_no3).texte);
    texte_echelle(e, 753, 426, -600, nom_ion_global(2, ch, e.r.sans_no3).texte);
  } else {
    const int ch = e.r.choix_anions;
    texte_echelle(e, 180, 556, 600, nom_ion_global(4, ch, e.r.sans_no3).texte);
    texte_echelle(e, 418, 910, 0, nom_ion_global(5, ch, e.r.sans_no3).texte);
    texte_echelle(e, 761, 453, -600, nom_ion_global(6, ch, e.r.sans_no3).texte);
  }
  nombres_triangle_seul(e, cations);
}

}  // namespace

// Mirroring swaps the names of the two slanted sides and leaves noms[0] on the base. The scale
// numbers are reversed with them, as on an anion triangle.
void dessiner_noms_ternaire(EtatDessinPiper& e) {
  const auto& noms = e.r.ternaire.noms;
  const bool miroir = e.r.ternaire.inverse;
  e.canvas.fonte().hauteur = e.page.dim(45);
  texte_echelle(e, 187, 541, 600, miroir ? noms[1] : noms[2]);
  texte_echelle(e, 393, 910, 0, noms[0]);
  texte_echelle(e, 753, 426, -600, miroir ? noms[2] : noms[1]);
  nombres_triangle_seul(e, !miroir);
}

void dessiner_noms_ions(EtatDessinPiper& e) {
  // The scale numbers are drawn by the same functions as the names, so this setting hides both.
  if (e.r.masquer_noms) return;
  e.canvas.plume().couleur = noir;
  switch (e.r.mode) {
    case ModePiper::global:
      noms_global(e);
      break;
    case ModePiper::cations:
      noms_triangle_seul(e, true);
      break;
    case ModePiper::anions:
      noms_triangle_seul(e, false);
      break;
    case ModePiper::ternaire:
      dessiner_noms_ternaire(e);
      break;
  }
}

void dessiner_titres(EtatDessinPiper& e) {
  e.canvas.fonte().couleur = noir;
  if (e.r.titre) {
    // Global mode keeps this title; the other three modes replace it with their own.
    const std::string* t = &e.r.texte_titre;
    if (e.r.mode == ModePiper::cations) t = &e.r.texte_cations;
    if (e.r.mode == ModePiper::anions) t = &e.r.texte_anions;
    if (e.r.mode == ModePiper::ternaire) t = &e.r.ternaire.titre;
    dessiner_titre(e.canvas, e.page, *t, 40 + e.d, e.r.taille_titre, e.r.gras);
  }
  // Independent of the first title and of the mode, but it shares the size and bold setting of the
  // first.
  if (e.r.titre2)
    dessiner_titre(e.canvas, e.page, e.r.texte_titre2, 950 + e.d, e.r.taille_titre, e.r.gras);
  // Bold belongs to the titles alone; dessiner_piper draws the ion names right after with this
  // same font.
  e.canvas.fonte().gras = false;
}

}  // namespace ionaris
