// The summary and the saturation-index table taken from PHREEQC outputs: real
// ones of the shared fixtures, and small ones that show a rule.

#include "core/commandes/phreeqc_sortie.h"

#include <gtest/gtest.h>

#include "core/commandes/phreeqc_imprime.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;

// The path points into the shared fixtures, so each caller runs
// IONARIS_EXIGER_FIXTURES_PARTAGEES() before reading. The bytes are returned as one string, line
// ends included, which the searches for "\n" below rely on.
std::string sortie_reelle(const std::string& nom) {
  return test::lire_octets(test::fixtures_partagees() / "phreeqc" / nom);
}

// The search resumes one character after each hit, not after the whole match, so overlapping
// matches would count separately. The result is a signed int so that it compares directly with the
// expected counts.
int compter(const std::string& s, const std::string& motif) {
  int n = 0;
  for (size_t p = s.find(motif); p != std::string::npos; p = s.find(motif, p + 1)) ++n;
  return n;
}

// The 90 underscores open a solution's block in the summary; the 90 equals signs stand between two
// blocks.
const std::string barre(90, '_');
const std::string egal(90, '=');

TEST(PhreeqcResume, BlocsDesSortiesReelles) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  struct Cas {
    const char* fichier;
    int solutions;  // initial solutions before the batch reactions
  };
  for (const Cas c :
       {Cas{"ex1.out", 1}, Cas{"as.ex.out", 5}, Cas{"saunders.out", 2}, Cas{"hard.tests.out", 1}}) {
    const std::string sortie = sortie_reelle(c.fichier);
    const std::string r = resume_phreeqc(sortie);
    // rfind limited to position 0 is a prefix test: the summary must start with the bar, with
    // nothing before it.
    EXPECT_EQ(r.rfind(barre + "\n\n", 0), 0u) << c.fichier;
    // The separator stands between blocks and not after the last one: 5 solutions in as.ex.out
    // give 4 separators, 1 solution in ex1.out gives none.
    EXPECT_EQ(compter(r, egal + "\n\n\n" + barre + "\n\n"), c.solutions - 1) << c.fichier;
    // The leading newline ties the match to a line start. The first heading counts too, because
    // the bar and its blank line come before it.
    EXPECT_EQ(compter(r, "\nInitial solution "), c.solutions) << c.fichier;
    // Species are left out, the indices kept, nothing of the batch reactions.
    EXPECT_EQ(r.find("Distribution of species"), std::string::npos) << c.fichier;
    EXPECT_EQ(compter(r, "Saturation indices"), c.solutions) << c.fichier;
    EXPECT_EQ(r.find("Beginning of batch-reaction"), std::string::npos) << c.fichier;
    EXPECT_EQ(r.find("Phase assemblage"), std::string::npos) << c.fichier;
  }
}

TEST(PhreeqcResume, TitreDevantLesLignesDeTirets) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  const std::string r = resume_phreeqc(sortie_reelle("ex1.out"));
  // The title is the heading without the words "Initial solution", so it keeps the blank before
  // the number and the tab after it.
  const std::string titre = " 1.\tSEAWATER FROM NORDSTROM AND OTHERS (1979)";
  // The title is put in front of the section line with no separator, and the dashes stay as
  // PHREEQC printed them.
  EXPECT_NE(r.find("\n" + titre + "-----------------------------Solution composition---"),
            std::string::npos);
  EXPECT_NE(r.find("\n" + titre + "----------------------------Description of solution---"),
            std::string::npos);
  EXPECT_NE(r.find("\n" + titre + "------------------------------Saturation indices---"),
            std::string::npos);
  EXPECT_NE(r.find("\n  Calcite           0.78     -7.70   -8.48  CaCO3\n"), std::string::npos);
}

