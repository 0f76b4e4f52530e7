/*
 * Checks how the program's settings travel between the parameter file and ParametresProgramme.
 * Each test gets a temporary home from the fixture, opens a ParameterFile on it and reads the
 * settings, which also writes missing keys with their defaults. The tests that change settings
 * then call ecrire_parametres_fin and read again to compare. The whole set runs once with a
 * decimal point and once with a decimal comma, and the expected results are the same for both.
 */
#include "core/fichiers/parametres_programme.h"

#include <gtest/gtest.h>

#include "core/Environnement.h"
#include "core/base/texte_fichier.h"
#include "core/fichiers/ParameterFile.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

using test::DossierTemporaire;
using test::ecrire_octets;

// The test parameter is the decimal separator, and SetUp must place it in the environment before a
// test builds its ParameterFile from that environment.
class ParametresProgrammeTest : public ::testing::TestWithParam<char> {
 protected:
  DossierTemporaire home;
  Environnement env;
  void SetUp() override {
    env.repertoire_programme = home.chemin();
    env.sep = GetParam();
  }
  // The result of lire_lignes is dereferenced without a check, so the parameter file must already
  // exist when a test calls this.
  std::vector<std::string> lignes() const { return *lire_lignes(home / "~ionaris.~prm"); }
};

TEST_P(ParametresProgrammeTest, PremierDemarrageEcritChaqueCleAvecSonDefaut) {
  ParameterFile f(env);
  // Reading is what fills the empty home: the file compared below exists because of this call.
  ParametresProgramme p = lire_parametres_programme(f, env);
  EXPECT_EQ(p.langage, "Ionaris_lng.fr.txt");
  EXPECT_EQ(p.tableur, "Excel");
  EXPECT_DOUBLE_EQ(p.CO, 8.1);
  EXPECT_DOUBLE_EQ(p.T_demi_vie, 12.32);
  EXPECT_EQ(p.n_col_lointaine, 50);
  EXPECT_FALSE(p.quit_direct);
  // The whole file is compared, so the comment line, the order of the keys and the text of each
  // default all count.
  EXPECT_EQ(lignes(),
            (std::vector<std::string>{
                ParameterFile::ligne_commentaire, "langage = Ionaris_lng.fr.txt",
                "options_minimum = false", "tableur = Excel", "coef_085_TDS_EC = 0.85",
                "limite_correction_TDS = 20", "balance_limite_correction = 5",
                "floutage_gaussien = 20", "floutage_balance = 5", "CO = 8.1", "d3H = 1/12/1960",
                "T1/2 = 12.32", "n_col_lointaine = 50", "Feuille1-Only = false",
                "quit_direct = false", "aide_flottante = false", "ne_pas_vider_groupe = false",
                "calcul_facteur_concentration = false", "TDS_sans_SiO2 = false",
                "paires_ions = false"}));
}

TEST_P(ParametresProgrammeTest, ValeursStockees) {
  // These values go through the awkward cases: a decimal comma that must be read under both
  // separators, a number that is not one, a fractional column count and a boolean in capitals.
  ecrire_octets(home / "~ionaris.~prm",
                "langage = Ionaris_lng.en.txt\r\ntableur = OpenOffice\r\nCO = 7,5\r\nT1/2 = abc\r\n"
                "n_col_lointaine = 49.6\r\nquit_direct = true\r\naide_flottante = TRUE\r\n");
  ParameterFile f(env);
  ParametresProgramme p = lire_parametres_programme(f, env);
  EXPECT_EQ(p.langage, "Ionaris_lng.en.txt");
  // Anything but the two spreadsheet names means text files only.
  EXPECT_EQ(p.tableur, "Texte");
  EXPECT_DOUBLE_EQ(p.CO, 7.5);
  // An unreadable number gives 0, not the default of 12.32, which applies when the key is missing.
  EXPECT_DOUBLE_EQ(p.T_demi_vie, 0.0);
  // 49.6 is rounded to 50; truncation would give 49.
  EXPECT_EQ(p.n_col_lointaine, 50);
  EXPECT_TRUE(p.quit_direct);
  // Only "true" in small letters switches an option on, so TRUE is read as false.
  EXPECT_FALSE(p.aide_flottante);
}

