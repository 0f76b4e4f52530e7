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
// The same for a piece of a run's output that begins at a solution header
// (or at the run's start, `premiere`), in run order: the summaries of the
// pieces put end to end are the run's. Only the last piece stops at the batch
// reactions. `complet` false when the piece's last solution lacks its species
// or saturation section (what follows the piece would belong to it).
std::string resume_partiel(std::string_view sortie, bool premiere, bool derniere, bool* complet);
// Whether the batch reactions begin in this piece of output.
bool contient_fin_resume(std::string_view sortie);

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

// What of a slice's output goes into the joined one: [debut, fin). `solutions`
// false for an output without any (kept whole).
struct PieceSortie {
  size_t debut = 0, fin = 0;
  bool solutions = false;
};
PieceSortie piece_jointe(std::string_view sortie, bool premiere, bool derniere);
// PHREEQC's running count of iterations: the last total of a piece, and the
// piece with its totals moved on by those of the slices before it.
long dernier_total_iterations(std::string_view piece);
std::string decaler_iterations(std::string piece, long decalage);

// Lines beginning with "Initial solution" in a piece of output: the solutions
// PHREEQC has done (a run's progress).
int compter_solutions(std::string_view sortie);

}  // namespace ionaris
