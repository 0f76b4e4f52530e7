/*
 * Checks a text file of "key = value" lines through real files in a temporary folder. A test
 * usually lays down raw bytes, builds a ParameterFile on them, reads or writes a key, then
 * compares the returned value and the lines left on disk. Reading a missing key has a side effect,
 * since the default is returned and also appended to the file, so the order of calls matters.
 * Writing replaces the value of every matching line or appends a new one. The last tests cover the
 * boolean texts and valeur_ligne, which looks up a key in a given file without adding to it.
 */
#include "core/fichiers/ParameterFile.h"

#include <gtest/gtest.h>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

using test::DossierTemporaire;
using test::ecrire_octets;
using test::lire_octets;

// GoogleTest builds a new fixture for each test, so each one starts with its own folder and no
// parameter file. Both directories of env point to that folder, which keeps the tests away from a
// user's real parameters.
class ParametresTest : public ::testing::Test {
 protected:
  DossierTemporaire home;
  Environnement env;
  void SetUp() override {
    env.repertoire_programme = home.chemin();
    env.repertoire_temporaire = home.chemin();
  }
  std::filesystem::path fichier() const { return home / "~ionaris.~prm"; }
  // The result of lire_lignes is dereferenced without a check, so the file must exist by the time
  // this is called.
  std::vector<std::string> lignes() const { return *lire_lignes(fichier()); }
};

TEST_F(ParametresTest, PremiereLectureCreeLeFichierAvecCommentaireEtDefaut) {
  ParameterFile p(env);
  EXPECT_EQ(p.chemin(), fichier());
  EXPECT_EQ(p.lire_parametre("langage", "Ionaris_lng.fr.txt"), "Ionaris_lng.fr.txt");
  EXPECT_EQ(lignes(), (std::vector<std::string>{ParameterFile::ligne_commentaire,
                                                "langage = Ionaris_lng.fr.txt"}));
  // The comment line is written in the 8-bit code page the file format was made with.
  EXPECT_EQ(lire_octets(fichier()).substr(0, 23),
            "'les lignes commen\xE7"
            "ant ");
}

TEST_F(ParametresTest, CleManquanteAjouteeEnFinEtLueEnsuite) {
  ecrire_octets(fichier(), "'commentaire\r\nCO = 9\r\n");
  ParameterFile p(env);
  EXPECT_EQ(p.lire_parametre("f_mul", "1"), "1");
  EXPECT_EQ(lignes(), (std::vector<std::string>{"'commentaire", "CO = 9", "f_mul = 1"}));
  // Once present, the stored value wins over the default and nothing more is added.
  EXPECT_EQ(p.lire_parametre("CO", "8.1"), "9");
  // The first read stored 1 for this key, so the new default 7 is ignored.
  EXPECT_EQ(p.lire_parametre("f_mul", "7"), "1");
  EXPECT_EQ(lignes().size(), 3u);
}

struct CasLecture {
  const char* contenu;
  const char* cle;
  const char* attendu;
};
// GoogleTest prints a parameter with this operator, so a failing case shows its key and file
// content instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const CasLecture& c) {
  return os << c.cle << " in " << c.contenu;
}

// Joins the folder fixture with the parameter interface, so each case runs in a folder of its own.
class LectureLigne : public ParametresTest, public ::testing::WithParamInterface<CasLecture> {};

