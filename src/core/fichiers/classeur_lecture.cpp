/*
 * Stateless helpers for the workbook readers. Input text is checked to its last character: both
 * parsers refuse trailing characters and report failure by returning false. reference_cellule goes
 * the opposite way to lire_reference, and raison_cellule_demesuree uses it to name the cell it
 * refuses.
 */
#include "core/fichiers/classeur_lecture.h"

#include <charconv>
#include <cmath>

namespace ionaris {

void ajouter_utf8(std::string& s, unsigned v) {
  if (v < 0x80) {
    s += static_cast<char>(v);
  } else if (v < 0x800) {
    s += static_cast<char>(0xC0 | (v >> 6));
    s += static_cast<char>(0x80 | (v & 0x3F));
  } else if (v < 0x10000) {
    // Surrogates D800 to DFFF are not characters on their own and have no valid UTF-8 form, so
    // nothing is appended.
    if (v >= 0xD800 && v <= 0xDFFF) return;
    s += static_cast<char>(0xE0 | (v >> 12));
    s += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (v & 0x3F));
  } else if (v < 0x110000) {
    s += static_cast<char>(0xF0 | (v >> 18));
    s += static_cast<char>(0x80 | ((v >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (v & 0x3F));
  }
}

bool lire_double(std::string_view s, double& x) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  // std::from_chars takes a leading minus but not a plus, hence its removal here.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), x);
  // "12abc" is refused because parsing stops before the end, although x has already received 12;
  // "inf" and "nan" parse but fail isfinite. Use x only after true.
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(x);
}

bool lire_reference(std::string_view ref, int& ligne, int& colonne) {
  size_t i = 0;
  long col = 0;
  while (i < ref.size() && ((ref[i] >= 'A' && ref[i] <= 'Z') || (ref[i] >= 'a' && ref[i] <= 'z'))) {
    // Letters are digits from 1 to 26, and | 0x20 folds capitals to lower case: "AB" gives 1 * 26
    // + 2 = 28. The bound on the next line stops long runs of letters before col can overflow.
    col = col * 26 + ((ref[i] | 0x20) - 'a' + 1);
    if (col > 100000) return false;
    ++i;
  }
  if (i == 0) return false;
  long lig = 0;
  size_t debut_chiffres = i;
  while (i < ref.size() && ref[i] >= '0' && ref[i] <= '9') {
    lig = lig * 10 + (ref[i] - '0');
    if (lig > 100000000) return false;
    ++i;
  }
  if (i != ref.size()) return false;
  colonne = static_cast<int>(col);
  ligne = i == debut_chiffres ? 0 : static_cast<int>(lig);
  return true;
}

std::string reference_cellule(int ligne, int colonne) {
  std::string lettres;
  // There is no zero digit, hence c - 1 at each step: 28 gives 'B' (27 % 26 = 1), then 27 / 26 = 1
  // gives 'A' in front.
  for (int c = colonne; c > 0; c = (c - 1) / 26)
    lettres.insert(lettres.begin(), static_cast<char>('A' + (c - 1) % 26));
  return lettres + std::to_string(ligne);
}

std::string raison_cellule_demesuree(std::string_view classeur, std::string_view feuille, int ligne,
                                     int colonne, std::uint64_t plafond) {
  return "la cellule " + reference_cellule(ligne, colonne) + " de la feuille <" + std::string(feuille) +
         "> du classeur <" + std::string(classeur) + "> dépasse " +
         (plafond >= (1u << 20) ? std::to_string(plafond >> 20) + " Mo" : std::to_string(plafond) + " octets");
}

std::string texte_date_iso(std::string_view s) {
  auto chiffres = [&](size_t pos, size_t n) {
    if (pos + n > s.size()) return false;
    for (size_t i = pos; i < pos + n; ++i)
      if (s[i] < '0' || s[i] > '9') return false;
    return true;
  };
  if (chiffres(0, 2) && s.size() >= 5 && s[2] == ':' && chiffres(3, 2)) return std::string(s.substr(0, 8));
  if (!(chiffres(0, 4) && s.size() >= 10 && s[4] == '-' && chiffres(5, 2) && s[7] == '-' && chiffres(8, 2)))
    return std::string(s);
  std::string r = std::string(s.substr(8, 2)) + "/" + std::string(s.substr(5, 2)) + "/" +
                  std::string(s.substr(0, 4));
  if (s.size() >= 16 && (s[10] == 'T' || s[10] == ' ') && chiffres(11, 2) && s[13] == ':' &&
      chiffres(14, 2)) {
    std::string h = std::string(s.substr(11, 5));
    // Midnight counts as a plain date: "2024-03-05T00:00:00" gives "05/03/2024", while
    // "2024-03-05T00:00:30" keeps its time, as "05/03/2024 00:00:30".
    if (h != "00:00" || (s.size() >= 19 && s.substr(16, 3) != ":00")) {
      r += " " + h;
      if (s.size() >= 19 && s[16] == ':' && s.substr(16, 3) != ":00") r += std::string(s.substr(16, 3));
    }
  }
  return r;
}

}  // namespace ionaris
