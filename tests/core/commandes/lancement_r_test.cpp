/*
 * Follows an export file to a run of R: finding the program, reading the settings, quoting text as
 * R source, building the command and starting it. The programs are small shell files with or
 * without the right to run, and the start goes through a recorder, so only the last test needs a
 * real R and it is skipped where there is none. lancer_r writes its start script beside the export
 * before it calls the launcher. The output is opened only once the launcher's end callback is
 * called.
 */
#include "core/commandes/lancement_r.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/texte_fichier.h"
#include "core/fichiers/fichiers_etat.h"
#include "core/fichiers/processus.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

// With false the file exists but has no execute bit, which separates a search that only looks for
// a name from one that checks whether the file can run.
void programme_factice(const fs::path& p, bool executable = true) {
  fs::create_directories(p.parent_path());
  test::ecrire_octets(p, "#!/bin/sh\nexit 0\n");
  ::chmod(p.c_str(), executable ? 0755 : 0644);
}

// Folder a has both programs, b and r/bin only R, and c an Rscript that cannot run. Each expected
// answer follows from these differences.
TEST(LancementR, OuEstR) {
  DossierTemporaire d;
  programme_factice(d / "a/Rscript");
  programme_factice(d / "a/R");
  programme_factice(d / "b/R");
  programme_factice(d / "c/Rscript", false);
  programme_factice(d / "r/bin/R");
  const std::string a = (d / "a").string(), b = (d / "b").string(), c = (d / "c").string();
  struct Cas {
    ReglagesR reglages;
    std::string path;
    std::optional<fs::path> attendu;
    // The places tried, in order and up to the one that succeeded. In the first case b comes
    // before a on the PATH and holds R, yet only Rscript is listed: the whole PATH is searched for
    // Rscript before R is considered.
    std::vector<std::string> cherches;
  } cas[] = {
      // On the PATH: Rscript first, then R; a file that cannot run is not taken.
      {{}, b + ":" + a, d / "a/Rscript", {"PATH : Rscript"}},
      {{}, b, d / "b/R", {"PATH : Rscript", "PATH : R"}},
      {{}, c + ":" + b, d / "b/R", {"PATH : Rscript", "PATH : R"}},
      {{}, "", std::nullopt, {"PATH : Rscript", "PATH : R"}},
      // The settings' folder, looked at before the PATH.
      {{(d / "r/bin").string(), "", ""}, a, d / "r/bin/R",
       {(d / "r/bin/Rscript").string(), (d / "r/bin/R").string()}},
      // The program the settings name: in their folder, as a path, or on the PATH.
      {{a, "R", ""}, b, d / "a/R", {(d / "a/R").string()}},
      {{"", (d / "b/R").string(), ""}, a, d / "b/R", {(d / "b/R").string()}},
      {{"", "R", ""}, b, d / "b/R", {"PATH : R"}},
      {{c, "Rscript", ""}, a, std::nullopt, {(d / "c/Rscript").string()}},
  };
  for (const auto& k : cas) {
    std::vector<std::string> cherches;
    // A program named in the settings is not replaced by another. In the last case the one in c
    // cannot run and nothing is found, although the PATH leads to a working Rscript in a.
    EXPECT_EQ(trouver_r(k.reglages, k.path, &cherches), k.attendu) << k.path << " " << k.reglages.programme;
    EXPECT_EQ(cherches, k.cherches) << k.path << " " << k.reglages.programme;
  }
}

TEST(LancementR, ReglagesDuFichierDeLaMaison) {
  DossierTemporaire home;
  Environnement env;
  env.repertoire_programme = home.chemin();
  // Without a settings file the reading does not fail and the program name is simply empty.
  EXPECT_TRUE(lire_reglages_r(env).programme.empty());
  MessageCatalogue m;
  auto lignes = modele_reglages_r(m);
  // Checked before the writes below, which use subscripts 3 to 5: the R folder, the program and
  // the scripts folder.
  ASSERT_EQ(lignes.size(), 6u);
  // The outer blanks must be gone when the line is read back, or the folder would not be found.
  lignes[3] = " /opt/R/bin ";
  lignes[4] = "Rscript";
  lignes[5] = "/home/moi/scripts";
  ASSERT_TRUE(ecrire_lignes(env.chemin(fichier_R_script), lignes));
  const ReglagesR r = lire_reglages_r(env);
  EXPECT_EQ(r.dossier_r, "/opt/R/bin");
  EXPECT_EQ(r.programme, "Rscript");
  EXPECT_EQ(r.dossier_scripts, "/home/moi/scripts");
}

