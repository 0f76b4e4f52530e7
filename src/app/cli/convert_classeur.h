#pragma once
// ionaris-cli convert for workbooks (.xlsx, .xls, .ods): one sheet read as the
// replace read of the spreadsheet link reads it, questions answered by default.

#include <optional>
#include <string>

#include "app/cli/cli.h"
#include "app/cli/session_cli.h"

namespace ionaris::cli {

struct OptionsClasseur {
  std::optional<std::string> feuille;  // --sheet N, from 1
  std::optional<std::string> unite;    // --unit mg/L|meq/L|mmol/L
  std::optional<std::string> filtre;   // --filtre TEXT
  std::optional<std::string> du;       // --du A
  std::optional<std::string> au;       // --au B
};

// A name the workbook reader takes: .xlsx, .xlsm, .xls or .ods, any case.
bool est_classeur_cli(const std::string& chemin);

// The options' values checked: false with `erreur` for a usage error.
bool verifier_options_classeur(const OptionsClasseur& o, std::string& erreur);

// Reads the sheet into s.doc (then the calculation when the session runs it).
ResultatDia lire_classeur_cli(SessionCli& s, Contexte& c, const std::string& entree, const OptionsClasseur& o);

}  // namespace ionaris::cli
