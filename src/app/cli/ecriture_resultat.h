#pragma once
// The text a verb produces, into the file named by -o (or standard output for
// "-"), with a message naming the file when it cannot be written.

#include <string>

#include "app/cli/cli.h"

namespace ionaris::cli {

int ecrire_resultat(Contexte& c, const std::string& chemin, const std::string& texte);

}  // namespace ionaris::cli
