// The German and Spanish base files: every message in order, and a real text
// wherever the English file has one.
#include <gtest/gtest.h>

#include <regex>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

// The home is a folder apart from the data, so the language files come from the source tree while
// the program's own folder stays temporary.
Environnement env_donnees(const std::filesystem::path& home) {
  Environnement e;
  e.repertoire_programme = home;
  e.repertoire_donnees = test::donnees_source();
  return e;
}

TEST(LanguesDeEs, NumerosDansLOrdre) {
  for (const char* nom : {MessageCatalogue::allemand, MessageCatalogue::espagnol}) {
    auto lignes = lire_lignes(test::donnees_source() / "lang" / nom);
    ASSERT_TRUE(lignes) << nom;
    int attendu = 1;
    for (const auto& brute : *lignes) {
      const std::string l = rogner(brute);
      // Blank lines and lines starting with an apostrophe carry no message and do not advance the
      // expected number.
      if (l.empty() || l[0] == '\'') continue;
      // The number is whatever stands before the first space. The expected value moves on by one
      // even after a mismatch, so a single missing message makes the lines after it fail as well:
      // the first failure shows the place.
      EXPECT_EQ(lire_entier(l.substr(0, l.find(' '))), attendu) << nom << ": " << l;
      ++attendu;
    }
    // The counter ends one past the last message read, and this catches a file that stops early
    // with its numbers still in order.
    EXPECT_EQ(attendu - 1, MessageCatalogue::dernier_numero) << nom;
  }
}

TEST(LanguesDeEs, TraduitesLaOuLAnglaisATexte) {
  test::DossierTemporaire home;
  Environnement env = env_donnees(home.chemin());
  test::InteractionScriptee ui;
  MessageCatalogue en;
  ASSERT_TRUE(en.charger_langue(env, ui, MessageCatalogue::anglais));
  // A reserved number has a text made only of this placeholder. The match is on the whole message,
  // so a real sentence that merely contains such words does not count.
  const std::regex reserve_en(R"(\(label \d+\))");
  const std::pair<const char*, std::regex> langues[] = {
      {MessageCatalogue::allemand, std::regex(R"(\(Beschriftung \d+\))")},
      {MessageCatalogue::espagnol, std::regex(R"(\(etiqueta \d+\))")}};
  for (const auto& [nom, reserve] : langues) {
    MessageCatalogue c;
    ASSERT_TRUE(c.charger_langue(env, ui, nom));
    // Messages are numbered from 1, so the size is one more than the last number.
    ASSERT_EQ(c.taille(), MessageCatalogue::dernier_numero + 1) << nom;
    for (int n = 1; n <= MessageCatalogue::dernier_numero; ++n) {
      const bool anglais_reserve = std::regex_match(en.message(n), reserve_en);
      // The equality works both ways: a placeholder left where English has a text fails, and so
      // does a text where English has only a placeholder.
      EXPECT_EQ(std::regex_match(c.message(n), reserve), anglais_reserve) << nom << " " << n;
    }
  }
  // A few of the quit and recovery questions, as the person reads them.
  MessageCatalogue de, es;
  de.charger_langue(env, ui, MessageCatalogue::allemand);
  es.charger_langue(env, ui, MessageCatalogue::espagnol);
  EXPECT_EQ(de.message(286), "Ja");
  EXPECT_EQ(es.message(286), "Sí");
  EXPECT_EQ(de.message(9), "&Beenden");
  EXPECT_EQ(es.message(1026), "¿Detener la lectura y los cálculos en curso?");
}

}  // namespace
}  // namespace ionaris
