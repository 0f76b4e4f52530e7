#pragma once
// The options of the irrigation verbs: --conductivity measured|computed, and for
// draw riverside|wilcox|wilcox-log also --y sar|na|esp.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/cli/cli.h"
#include "diagrams/Graph_divers_eaux.h"
#include "diagrams/registre_diagrammes.h"

namespace ionaris::cli {

std::optional<SourceConductivite> source_conductivite(const std::string& nom);
std::optional<GrandeurSodium> grandeur_sodium(const std::string& nom);

// What a diagram's own options do to its settings; nothing for diagrams without.
using OptionsPropres = std::function<void(Reglages&)>;
// Takes the diagram's own options out of `opt`; nothing (the message on
// `erreurs`) for a value it does not know.
std::optional<OptionsPropres> options_propres(const std::string& diagramme, Options& opt, std::string* erreur);

}  // namespace ionaris::cli
