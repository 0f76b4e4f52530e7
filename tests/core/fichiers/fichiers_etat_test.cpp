/*
 * Checks the small text files that keep state between runs: the recent-file list, the one-line
 * settings and the shortening of paths for display. The fixture points the environment at a
 * temporary folder, so the functions under test and the assertions meet on the same files there.
 * Tests of the list compare two views, the five slots in memory and the lines on disk, which
 * differ on purpose after an addition. The one-line helpers are tried on absent, empty and short
 * files, and on writes that are refused or fail.
 */
#include "core/fichiers/fichiers_etat.h"

#include <gtest/gtest.h>

#include "core/Environnement.h"
#include "core/base/texte_fichier.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::ecrire_octets;

// GoogleTest builds a new fixture for each test, so each starts with an empty home and no state
// file.
class EtatTest : public ::testing::Test {
 protected:
  DossierTemporaire home;
  Environnement env;
  void SetUp() override { env.repertoire_programme = home.chemin(); }
  // A data file that exists, so that the recent list keeps it.
  std::string donnee(const std::string& nom) {
    ecrire_octets(home / nom, "x");
    return (home / nom).string();
  }
  // The file must exist, since the optional is dereferenced without a check.
  std::vector<std::string> recents_sur_disque() const {
    return *lire_lignes(home / "~ionaris.~rvr");
  }
};

// Duplicates are removed before the list is cut to five: the second "/a" takes no slot, so "/e"
// still gets in and "/f" and "/g" fall out. Loading keeps these paths without asking that they
// exist, whereas an addition filters what it writes.
TEST_F(EtatTest, ChargerGardeLesCinqPremieresDistinctesEtReecritCinqLignes) {
  ecrire_octets(home / "~ionaris.~rvr", "/a\r\n/b\r\n/a\r\n/c\r\n/d\r\n/e\r\n/f\r\n/g\r\n");
  ListeRecents r(env);
  r.charger_recents();
  EXPECT_EQ(r.entrees(), (std::array<std::string, 5>{"/a", "/b", "/c", "/d", "/e"}));
  EXPECT_EQ(recents_sur_disque(), (std::vector<std::string>{"/a", "/b", "/c", "/d", "/e"}));
}

// Loading writes back five lines, blank ones included, while an addition writes only as many lines
// as there are existing files.
TEST_F(EtatTest, ChargerUnFichierCourtCompleteParDesEntreesVides) {
  ecrire_octets(home / "~ionaris.~rvr", "/a\n/a\n/b\n");
  ListeRecents r(env);
  r.charger_recents();
  EXPECT_EQ(r.entrees(), (std::array<std::string, 5>{"/a", "/b", "", "", ""}));
  EXPECT_EQ(recents_sur_disque(), (std::vector<std::string>{"/a", "/b", "", "", ""}));
}

TEST_F(EtatTest, ChargerSansFichierNeCreeRien) {
  ListeRecents r(env);
  r.charger_recents();
  EXPECT_EQ(r.entree(0), "");
  EXPECT_FALSE(fs::exists(home / "~ionaris.~rvr"));
}

TEST_F(EtatTest, AjouterPlaceEnTeteEtLeSixiemeFaitTomberLeCinquieme) {
  ListeRecents r(env);
  std::vector<std::string> f;
  for (int i = 1; i <= 6; ++i) f.push_back(donnee("f" + std::to_string(i) + ".dia"));
  for (const auto& p : f) r.ajouter_recent(p);
  EXPECT_EQ(r.entrees(), (std::array<std::string, 5>{f[5], f[4], f[3], f[2], f[1]}));
  EXPECT_EQ(recents_sur_disque(), (std::vector<std::string>{f[5], f[4], f[3], f[2], f[1]}));
}

// Adding a path again does not move it to the front: after the second "a" and the second "c" the
// order is still c, b, a.
TEST_F(EtatTest, UnCheminDejaDansLaListeGardeSaPlace) {
  ListeRecents r(env);
  auto a = donnee("a.dia"), b = donnee("b.dia"), c = donnee("c.dia");
  r.ajouter_recent(a);
  r.ajouter_recent(b);
  r.ajouter_recent(c);
  r.ajouter_recent(a);
  r.ajouter_recent(c);
  EXPECT_EQ(r.entrees(), (std::array<std::string, 5>{c, b, a, "", ""}));
  EXPECT_EQ(recents_sur_disque(), (std::vector<std::string>{c, b, a}));
}

TEST_F(EtatTest, AjouterNeReecritQueLesFichiersQuiExistent) {
  ListeRecents r(env);
  auto a = donnee("a.dia");
  std::string disparu = (home / "disparu.dia").string();
  r.ajouter_recent(disparu);
  r.ajouter_recent(a);
  // The vanished file keeps its place in memory but leaves the file.
  EXPECT_EQ(r.entree(1), disparu);
  EXPECT_EQ(recents_sur_disque(), (std::vector<std::string>{a}));
}

TEST_F(EtatTest, AjouterApresChargement) {
  auto a = donnee("a.dia"), b = donnee("b.dia");
  ecrire_octets(home / "~ionaris.~rvr", a + "\r\n");
  ListeRecents r(env);
  r.charger_recents();
  r.ajouter_recent(b);
  EXPECT_EQ(r.entrees(), (std::array<std::string, 5>{b, a, "", "", ""}));
  EXPECT_EQ(recents_sur_disque(), (std::vector<std::string>{b, a}));
}

