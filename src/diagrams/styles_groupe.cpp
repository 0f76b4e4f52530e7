/*
 * Turns a group name into what is drawn for it. Two grids are searched by trimmed name: the group
 * table, whose row number picks a palette entry for the colours, and the style grid, whose row
 * gives shape, size, flags and legend text. For a legend, lignes_legende chooses and places the
 * rows, lire_style_symbole parses each one, ContexteGroupes supplies the colours and
 * dessiner_symbole draws the mark. The drawing routines leave their pen, brush and font settings
 * on the canvas, so each sets what it needs before it draws.
 */
#include "diagrams/styles_groupe.h"

#include <algorithm>
#include <charconv>
#include <numbers>

#include "core/base/cellules.h"
#include "diagrams/dessin_commun.h"

namespace ionaris {

namespace {
// Evaluated at compile time, so the default palette exists before any start-up code runs. Row i of
// v is entry i: group 1 has fill (255, 115, 50) and border (112, 50, 3).
constexpr Palette construire_palette() {
  // (fill, border) per entry; entry 0 for analyses without group.
  constexpr int v[31][6] = {
      {255, 255, 255, 0, 0, 128},   {255, 115, 50, 112, 50, 3},   {51, 231, 101, 15, 78, 30},
      {255, 229, 61, 130, 115, 13}, {98, 127, 250, 15, 51, 190},  {248, 121, 250, 146, 0, 151},
      {254, 0, 6, 149, 2, 44},      {52, 245, 244, 10, 135, 137}, {50, 255, 115, 3, 112, 50},
      {101, 51, 231, 30, 15, 78},   {71, 145, 209, 13, 130, 115}, {250, 98, 127, 190, 15, 51},
      {6, 254, 0, 44, 149, 2},      {250, 204, 121, 151, 146, 0}, {244, 52, 245, 137, 10, 135},
      {155, 115, 50, 155, 15, 50},  {1, 231, 101, 1, 131, 101},   {155, 229, 61, 155, 129, 61},
      {0, 127, 250, 0, 27, 250},    {148, 121, 250, 148, 21, 250}, {154, 0, 6, 124, 22, 86},
      {255, 15, 50, 112, 50, 3},    {151, 31, 101, 15, 78, 30},   {255, 29, 61, 130, 115, 13},
      {98, 27, 250, 15, 51, 190},   {248, 21, 250, 146, 0, 151},  {254, 100, 6, 149, 2, 44},
      {152, 45, 244, 10, 135, 137}, {50, 55, 115, 3, 112, 50},    {121, 151, 131, 30, 15, 78},
      {71, 145, 209, 13, 130, 115}};
  Palette p{};
  // The bound is inclusive because entry 0 comes on top of the 30 groups. v needs nb_groupes + 1
  // rows; raising nb_groupes alone would read past it and stop the compilation.
  for (int i = 0; i <= nb_groupes; ++i)
    p[i] = {Couleur(v[i][0], v[i][1], v[i][2]), Couleur(v[i][3], v[i][4], v[i][5])};
  return p;
}
constexpr Palette palette_initiale = construire_palette();

bool non_vide(const GrilleTexte& g, int col, int lig) { return !est_vide(g.cellule(col, lig)); }

}  // namespace

const Palette& palette_defaut() { return palette_initiale; }
void init_palette(Palette& palette) { palette = palette_initiale; }

const std::vector<std::string>& items_mode_couleur() {
  static const std::vector<std::string> items = {"couleur", "n && b", "gris", "transparent"};
  return items;
}

// Index 0 has no case of its own: it shares the default with -1 and with values above 3.
ModeCouleur mode_couleur(int indice) {
  switch (indice) {
    case 1: return ModeCouleur::noir_blanc;
    case 2: return ModeCouleur::gris;
    case 3: return ModeCouleur::transparent;
    default: return ModeCouleur::couleur;
  }
}

Couleur gris_de(Couleur c) {
  // Equal weights and integer division: (51, 231, 101) sums to 383 and gives 127.
  const int g = (c.r + c.g + c.b) / 3;
  return Couleur(g, g, g);
}

BordFond couleurs_groupe(ModeCouleur mode, std::string_view groupe,
                               const GrilleTexte& table_groupes, const Palette& palette) {
  if (mode == ModeCouleur::noir_blanc) return {noir, blanc};
  const std::string nom = rogner(groupe);
  int i = 0;
  // Bounded by both the grid and the palette: a table of 50 rows is searched up to row 30, since a
  // higher row would have no palette entry.
  const int n = std::min(table_groupes.nb_lignes(), nb_groupes + 1);
  for (int r = 1; r < n; ++r)
    if (rogner(table_groupes.cellule(0, r)) == nom) {
      i = r;
      break;
    }
  const PaireCouleurs& p = palette[static_cast<std::size_t>(i)];
  if (mode == ModeCouleur::gris) return {noir, gris_de(p.fond)};
  // The two pairs list their colours in opposite orders, border first in BordFond and fill first
  // in PaireCouleurs, so they are swapped here. The transparent mode also ends here, with the same
  // colours as "couleur".
  return {p.bord, p.fond};
}

Couleur couleur_texte(Couleur c, ModeCouleur mode) {
  if (mode == ModeCouleur::noir_blanc) return c == blanc ? blanc : noir;
  if (mode == ModeCouleur::gris) return gris_de(c);
  return c;
}

const std::array<std::string, nb_colonnes_style>& entetes_grille_styles() {
  static const std::array<std::string, nb_colonnes_style> e = {
      "Gr.", "Bord", "Légende", "Affiche", "Taille", "Polyg.", "Penché", "Plein", "épais.", "Croix"};
  return e;
}

void init_grille_styles(GrilleTexte& grille) {
  grille.redimensionner(nb_colonnes_style, nb_groupes + 1);
  for (int c = 0; c < nb_colonnes_style; ++c) grille.ecrire(c, 0, entetes_grille_styles()[c]);
  for (int r = 1; r <= nb_groupes; ++r) {
    // The legend cell starts empty, so a group has no legend line until a text is entered. The
    // polygon count repeats every 15 groups: group 1 gets 3 sides and group 12 gets 14, while
    // groups 13 to 15 get 0 to 2, which dessiner_symbole draws as circles.
    grille.remplacer_ligne(r, {std::to_string(r), "", "", "x", "9", std::to_string((r + 2) % 15), "",
                               "x", "2", ""});
  }
}

int ligne_style(const GrilleTexte& styles, std::string_view groupe) {
  const std::string nom = rogner(groupe);
  const int n = std::min(styles.nb_lignes(), nb_groupes + 1);
  // Row 0 holds the headers and is not searched, so a found row is at least 1; groupe_affiche
  // relies on this when it tests r > 0.
  for (int r = 1; r < n; ++r)
    if (rogner(styles.cellule(col_gr, r)) == nom) return r;
  return -1;
}

bool groupe_affiche(const GrilleTexte& styles, std::string_view groupe) {
  const int r = ligne_style(styles, groupe);
  return r > 0 && non_vide(styles, col_affiche, r);
}

std::string message_entier_incorrect(std::string_view texte) {
  return "'" + std::string(texte) + "' n'est pas une valeur entière correcte";
}

std::optional<StyleSymbole> lire_style_symbole(const GrilleTexte& styles, int ligne,
                                               std::string* erreur) {
  StyleSymbole s;
  s.groupe = rogner(styles.cellule(col_gr, ligne));
  // The two arrays run in parallel and must keep the same order. Reading stops at the first cell
  // that fails, so the message names that one only. Values are not limited here: zero and negative
  // integers pass.
  const int colonnes[3] = {col_taille, col_polyg, col_epais};
  int* cibles[3] = {&s.taille, &s.polyg, &s.epaisseur};
  for (int i = 0; i < 3; ++i) {
    const std::string& t = styles.cellule(colonnes[i], ligne);
    const auto v = entier_strict(t);
    if (!v) {
      if (erreur) *erreur = message_entier_incorrect(t);
      return std::nullopt;
    }
    *cibles[i] = *v;
  }
  s.penche = non_vide(styles, col_penche, ligne);
  s.plein = non_vide(styles, col_plein, ligne);
  s.croix = non_vide(styles, col_croix, ligne);
  return s;
}

BordFond ContexteGroupes::couleurs(std::string_view groupe) const {
  // An empty grid stands in for an absent table, and the default palette for an absent one, as
  // couleurs_groupe takes references.
  static const GrilleTexte vide;
  return couleurs_groupe(mode, groupe, table_groupes ? *table_groupes : vide,
                         palette ? *palette : palette_defaut());
}

void dessiner_symbole(DiagramCanvas& canvas, const DiagramPage& page, int x, int y,
                      const StyleSymbole& style, const BordFond& couleurs) {
  canvas.brosse().couleur = couleurs.fond;
  canvas.brosse().style = StyleBrosse::plein;
  canvas.plume() = Plume{couleurs.bord, page.dim(style.epaisseur), StylePlume::plein,
                         style.plein ? ModePlume::copie : ModePlume::masque};
  const int a = page.dim(style.taille);
  const int n = style.polyg;
  if (n < 3 || n > 49) {
    canvas.ellipse({x - a, y - a, x + a, y + a});
  } else {
    // π/n is half the angle between two corners: 45° for a square, 60° for a triangle, which turns
    // it the other way up.
    polygone_regulier(canvas, n, x, y, a, style.penche ? std::numbers::pi / n : 0.0);
  }
  // Drawn after the shape, whose fill would otherwise cover it.
  if (style.croix) {
    canvas.ligne({x - a, y}, {x + a, y});
    canvas.ligne({x, y - a}, {x, y + a});
  }
}

std::vector<LigneLegende> lignes_legende(const GrilleTexte& styles, const ParametresLegende& p) {
  std::vector<LigneLegende> lignes;
  const int n = std::min(styles.nb_lignes(), nb_groupes + 1);
  // Counts the lines kept, not the rows read, so hidden groups leave no gap. With the default
  // origin 85 and pitch 25, the third line kept (k = 2) has its text at y = 135 and its symbol at
  // 85 + 12 + 50 = 147.
  int k = 0;
  for (int r = 1; r < n; ++r) {
    if (!non_vide(styles, col_affiche, r) || !non_vide(styles, col_legende, r)) continue;
    LigneLegende l;
    l.ligne_style = r;
    l.texte = styles.cellule(col_legende, r);
    l.x_texte = p.x0 + 20;
    l.y_texte = p.y0 + p.taille * k;
    l.x_symbole = p.x0;
    l.y_symbole = p.y0 + p.taille / 2 + p.taille * k;
    lignes.push_back(std::move(l));
    ++k;
  }
  return lignes;
}

int dessiner_legende(DiagramCanvas& canvas, const DiagramPage& page, const GrilleTexte& styles,
                     const ContexteGroupes& contexte, const ParametresLegende& p,
                     std::string* erreur) {
  canvas.fonte().hauteur = page.dim(p.taille);
  canvas.fonte().orientation = 0;
  int dessinees = 0;
  for (const auto& l : lignes_legende(styles, p)) {
    std::string message;
    const auto style = lire_style_symbole(styles, l.ligne_style, &message);
    if (!style) {
      // A message already in the caller's string is kept, so it must come in empty to receive one
      // from here. The skipped row still leaves its place blank, as positions were set beforehand.
      if (erreur && erreur->empty()) *erreur = message;
      continue;
    }
    const BordFond c = contexte.couleurs(style->groupe);
    const Couleur ecriture = p.couleur_ecriture ? *p.couleur_ecriture : c.bord;
    canvas.fonte().couleur = ecriture;
    canvas.plume().couleur = ecriture;
    // The previous symbol leaves a solid brush, and a pen in mask mode if it wasn't "Plein", so
    // both are set again before each text.
    canvas.plume().mode = ModePlume::copie;
    canvas.brosse().style = StyleBrosse::vide;
    canvas.alignement() = Alignement{AlignH::gauche, AlignV::haut};
    canvas.texte(page.dim(l.x_texte), page.dim(l.y_texte), l.texte);
    dessiner_symbole(canvas, page, page.dim(l.x_symbole), page.dim(l.y_symbole), *style, c);
    ++dessinees;
  }
  return dessinees;
}

std::vector<std::string> palette_en_entiers(const Palette& palette) {
  std::vector<std::string> v;
  v.reserve(2 * nb_groupes);
  // Group i fills positions 2(i - 1) and 2(i - 1) + 1, so group 30 ends at 59;
  // palette_depuis_entiers relies on this layout.
  for (int i = 1; i <= nb_groupes; ++i) {
    v.push_back(std::to_string(palette[i].fond.en_entier()));
    v.push_back(std::to_string(palette[i].bord.en_entier()));
  }
  return v;
}

bool palette_depuis_entiers(Palette& palette, const std::vector<std::string>& valeurs) {
  // Checked before anything is written, so a short list leaves the palette as it was. Values after
  // the sixtieth are ignored.
  if (valeurs.size() < 2 * nb_groupes) return false;
  for (int i = 1; i <= nb_groupes; ++i) {
    palette[i].fond = Couleur::depuis_entier(lire_entier(valeurs[2 * (i - 1)]));
    palette[i].bord = Couleur::depuis_entier(lire_entier(valeurs[2 * (i - 1) + 1]));
  }
  return true;
}

}  // namespace ionaris
