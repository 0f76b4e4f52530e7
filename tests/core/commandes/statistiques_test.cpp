/*
 * Checks the statistics and the per-group extraction on small tables built in memory, comparing
 * whole lines of the text they return. `Table` fills a document from lists of strings, its `col`
 * turns a heading into a column index, and `lignes_de` cuts the result into lines for the
 * comparison. The tests go from one cell to one column, then to the full report with or without
 * groups, and end with the extraction and the list of columns offered.
 */
#include "core/commandes/statistiques.h"

#include <gtest/gtest.h>

#include "core/base/cellules.h"
#include "core/table/AnalysisTable.h"
#include "core/table/Document.h"

namespace ionaris {
namespace {

// A table with the given columns after the base ones, one row per analysis:
// the group cell first, then the values of the extra columns.
struct Table {
  Document doc;
  Table(const std::vector<std::string>& colonnes, const std::vector<std::vector<std::string>>& lignes) {
    AnalysisTable& t = doc.table;
    const int base = t.nb_colonnes();
    // `base` is read before the table is widened, so the first extra column has index `base`.
    t.fixer_nb_colonnes(base + static_cast<int>(colonnes.size()));
    for (size_t c = 0; c < colonnes.size(); ++c) t.ecrire(base + static_cast<int>(c), 0, colonnes[c]);
    // Two rows more than the analyses: row 0 holds the headings and one row stays free after the
    // last analysis.
    t.fixer_nb_lignes(static_cast<int>(lignes.size()) + 2);
    t.nb_analyses = static_cast<int>(lignes.size());
    for (size_t l = 0; l < lignes.size(); ++l) {
      const int lig = static_cast<int>(l) + 1;
      t.ecrire(0, lig, std::to_string(lig));
      t.ecrire(1, lig, "source " + std::to_string(lig));
      t.ecrire(4, lig, lignes[l][0]);
      // Item 0 was the group, so item 1 goes to column `base`, hence the -1. A list shorter than
      // the columns leaves the remaining cells as they were.
      for (size_t c = 1; c < lignes[l].size(); ++c) t.ecrire(base + static_cast<int>(c) - 1, lig, lignes[l][c]);
    }
  }
  int col(const char* nom) const { return indice_grid(doc.table.grille, nom); }
};

// Row numbers start at 1 because row 0 holds the headings.
std::vector<int> toutes(const AnalysisTable& t) {
  std::vector<int> l;
  for (int i = 1; i <= t.nb_analyses; ++i) l.push_back(i);
  return l;
}

TEST(Statistiques, ValeurDesCellules) {
  struct Cas {
    const char* cellule;
    std::optional<double> attendu;
  } cas[] = {
      {"12.5", 12.5},     {"12,5", 12.5},         {" 1 2 . 5 ", 12.5}, {"<0.1", 0.1},  {"-8.1", -8.1},
      {"3 | 0.15", 3.0},  {"0", 0.0},             {"", std::nullopt},  {"   ", std::nullopt},
      {"n.d.", std::nullopt}, {"n.a.", std::nullopt}, {"abc", std::nullopt}, {"1-2", std::nullopt},
      {"| 4", std::nullopt},
  };
  // Blanks inside a number are dropped, a comma counts as a point and a leading "<" is ignored.
  // Just the field before "|" is read, so "| 4" has no value although a number follows. "0" is a
  // value, unlike an empty cell.
  for (const auto& c : cas) EXPECT_EQ(valeur_statistique(c.cellule), c.attendu) << c.cellule;
}

TEST(Statistiques, UneColonne) {
  struct Cas {
    const char* nom;
    std::vector<std::string> valeurs;
    int n;
    // The deviation is that of a population, divided by n and not n - 1: for 1, 2, 3 the squares
    // sum to 2, and the root of 2/3 is 0.816, where n - 1 would give 1.
    double mini, maxi, moyenne, ecart;
  } cas[] = {
      {"population form", {"1", "2", "3"}, 3, 1, 3, 2, 0.816496580927726},
      {"negative deltas", {"-8.1", "-7.5", "-9.0"}, 3, -9.0, -7.5, -8.2, 0.61644140029689765},
      {"one value", {"4.5"}, 1, 4.5, 4.5, 4.5, 0},
      {"non-numbers left out", {"2", "n.d.", "", "4", "n.a.", "texte"}, 2, 2, 4, 3, 1},
      {"mean zero", {"-1", "1"}, 2, -1, 1, 0, 1},
      {"all zero", {"0", "0"}, 2, 0, 0, 0, 0},
      {"second field ignored", {"10 | 0.5", "20 | 1.0"}, 2, 10, 20, 15, 5},
  };
  for (const auto& c : cas) {
    std::vector<std::vector<std::string>> lignes;
    for (const auto& v : c.valeurs) lignes.push_back({"1", v});
    Table t({"X"}, lignes);
    const StatistiqueColonne s = statistique_colonne(t.doc.table, t.col("X"), toutes(t.doc.table));
    // n counts the cells that hold a number, not the rows: the six cells of "non-numbers left out"
    // give 2, and the mean is (2 + 4) / 2 = 3.
    EXPECT_EQ(s.n, c.n) << c.nom;
    EXPECT_DOUBLE_EQ(s.minimum, c.mini) << c.nom;
    EXPECT_DOUBLE_EQ(s.maximum, c.maxi) << c.nom;
    // Mean and deviation come from sums and roots, so they get a small tolerance; the extremes are
    // cell values and are compared more tightly.
    EXPECT_NEAR(s.moyenne, c.moyenne, 1e-12) << c.nom;
    EXPECT_NEAR(s.ecart_type, c.ecart, 1e-12) << c.nom;
  }
}

// Empty lines are kept, since the reports use them as separators. Text after the last line feed is
// dropped, so a report whose last line is not ended comes out one line short.
std::vector<std::string> lignes_de(const std::string& texte) {
  std::vector<std::string> l;
  size_t debut = 0;
  for (size_t fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1)
    l.push_back(texte.substr(debut, fin - debut));
  return l;
}

TEST(Statistiques, EnsembleDesAnalyses) {
  // A holds 1, 2, 3, B holds zeros and C holds no number, so the report must tell a zero from a
  // missing value.
  Table t({"T°C", "A", "B", "C"}, {{"1", "", "1", "0", "n.d."}, {"2", "", "2", "0", ""}, {"", "", "3", "0", ""}});
  ReglagesStatistiques r;
  r.par_groupe = false;
  const std::vector<int> cols = {t.col("A"), t.col("B"), t.col("C")};
  struct Cas {
    bool mini_maxi, precision;
    // Three cells per column: a number, a dash, a number. With `precision` the numbers are padded
    // and have two decimals, as in "  0.82"; without it 1 stays "1". A column without values shows
    // "_" on both sides.
    const char* ligne5;
  } cas[] = {
      {false, true, "\t  2.00\t-\t  0.82\t  0.00\t-\t  0.00\t_\t-\t_"},
      {true, true, "\t  1.00\t-\t  3.00\t  0.00\t-\t  0.00\t_\t-\t_"},
      {true, false, "\t1\t-\t3\t0\t-\t0\t_\t-\t_"},
  };
  for (const auto& c : cas) {
    r.mini_maxi = c.mini_maxi;
    r.precision = c.precision;
    const ResultatTexte res = calcul_statistiques(t.doc.table, t.doc.groupes, cols, r, "essai.dia", '.');
    ASSERT_TRUE(res.reussi());
    const auto l = lignes_de(res.texte);
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0], std::string(c.mini_maxi ? "   MIN-MAX pour l'ensemble des échantillons de "
                                            : "   Moyenne-écart type pour l'ensemble des échantillons de  ") +
                        "essai.dia");
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[2], "3\téchantillons");
    EXPECT_EQ(l[3], "\tA\t\t\tB\t\t\tC");
    EXPECT_EQ(l[4], c.ligne5);
    // Three tabs separate the counts, so that they stand under the first of the three cells of
    // their column, as the headings do.
    EXPECT_EQ(l[5], "n\t3\t\t\t3\t\t\t0\t\t");
  }
}

