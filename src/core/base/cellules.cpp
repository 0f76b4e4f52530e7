#include "core/base/cellules.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/Interaction.h"
#include "core/base/messages_programme.h"

namespace ionaris {

// --- text cleaning -------------------------------------------------------------

std::string_view rogner_vue(std::string_view s) {
  size_t debut = 0, fin = s.size();
  while (debut < fin && s[debut] == ' ') ++debut;
  while (fin > debut && s[fin - 1] == ' ') --fin;
  return s.substr(debut, fin - debut);
}

std::string rogner(std::string_view s) { return std::string(rogner_vue(s)); }

bool est_vide(std::string_view s) { return rogner_vue(s).empty(); }

std::string sans_blancs(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c != ' ' && c != '\t') r += c;
  return r;
}

std::string sans_separateurs(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c != ',' && c != '.') r += c;
  return r;
}

std::string chiffres_seuls(std::string_view s) {
  std::string r;
  for (char c : s)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

int compter(std::string_view s, char c) {
  return static_cast<int>(std::count(s.begin(), s.end(), c));
}

std::string majuscules(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 'a' && c <= 'z') {
      r += static_cast<char>(c - 32);
      continue;
    }
    if (i + 1 < s.size()) {
      unsigned char d = static_cast<unsigned char>(s[i + 1]);
      // à..þ (U+00E0..U+00FE, not ÷) to À..Þ
      if (c == 0xC3 && d >= 0xA0 && d <= 0xBE && d != 0xB7) {
        r += static_cast<char>(0xC3);
        r += static_cast<char>(d - 0x20);
        ++i;
        continue;
      }
      if (c == 0xC3 && d == 0xBF) {  // ÿ → Ÿ (U+0178)
        r += "\xC5\xB8";
        ++i;
        continue;
      }
      // œ š ž (U+0153, U+0161, U+017E) to Œ Š Ž
      if (c == 0xC5 && (d == 0x93 || d == 0xA1 || d == 0xBE)) {
        r += static_cast<char>(0xC5);
        r += static_cast<char>(d - 1);
        ++i;
        continue;
      }
    }
    r += static_cast<char>(c);
  }
  return r;
}

std::string remplacer_car(std::string_view s, char de, char par) {
  std::string r(s);
  std::replace(r.begin(), r.end(), de, par);
  return r;
}

// --- numbers ---------------------------------------------------------------------

namespace {

// The decimal mark step shared by the reader and the loose test: the first "."
// (or, failing that, the first ",") becomes SEP. Works in a small buffer.
void preparer_separateur(std::string& t, char sep) {
  size_t p = t.find('.');
  if (p != std::string::npos && sep != '.') {
    t[p] = sep;
    return;
  }
  size_t v = t.find(',');
  if (v != std::string::npos && sep != ',') t[v] = sep;
}

// An exponent mark: "E" or "e"; a lower-case one only when digits (with an
// optional sign) follow it, as spreadsheets, R and Python write 3.2e-05.
bool marque_exposant(std::string_view t, size_t i) {
  if (t[i] == 'E') return true;
  if (t[i] != 'e') return false;
  size_t j = i + 1;
  if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
  return j < t.size() && t[j] >= '0' && t[j] <= '9';
}

// The platform's decimal conversion: optional sign, digits, SEP, digits,
// optional "E" (or "e") with a signed exponent; at least one digit in the mantissa.
// Cells are read by the hundred thousand: no allocation on this path.
bool convertir_decimal(std::string_view t, char sep, double& valeur) {
  size_t i = 0, n = t.size();
  std::string tampon_long;
  char tampon_court[96];
  char* tampon = tampon_court;
  if (n + 1 > sizeof tampon_court) {
    tampon_long.resize(n + 1);
    tampon = tampon_long.data();
  }
  size_t k = 0;
  if (i < n && t[i] == '-') tampon[k++] = t[i++];
  else if (i < n && t[i] == '+') ++i;
  int chiffres = 0;
  while (i < n && t[i] >= '0' && t[i] <= '9') {
    tampon[k++] = t[i++];
    ++chiffres;
  }
  if (i < n && t[i] == sep) {
    tampon[k++] = '.';
    ++i;
    while (i < n && t[i] >= '0' && t[i] <= '9') {
      tampon[k++] = t[i++];
      ++chiffres;
    }
  }
  if (chiffres == 0) return false;
  if (i < n && marque_exposant(t, i)) {
    tampon[k++] = 'e';
    ++i;
    if (i < n && (t[i] == '+' || t[i] == '-')) tampon[k++] = t[i++];
    int exposant = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') {
      tampon[k++] = t[i++];
      ++exposant;
    }
    if (exposant == 0) return false;
  }
  if (i != n) return false;
  tampon[k] = '\0';
  auto [fin, ec] = std::from_chars(tampon, tampon + k, valeur);
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: the nearest representable value.
    valeur = std::strtod(tampon, nullptr);
    return std::isfinite(valeur);
  }
  return ec == std::errc() && fin == tampon + k;
}