// Quotes and backslashes get a backslash, and control characters become \x with two hex digits, so
// a line feed is \x0A and no text can end the literal or its line. Dollars, backquotes and accents
// mean nothing special inside an R string and stay as they are. A NUL is dropped, since R strings
// cannot hold one.
TEST(LancementR, ChainesR) {
  struct Cas {
    std::string texte, attendu;
  } cas[] = {
      {"NA", "\"NA\""},
      {"a\"b", "\"a\\\"b\""},
      {"C:\\R\\", "\"C:\\\\R\\\\\""},
      {"x\ny\tz", "\"x\\x0Ay\\x09z\""},
      {"\")\nsystem(\"rm -rf ~\")\n#", "\"\\\")\\x0Asystem(\\\"rm -rf ~\\\")\\x0A#\""},
      {"$(id) `id` 'q'", "\"$(id) `id` 'q'\""},
      {"données", "\"données\""},
      {std::string("a\0b", 3), "\"ab\""},
  };
  for (const auto& c : cas) EXPECT_EQ(chaine_r(c.texte), c.attendu) << c.texte;
}

// Rscript takes the script as a plain argument. R itself needs --file=, and the other options keep
// it from loading or saving a workspace and from printing its banner.
TEST(LancementR, CommandeSelonLeProgramme) {
  EXPECT_EQ(commande_r("/usr/bin/Rscript", "/d/ionaris_R.R"), (std::vector<std::string>{"/usr/bin/Rscript", "/d/ionaris_R.R"}));
  EXPECT_EQ(commande_r("/usr/bin/R", "/d/ionaris_R.R"),
            (std::vector<std::string>{"/usr/bin/R", "--no-save", "--no-restore", "--quiet", "--file=/d/ionaris_R.R"}));
}

// Takes the place of the process launcher: it notes each request, keeps the end callback for the
// test to call, and answers whether the start succeeded. The returned function points back to this
// object, which therefore has to outlive it.
struct Enregistreur {
  std::vector<LancementR> lancements;
  std::function<void(int)> fin;
  bool demarre = true;
  LanceurR lanceur() {
    return [this](const LancementR& l, std::function<void(int)> f) {
      lancements.push_back(l);
      fin = std::move(f);
      return demarre;
    };
  }
};

TEST(LancementR, LanceRSurLExportEtMontreSaSortieALaFin) {
  DossierTemporaire home, sorties;
  programme_factice(home / "bin/Rscript");
  Environnement env;
  env.repertoire_programme = home.chemin();
  MessageCatalogue m;
  DemandeR d;
  d.fichier_export = sorties / "presse_papier.txt";
  d.marqueur = "-999";
  d.format = FormatR::a;
  test::ecrire_octets(d.fichier_export, "pH\nS1\t7.1\n");
  test::InteractionScriptee ui;
  Enregistreur e;
  // No settings file exists in this home, so the program is found through the search path passed
  // here.
  ASSERT_TRUE(lancer_r(env, ui, m, d, (home / "bin").string(), e.lanceur()));
  ASSERT_EQ(e.lancements.size(), 1u);
  const LancementR& l = e.lancements[0];
  // The script, the working folder and the output file all come from the folder of the export, not
  // from the program's own.
  EXPECT_EQ(l.argv, (std::vector<std::string>{(home / "bin/Rscript").string(), (sorties / "ionaris_R.R").string()}));
  EXPECT_EQ(l.dossier, sorties.chemin());
  EXPECT_EQ(l.journal, sorties / "ionaris_R.txt");
  const std::string script = test::lire_octets(sorties / "ionaris_R.R");
  // The folder is written into the script as a quoted R string, the same way as the marker below.
  EXPECT_NE(script.find("setwd(" + chaine_r(sorties.chemin().string()) + ")"), std::string::npos) << script;
  EXPECT_NE(script.find("marqueur <- \"-999\""), std::string::npos);
  EXPECT_NE(script.find("fileEncoding = \"CP1252\""), std::string::npos);
  // Nothing is opened before R ends; then its output.
  EXPECT_TRUE(ui.ouverts.empty());
  // Plays the end of R with status 0. Until this call the recorder merely holds the callback, so
  // the check above sees the state while R would still be running.
  e.fin(0);
  EXPECT_EQ(ui.ouverts, std::vector<std::string>{l.journal.string()});
}

