/*
 * Turns a document name into a path through the environment, then picks the way to show it by
 * extension: ".txt" goes to the notepad, the rest to the document opener, and an absent path gives
 * a message and false.
 */
#include "core/commandes/documents.h"

#include <filesystem>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/messages_programme.h"

namespace ionaris {

bool ouvrir_document_programme(const Environnement& env, Interaction& ui, const MessageCatalogue& messages,
                               const std::string& nom) {
  const std::filesystem::path chemin = env.fichier_fourni(nom);
  std::error_code ec;
  if (!std::filesystem::exists(chemin, ec)) {
    ui.information(messages.message(avis::introuvable, {chemin.string()}));
    return false;
  }
  if (chemin.extension() == ".txt")
    ui.blocnote(chemin.string(), false);
  else
    ui.ouvrir_document(chemin.string());
  return true;
}

}  // namespace ionaris
