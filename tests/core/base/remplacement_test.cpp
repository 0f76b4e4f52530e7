// Writing over a file keeps what the user had: permissions, read-only files,
// links, special files; temporary files never outlive a write, killed or not.

#include "core/base/remplacement.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "support/dossiers.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;

bool ecrire(const fs::path& p, std::string_view octets, std::string* erreur = nullptr) {
  return remplacer_fichier(p, {octets}, erreur);
}

int temporaires(const fs::path& dossier) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dossier))
    if (e.path().filename().string().find(".tmp") != std::string::npos) ++n;
  return n;
}

mode_t mode_de(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 07777;
}

TEST(Remplacement, PermissionsGardeesEtLectureSeuleNonRemplacee) {
  test::DossierTemporaire d;
  for (const mode_t mode : {0600, 0640, 0755}) {
    const fs::path f = d / ("f" + std::to_string(mode));
    test::ecrire_octets(f, "ancien");
    ::chmod(f.c_str(), mode);
    ASSERT_TRUE(ecrire(f, "nouveau"));
    EXPECT_EQ(test::lire_octets(f), "nouveau");
    EXPECT_EQ(mode_de(f), mode);
  }
  const fs::path lecture_seule = d / "lecture_seule.dia";
  test::ecrire_octets(lecture_seule, "à garder");
  ::chmod(lecture_seule.c_str(), 0444);
  std::string erreur;
  EXPECT_FALSE(ecrire(lecture_seule, "écrasé", &erreur));
  EXPECT_NE(erreur.find("lecture seule"), std::string::npos) << erreur;
  EXPECT_EQ(test::lire_octets(lecture_seule), "à garder");
  EXPECT_EQ(temporaires(d.chemin()), 0);
}

TEST(Remplacement, LienEcritJusquASaCibleEtFichiersSpeciaux) {
  test::DossierTemporaire d;
  fs::create_directories(d / "ailleurs");
  const fs::path cible = d / "ailleurs" / "vrai.dia";
  test::ecrire_octets(cible, "ancien");
  fs::create_symlink("ailleurs/vrai.dia", d / "lien.dia");
  ASSERT_TRUE(ecrire(d / "lien.dia", "nouveau"));
  EXPECT_TRUE(fs::is_symlink(d / "lien.dia"));
  EXPECT_EQ(test::lire_octets(cible), "nouveau");
  // A dangling link gets its target created.
  fs::create_symlink("ailleurs/neuf.dia", d / "pendant.dia");
  ASSERT_TRUE(ecrire(d / "pendant.dia", "neuf"));
  EXPECT_EQ(test::lire_octets(d / "ailleurs" / "neuf.dia"), "neuf");

  ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0600), 0);
  fs::create_directories(d / "dossier");
  struct Cas {
    fs::path chemin;
    bool ecrit;
    const char* raison;
  };
  const Cas cas[] = {
      {"/dev/full", false, "No space left on device"},
      {"/dev/null", true, ""},
      {d / "fifo", false, "No such device or address"},  // nobody reads it: no wait
      {d / "dossier", false, "Is a directory"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.chemin.string());
    std::string erreur;
    EXPECT_EQ(ecrire(c.chemin, std::string(100000, 'x'), &erreur), c.ecrit);
    EXPECT_NE(erreur.find(c.raison), std::string::npos) << erreur;
  }
  // Neither replaced by a regular file.
  EXPECT_TRUE(fs::is_fifo(d / "fifo"));
  EXPECT_TRUE(fs::is_character_file("/dev/full"));
  EXPECT_EQ(temporaires(d.chemin()), 0);
}

// A child process writes a large file over `f` and is sent `signal` while its
// temporary file exists; true when the signal came in time.
bool tuer_pendant_ecriture(const fs::path& dossier, const fs::path& f, int signal) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    static const std::string bloc(1 << 20, 'z');
    std::vector<std::string_view> morceaux(32, bloc);
    remplacer_fichier(f, morceaux);
    ::_exit(0);
  }
  bool pris = false;
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!pris && std::chrono::steady_clock::now() < fin) {
    if (temporaires(dossier) > 0) {
      ::kill(pid, signal);
      pris = true;
    }
    int statut = 0;
    if (!pris && ::waitpid(pid, &statut, WNOHANG) == pid) return false;
  }
  int statut = 0;
  ::waitpid(pid, &statut, 0);
  return pris && WIFSIGNALED(statut);
}

