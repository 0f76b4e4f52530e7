#include "app/cli/options_irrigation.h"

namespace ionaris::cli {

std::optional<SourceConductivite> source_conductivite(const std::string& nom) {
  if (nom == "measured") return SourceConductivite::mesuree;
  if (nom == "computed") return SourceConductivite::calculee;
  return std::nullopt;
}

std::optional<GrandeurSodium> grandeur_sodium(const std::string& nom) {
  if (nom == "sar") return GrandeurSodium::sar;
  if (nom == "na") return GrandeurSodium::na;
  if (nom == "esp") return GrandeurSodium::esp;
  return std::nullopt;
}

}  // namespace ionaris::cli
