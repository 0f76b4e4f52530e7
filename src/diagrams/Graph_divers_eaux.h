#pragma once
// The waters of the irrigation diagrams: per analysis its conductivity (measured
// or computed), its Ca, Mg, Na and K in meq/L and the three sodium quantities.
// An analysis whose conductivity is not a number, is negative or is zero cannot be
// placed: it is left out, and one message lists every such analysis.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chimie/IonTable.h"
#include "core/chimie/irrigation.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

class MessageCatalogue;

// "conductivité": "mesurée" reads the "c25°C" cell, "calculée" the "cCALC" cell.
enum class SourceConductivite { mesuree, calculee };
const char* colonne_conductivite(SourceConductivite s);

// The vertical quantity: SAR, Na % or ESP.
enum class GrandeurSodium { sar, na, esp };

// A conductivity cell as a number: its first field, trimmed, a plain decimal
// number ("." or "," as decimal mark, an exponent allowed). Nothing else is a
// conductivity: an empty cell, a text, "<5", an infinity.
std::optional<double> conductivite_cellule(std::string_view cellule, char sep);

struct EauIrrigation {
  int ligne = 0;
  double conductivite = 0;  // µS/cm, above 0
  IonsIrrigation meq;
  double sar = 0, na = 0, esp = 0;
  double grandeur(GrandeurSodium g) const;
};

// An analysis left out, with its cell as it reads.
struct ConductiviteRefusee {
  int ligne = 0;
  std::string cellule;
  bool nulle = false;  // exactly 0 (else not a number, or negative)
};

struct EauxIrrigation {
  std::vector<EauIrrigation> eaux;  // in row order
  std::vector<ConductiviteRefusee> refusees;
};

EauxIrrigation lire_eaux_irrigation(const AnalysisTable& table, const IonTable& ions,
                                    SourceConductivite source, char sep);

// The one message naming the analyses left out (empty when none): for each, the
// text of its fault, at most `detail_max` of them in full; then how many are left
// out of the diagram (message 2100, and 2101 for those not detailed).
inline constexpr int detail_max_refusees = 20;
std::string message_conductivites_refusees(const std::vector<ConductiviteRefusee>& refusees,
                                           SourceConductivite source, const MessageCatalogue* messages);

// One line of `ionaris-cli irrigation`: name, conductivity used, SAR, Na %, ESP, the
// Riverside class ("C2-S1") and the Wilcox class, tab-separated, "." as decimal
// mark; a quantity that cannot be computed (and the class it decides) is empty.
std::string ligne_irrigation(const AnalysisTable& table, int colonne_nom, const EauIrrigation& e);

}  // namespace ionaris
