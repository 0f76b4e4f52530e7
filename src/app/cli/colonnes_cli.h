#pragma once
// Columns named on the command line ("A,B,..."), looked up in a table.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ionaris {
class AnalysisTable;
}

namespace ionaris::cli {

// The table positions of the names, in table order; nothing (and the missing
// name on `erreurs`) when one is not a column.
std::optional<std::vector<int>> colonnes_nommees_cli(const AnalysisTable& table, const std::string& liste,
                                                     std::ostream& erreurs, const std::string& verbe);

// The text written as a file of the program would hold it (CR LF lines), or on
// standard output when no file is named. False when the file could not be written.
bool ecrire_sortie(const std::optional<std::string>& fichier, const std::string& texte, std::ostream& sortie,
                   std::ostream& erreurs, const std::string& verbe);

}  // namespace ionaris::cli
