/*
 * Keeps what a worker would have shown and replays it later. The dialog methods all record through
 * information, which tags the text with the current row, so fixer_ligne must be called before a
 * row's messages.
 */
#include "core/InteractionDifferee.h"

#include <algorithm>

namespace ionaris {

char InteractionDifferee::message_choix(const std::string& entete, const std::string&,
                                        const std::string& texte, const std::string&,
                                        const std::string&) {
  information(entete + texte);
  return 'E';
}

void InteractionDifferee::information(const std::string& texte) {
  messages_.push_back({ligne_, texte});
}

bool InteractionDifferee::confirmation(const std::string& texte) {
  information(texte);
  return false;
}

std::vector<std::string> InteractionDifferee::choisir_fichiers(const ChoixFichier& choix) {
  information(choix.titre);
  return {};
}

void redire_dans_l_ordre(const std::vector<const InteractionDifferee*>& sources, Interaction& ui) {
  // Holds pointers into the sources' own lists, so no source may gain messages until the replay
  // ends.
  std::vector<const InteractionDifferee::Message*> tous;
  for (const InteractionDifferee* s : sources)
    for (const InteractionDifferee::Message& m : s->messages()) tous.push_back(&m);
  // Each source holds its rows in increasing order; a stable sort keeps the
  // order of the messages within a row.
  std::stable_sort(tous.begin(), tous.end(),
                   [](const auto* a, const auto* b) { return a->ligne < b->ligne; });
  // Sources with rows 1, 3 and 2 are told as 1, 2, 3; equal rows follow the order of sources.
  for (const InteractionDifferee::Message* m : tous) ui.information(m->texte);
}

}  // namespace ionaris