TEST(Statistiques, ParGroupe) {
  // Group 1 "Source": A = 1, 2, 3; group 2 without a legend: one value and one
  // "n.a."; group 3 has no analysis; a row without group is skipped.
  Table t({"T°C", "A", "B"}, {{"1", "", "1", "-8.1"},
                              {"1", "", "2", "-7.5"},
                              {" ", "", "50", "50"},
                              {"1", "", "3", "-9.0"},
                              {"2", "", "5", "n.a."}});
  // The blanks around the legend must be gone in the report. Group 2 gets the made-up name
  // "Groupe-2" instead.
  t.doc.groupes.ecrire(1, 1, "  Source ");
  ReglagesStatistiques r;
  r.precision = false;  // the per-group table is formatted all the same
  const std::vector<int> cols = {t.col("A"), t.col("B")};
  for (bool mini_maxi : {false, true}) {
    r.mini_maxi = mini_maxi;
    const ResultatTexte res = calcul_statistiques(t.doc.table, t.doc.groupes, cols, r, "f.dia", ',');
    ASSERT_TRUE(res.reussi()) << res.erreur;
    const auto l = lignes_de(res.texte);
    // Nine lines: title, headings and two groups, a blank line, then "n", the headings again and
    // two lines of counts.
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[0], std::string(mini_maxi ? "   MIN-MAX type par Groupe     " : "   Moyenne-écart type par Groupe     ") +
                        "f.dia");
    EXPECT_EQ(l[1], "   n°\tGroupe       \tnb\tA\t\t\tB");
    if (mini_maxi) {
      // Had the row with a blank group been counted, the maximum of A would be 50 and not 3.
      EXPECT_EQ(l[2], "1     \tSource\t3\t  1,00\t-\t  3,00 \t  -9,00\t-\t  -7,50 ");
      EXPECT_EQ(l[3], "2     \tGroupe-2\t1\t  5,00\t-\t  5,00 \t_\t-\t_ ");
    } else {
      // For B the mean is -24.6 / 3 = -8.2; the gaps 0.1, 0.7 and 0.8 give the root of 1.14 / 3,
      // about 0.62.
      EXPECT_EQ(l[2], "1     \tSource\t3\t  2,00\t-\t  0,82 \t  -8,20\t-\t  0,62 ");
      EXPECT_EQ(l[3], "2     \tGroupe-2\t1\t  5,00\t-\t  0,00 \t_\t-\t_ ");
    }
    EXPECT_EQ(l[4], "");
    EXPECT_EQ(l[5], "n");
    EXPECT_EQ(l[6], l[1]);
    EXPECT_EQ(l[7], "1     \tSource\t3\t3\t\t \t3\t\t ");
    // The group has one analysis but no number in B: `nb` counts analyses, the later cells count
    // values.
    EXPECT_EQ(l[8], "2     \tGroupe-2\t1\t1\t\t \t0\t\t ");
  }
}

