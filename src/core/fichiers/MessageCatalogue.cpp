/*
 * Checks a text's number against the catalogue, giving a visible marker when it is outside.
 */
#include "core/fichiers/MessageCatalogue.h"

namespace ionaris {

std::string MessageCatalogue::message(int n) const {
  if (n >= 0 && n < taille()) return textes_[static_cast<size_t>(n)];
  return "ww(" + std::to_string(n) + ")=?";
}

}  // namespace ionaris
