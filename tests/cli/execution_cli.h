#pragma once
// Runs ionaris-cli in-process with a home of the test's own, and keeps what it said.

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "support/dossiers.h"

namespace ionaris::test {

struct Execution {
  int code;
  std::string sortie;
  std::string erreurs;
};

inline Execution lancer(const DossierTemporaire& home, std::vector<std::string> args) {
  args.insert(args.begin(), {"--home", home.chemin().string()});
  std::ostringstream out, err;
  int code = cli::executer(args, std::string(IONARIS_BINARY_DIR) + "/src/app", out, err);
  return {code, out.str(), err.str()};
}

}  // namespace ionaris::test
