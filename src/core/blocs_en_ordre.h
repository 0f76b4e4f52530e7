#pragma once
// Long work over a run of rows, shared out between threads in blocks.
//
// The blocks are handed out in order and a block once begun is always
// finished, so whenever the work ends, stopped or not, the rows done are
// exactly the first ones. The calling thread takes blocks like the others; it
// alone may talk to the person, which it does between its blocks.

#include <functional>

namespace ionaris {

struct RepartitionBlocs {
  int debut = 0;        // first row
  int fin = 0;          // one past the last row
  int taille_bloc = 64;
  int fils = 1;         // threads, the calling one included
};

// `traiter(fil, debut, fin)` does rows [debut, fin) on thread `fil` (0 is the
// calling thread). `poursuivre()` runs on the calling thread after each of its
// blocks; false hands out no more blocks. An exception in any block stops the
// hand-out and is thrown again here once every thread has finished.
// Returns the end of the rows done: `fin`, or less when stopped.
int repartir_blocs(const RepartitionBlocs& r,
                   const std::function<void(int fil, int debut, int fin)>& traiter,
                   const std::function<bool()>& poursuivre);

// Threads worth using: the processors this process may run on (at least 1).
int fils_disponibles();

}  // namespace ionaris
