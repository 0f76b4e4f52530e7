#pragma once
// Where a water lands on a ternary diagram: its three quantities in the units and
// with the factors of the description, and its place in the 900-unit triangle.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/chimie/IonTable.h"
#include "core/fichiers/fichier_ternaire.h"
#include "core/table/AnalysisTable.h"
#include "diagrams/zone_peinte.h"

namespace ionaris {

// The three quantities, looked up once per run.
struct ColonnesTernaire {
  std::array<int, 3> col{-1, -1, -1};  // -1: no such column, the quantity reads 0
  // Factor ÷ divisor, times 1 ÷ M (mmol/L) or |z| ÷ M (meq/L).
  std::array<double, 3> coef{};
  // False when the unit asks to divide by a molar mass of 0: no analysis can be
  // placed then.
  std::array<bool, 3> utilisable{true, true, true};
};
ColonnesTernaire colonnes_ternaire(const AnalysisTable& table, const DescriptionTernaire& d,
                                   const IonTable& ions);

struct PlaceTernaire {
  double p = 0, q = 0;  // percentages as drawn (quantities 1 and 2 exchanged with symmetry)
  PointLogique zone;     // logical position in the unmirrored frame: the zone test
  PointLogique affichee;  // logical position as seen (mirrored with symmetry)
};
// Nothing when the analysis cannot be placed: a quantity without molar mass, a
// sum of 0 or below, or values so large or so far outside the triangle that no
// page could show them.
std::optional<PlaceTernaire> place_ternaire(const AnalysisTable& table, const ColonnesTernaire& c,
                                            int ligne, char sep, bool symetrie);

// Every analysis 1 .. N (index = row; index 0 unused) and the rows left out.
struct PlacesTernaires {
  std::vector<std::optional<PlaceTernaire>> places;
  std::vector<int> exclues;
};
PlacesTernaires places_ternaires(const AnalysisTable& table, const DescriptionTernaire& d,
                                 const IonTable& ions, char sep);

// One message naming the rows left out ("n" cells, or row numbers), "" when none.
std::string message_exclues(const AnalysisTable& table, const std::vector<int>& exclues,
                            const std::string& debut);

// Choosing the "Ternaire" mode: an empty "Groupe" cell becomes "1"; when no analysis
// has a "Piper" cell, every one gets "CA" (labels shown).
void preparer_table_ternaire(AnalysisTable& table);

}  // namespace ionaris
