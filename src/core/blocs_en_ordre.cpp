#include "core/blocs_en_ordre.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace ionaris {

int fils_disponibles() {
  // The processors this process may run on (taskset, a container's CPU set),
  // not all those of the machine.
  cpu_set_t permis;
  CPU_ZERO(&permis);
  if (sched_getaffinity(0, sizeof permis, &permis) == 0) return std::max(1, CPU_COUNT(&permis));
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(n);
}

int repartir_blocs(const RepartitionBlocs& r,
                   const std::function<void(int, int, int)>& traiter,
                   const std::function<bool()>& poursuivre) {
  if (r.fin <= r.debut) return r.debut;
  const int taille = std::max(1, r.taille_bloc);
  const int nb_blocs = (r.fin - r.debut + taille - 1) / taille;
  const int fils = std::clamp(r.fils, 1, nb_blocs);

  std::atomic<int> prochain{0};
  std::atomic<bool> arret{false};
  std::mutex garde;
  std::exception_ptr erreur;

  // Takes the next block, or -1 when there is none left or the hand-out stopped.
  auto prendre = [&]() -> int {
    if (arret.load(std::memory_order_acquire)) return -1;
    const int b = prochain.fetch_add(1, std::memory_order_acq_rel);
    return b < nb_blocs ? b : -1;
  };
  auto faire = [&](int fil, int b) {
    const int debut = r.debut + b * taille;
    try {
      traiter(fil, debut, std::min(r.fin, debut + taille));
    } catch (...) {
      std::lock_guard verrou(garde);
      if (!erreur) erreur = std::current_exception();
      arret.store(true, std::memory_order_release);
    }
  };

  std::vector<std::thread> autres;
  autres.reserve(static_cast<size_t>(fils - 1));
  for (int fil = 1; fil < fils; ++fil)
    autres.emplace_back([&, fil] {
      for (int b = prendre(); b >= 0; b = prendre()) faire(fil, b);
    });
  for (int b = prendre(); b >= 0; b = prendre()) {
    faire(0, b);
    if (!poursuivre()) arret.store(true, std::memory_order_release);
  }
  for (std::thread& t : autres) t.join();
  if (erreur) std::rethrow_exception(erreur);
  // Every block handed out was finished: the rows done are the first ones.
  const int pris = std::min(prochain.load(), nb_blocs);
  return std::min(r.fin, r.debut + pris * taille);
}

}  // namespace ionaris
