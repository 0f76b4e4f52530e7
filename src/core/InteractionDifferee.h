#pragma once
// The interaction of a worker thread. Only the thread that owns the windows may
// talk to the person, so what a worker would have said is kept, tagged with the
// row it came from, and said later, in row order, by that thread. A worker asks
// no questions: should one be asked, it gets the cautious answer (No, Cancel,
// no file) and the question is kept as a message.

#include <string>
#include <vector>

#include "core/InteractionMuette.h"

namespace ionaris {

class InteractionDifferee : public InteractionMuette {
 public:
  struct Message {
    int ligne;
    std::string texte;
  };

  InteractionDifferee() : InteractionMuette('E') {}

  // The row the next messages belong to.
  void fixer_ligne(int ligne) { ligne_ = ligne; }
  const std::vector<Message>& messages() const { return messages_; }

  char message_choix(const std::string& entete, const std::string& boutons,
                     const std::string& texte, const std::string& legende_non,
                     const std::string& legende_oui) override;
  void information(const std::string& texte) override;
  bool confirmation(const std::string& texte) override;
  std::vector<std::string> choisir_fichiers(const ChoixFichier& choix) override;

 private:
  int ligne_ = 0;
  std::vector<Message> messages_;
};

// Says the messages of several workers to `ui`, ordered by row; the messages
// of one row keep the order they were made in.
void redire_dans_l_ordre(const std::vector<const InteractionDifferee*>& sources, Interaction& ui);

}  // namespace ionaris
