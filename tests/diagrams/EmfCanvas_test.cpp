// The enhanced metafile writer, checked by walking its records and by an
// independent reader (emf2svg-conv) that turns it into SVG.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <regex>

#include "diagrams/EmfCanvas.h"
#include "diagrams/outils_externes.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

std::uint32_t u32(const std::string& s, std::size_t p) {
  std::uint32_t v;
  std::memcpy(&v, s.data() + p, 4);
  return v;
}

// Record type → count, walking the sizes from the header to the end record.
std::map<std::uint32_t, int> enregistrements(const std::string& o, bool* coherent) {
  std::map<std::uint32_t, int> n;
  std::size_t p = 0;
  *coherent = true;
  while (p + 8 <= o.size()) {
    const std::uint32_t type = u32(o, p), taille = u32(o, p + 4);
    if (taille < 8 || taille % 4 != 0 || p + taille > o.size()) {
      *coherent = false;
      break;
    }
    ++n[type];
    p += taille;
    if (type == 14) break;
  }
  if (p != o.size()) *coherent = false;
  return n;
}

// A small scene: a red fill, a blue triangle, a green ellipse outlined in mask
// mode, two texts (one turned), a dashed line.
void dessiner_scene(DiagramCanvas& c) {
  c.brosse() = Brosse{Couleur(255, 0, 0), StyleBrosse::plein};
  c.remplir_rectangle({10, 10, 110, 60});
  c.brosse().couleur = Couleur(0, 0, 255);
  const Point tri[3] = {{200, 20}, {260, 120}, {140, 120}};
  c.polygone(tri);
  c.plume().mode = ModePlume::masque;
  c.plume().epaisseur = 3;
  c.brosse().couleur = Couleur(0, 200, 0);
  c.ellipse({20, 150, 120, 250});
  c.plume() = Plume{};
  c.plume().style = StylePlume::tirets;
  c.ligne({0, 300}, {300, 300});
  c.brosse().style = StyleBrosse::vide;
  c.fonte().hauteur = 20;
  c.fonte().couleur = Couleur(128, 0, 64);
  c.alignement() = {AlignH::centre, AlignV::haut};
  c.texte(150, 320, "Légende");
  c.fonte().orientation = 900;
  c.texte(280, 200, "Tourné");
}

TEST(EmfCanvas, RecordsAreWellFormedAndHeaderCountsThem) {
  MetriqueApprochee m;
  EmfCanvas c(400, 400, m);
  dessiner_scene(c);
  const std::string o = c.octets();
  ASSERT_GE(o.size(), 108u);
  EXPECT_EQ(u32(o, 0), 1u);
  EXPECT_EQ(u32(o, 40), 0x464D4520u);   // " EMF"
  EXPECT_EQ(u32(o, 48), o.size());       // bytes
  bool coherent = false;
  const auto n = enregistrements(o, &coherent);
  EXPECT_TRUE(coherent);
  int total = 0;
  for (const auto& [t, k] : n) total += k;
  EXPECT_EQ(u32(o, 52), static_cast<std::uint32_t>(total));
  EXPECT_EQ(n.at(14), 1);               // end record
  EXPECT_EQ(n.at(3), 1);                // one polygon
  EXPECT_EQ(n.at(42), 1);               // one ellipse
  EXPECT_EQ(n.at(84), 2);               // two texts
  EXPECT_EQ(n.at(82), 2);               // two fonts: the turned one is a new object
  EXPECT_GE(n.at(20), 2);               // raster operation set for mask and back to copy
  // Reference device as asked.
  EXPECT_EQ(u32(o, 72), 400u);
  EXPECT_EQ(u32(o, 76), 400u);
  // The description text "Ionaris" in UTF-16.
  const std::string ionaris{"I\0o\0n\0a\0r\0i\0s\0", 14};
  EXPECT_NE(o.find(ionaris), std::string::npos);
}

