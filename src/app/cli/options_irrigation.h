#pragma once
// The options the irrigation verbs share: --conductivity measured|computed and
// --y sar|na|esp.

#include <optional>
#include <string>

#include "diagrams/Graph_divers_eaux.h"

namespace ionaris::cli {

std::optional<SourceConductivite> source_conductivite(const std::string& nom);
std::optional<GrandeurSodium> grandeur_sodium(const std::string& nom);

}  // namespace ionaris::cli
