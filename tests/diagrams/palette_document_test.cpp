// The palette between the Document's colour values and the drawing's RGB pairs.

#include <gtest/gtest.h>

#include "core/table/Document.h"
#include "diagrams/palette_document.h"

namespace ionaris {
namespace {

TEST(PaletteDocument, ColourValuesGoBothWays) {
  Document doc;
  Palette p = palette_defaut();
  p[7].fond = Couleur(1, 2, 3);
  palette_vers_document(p, doc);
  EXPECT_EQ(doc.palette[7].fond, 1 + 256 * 2 + 65536 * 3);
  EXPECT_EQ(doc.palette[1].bord, couleur_rgb(112, 50, 3));
  const Palette q = palette_du_document(doc);
  EXPECT_EQ(q, p);
  const ContexteGroupes c = contexte_groupes(doc, q, ModeCouleur::gris);
  EXPECT_EQ(c.table_groupes, &doc.groupes);
  EXPECT_EQ(c.mode, ModeCouleur::gris);
}

}  // namespace
}  // namespace ionaris