bool dans_nombre(char c, char sep) {
  return c == '+' || c == '-' || (c >= '0' && c <= '9') || c == 'E' || c == sep;
}

// dans_nombre, with a lower-case "e" taken where it marks an exponent.
template <class Car>
bool pris_dans_nombre(Car car, size_t i, size_t n, char sep) {
  const char c = car(i);
  if (c != 'e') return dans_nombre(c, sep);
  size_t j = i + 1;
  if (j < n && (car(j) == '+' || car(j) == '-')) ++j;
  return j < n && car(j) >= '0' && car(j) <= '9';
}

}  // namespace

double lire_nombre(std::string_view s, char sep, Interaction* signaler, const MessageCatalogue* messages) {
  std::string_view v = rogner_vue(s);
  // The first "." (or, failing that, the first ",") stands for SEP. Rather than
  // copying the cell, remember where that character is.
  size_t remplace = std::string_view::npos;
  size_t point = v.find('.');
  if (point != std::string_view::npos && sep != '.') {
    remplace = point;
  } else {
    size_t virgule = v.find(',');
    if (virgule != std::string_view::npos && sep != ',') remplace = virgule;
  }
  size_t base = 0;
  auto car = [&](size_t i) { return i + base == remplace ? sep : v[i]; };
  if (!v.empty() && v.front() == '<') {
    v.remove_prefix(1);
    base = 1;
  }
  if (v.size() == 1 && car(0) == sep) return 0.0;
  size_t n = 0;
  while (n < v.size() && pris_dans_nombre(car, n, v.size(), sep)) ++n;
  if (n == 0) return 0.0;
  char court[96];
  std::string long_;
  char* pris = court;
  if (n > sizeof court) {
    long_.resize(n);
    pris = long_.data();
  }
  for (size_t i = 0; i < n; ++i) pris[i] = car(i);
  std::string_view texte(pris, n);
  if (texte == "+" || texte == "-" || texte == "E") return 0.0;
  double valeur = 0.0;
  if (convertir_decimal(texte, sep, valeur)) return valeur;
  if (signaler)
    signaler->information(messages ? messages->message(avis::conversion_flottante, {texte})
                                   : remplir(avis::conversion_flottante.francais, {texte}));
  return 0.0;
}

bool est_nombre(std::string_view s, char sep) {
  std::string t(s);
  preparer_separateur(t, sep);
  std::string_view v = rogner_vue(t);
  if (v.empty() || v == "-" || compter(v, '/') > 1) return false;
  for (size_t i = 0; i < v.size(); ++i) {
    const char c = v[i];
    if (c == 'e' && marque_exposant(v, i)) continue;
    if (!(c == '*' || c == '+' || c == '-' || c == '/' || (c >= '0' && c <= '9') || c == 'E' ||
          c == sep))
      return false;
  }
  return true;
}

std::optional<int> entier_strict(std::string_view s) {
  std::string_view t = rogner_vue(s);
  const bool negatif = !t.empty() && t.front() == '-';
  if (!t.empty() && (t.front() == '+' || negatif)) t.remove_prefix(1);
  if (t.empty() || t.front() < '0' || t.front() > '9') return std::nullopt;
  long long v = 0;
  auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || fin != t.data() + t.size()) return std::nullopt;
  if (negatif) v = -v;
  if (v < INT_MIN || v > INT_MAX) return std::nullopt;
  return static_cast<int>(v);
}

long long lire_entier(std::string_view s) {
  std::string chiffres = chiffres_seuls(s);
  if (chiffres.empty()) return 0;
  long long valeur = 0;
  auto [fin, ec] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), valeur);
  (void)fin;
  if (ec == std::errc::result_out_of_range) return LLONG_MAX;
  return valeur;
}

