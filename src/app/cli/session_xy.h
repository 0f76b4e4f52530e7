#pragma once
// The XY diagram of a .dia file as the command line draws it: the file read, the
// window's creation state, the saved choices, then the options of the verb.

#include <memory>
#include <optional>
#include <string>

#include "app/cli/cli.h"
#include "app/cli/session_cli.h"
#include "diagrams/Diag_XY.h"

namespace ionaris::cli {

struct SessionXY {
  explicit SessionXY(Contexte& c);
  // Reads the file; false (the message already on standard error) when it cannot.
  bool lire(const std::string& chemin);

  Contexte& contexte;
  SessionCli session;
  IonTable ions;
  Palette palette{};
  DiagramPage page;
  char sep = '.';
  std::unique_ptr<DiagXY> diagramme;
};

// The options the XY verbs share: --x, --y, --units, --logx, --logy, --zoom-all,
// --regression, --meteoric, --group. False with the message on a bad value.
bool lire_demande_xy(Options& opt, DemandeXY& q, std::string* erreur);

}  // namespace ionaris::cli
