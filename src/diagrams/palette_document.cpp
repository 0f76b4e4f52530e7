/*
 * Converts the group palette between the document's integer colours and the drawing's RGB pairs,
 * and bundles it with the group table.
 */
#include "diagrams/palette_document.h"

namespace ionaris {

Palette palette_du_document(const Document& doc) {
  Palette p{};
  for (std::size_t i = 0; i < p.size() && i < doc.palette.size(); ++i)
    p[i] = {Couleur::depuis_entier(doc.palette[i].fond), Couleur::depuis_entier(doc.palette[i].bord)};
  return p;
}

void palette_vers_document(const Palette& palette, Document& doc) {
  // Overwrites existing entries only, so a shorter document palette is not extended.
  for (std::size_t i = 0; i < palette.size() && i < doc.palette.size(); ++i)
    doc.palette[i] = {palette[i].fond.en_entier(), palette[i].bord.en_entier()};
}

ContexteGroupes contexte_groupes(const Document& doc, const Palette& palette, ModeCouleur mode) {
  return ContexteGroupes{&doc.groupes, &palette, mode};
}

}  // namespace ionaris
