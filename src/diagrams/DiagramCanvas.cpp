#include "diagrams/DiagramCanvas.h"

#include <algorithm>
#include <cstdlib>

namespace ionaris {

int nombre_caracteres_utf8(std::string_view texte) {
  int n = 0;
  for (unsigned char c : texte)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

int MetriqueApprochee::largeur(const Fonte& fonte, std::string_view texte) const {
  // Half the cell height per character, a little more for bold faces.
  const int n = nombre_caracteres_utf8(texte);
  const int pour_mille = fonte.gras ? 550 : 500;
  return static_cast<int>(static_cast<long long>(n) * fonte.hauteur * pour_mille / 1000);
}

// The usual sans-serif faces: a cell of 1.15 em.
int MetriqueTexte::hauteur_em(const Fonte& fonte) const {
  const int h = std::abs(fonte.hauteur);
  return std::max((h * 100 + 57) / 115, h > 0 ? 1 : 0);
}

int MetriqueApprochee::hauteur(const Fonte& fonte, std::string_view) const { return fonte.hauteur; }

}  // namespace ionaris
