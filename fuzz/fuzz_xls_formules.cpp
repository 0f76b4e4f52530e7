// libFuzzer target for the reading of saved formula results in .xls streams.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/fichiers/classeur_biff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto r = ionaris::lire_formules_biff(std::string_view(reinterpret_cast<const char*>(data), size));
  size_t n = 0;
  for (const auto& f : r) n += f.size();
  return n == static_cast<size_t>(-1) ? 1 : 0;
}
