// Thermodynamic databases and the program's own save come from users: any bytes
// must read without a crash, in both layouts, and compute at any temperature
// without a non-number in a cell.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/chimie/TableEquilibre.h"

namespace {

void verifier(const ionaris::TableEquilibre& t) {
  for (int l = 1; l < t.nb_lignes(); ++l)
    for (int c : {ionaris::col_eq::log_k_t, ionaris::col_eq::k_t}) {
      const std::string& s = t.grille.cellule(c, l);
      if (s.find("nan") != std::string::npos || s.find("inf") != std::string::npos) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texte =
      ionaris::decoder_texte(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::vector<std::string> lignes = ionaris::decouper_lignes(texte);
  for (char sep : {'.', ','}) {
    ionaris::TableEquilibre tab(sep), espace(sep), choisi(sep), virgules(sep);
    tab.traite_wateq4f_tab(lignes);
    espace.traite_wateq4f_espace(lignes);
    choisi.lire_wateq4f(lignes);
    virgules.lire_wateq4f_comma(lignes);
    for (ionaris::TableEquilibre* t : {&tab, &espace, &choisi, &virgules}) {
      for (double c : {25.0, -300.0, 1e308, 80.0}) {
        t->calcul_tous_les_KT(c);
        verifier(*t);
      }
      for (const char* k : {"K0", "Kc", "Ki13", ""}) (void)t->log_k(k, 310);
      (void)t->calcul_log_K(t->nb_lignes() - 1, 1e-300);
    }
  }
  return 0;
}
