// What goes to PHREEQC: the analyses chosen, each value once cleaned, the
// sample names and the lines of "in.pqi".

#include "core/commandes/phreeqc_entree.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/commandes/phreeqc.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {
namespace {

// A table of n analyses whose "n" column counts from 1. Row 0 holds the headings, so n analyses
// need n + 1 rows, and analysis l stands in row l.
AnalysisTable table_de(int n) {
  AnalysisTable t;
  t.complement_initialisation({});
  t.fixer_nb_lignes(n + 1);
  t.nb_analyses = n;
  for (int l = 1; l <= n; ++l) t.ecrire(t.indice_colonne_silencieux("n"), l, std::to_string(l));
  return t;
}

// Writes a cell by column name. A column the table lacks is added at the right: the old column
// count is the index of the new column, and its heading goes in row 0 so that later lookups find
// it.
void mettre(AnalysisTable& t, int lig, const std::string& col, const std::string& v) {
  int c = t.indice_colonne_silencieux(col);
  if (c < 0) {
    c = t.nb_colonnes();
    t.fixer_nb_colonnes(c + 1);
    t.ecrire(c, 0, col);
  }
  t.ecrire(c, lig, v);
}

std::vector<std::string> lignes_de(const std::string& texte) {
  std::vector<std::string> r;
  std::istringstream in(texte);
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

// Compares whole lines, blanks included, so "    Ca        0" is not found in "    Ca        0.5".
bool contient(const std::vector<std::string>& v, const std::string& l) {
  return std::find(v.begin(), v.end(), l) != v.end();
}

TEST(PhreeqcValeurs, NettoyageDesCellules) {
  struct Cas {
    const char* cellule;
    char sep;
    const char* attendu;
    bool non_numerique;
  };
  // Two outcomes share the text "0": an empty cell, "n.a.", a lone separator or a lone "<" is a
  // plain absence, while other text is also flagged as non numeric. The whole cell must read as a
  // number, so "12 mg" does not pass as 12.
  const Cas cas[] = {
      {"12.5", '.', "12.5", false},
      {"  12.5 ", '.', "12.5", false},
      {"<0.5", '.', "0.5", false},  // sent at the detection limit
      {"< 0,5", ',', "0.5", false},
      {"0,5", ',', "0.5", false},  // the system's separator becomes "."
      {"0,5", '.', "0.5", false},  // a comma is a decimal mark in any cell
      {"n.a.", '.', "0", false},
      {"n,a,", ',', "0", false},
      {"", '.', "0", false},
      {",", ',', "0", false},
      {".", '.', "0", false},
      {"1e-3", '.', "1e-3", false},
      {"-2.5E+1", '.', "-2.5E+1", false},
      {"n.d.", '.', "0", true},  // not numbers: sent as "n.a." is
      {"traces", '.', "0", true},
      {"abc", '.', "0", true},
      {"1-2", '.', "0", true},
      {"12 mg", '.', "0", true},
      {"<", '.', "0", false},
  };
  for (const Cas& c : cas) {
    const ValeurEnvoyee v = valeur_envoyee(c.cellule, c.sep);
    EXPECT_EQ(v.texte, c.attendu) << "<" << c.cellule << ">";
    EXPECT_EQ(v.non_numerique, c.non_numerique) << "<" << c.cellule << ">";
  }
  // pH has 7 for what is empty.
  EXPECT_EQ(valeur_envoyee("n.a.", '.', "7").texte, "7");
  // The third argument stands in for text that is not a number as well as for an empty cell;
  // without it the substitute is "0".
  EXPECT_EQ(valeur_envoyee("abc", '.', "7").texte, "7");
}

TEST(PhreeqcValeurs, NomsNettoyes) {
  // Blanks and punctuation go and the listed French accents are folded to plain letters. A name
  // can end up empty, and the SOLUTION line then stops after its number and two blanks.
  const std::pair<const char*, const char*> cas[] = {
      {"Fontaine d'été 2", "Fontainedete2"},
      {"Source à Façade", "SourceaFacade"},
      {"êèéâàç", "eeeaac"},
      {"N°12 (bis)", "N12bis"},
      {"Ölberg-Süd", "lbergSd"},  // other accented letters go
      {"  ", ""},
  };
  for (const auto& [brut, attendu] : cas) EXPECT_EQ(nom_nettoye(brut), attendu) << brut;
}

TEST(PhreeqcValeurs, PeDepuisEh) {
  // pe is eH in millivolts divided by a factor proportional to the absolute temperature: about
  // 59.16 at 25 °C, so 200 gives 3.3807, and about 56.18 at 10 °C, so -100 gives -1.7799.
  EXPECT_NEAR(pe_depuis_eh(200, 25), 3.38068, 1e-5);
  EXPECT_NEAR(pe_depuis_eh(-100, 10), -1.77989, 1e-5);
  EXPECT_EQ(pe_depuis_eh(0, 25), 0.0);
  // All the digits a double holds, "." whatever the system.
  EXPECT_EQ(texte_precis(pe_depuis_eh(200, 25)).substr(0, 8), "3.380679");
  EXPECT_GE(texte_precis(pe_depuis_eh(200, 25)).size(), 15u);
  // A whole number gets no decimal part, although the precision is that of a double.
  EXPECT_EQ(texte_precis(4), "4");
}

TEST(PhreeqcSelection, CellulesPhreeqEtClicDroit) {
  AnalysisTable t = table_de(5);
  mettre(t, 2, "Phreeq", "x");
  mettre(t, 4, "Phreeq", " 1 ");
  // A cell holding only blanks counts as empty, so row 5 is not chosen; the blanks around "1" in
  // row 4 do not matter.
  mettre(t, 5, "Phreeq", "   ");
  EXPECT_EQ(selection_phreeqc(t, 1, 5), (std::vector<int>{2, 4}));
  EXPECT_EQ(selection_phreeqc(t, 3, 5), (std::vector<int>{4}));
  // One analysis alone (the right click) goes whatever its cell.
  EXPECT_EQ(selection_phreeqc(t, 3, 3), (std::vector<int>{3}));
  // The range is cut to the five analyses there are.
  EXPECT_EQ(selection_phreeqc(t, 1, 99), (std::vector<int>{2, 4}));
  // The batch front's rows: every analysis of them.
  EXPECT_EQ(selection_phreeqc(t, 2, 4, true), (std::vector<int>{2, 3, 4}));
  // The single row rule does not apply to a row beyond the last analysis: an empty table gives
  // nothing.
  EXPECT_TRUE(selection_phreeqc(table_de(0), 1, 1).empty());
}

// One analysis' block, written with the given cells.
struct Bloc {
  std::vector<std::string> lignes;
  EntreePhreeqc e;
};

Bloc bloc(const std::vector<std::pair<std::string, std::string>>& cellules, ReglagesEntree r = {}) {
  AnalysisTable t = table_de(1);
  for (const auto& [c, v] : cellules) mettre(t, 1, c, v);
  Bloc b;
  // The last argument is the text put after the sample's name in each ph_zero message; it does not
  // go into the block.
  b.e = ecrire_entree_phreeqc(t, {1}, r, " pH = 0");
  b.lignes = lignes_de(b.e.texte);
  return b;
}

TEST(PhreeqcEntree, LignesDUneAnalyse) {
  struct Cas {
    std::vector<std::pair<std::string, std::string>> cellules;
    std::vector<std::string> lignes;  // each must be in the block
  };
  // Each case fills a few cells of an otherwise empty analysis, so the lines also show the
  // defaults. In "12,5 | 13" only the part before the bar is used. With eH 200 and no temperature,
  // pe is worked out at 25 °C. One filled iron column is enough to write both Fe(+2) and Fe(+3).
  const Cas cas[] = {
      {{{"Nom", "Fontaine d'été 2"}}, {"SOLUTION      1  Fontainedete2"}},
      {{{"T°C", "12,5 | 13"}}, {"    temp      12.5"}},
      {{}, {"    temp      25", "    pH        7", "    pe        4", "    density   1"}},
      {{{"pH", "7.85"}, {"densité", "1.02"}}, {"    pH        7.85", "    density   1.02"}},
      // a density PHREEQC would stop the run on goes as an empty one
      {{{"densité", "n.a."}}, {"    density   1"}},
      {{{"densité", "0"}}, {"    density   1"}},
      {{{"densité", "-1.01"}}, {"    density   1"}},
      {{{"eH", "200"}}, {"    pe        3.38067942191905"}},
      {{{"Ca", "<0.5"}, {"NO3", "n.a."}}, {"    Ca        0.5", "    N(5)      0 as NO3"}},
      {{{"HCO3", "305"}, {"SO4", "48"}, {"PO4", "0.1"}, {"NO2", "0.01"}},
       {"    Alkalinity 305 as HCO3", "    S(6)      48 as SO4", "    P         0.1 as PO4",
        "    N(3)      0.01 as NO2"}},
      {{{"SiO2", "12"}, {"Sr", "0.3"}}, {"    Si        12", "    Sr        0.3"}},
      {{{"Fe(II)", "0.1"}}, {"    Fe(+2) 0.1", "    Fe(+3) 0"}},
      {{{"Fer", "0.3"}}, {"    Fe     0.3"}},
      {{{"As", "0.01"}, {"As(+5)", "0.002"}}, {"    As        0.01", "    As(+5)    0.002"}},
      {{}, {"    redox     pe", "    units     mg/l", "    -water    1 # kg"}},
  };
  for (const Cas& c : cas) {
    const Bloc b = bloc(c.cellules);
    for (const auto& l : c.lignes) EXPECT_TRUE(contient(b.lignes, l)) << l << "\n" << b.e.texte;
  }
}

TEST(PhreeqcEntree, OrdreDesLignes) {
  const Bloc b = bloc({{"Nom", "A"}, {"Ca", "10"}});
  // The full list is compared, so an added, missing or moved line fails here, which the search for
  // single lines above cannot show. Empty columns are still sent, as 0.
  const std::vector<std::string> attendu = {
      "SOLUTION      1  A",     "    temp      25",         "    pH        7",
      "    pe        4",        "    redox     pe",         "    units     mg/l",
      "    density   1",        "    Alkalinity 0 as HCO3", "    Ca        10",
      "    K         0",        "    Mg        0",          "    Na        0",
      "    Cl        0",        "    Br        0",          "    F         0",
      "    Si        0",        "    Mn        0",          "    Al        0",
      "    Sr        0",        "    N(3)      0 as NO2",   "    N(5)      0 as NO3",
      "    S(6)      0 as SO4", "    P         0 as PO4",   "    Fe     0",
      "    -water    1 # kg"};
  EXPECT_EQ(b.lignes, attendu);
}

TEST(PhreeqcEntree, ColonnesAbsentesEtElementsSupplementaires) {
  // Without the As columns no As line; both iron columns empty and no "Fer"
  // column: no iron line at all.
  AnalysisTable t;
  // The columns come from this call, not from complement_initialisation as in table_de, where an
  // analysis without iron still gets the line "Fe     0".
  t.init_stringGrid1_n_analyse();
  t.fixer_nb_lignes(2);
  t.nb_analyses = 1;
  mettre(t, 1, "Li+", "0.02");
  mettre(t, 1, "Uranium_total", "0.001");
  ReglagesEntree r;
  r.elements = {"Li+", "Uranium_total", "Zn"};  // Zn is no column: nothing sent
  const auto lignes = lignes_de(ecrire_entree_phreeqc(t, {1}, r, "").texte);
  // Both values start in the same column: "Uranium_total" has 13 characters and one blank, "Li+"
  // has 3 and eleven blanks.
  EXPECT_TRUE(contient(lignes, "    Li+           0.02"));
  EXPECT_TRUE(contient(lignes, "    Uranium_total 0.001"));
  for (const auto& l : lignes) {
    EXPECT_EQ(l.find("Fe"), std::string::npos) << l;
    EXPECT_EQ(l.find("As"), std::string::npos) << l;
    EXPECT_EQ(l.find("Zn"), std::string::npos) << l;
  }
}

TEST(PhreeqcEntree, PhZeroEtPhVide) {
  const Bloc vide = bloc({{"Nom", "Puits 3"}, {"pH", ""}});
  EXPECT_TRUE(contient(vide.lignes, "    pH        7"));
  // An empty pH takes 7 without a message; only a pH given as zero is reported.
  EXPECT_TRUE(vide.e.ph_zero.empty());
  // Zero is recognised by its value, not its spelling, so "0.0" is replaced and reported like "0".
  for (const char* zero : {"0", "0.0"}) {
    const Bloc b = bloc({{"Nom", "Puits 3"}, {"pH", zero}});
    EXPECT_TRUE(contient(b.lignes, "    pH        7")) << zero;
    EXPECT_EQ(b.e.ph_zero, std::vector<std::string>{"Puits3 pH = 0"}) << zero;
  }
}

TEST(PhreeqcEntree, ValeursNonNumeriquesEnvoyeesCommeNa) {
  const Bloc b =
      bloc({{"Nom", "Source"}, {"Ca", "n.d."}, {"pH", "abc"}, {"Mg", "12"}, {"NO3", "traces"}});
  EXPECT_TRUE(contient(b.lignes, "    Ca        0"));
  EXPECT_TRUE(contient(b.lignes, "    pH        7"));
  EXPECT_TRUE(contient(b.lignes, "    Mg        12"));
  ASSERT_EQ(b.e.remplacees.size(), 3u);
  // The replaced values come in the order of the block's lines, pH before Ca before NO3, not in
  // the order the cells were filled. Each keeps the cell's original text.
  EXPECT_EQ(b.e.remplacees[0].colonne, "pH");
  EXPECT_EQ(b.e.remplacees[0].valeur, "abc");
  EXPECT_EQ(b.e.remplacees[1].colonne, "Ca");
  EXPECT_EQ(b.e.remplacees[2].colonne, "NO3");
  EXPECT_EQ(b.e.remplacees[2].nom, "Source");
  EXPECT_EQ(b.e.remplacees[2].ligne, 1);
}

TEST(PhreeqcEntree, TemperatureNonNumeriqueArreteLEnvoi) {
  AnalysisTable t = table_de(3);
  mettre(t, 2, "T°C", "tiède");
  const EntreePhreeqc e = ecrire_entree_phreeqc(t, {1, 2, 3}, {}, "");
  // Unlike the other values, a temperature that is not a number is not replaced: the result is
  // marked invalid and gives the table row and the text as read, here row 2.
  EXPECT_TRUE(e.temperature_invalide);
  EXPECT_EQ(e.ligne_temperature, 2);
  EXPECT_EQ(e.temperature_lue, "tiède");
  // An empty one takes the calculation temperature.
  ReglagesEntree r;
  r.temperature_calcul = "18";
  EXPECT_TRUE(contient(lignes_de(ecrire_entree_phreeqc(table_de(1), {1}, r, "").texte),
                       "    temp      18"));
}

TEST(PhreeqcEntree, BlocsDansLOrdreDesLignes) {
  AnalysisTable t = table_de(4);
  const EntreePhreeqc e = ecrire_entree_phreeqc(t, {1, 3, 4}, {}, "");
  ASSERT_EQ(e.debuts.size(), 3u);
  // Each entry is the offset in the text where a block begins. Skipping row 2 does not renumber
  // the others: the second block is still solution 3. The 17 characters compared are the keyword,
  // six blanks, one digit and two blanks.
  EXPECT_EQ(e.debuts[0], 0u);
  EXPECT_EQ(e.texte.substr(e.debuts[1], 17), "SOLUTION      3  ");
  EXPECT_EQ(e.texte.substr(e.debuts[2], 17), "SOLUTION      4  ");
}

TEST(PhreeqcEntree, NumerosDeSolutionUniques) {
  // PHREEQC would keep only the last of solutions sharing a number.
  const std::pair<std::vector<std::string>, std::vector<std::string>> cas[] = {
      {{"1", "2", "3"}, {"1", "2", "3"}},
      {{"", "3", "3", "x12", "2"}, {"1", "3", "4", "5", "2"}},
      {{"5", "05"}, {"5", "1"}},  // the same number to PHREEQC
      {{"", ""}, {"1", "2"}},
  };
  for (const auto& [n, attendu] : cas) EXPECT_EQ(numeros_solutions(n), attendu);
  AnalysisTable t = table_de(3);
  // The column now reads 1, 1, 3: the second 1 becomes 2 and the 3 stays.
  mettre(t, 2, "n", "1");
  const auto lignes = lignes_de(ecrire_entree_phreeqc(t, {1, 2, 3}, {}, "").texte);
  EXPECT_TRUE(contient(lignes, "SOLUTION      1  "));
  EXPECT_TRUE(contient(lignes, "SOLUTION      2  "));
  EXPECT_TRUE(contient(lignes, "SOLUTION      3  "));
}

TEST(PhreeqcListes, LignesVidesEtCommentairesIgnores) {
  // Blanks and tabs around a name are removed, and a line that starts with an apostrophe is a
  // comment.
  EXPECT_EQ(lire_liste_phreeqc({" Calcite ", "", "'commentaire", "  ", "\tGypsum\t", "Halite"}),
            (std::vector<std::string>{"Calcite", "Gypsum", "Halite"}));
}

// The slices a run is cut into: as asked; else rounds of one slice per
// processor each taking half of what is left, then the rest shared out, no
// slice under the minimum; small runs and a single processor not sliced.
TEST(PhreeqcTranches, Decoupage) {
  auto fois = [](int n, int taille) { return std::vector<int>(static_cast<size_t>(n), taille); };
  auto suite = [](std::initializer_list<std::vector<int>> parts) {
    std::vector<int> r;
    for (const auto& p : parts) r.insert(r.end(), p.begin(), p.end());
    return r;
  };
  struct Cas {
    // A demande of 0 leaves the choice of slices to the function; minimum is the smallest slice it
    // may then make.
    int n, demande, processeurs, minimum;
    std::vector<int> tailles;
  };
  // With 1000 analyses, 4 processors and a minimum of 50, half of 1000 gives 4 slices of 125 and
  // half of the remaining 500 gives 4 of 62. Half of the last 252 would give 31, under the
  // minimum, so all 252 are shared as 4 of 63. When a division leaves a remainder, the larger
  // slices come last, as in 5, 6, 6, 6, 6, 6 for 35. More slices asked than analyses gives one
  // analysis each.
  const Cas cas[] = {
      {35, 6, 15, 50, {5, 6, 6, 6, 6, 6}},
      {3, 35, 15, 50, {1, 1, 1}},
      {99, 0, 15, 50, {99}},
      {1000, 0, 1, 50, {1000}},
      {200, 0, 4, 50, {50, 50, 50, 50}},
      {1000, 0, 4, 50, suite({fois(4, 125), fois(4, 62), fois(4, 63)})},
      {35, 0, 3, 2, {5, 5, 5, 3, 3, 3, 3, 4, 4}},
      {10500, 0, 15, 50, suite({fois(15, 350), fois(15, 175), fois(15, 87), fois(15, 88)})},
      {1, 0, 15, 0, {1}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.n) + " analyses, " + std::to_string(c.demande) + " asked, " +
                 std::to_string(c.processeurs) + " processors");
    EXPECT_EQ(decouper_tranches(c.n, c.demande, c.processeurs, c.minimum), c.tailles);
  }
}

}  // namespace
}  // namespace ionaris