TEST(PhreeqcResume, SortiesConstruites) {
  // Solution 1 has dashes before one section name and after another, and solution 2 has a species
  // heading with no dashes at all. Solution 9 comes after the start of the batch reactions and
  // must not appear.
  const std::string sortie =
      "Reading input\nInitial solution 1.\tA\nx\n------Solution composition\nCa 1\n"
      "------Distribution of species\nOH- 1\nSaturation indices------\n  Calcite  0.5  1\n\n"
      "Initial solution 2.\tB\ny\nDistribution of species\nz\n------Saturation indices\n  Calcite "
      "-1.25 2\n"
      "Beginning of batch-reaction calculations.\nInitial solution 9.\tC\n";
  // " 1.\tA" is repeated before both dashed lines of solution 1, whichever side the dashes are on.
  // The line "OH- 1" goes with the species section, and "Reading input" goes because it precedes
  // the first heading.
  const std::string attendu =
      barre + "\n\nInitial solution 1.\tA\nx\n 1.\tA------Solution composition\nCa 1\n" +
      " 1.\tASaturation indices------\n  Calcite  0.5  1\n\n" + egal + "\n\n\n" + barre +
      "\n\nInitial solution 2.\tB\ny\n 2.\tB------Saturation indices\n  Calcite -1.25 2\n";
  EXPECT_EQ(resume_phreeqc(sortie), attendu);
  // An output that stops inside a block keeps what there is.
  EXPECT_EQ(resume_phreeqc("Initial solution 1.\tA\nCa 1\n"),
            barre + "\n\nInitial solution 1.\tA\nCa 1\n");
  // Without an initial solution the summary is empty: not even the bar is written.
  EXPECT_EQ(resume_phreeqc("ERROR: no solution\n"), "");
  EXPECT_EQ(resume_phreeqc(""), "");
}

TEST(PhreeqcIndices, TableDesSortiesReelles) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  for (const char* fichier : {"ex1.out", "as.ex.out", "saunders.out"}) {
    const std::string sortie = sortie_reelle(fichier);
    // The expected values come from the test support's own reading of the full output, while the
    // table is built from the summary. An index lost by the summary would therefore show up as a
    // difference.
    const auto imprimees = test::solutions_imprimees(sortie);
    const auto table =
        table_indices(resume_phreeqc(sortie), mineraux_par_defaut(), "wateq4f.dat", '.');
    // One row per solution plus the header. This must be an ASSERT, since the loop below indexes
    // table[k + 1] and would run past the end of a shorter table.
    ASSERT_EQ(table.size(), imprimees.size() + 1) << fichier;
    for (size_t k = 0; k < imprimees.size(); ++k) {
      const auto& rang = table[k + 1];
      for (size_t m = 0; m < mineraux_par_defaut().size(); ++m) {
        const auto it = imprimees[k].si.find(mineraux_par_defaut()[m]);
        // Column 0 holds the solution's name, hence m + 1. Values are compared as text, so the
        // digits must be those printed, and a mineral that was not printed gives an empty cell.
        EXPECT_EQ(rang[m + 1], it == imprimees[k].si.end() ? "" : it->second)
            << fichier << " solution " << k + 1 << " " << mineraux_par_defaut()[m];
      }
    }
  }
}

TEST(PhreeqcIndices, EnteteNomsEtSeparateur) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  const auto table = table_indices(resume_phreeqc(sortie_reelle("as.ex.out")),
                                   {"Calcite", "Orpiment", "Absent"}, "Wateq4f.dat", ',');
  // Five solutions and the header row.
  ASSERT_EQ(table.size(), 6u);
  EXPECT_EQ(table[0], (LigneIndices{"nom[Wateq4f.dat]", "Calcite", "Orpiment", "Absent"}));
  EXPECT_EQ(table[1][0], "99WA148 Orpiment Puddle");
  EXPECT_EQ(table[3][0], "99WA119 Cinder Pool");
  for (size_t k = 1; k < table.size(); ++k) {
    EXPECT_EQ(table[k][3], "") << k;  // a mineral absent from the output
    // With ',' as the decimal separator no point may be left in a value; an empty cell passes as
    // well.
    EXPECT_EQ(table[k][1].find('.'), std::string::npos) << table[k][1];
  }
  const std::string texte = texte_indices(table);
  // The last name is followed by a tab too, before the newline.
  EXPECT_EQ(texte.substr(0, texte.find('\n') + 1),
            "nom[Wateq4f.dat]\tCalcite\tOrpiment\tAbsent\t\n");
}

