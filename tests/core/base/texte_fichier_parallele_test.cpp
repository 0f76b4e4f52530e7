// A large text in pieces is encoded side by side on several threads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/texte_fichier.h"

namespace ionaris {
namespace {

TEST(EncodageParallele, LargePiecesGiveWhatTheJoinedTextGives) {
  for (const char* rare : {"°", "Ω"}) {  // fits CP1252, then does not
    SCOPED_TRACE(rare);
    std::vector<std::string> morceaux;
    std::string joint;
    for (int k = 0; k < 40; ++k) {
      std::string m;
      for (int l = 0; l < 1000; ++l) m += std::to_string(k * 1000 + l) + ",Source é,12.5 | 0.6 | x\r\n";
      if (k == 33) m += std::string("T") + rare + "C\r\n";
      if (k % 5 == 0) m = std::string(m.size(), 'a');  // pieces without multi-byte characters
      joint += m;
      morceaux.push_back(std::move(m));
    }
    ASSERT_GT(joint.size(), 1u << 20);
    Encodage attendu, obtenu;
    const std::string texte = encoder_texte(joint, &attendu);
    std::string pieces;
    for (const std::string& m : encoder_morceaux(morceaux, &obtenu)) pieces += m;
    EXPECT_TRUE(pieces == texte);
    EXPECT_EQ(obtenu, attendu);
  }
}

}  // namespace
}  // namespace ionaris
