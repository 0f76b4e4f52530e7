/*
 * Finds an executable PHREEQC, trying the environment variable before the build folder, and gives
 * the database path without checking that it exists.
 */
#include "support/phreeqc_reel.h"

#include <unistd.h>

#include <cstdlib>

#include "support/dossiers.h"

namespace ionaris::test {

namespace fs = std::filesystem;

fs::path phreeqc_reel() {
  std::error_code ec;
  const char* v = std::getenv("IONARIS_PHREEQC");
  // An unset, empty or unusable variable falls through to the built copy.
  if (v && *v && fs::is_regular_file(v, ec) && ::access(v, X_OK) == 0) return v;
  const fs::path construit = fs::path(IONARIS_BINARY_DIR) / "phreeqc" / "phreeqc";
  if (fs::is_regular_file(construit, ec) && ::access(construit.c_str(), X_OK) == 0)
    return construit;
  return {};
}

fs::path base_wateq4f() { return fixtures_partagees() / "phreeqc" / "wateq4f.dat"; }

}  // namespace ionaris::test
