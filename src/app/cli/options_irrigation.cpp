/*
 * Translates the words of the irrigation options into enum values and packs them into a function
 * that edits a diagram's settings later. Reading and applying are separate, so a bad word is
 * refused before any settings are touched.
 */
#include "app/cli/options_irrigation.h"

#include <ostream>

#include "diagrams/Graph_divers.h"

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

std::optional<OptionsPropres> options_propres(const std::string& diagramme, Options& opt, std::string* erreur) {
  // Other diagrams get a function that does nothing, and their --y stays in `opt` for another
  // reader.
  if (diagramme != "riverside" && diagramme != "wilcox" && diagramme != "wilcox-log")
    return OptionsPropres([](Reglages&) {});
  const auto y = opt.valeur("--y");
  const auto conductivite = opt.valeur("--conductivity");
  std::optional<GrandeurSodium> g;
  std::optional<SourceConductivite> s;
  const char* refus = nullptr;
  // --y is tested first, so two bad values give one message, about --y.
  if (y && !(g = grandeur_sodium(*y))) refus = "ionaris-cli draw: --y takes sar, na or esp";
  else if (conductivite && !(s = source_conductivite(*conductivite)))
    refus = "ionaris-cli draw: --conductivity takes measured or computed";
  if (refus) {
    if (erreur) *erreur = refus;
    return std::nullopt;
  }
  // g and s are captured by value because they are gone when the function runs. An absent option
  // leaves its setting alone; settings of another type make any_cast throw.
  return OptionsPropres([g, s](Reglages& r) {
    auto& d = std::any_cast<ReglagesDivers&>(r);
    if (g) d.grandeur = *g;
    if (s) d.conductivite = *s;
  });
}

}  // namespace ionaris::cli
