/*
 * Checks how a catalogue of numbered messages is filled and which language files fill it. A base
 * text replaces the whole catalogue and numbers its lines by their order, while an overlay changes
 * existing entries by the number they carry and so needs a base loaded first. The file tests look
 * in the home folder, then in the shipped data folder, and record any question asked when neither
 * has the file. A number without an entry gives a visible placeholder and never an error.
 */
#include "core/base/MessageCatalogue.h"

#include <gtest/gtest.h>

#include "core/Environnement.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::ecrire_octets;

// Each test starts with two empty folders and an empty catalogue, so a language file exists only
// if the test writes it. The scripted interaction records the questions asked.
class CatalogueTest : public ::testing::Test {
 protected:
  DossierTemporaire home;
  DossierTemporaire livre;  // the shipped data folder
  Environnement env;
  test::InteractionScriptee ui;
  MessageCatalogue cat;
  void SetUp() override {
    env.repertoire_programme = home.chemin();
    env.repertoire_donnees = livre.chemin();
    // Shipped language files live in a lang subfolder, whereas the copies in the home lie directly
    // in it.
    fs::create_directories(livre / "lang");
  }
};

// Zero, too large and negative numbers are all out of range for an empty catalogue and give the
// same form of placeholder.
TEST(Catalogue, VideDonneLeRepere) {
  MessageCatalogue cat;
  EXPECT_EQ(cat.message(0), "ww(0)=?");
  EXPECT_EQ(cat.message(5000), "ww(5000)=?");
  EXPECT_EQ(cat.message(-3), "ww(-3)=?");
}

TEST(Catalogue, BaseRangeParOrdreEtNonParNumero) {
  MessageCatalogue cat;
  cat.charger_texte(
      "' en-tete\r\n"
      "1 un\r\n"
      "\r\n"
      "   2   deux  \r\n"
      "'3 commentaire\r\n"
      "3 trois\r\n"
      "4\r\n"
      "7 cinq\r\n",
      true);
  // Five lines are kept, the blank one and the two starting with an apostrophe being skipped;
  // entry 0, a single space, makes six.
  ASSERT_EQ(cat.taille(), 6);
  EXPECT_EQ(cat.message(0), " ");
  EXPECT_EQ(cat.message(1), "un");
  // Only the first space separates: the others belong to the text; ends are trimmed.
  EXPECT_EQ(cat.message(2), "  deux");
  EXPECT_EQ(cat.message(3), "trois");
  // A line without a space gives an empty text.
  EXPECT_EQ(cat.message(4), "");
  // The fifth kept line is message 5 whatever number it carries.
  EXPECT_EQ(cat.message(5), "cinq");
  EXPECT_EQ(cat.message(6), "ww(6)=?");
  EXPECT_EQ(cat.message(5000), "ww(5000)=?");
}

// Nothing of the first text survives the second: entry 2 is gone, not left at "b".
TEST(Catalogue, BaseRemplaceToutLeCatalogue) {
  MessageCatalogue cat;
  cat.charger_texte("1 a\n2 b\n3 c\n", true);
  cat.charger_texte("1 x\n", true);
  EXPECT_EQ(cat.taille(), 2);
  EXPECT_EQ(cat.message(1), "x");
  EXPECT_EQ(cat.message(2), "ww(2)=?");
}

TEST(Catalogue, SurchargeParNumero) {
  MessageCatalogue cat;
  std::string base;
  // Twelve messages and entry 0 make a size of 13, so 12 is the last number that an overlay can
  // change.
  for (int i = 1; i <= 12; ++i) base += std::to_string(i) + " base" + std::to_string(i) + "\n";
  cat.charger_texte(base, true);
  // Lines may come in any order. Number 13 is one past the end and the very long one would not fit
  // an integer: both must be dropped without adding an entry or touching another.
  cat.charger_texte(
      "12   Texte\n"
      "3 trois\n"
      "'5 commentaire\n"
      "13 trop loin\n"
      "99999999999999999999999 encore trop loin\n"
      "n°7 sept\n"
      "x oublie\n"
      "8\n",
      false);
  EXPECT_EQ(cat.taille(), 13);
  EXPECT_EQ(cat.message(12), "  Texte");
  EXPECT_EQ(cat.message(3), "trois");
  EXPECT_EQ(cat.message(5), "base5");
  // The number is the digits of the first field.
  EXPECT_EQ(cat.message(7), "sept");
  // A field without digits reads 0: entry 0 takes the text, no other entry moves.
  EXPECT_EQ(cat.message(0), "oublie");
  EXPECT_EQ(cat.message(8), "");
  EXPECT_EQ(cat.message(13), "ww(13)=?");
}

