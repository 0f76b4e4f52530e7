#pragma once
// The pieces of .dia reading that the reader and its tests share: walking the
// lines of a decoded file, and the three ways a line becomes an integer.

#include <optional>
#include <string>
#include <string_view>

namespace ionaris::dia {

// The lines of a text, one at a time; a line ends at CR LF, LF or a lone CR, and
// a last line without an end counts. Past the end every line reads empty.
class CurseurLignes {
 public:
  explicit CurseurLignes(std::string_view texte) : texte_(texte) {}
  bool fin() const { return position_ >= texte_.size(); }
  std::string_view suivante();
  // Number (from 1) of the line last returned.
  long numero() const { return numero_; }

 private:
  std::string_view texte_;
  size_t position_ = 0;
  long numero_ = 0;
};

// The loose reading: the digits of the line only ("-12" reads 12, no digit 0),
// kept within the range of int.
int entier_lache(std::string_view ligne);
// The same, keeping a leading minus sign: "-1" reads -1.
int entier_lache_signe(std::string_view ligne);
// An integer as the whole line (blanks around allowed); nothing when the line is
// not one or does not fit an int.
std::optional<int> entier_strict(std::string_view ligne);
// An integer at the start of the line (blanks first), the rest of the line ignored.
std::optional<int> entier_en_tete(std::string_view ligne);

// The first character (UTF-8) of a text, empty for an empty text.
std::string premier_caractere(std::string_view texte);

}  // namespace ionaris::dia
