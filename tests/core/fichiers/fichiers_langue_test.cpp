// The shipped language files: complete, in order, and with a real text for every
// message the program shows somewhere.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

// Messages that the program's windows, dialogs and reports name by number.
const std::pair<int, int> messages_nommes[] = {
    {6, 6},      {9, 9},       {47, 48},     {97, 111},    {116, 210},   {239, 240},   {242, 282},
    {286, 287},  {290, 303},   {345, 345},   {348, 348},   {350, 356},   {372, 373},   {392, 392},
    {485, 485},  {489, 491},   {499, 499},   {513, 531},   {549, 549},   {576, 581},   {638, 643},
    {647, 647},  {655, 673},   {682, 682},   {684, 684},   {688, 691},   {700, 701},   {703, 705},
    {707, 709},  {713, 713},   {717, 722},   {728, 729},   {733, 736},   {740, 741},   {745, 747},
    {752, 752},  {773, 775},   {779, 783},   {786, 788},   {805, 805},   {807, 808},   {813, 819},
    {825, 827},  {830, 833},   {835, 838},   {840, 844},   {846, 847},   {852, 855},   {858, 860},
    {863, 867},  {870, 872},   {889, 895},   {897, 938},   {944, 945},   {947, 953},   {957, 976},
    {978, 983},  {1026, 1027}, {1034, 1037}, {1049, 1050}, {1053, 1053}, {1056, 1059}, {1067, 1074},
    {1079, 1092}};

// Expands the ranges, both ends included: {47, 48} adds 47 and 48, and {6, 6} adds 6 alone.
std::set<int> nommes() {
  std::set<int> s;
  for (auto [a, b] : messages_nommes)
    for (int n = a; n <= b; ++n) s.insert(n);
  return s;
}

// One shipped language file and the opening of its placeholders. The opening holds the left
// parenthesis but neither number nor closing one.
struct Langue {
  const char* fichier;
  const char* attente;  // the placeholder of a message still waiting for its window
};

class FichierLangue : public ::testing::TestWithParam<Langue> {
 protected:
  std::filesystem::path chemin() const {
    return test::donnees_source() / "lang" / GetParam().fichier;
  }
  // Completes the opening with the number: for English, message 12 waits as "(label 12)".
  std::string attente(int n) const {
    return std::string(GetParam().attente) + " " + std::to_string(n) + ")";
  }
};

// Blank lines and lines starting with an apostrophe are skipped; the others must begin with the
// next number and a space. A missing, repeated or misplaced number therefore stops the test at the
// first line that breaks the sequence.
TEST_P(FichierLangue, ChaqueNumeroUneFoisDansLOrdre) {
  auto lignes = lire_lignes(chemin());
  ASSERT_TRUE(lignes) << chemin();
  int attendu = 1;
  for (const auto& brute : *lignes) {
    std::string ligne = rogner(brute);
    if (ligne.empty() || ligne.front() == '\'') continue;
    ASSERT_EQ(lire_entier(ligne.substr(0, ligne.find(' '))), attendu) << ligne;
    // Without a space the substring above is the whole line, so a bare number would pass that
    // check; this one demands the separator.
    ASSERT_NE(ligne.find(' '), std::string::npos) << ligne;
    ++attendu;
  }
  // The counter stands one past the last number read, hence the subtraction. This catches a file
  // cut short, which the loop alone would accept.
  EXPECT_EQ(attendu - 1, MessageCatalogue::dernier_numero);
}

TEST_P(FichierLangue, MessagesNommesOntLeurTexte) {
  Environnement env;
  test::DossierTemporaire home;
  // The program folder is an empty temporary one, leaving the data folder as the place where the
  // shipped language files lie.
  env.repertoire_programme = home.chemin();
  env.repertoire_donnees = test::donnees_source();
  test::InteractionScriptee ui;
  MessageCatalogue cat;
  ASSERT_TRUE(cat.charger_langue(env, ui, GetParam().fichier));
  // One more than the last number, because slot 0 exists too although messages start at 1.
  ASSERT_EQ(cat.taille(), MessageCatalogue::dernier_numero + 1);
  auto s = nommes();
  for (int n = 1; n <= MessageCatalogue::dernier_numero; ++n) {
    std::string t = cat.message(n);
    // A named message may be neither its placeholder nor blank. For the rest a placeholder is
    // accepted, provided it shows its own number, which catches one copied from another line.
    if (s.count(n)) {
      EXPECT_NE(t, attente(n)) << "message " << n;
      EXPECT_FALSE(est_vide(t)) << "message " << n;
    } else if (t.rfind(GetParam().attente, 0) == 0) {
      // A message still waiting for its window says which number it is.
      EXPECT_EQ(t, attente(n)) << "message " << n;
    }
  }
}

// Runs both parameterised tests once per language, each with its own placeholder opening.
INSTANTIATE_TEST_SUITE_P(Langues, FichierLangue,
                         ::testing::Values(Langue{"Ionaris_lng.fr.txt", "(libellé"},
                                           Langue{"Ionaris_lng.en.txt", "(label"}));

TEST(FichiersLangue, LesDeuxLanguesDifferentPourLesTextesDeDialogue) {
  Environnement env;
  test::DossierTemporaire home;
  env.repertoire_programme = home.chemin();
  env.repertoire_donnees = test::donnees_source();
  test::InteractionScriptee ui;
  MessageCatalogue fr, en;
  ASSERT_TRUE(fr.charger_langue(env, ui, MessageCatalogue::francais));
  ASSERT_TRUE(en.charger_langue(env, ui, MessageCatalogue::anglais));
  // A few texts whose translation must show: the buttons and the quit question.
  for (int n : {99, 182, 183, 286, 287, 825, 864, 1026})
    EXPECT_NE(fr.message(n), en.message(n)) << "message " << n;
  // Fixed words show that each catalogue loaded its own language; the inequalities above would
  // also hold with the two files swapped.
  EXPECT_EQ(fr.message(286), "Oui");
  EXPECT_EQ(en.message(286), "Yes");
  // Texts that are joined to others keep their leading blank.
  EXPECT_EQ(fr.message(983).front(), ' ');
  EXPECT_EQ(en.message(983).front(), ' ');
}

}  // namespace
}  // namespace ionaris
