#pragma once
// Starting R (or any outside program of a side link) from the windows: a
// QProcess with an argument vector, its output into a file, its end reported
// in the event loop.

#include "core/commandes/lancement_r.h"

namespace ionaris {

// Starts without waiting; `fin` runs on the interface thread with the exit
// status (-1 when the program crashed). False when it could not start.
bool lancer_processus(const LancementR& l, std::function<void(int)> fin);

}  // namespace ionaris