namespace {

// Writes x with exactly d decimals and at most p significant digits, rounded
// once; the exponent form when the integer part has more than p digits.
std::string fixe(int p, int d, double x, char sep) {
  if (!std::isfinite(x)) return std::string();
  if (p < 1) p = 1;
  if (p > 18) p = 18;
  if (d > 18) d = 18;
  char tampon[512];
  double arrondi = x;
  int chiffres_entiers = 1;
  if (x != 0.0) {
    std::snprintf(tampon, sizeof tampon, "%.*e", p - 1, x);
    arrondi = std::strtod(tampon, nullptr);
    chiffres_entiers = static_cast<int>(std::floor(std::log10(std::fabs(arrondi)))) + 1;
    if (chiffres_entiers > p) {
      // d.ddddE+XX with p significant digits
      std::snprintf(tampon, sizeof tampon, "%.*E", p - 1, x);
      std::string r(tampon);
      for (char& c : r)
        if (c == '.') c = sep;
      return r;
    }
  }
  // Decimals past the p digits are zeros: the value rounded to p digits is
  // written. With fewer decimals than that, x itself is rounded, once.
  std::snprintf(tampon, sizeof tampon, "%.*f", d, chiffres_entiers + d >= p ? arrondi : x);
  std::string r(tampon);
  // A value that rounds to zero carries no sign.
  if (r[0] == '-' && r.find_first_not_of("-0.") == std::string::npos) r.erase(0, 1);
  for (char& c : r)
    if (c == '.') c = sep;
  return r;
}

}  // namespace

std::string format_fixe(int p, int d, double x, char sep) {
  if (x < 0) ++p;
  if (d >= 0) return completer_gauche(fixe(p, d, x, sep), p);
  return fixe(p, -d - 1, x, sep);
}