// The raster operations in record order: mask (9) for the ellipse, copy (13) again after.
TEST(EmfCanvas, MaskModeIsTheMaskPenRasterOperation) {
  MetriqueApprochee m;
  EmfCanvas c(400, 400, m);
  dessiner_scene(c);
  const std::string o = c.octets();
  std::vector<std::uint32_t> rop2;
  std::size_t ellipse_apres = 0;
  for (std::size_t p = 0; p + 8 <= o.size();) {
    const std::uint32_t type = u32(o, p), taille = u32(o, p + 4);
    if (type == 20) rop2.push_back(u32(o, p + 8));
    if (type == 42) ellipse_apres = rop2.size();
    if (taille == 0) break;
    p += taille;
  }
  ASSERT_GE(rop2.size(), 2u);
  ASSERT_GT(ellipse_apres, 0u);
  EXPECT_EQ(rop2[ellipse_apres - 1], 9u);
  EXPECT_EQ(rop2.back(), 13u);
}

// Fonts by their character height (negative), escapement and orientation the turn,
// the text record at the point asked with the alignment set before it.
TEST(EmfCanvas, TurnedTextRecordsHoldHeightAngleAndReferencePoint) {
  MetriqueApprochee m;
  EmfCanvas c(400, 400, m);
  dessiner_scene(c);  // cell height 20, the second text turned 90° at (280, 200)
  const std::string o = c.octets();
  std::vector<std::array<std::int32_t, 3>> fontes;  // height, escapement, orientation
  std::uint32_t alignement = 0;
  std::vector<std::array<std::int32_t, 3>> textes;  // x, y, alignment
  for (std::size_t p = 0; p + 8 <= o.size();) {
    const std::uint32_t type = u32(o, p), taille = u32(o, p + 4);
    auto i32 = [&](std::size_t k) { return static_cast<std::int32_t>(u32(o, p + k)); };
    if (type == 82) fontes.push_back({i32(12), i32(20), i32(24)});
    if (type == 22) alignement = u32(o, p + 8);
    if (type == 84) textes.push_back({i32(36), i32(40), static_cast<std::int32_t>(alignement)});
    if (taille == 0) break;
    p += taille;
  }
  ASSERT_EQ(fontes.size(), 2u);
  ASSERT_EQ(textes.size(), 2u);
  Fonte f;
  f.hauteur = 20;
  EXPECT_EQ(fontes[0], (std::array<std::int32_t, 3>{-m.hauteur_em(f), 0, 0}));
  EXPECT_EQ(fontes[1], (std::array<std::int32_t, 3>{-m.hauteur_em(f), 900, 900}));
  EXPECT_LT(m.hauteur_em(f), 20);
  EXPECT_EQ(textes[1], (std::array<std::int32_t, 3>{280, 200, 6}));  // TA_CENTER | TA_TOP
}

TEST(EmfCanvas, ObjectSlotsAreReusedAfterDeletion) {
  MetriqueApprochee m;
  EmfCanvas c(100, 100, m);
  for (int i = 0; i < 50; ++i) {
    c.plume().couleur = Couleur(i, 0, 0);
    c.ligne({0, i}, {50, i});
  }
  const std::string o = c.octets();
  // Never more than the pen in use and the one replacing it.
  EXPECT_LE(o[56] | (o[57] << 8), 3);
}

TEST(EmfCanvas, IndependentReaderFindsTextsShapesAndFillColours) {
  const std::string lecteur = test::programme_trouve("emf2svg-conv");
  if (lecteur.empty()) GTEST_SKIP() << "emf2svg-conv absent";
  test::DossierTemporaire dossier;
  MetriqueApprochee m;
  EmfCanvas c(400, 400, m);
  dessiner_scene(c);
  ASSERT_TRUE(c.enregistrer(dossier / "scene.emf"));
  ASSERT_EQ(test::executer({lecteur, "-i", (dossier / "scene.emf").string(), "-o",
                            (dossier / "scene.svg").string()}),
            0);
  const std::string svg = test::contenu(dossier / "scene.svg");
  EXPECT_NE(svg.find("Légende"), std::string::npos) << svg;
  EXPECT_NE(svg.find("Tourné"), std::string::npos);
  const std::regex rouge("fill=\"#(FF0000|ff0000)\"");
  const std::regex bleu("fill=\"#(0000FF|0000ff)\"");
  EXPECT_GE(test::occurrences(svg, rouge), 1) << svg;
  EXPECT_GE(test::occurrences(svg, bleu), 1);
  EXPECT_EQ(test::occurrences(svg, std::regex("<ellipse")), 1);
  EXPECT_NE(svg.find("rotate(-90"), std::string::npos);
}

}  // namespace
}  // namespace ionaris