TEST(Remplacement, AucunTemporaireNeResteApresUnSignal) {
  test::DossierTemporaire d;
  const fs::path f = d / "table.dia";
  int pris = 0;
  for (int essai = 0; essai < 24; ++essai) {
    test::ecrire_octets(f, "ancien");
    const int signal = essai % 2 ? SIGTERM : SIGINT;
    if (tuer_pendant_ecriture(d.chemin(), f, signal)) {
      ++pris;
      EXPECT_EQ(test::lire_octets(f), "ancien") << "signal " << signal;
    }
    EXPECT_EQ(temporaires(d.chemin()), 0) << "signal " << signal;
  }
  EXPECT_GT(pris, 0) << "no signal came during a write";
}

TEST(Remplacement, LesRestesDUnProcessusTueSontEnlevesALEcritureSuivante) {
  test::DossierTemporaire d;
  const fs::path f = d / "table.dia";
  test::ecrire_octets(f, "ancien");
  bool pris = false;
  for (int essai = 0; essai < 10 && !pris; ++essai) pris = tuer_pendant_ecriture(d.chemin(), f, SIGKILL);
  ASSERT_TRUE(pris);
  EXPECT_EQ(temporaires(d.chemin()), 1);  // SIGKILL leaves it
  // A temporary of a running process (this one) is never touched.
  const fs::path vivant = d / (prefixe_temporaire(f) + std::to_string(::getpid()) + "-1");
  test::ecrire_octets(vivant, "en cours");
  ASSERT_TRUE(ecrire(f, "nouveau"));
  EXPECT_EQ(test::lire_octets(f), "nouveau");
  EXPECT_EQ(temporaires(d.chemin()), 1);
  EXPECT_TRUE(fs::exists(vivant));
}

// Written piece by piece: the old file stays whole until the end, and a
// write left unfinished (a stopped run) leaves it and no temporary file.
TEST(Remplacement, ProgressifRemplaceALaFinOuRien) {
  test::DossierTemporaire d;
  const fs::path f = d / "resume.pq";
  const std::string bloc(3 << 20, 'r');  // past the point where the kernel is asked to write
  for (bool fini : {false, true}) {
    test::ecrire_octets(f, "ancien");
    {
      RemplacementProgressif r(f);
      for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(r.ajouter(bloc));
        EXPECT_EQ(test::lire_octets(f), "ancien");
      }
      ASSERT_TRUE(r.ajouter("fin"));
      if (fini) {
        EXPECT_TRUE(r.terminer());
        EXPECT_FALSE(r.terminer());  // once
      }
    }
    EXPECT_EQ(test::lire_octets(f), fini ? bloc + bloc + bloc + bloc + "fin" : "ancien") << fini;
    EXPECT_EQ(temporaires(d.chemin()), 0) << fini;
  }
  // A file that is not replaced takes no piece and says why at the end.
  ::chmod(f.c_str(), 0444);
  RemplacementProgressif r(f);
  EXPECT_FALSE(r.ajouter("x"));
  std::string erreur;
  EXPECT_FALSE(r.terminer(&erreur));
  EXPECT_NE(erreur.find("lecture seule"), std::string::npos) << erreur;
}

// Pieces written at their places from several threads, the last first, make
// the file; a device has no places and says so.
TEST(Remplacement, ProgressifAChaquePlace) {
  test::DossierTemporaire d;
  const fs::path f = d / "out.pqo";
  const std::vector<std::string> pieces = {std::string(1 << 20, 'a'), "bb", std::string(5000, 'c')};
  {
    RemplacementProgressif r(f);
    std::vector<std::thread> fils;
    uint64_t place = 0;
    std::vector<uint64_t> places;
    for (const auto& p : pieces) places.push_back(std::exchange(place, place + p.size()));
    for (size_t k = pieces.size(); k-- > 0;)
      fils.emplace_back([&, k] { EXPECT_TRUE(r.ecrire_a(places[k], pieces[k])); });
    for (auto& t : fils) t.join();
    ASSERT_TRUE(r.terminer());
  }
  EXPECT_EQ(test::lire_octets(f), pieces[0] + pieces[1] + pieces[2]);
  RemplacementProgressif nul("/dev/null");
  EXPECT_FALSE(nul.ecrire_a(10, "x"));
  std::string erreur;
  EXPECT_FALSE(nul.terminer(&erreur));
  EXPECT_NE(erreur.find("Illegal seek"), std::string::npos) << erreur;
}

}  // namespace
}  // namespace ionaris
