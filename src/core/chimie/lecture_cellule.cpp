#include "core/chimie/lecture_cellule.h"

#include <charconv>
#include <cstdint>

#include "core/base/cellules.h"

namespace ionaris {

namespace {

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// Characters that lire_nombre would still take as part of the number.
bool dans_nombre(char c) {
  return chiffre(c) || c == '+' || c == '-' || c == 'E' || c == 'e' || c == '.' || c == ',';
}

}  // namespace

double lire_nombre_cellule(std::string_view s, char sep) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n && s[i] == ' ') ++i;
  if (i < n && s[i] == '<') ++i;
  const size_t debut = i;
  while (i < n && chiffre(s[i])) ++i;
  const size_t entiers = i - debut;
  char marque = 0;
  size_t fin = i;
  if (i < n && (s[i] == '.' || s[i] == ',')) {
    marque = s[i++];
    while (i < n && chiffre(s[i])) ++i;
    fin = i;
  }
  // Shapes this path does not know: signs, exponents, a second mark, a number
  // of more than 60 characters, no digit before the mark.
  if (entiers == 0 || (i < n && dans_nombre(s[i])) || fin - debut > 60)
    return lire_nombre(s, sep);
  // With "." as SEP, a "," is the decimal mark only when the cell has no "."
  // at all (lire_nombre turns the first "." into SEP before the first ",").
  if (marque == ',' && sep == '.' && s.find('.') != std::string_view::npos) return lire_nombre(s, sep);
  if (marque == '.' && sep != '.' && sep != ',') return lire_nombre(s, sep);
  // Up to 15 digits the digits make an exact integer and 10^decimals is exact:
  // their quotient, rounded once, is the correctly rounded value from_chars gives.
  const size_t decimales = marque ? fin - entiers - debut - 1 : 0;
  if (fin - debut - (marque ? 1 : 0) <= 15) {
    static constexpr double puissances[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6, 1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t chiffres = 0;
    for (size_t j = debut; j < fin; ++j)
      if (s[j] != marque) chiffres = chiffres * 10 + static_cast<unsigned>(s[j] - '0');
    return static_cast<double>(chiffres) / puissances[decimales];
  }
  char tampon[64];
  size_t k = 0;
  for (size_t j = debut; j < fin; ++j) tampon[k++] = s[j] == marque ? '.' : s[j];
  double v = 0;
  const auto r = std::from_chars(tampon, tampon + k, v);
  if (r.ec != std::errc()) return lire_nombre(s, sep);
  return v;
}

}  // namespace ionaris