TEST_P(ParametresProgrammeTest, FinEcritLesOptionsEtLesRelit) {
  ParameterFile f(env);
  ParametresProgramme p = lire_parametres_programme(f, env);
  // The Stiff scale has its own reading call, made here before the change and again on the second
  // structure before f_mul is compared.
  lire_echelle_stiff(f, p);
  p.langage = "Ionaris_lng.de.txt";
  p.options_minimum = true;
  p.tableur = "OpenLibreOffice";
  p.TDS_sans_SiO2 = true;
  p.coef_085_TDS_EC = "0,9";
  p.f_mul = "3";
  p.CO = 99;  // never written back
  ecrire_parametres_fin(f, p);
  ParametresProgramme relu = lire_parametres_programme(f, env);
  lire_echelle_stiff(f, relu);
  EXPECT_EQ(relu.langage, "Ionaris_lng.de.txt");
  EXPECT_TRUE(relu.options_minimum);
  EXPECT_EQ(relu.tableur, "OpenLibreOffice");
  EXPECT_TRUE(relu.TDS_sans_SiO2);
  // The coefficient is kept as text, so the comma typed by the person comes back unchanged
  // whatever the separator.
  EXPECT_EQ(relu.coef_085_TDS_EC, "0,9");
  EXPECT_EQ(relu.f_mul, "3");
  EXPECT_DOUBLE_EQ(relu.CO, 8.1);
  // Each key stays a single line.
  int langage = 0;
  // Each comparison adds 1 or 0, which counts the lines starting with the key; a rewrite that
  // appended instead of replacing would give 2.
  for (const auto& l : lignes()) langage += l.rfind("langage", 0) == 0;
  EXPECT_EQ(langage, 1);
}

// Each option of the Options menu, alone, written at the end and read at the next start.
TEST_P(ParametresProgrammeTest, ChaqueOptionEcriteEtRelue) {
  struct Cas {
    const char* cle;
    // A pointer to member lets one loop set and check each option without repeating the code for
    // its field.
    bool ParametresProgramme::*option;
  } cas[] = {
      {"options_minimum", &ParametresProgramme::options_minimum},
      {"aide_flottante", &ParametresProgramme::aide_flottante},
      {"Feuille1-Only", &ParametresProgramme::feuille1_only},
      {"ne_pas_vider_groupe", &ParametresProgramme::ne_pas_vider_groupe},
      {"quit_direct", &ParametresProgramme::quit_direct},
      {"calcul_facteur_concentration", &ParametresProgramme::calcul_facteur_concentration},
      {"TDS_sans_SiO2", &ParametresProgramme::TDS_sans_SiO2},
      {"paires_ions", &ParametresProgramme::paires_ions},
  };
  for (const auto& c : cas) {
    // The home lasts for the whole test, so each pass starts from the file left by the one before.
    // Ending on false puts the option back, and that lets the next case expect the other options
    // to be false.
    for (bool valeur : {true, false}) {
      ParameterFile f(env);
      ParametresProgramme p = lire_parametres_programme(f, env);
      p.*c.option = valeur;
      ecrire_parametres_fin(f, p);
      const ParametresProgramme relu = lire_parametres_programme(f, env);
      EXPECT_EQ(relu.*c.option, valeur) << c.cle;
      // The stored text is checked as well as the value read, since a key written under another
      // name could hide behind a default of false.
      EXPECT_EQ(f.lire_parametre(c.cle, "?"), valeur ? "true" : "false") << c.cle;
      for (const auto& autre : cas) {
        if (autre.option != c.option) {
          EXPECT_FALSE(relu.*autre.option) << c.cle << " changed " << autre.cle;
        }
      }
    }
  }
  // These are the three names that survive a round trip; an earlier test shows that another name
  // is read as "Texte".
  for (const char* tableur : {"Excel", "OpenLibreOffice", "Texte"}) {
    ParameterFile f(env);
    ParametresProgramme p = lire_parametres_programme(f, env);
    p.tableur = tableur;
    ecrire_parametres_fin(f, p);
    EXPECT_EQ(lire_parametres_programme(f, env).tableur, tableur);
  }
}

INSTANTIATE_TEST_SUITE_P(Separateurs, ParametresProgrammeTest, ::testing::Values('.', ','));

}  // namespace
}  // namespace ionaris