// An overlay only changes entries that exist, so on an empty catalogue it adds none.
TEST(Catalogue, SurchargeSurCatalogueVideNeFaitRien) {
  MessageCatalogue cat;
  cat.charger_texte("1 un\n2 deux\n", false);
  EXPECT_EQ(cat.taille(), 0);
  EXPECT_EQ(cat.message(1), "ww(1)=?");
}

// In this mode the number stays in front of the text. Outer spaces are still trimmed, but those
// between number and text are kept: "3    autre". The text is loaded again after the mode is
// changed back.
TEST(Catalogue, AvecNumeroGardeLaLigneEntiere) {
  std::string base;
  for (int i = 1; i <= 12; ++i) base += std::to_string(i) + " Texte\n";
  MessageCatalogue cat;
  cat.regler_avec_numero(true);
  ASSERT_TRUE(cat.avec_numero());
  cat.charger_texte(base, true);
  EXPECT_EQ(cat.message(12), "12 Texte");
  EXPECT_EQ(cat.message(1), "1 Texte");
  cat.charger_texte("  3    autre  \n", false);
  EXPECT_EQ(cat.message(3), "3    autre");
  cat.regler_avec_numero(false);
  cat.charger_texte(base, true);
  EXPECT_EQ(cat.message(12), "Texte");
}

TEST(Catalogue, FichiersDeBase) {
  for (const char* b :
       {"Ionaris_lng.fr.txt", "Ionaris_lng.en.txt", "Ionaris_lng.de.txt", "Ionaris_lng.es.txt"})
    EXPECT_TRUE(est_fichier_base(b)) << b;
  // The whole name must match, case included: a longer ending or a small first letter is enough to
  // refuse it.
  for (const char* a : {"Ionaris_lng.pt.txt", "ionaris_lng.fr.txt", "Ionaris_lng.fr.txt.bak", ""})
    EXPECT_FALSE(est_fichier_base(a)) << a;
}

// French and English are loaded alone. Any other language here comes after English, and the order
// matters: the second file is applied on top of the first.
TEST(Catalogue, FichiersAChargerSelonLaLangue) {
  using V = std::vector<std::string>;
  EXPECT_EQ(fichiers_a_charger("Ionaris_lng.fr.txt"), V{"Ionaris_lng.fr.txt"});
  EXPECT_EQ(fichiers_a_charger("Ionaris_lng.en.txt"), V{"Ionaris_lng.en.txt"});
  EXPECT_EQ(fichiers_a_charger("Ionaris_lng.de.txt"),
            (V{"Ionaris_lng.en.txt", "Ionaris_lng.de.txt"}));
  EXPECT_EQ(fichiers_a_charger("Ionaris_lng.pt.txt"),
            (V{"Ionaris_lng.en.txt", "Ionaris_lng.pt.txt"}));
  // A setting naming a folder only names a file of the home.
  EXPECT_EQ(fichiers_a_charger("../../etc/Ionaris_lng.fr.txt"), V{"Ionaris_lng.fr.txt"});
}

// The file is looked up again on each load, so a copy added to the home takes over at the next
// call.
TEST_F(CatalogueTest, LaCopieDuHomePasseAvantLaLivree) {
  ecrire_octets(livre / "lang" / "Ionaris_lng.fr.txt", "1 livre\n");
  EXPECT_TRUE(cat.charger_langue(env, ui, "Ionaris_lng.fr.txt"));
  EXPECT_EQ(cat.message(1), "livre");
  ecrire_octets(home / "Ionaris_lng.fr.txt", "1 maison\n");
  EXPECT_TRUE(cat.charger_langue(env, ui, "Ionaris_lng.fr.txt"));
  EXPECT_EQ(cat.message(1), "maison");
  EXPECT_TRUE(ui.questions.empty());
}

