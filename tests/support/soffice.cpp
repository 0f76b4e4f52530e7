/*
 * Replaces the environment's soffice entry with a nonexistent path, or looks the program up,
 * turning an empty result into nullopt.
 */
#include "support/soffice.h"

#include "core/fichiers/processus.h"

namespace ionaris::test {

void sans_soffice(Environnement& env) {
  env.programmes["soffice"] = "/nonexistent/ionaris-test/soffice";
}

std::optional<std::filesystem::path> soffice_reel() {
  const std::filesystem::path p = trouver_programme("soffice");
  if (p.empty()) return std::nullopt;
  return p;
}

}  // namespace ionaris::test
