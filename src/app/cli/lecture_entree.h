#pragma once
// The input of a verb read by the reader its kind calls for, as convert reads
// it: a workbook (first sheet), a text table (unit from its "#unit=" line), else
// a .dia file.

#include <string>

#include "app/cli/cli.h"
#include "app/cli/session_cli.h"

namespace ionaris::cli {

ResultatDia lire_entree(SessionCli& s, Contexte& c, const std::string& entree);

}  // namespace ionaris::cli
