// The progressive join of a sliced run's outputs, its slices taken up on
// threads of their own: what it gives is what joining them at once gives,
// whatever order they come in, and a stopped join neither writes nor hangs.

#include "core/commandes/phreeqc_jointure.h"

#include <gtest/gtest.h>

#include <mutex>

namespace ionaris {
namespace {

// What the progressive join gives when the slices come in the given order:
// the joined output as handed on, the summary put end to end, the table.
struct Jointe {
  std::string sortie, resume;
  std::vector<LigneIndices> table;
};

Jointe joindre(const std::vector<std::string>& tranches, const std::vector<size_t>& ordre,
               const std::vector<std::string>& mineraux) {
  Jointe r;
  std::mutex m;
  auto placer = [](std::string& dans, uint64_t place, std::string_view piece) {
    if (dans.size() < place + piece.size()) dans.resize(place + piece.size(), '?');
    dans.replace(place, piece.size(), piece);
  };
  JointureProgressive j(tranches.size(), mineraux, "w.dat", '.', [&](const Piece& p) {
    const std::lock_guard<std::mutex> l(m);
    placer(r.sortie, p.place_sortie, p.sortie);
    placer(r.resume, p.place_resume, p.resume);
  });
  for (size_t k : ordre) j.ajouter(k, [&tranches, k] { return tranches[k]; });
  SortiesJointes s = j.terminer([&r](uint64_t taille) {
    EXPECT_EQ(taille, r.sortie.size());
    return r.sortie;
  });
  EXPECT_EQ(s.taille_sortie, r.sortie.size());
  if (s.resume_entier) r.resume = *s.resume_entier;
  r.table = std::move(s.table);
  return r;
}

std::vector<size_t> dans_l_ordre(size_t n, bool a_rebours) {
  std::vector<size_t> o;
  for (size_t k = 0; k < n; ++k) o.push_back(a_rebours ? n - 1 - k : k);
  return o;
}

// The summary and the table made slice by slice are those of the joined
// output, whatever order the slices end in, also when a slice breaks the
// pieces apart (no solution in it, a last block cut short, the batch reactions
// before the last slice).
TEST(PhreeqcJointure, ResumeEtTableParTranchesCommeDuJoint) {
  auto bloc = [](int n, int cumul, const std::string& si) {
    return "Initial solution " + std::to_string(n) + ".\tEau " + std::to_string(n) +
           "\n-----Solution composition-----\nCa 1\n-----Description of solution-----\n"
           "    Iterations  =   3 (" + std::to_string(cumul) + " overall)\n"
           "-----Distribution of species-----\nOH- 1\n-----Saturation indices-----\n  Calcite   " +
           si + "  1\n  Gypsum    -2.1  2\n\n";
  };
  auto tranche = [](const std::string& solutions) {
    return "Input file: in.pqi\n-----\nBeginning of initial solution calculations.\n" + solutions +
           "------------------\nEnd of simulation.\n------------------\nEnd of Run after 0.1 Seconds.\n";
  };
  const std::string a = tranche(bloc(1, 3, "0.5") + bloc(2, 6, "-0.25"));
  const std::string b = tranche(bloc(3, 3, "1.5") + bloc(4, 6, "0.75"));
  const std::string c = tranche(bloc(5, 3, "-1.0"));
  const std::string coupee = tranche(bloc(3, 3, "1.5") + "Initial solution 4.\tEau 4\nCa 1\n");
  const std::string reactions =
      tranche(bloc(3, 3, "1.5") + "Beginning of batch-reaction calculations.\nReaction step 1.\n");
  const std::string erreur = "ERROR: bad input\nStopping.\n";
  const std::vector<std::string> mineraux = {"Calcite", "Gypsum", "Halite"};
  for (const auto& tranches : std::vector<std::vector<std::string>>{
           {a}, {a, b, c}, {a, erreur, c}, {a, c, erreur}, {a, coupee, c}, {a, reactions, c}})
    for (bool a_rebours : {false, true}) {
      SCOPED_TRACE(std::to_string(tranches.size()) + (a_rebours ? " slices, last first" : " slices"));
      const Jointe j = joindre(tranches, dans_l_ordre(tranches.size(), a_rebours), mineraux);
      EXPECT_EQ(j.sortie, joindre_sorties(tranches));
      EXPECT_EQ(j.resume, resume_phreeqc(j.sortie));
      EXPECT_EQ(j.table, table_indices(resume_phreeqc(j.sortie), mineraux, "w.dat", '.'));
    }
  // Five solutions found through three slices, their totals carried on.
  const Jointe j = joindre({a, b, c}, {1, 2, 0}, mineraux);
  ASSERT_EQ(j.table.size(), 6u);
  EXPECT_EQ(j.table[4], (LigneIndices{"Eau 4", "0.75", "-2.1", ""}));
  EXPECT_NE(j.resume.find("Iterations  =   3 (15 overall)"), std::string::npos);
}

// A stopped run: the slices that came are dropped, nothing more is handed on,
// and a join left short of a slice gives nothing rather than waiting for it.
TEST(PhreeqcJointure, ArretOuTrancheManquante) {
  const std::string t = "Input file: in.pqi\nInitial solution 1.\tA\nEnd of simulation.\n";
  for (bool arret : {true, false}) {
    std::string sortie;
    JointureProgressive j(3, {"Calcite"}, "w.dat", '.', [&sortie](const Piece& p) {
      sortie.append(p.sortie).append(p.resume);
    });
    j.ajouter(1, [&t] { return t; });
    j.ajouter(2, [&t] { return t; });
    if (arret) j.abandonner();
    const SortiesJointes s = j.terminer([&sortie](uint64_t) { return sortie; });
    EXPECT_FALSE(s.resume_entier) << arret;
    EXPECT_TRUE(s.table.empty()) << arret;
    EXPECT_EQ(sortie, "") << arret;
  }
}

}  // namespace
}  // namespace ionaris
