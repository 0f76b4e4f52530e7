// libFuzzer target of the ternary description reader: any bytes, read; what the
// program then writes must read back the same.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/fichiers/fichier_ternaire.h"

namespace {

using namespace ionaris;

// Reads arbitrary bytes as a ternary description, then passes the result through the writer and
// the reader. Two files per process are used, one for the input and one for the output, and the
// input file is reused for the second write. Refused input ends the run normally, while a written
// file that cannot be read back aborts.
std::filesystem::path chemin_essai(const char* nom) {
  return std::filesystem::temp_directory_path() /
         ("fuzz_ternaire_" + std::to_string(getpid()) + nom);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path entree = chemin_essai("_a.ternaire.txt");
  static const std::filesystem::path sortie = chemin_essai("_b.ternaire.txt");
  {
    // The enclosing block closes the stream, and so flushes it, before lire_ternaire opens the
    // same path.
    std::ofstream f(entree, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const auto tout = [](const std::string&) { return true; };
  DescriptionTernaire d;
  if (!lire_ternaire(entree, d, tout)) return 0;
  if (!sauve_ternaire(sortie, d)) return 0;
  DescriptionTernaire relu;
  if (!lire_ternaire(sortie, relu, tout)) std::abort();
  DescriptionTernaire encore;
  sauve_ternaire(entree, relu);
  lire_ternaire(entree, encore, tout);
  // Both sides come from files the program wrote; d, read from the raw input, is not part of the
  // comparison.
  if (!(encore == relu)) std::abort();
  return 0;
}
