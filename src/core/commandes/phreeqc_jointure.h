#pragma once
// The outputs of a sliced PHREEQC run made into what one run would have given:
// the output "out.pqo", its summary "resume.pq" and the index table. Each slice
// is taken up on a thread of its own as soon as its process ends, whatever the
// order they end in: its summary and its rows are made there, and its piece of
// the output, its iteration totals moved on by those of the slices before it,
// is handed on in slice order while later slices still run. A slice whose
// pieces would not meet exactly (PHREEQC stopped inside it) sends the summary
// through the one-piece path once all are in.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/commandes/phreeqc_sortie.h"

namespace ionaris {

struct SortiesJointes {
  // The summary, when the pieces handed on do not make it (the one-piece path).
  std::optional<std::string> resume_entier;
  std::vector<LigneIndices> table;  // the one table_indices gives for the whole summary
};

// A piece of the joined output and the piece of the summary made from it.
using EcriturePieces = std::function<void(std::string_view sortie, std::string_view resume)>;

class JointureProgressive {
 public:
  // `n` slices (1 for a run that was not sliced). `ecrire` receives the joined
  // output and its summary piece by piece, in slice order, on a thread of the
  // jointure.
  JointureProgressive(size_t n, std::vector<std::string> mineraux, std::string base, char sep,
                      EcriturePieces ecrire);
  ~JointureProgressive();  // abandons what is not finished
  JointureProgressive(const JointureProgressive&) = delete;
  JointureProgressive& operator=(const JointureProgressive&) = delete;

  // Slice k (each once, in any order): `lire()` gives its whole output, on the
  // slice's own thread.
  void ajouter(size_t k, std::function<std::string()> lire);
  // Once every slice is added: waits for them all and gives the table (and
  // the summary when the pieces handed on are not it). `joint()` gives the whole joined output, read only when the
  // one-piece path is needed. An exception on a slice's thread comes out here.
  SortiesJointes terminer(const std::function<std::string()>& joint);
  // The run was stopped: slices being taken up are dropped and nothing more
  // is handed on (a piece being handed on is finished).
  void abandonner();

 private:
  struct Morceau {
    std::optional<long> iterations;  // its own last total, once known
    bool pret = false;               // texte and resume moved on, ready
    std::string texte, resume;
    std::vector<LigneIndices> table;
    bool raccord_sur = true;
  };

  void prendre(size_t k, const std::function<std::string()>& lire);
  std::optional<long> attendre_decalage(size_t k);
  void ecrire_en_ordre();
  void attendre_les_fils();

  const size_t n_;
  const std::vector<std::string> mineraux_;
  const std::string base_;
  const char sep_;
  const EcriturePieces ecrire_;
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<Morceau> morceaux_;
  bool abandon_ = false;
  std::exception_ptr erreur_;
  std::vector<std::thread> fils_;
  std::thread ecrivain_;
};

}  // namespace ionaris
