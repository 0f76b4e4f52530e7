// ionaris-cli draw ternary: the description's picture of the example, and the
// option that goes with it only.

#include <gtest/gtest.h>

#include "cli/execution_cli.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// Read from the source tree, not from the temporary home, so the tests must not write to it.
std::string exemple() { return (donnees_source() / "exemples" / "exemple.dia").string(); }
std::string anions() {
  return (donnees_source() / "ternaires" / "facies_anions.ternaire.txt").string();
}

TEST(CliTernaire, DrawsTheDescriptionWithItsZoneTextsAndNames) {
  DossierTemporaire home;
  const std::string svg = (home / "t.svg").string();
  // The output name ends in .svg, which keeps the labels searchable as text below.
  const Execution e = lancer(home, {"draw", "ternary", exemple(), "--def", anions(), "-o", svg});
  ASSERT_EQ(e.code, 0) << e.erreurs;
  // The command prints the path it wrote, at the start of standard output.
  EXPECT_EQ(e.sortie.substr(0, svg.size()), svg);
  const std::string texte = lire_octets(svg);
  for (const char* t : {"Faciès anioniques", "HCO3", "SO4", "mixte", "faciès chloruré"})
    EXPECT_NE(texte.find(t), std::string::npos) << t;
}

TEST(CliTernaire, TheDescriptionGoesWithTernaryOnly) {
  DossierTemporaire home;
  const std::string out = (home / "o.png").string();
  struct Cas {
    std::vector<std::string> args;
    int code;
  };
  // Without --def a ternary has nothing to draw, and piper does not accept the option: both are
  // usage errors, code 2. A description that cannot be found is code 1.
  const Cas cas[] = {
      {{"draw", "ternary", exemple(), "-o", out}, 2},
      {{"draw", "piper", exemple(), "--def", anions(), "-o", out}, 2},
      {{"draw", "ternary", exemple(), "--def", (home / "absent.ternaire.txt").string(), "-o", out}, 1},
  };
  for (const Cas& c : cas) {
    const Execution e = lancer(home, c.args);
    EXPECT_EQ(e.code, c.code) << c.args[1] << e.erreurs;
  }
  // The three requests share one output path, so a single check at the end shows that none of them
  // left a file behind.
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace ionaris::test
