#include "core/fichiers/format_rapide.h"

#include <cmath>
#include <optional>

#include "core/table/cellules.h"

namespace ionaris {

namespace {

// format_fixe (4, 3, x) for 0.001 <= x < 10000 when the rounding to four
// significant digits is clear-cut; nullopt when the exact routine must decide
// (a value at a half, a negative value that takes five digits, out of range).
std::optional<std::string> quatre_trois(double x, char sep) {
  static constexpr double echelles[] = {1e6, 1e5, 1e4, 1e3, 1e2, 1e1, 1};  // 10^(3-e)
  if (!(x >= 0.001 && x < 10000)) return std::nullopt;
  // e: the decimal exponent of x; m: x with four digits before the point.
  int e = x >= 1000   ? 3
          : x >= 100  ? 2
          : x >= 10   ? 1
          : x >= 1    ? 0
          : x >= 0.1  ? -1
          : x >= 0.01 ? -2
                      : -3;
  double m = x * echelles[e + 3];
  if (m < 1000 || m >= 10000) return std::nullopt;
  double plancher = std::floor(m);
  double reste = m - plancher;
  // The product is within 1e-12 of the exact one: only a near-half is in doubt.
  if (std::fabs(reste - 0.5) < 1e-6) return std::nullopt;
  long r = static_cast<long>(plancher) + (reste > 0.5 ? 1 : 0);
  if (r == 10000) {
    if (e == 3) return std::nullopt;  // 10000 takes the exponent form
    r = 1000;
    ++e;
  }
  long milliemes;  // the value in thousandths, as "%.3f" writes it
  if (e >= 0) {
    long facteur = 1;
    for (int i = 0; i < e; ++i) facteur *= 10;
    milliemes = r * facteur;
  } else {
    long diviseur = 1;
    for (int i = 0; i < -e; ++i) diviseur *= 10;
    long q = r / diviseur, rem = r % diviseur;
    // A decimal half is decided by the binary value of the rounded number.
    if (2 * rem == diviseur) return std::nullopt;
    milliemes = q + (2 * rem > diviseur ? 1 : 0);
  }
  // Digits from the right: three decimals, the mark, then the whole part.
  char tampon[32];
  char* fin = tampon + sizeof tampon;
  char* p = fin;
  long v = milliemes;
  for (int i = 0; i < 3; ++i) {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  }
  *--p = sep;
  do {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0);
  return std::string(p, fin);
}

// format_fixe (4, 3, x) for 10000 <= x < 1e15: four significant digits in the
// exponent form "d.dddE+XX"; nullopt when the rounding is in doubt.
std::optional<std::string> quatre_exposant(double x, char sep) {
  if (!(x >= 1e4 && x < 1e15)) return std::nullopt;
  int e = 4;
  double echelle = 10;  // 10^(e-3)
  while (x >= echelle * 1e4) {
    echelle *= 10;
    ++e;
  }
  double m = x / echelle;
  if (m < 1000 || m >= 10000) return std::nullopt;
  double plancher = std::floor(m);
  double reste = m - plancher;
  if (std::fabs(reste - 0.5) < 1e-6) return std::nullopt;
  long r = static_cast<long>(plancher) + (reste > 0.5 ? 1 : 0);
  if (r == 10000) {
    r = 1000;
    ++e;
  }
  std::string s;
  s += static_cast<char>('0' + r / 1000);
  s += sep;
  s += static_cast<char>('0' + r / 100 % 10);
  s += static_cast<char>('0' + r / 10 % 10);
  s += static_cast<char>('0' + r % 10);
  s += "E+";
  s += static_cast<char>('0' + e / 10);
  s += static_cast<char>('0' + e % 10);
  return s;
}

}  // namespace

std::string format_fixe_rapide(int p, int d, double x, char sep) {
  if (p == 4 && d == 3) {
    if (auto s = quatre_trois(x, sep)) return *std::move(s);
    if (auto s = quatre_exposant(x, sep)) return *std::move(s);
  }
  return format_fixe(p, d, x, sep);
}

}  // namespace ionaris
