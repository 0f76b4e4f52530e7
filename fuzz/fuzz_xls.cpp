// libFuzzer target for the .xls reader (FreeXL and the saved formula results),
// through a temporary file since FreeXL reads from a path.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/fichiers/classeur.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path chemin =
      std::filesystem::temp_directory_path() / ("fuzz_xls_" + std::to_string(::getpid()) + ".xls");
  {
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::string erreur;
  auto c = ionaris::ouvrir_xls_fichier(chemin, erreur);
  if (!c) return 0;
  size_t total = 0;
  for (int n = 1; n <= c->nb_feuilles() && n <= 4; ++n) {
    if (!c->choisir_feuille(n, &erreur)) continue;
    for (int l = 1; l <= c->derniere_ligne() && l <= 200; ++l)
      for (int k = 1; k <= 40; ++k) total += c->lire_cellule(l, k).size();
  }
  return total == static_cast<size_t>(-1) ? 1 : 0;
}
