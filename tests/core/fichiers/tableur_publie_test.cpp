// A published data set put into a workbook: 378 analyses of 19 wells whose
// table has no name header (its columns are "ID", "ShortID", ...): the name
// column is guessed from "Mg".

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "core/base/texte_fichier.h"
#include "core/fichiers/tableur_banc.h"

namespace ionaris {
namespace {

using test::BancTableur;
using test::FeuilleEssai;

FeuilleEssai depuis_csv(const std::filesystem::path& csv) {
  FeuilleEssai f{"Liu 2021", {}};
  const auto lignes = lire_lignes(csv);
  if (!lignes) return f;
  for (const auto& ligne : *lignes) {
    std::vector<std::string> cellules;
    size_t i = 0;
    while (i <= ligne.size()) {
      size_t j = ligne.find(',', i);
      if (j == std::string::npos) j = ligne.size();
      cellules.push_back(ligne.substr(i, j - i));
      i = j + 1;
    }
    f.lignes.push_back(std::move(cellules));
  }
  return f;
}

TEST(TableurPublie, PuitsDeLiu2021) {
  IONARIS_EXIGER_FIXTURES_PARTAGEES();
  BancTableur b;
  const FeuilleEssai f = depuis_csv(test::fixtures_partagees() / "analyses" / "data_Liu_et_al_2021.csv");
  b.ui.reponses = {'O', 'O'};  // the guessed name column, then "empty the groups"
  b.lire(b.classeur("liu.xlsx", f));
  ASSERT_GE(b.ui.questions.size(), 1u);
  EXPECT_NE(b.ui.questions[0].texte.find("en colonne 2\n"), std::string::npos) << b.ui.questions[0].texte;
  ASSERT_EQ(b.t().nb_analyses, 378);
  EXPECT_EQ(b.cellule("Nom", 1), "W17");
  std::set<std::string> puits;
  int sans_groupe = 0;
  for (int i = 1; i <= b.t().nb_analyses; ++i) {
    puits.insert(b.cellule("Nom", i));
    if (b.cellule("Groupe", i).empty()) ++sans_groupe;
  }
  EXPECT_EQ(puits.size(), 19u);
  // K and Na are missing in 142 rows, another major ion in 3 more: those
  // analyses lose their group, one log line per missing ion
  EXPECT_EQ(sans_groupe, 145);
  EXPECT_EQ(b.lien.journal.nb_entrees(), 303);  // the empty major-ion cells of the file
  EXPECT_EQ(b.cellule("Mg", 1), "70");
  EXPECT_EQ(b.cellule("HCO3", 2), "330.26");
  EXPECT_EQ(b.cellule("pH", 1), "8");
}

}  // namespace
}  // namespace ionaris
