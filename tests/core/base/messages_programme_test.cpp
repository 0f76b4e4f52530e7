// The messages the program knows in French by itself: their values put in,
// the French text while no catalogue is loaded, and the four language files
// holding each of them with the same values to fill.
#include "core/base/messages_programme.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "core/Environnement.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

TEST(MessagesProgramme, RemplirMetLesValeursALeurPlace) {
  struct Cas {
    const char* modele;
    std::vector<std::string> valeurs;
    const char* attendu;
  };
  const Cas cas[] = {
      {"Le fichier <%1> : %2", {"a.dia", "refusé"}, "Le fichier <a.dia> : refusé"},
      {"%2 puis %1", {"un", "deux"}, "deux puis un"},
      {"ligne %1 (%1)", {"7"}, "ligne 7 (7)"},
      // a value is never read again for marks: a path holding "%2" stays whole
      {"<%1> %2", {"/tmp/100%2", "x"}, "</tmp/100%2> x"},
      // a mark without its value, a lone or zero mark, stay as they are
      {"%1 et %3", {"a"}, "a et %3"},
      {"100% et %0", {}, "100% et %0"},
      {"fin %", {}, "fin %"},
      // the line breaks of the language files
      {"un\\ndeux\\r\\rtrois", {}, "un\ndeux\r\rtrois"},
      {"chemin C:\\dossier", {}, "chemin C:\\dossier"},
  };
  for (const Cas& c : cas) {
    std::vector<std::string_view> v(c.valeurs.begin(), c.valeurs.end());
    std::string r;
    switch (v.size()) {
      case 0: r = remplir(c.modele, {}); break;
      case 1: r = remplir(c.modele, {v[0]}); break;
      default: r = remplir(c.modele, {v[0], v[1]}); break;
    }
    EXPECT_EQ(r, c.attendu) << c.modele;
  }
}

TEST(MessagesProgramme, EnFrancaisTantQueRienNEstCharge) {
  MessageCatalogue vide;
  EXPECT_EQ(vide.message(avis::non_enregistre, {"a.dia", "disque plein"}),
            "Le fichier <a.dia> n'a pas pu être enregistré : disque plein");
  MessageCatalogue charge;
  charge.charger_texte(std::string(1200, '\n'), true);  // nothing kept: still empty
  EXPECT_EQ(charge.message(avis::ligne_numero, {"4"}), "la ligne n° 4");
  charge.textes().assign(1200, "");
  charge.textes()[1193] = "row %1";
  EXPECT_EQ(charge.message(avis::ligne_numero, {"4"}), "row 4");
}

// The marks "%1".."%9" of a text, in order of number.
std::set<std::string> marques(const std::string& t) {
  std::set<std::string> r;
  static const std::regex m("%[1-9]");
  for (auto i = std::sregex_iterator(t.begin(), t.end(), m); i != std::sregex_iterator(); ++i) r.insert(i->str());
  return r;
}

// Each language file gives every program message under its number: the
// French file the very text the program knows (so a French person reads what
// the program always said), the others a translation with the same values to
// fill in (a lost "%2" would drop the reason or the path from the message).
TEST(MessagesProgramme, ChaqueFichierDeLangueLesDonneTous) {
  Environnement env;
  env.repertoire_donnees = test::donnees_source();
  test::InteractionScriptee ui;
  std::set<int> numeros;
  for (const MessageProgramme& m : avis::tous) numeros.insert(m.numero);
  EXPECT_EQ(numeros.size(), std::size(avis::tous)) << "two messages share a number";
  const std::pair<const char*, const char*> langues[] = {{MessageCatalogue::francais, "(libellé "},
                                                         {MessageCatalogue::anglais, "(label "},
                                                         {MessageCatalogue::allemand, "(Beschriftung "},
                                                         {MessageCatalogue::espagnol, "(etiqueta "}};
  for (const auto& [fichier, attente] : langues) {
    MessageCatalogue cat;
    ASSERT_TRUE(cat.charger_langue(env, ui, fichier));
    for (const MessageProgramme& m : avis::tous) {
      const std::string t = cat.message(m.numero);
      EXPECT_FALSE(t.starts_with(attente)) << fichier << " " << m.numero << " is a placeholder";
      EXPECT_EQ(marques(t), marques(std::string(m.francais))) << fichier << " " << m.numero << ": " << t;
      if (std::string(fichier) == MessageCatalogue::francais) {
        EXPECT_EQ(remplir(t, {}), remplir(m.francais, {})) << m.numero;
      }
    }
  }
}

// The failures the file layers tell in French reach the windows in the
// person's language, with their values; what is not one of them stays.
TEST(MessagesProgramme, LesEchecsEnFrancaisPassentDansLaLangue) {
  Environnement env;
  env.repertoire_donnees = test::donnees_source();
  test::InteractionScriptee ui;
  MessageCatalogue en, fr;
  ASSERT_TRUE(en.charger_langue(env, ui, MessageCatalogue::anglais));
  ASSERT_TRUE(fr.charger_langue(env, ui, MessageCatalogue::francais));
  const std::pair<std::string, std::string> cas[] = {
      {"le classeur est protégé par un mot de passe", "the workbook is protected by a password"},
      {"fichier en lecture seule : il n'est pas remplacé (/tmp/a b.dia)",
       "read-only file: it is not replaced (/tmp/a b.dia)"},
      {"Le fichier </x/Lez 2021.xls> ne peut pas être lu comme classeur : le classeur est protégé par un mot de passe",
       "The file </x/Lez 2021.xls> cannot be read as a workbook: the workbook is protected by a password"},
      {"Le fichier <a.xlsx> ne peut pas être lu comme classeur : archive endommagée\nsuite",
       "The file <a.xlsx> cannot be read as a workbook: archive endommagée\nsuite"},
      {"No such file or directory (/x)", "No such file or directory (/x)"},
  };
  for (const auto& [francais, anglais] : cas) {
    EXPECT_EQ(avis::en_langue(en, francais), anglais);
    EXPECT_EQ(avis::en_langue(fr, francais), francais);
  }
}

}  // namespace
}  // namespace ionaris