TEST(LancementR, RIntrouvableOuQuiNeDemarrePas) {
  DossierTemporaire home, sorties;
  Environnement env;
  env.repertoire_programme = home.chemin();
  MessageCatalogue m;
  DemandeR d;
  d.fichier_export = sorties / "presse_papier.txt";
  test::ecrire_octets(d.fichier_export, "x\n");
  {
    test::InteractionScriptee ui;
    Enregistreur e;
    // The search path names a folder that was never created, and there are no settings, so the
    // search fails before the launcher is reached.
    EXPECT_FALSE(lancer_r(env, ui, m, d, (home / "vide").string(), e.lanceur()));
    EXPECT_TRUE(e.lancements.empty());
    ASSERT_EQ(ui.informations.size(), 1u);
    // The message names where R was looked for and the settings file.
    for (const std::string morceau : {"PATH : Rscript", "PATH : R", fichier_R_script})
      EXPECT_NE(ui.informations[0].find(morceau), std::string::npos) << ui.informations[0];
  }
  {
    programme_factice(home / "bin/R");
    test::InteractionScriptee ui;
    Enregistreur e;
    // The program is found this time but the launcher reports that it did not start. The message
    // must then name the program that was tried.
    e.demarre = false;
    EXPECT_FALSE(lancer_r(env, ui, m, d, (home / "bin").string(), e.lanceur()));
    ASSERT_EQ(ui.informations.size(), 1u);
    EXPECT_NE(ui.informations[0].find((home / "bin/R").string()), std::string::npos);
  }
  {
    // A folder that cannot take the start script: said, R not started.
    programme_factice(home / "bin/R");
    test::InteractionScriptee ui;
    Enregistreur e;
    // "absent" is not created, so the start script has nowhere to go. It is written before R is
    // started, hence no request reaches the recorder.
    d.fichier_export = sorties / "absent" / "presse_papier.txt";
    EXPECT_FALSE(lancer_r(env, ui, m, d, (home / "bin").string(), e.lanceur()));
    EXPECT_TRUE(e.lancements.empty());
    EXPECT_EQ(ui.informations.size(), 1u);
  }
}

// The start script run by the real R, in a folder whose name holds quotes, a
// backslash, a dollar and an accent: the export is read with its row names,
// missing values and accented header, and the person's script runs.
TEST(LancementR, LeVraiRLitLExport) {
  const fs::path rscript = trouver_programme("Rscript");
  // Skipped rather than failed, as a machine without R can still run the other tests.
  if (rscript.empty()) GTEST_SKIP() << "Rscript is not installed (r-base-core)";
  DossierTemporaire d;
  const fs::path dossier = d / "export \"R\" 'x' $(id) \\ é";
  fs::create_directories(dossier);
  DemandeR demande;
  demande.fichier_export = dossier / "presse_papier.txt";
  demande.marqueur = "-999";
  demande.format = FormatR::a;
  // Layout a: no header over the index column; the file in CP1252 as the export writes it.
  ASSERT_TRUE(ecrire_lignes(demande.fichier_export, {"Libellé\tpH\tNO3", "S1\tsource\t7.1\t-999", "S2\tpuits\t7.3\t12.5"}));
  const fs::path script = dossier / "mon script.R";
  // Reads only names that the start script has to supply, eaux for the table and format_export for
  // the layout. The result goes to a relative path, so it also shows that the working folder was
  // set.
  test::ecrire_octets(script,
                      "writeLines(c(rownames(eaux), colnames(eaux), format(sum(eaux$pH)), sum(is.na(eaux$NO3)), "
                      "format_export), 'lu.txt')\n");
  // Has to be set before the start script is generated, because that text is what brings in the
  // person's script.
  demande.script = script.string();
  const fs::path demarrage = dossier / fichier_demarrage_r;
  test::ecrire_octets(demarrage, script_demarrage_r(demande, "CP1252"));
  // A limit of two minutes keeps an R that hangs from blocking the whole test run.
  const auto statut = executer_programme(commande_r(rscript, demarrage), std::chrono::seconds(120));
  ASSERT_EQ(statut, 0);
  const auto lu = lire_lignes(dossier / "lu.txt");
  ASSERT_TRUE(lu);
  // S1 and S2 became row names and not a column. 7.1 + 7.3 gives 14.4, and the single missing NO3
  // is the -999 of the first row, recognised through the marker.
  EXPECT_EQ(*lu, (std::vector<std::string>{"S1", "S2", "Libellé", "pH", "NO3", "14.4", "1", "a"}));
  // The person's script draws nothing, so this file comes from the start script.
  EXPECT_TRUE(fs::exists(dossier / fichier_graphiques_r));
}

}  // namespace
}  // namespace ionaris
