// The placeable metafile writer, checked by walking its records and by an
// independent reader (wmf2svg of libwmf).

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <regex>

#include "diagrams/WmfCanvas.h"
#include "diagrams/outils_externes.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

// Joins two bytes, low one first. The casts matter where char is signed: a byte such as 0x9A would
// otherwise extend its sign over the high bits.
std::uint16_t u16(const std::string& s, std::size_t p) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(s[p]) | (static_cast<unsigned char>(s[p + 1]) << 8));
}
std::uint32_t u32(const std::string& s, std::size_t p) { return u16(s, p) | (u16(s, p + 2) << 16); }

// Draws the scene that the counts below rely on: one polygon, one ellipse and two texts. Canvas
// state is set before each shape, so the order of the lines decides which colour and mode a shape
// gets.
void dessiner_scene(DiagramCanvas& c) {
  c.brosse() = Brosse{Couleur(255, 0, 0), StyleBrosse::plein};
  c.remplir_rectangle({10, 10, 110, 60});
  c.brosse().couleur = Couleur(0, 0, 255);
  const Point tri[3] = {{200, 20}, {260, 120}, {140, 120}};
  c.polygone(tri);
  c.plume().mode = ModePlume::masque;
  c.brosse().couleur = Couleur(0, 200, 0);
  c.ellipse({20, 150, 120, 250});
  // A fresh pen ends the mask mode, which accounts for the second of the two mode records expected
  // below.
  c.plume() = Plume{};
  c.brosse().style = StyleBrosse::vide;
  c.fonte().hauteur = 20;
  c.alignement() = {AlignH::droite, AlignV::bas};
  c.texte(150, 320, "Calcium");
  c.fonte().orientation = 450;
  c.texte(280, 200, "Sodium");
}

TEST(WmfCanvas, PlaceableHeaderAndRecordsAreConsistent) {
  MetriqueApprochee m;
  WmfCanvas c(400, 300, m);
  dessiner_scene(c);
  const std::string o = c.octets();
  ASSERT_GT(o.size(), 40u);
  EXPECT_EQ(u32(o, 0), 0x9AC6CDD7u);
  EXPECT_EQ(u16(o, 10), 400);  // right
  EXPECT_EQ(u16(o, 12), 300);  // bottom
  std::uint16_t somme = 0;
  // The checksum at byte 20 is the exclusive or of the ten 16-bit words before it, bytes 0 to 19.
  for (int k = 0; k < 10; ++k) somme ^= u16(o, 2 * k);
  EXPECT_EQ(u16(o, 20), somme);
  EXPECT_EQ(u32(o, 22 + 6) * 2, o.size() - 22);  // size in words, without the placeable header
  // Walk the records: sizes add up, the last one is the end record.
  std::map<std::uint16_t, int> n;
  // The first record follows the placeable header of 22 bytes and the standard one of 18, at byte
  // 40.
  std::size_t p = 22 + 18;
  std::uint32_t plus_grand = 0;
  while (p + 6 <= o.size()) {
    const std::uint32_t mots = u32(o, p);
    // A record takes at least three words, two for its size and one for its function number.
    // Stopping here also keeps a size of zero from looping for ever.
    ASSERT_GE(mots, 3u);
    ++n[u16(o, p + 4)];
    plus_grand = std::max(plus_grand, mots);
    p += 2 * mots;
  }
  EXPECT_EQ(p, o.size());
  // The header states the size of the largest record in words, which must match the one met in the
  // walk.
  EXPECT_EQ(u32(o, 22 + 12), plus_grand);
  EXPECT_EQ(n[0x0000], 1);
  EXPECT_EQ(n[0x0324], 1);  // polygon
  EXPECT_EQ(n[0x0418], 1);  // ellipse
  EXPECT_EQ(n[0x0A32], 2);  // texts
  EXPECT_EQ(n[0x0104], 2);  // mask, then copy again
}

TEST(WmfCanvas, IndependentReaderFindsTextsShapesAndColours) {
  const std::string lecteur = test::programme_trouve("wmf2svg");
  // The converter is an outside program, so its absence skips the test instead of failing it.
  if (lecteur.empty()) GTEST_SKIP() << "wmf2svg absent";
  test::DossierTemporaire dossier;
  MetriqueApprochee m;
  WmfCanvas c(400, 400, m);
  dessiner_scene(c);
  ASSERT_TRUE(c.enregistrer(dossier / "scene.wmf"));
  ASSERT_EQ(test::executer({lecteur, "-o", (dossier / "scene.svg").string(), (dossier / "scene.wmf").string()}), 0);
  const std::string svg = test::contenu(dossier / "scene.svg");
  EXPECT_NE(svg.find("Calcium"), std::string::npos) << svg;
  EXPECT_NE(svg.find("Sodium"), std::string::npos);
  // The colour may be spelled as a name, as rgb() or in hexadecimal, and each form is accepted.
  EXPECT_GE(test::occurrences(svg, std::regex("fill: ?(red|rgb\\(255, ?0, ?0\\)|#[fF]{2}0000)")), 1) << svg;
  EXPECT_GE(test::occurrences(svg, std::regex("fill: ?(blue|rgb\\(0, ?0, ?255\\)|#0000[fF]{2})")), 1);
  EXPECT_GE(test::occurrences(svg, std::regex("<ellipse")), 1);
  // "Sodium" turned 45 degrees: the reader's text matrix holds cos 45° and −sin 45°.
  EXPECT_TRUE(std::regex_search(svg, std::regex("matrix\\(0\\.7071\\d* -0\\.7071\\d* 0\\.7071\\d* 0\\.7071\\d*[^)]*\\)\"\\s*>Sodium")))
      << svg;
}

}  // namespace
}  // namespace ionaris
