/*
 * Gives a document its starting state: the analysis table, the grids of groups, styles, scales and
 * lines, and the Schoeller and Stiff colours. The grids are built once by the constructor, with
 * headers in row 0 and data from row 1. Starting a new table later resets the analyses and what
 * was placed from them, while groups, styles and colours stay as they are.
 */
#include "core/table/Document.h"

#include <algorithm>

namespace ionaris {

// The label records themselves are kept, and only their moved flag is cleared.
void TableEtiquettes::reinitialiser() {
  for (auto& e : enregistrements_) e.deplacee = false;
}

int TableEtiquettes::nb_deplacees() const {
  return static_cast<int>(std::count_if(enregistrements_.begin(), enregistrements_.end(),
                                        [](const EtiquetteAnalyse& e) { return e.deplacee; }));
}

// The order fixes the column numbers used elsewhere: traiter_fichiers writes a file name to column
// 1, "Légende".
const std::vector<std::string>& entetes_groupes() {
  static const std::vector<std::string> e = {"Groupe", "Légende", "Fond", "Bord"};
  return e;
}

const std::vector<std::string>& entetes_styles() {
  static const std::vector<std::string> e = {"Gr.",    "Bord",   "Légende", "Affiche", "Taille",
                                             "Polyg.", "Penché", "Plein",   "épais.",  "Croix"};
  return e;
}

namespace {

// The row count includes the header, so callers ask for one more than the entries they need. The
// other cells start empty.
GrilleTexte grille_avec_entete(const std::vector<std::string>& entete, int lignes) {
  GrilleTexte g(static_cast<int>(entete.size()), lignes);
  for (int c = 0; c < g.nb_colonnes(); ++c) g.ecrire(c, 0, entete[static_cast<size_t>(c)]);
  return g;
}

}  // namespace

GrilleTexte grille_groupes_initiale() {
  GrilleTexte g = grille_avec_entete(entetes_groupes(), Document::nb_groupes + 1);
  // Group k sits in row k, so a group number serves directly as a row index.
  for (int k = 1; k <= Document::nb_groupes; ++k) g.ecrire(0, k, std::to_string(k));
  return g;
}

// The symbols themselves are set up by the diagram windows; the saved grid starts
// with its header and the group numbers.
GrilleTexte grille_styles_initiale() {
  GrilleTexte g = grille_avec_entete(entetes_styles(), Document::nb_groupes + 1);
  for (int k = 1; k <= Document::nb_groupes; ++k) g.ecrire(0, k, std::to_string(k));
  return g;
}

int couleur_schoeller_initiale(int emplacement) {
  static const int rgb[14][3] = {{152, 60, 3},  {5, 88, 30},   {120, 125, 13}, {5, 61, 190},
                                 {136, 6, 151}, {139, 12, 44}, {0, 145, 137},  {252, 130, 53},
                                 {105, 48, 30}, {180, 85, 43}, {105, 31, 190}, {236, 6, 151},
                                 {239, 6, 44},  {100, 75, 137}};
  // Places count from 1 and the array from 0: place 1 gives (152, 60, 3) and place 14 the last
  // entry. A place outside 1 to 14 gives 0.
  if (emplacement < 1 || emplacement > 14) return 0;
  const int* c = rgb[emplacement - 1];
  return couleur_rgb(c[0], c[1], c[2]);
}

GrilleTexte grille_schoeller_initiale() {
  GrilleTexte g = grille_avec_entete({"", "n", "style tirets", "épaisseur"},
                                     Document::nb_emplacements_schoeller + 1);
  for (int k = 1; k <= Document::nb_emplacements_schoeller; ++k) {
    // The column with the blank header holds the colour as a decimal number in text. The dash
    // style starts equal to the place number, so each place has its own.
    g.ecrire(0, k, std::to_string(couleur_schoeller_initiale(k)));
    g.ecrire(1, k, std::to_string(k));
    g.ecrire(2, k, std::to_string(k));
    g.ecrire(3, k, "3");
  }
  return g;
}

GrilleTexte grille_echelles_initiale() {
  GrilleTexte g = grille_avec_entete(
      {"", "mini", "maxi", "pas", "déb pas", "minLU", "maxLU", "taille", "modulo"}, 3);
  // Values follow the header order, with "minLU" and "maxLU" left blank. X runs from 1 to 1070 in
  // steps of 100, Y from -7 to 108 in steps of 10.
  g.remplacer_ligne(1, {"X", "1", "1070", "100", "0", "", "", "22", "1"});
  g.remplacer_ligne(2, {"Y", "-7", "108", "10", "0", "", "", "22", "1"});
  return g;
}

GrilleTexte grille_droites_initiale() {
  GrilleTexte g = grille_avec_entete(
      {"n°", "", "ep", "?", "texte", "at", "x1", "y1", "x2", "y2", "xt", "yt"}, 7);
  struct Droite {
    int r, v, b;
    const char *x1, *y1, *x2, *y2;
  };
  // The end points are in the units of the initial scales and lie within them: the first line runs
  // from (2, -7) almost corner to corner, up to (1070, 108).
  static const Droite d[6] = {
      {15, 100, 153, "2", "-7", "1070", "108"}, {5, 88, 30, "1", "-7", "535.27", "108"},
      {120, 125, 13, "1", "-7", "1070", "58"},  {5, 61, 190, "1", "7.52", "1070", "68"},
      {136, 6, 151, "1", "57", "1070", "108"},  {39, 12, 194, "1", "108", "1070", "98"}};
  for (int k = 1; k <= 6; ++k) {
    const Droite& x = d[k - 1];
    // Twelve values for twelve headers, so adding a column means extending both. Row 2, for
    // example, gets the text "droite n° 2".
    g.remplacer_ligne(k, {std::to_string(k), std::to_string(couleur_rgb(x.r, x.v, x.b)), "2", "",
                          "droite n° " + std::to_string(k), "", x.x1, x.y1, x.x2, x.y2, "0", "0"});
  }
  return g;
}

Document::Document()
    : groupes(grille_groupes_initiale()),
      piper_styles(grille_styles_initiale()),
      schoeller_styles(grille_schoeller_initiale()),
      stiff_couleurs{couleur_rgb(10, 32, 135), couleur_rgb(128, 255, 255), couleur_rgb(1, 125, 135),
                     couleur_rgb(5, 9, 135)},
      xy_styles(grille_styles_initiale()),
      xy_echelles(grille_echelles_initiale()),
      xy_droites(grille_droites_initiale()) {
  // The table's own constructor lays down only the base columns, so the named ones are added here,
  // with no supplementary ones yet.
  table.complement_initialisation({});
  // Uses the same colours as column 0 of schoeller_styles. Places start at 1, so index 0 is not
  // set here.
  for (int k = 1; k <= nb_emplacements_schoeller; ++k)
    schoeller_couleurs[static_cast<size_t>(k)] = couleur_schoeller_initiale(k);
}

// Leaves the table with its base columns only. The Schoeller places and the counters are cleared
// along with the analyses.
void Document::init_stringGrid1_n_analyse() {
  table.init_stringGrid1_n_analyse();
  schoeller_emplacements.fill(Emplacement{});
  schoeller_nb = 0;
  stiff_nb = 0;
  precipitation_bca = false;
}

void Document::nouveau_tableau(const std::vector<std::string>& supplementaires) {
  // The reset must come first, because the next call appends to whatever columns are present and
  // would double the names.
  init_stringGrid1_n_analyse();
  table.complement_initialisation(supplementaires);
}

}  // namespace ionaris
