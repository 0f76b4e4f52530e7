// Hostile inputs for the readers: what is not a regular file is refused at
// once, and nothing past the cap is read.

#include "core/base/lecture_bornee.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/base/texte_fichier.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;

TEST(LectureBornee, EntreesHostilesRefuseesAvecLeurRaison) {
  test::DossierTemporaire d;
  ASSERT_EQ(::mkfifo((d / "fifo").c_str(), 0600), 0);
  fs::create_directories(d / "dossier");
  test::ecrire_octets(d / "gros.txt", std::string(2048, 'x'));
  test::ecrire_octets(d / "juste.txt", std::string(1024, 'y'));
  struct Cas {
    fs::path chemin;
    bool lu;
    const char* raison;
  };
  const Cas cas[] = {
      {"/dev/zero", false, "pas un fichier ordinaire"},
      {"/dev/urandom", false, "pas un fichier ordinaire"},
      {d / "fifo", false, "pas un fichier ordinaire"},  // no writer: no wait either
      {d / "dossier", false, "dossier"},
      {d / "absent.txt", false, "introuvable"},
      {d / "gros.txt", false, "trop grand"},
      {d / "juste.txt", true, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.chemin.string());
    std::string octets, erreur;
    EXPECT_EQ(lire_fichier_borne(c.chemin, 1024, octets, erreur), c.lu);
    EXPECT_NE(erreur.find(c.raison), std::string::npos) << erreur;
    EXPECT_EQ(octets.size(), c.lu ? 1024u : 0u);
  }
  // The text reader of every program file goes the same way.
  std::string erreur;
  EXPECT_FALSE(lire_texte("/dev/zero", nullptr, &erreur));
  EXPECT_NE(erreur.find("pas un fichier ordinaire"), std::string::npos);
  EXPECT_FALSE(lire_texte(d / "fifo", nullptr, &erreur));
}

}  // namespace
}  // namespace ionaris
