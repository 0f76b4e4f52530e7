#pragma once
// Which program shows a text file or opens a document, as an argument vector
// (never a shell command line): the program never waits for it.

#include <string>
#include <vector>

#include "core/Environnement.h"

namespace ionaris {

// True when the editor command names a program that opens a window of its
// own (a terminal editor started without a terminal would show nothing).
bool editeur_graphique(const std::string& commande);

// Splits a command setting at blanks (quotes group words).
std::vector<std::string> decouper_commande(const std::string& commande);

// The text editor for `chemin`: the "blocnote" setting when there is one, else
// $VISUAL/$EDITOR (the "editeur" setting) when it is a graphical editor, else
// the desktop's opener ("ouvrir", xdg-open).
std::vector<std::string> commande_blocnote(const Environnement& env, const std::string& chemin);

// The desktop's opener for a document.
std::vector<std::string> commande_document(const Environnement& env, const std::string& chemin);

}  // namespace ionaris
