#pragma once
// ionaris-cli convert for text tables (.txt, .csv): the unit of their "#unit="
// line, else the one of --unit; without either the read stops with the
// program's message.

#include <optional>
#include <string>

#include "app/cli/cli.h"
#include "core/fichiers/DiaFile.h"
#include "core/fichiers/import_unite.h"

namespace ionaris::cli {

struct SessionCli;

// --unit takes "mg/L", "meq/L" or "mmol/L"; false (and `erreur` said) for anything else.
bool verifier_unite_texte(const std::optional<std::string>& option,
                          std::optional<UniteImport>& unite, std::string& erreur);

// The full read of a text table into the session's document, the calculation after it.
ResultatDia lire_tableau_cli(SessionCli& s, Contexte& c, const std::string& entree,
                             std::optional<UniteImport> unite);

}  // namespace ionaris::cli
