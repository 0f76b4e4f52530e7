/*
 * Checks the path of a text between the bytes of a file and UTF-8 in memory. Reading takes bytes
 * as UTF-8 when they are valid as such and as CP1252 otherwise; writing prefers CP1252 and turns
 * to UTF-8 when a character does not fit. The later tests cut lines and write real files in a
 * temporary folder, where both choices show in the bytes.
 */
#include "core/base/texte_fichier.h"

#include <gtest/gtest.h>

#include "support/dossiers.h"

namespace ionaris {
namespace {

TEST(Encodage, Cp1252BytesBecomeUtf8AndBack) {
  // The literal is split after \xB0 because "C" is a hexadecimal digit and would join the escape.
  // CP1252 gives 0x81 no character; it becomes U+0081, so the way back restores the same byte.
  std::string octets = "Libell\xE9,T\xB0" "C,\x80,\x81";
  std::string texte = cp1252_vers_utf8(octets);
  EXPECT_EQ(texte, "Libellé,T°C,€,\xC2\x81");
  bool tout = false;
  EXPECT_EQ(utf8_vers_cp1252(texte, &tout), octets);
  EXPECT_TRUE(tout);
  utf8_vers_cp1252("Ω", &tout);
  EXPECT_FALSE(tout);
}

TEST(Encodage, DecodingChoosesUtf8OnlyWhenTheBytesAreUtf8) {
  Encodage e;
  EXPECT_EQ(decoder_texte("Libell\xC3\xA9", &e), "Libellé");
  EXPECT_EQ(e, Encodage::utf8);
  EXPECT_EQ(decoder_texte("\xEF\xBB\xBFn,Nom", &e), "n,Nom");
  EXPECT_EQ(e, Encodage::utf8);
  EXPECT_EQ(decoder_texte("Libell\xE9", &e), "Libellé");
  EXPECT_EQ(e, Encodage::cp1252);
  // ASCII has the same bytes in both encodings, so e is not checked here.
  EXPECT_EQ(decoder_texte("plain", &e), "plain");
  // A truncated UTF-8 sequence is not UTF-8.
  EXPECT_EQ(decoder_texte("a\xC3", &e), "aÃ");
  EXPECT_EQ(e, Encodage::cp1252);
}

TEST(Encodage, WritingPrefersCp1252AndFallsBackToUtf8) {
  Encodage e;
  EXPECT_EQ(encoder_texte("T°C", &e), "T\xB0" "C");
  EXPECT_EQ(e, Encodage::cp1252);
  // One character outside CP1252 decides for the whole text: "‰" would fit, but "δ" and "Ω" do
  // not. No byte order mark is added.
  EXPECT_EQ(encoder_texte("δ18O ‰ Ω", &e), "δ18O ‰ Ω");
  EXPECT_EQ(e, Encodage::utf8);
}

// The encoding is chosen once for all pieces. In the fourth case "Ω" in the last piece makes the
// "é" of the first two bytes instead of one.
TEST(Encodage, PiecesAreEncodedAsTheirJoinedText) {
  const std::vector<std::vector<std::string>> cas = {
      {},
      {"n,Nom\r\n", "1,a\r\n", "~\r\n"},
      {"n,Nom,Libellé\r\n", "1,a\r\n", "2,T°C\r\n"},
      {"n,Nom,Libellé\r\n", "1,a\r\n", "2,Ω\r\n"},   // one piece does not fit
      {"1,a\r\n", "2,b\xC3\r\n", "3,é\r\n"},           // a cut sequence
      {"1,€ ‰\r\n", "", "2,ü\r\n"},
  };
  for (const auto& morceaux : cas) {
    std::string joint;
    for (const auto& m : morceaux) joint += m;
    Encodage attendu, obtenu;
    const std::string texte = encoder_texte(joint, &attendu);
    std::string pieces;
    for (const auto& m : encoder_morceaux(morceaux, &obtenu)) pieces += m;
    EXPECT_EQ(pieces, texte) << joint;
    EXPECT_EQ(obtenu, attendu) << joint;
  }
}

TEST(Lignes, EveryEndOfLineCounts) {
  // "\r\n" counts as one end of line, and an end at the close of the text opens no further line.
  EXPECT_EQ(decouper_lignes("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(decouper_lignes("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(decouper_lignes("").empty());
}

TEST(EcritureAtomique, ReplacesTheFileWholeAndLeavesNoTemporary) {
  test::DossierTemporaire d;
  auto f = d / "x.dia";
  ASSERT_TRUE(ecrire_lignes(f, {"n,Nom,Libellé", "~"}));
  EXPECT_EQ(test::lire_octets(f), "n,Nom,Libell\xE9\r\n~\r\n");
  ASSERT_TRUE(ecrire_texte(f, "Ω"));
  EXPECT_EQ(test::lire_octets(f), "Ω");
  int fichiers = 0;
  // A temporary file left by either write would make this count 2.
  for (auto& e : std::filesystem::directory_iterator(d.chemin())) (void)e, ++fichiers;
  EXPECT_EQ(fichiers, 1);
  auto lu = lire_lignes(f);
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->at(0), "Ω");
  // In pieces: written one after another.
  ASSERT_TRUE(ecrire_atomique(f, std::vector<std::string>{"a,", "", "b\r\n", "~"}));
  EXPECT_EQ(test::lire_octets(f), "a,b\r\n~");
  std::string erreur;
  // The missing parent folder is not created, and the message names the path.
  EXPECT_FALSE(ecrire_atomique(d / "absent" / "y.dia", std::vector<std::string>{"a"}, &erreur));
  EXPECT_NE(erreur.find("absent"), std::string::npos);
}

TEST(EcritureAtomique, AFolderThatCannotTakeTheFileReportsWhy) {
  std::string erreur;
  EXPECT_FALSE(ecrire_texte("/nonexistent-folder/x.txt", "a", &erreur));
  EXPECT_FALSE(erreur.empty());
  EXPECT_FALSE(lire_texte("/nonexistent-folder/x.txt"));
}

}  // namespace
}  // namespace ionaris
