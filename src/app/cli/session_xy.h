#pragma once
// The XY diagram of a .dia file as the command line draws it, through the
// registry's entry: the file read, the window's creation state, the saved
// choices, then the options of the verb.

#include <memory>
#include <optional>
#include <string>

#include "app/cli/cli.h"
#include "app/cli/session_cli.h"
#include "diagrams/Diag_XY.h"
#include "diagrams/registre_diagrammes.h"

namespace ionaris::cli {

struct SessionXY {
  // `nom_cli`: "xy", "durov" or "chadha".
  explicit SessionXY(Contexte& c, const std::string& nom_cli = "xy");
  // Reads the file; false (the message already on standard error) when it cannot.
  bool lire(const std::string& chemin);
  // The drawing of the entry with the settings as they are now.
  ResultatDessin dessiner(char mode, DiagramCanvas& canvas, int largeur, int hauteur);

  Contexte& contexte;
  const EntreeDiagramme& entree;
  SessionCli session;
  IonTable ions;
  DiagramPage page;
  char sep = '.';
  ReglagesXY reglages;
  std::unique_ptr<DiagXY> diagramme;
};

// The options the XY verbs share: --x, --y, --units, --logx, --logy, --zoom-all,
// --regression, --meteoric, --group. False with the message on a bad value.
bool lire_demande_xy(Options& opt, DemandeXY& q, std::string* erreur);

}  // namespace ionaris::cli
