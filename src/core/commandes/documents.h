#pragma once
// Reference documents beside the program (manuals, periodic tables, notes):
// opened in the desktop's viewer, text files in the editor, never waited for.

#include <string>

namespace ionaris {

struct Environnement;
class Interaction;
class MessageCatalogue;

// The home's copy of `nom`, else the shipped one. A missing file says
// "<path> introuvable". True when the viewer was asked to open it.
bool ouvrir_document_programme(const Environnement& env, Interaction& ui, const MessageCatalogue& messages,
                               const std::string& nom);

}  // namespace ionaris
