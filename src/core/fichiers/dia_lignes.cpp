/*
 * Walks a text line by line without copying it, and turns a line into an integer loosely or
 * strictly. The strict readings share nombre_depuis and differ in what they accept after the
 * number. The lines are views, so the text has to outlive them.
 */
#include "core/fichiers/dia_lignes.h"

#include <charconv>
#include <climits>

#include "core/base/cellules.h"

namespace ionaris::dia {

std::string_view CurseurLignes::suivante() {
  if (fin()) return {};
  ++numero_;
  size_t debut = position_;
  const size_t n = texte_.size();
  size_t i = debut;
  while (i < n && texte_[i] != '\n' && texte_[i] != '\r') ++i;
  if (i == n) {
    position_ = n;
    return texte_.substr(debut);
  }
  position_ = i + 1;
  // CR LF is one line end: in "a\r\nb" the first call moves position_ from 0 to 3.
  if (texte_[i] == '\r' && position_ < texte_.size() && texte_[position_] == '\n') ++position_;
  return texte_.substr(debut, i - debut);
}

int entier_lache(std::string_view ligne) {
  long long v = lire_entier(ligne);
  return v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

int entier_lache_signe(std::string_view ligne) {
  std::string_view t = rogner_vue(ligne);
  // The value is capped at INT_MAX and the sign is put back afterwards: "-12" reads 12, then gives
  // -12.
  int v = entier_lache(t);
  return (!t.empty() && t.front() == '-') ? -v : v;
}

namespace {

bool blanc(char c) { return c == ' ' || c == '\t'; }

// Sign and digits from `debut`; where the number ends goes to `fin`.
std::optional<int> nombre_depuis(std::string_view s, size_t debut, size_t& fin) {
  size_t i = debut;
  // from_chars does not accept a plus sign, so it is skipped here.
  if (i < s.size() && s[i] == '+') ++i;
  int valeur = 0;
  auto [p, ec] = std::from_chars(s.data() + i, s.data() + s.size(), valeur);
  if (ec != std::errc()) return std::nullopt;
  // from_chars takes "-" only right at the start: "+-5" is not a number.
  if (i > debut && s[i] == '-') return std::nullopt;
  fin = static_cast<size_t>(p - s.data());
  return valeur;
}

}  // namespace

std::optional<int> entier_strict(std::string_view ligne) {
  size_t i = 0;
  while (i < ligne.size() && blanc(ligne[i])) ++i;
  size_t fin = 0;
  auto v = nombre_depuis(ligne, i, fin);
  if (!v) return std::nullopt;
  while (fin < ligne.size() && blanc(ligne[fin])) ++fin;
  // "12 x" leaves fin at 3 out of 4 characters and gives nothing, whereas entier_en_tete reads 12.
  if (fin != ligne.size()) return std::nullopt;
  return v;
}

std::optional<int> entier_en_tete(std::string_view ligne) {
  size_t i = 0;
  while (i < ligne.size() && blanc(ligne[i])) ++i;
  size_t fin = 0;
  return nombre_depuis(ligne, i, fin);
}

std::string premier_caractere(std::string_view texte) {
  if (texte.empty()) return {};
  unsigned char c = static_cast<unsigned char>(texte[0]);
  size_t n = c < 0x80             ? 1
             : (c & 0xE0) == 0xC0 ? 2
             : (c & 0xF0) == 0xE0 ? 3
             : (c & 0xF8) == 0xF0 ? 4
                                  : 1;
  // A character cut short by the end of the text, or followed by a byte that does not continue it,
  // is reduced to its first byte.
  if (n > texte.size()) n = 1;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(texte[k]) & 0xC0) != 0x80)
      return std::string(texte.substr(0, 1));
  return std::string(texte.substr(0, n));
}

}  // namespace ionaris::dia
