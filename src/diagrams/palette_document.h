#pragma once
// The palette as the Document keeps it (toolkit colour values) and as the
// drawing code uses it (RGB pairs).

#include "core/table/Document.h"
#include "diagrams/styles_groupe.h"

namespace ionaris {

Palette palette_du_document(const Document& doc);
void palette_vers_document(const Palette& palette, Document& doc);

// Where the colours come from while a diagram of this document is drawn; the
// palette copy lives in the caller, as the context only points at it.
ContexteGroupes contexte_groupes(const Document& doc, const Palette& palette, ModeCouleur mode);

}  // namespace ionaris
