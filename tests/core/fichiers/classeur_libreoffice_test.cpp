// The workbook readers against the real office suite: .xls and .ods files that
// LibreOffice writes during the run are read by the direct readers and by the
// conversion fallback, with the same cells. Skipped when LibreOffice is absent.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/Environnement.h"
#include "core/base/cellules.h"
#include "core/fichiers/classeur.h"
#include "core/fichiers/classeur_conversion.h"
#include "core/fichiers/classeurs_essai.h"
#include "core/fichiers/processus.h"
#include "support/dossiers.h"
#include "support/soffice.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;

// LibreOffice's own conversion of `source` to `format`, with a profile folder of
// the test's own; the written file.
fs::path ecrire_par_libreoffice(const fs::path& soffice, const fs::path& source, const std::string& format,
                                const fs::path& dossier) {
  const fs::path sortie = dossier / format;
  fs::create_directories(sortie);
  const auto statut = executer_programme(
      {soffice.string(), "--headless", "--norestore",
       "-env:UserInstallation=file://" + (dossier / "profil").string(), "--convert-to", format,
       "--outdir", sortie.string(), source.string()},
      std::chrono::seconds(180));
  EXPECT_TRUE(statut && *statut == 0) << "soffice --convert-to " << format;
  return sortie / (source.stem().string() + "." + format);
}

void verifier_cellules(Classeur& c, const std::string& quoi) {
  SCOPED_TRACE(quoi);
  std::string e;
  ASSERT_TRUE(c.choisir_feuille(1, &e)) << e;
  EXPECT_EQ(c.nom_feuille_choisie(), "Analyses");
  EXPECT_EQ(c.lire_cellule(1, 2), "Magnésium (mg/L)");
  EXPECT_EQ(c.lire_cellule(2, 1), "Source A");
  EXPECT_EQ(c.lire_cellule(2, 2), "12.5");
  // The number's text follows each format's own writing; its value does not.
  EXPECT_DOUBLE_EQ(lire_nombre(c.lire_cellule(3, 3), '.'), 3.2e-5) << c.lire_cellule(3, 3);
}

bool reste_un_dossier_de_conversion(const fs::path& dossier) {
  for (const auto& e : fs::directory_iterator(dossier))
    if (e.path().filename().string().rfind("ionaris-conversion-", 0) == 0) return true;
  return false;
}

TEST(ClasseurLibreOffice, XlsEtOdsEcritsParLibreOfficeLusDirectementEtParConversion) {
  IONARIS_EXIGER_SOFFICE();
  const fs::path soffice = *test::soffice_reel();
  test::DossierTemporaire d, temporaire;
  const fs::path source = d / "analyses.xlsx";
  test::fabriquer_xlsx(source, {test::FeuilleEssai{"Analyses",
                                                   {{"Nom", "Magnésium (mg/L)", "NO2"},
                                                    {"Source A", "12.5", "7"},
                                                    {"Puits B", "3", "0.000032"}}}});
  Environnement env;
  env.repertoire_temporaire = temporaire.chemin();
  env.programmes["soffice"] = soffice.string();
  for (const char* format : {"xls", "ods"}) {
    const fs::path ecrit = ecrire_par_libreoffice(soffice, source, format, d.chemin());
    ASSERT_TRUE(fs::is_regular_file(ecrit)) << ecrit;
    std::string e;
    auto direct = ouvrir_fichier_classeur(ecrit, &env, e);
    ASSERT_TRUE(direct) << e;
    verifier_cellules(*direct, std::string(format) + " read directly");
    auto converti = ouvrir_par_conversion(ecrit, &env, {}, e);
    ASSERT_TRUE(converti) << e;
    verifier_cellules(*converti, std::string(format) + " converted by soffice");
    EXPECT_EQ(converti->chemin(), ecrit);
    EXPECT_FALSE(reste_un_dossier_de_conversion(temporaire.chemin())) << "conversion folder left behind";
  }
}

// A file the office suite cannot load either: the reason is said, and no
// conversion folder stays.
TEST(ClasseurLibreOffice, ConversionRefuseeLaisseLeDossierPropre) {
  IONARIS_EXIGER_SOFFICE();
  test::DossierTemporaire d, temporaire;
  Environnement env;
  env.repertoire_temporaire = temporaire.chemin();
  env.programmes["soffice"] = test::soffice_reel()->string();
  const fs::path faux = d / "parti.xls";  // gone before the office suite looks
  std::string e;
  EXPECT_FALSE(ouvrir_par_conversion(faux, &env, {}, e));
  EXPECT_NE(e.find("la conversion par LibreOffice a échoué"), std::string::npos) << e;
  EXPECT_FALSE(reste_un_dossier_de_conversion(temporaire.chemin()));
}

}  // namespace
}  // namespace ionaris
