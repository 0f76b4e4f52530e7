// PHREEQC's outputs are read as they come, whatever a run left in them: any
// bytes must give a summary, an index table and a joined output without a
// crash, and every table row must have one cell per column.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/commandes/phreeqc_sortie.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  const std::string resume = ionaris::resume_phreeqc(octets);
  const auto& mineraux = ionaris::mineraux_par_defaut();
  for (std::string_view texte : {octets, std::string_view(resume)}) {
    const auto table = ionaris::table_indices(texte, mineraux, "wateq4f.dat", ',');
    for (const auto& rang : table)
      if (rang.size() != mineraux.size() + 1) std::abort();
    (void)ionaris::texte_indices(table);
  }
  const std::string moitie(octets.substr(0, size / 2)), reste(octets.substr(size / 2));
  (void)ionaris::joindre_sorties({moitie, reste, std::string(octets)});
  (void)ionaris::compter_solutions(octets);
  return 0;
}
