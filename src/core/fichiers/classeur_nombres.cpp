/*
 * Turns a stored number into the text a spreadsheet would show, in two steps. classer_format
 * reduces a format id or code to a kind, a count of decimals and a seconds flag; texte_affiche
 * then picks texte_date, fixe or texte_general from that kind. Nothing is kept between calls, so
 * one classified format can serve for many cells. texte_general is also the fallback for dates out
 * of range and for fixed decimals too large to print usefully.
 */
#include "core/fichiers/classeur_nombres.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ionaris {

namespace {

bool identifiant_date(int id) {
  return (id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) ||
         (id >= 50 && id <= 58);
}
bool identifiant_heure(int id) { return (id >= 18 && id <= 21) || (id >= 45 && id <= 47) || id == 32 || id == 33; }

// The format code without quoted texts, escapes and colour/condition brackets:
// what is left are the letters that decide the kind of format.
std::string code_utile(std::string_view code) {
  std::string r;
  bool guillemets = false;
  for (size_t i = 0; i < code.size(); ++i) {
    char c = code[i];
    if (c == '"') { guillemets = !guillemets; continue; }
    if (guillemets) continue;
    // Each of these three marks takes the next character with it, so that character must be
    // skipped too: in "0_d" the d is padding and must not make the format a date.
    if (c == '\\' || c == '_' || c == '*') { ++i; continue; }
    if (c == ';') break;  // the first section decides
    if (c == '[') {
      size_t f = code.find(']', i);
      if (f == std::string_view::npos) break;
      // Only the first letter is kept: "[hh]:mm" becomes "h:mm", while "[Red]" leaves nothing, so
      // its d cannot pass for a day.
      std::string_view dedans = code.substr(i + 1, f - i - 1);
      // [h], [mm], [ss]: elapsed time, still a time
      if (!dedans.empty() && (dedans[0] == 'h' || dedans[0] == 'H' || dedans[0] == 'm' ||
                              dedans[0] == 'M' || dedans[0] == 's' || dedans[0] == 'S'))
        r += static_cast<char>(std::tolower(static_cast<unsigned char>(dedans[0])));
      i = f;
      continue;
    }
    r += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return r;
}

int decimales_du_code(const std::string& c) {
  size_t p = c.find('.');
  if (p == std::string::npos) return 0;
  int n = 0;
  // Counts the placeholders directly after the first point: "0.00#" gives 3, "#,##0" gives 0.
  for (size_t i = p + 1; i < c.size() && (c[i] == '0' || c[i] == '#' || c[i] == '?'); ++i) ++n;
  return n;
}

std::string fixe(double x, int d) {
  if (d > 15) d = 15;
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.*f", d, x);
  std::string r = tampon;
  // A small negative value can round to zero and keep its sign: -0.004 with two decimals prints
  // "-0.00" and leaves here as "0.00". A text with any other digit, such as "-0.01", is left
  // alone.
  if (r == "-0" || (r.rfind("-0.", 0) == 0 && r.find_first_not_of("-0.") == std::string::npos))
    r.erase(0, 1);
  return r;
}

}  // namespace

// Built-in ids are tested first and settle the matter without a look at the code; the code is read
// only for the other ids. When neither decides, the result stays general.
FormatAffichage classer_format(int id, std::string_view code) {
  FormatAffichage f;
  if (identifiant_date(id)) {
    f.genre = (id == 22) ? GenreFormat::date_heure : GenreFormat::date;
    return f;
  }
  if (id == 22) { f.genre = GenreFormat::date_heure; return f; }
  if (identifiant_heure(id)) {
    f.genre = GenreFormat::heure;
    f.secondes = id == 19 || id == 21 || id >= 45;
    return f;
  }
  if (id == 9) { f.genre = GenreFormat::pourcentage; return f; }
  if (id == 10) { f.genre = GenreFormat::pourcentage; f.decimales = 2; return f; }
  if (id == 1 || id == 3) { f.genre = GenreFormat::decimales; return f; }
  if (id == 2 || id == 4) { f.genre = GenreFormat::decimales; f.decimales = 2; return f; }
  if (code.empty()) return f;
  const std::string c = code_utile(code);
  // Must come before the letter tests: the a in "general" would otherwise be taken for a year.
  if (c == "general" || c.empty()) return f;
  const bool jour = c.find('d') != std::string::npos || c.find('j') != std::string::npos;
  const bool annee = c.find('y') != std::string::npos || c.find('a') != std::string::npos;
  const bool heure = c.find('h') != std::string::npos;
  const bool sec = c.find('s') != std::string::npos;
  if (jour || annee) {
    f.genre = heure ? GenreFormat::date_heure : GenreFormat::date;
    f.secondes = sec;
    return f;
  }
  // The letter m decides nothing, as it may mean month or minute. Seconds without hours need a
  // colon to count as a time, as in "mm:ss".
  if (heure || (sec && c.find(':') != std::string::npos)) {
    f.genre = GenreFormat::heure;
    f.secondes = sec;
    return f;
  }
  if (c.find('%') != std::string::npos) {
    f.genre = GenreFormat::pourcentage;
    f.decimales = decimales_du_code(c);
    return f;
  }
  if (c.find('0') != std::string::npos || c.find('#') != std::string::npos) {
    if (c.find('e') != std::string::npos) return f;  // scientific: shown in full
    f.genre = GenreFormat::decimales;
    f.decimales = decimales_du_code(c);
  }
  return f;
}

std::string texte_general(double x) {
  if (std::isnan(x)) return "#NUM!";
  if (std::isinf(x)) return x > 0 ? "#NUM!" : "-#NUM!";
  // Also catches negative zero, which %G would print as "-0".
  if (x == 0) return "0";
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.15G", x);
  std::string r = tampon;
  // "1.5E-10" as a spreadsheet writes it, not "1.5E-010"
  size_t e = r.find('E');
  // printf writes at least two exponent digits: 0.00001 comes out as "1E-05" and is rebuilt as
  // "1E-5".
  if (e != std::string::npos) {
    std::string mantisse = r.substr(0, e);
    int exposant = std::atoi(r.c_str() + e + 1);
    r = mantisse + (exposant < 0 ? "E-" : "E+") + std::to_string(std::abs(exposant));
  }
  return r;
}

std::string texte_date(double serie, bool base_1904, bool avec_heure, bool seulement_heure,
                       bool secondes) {
  if (!std::isfinite(serie) || serie < 0 || serie > 2958466.0) return texte_general(serie);
  double jours_entiers = std::floor(serie);
  long secondes_jour = std::lround((serie - jours_entiers) * 86400.0);
  // Rounding to the nearest second can reach a full day: 1.999999 gives 86400 seconds, which
  // becomes 00:00 of day 2. Without the carry the hour would read 24.
  if (secondes_jour >= 86400) {
    secondes_jour -= 86400;
    jours_entiers += 1;
  }
  char tampon[64];
  std::string heure;
  {
    long h = secondes_jour / 3600, m = (secondes_jour / 60) % 60, s = secondes_jour % 60;
    if (secondes)
      std::snprintf(tampon, sizeof tampon, "%02ld:%02ld:%02ld", h, m, s);
    else
      std::snprintf(tampon, sizeof tampon, "%02ld:%02ld", h, m);
    heure = tampon;
  }
  if (seulement_heure) return heure;
  long n = static_cast<long>(jours_entiers);
  int a = 0, mo = 0, j = 0;
  // Serial 60 has no civil date, so it is written by hand. Serials below it are moved up by one in
  // the branch below to make up for it: 1 gives 01/01/1900 and 61 gives 01/03/1900.
  if (!base_1904 && n == 60) {
    a = 1900, mo = 2, j = 29;  // the day the 1900 system counts and the calendar lacks
  } else {
    // Days since 1970-01-01, then the civil date.
    long z = base_1904 ? n - 24107 : (n < 60 ? n + 1 : n) - 25569;
    // Moves the origin to 1 March of year 0, so that a leap day falls at the end of its year.
    // Serial 45356 is day 19787 since 1970, hence z = 739255, era 5, doe 8770, yoe 24, doy 4 and
    // mp 0: 05/03/2024.
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    j = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    mo = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    a = static_cast<int>(yoe + era * 400 + (mo <= 2 ? 1 : 0));
  }
  std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d", j, mo, a);
  std::string r = tampon;
  if (avec_heure) r += " " + heure;
  return r;
}

std::string texte_affiche(double x, const FormatAffichage& f, bool base_1904) {
  switch (f.genre) {
    case GenreFormat::general: return texte_general(x);
    case GenreFormat::date: return texte_date(x, base_1904, false, false, false);
    case GenreFormat::date_heure: return texte_date(x, base_1904, true, false, f.secondes);
    case GenreFormat::heure: return texte_date(x, base_1904, false, true, f.secondes);
    case GenreFormat::pourcentage: return fixe(x * 100.0, f.decimales) + "%";
    case GenreFormat::decimales:
      // From 1e15 a number has 16 digits before the point, more than the 15 that texte_general
      // keeps, so it goes there; so do infinities and NaN, which give "#NUM!" texts.
      if (!std::isfinite(x) || std::fabs(x) >= 1e15) return texte_general(x);
      return fixe(x, f.decimales);
  }
  return texte_general(x);
}

}  // namespace ionaris