// An index past the end falls back on the last line: 3 and 5 both give "Rscript" in a file of
// three lines. An absent or empty file gives an empty string.
TEST_F(EtatTest, LireLigneNumeroteeDepuisZeroSinonLaDerniere) {
  ecrire_octets(home / "rep_nom_R_script.txt", "titre\r\n/usr/bin\r\nRscript\r\n");
  struct Cas {
    int n;
    const char* attendu;
  };
  for (Cas c : {Cas{0, "titre"}, Cas{1, "/usr/bin"}, Cas{2, "Rscript"}, Cas{3, "Rscript"},
                Cas{5, "Rscript"}})
    EXPECT_EQ(lire_ligne(env, fichier_R_script, c.n), c.attendu) << c.n;
  EXPECT_EQ(lire_ligne(env, "absent.txt", 0), "");
  ecrire_octets(home / "vide.txt", "");
  EXPECT_EQ(lire_ligne(env, "vide.txt", 2), "");
}

// The default serves for a missing file, an empty one and an empty first line. In the last case
// the second line is not taken instead.
TEST_F(EtatTest, LirePremiereLigneOuDefaut) {
  EXPECT_EQ(lire_premiere_ligne(env, fichier_ternaire, "defaut.ternaire.txt"),
            "defaut.ternaire.txt");
  ecrire_octets(home / "~ionaris.~ter", "");
  EXPECT_EQ(lire_premiere_ligne(env, fichier_ternaire, "d"), "d");
  ecrire_octets(home / "~ionaris.~ter", "\r\nsecond\r\n");
  EXPECT_EQ(lire_premiere_ligne(env, fichier_ternaire, "d"), "d");
  ecrire_octets(home / "~ionaris.~ter", "zones.ternaire.txt\r\nsecond\r\n");
  EXPECT_EQ(lire_premiere_ligne(env, fichier_ternaire, "d"), "zones.ternaire.txt");
}

TEST_F(EtatTest, EcrireLigneRemplaceLeFichier) {
  test::InteractionScriptee ui;
  ecrire_octets(home / "~ionaris.~t", "ancien\r\nplusieurs\r\n");
  EXPECT_TRUE(ecrire_ligne(env, ui, fichier_ternaire_t, "/home/u/zones éaux.ternaire.txt"));
  EXPECT_EQ(*lire_lignes(home / "~ionaris.~t"),
            (std::vector<std::string>{"/home/u/zones éaux.ternaire.txt"}));
  EXPECT_EQ(ui.bips, 0);
}

// A refusal, in either letter case, returns false in silence and leaves the old content; the beep
// is kept for a write that fails.
TEST_F(EtatTest, EcrireLigneRefuseLeLecteurDeDisquette) {
  test::InteractionScriptee ui;
  ecrire_octets(home / "~ionaris.~ter", "garde\r\n");
  for (const char* t : {"a:\\zones.txt", "A:\\zones.txt"}) {
    EXPECT_FALSE(ecrire_ligne(env, ui, fichier_ternaire, t));
    EXPECT_EQ(lire_premiere_ligne(env, fichier_ternaire, ""), "garde");
  }
  EXPECT_EQ(ui.bips, 0);
}

TEST_F(EtatTest, EcrireLigneEchoueBipe) {
  test::InteractionScriptee ui;
  // The folder does not exist and is not created, so the file cannot be opened for writing.
  env.repertoire_programme = home / "absent";
  EXPECT_FALSE(ecrire_ligne(env, ui, fichier_ternaire, "x"));
  EXPECT_EQ(ui.bips, 1);
}

TEST_F(EtatTest, CheminCourt) {
  auto court = donnee("f.dia");
  auto dossier = home / "un dossier très long";
  fs::create_directories(dossier);
  ecrire_octets(dossier / "données.dia", "x");
  std::string long_ = (dossier / "données.dia").string();
  EXPECT_EQ(chemin_court("  " + court + "  ", 500), court);
  // A path exactly as long as the limit is kept whole.
  EXPECT_EQ(chemin_court(court, static_cast<int>(court.size())), court);
  // The short form is the first three characters, then ".../" and the file name: 3 + 4 + 11 = 18
  // characters here.
  EXPECT_EQ(chemin_court(long_, 20), long_.substr(0, 3) + ".../données.dia");
  // A path that does not exist gives an empty string, however generous the limit.
  EXPECT_EQ(chemin_court((home / "absent.dia").string(), 500), "");
  EXPECT_EQ(chemin_court("", 500), "");
}

TEST_F(EtatTest, CheminCourtCompteDesCaracteresPasDesOctets) {
  auto dossier = home / "é";
  fs::create_directories(dossier);
  ecrire_octets(dossier / "ü.dia", "x");
  std::string p = (dossier / "ü.dia").string();
  int caracteres = static_cast<int>(p.size()) - 2;  // two 2-byte characters
  EXPECT_EQ(chemin_court(p, caracteres), p);
  // One character less than the length is enough to trigger the shortening. A count in bytes would
  // already have shortened the path on the line before.
  EXPECT_EQ(chemin_court(p, caracteres - 1), p.substr(0, 3) + ".../ü.dia");
  // A path starting with multi-byte characters is cut on whole characters.
  fs::path racine = home / "ééé";
  fs::create_directories(racine);
  ecrire_octets(racine / "x.dia", "x");
  fs::path ancien = fs::current_path();
  // Only a relative path can begin with the accented letters, so the working directory moves to
  // the home for one call. It belongs to the whole process and is put back before the temporary
  // folder goes.
  fs::current_path(home.chemin());
  // The limit decides whether to shorten but does not bound the result: the 9 characters exceed 5,
  // and the short form has 12.
  EXPECT_EQ(chemin_court("ééé/x.dia", 5), "ééé.../x.dia");
  fs::current_path(ancien);
}

}  // namespace
}  // namespace ionaris
