#pragma once
// What is taken from PHREEQC's output: the summary "resume.pq" (each solution's
// composition, description and saturation indices), the table of saturation
// indices "indices.txt", and the joining of the outputs of several PHREEQC runs
// on consecutive slices of the analyses into the output of one run.

#include <string>
#include <string_view>
#include <vector>

namespace ionaris {

// The minerals of the table when "phreeqc_indices.txt" does not exist.
const std::vector<std::string>& mineraux_par_defaut();

// The summary of an output, as bytes (the output's own encoding is kept).
std::string resume_phreeqc(std::string_view sortie);

// The table: a header row "nom[" + base + "]" then the minerals; one row per
// solution of the summary, its name then each mineral's saturation index with
// the decimal separator `sep` (empty when the mineral is absent).
using LigneIndices = std::vector<std::string>;
std::vector<LigneIndices> table_indices(std::string_view resume,
                                        const std::vector<std::string>& mineraux,
                                        const std::string& base, char sep);
// Every row, each cell followed by a tab, one line per row.
std::string texte_indices(const std::vector<LigneIndices>& table);

// Outputs of runs on consecutive slices, in slice order, joined as one run on
// all the analyses prints them: the head of the first, the solutions of each,
// the end of the last. An output without a solution (PHREEQC stopped on an
// error) is kept whole, so its messages stay visible.
std::string joindre_sorties(const std::vector<std::string>& sorties);

// Lines beginning with "Initial solution" in a piece of output: the solutions
// PHREEQC has done (a run's progress).
int compter_solutions(std::string_view sortie);

}  // namespace ionaris
