/*
 * Gives tests their fixture paths, fixed at build time by macros, a scratch folder tied to an
 * object's lifetime, and whole-file reads and writes in binary mode.
 */
#include "support/dossiers.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace ionaris::test {

namespace fs = std::filesystem;

fs::path fixtures_locales() { return IONARIS_TEST_FIXTURES; }
fs::path fixtures_partagees() { return IONARIS_SHARED_FIXTURES; }
fs::path donnees_source() { return IONARIS_SOURCE_DATA_DIR; }

DossierTemporaire::DossierTemporaire() {
  static std::atomic<int> compteur{0};
  std::random_device rd;
  for (;;) {
    chemin_ = fs::temp_directory_path() /
              ("ionaris-test-" + std::to_string(getpid()) + "-" + std::to_string(compteur++) + "-" +
               std::to_string(rd() % 100000));
    // create_directory returns false when the folder already exists, so a name clash draws another
    // name; other failures throw.
    if (fs::create_directory(chemin_)) break;
  }
}

DossierTemporaire::~DossierTemporaire() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(chemin_, ec);
}

std::string lire_octets(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void ecrire_octets(const fs::path& p, const std::string& contenu) {
  std::ofstream f(p, std::ios::binary);
  f << contenu;
}

}  // namespace ionaris::test
