#pragma once
// How the diagrams show groups: the palette of the 30 groups, the style grid that
// gives each group its symbol and legend text, one symbol, the legend, and the
// colour modes for colour, black-and-white and grey output.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/GrilleTexte.h"
#include "diagrams/DiagramCanvas.h"
#include "diagrams/DiagramPage.h"

namespace ionaris {

// --- palette -------------------------------------------------------------------
struct PaireCouleurs {
  Couleur fond;  // fill
  Couleur bord;  // border
  bool operator==(const PaireCouleurs&) const = default;
};
inline constexpr int nb_groupes = 30;
// Entry 0: analyses without group; 1..30: groups 1..30.
using Palette = std::array<PaireCouleurs, nb_groupes + 1>;

const Palette& palette_defaut();
void init_palette(Palette& palette);

// --- colour modes ----------------------------------------------------------------
enum class ModeCouleur { couleur, noir_blanc, gris, transparent };
// The radio items, in order: "couleur", "n && b", "gris", "transparent".
const std::vector<std::string>& items_mode_couleur();
// Radio index to mode; out of range gives "couleur".
ModeCouleur mode_couleur(int indice);

// Each channel := (R + G + B) ÷ 3.
Couleur gris_de(Couleur c);

struct BordFond {
  Couleur bord;
  Couleur fond;
  bool operator==(const BordFond&) const = default;
};
// Black-and-white: black border, white fill, without looking up. Otherwise the
// group name is looked up in column 0 of the group table (row i, trimmed; 0 when
// absent) and palette entry i is taken; "gris" greys the fill and keeps a black border.
BordFond couleurs_groupe(ModeCouleur mode, std::string_view groupe,
                               const GrilleTexte& table_groupes, const Palette& palette);
// Texts drawn in a group's colour: black-and-white → black unless white; gris → grey.
Couleur couleur_texte(Couleur c, ModeCouleur mode);

// --- style grid ------------------------------------------------------------------
enum ColonneStyle : int {
  col_gr = 0, col_bord, col_legende, col_affiche, col_taille, col_polyg, col_penche,
  col_plein, col_epais, col_croix, nb_colonnes_style
};
const std::array<std::string, nb_colonnes_style>& entetes_grille_styles();
// 31 rows × 10 columns: headers, then per group r: r, "", "", "x", "9", (r + 2) mod 15,
// "", "x", "2", "".
void init_grille_styles(GrilleTexte& grille);
// Display widths of the columns set by init_grille_styles (0, 1, 2: 20, 20, 150).
inline constexpr int largeurs_colonnes_styles[3] = {20, 20, 150};

// The style row (1..30) whose "Gr." equals the group text (both trimmed); -1 none.
int ligne_style(const GrilleTexte& styles, std::string_view groupe);
// The analysis is drawn: its group has a style row whose "Affiche" is non-empty.
bool groupe_affiche(const GrilleTexte& styles, std::string_view groupe);

// One style row read as numbers and flags.
struct StyleSymbole {
  std::string groupe;
  int taille = 9;
  int polyg = 3;
  bool penche = false;
  bool plein = true;
  int epaisseur = 2;
  bool croix = false;
  bool operator==(const StyleSymbole&) const = default;
};
// The integer cells must hold integers (spaces around allowed); otherwise the
// conversion message "'<text>' n'est pas une valeur entière correcte" goes to
// `erreur` and the result is empty.
std::optional<StyleSymbole> lire_style_symbole(const GrilleTexte& styles, int ligne,
                                               std::string* erreur = nullptr);
std::string message_entier_incorrect(std::string_view texte);

// Where the colours of the groups come from while one diagram is drawn.
struct ContexteGroupes {
  const GrilleTexte* table_groupes = nullptr;  // the GroupTable: column 0 group names
  const Palette* palette = nullptr;
  ModeCouleur mode = ModeCouleur::couleur;
  BordFond couleurs(std::string_view groupe) const;
};

// A group's symbol centred on device (x, y): brush := fill, pen := border of
// width dim(épais.), copy mode when "Plein" else mask; radius dim(Taille); a
// circle when Polyg. < 3 or > 49, else a regular polygon turned π/n when
// "Penché"; the cross through it when "Croix".
void dessiner_symbole(DiagramCanvas& canvas, const DiagramPage& page, int x, int y,
                      const StyleSymbole& style, const BordFond& couleurs);

// --- legend ----------------------------------------------------------------------
struct ParametresLegende {
  int x0 = 50;      // logical origin
  int y0 = 85;
  int taille = 25;  // font height (dim) and line pitch, logical
  // The window's text colour, when its box asks for it instead of the group colours.
  std::optional<Couleur> couleur_ecriture;
};
struct LigneLegende {
  int ligne_style = 0;  // style row 1..30
  std::string texte;
  int x_texte = 0, y_texte = 0;    // logical, top-left of the text
  int x_symbole = 0, y_symbole = 0;  // logical, centre of the symbol
};
// The lines: rows 1..30 with "Affiche" and "Légende" both non-empty, line k at
// (X0 + 20, Y0 + p × k) for the text and (X0, Y0 + p ÷ 2 + p × k) for the symbol.
std::vector<LigneLegende> lignes_legende(const GrilleTexte& styles, const ParametresLegende& p);
// Draws them; rows whose integers do not read are skipped, the first message
// going to `erreur`. Returns the number of lines drawn.
int dessiner_legende(DiagramCanvas& canvas, const DiagramPage& page, const GrilleTexte& styles,
                     const ContexteGroupes& contexte, const ParametresLegende& p,
                     std::string* erreur = nullptr);

// --- palette in the group table grid ------------------------------------------------
// The toolkit's colour values of groups 1..30, as the .dia file keeps them: fill
// then border, decimal integers.
std::vector<std::string> palette_en_entiers(const Palette& palette);
// Reads 60 integers back (fill, border per group 1..30); entry 0 is left alone.
// False when fewer than 60 values are given.
bool palette_depuis_entiers(Palette& palette, const std::vector<std::string>& valeurs);

}  // namespace ionaris
