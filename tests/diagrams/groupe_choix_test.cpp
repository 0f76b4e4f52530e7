// The group dialog's operations on the table, and the editing of style grids.

#include <gtest/gtest.h>

#include <set>

#include "core/base/MessageCatalogue.h"
#include "core/table/AnalysisTable.h"
#include "diagrams/groupe_choix.h"
#include "support/InteractionScriptee.h"

namespace ionaris {
namespace {

// Four analyses in groups 1, 2, "" and 3 (group 3 hidden).
struct Table {
  AnalysisTable t;
  GrilleTexte styles;
  test::InteractionScriptee ui;
  // Column indices, looked up by name once the table is initialised.
  int groupe, piper, xy;
  Table() {
    t.init_stringGrid1_n_analyse();
    // Row 0 is the header, so four analyses take five rows.
    t.fixer_nb_lignes(5);
    t.nb_analyses = 4;
    groupe = t.indice_colonne_silencieux("Groupe");
    piper = t.indice_colonne_silencieux("Piper");
    xy = t.indice_colonne_silencieux("XY");
    const char* g[] = {"1", "2", "", "3"};
    for (int r = 1; r <= 4; ++r) t.ecrire(groupe, r, g[r - 1]);
    // The default styles must be in place before group 3 is hidden: an empty flag cell means not
    // shown, and filling in the defaults afterwards would show the group again.
    init_grille_styles(styles);
    styles.ecrire(col_affiche, 3, "");
  }
};

DansZone zone(std::set<int> lignes) {
  // The set is captured by copy, so the returned test stays valid after the argument is gone.
  return [lignes](int l) { return lignes.count(l) > 0; };
}

TEST(GroupeChoix, SingleModeWritesTheSelectedGroupIntoTheCurrentRow) {
  Table f;
  // The fields are the window, the Piper letter, the batch flag and the current row. The zone is
  // empty on purpose: single mode must write to row 2 without consulting it.
  ChoixGroupe c{"Piper", "C", false, 2};
  valider_groupe(f.t, f.ui, c, f.styles, 7, zone({}));
  EXPECT_EQ(f.t.cellule(f.groupe, 2), "7");
  EXPECT_EQ(f.t.cellule(f.groupe, 1), "1");
}

TEST(GroupeChoix, BatchModeOnlyTakesShownAnalysesInsideTheZoneAndClearsTheFlag) {
  Table f;
  ChoixGroupe c{"XY", "", true, 1};
  // Row 2 would qualify by its group but is outside the zone; rows 3 and 4 are inside but not
  // drawn. A row needs both conditions to be changed.
  valider_groupe(f.t, f.ui, c, f.styles, 9, zone({1, 3, 4}));
  EXPECT_EQ(f.t.cellule(f.groupe, 1), "9");  // inside, shown
  EXPECT_EQ(f.t.cellule(f.groupe, 2), "2");  // outside
  EXPECT_EQ(f.t.cellule(f.groupe, 3), "");   // no group: never drawn
  EXPECT_EQ(f.t.cellule(f.groupe, 4), "3");  // hidden group
  // The batch flag is consumed by the call, so a caller must set it again before a second batch;
  // otherwise only the current row would be written.
  EXPECT_FALSE(c.lot);
}

TEST(GroupeChoix, ZoneTestReadsTheMarkerColourAtAnyPlottedPoint) {
  const Couleur repere(255, 0, 255);
  // Stands in for reading the screen: column x = 5 is painted in the marker colour, and negative
  // coordinates have no pixel at all.
  auto pixel = [&](Point p) -> std::optional<Couleur> {
    if (p.x < 0 || p.y < 0) return std::nullopt;
    return p.x == 5 ? repere : blanc;
  };
  const Point trois[] = {{1, 1}, {5, 2}, {9, 9}};
  const Point aucun[] = {{1, 1}, {-5, 2}};
  // One plotted point on the marker is enough, here the second of three. A point off the image
  // counts as not marked and does not stop the search.
  EXPECT_TRUE(affecter_au_nouveau_groupe(trois, pixel, repere));
  EXPECT_FALSE(affecter_au_nouveau_groupe(aucun, pixel, repere));
}

TEST(Sigle, PiperLettersAreAddedOnceRemovedAndKeptInCanonicalOrder) {
  // The canonical order is C, A, L, and a repeated letter is kept once.
  EXPECT_EQ(lettres_canoniques("LAC"), "CAL");
  EXPECT_EQ(lettres_canoniques("AA"), "A");
  EXPECT_EQ(basculer_lettre("C", "L", true), "CL");
  EXPECT_EQ(basculer_lettre("CL", "L", true), "CL");
  EXPECT_EQ(basculer_lettre("CAL", "A", false), "CL");
  Table f;
  f.t.ecrire(f.piper, 1, "L");
  ChoixGroupe c{"Piper", "C", false, 1};
  valider_sigle(f.t, c, true, zone({}));
  EXPECT_EQ(f.t.cellule(f.piper, 1), "LC");  // single mode appends
  c.lot = true;
  c.repere = "A";
  // Batch mode adds A to "LC" and rewrites the cell in canonical order as "CAL"; the empty cell of
  // row 2 simply becomes "A".
  valider_sigle(f.t, c, true, zone({1, 2}));
  EXPECT_EQ(f.t.cellule(f.piper, 1), "CAL");  // batch mode orders
  EXPECT_EQ(f.t.cellule(f.piper, 2), "A");
  valider_sigle(f.t, c, false, zone({1}));
  EXPECT_EQ(f.t.cellule(f.piper, 1), "CL");
}

TEST(Sigle, XYCellsSayOuiAndOtherWindowsChangeNothing) {
  Table f;
  ChoixGroupe c{"XY", "", false, 3};
  valider_sigle(f.t, c, true, zone({}));
  EXPECT_EQ(f.t.cellule(f.xy, 3), "oui");
  c.lot = true;
  valider_sigle(f.t, c, true, zone({1, 2}));
  EXPECT_EQ(f.t.cellule(f.xy, 1), "oui");
  // Row 1 is cleared although the current row is 3, which shows that valider_sigle leaves the
  // batch flag set, unlike valider_groupe. Row 2 is outside the zone and keeps its "oui".
  valider_sigle(f.t, c, false, zone({1, 3}));
  EXPECT_EQ(f.t.cellule(f.xy, 1), "");
  EXPECT_EQ(f.t.cellule(f.xy, 2), "oui");
  EXPECT_EQ(f.t.cellule(f.xy, 3), "");
  // A window other than Piper or XY has no column of its own to mark, so even a batch over all
  // four rows leaves the XY cell of row 1 empty.
  ChoixGroupe r{"Riverside", "", true, 1};
  valider_sigle(f.t, r, true, zone({1, 2, 3, 4}));
  EXPECT_EQ(f.t.cellule(f.xy, 1), "");
}

TEST(EditionStyles, ToggleOnlyInTheFlagColumns) {
  GrilleTexte s;
  init_grille_styles(s);
  // A flag is "x" or an empty cell, and two toggles bring it back. The return value says whether
  // the cell was changed: it is false for a column that holds a value, such as the size, and for
  // row 0, even in a flag column.
  EXPECT_TRUE(basculer_cellule(s, col_affiche, 4));
  EXPECT_EQ(s.cellule(col_affiche, 4), "");
  EXPECT_TRUE(basculer_cellule(s, col_affiche, 4));
  EXPECT_EQ(s.cellule(col_affiche, 4), "x");
  EXPECT_TRUE(basculer_cellule(s, col_croix, 4));
  EXPECT_EQ(s.cellule(col_croix, 4), "x");
  EXPECT_FALSE(basculer_cellule(s, col_taille, 4));
  EXPECT_FALSE(basculer_cellule(s, col_plein, 0));  // header row
  EXPECT_EQ(s.cellule(col_plein, 0), "Plein");
}

// A catalogue whose message 303 (the question's end) is `fin`.
MessageCatalogue question_303(const std::string& fin) {
  MessageCatalogue c;
  // The list must hold 304 entries before index 303 can be written.
  c.textes().assign(304, "");
  c.textes()[303] = fin;
  return c;
}

TEST(EditionStyles, F9CopiesTextDownwardsAfterConfirmation) {
  GrilleTexte s;
  init_grille_styles(s);
  Palette p = palette_defaut();
  test::InteractionScriptee ui;
  s.ecrire(col_taille, 28, "15");
  ui.reponses = {'N'};
  // A refusal returns false and leaves row 29 at its default size "9".
  EXPECT_FALSE(copier_vers_le_bas(s, p, col_taille, 28, ui, question_303(" -> bas ?")));
  EXPECT_EQ(s.cellule(col_taille, 29), "9");
  ui.reponses = {'O'};
  // The copy runs from the row below the source to the last one, 30; row 27, above it, is
  // untouched.
  EXPECT_TRUE(copier_vers_le_bas(s, p, col_taille, 28, ui, question_303(" -> bas ?")));
  EXPECT_EQ(s.cellule(col_taille, 29), "15");
  EXPECT_EQ(s.cellule(col_taille, 30), "15");
  EXPECT_EQ(s.cellule(col_taille, 27), "9");
  EXPECT_TRUE(ui.a_dit("15 -> bas ?"));
  // An empty cell is shown as "< > " and copied as empty.
  s.ecrire(col_legende, 30, "Socle");
  // Row 30 is given a legend first, so that its disappearance proves the empty source cell was
  // really copied.
  EXPECT_TRUE(copier_vers_le_bas(s, p, col_legende, 29, ui, question_303("?")));
  EXPECT_TRUE(ui.a_dit("< > ?"));
  EXPECT_EQ(s.cellule(col_legende, 30), "");
}

TEST(EditionStyles, F9OnTheColourColumnsCopiesThePalette) {
  GrilleTexte s;
  init_grille_styles(s);
  Palette p = palette_defaut();
  test::InteractionScriptee ui;
  // Colours live in the palette, indexed by group like the grid rows, so the question says "
  // couleur" instead of quoting a cell. The group column copies only the fill and the border
  // column only the border; groups above the source keep theirs.
  EXPECT_TRUE(copier_vers_le_bas(s, p, col_gr, 27, ui, question_303("?")));
  EXPECT_TRUE(ui.a_dit(" couleur"));
  for (int r = 28; r <= 30; ++r) EXPECT_EQ(p[r].fond, palette_defaut()[27].fond);
  EXPECT_EQ(p[30].bord, palette_defaut()[30].bord);
  EXPECT_EQ(p[26].fond, palette_defaut()[26].fond);
  EXPECT_TRUE(copier_vers_le_bas(s, p, col_bord, 29, ui, question_303("?")));
  EXPECT_EQ(p[30].bord, palette_defaut()[29].bord);
}

TEST(EditionStyles, LeavingAGridPushesItToTheOthersAndTheLegendsToTheGroupTable) {
  GrilleTexte piper, xy, riverside, groupes(4, 31);
  init_grille_styles(piper);
  piper.ecrire(col_legende, 3, "Karst");
  piper.ecrire(col_taille, 30, "4");
  // The source is itself in the list of targets, as when a caller passes every grid: its contents
  // must survive being pushed onto itself.
  GrilleTexte* autres[] = {&xy, &riverside, &piper};
  synchroniser_grilles(piper, autres, &groupes);
  EXPECT_EQ(xy.cellule(col_legende, 3), "Karst");
  EXPECT_EQ(riverside.cellule(col_taille, 30), "4");
  // This cell was never edited in the source, so finding it in xy shows that the whole grid is
  // copied and not just the changes.
  EXPECT_EQ(xy.cellule(col_gr, 1), "1");
  // The group table receives the legends alone, in its column 1 and on the same row as in the
  // style grid.
  EXPECT_EQ(groupes.cellule(1, 3), "Karst");
}

TEST(EditionStyles, HelpLinesFollowTheColumnHeader) {
  GrilleTexte s;
  init_grille_styles(s);
  // The message numbers are compared in order, and {668, 660} is not ascending, so the lists must
  // not be sorted. A column without help gives an empty list.
  EXPECT_EQ(aide_grille_styles(s, col_affiche), (std::vector<int>{657, 658}));
  EXPECT_EQ(aide_grille_styles(s, col_bord), (std::vector<int>{661, 663}));
  EXPECT_EQ(aide_grille_styles(s, col_legende), (std::vector<int>{670, 671, 672}));
  EXPECT_EQ(aide_grille_styles(s, col_epais), (std::vector<int>{668, 660}));
  EXPECT_TRUE(aide_grille_styles(s, 12).empty());
}

}  // namespace
}  // namespace ionaris