// A failed load asks one question, which names the path in the home, returns false and leaves the
// messages already loaded in place.
TEST_F(CatalogueTest, FichierAbsentPoseLaQuestionEtGardeLeCatalogue) {
  ecrire_octets(home / "Ionaris_lng.fr.txt", "1 un\n");
  ASSERT_TRUE(cat.charger_langue(env, ui, "Ionaris_lng.fr.txt"));
  EXPECT_FALSE(cat.charger_langue(env, ui, "Ionaris_lng.de.txt"));
  ASSERT_EQ(ui.questions.size(), 1u);
  std::string chemin = (home / "Ionaris_lng.de.txt").string();
  EXPECT_EQ(ui.questions[0].genre, "choix");
  EXPECT_EQ(ui.questions[0].entete, "fichier langage <" + chemin + "> introuvable");
  EXPECT_EQ(ui.questions[0].boutons, "ONE");
  EXPECT_EQ(ui.questions[0].texte, chemin);
  EXPECT_EQ(cat.message(1), "un");
}

TEST_F(CatalogueTest, FrancaisAbsentLaisseLeCatalogueVide) {
  cat.appliquer_langue(env, ui, "Ionaris_lng.fr.txt");
  EXPECT_EQ(cat.taille(), 0);
  EXPECT_EQ(cat.message(97), "ww(97)=?");
  EXPECT_EQ(ui.questions.size(), 1u);
}

// Portuguese is not a base file, so it acts as an overlay: message 2 is translated and the others
// stay in English.
TEST_F(CatalogueTest, AutreLangueSurchargeLAnglais) {
  ecrire_octets(livre / "lang" / "Ionaris_lng.en.txt", "1 one\n2 two\n3 three\n");
  ecrire_octets(home / "Ionaris_lng.pt.txt", "2 dois\n");
  cat.appliquer_langue(env, ui, "Ionaris_lng.pt.txt");
  EXPECT_EQ(cat.message(1), "one");
  EXPECT_EQ(cat.message(2), "dois");
  EXPECT_EQ(cat.message(3), "three");
  EXPECT_TRUE(ui.questions.empty());
}

// German is a base file, so although English is loaded first it is replaced entirely. Message 2
// falls back to the placeholder and not to "two".
TEST_F(CatalogueTest, AllemandRemplaceLAnglais) {
  ecrire_octets(livre / "lang" / "Ionaris_lng.en.txt", "1 one\n2 two\n3 three\n");
  ecrire_octets(home / "Ionaris_lng.de.txt", "1 eins\n");
  cat.appliquer_langue(env, ui, "Ionaris_lng.de.txt");
  EXPECT_EQ(cat.taille(), 2);
  EXPECT_EQ(cat.message(1), "eins");
  EXPECT_EQ(cat.message(2), "ww(2)=?");
}

TEST_F(CatalogueTest, FichierEnCp1252DecodeEnUtf8) {
  // The bytes E9 and B0 are é and ° in CP1252. The literal is cut before "C" because C is a
  // hexadecimal digit and would extend the escape.
  ecrire_octets(home / "Ionaris_lng.fr.txt",
                "1 r\xE9sultat \xB0"
                "C\r\n");
  ASSERT_TRUE(cat.charger_langue(env, ui, "Ionaris_lng.fr.txt"));
  EXPECT_EQ(cat.message(1), "résultat °C");
}

// A language is kept if its file is in either folder. Otherwise, or with an empty setting, the
// answer is French, even when the French file itself is absent, as in the first check.
TEST_F(CatalogueTest, LangueDeDepart) {
  EXPECT_EQ(langue_de_depart(env, "Ionaris_lng.en.txt"), "Ionaris_lng.fr.txt");
  ecrire_octets(livre / "lang" / "Ionaris_lng.en.txt", "1 one\n");
  EXPECT_EQ(langue_de_depart(env, "Ionaris_lng.en.txt"), "Ionaris_lng.en.txt");
  ecrire_octets(home / "Ionaris_lng.xx.txt", "1 x\n");
  EXPECT_EQ(langue_de_depart(env, "Ionaris_lng.xx.txt"), "Ionaris_lng.xx.txt");
  EXPECT_EQ(langue_de_depart(env, ""), "Ionaris_lng.fr.txt");
  EXPECT_EQ(langue_de_depart(env, "Ionaris_lng.yy.txt"), "Ionaris_lng.fr.txt");
}

}  // namespace
}  // namespace ionaris
