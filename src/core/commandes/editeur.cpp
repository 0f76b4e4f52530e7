/*
 * Builds the argument vectors that show a text file or open a document. Command settings are split
 * into words first, and the path is added last as one argument, so blanks in it never split it.
 * For text files, a "blocnote" setting wins without further test, an "editeur" setting counts only
 * if it names a windowed editor, and the "ouvrir" setting is the last resort.
 */
#include "core/commandes/editeur.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

namespace ionaris {

namespace {
// Editors that open a window of their own.
constexpr std::array<std::string_view, 22> graphiques = {
    "gedit",    "gnome-text-editor", "kate",  "kwrite",     "mousepad", "xed",
    "pluma",    "geany",             "gvim",  "code",       "codium",   "subl",
    "leafpad",  "featherpad",        "xedit", "emacsclient", "atom",    "scite",
    "notepadqq", "lapce",            "zed",   "gnome-editor"};
}  // namespace

std::vector<std::string> decouper_commande(const std::string& commande) {
  std::vector<std::string> mots;
  std::string mot;
  bool dans_mot = false;
  // Holds the quote character that opened the current group, or 0 outside quotes; the other kind
  // of quote is then ordinary text.
  char guillemet = 0;
  for (char c : commande) {
    if (guillemet) {
      if (c == guillemet) guillemet = 0; else mot += c;
    } else if (c == '"' || c == '\'') {
      guillemet = c;
      // Set at the opening quote, so that "" still yields an empty word.
      dans_mot = true;
    } else if (c == ' ' || c == '\t') {
      if (dans_mot) mots.push_back(mot);
      mot.clear();
      dans_mot = false;
    } else {
      mot += c;
      dans_mot = true;
    }
  }
  if (dans_mot) mots.push_back(mot);
  return mots;
}

bool editeur_graphique(const std::string& commande) {
  const auto mots = decouper_commande(commande);
  if (mots.empty()) return false;
  // Compares the file name alone: "/usr/bin/kate -n" is looked up as "kate".
  const std::string nom = std::filesystem::path(mots.front()).filename().string();
  if (nom == "emacs") {
    // emacs opens a window unless told to stay in the terminal.
    return std::none_of(mots.begin() + 1, mots.end(),
                        [](const std::string& m) { return m == "-nw" || m == "--no-window-system"; });
  }
  return std::find(graphiques.begin(), graphiques.end(), nom) != graphiques.end();
}

std::vector<std::string> commande_blocnote(const Environnement& env, const std::string& chemin) {
  std::vector<std::string> argv;
  if (auto it = env.programmes.find("blocnote"); it != env.programmes.end() && !it->second.empty())
    argv = decouper_commande(it->second);
  else if (auto ed = env.programme("editeur", ""); editeur_graphique(ed))
    argv = decouper_commande(ed);
  // Also reached when the chosen setting holds nothing but blanks.
  if (argv.empty()) argv = decouper_commande(env.programme("ouvrir", "xdg-open"));
  argv.push_back(chemin);
  return argv;
}

std::vector<std::string> commande_document(const Environnement& env, const std::string& chemin) {
  auto argv = decouper_commande(env.programme("ouvrir", "xdg-open"));
  // Keeps the path from becoming the program name when the setting splits into no words.
  if (argv.empty()) argv.push_back("xdg-open");
  argv.push_back(chemin);
  return argv;
}

}  // namespace ionaris
