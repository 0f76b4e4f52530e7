/*
 * Folds text for comparison in one pass over its UTF-8 bytes, turning the two bytes of a listed
 * accented letter into one plain capital, so "Légende" gives "LEGENDE".
 */
#include "core/commandes/edition_texte.h"

namespace ionaris {

namespace {
constexpr unsigned char latin = 0xC3;  // lead byte of U+00C0 .. U+00FF
}

std::string replier(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == latin && i + 1 < s.size()) {
      const unsigned char d = static_cast<unsigned char>(s[i + 1]);
      char simple = 0;
      if (d >= 0xA8 && d <= 0xAB) simple = 'E';       // è é ê ë
      else if (d == 0xA0 || d == 0xA2 || d == 0xA4) simple = 'A';  // à â ä
      else if (d == 0xB9 || d == 0xBC) simple = 'U';  // ù ü
      if (simple) {
        r += simple;
        ++i;
        continue;
      }
      // Both bytes are copied together, so another letter of this block, such as ç (C3 A7), passes
      // unchanged.
      r += s[i];
      r += s[i + 1];
      ++i;
      continue;
    }
    r += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : s[i];
  }
  return r;
}

}  // namespace ionaris