TEST_P(LectureLigne, ValeurSelonLesReglesDeLigne) {
  ecrire_octets(fichier(), GetParam().contenu);
  ParameterFile p(env);
  // DEFAUT comes back only when no line matches the key. It therefore tells an absent key from one
  // that is present without a value, which gives an empty text.
  EXPECT_EQ(p.lire_parametre(GetParam().cle, "DEFAUT"), GetParam().attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LectureLigne,
    ::testing::Values(
        // A longer key that starts with the key is its entry.
        CasLecture{"rep_dia2 = X\r\n", "rep_dia", "X"},
        // Semicolons and tabs become spaces before anything else.
        CasLecture{"coef_085_TDS_EC = 0,9;commentaire\r\n", "coef_085_TDS_EC", "0,9 commentaire"},
        CasLecture{"\tf_div\t=\t3\t\r\n", "f_div", "3"},
        // Runs of "=" count as one; the value stops at the next "=".
        CasLecture{"tableur ==== Excel = Texte\r\n", "tableur", "Excel"},
        // The first entry wins.
        CasLecture{"CO = 1\r\nCO = 2\r\n", "CO", "1"},
        // Present without a value: an empty value, not the default.
        CasLecture{"rep_xls\r\n", "rep_xls", ""}, CasLecture{"rep_xls =   \r\n", "rep_xls", ""},
        // The key must stand at the start and case counts.
        CasLecture{"x_langage = en\r\n", "langage", "DEFAUT"},
        CasLecture{"Langage = en\r\n", "langage", "DEFAUT"},
        // A comment never matches, even when it quotes the key.
        CasLecture{"'langage = en\r\n", "langage", "DEFAUT"},
        // Leading blanks are trimmed before the key is looked for.
        CasLecture{"   langage = Ionaris_lng.en.txt\n", "langage", "Ionaris_lng.en.txt"}));

TEST_F(ParametresTest, NombreIlisibleLuZero) {
  ecrire_octets(fichier(), "coef_085_TDS_EC = 0,9;commentaire\r\nCO = abc\r\n");
  ParameterFile p(env);
  // The value read is "0,9 commentaire". The number is taken from its start, with the comma
  // accepted as decimal mark although a point is passed, and the words after it are ignored.
  EXPECT_DOUBLE_EQ(lire_nombre(p.lire_parametre("coef_085_TDS_EC", "0.85"), '.'), 0.9);
  // The key is present, so its unreadable text gives 0 and not the default 8.1.
  EXPECT_DOUBLE_EQ(lire_nombre(p.lire_parametre("CO", "8.1"), '.'), 0.0);
}

TEST_F(ParametresTest, EcrireCreeLeFichierQuandIlManque) {
  ParameterFile p(env);
  EXPECT_TRUE(p.ecrire_parametre("quit_direct", "true"));
  EXPECT_EQ(lignes(),
            (std::vector<std::string>{ParameterFile::ligne_commentaire, "quit_direct = true"}));
}

TEST_F(ParametresTest, EcrireRemplaceChaqueEntreeEtRetireLesLignesVides) {
  // Six lines go in and four come out: both rep_dia entries get the new value and the two blank
  // lines are dropped. The entry "rep_dia;=" matches because the semicolon counts as a space.
  ecrire_octets(fichier(), "'c\r\nrep_dia = /a\r\n\r\nCO = 8.1\r\n  \r\nrep_dia;= /b\r\n");
  ParameterFile p(env);
  EXPECT_TRUE(p.ecrire_parametre("rep_dia", "/home/u/données"));
  EXPECT_EQ(lignes(), (std::vector<std::string>{"'c", "rep_dia = /home/u/données", "CO = 8.1",
                                                "rep_dia = /home/u/données"}));
  EXPECT_EQ(p.lire_parametre("rep_dia", "?"), "/home/u/données");
}

TEST_F(ParametresTest, EcrireGardeLaPartieCleDuneCleProlongee) {
  ecrire_octets(fichier(), "rep_dia2 = X\r\n");
  ParameterFile p(env);
  p.ecrire_parametre("rep_dia", "Y");
  // The longer key counts as the entry for rep_dia, as it does in reading. Only its value changes:
  // the line keeps its own key and no separate rep_dia line is added.
  EXPECT_EQ(lignes(), (std::vector<std::string>{"rep_dia2 = Y"}));
}

TEST_F(ParametresTest, EcrireAjouteSansToucherAuxLignesVidesQuandLaCleManque) {
  ecrire_octets(fichier(), "CO = 8.1\r\n\r\nf_mul = 2\r\n");
  ParameterFile p(env);
  p.ecrire_parametre("f_div", "4");
  // Blank lines are dropped only when an entry is replaced. Here the key is new, so its line is
  // appended and the empty one stays.
  EXPECT_EQ(lignes(), (std::vector<std::string>{"CO = 8.1", "", "f_mul = 2", "f_div = 4"}));
}

TEST_F(ParametresTest, EcritureImpossibleLaisseLeFichierIntact) {
  // This constructor takes the path itself. The folder "absent" does not exist, so the file cannot
  // be created and the write returns false.
  ParameterFile p(home / "absent" / "~ionaris.~prm");
  EXPECT_FALSE(p.ecrire_parametre("CO", "1"));
  // Reads still answer with the default.
  EXPECT_EQ(p.lire_parametre("CO", "8.1"), "8.1");
}

TEST(ParametresBooleens, SeulTrueExactEstVrai) {
  EXPECT_TRUE(booleen("true"));
  // The comparison is exact, with no trimming and no change of case, so even "true " with a
  // trailing blank is false.
  for (const char* faux : {"false", "True", "TRUE", " true", "true ", "1", "oui", ""})
    EXPECT_FALSE(booleen(faux)) << faux;
  EXPECT_EQ(texte_booleen(true), "true");
  EXPECT_EQ(texte_booleen(false), "false");
}

TEST_F(ParametresTest, ValeurLigneSansRienAjouter) {
  auto table = home / "analyses.txt";
  ecrire_octets(table, "Nom\tCa\r\n#unit= meq/L;x\r\nA\t1\r\n");
  test::InteractionScriptee ui;
  const MessageCatalogue messages;
  // The line rules are those of the parameter file: the semicolon becomes a space and the blank
  // after "=" is trimmed, so "#unit= meq/L;x" gives "meq/L x".
  EXPECT_EQ(valeur_ligne(table, "#unit", env, messages, ui), "meq/L x");
  EXPECT_EQ(valeur_ligne(table, "#absent", env, messages, ui), "");
  // Looking up an absent key gave an empty text, added no line and, as the next check shows, told
  // the user nothing.
  EXPECT_EQ(lire_octets(table), "Nom\tCa\r\n#unit= meq/L;x\r\nA\t1\r\n");
  EXPECT_TRUE(ui.informations.empty());
}

// A missing file is told in the catalogue's language, in the program's own
// French while no language is loaded.
TEST_F(ParametresTest, ValeurLigneFichierAbsentSignale) {
  // This second environment only serves to load the catalogues from the source data; the lookup
  // itself still gets the fixture's env.
  Environnement livre;
  livre.repertoire_donnees = test::donnees_source();
  const auto absent = home / "absent.txt";
  const std::string d = home.chemin().string();
  // A null language means that no catalogue is loaded; the text expected is then the same as with
  // the French one.
  const std::pair<const char*, std::string> cas[] = {
      {nullptr, absent.string() + " introuvable (L371)\n\ndans " + d + "\n\n (#unit)"},
      {MessageCatalogue::francais, absent.string() + " introuvable (L371)\n\ndans " + d + "\n\n (#unit)"},
      {MessageCatalogue::anglais, absent.string() + " not found (L371)\n\nin " + d + "\n\n (#unit)"},
      {MessageCatalogue::allemand, absent.string() + " nicht gefunden (L371)\n\nin " + d + "\n\n (#unit)"},
  };
  for (const auto& [langue, attendu] : cas) {
    // The interaction and the catalogue are new on each turn, so exactly one message is counted
    // and no language carries over from the case before.
    test::InteractionScriptee ui;
    MessageCatalogue messages;
    if (langue) {
      ASSERT_TRUE(messages.charger_langue(livre, ui, langue));
    }
    EXPECT_EQ(valeur_ligne(absent, "#unit", env, messages, ui), "");
    ASSERT_EQ(ui.informations.size(), 1u) << (langue ? langue : "");
    EXPECT_EQ(ui.informations[0], attendu);
  }
  // Unlike reading a parameter, looking up a line in a missing file must not create it.
  EXPECT_FALSE(std::filesystem::exists(absent));
}

}  // namespace
}  // namespace ionaris