namespace {

constexpr double puissances10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t puissances10_entieres[] = {1ULL,
                                                   10ULL,
                                                   100ULL,
                                                   1000ULL,
                                                   10000ULL,
                                                   100000ULL,
                                                   1000000ULL,
                                                   10000000ULL,
                                                   100000000ULL,
                                                   1000000000ULL,
                                                   10000000000ULL,
                                                   100000000000ULL,
                                                   1000000000000ULL,
                                                   10000000000000ULL,
                                                   100000000000000ULL,
                                                   1000000000000000ULL,
                                                   10000000000000000ULL};

// The p significant digits of |x| correctly rounded, as the integer m
// (10^(p-1) <= m < 10^p), and the exponent e of the first digit, by scaling with
// an exact power of ten (one rounding). False near a tie, where that rounding
// could decide: the exact decimal conversion does those.
bool chiffres_significatifs(double ax, int p, std::uint64_t& m, int& e) {
  // The binary exponent gives the decimal one to within one (log10 2 ~ 78913 / 2^18).
  const auto bits = std::bit_cast<std::uint64_t>(ax);
  const int exposant2 = static_cast<int>((bits >> 52) & 0x7FF) - 1023;
  if (exposant2 < -1022 || exposant2 > 1023) return false;  // subnormal, or not finite
  const int t = exposant2 * 78913;
  e = t >= 0 ? t >> 18 : -((-t + (1 << 18) - 1) >> 18);
  double y = 0;
  for (int essai = 0; essai < 3; ++essai) {
    const int k = p - 1 - e;
    if (k > 22 || k < -22) return false;
    y = k >= 0 ? ax * puissances10[k] : ax / puissances10[-k];
    if (y < puissances10[p - 1])
      --e;
    else if (y >= puissances10[p])
      ++e;
    else
      break;
  }
  if (y < puissances10[p - 1] || y >= puissances10[p]) return false;
  const double entier = static_cast<double>(static_cast<std::uint64_t>(y));  // y > 0
  const double reste = y - entier;
  bool monter = reste > 0.5;
  // y carries at most half an ulp of error (10^p x 2^-53): near the midpoint the
  // exact product or quotient decides, by the sign of a single rounding.
  if (std::fabs(reste - 0.5) < puissances10[p] * 1e-15) {
    const int k = p - 1 - e;
    const double milieu = entier + 0.5;
    const double ecart = k >= 0 ? std::fma(ax, puissances10[k], -milieu)
                                : -std::fma(milieu, puissances10[-k], -ax);
    monter = ecart > 0 || (ecart == 0 && (static_cast<std::uint64_t>(entier) & 1) != 0);
  }
  m = static_cast<std::uint64_t>(entier) + (monter ? 1 : 0);
  if (m == puissances10_entieres[p]) {
    m /= 10;
    ++e;
  }
  return true;
}

// x x 10^d (x >= 0) rounded once to an integer, a tie to even, as printf's
// "%.*f" rounds the binary value. False when the product is out of reach.
bool arrondi_decimales(double ax, int d, std::uint64_t& compte) {
  if (d < 0 || d > 22) return false;
  const double y = ax * puissances10[d];
  if (!(y < 1e15)) return false;
  const double entier = std::floor(y);
  // The product carries a rounding error; against the midpoint, the exact
  // product decides, by the sign of a single rounding.
  const double ecart = std::fma(ax, puissances10[d], -(entier + 0.5));
  compte = static_cast<std::uint64_t>(entier);
  if (ecart > 0 || (ecart == 0 && (compte & 1) != 0)) ++compte;
  return true;
}

// The value of fixe(p, d, x) as the integer count of 10^-d, for the form
// without exponent: one rounding, to the d decimals written when they hold
// fewer than p significant digits, else to p digits padded with zeros.
// False when it must be left to fixe().
bool fixe_entier(int p, int d, double x, std::uint64_t& compte) {
  std::uint64_t m = 0;
  int e = 0;
  if (!chiffres_significatifs(std::fabs(x), p, m, e)) return false;
  if (e + 1 > p) return false;  // the exponent form
  const int restent = e + 1 + d;  // digits down to the last decimal
  // Beyond 15 digits the binary value shows through the decimal one.
  if (restent > 15) return false;
  if (restent >= p) {
    compte = m * puissances10_entieres[restent - p];
    return true;
  }
  if (restent < 0) {  // every digit lies below half the last decimal
    compte = 0;
    return true;
  }
  return arrondi_decimales(std::fabs(x), d, compte);
}

// "00" to "99": the digits go two at a time.
constexpr auto paires_de_chiffres = [] {
  std::array<char, 200> t{};
  for (int i = 0; i < 100; ++i) {
    t[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    t[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return t;
}();

// The text of compte x 10^-d with SEP, at `fin` backwards; returns its start.
char* ecrire_compte(char* fin, std::uint64_t compte, int d, bool negatif, char sep) {
  char* c = fin;
  const bool nul = compte == 0;
  auto paire = [&] {
    const size_t i = 2 * static_cast<size_t>(compte % 100);
    *--c = paires_de_chiffres[i + 1];
    *--c = paires_de_chiffres[i];
    compte /= 100;
  };
  if (d > 0) {
    int reste = d;
    for (; reste >= 2; reste -= 2) paire();
    if (reste == 1) {
      *--c = static_cast<char>('0' + compte % 10);
      compte /= 10;
    }
    *--c = sep;
  }
  while (compte >= 100) paire();
  if (compte >= 10)
    paire();
  else
    *--c = static_cast<char>('0' + compte);
  if (negatif && !nul) *--c = '-';  // a value that rounds to zero carries no sign
  return c;
}

}  // namespace

int ecrire_format_fixe(char* dest, int place, int p, int d, double x, char sep) {
  if (x < 0) ++p;
  const bool remplir = d >= 0;
  const int largeur = p;
  const int decimales = remplir ? d : -d - 1;
  auto copier = [&](const char* texte, int longueur) {
    const int manque = remplir ? std::max(largeur - longueur, 0) : 0;
    if (2 * manque + longueur > place) return -1;
    std::fill_n(dest, 2 * manque, ' ');
    std::copy_n(texte, longueur, dest + 2 * manque);
    return 2 * manque + longueur;
  };
  if (!std::isfinite(x)) return copier("", 0);
  // The usual cell number (up to 12 significant digits, at most 18 decimals)
  // is built on the stack; anything else goes to fixe().
  const int pp = std::max(p, 1);
  std::uint64_t compte = 0;
  if (pp <= 12 && decimales <= 16 && (x == 0.0 || fixe_entier(pp, decimales, x, compte))) {
    // The length first, then the text straight at its place, backwards.
    // Digits of the integer part: compte >= 10^(k + d) for each one past the
    // first (compte stays below 10^16, the end of the table).
    int longueur = 1;
    while (longueur + decimales <= 16 && compte >= puissances10_entieres[longueur + decimales])
      ++longueur;
    if (x < 0 && compte != 0) ++longueur;
    if (decimales > 0) longueur += decimales + 1;
    const int manque = remplir ? std::max(largeur - longueur, 0) : 0;
    if (2 * manque + longueur > place) return -1;
    for (int i = 0; i < 2 * manque; ++i) dest[i] = ' ';
    ecrire_compte(dest + 2 * manque + longueur, compte, decimales, x < 0, sep);
    return 2 * manque + longueur;
  }
  const std::string lent = fixe(p, decimales, x, sep);
  return copier(lent.data(), static_cast<int>(lent.size()));
}

void ajouter_format_fixe(std::string& dest, int p, int d, double x, char sep) {
  char tampon[96];
  const int n = ecrire_format_fixe(tampon, sizeof tampon, p, d, x, sep);
  if (n >= 0) {
    dest.append(tampon, static_cast<size_t>(n));
    return;
  }
  // A width beyond the small buffer: the same text, built as a string.
  const bool negatif = x < 0;
  const int largeur = p + (negatif ? 1 : 0);
  const std::string texte = std::isfinite(x) ? fixe(largeur, d >= 0 ? d : -d - 1, x, sep) : "";
  const int manque = d >= 0 ? largeur - static_cast<int>(texte.size()) : 0;
  if (manque > 0) dest.append(static_cast<size_t>(2 * manque), ' ');
  dest += texte;
}

std::string FormatFloat(std::string_view motif, double x, char sep) {
  size_t premier = motif.find_first_of("0#");
  if (premier == std::string_view::npos) return std::string(motif);
  size_t dernier = premier;
  for (size_t i = premier; i < motif.size(); ++i)
    if (motif[i] == '0' || motif[i] == '#' || motif[i] == '.') dernier = i;
    else break;
  std::string_view numerique = motif.substr(premier, dernier - premier + 1);
  size_t point = numerique.find('.');
  std::string_view entier = numerique.substr(0, point);
  std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : numerique.substr(point + 1);
  int min_entier = compter(entier, '0');
  int min_fraction = compter(fraction, '0');
  int max_fraction = static_cast<int>(fraction.size());

  char tampon[512];
  std::snprintf(tampon, sizeof tampon, "%.*f", max_fraction, std::fabs(x));
  std::string chiffres(tampon);
  std::string partie_entiere = chiffres.substr(0, chiffres.find('.'));
  std::string partie_fraction =
      chiffres.find('.') == std::string::npos ? std::string() : chiffres.substr(chiffres.find('.') + 1);
  while (static_cast<int>(partie_fraction.size()) > min_fraction && !partie_fraction.empty() &&
         partie_fraction.back() == '0')
    partie_fraction.pop_back();
  if (partie_entiere == "0" && min_entier == 0 && !partie_fraction.empty()) partie_entiere.clear();
  while (static_cast<int>(partie_entiere.size()) < min_entier) partie_entiere.insert(0, "0");
  bool nul = chiffres.find_first_not_of("0.") == std::string::npos;
  std::string nombre = (x < 0 && !nul ? "-" : "") + partie_entiere;
  if (!partie_fraction.empty()) nombre += sep + partie_fraction;
  return std::string(motif.substr(0, premier)) + nombre + std::string(motif.substr(dernier + 1));
}

std::string texte_point(double x) {
  if (!std::isfinite(x)) return std::string();
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.15G", x);
  std::string r(tampon);
  // 1E-07 -> 1E-7 and 1E+20 -> 1E20, as the general format writes its exponent.
  size_t e = r.find('E');
  if (e != std::string::npos) {
    std::string mantisse = r.substr(0, e);
    std::string exposant = r.substr(e + 1);
    char signe = exposant[0];
    std::string chiffres = exposant.substr(1);
    while (chiffres.size() > 1 && chiffres[0] == '0') chiffres.erase(0, 1);
    r = mantisse + "E" + (signe == '-' ? "-" : "") + chiffres;
  }
  return r;
}

// --- padding -------------------------------------------------------------------

int nombre_caracteres(std::string_view s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string completer_droite(std::string_view s, int n) {
  std::string r(s);
  for (int k = nombre_caracteres(s); k < n; ++k) r += "  ";
  return r;
}

std::string completer_gauche(std::string_view s, int n) {
  std::string r;
  for (int k = nombre_caracteres(s); k < n; ++k) r += "  ";
  return r + std::string(s);
}

std::string aligner_virgule(std::string_view s, int n, char sep) {
  size_t p = s.find(sep);
  if (p == std::string_view::npos) return completer_gauche(s, n);
  int k = nombre_caracteres(s.substr(0, p)) + 1;
  if (n < k) return std::string(s);
  std::string r;
  for (int i = 0; i < n - k + 1; ++i) r += "  ";
  return r + std::string(s);
}

// --- decimal separator -----------------------------------------------------------

char vers_sep(char c, char sep) { return (c == '.' || c == ',') ? sep : c; }

std::string vers_point(std::string_view s, char sep) { return remplacer_car(s, sep, '.'); }

std::string sep_partout(std::string_view s, char sep) {
  std::string r(s);
  for (char& c : r) c = vers_sep(c, sep);
  return r;
}

std::string normaliser_decimales(std::string_view s, char sep) {
  if (!est_nombre(s, sep)) return " ";
  std::string r(s);
  int separateurs = compter(r, '.') + compter(r, ',');
  if (r.find('|') == std::string::npos && separateurs > 1) {
    size_t premier = r.find_first_of(".,");
    size_t dernier = r.find_last_of(".,");
    char milliers = r[premier];
    if (r[dernier] == milliers) {
      r = sans_separateurs(r);
    } else {
      r.erase(std::remove(r.begin(), r.end(), milliers), r.end());
    }
  }
  return sep_partout(r, sep);
}

// --- fields -----------------------------------------------------------------------

namespace {

std::string extraire_champ(std::string_view s, int n, char c, bool fusionner) {
  std::string t;
  t.reserve(s.size() + 2);
  for (char x : s) {
    if (fusionner && x == c && !t.empty() && t.back() == c) continue;
    t += x;
  }
  if (t.empty()) return "_extraitUTIL<" + std::string(s) + ">";
  if (t.front() != c) t.insert(t.begin(), c);
  if (t.back() != c) t += c;
  if (n < 1) return std::string();
  size_t debut = 0;
  for (int k = 1; k < n; ++k) {
    debut = t.find(c, debut + 1);
    if (debut == std::string::npos) return std::string();
  }
  size_t fin = t.find(c, debut + 1);
  if (fin == std::string::npos) return std::string();
  return rogner(std::string_view(t).substr(debut + 1, fin - debut - 1));
}

}  // namespace

std::string champ(std::string_view s, int n, char c) { return extraire_champ(s, n, c, true); }

std::string champ_brut(std::string_view s, int n, char c) {
  return extraire_champ(s, n, c, false);
}

std::string champ1(std::string_view s, int n) {
  std::string t(s);
  t += ' ';
  return champ(t, n, '|');
}

double champ_nombre(std::string_view s, int n, char c, double defaut) {
  std::string t = remplacer_car(champ(s, n, c), ',', '.');
  double valeur = 0.0;
  if (convertir_decimal(rogner_vue(t), '.', valeur)) return valeur;
  return defaut;
}

std::string remplacer_champ(std::string_view s, int n, std::string_view v) {
  int barres = compter(s, '|');
  if (barres == 0 || barres < n - 1) return std::string(v);
  std::string r;
  for (int i = 1; i <= barres + 1; ++i) {
    if (i > 1) r += '|';
    r += (i == n) ? std::string(v) : champ1(s, i);
  }
  return r;
}

// --- round steps ----------------------------------------------------------------

namespace {

// j x 10^k written so that decimal fractions come out as their nearest double.
double decimal(int j, int k) {
  return k >= 0 ? j * std::pow(10.0, k) : j / std::pow(10.0, -k);
}

}  // namespace

PasArrondi pas_superieur(double x) {
  for (int k = -9; k <= 10; ++k)
    for (int j = 1; j <= 10; ++j) {
      double v = decimal(j, k);
      if (v > x) return {v, j};
    }
  return {10.0, 1};
}

PasArrondi pas_inferieur(double x) {
  for (int k = 11; k >= -8; --k)
    for (int n = 10; n >= 1; --n) {
      double v = decimal(n, k);
      if (x >= v) return {v, n};
    }
  return {1.0, 1};
}

}  // namespace ionaris
