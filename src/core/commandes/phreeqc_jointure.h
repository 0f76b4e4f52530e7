#pragma once
// The outputs of a sliced PHREEQC run made into what one run would have given:
// the output "out.pqo", its summary "resume.pq" and the index table. Each slice
// is summarised on a thread of its own and the pieces are put end to end; a
// slice whose pieces would not meet exactly (PHREEQC stopped inside it) sends
// the whole run through the one-piece path instead.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/commandes/phreeqc_sortie.h"

namespace ionaris {

struct SortiesJointes {
  // The run's output and its summary, as pieces to be written one after another.
  std::vector<std::string> sortie;
  std::vector<std::string> resume;
  std::vector<LigneIndices> table;
};

// `n` slices in slice order (1 for a run that was not sliced); `sortie(k)`
// gives the output of slice k, read on the thread that summarises it. The
// table is the one table_indices gives for the joined summary.
SortiesJointes joindre_et_resumer(size_t n, const std::function<std::string(size_t)>& sortie,
                                  const std::vector<std::string>& mineraux,
                                  const std::string& base, char sep);

}  // namespace ionaris
