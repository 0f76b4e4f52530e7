#pragma once
// Fixture folders and throw-away working folders for tests.

#include <filesystem>
#include <string>

namespace ionaris::test {

std::filesystem::path fixtures_locales();     // tests/fixtures
std::filesystem::path fixtures_partagees();   // ../shared/fixtures (may be absent)
std::filesystem::path donnees_source();       // data/

// A fresh empty folder, removed when the object goes.
class DossierTemporaire {
 public:
  DossierTemporaire();
  ~DossierTemporaire();
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;
  const std::filesystem::path& chemin() const { return chemin_; }
  std::filesystem::path operator/(const std::string& nom) const { return chemin_ / nom; }

 private:
  std::filesystem::path chemin_;
};

std::string lire_octets(const std::filesystem::path& p);
void ecrire_octets(const std::filesystem::path& p, const std::string& contenu);

}  // namespace ionaris::test

// Skips the current test when the shared fixtures are not there.
#define IONARIS_EXIGER_FIXTURES_PARTAGEES()                                                   \
  do {                                                                                        \
    if (!std::filesystem::exists(::ionaris::test::fixtures_partagees()))                      \
      GTEST_SKIP() << "shared fixtures absent: " << ::ionaris::test::fixtures_partagees();    \
  } while (0)
