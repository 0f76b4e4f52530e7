// libFuzzer target for the .ods reader: any bytes, every sheet, every cell.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/fichiers/classeur.h"

// Opens arbitrary bytes as an .ods workbook in memory and reads a bounded window of it: at most 4
// sheets, 200 rows and 40 columns. The bounds keep a file that declares huge dimensions from
// stalling the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ionaris::LimitesClasseur limites;
  limites.octets_decompresses = 64u << 20;  // keeps each run short
  limites.octets_cellules = 32u << 20;
  std::string erreur;
  auto c = ionaris::ouvrir_ods_octets(std::string(reinterpret_cast<const char*>(data), size), "fuzz.ods", erreur,
                                      limites);
  if (!c) return 0;
  size_t total = 0;
  for (int n = 1; n <= c->nb_feuilles() && n <= 4; ++n) {
    // A sheet that cannot be selected is skipped; the next ones are still tried.
    if (!c->choisir_feuille(n, &erreur)) continue;
    for (int l = 1; l <= c->derniere_ligne() && l <= 200; ++l)
      for (int k = 1; k <= 40; ++k) total += c->lire_cellule(l, k).size();
  }
  // Using the total keeps the cell reads from being optimised away.
  return total == static_cast<size_t>(-1) ? 1 : 0;
}