TEST(Statistiques, ArretsDuCalcul) {
  Table t({"T°C", "A"}, {{"1", "", "1"}, {"2.5", "", "2"}});
  ReglagesStatistiques r;
  const std::vector<int> cols = {t.col("A")};
  struct Cas {
    const char *largeur, *decimales;
    bool par_groupe;
    int erreur;
  } cas[] = {
      {"5", "2", true, texte_stats::groupe_invalide},  {"5", "2", false, 0},
      {"x", "2", false, texte_stats::largeur_invalide}, {"5", "2.5", false, texte_stats::largeur_invalide},
      {"", "2", true, texte_stats::largeur_invalide},
  };
  // The table holds the group "2.5", which matters just when `par_groupe` is set: the first two
  // rows differ in nothing else. The last row has both a bad width and a bad group and reports the
  // width, so the settings are checked first.
  for (const auto& c : cas) {
    r.largeur = c.largeur;
    r.decimales = c.decimales;
    r.par_groupe = c.par_groupe;
    const ResultatTexte res = calcul_statistiques(t.doc.table, t.doc.groupes, cols, r, "", '.');
    EXPECT_EQ(res.erreur, c.erreur) << c.largeur << " " << c.decimales;
    if (c.erreur == texte_stats::groupe_invalide) {
      // The detail gives the row of the table, then the text of the refused cell.
      EXPECT_EQ(res.detail, "2 : 2.5");
    }
  }
}

