#pragma once
// Runs ionaris-cli in-process with a home of the test's own, and keeps what it said.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/cli/cli.h"
#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/fichiers/DiaFile.h"
#include "core/table/Document.h"
#include "support/InteractionScriptee.h"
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

// The document written as the .dia file `nom` of the folder; its path.
inline std::string ecrire_document(const DossierTemporaire& d, const Document& doc, const std::string& nom) {
  Environnement env;
  env.repertoire_programme = d.chemin();
  InteractionScriptee ui;
  MessageCatalogue m;
  DiaFile dia(env, ui, m);
  const std::string chemin = (d / nom).string();
  EXPECT_EQ(dia.ecrire_dia(doc, chemin), ResultatDia::ecrit);
  return chemin;
}

}  // namespace ionaris::test
