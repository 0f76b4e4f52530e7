#pragma once
// What the verbs of ternary diagrams share: the description file named by --def.

#include <any>
#include <string>

#include "app/cli/cli.h"
#include "app/cli/session_cli.h"
#include "core/fichiers/fichier_ternaire.h"

namespace ionaris::cli {

// Reads the description; each quantity the table lacks is said on standard
// error. False (with the message) when the file cannot be read.
bool lire_description(Contexte& c, const SessionCli& s, const std::string& chemin,
                      DescriptionTernaire& d);

// draw ternary: the description in the settings and its legends in the style
// grid, as the window's "Ouvrir" does. False when it cannot be read.
bool appliquer_description(Contexte& c, SessionCli& s, const std::string& chemin,
                           std::any& reglages);

}  // namespace ionaris::cli
