#pragma once
// The normalised copy of a text table: one separator (tab), one decimal mark
// (SEP), and a header line whose fields are the names the import searches.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fichiers/entetes.h"

namespace ionaris {

// The name keyword of a header line: the last of "NOM", "NAME", "SAMPLE" (in
// that order) that the upper-cased line contains; empty when none.
std::string mot_nom(std::string_view ligne);
inline bool est_ligne_entete(std::string_view ligne) { return !mot_nom(ligne).empty(); }

// A comma-separated line (the CSV of spreadsheets) with tabs between its
// fields; a field in double quotes keeps its commas and loses its quotes.
std::string virgules_en_tabulations(std::string_view ligne);

// The header line: double quotes, "+" and "-" removed, accents read as 8-bit
// repaired, then every field but the first trimmed, upper-cased and passed
// through nom_canonique; empty fields keep their place.
std::string normaliser_entete(std::string_view ligne, const Correspondances& correspondances);

struct TableauNormalise {
  std::vector<std::string> lignes;
  std::optional<size_t> entete;     // index of the header line
  bool separateur_virgule = false;  // the file was comma-separated
};

// Every line: ";" becomes a tab (and "," too when the header line holds neither
// tab nor ";"); the header line is normalised; every "." and "," becomes SEP.
TableauNormalise normaliser_lignes(std::vector<std::string> lignes, char sep,
                                   const Correspondances& correspondances);

}  // namespace ionaris
