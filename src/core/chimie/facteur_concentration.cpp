// Concentration factors: how many times the least concentrated analysis of a
// column each analysis holds.

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/chimie/indices.h"

namespace ionaris {

// Works through the table column by column, in two passes over the rows: the first converts to
// mmol/L and finds the minimum, the second appends the factors. A stop in the second pass leaves
// the rows already done with their factor and the others without.
bool calcul_facteur_concentration(AnalysisTable& table, const IonTable& ions, Interaction& ui,
                                  const MessageCatalogue& catalogue, char sep) {
  const int debut = table.indice_colonne_silencieux("Ca");
  const int fin = table.indice_colonne_silencieux("H4SiO4");
  const int n = table.nb_analyses;
  if (debut < 0 || fin < debut || n <= 0) return true;
  // Each cell counts twice, once per pass: 10 columns of 50 rows make 1000 steps. Columns skipped
  // below stay in this total, so the percentage can end under 100.
  const double total = 2.0 * (fin - debut + 1) * n;
  long long faits = 0;
  auto avancer = [&]() {
    ++faits;
    if (faits % 20 == 0)
      ui.progression(static_cast<int>(faits), static_cast<int>(total),
                     catalogue.message(969) + FormatFloat("0 %   ", faits / total * 100, sep));
    return !ui.arret_demande();
  };

  std::vector<double> mmol(static_cast<size_t>(n) + 1);
  for (int col = debut; col <= fin; ++col) {
    const int slot = ions.indice_ion(rogner(table.entete(col)));
    if (slot == 0 || !ions.ion(slot).present()) continue;
    const double masse = ions.ion(slot).masse_molaire;
    // Only positive values lower this start value; mmol/L of 2, 5 and 0 give a minimum of 2 and
    // factors of 1, 2.5 and 0.
    double minimum = 1000000;
    for (int r = 1; r <= n; ++r) {
      mmol[static_cast<size_t>(r)] = lire_nombre(table.cellule(col, r), sep) / masse;
      const double m = mmol[static_cast<size_t>(r)];
      if (m > 0 && m < minimum) minimum = m;
      if (!avancer()) return false;
    }
    for (int r = 1; r <= n; ++r) {
      const double f = mmol[static_cast<size_t>(r)] / minimum;
      // A factor that is not finite adds nothing rather than "inf".
      if (fini(f)) {
        std::string* cellule = table.grille.cellule_modifiable(col, r);
        if (cellule) *cellule += " | " + format_fixe(4, 2, f, sep);
      }
      if (!avancer()) return false;
    }
  }
  return true;
}

}  // namespace ionaris
