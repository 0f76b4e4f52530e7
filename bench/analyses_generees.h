/*
 * Fills a table with n synthetic analyses by formula alone, with no random draw, so two runs
 * measure the same input. The columns are set up first, then the row count, and only then are the
 * cells written, each column found by its heading. Numbers are written with a decimal point.
 */
#pragma once
// 10,500 generated analyses with every ion column filled, for the calculation benchmarks.

#include <cstdio>
#include <string>

#include "core/table/AnalysisTable.h"

namespace ionaris::bench {

inline void remplir_analyses(AnalysisTable& table, int n) {
  table.init_stringGrid1_n_analyse();  // a document's table already holds the named columns
  table.complement_initialisation({});
  // Analyses occupy rows 1 to n, so the grid needs n + 1 rows counting row 0.
  table.fixer_nb_lignes(n + 1);
  table.nb_analyses = n;
  const char* ions[] = {"Ca", "Mg",  "Na",  "K",   "Fer", "Fe(II)", "Fe(III)", "Mn",  "Sr",
                        "Li+", "Al", "NH4", "HCO3", "CO3", "Cl",    "SO4",     "PO4", "NO3",
                        "NO2", "HS-", "S2-", "F",   "Br",  "CO2",   "SiO2"};
  // Paired with ions by position: an ion added above needs its value here, or the loop reads past
  // the end.
  const double base[] = {80, 12, 15, 2, 0.1, 0.05, 0.05, 0.02, 0.3, 0.01, 0.01, 0.1, 250,
                         1,  25, 40, 0.2, 8, 0.05, 0.01, 0.01, 0.3, 0.05, 10, 12};
  char t[32];
  for (int r = 1; r <= n; ++r) {
    // Runs from 0.5 to 2.5 and repeats every 97 rows; row 48 gives 1.5, hence Ca = "120.000".
    const double f = 0.5 + (r % 97) / 48.0;  // a spread of concentrations
    table.ecrire(0, r, std::to_string(r));
    table.ecrire(1, r, "P" + std::to_string(r));
    std::snprintf(t, sizeof t, "%.1f", 8.0 + (r % 15));
    table.ecrire(table.indice_colonne_silencieux("T°C"), r, t);
    std::snprintf(t, sizeof t, "%.2f", 6.5 + (r % 31) / 20.0);
    table.ecrire(table.indice_colonne_silencieux("pH"), r, t);
    std::snprintf(t, sizeof t, "%.0f", 520 * f);
    table.ecrire(table.indice_colonne_silencieux("c25°C"), r, t);
    table.ecrire(table.indice_colonne_silencieux("eH"), r, "150");
    table.ecrire(table.indice_colonne_silencieux("3H"), r, "4.2");
    table.ecrire(table.indice_colonne_silencieux("13C"), r, "-12.5");
    for (size_t i = 0; i < sizeof ions / sizeof *ions; ++i) {
      std::snprintf(t, sizeof t, "%.3f", base[i] * f);
      table.ecrire(table.indice_colonne_silencieux(ions[i]), r, t);
    }
  }
}

}  // namespace ionaris::bench
