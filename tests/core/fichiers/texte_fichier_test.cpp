/*
 * Checks the text layer between files and strings: conversion between CP1252 and UTF-8, the choice
 * of encoding, the splitting of lines and the replacement of a file on disk. Writing encodes the
 * text and puts it in place whole, while reading guesses the encoding and then splits the lines.
 * The two sides must agree, which the round trips here verify.
 */
#include "core/fichiers/texte_fichier.h"

#include <gtest/gtest.h>

#include "support/dossiers.h"

namespace ionaris {
namespace {

// Byte 0x81 has no CP1252 character, so it becomes U+0081 and returns to the same byte, which
// keeps the round trip exact. The literal is cut after \xB0 because the C that follows would be
// taken as another hex digit.
TEST(Encodage, Cp1252BytesBecomeUtf8AndBack) {
  std::string octets = "Libell\xE9,T\xB0" "C,\x80,\x81";
  std::string texte = cp1252_vers_utf8(octets);
  EXPECT_EQ(texte, "Libellé,T°C,€,\xC2\x81");
  bool tout = false;
  EXPECT_EQ(utf8_vers_cp1252(texte, &tout), octets);
  EXPECT_TRUE(tout);
  utf8_vers_cp1252("Ω", &tout);
  EXPECT_FALSE(tout);
}

// Valid UTF-8 wins and a leading byte order mark is dropped; anything else is read as CP1252.
TEST(Encodage, DecodingChoosesUtf8OnlyWhenTheBytesAreUtf8) {
  Encodage e;
  EXPECT_EQ(decoder_texte("Libell\xC3\xA9", &e), "Libellé");
  EXPECT_EQ(e, Encodage::utf8);
  EXPECT_EQ(decoder_texte("\xEF\xBB\xBFn,Nom", &e), "n,Nom");
  EXPECT_EQ(e, Encodage::utf8);
  EXPECT_EQ(decoder_texte("Libell\xE9", &e), "Libellé");
  EXPECT_EQ(e, Encodage::cp1252);
  EXPECT_EQ(decoder_texte("plain", &e), "plain");
  // A truncated UTF-8 sequence is not UTF-8.
  EXPECT_EQ(decoder_texte("a\xC3", &e), "aÃ");
  EXPECT_EQ(e, Encodage::cp1252);
}

// The choice covers the whole text: "‰" exists in CP1252, but "Ω" does not, so everything is
// written as UTF-8.
TEST(Encodage, WritingPrefersCp1252AndFallsBackToUtf8) {
  Encodage e;
  EXPECT_EQ(encoder_texte("T°C", &e), "T\xB0" "C");
  EXPECT_EQ(e, Encodage::cp1252);
  EXPECT_EQ(encoder_texte("δ18O ‰ Ω", &e), "δ18O ‰ Ω");
  EXPECT_EQ(e, Encodage::utf8);
}

// A final line ending closes its line without opening another.
TEST(Lignes, EveryEndOfLineCounts) {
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
  // A temporary file left behind would raise this count to 2.
  for (auto& e : std::filesystem::directory_iterator(d.chemin())) (void)e, ++fichiers;
  EXPECT_EQ(fichiers, 1);
  auto lu = lire_lignes(f);
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->at(0), "Ω");
}

// The missing folder is not created.
TEST(EcritureAtomique, AFolderThatCannotTakeTheFileReportsWhy) {
  std::string erreur;
  EXPECT_FALSE(ecrire_texte("/nonexistent-folder/x.txt", "a", &erreur));
  EXPECT_FALSE(erreur.empty());
  EXPECT_FALSE(lire_texte("/nonexistent-folder/x.txt"));
}

}  // namespace
}  // namespace ionaris