TEST(PhreeqcIndices, NomsDeMinerauxProches) {
  // "Sepiolite" is not "Sepiolite(d)"; a description after the first "." only.
  const std::string resume =
      "Initial solution 3.\tWell no. 2\n  Sepiolite(d)  -8.16  1\n  Sepiolite  -5.62  1\n  "
      "Calcite\t1\n"
      "Initial solution 4.\tPuits\n  Talc   -5.31  1\n";
  // Columns follow the order requested, not the order printed: Sepiolite(d) is printed first but
  // its -8.16 goes to the second column. "Calcite" followed by a tab is not taken as an index
  // line, so its cell stays empty.
  const auto t =
      table_indices(resume, {"Sepiolite", "Sepiolite(d)", "Calcite", "Talc"}, "b.dat", '.');
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1], (LigneIndices{"Well no. 2", "-5.62", "-8.16", "", ""}));
  EXPECT_EQ(t[2], (LigneIndices{"Puits", "", "", "", "-5.31"}));
}

TEST(PhreeqcJointure, SortiesDeTranches) {
  const std::string tete = "Input file: in.pqi\nReading input data for simulation 1.\n";
  // Wraps solution blocks in the same head and closing lines each time, so the text expected from
  // a join is simply a slice holding all the blocks.
  auto tranche = [&](const std::string& solutions) {
    return tete + "echo\n-----\nBeginning of initial solution calculations.\n" + solutions +
           "------------------\nEnd of simulation.\n------------------\nEnd of Run after 0.1 "
           "Seconds.\n";
  };
  const std::string a = "Initial solution 1.\tA\nsi\n\n", b = "Initial solution 2.\tB\nsi\n\n",
                    c = "Initial solution 3.\tC\nsi\n\n";
  // The head and the end of run appear once in the result, as if a single run had computed the
  // three solutions.
  EXPECT_EQ(joindre_sorties({tranche(a), tranche(b), tranche(c)}), tranche(a + b + c));
  EXPECT_EQ(joindre_sorties({tranche(a)}), tranche(a));
  // The run's iteration totals go on from one slice to the next.
  const std::string i1 = "Initial solution 1.\tA\n    Iterations  =   6\n\n";
  const std::string i2 = "Initial solution 2.\tB\n    Iterations  =   8 (14 overall)\n\n";
  const std::string i3 = "Initial solution 3.\tC\n    Iterations  =  10 (24 overall)\n\n";
  // The second slice counts from zero: 8, then 8 + 10 = 18. After the 6 iterations of the first
  // slice these become 14 and 24, and the line that had no total gains one.
  EXPECT_EQ(
      joindre_sorties(
          {tranche(i1),
           tranche("Initial solution 2.\tB\n    Iterations  =   8\n\n" +
                   std::string("Initial solution 3.\tC\n    Iterations  =  10 (18 overall)\n\n"))}),
      tranche(i1 + i2 + i3));
  // A slice where PHREEQC stopped on an error is kept whole, at its place.
  const std::string erreur = "ERROR: bad input\nStopping.\n";
  // The failed slice has neither head nor end of run, so its whole text is expected between the
  // blocks of its neighbours.
  const std::string j = joindre_sorties({tranche(a), erreur, tranche(c)});
  EXPECT_NE(j.find(a + erreur + c), std::string::npos);
}

TEST(PhreeqcAvancement, SolutionsEnDebutDeLigne) {
  // The mention in the middle of the second line is not counted, which leaves 2.
  EXPECT_EQ(compter_solutions("Initial solution 1.\nx Initial solution\nInitial solution 2.\n"), 2);
  EXPECT_EQ(compter_solutions(""), 0);
}

}  // namespace
}  // namespace ionaris
