/*
 * Follows parameters from the file on disk into ReglagesCalcul, the settings the calculation uses.
 * Two ways of reading feed the same conversion, reglages_calcul: lire_parametres_sans_ajout, which
 * takes only the environment and leaves the file alone, and lire_parametres_programme, which goes
 * through a ParameterFile. The tests check that edited values arrive by both ways, and that the
 * first one neither creates nor completes the file.
 */
#include "core/fichiers/reglages_programme.h"

#include <gtest/gtest.h>

#include "core/Environnement.h"
#include "core/fichiers/ParameterFile.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

// Every parameter the calculation takes from the parameter file, edited away
// from its default, reaches the settings: the tritium constants included.
TEST(ReglagesProgramme, ChaqueParametreArriveAuCalcul) {
  test::DossierTemporaire home;
  Environnement env;
  env.repertoire_programme = home.chemin();
  // The comma matches the way the file below is written: "9,5" has to arrive as the number 9.5.
  env.sep = ',';
  const std::string fichier =
      "CO = 9,5\r\nT1/2 = 12,5\r\ncoef_085_TDS_EC = 0,9\r\nlimite_correction_TDS = 30\r\n"
      "balance_limite_correction = 7\r\nfloutage_gaussien = 25\r\nfloutage_balance = 6\r\n"
      "TDS_sans_SiO2 = true\r\ncalcul_facteur_concentration = true\r\npaires_ions = true\r\n";
  test::ecrire_octets(home / ParameterFile::nom_fichier, fichier);

  const ReglagesCalcul r = reglages_calcul(lire_parametres_sans_ajout(env));
  EXPECT_DOUBLE_EQ(r.isotopes.tritium_initial, 9.5);
  EXPECT_DOUBLE_EQ(r.isotopes.demi_vie, 12.5);
  // The correction settings stay as text, comma included, whereas the tritium constants above are
  // converted to numbers.
  EXPECT_EQ(r.bca.coefficient, "0,9");
  EXPECT_EQ(r.bca.limite_tds, "30");
  EXPECT_EQ(r.bca.limite_balance, "7");
  EXPECT_EQ(r.bca.floutage_tds, "25");
  EXPECT_EQ(r.bca.floutage_balance, "6");
  EXPECT_TRUE(r.tds_sans_sio2);
  EXPECT_TRUE(r.facteur_concentration);
  EXPECT_TRUE(r.paires_ions);
  // Read as the program reads it at start, the same settings.
  ParameterFile f(env);
  const ReglagesCalcul g = reglages_calcul(lire_parametres_programme(f, env));
  EXPECT_DOUBLE_EQ(g.isotopes.tritium_initial, 9.5);
  EXPECT_DOUBLE_EQ(g.isotopes.demi_vie, 12.5);
  EXPECT_EQ(g.bca.floutage_balance, "6");
}

TEST(ReglagesProgramme, LectureSansAjoutLaisseLeFichierEtDonneLesDefauts) {
  test::DossierTemporaire home;
  Environnement env;
  env.repertoire_programme = home.chemin();
  const ReglagesCalcul r = reglages_calcul(lire_parametres_sans_ajout(env));
  EXPECT_DOUBLE_EQ(r.isotopes.tritium_initial, 8.1);
  EXPECT_DOUBLE_EQ(r.isotopes.demi_vie, 12.32);
  EXPECT_EQ(r.bca.coefficient, "0.85");
  // The defaults came back without a file being created, so they do not depend on an earlier start
  // of the program.
  EXPECT_FALSE(std::filesystem::exists(home / ParameterFile::nom_fichier));

  // With one key present and the others missing, a reading that completed the file would add lines
  // to it; the byte comparison below would then fail.
  test::ecrire_octets(home / ParameterFile::nom_fichier, "CO = 7\r\n");
  EXPECT_DOUBLE_EQ(reglages_calcul(lire_parametres_sans_ajout(env)).isotopes.tritium_initial, 7);
  EXPECT_EQ(test::lire_octets(home / ParameterFile::nom_fichier), "CO = 7\r\n");
}

}  // namespace
}  // namespace ionaris
