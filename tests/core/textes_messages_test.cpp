// What the message boxes say comes from the catalogue: no call of the
// question dialog, of a message box or of a confirmation in the program's
// sources spells a sentence of its own. Numbers, punctuation, button codes
// ("ONE") and names that read the same everywhere may stand there.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ionaris {
namespace {

namespace fs = std::filesystem;

struct Appel {
  std::string ou;  // file and line
  std::string arguments;
};

// The end of the literal or the parenthesis opened before `i`.
size_t apres_litteral(const std::string& s, size_t i) {
  const char fin = s[i];
  for (++i; i < s.size() && s[i] != fin; ++i)
    if (s[i] == '\\') ++i;
  return i + 1;
}

// The argument text of every call of `information`, `message_choix` and
// `confirmation` made on an interaction (`ui.`, `ui->`) in `texte`.
std::vector<Appel> appels(const std::string& texte, const std::string& fichier) {
  static const std::regex appel(R"((\.|->)(information|message_choix|confirmation)\s*\()");
  std::vector<Appel> r;
  for (auto m = std::sregex_iterator(texte.begin(), texte.end(), appel); m != std::sregex_iterator(); ++m) {
    const size_t debut = static_cast<size_t>(m->position(0) + m->length(0));
    size_t i = debut;
    for (int profondeur = 1; i < texte.size() && profondeur > 0;) {
      if (texte[i] == '"' || texte[i] == '\'') {
        i = apres_litteral(texte, i);
        continue;
      }
      profondeur += texte[i] == '(' ? 1 : texte[i] == ')' ? -1 : 0;
      ++i;
    }
    const auto ligne = std::count(texte.begin(), texte.begin() + m->position(0), '\n') + 1;
    r.push_back({fichier + ":" + std::to_string(ligne), texte.substr(debut, i - debut)});
  }
  return r;
}

// The string literals of `arguments` that hold a word: two letters or more
// in a row, accented ones included, that are not a button code, a name or a
// file name ("a.dia").
std::vector<std::string> litteraux_rediges(const std::string& arguments) {
  static const std::regex litteral(R"re("((?:[^"\\]|\\.)*)")re");
  static const std::regex mot(R"(([A-Za-z]|[\x80-\xff])([A-Za-z]|[\x80-\xff])+)");
  static const std::regex nom_de_fichier(R"(^[^ ]*\.[A-Za-z0-9~]+$)");
  static const std::set<std::string> permis = {"ONE", "ON", "OE", "Ok", "OK", "err", "res", "IOResult", "Phreeq",
                                               "WinPhreeq", "T°C"};
  std::vector<std::string> r;
  for (auto l = std::sregex_iterator(arguments.begin(), arguments.end(), litteral); l != std::sregex_iterator(); ++l) {
    std::string t = (*l)[1].str();
    if (std::regex_match(t, nom_de_fichier)) continue;
    for (const char* marque : {"\\n", "\\r", "\\t"})
      for (size_t p = t.find(marque); p != std::string::npos; p = t.find(marque)) t.replace(p, 2, " ");
    for (auto w = std::sregex_iterator(t.begin(), t.end(), mot); w != std::sregex_iterator(); ++w)
      if (!permis.count(w->str())) {
        r.push_back((*l)[1].str());
        break;
      }
  }
  return r;
}

// Every call of the sources below `racine` (src/) that spells a sentence, with
// the literals that do.
std::vector<std::string> phrases_ecrites(const fs::path& racine) {
  std::vector<std::string> r;
  for (const char* dossier : {"core", "gui", "diagrams", "render"})
    for (const auto& e : fs::recursive_directory_iterator(racine / dossier)) {
      if (e.path().extension() != ".cpp") continue;
      std::ifstream f(e.path(), std::ios::binary);
      std::ostringstream o;
      o << f.rdbuf();
      for (const Appel& a : appels(o.str(), fs::relative(e.path(), racine).string())) {
        std::string phrases;
        for (const std::string& l : litteraux_rediges(a.arguments)) phrases += " \"" + l + "\"";
        if (!phrases.empty()) r.push_back(a.ou + ":" + phrases);
      }
    }
  return r;
}

// What is left in French on purpose, by file and the start of its text.
bool laisse(const std::string& trouve) {
  static const std::pair<const char*, const char*> restes[] = {
      // a piece of the expected first line of a .dia file, not a sentence
      {"core/fichiers/DiaFile_lecture.cpp", ",Groupe...(1)"},
      // the French of a catalogue message, used when no catalogue is given
      {"diagrams/zones_commandes.cpp", "Plus de 30 surfaces"},
  };
  for (const auto& [fichier, debut] : restes)
    if (trouve.starts_with(fichier) && trouve.find(debut) != std::string::npos) return true;
  return false;
}

TEST(TextesDesMessages, AucunAppelNEcritSaPhrase) {
  const fs::path src = fs::path(IONARIS_SOURCE_DATA_DIR).parent_path() / "src";
  ASSERT_TRUE(fs::is_directory(src / "core")) << src;
  std::string hors;
  for (const std::string& t : phrases_ecrites(src))
    if (!laisse(t)) hors += "\n  " + t;
  EXPECT_TRUE(hors.empty()) << "messages written in the code, not taken from the catalogue:" << hors;
}

// The search sees what it is meant to see: a sentence in a literal among
// values, one in a question's heading, none in codes, names, file names and
// numbers.
TEST(TextesDesMessages, LaRechercheTrouveUnePhraseEcrite) {
  const std::string code =
      "ui.information(m.message(12) + \" \" + nom);\n"
      "ctx.ui->information(\"Le fichier <\" + f + \"> est vide\");\n"
      "if (ui_.message_choix(\"Groupes\", \"ONE\", m(825), \"Ok\") != 'O') return;\n"
      "ui.confirmation(std::to_string(n) + \" (\" + chemin + \")\\n\");\n"
      "interaction.information(\"Phreeq : \" + erreur + \"\\nerr=2\");\n"
      "session.information(texte_fichier(\"a.dia\"));\n";
  std::vector<std::string> trouves;
  for (const Appel& a : appels(code, "x.cpp"))
    for (const std::string& l : litteraux_rediges(a.arguments)) trouves.push_back(a.ou + " " + l);
  EXPECT_EQ(trouves, (std::vector<std::string>{"x.cpp:2 Le fichier <", "x.cpp:2 > est vide", "x.cpp:3 Groupes"}));
}

}  // namespace
}  // namespace ionaris
