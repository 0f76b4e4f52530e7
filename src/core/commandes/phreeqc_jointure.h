#pragma once
// The outputs of a sliced PHREEQC run made into what one run would have given:
// the output "out.pqo", its summary "resume.pq" and the index table. Each slice
// is taken up on a thread of its own as soon as its process ends, whatever the
// order they end in: its summary and its rows are made there, and its piece of
// the output, its iteration totals moved on by those of the slices before it,
// is handed on with its place in the joined output as soon as the pieces
// before it are sized, while later slices still run. A slice whose pieces
// would not meet exactly (PHREEQC stopped inside it) sends the summary
// through the one-piece path once all are in.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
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
  uint64_t taille_sortie = 0;       // the bytes of the joined output
};

// A piece of the joined output and the piece of the summary made from it,
// each with its place (in bytes) in its file.
struct Piece {
  size_t tranche = 0;
  uint64_t place_sortie = 0, place_resume = 0;
  std::string_view sortie, resume;
};
// Called from the slices' threads, several at once.
using EcriturePieces = std::function<void(const Piece&)>;

class JointureProgressive {
 public:
  // `n` slices (1 for a run that was not sliced). `ecrire` receives the joined
  // output and its summary piece by piece. Once a piece has its place it is
  // handed on, stopped or not: what is handed on is always a run of pieces
  // from the first.
  JointureProgressive(size_t n, std::vector<std::string> mineraux, std::string base, char sep,
                      EcriturePieces ecrire);
  ~JointureProgressive();  // abandons what is not finished
  JointureProgressive(const JointureProgressive&) = delete;
  JointureProgressive& operator=(const JointureProgressive&) = delete;

  // Slice k (each once, in any order): `lire()` gives its whole output, on the
  // slice's own thread.
  void ajouter(size_t k, std::function<std::string()> lire);
  // Once every slice is added: waits for them all and gives the table (and
  // the summary when the pieces handed on are not it). `joint(taille)` gives
  // the whole joined output, `taille` bytes, read only when the one-piece path
  // is needed. An exception on a slice's thread comes out here.
  SortiesJointes terminer(const std::function<std::string(uint64_t)>& joint);
  // The run was stopped: slices being taken up are dropped, and no piece
  // without its place yet is handed on.
  void abandonner();

 private:
  struct Morceau {
    std::optional<long> iterations;  // its own last total, once known
    // The sizes of its pieces, once moved on.
    std::optional<uint64_t> taille_sortie, taille_resume;
    std::vector<LigneIndices> table;
    bool raccord_sur = true;
  };

  void prendre(size_t k, const std::function<std::string()>& lire);
  // The sum of what the slices before k give, waited for; nullopt when the
  // run is abandoned before they all have.
  template <class T>
  std::optional<T> somme_avant(size_t k, std::optional<T> Morceau::*champ);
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
};

}  // namespace ionaris