TEST(Statistiques, ExtraireUneColonneParGroupe) {
  // Group 2 has a legend and two analyses; group 1 none; group 3 analyses but no legend.
  Table t({"T°C", "A"}, {{"2", "", "1,5 | 0.1"}, {"3", "", "9"}, {"2", "", "n.d. | 0.2"}, {"", "", "7"}});
  // Columns follow the legends: group 3 is left out despite its analysis, while group 5 gets an
  // empty column.
  t.doc.groupes.ecrire(1, 2, "Karst ");
  t.doc.groupes.ecrire(1, 5, "Vide");
  ReglagesStatistiques r;
  struct Cas {
    bool precision;
    int champ;
    std::vector<std::string> lignes;
  } cas[] = {
      {true, 1, {"\t2     \t5     ", "\tKarst \tVide", "\t  1.50\t", "\t \t", "\t\t", "\t\t", "\t\t"}},
      {false, 1, {"\t2     \t5     ", "\tKarst \tVide", "\t1,5\t", "\tn.d.\t", "\t\t", "\t\t", "\t\t"}},
      {false, 2, {"\t2     \t5     ", "\tKarst \tVide", "\t0.1\t", "\t0.2\t", "\t\t", "\t\t", "\t\t"}},
  };
  for (const auto& c : cas) {
    r.precision = c.precision;
    // `champ` picks the part before or after "|". With `precision` the value is reformatted, "1,5"
    // becoming "  1.50", and "n.d." turns into a blank; without it the text is copied as it
    // stands, comma included.
    const ResultatTexte res = extraire_par_groupe(t.doc.table, t.doc.groupes, t.col("A"), c.champ, r, '.');
    ASSERT_TRUE(res.reussi());
    EXPECT_EQ(lignes_de(res.texte), c.lignes) << c.precision << c.champ;
  }
  // Group 1 with a legend starts every line without a leading tab.
  t.doc.groupes.ecrire(1, 1, "Un");
  r.precision = false;
  const auto l = lignes_de(extraire_par_groupe(t.doc.table, t.doc.groupes, t.col("A"), 1, r, '.').texte);
  EXPECT_EQ(l[0], "1     \t2     \t5     ");
  EXPECT_EQ(l[1], "Un\tKarst \tVide");
}

TEST(Statistiques, ExtraireGardeLesLignesPleinesAuDela) {
  // 3 analyses in group 1 among 20: every group column is as long as the table
  // (21 value entries), but beyond the largest group + 5 lines only lines that
  // hold something are kept.
  std::vector<std::vector<std::string>> lignes(20, {"", "", "7"});
  // The list index is zero-based, so the value 2 sits in table row 3. The three values must come
  // out in table order with no gaps between them.
  for (int i : {2, 9, 17}) lignes[static_cast<size_t>(i)] = {"1", "", std::to_string(i)};
  Table t({"T°C", "A"}, lignes);
  t.doc.groupes.ecrire(1, 1, "G");
  ReglagesStatistiques r;
  r.precision = false;
  const auto l = lignes_de(extraire_par_groupe(t.doc.table, t.doc.groupes, t.col("A"), 1, r, '.').texte);
  // Eight lines, the largest group of 3 plus 5: number, legend, three values and three blank
  // lines.
  EXPECT_EQ(l, (std::vector<std::string>{"1     ", "G", "2", "9", "17", "", "", ""}));
}

TEST(Statistiques, ColonnesProposees) {
  Table t({"T°C", "pH", "A"}, {});
  // The headings alone decide, so a table without analyses is enough. `Groupe` is not offered here
  // and cannot be ticked below either.
  EXPECT_EQ(colonnes_a_extraire(t.doc.table), (std::vector<std::string>{"n", "TDS", "Libellé", "T°C", "pH", "A"}));
  EXPECT_FALSE(colonne_cochable(t.doc.table, t.col("Groupe")));
  EXPECT_TRUE(colonne_cochable(t.doc.table, t.col("TDS")));
  EXPECT_TRUE(colonne_cochable(t.doc.table, t.col("A")));
}

}  // namespace
}  // namespace ionaris
