/*
 * Finds the PHREEQC program and its database, then runs one process per slice and follows them all
 * from a single loop. Each turn of that loop starts what the limit allows, collects the processes
 * that ended, counts the solutions newly written by the others, reports the total and sleeps until
 * a process ends or a short delay passes. The state of a run lives in one `Processus` per slice,
 * at the same index as its `Tranche`. However the loop ends, every process it started has been
 * waited for or signalled first.
 */
#include "core/commandes/phreeqc_lancement.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include "core/Environnement.h"
#include "core/chimie/TableEquilibre.h"
#include "core/commandes/phreeqc_sortie.h"
#include "core/fichiers/processus.h"

extern char** environ;

namespace ionaris {

namespace fs = std::filesystem;

namespace {

std::string minuscules(std::string s) {
  // `std::tolower` is undefined for negative values, which a plain `char` above 127 can give,
  // hence the cast to `unsigned char` first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::optional<fs::path> trouver_phreeqc(const Environnement& env, const std::string& reglage,
                                        std::vector<std::string>* cherches) {
  auto note = [cherches](const std::string& s) {
    if (cherches) cherches->push_back(s);
  };
  // A setting decides alone: when it leads to no executable the answer is nullopt, with no
  // fallback to the home or PATH.
  if (!reglage.empty()) {
    note(reglage);
    const fs::path p = trouver_programme(reglage);
    if (!p.empty() && est_executable(p)) return p;
    return std::nullopt;
  }
  for (const char* nom : {"phreeqc", "phreeqc.exe"}) {
    const fs::path p = env.repertoire_programme / nom;
    note(p.string());
    if (est_executable(p)) return p;
  }
  note("PATH : phreeqc");
  if (fs::path p = trouver_programme("phreeqc"); !p.empty()) return p;
  return std::nullopt;
}

std::optional<fs::path> fichier_sans_casse(const fs::path& dossier, const std::string& nom) {
  std::error_code ec;
  const fs::path exact = dossier / nom;
  if (fs::is_regular_file(exact, ec)) return exact;
  const std::string cible = minuscules(nom);
  // With `ec`, a folder that is missing or unreadable gives an empty iteration instead of an
  // exception, so the search just finds nothing.
  for (const auto& e : fs::directory_iterator(dossier, ec))
    if (minuscules(e.path().filename().string()) == cible && e.is_regular_file(ec)) return e.path();
  return std::nullopt;
}

std::optional<fs::path> trouver_base_phreeqc(const Environnement& env,
                                             std::vector<std::string>* cherches) {
  // Only the folder of each candidate path is used; the file name is matched again there without
  // regard to case.
  for (const fs::path& p : chemins_wateq4f(env, true)) {
    const fs::path dossier = p.parent_path();
    if (cherches) cherches->push_back((dossier / "Wateq4f.dat").string());
    if (auto f = fichier_sans_casse(dossier, "Wateq4f.dat")) return f;
  }
  return std::nullopt;
}

namespace {

// A started process and what has been read of its output so far.
struct Processus {
  Processus() = default;
  Processus(const Processus&) = delete;
  Processus& operator=(const Processus&) = delete;
  ~Processus() { fermer(); }
  void fermer() {
    if (pidfd >= 0) ::close(pidfd);
    pidfd = -1;
    sortie.close();
  }
  pid_t pid = -1;
  int pidfd = -1;  // readable once the process has ended (-1 where the system has none)
  bool fini = false;
  int statut = 0;
  std::ifstream sortie;
  std::string reste;  // the last line, not yet complete
  int solutions = 0;
};

std::optional<pid_t> lancer(const std::vector<std::string>& argv, const fs::path& dossier,
                            std::string& erreur) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child changes folder before the program is loaded, so relative paths in `argv`, the
  // program's included, are resolved from `dossier`.
  posix_spawn_file_actions_addchdir_np(&actions, dossier.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int r = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (r != 0) {
    // `posix_spawn` returns its error number instead of setting `errno`.
    erreur = std::strerror(r);
    return std::nullopt;
  }
  return pid;
}

// Reads what the process added to its output and counts the solutions in it.
void suivre(Processus& p, const fs::path& sortie) {
  if (!p.sortie.is_open()) {
    p.sortie.open(sortie, std::ios::binary);
    if (!p.sortie.is_open()) return;
  }
  // The previous call read up to the end of the file, which leaves the stream's end and fail flags
  // set; unless they are cleared, nothing the process wrote since would be read.
  p.sortie.clear();
  char b[1 << 16];
  for (;;) {
    p.sortie.read(b, sizeof b);
    const std::streamsize n = p.sortie.gcount();
    if (n <= 0) break;
    p.reste.append(b, static_cast<size_t>(n));
    // Only whole lines are counted. A header cut as "Initial sol" at the end of one read waits in
    // `reste` and is counted once, when its newline arrives.
    const size_t f = p.reste.rfind('\n');
    if (f == std::string::npos) continue;
    p.solutions += compter_solutions(std::string_view(p.reste).substr(0, f + 1));
    p.reste.erase(0, f + 1);
  }
}

void attendre(Processus& p, bool bloquer) {
  // Once collected, a pid may be given to another process, so it must not be waited for again.
  if (p.fini || p.pid <= 0) return;
  int statut = 0;
  const pid_t w = ::waitpid(p.pid, &statut, bloquer ? 0 : WNOHANG);
  if (w == p.pid) {
    p.fini = true;
    // A process ended by a signal gets 128 plus its number: SIGKILL, 9, gives 137.
    p.statut = WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
  }
}

// SIGTERM, and SIGKILL for whatever is still there half a second later.
void arreter(std::vector<Processus>& ps) {
  for (auto& p : ps)
    if (!p.fini && p.pid > 0) ::kill(p.pid, SIGTERM);
  // One deadline is shared by all the processes, so stopping eight takes about half a second, not
  // four.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  for (auto& p : ps) {
    while (!p.fini && p.pid > 0 && std::chrono::steady_clock::now() < limite) {
      attendre(p, false);
      if (!p.fini) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!p.fini && p.pid > 0) {
      ::kill(p.pid, SIGKILL);
      // SIGKILL cannot be ignored, so this blocking wait ends, and it leaves no zombie.
      attendre(p, true);
    }
  }
}

}  // namespace

bool lancer_sans_attendre(const std::vector<std::string>& argv, const fs::path& dossier) {
  std::string erreur;
  auto pid = lancer(argv, dossier, erreur);
  if (!pid) return false;
  // The pid is copied into the thread, which outlives this call; its wait keeps the ended child
  // from staying a zombie.
  std::thread([p = *pid] {
    int statut = 0;
    ::waitpid(p, &statut, 0);
  }).detach();
  return true;
}

namespace {

// Until one of the running processes ends, or `delai` at most.
void patienter(const std::vector<Processus>& ps, std::chrono::milliseconds delai) {
  std::vector<pollfd> fds;
  for (const auto& p : ps)
    if (p.pid > 0 && !p.fini && p.pidfd >= 0) fds.push_back({p.pidfd, POLLIN, 0});
  // With no descriptor to watch, the whole delay is slept and the next `waitpid` finds what ended.
  if (fds.empty()) {
    std::this_thread::sleep_for(delai);
    return;
  }
  ::poll(fds.data(), fds.size(), static_cast<int>(delai.count()));
}

// The pool of running processes over the slices, in slice order.
class Pool {
 public:
  // Keeps references to its arguments, which must outlive it. The limit is capped by the slices: 8
  // allowed for 3 slices gives 3, and 0 or less gives all 3.
  Pool(const fs::path& programme, const fs::path& base, const std::vector<Tranche>& tranches,
       const SuiviTranches& suivi)
      : programme_(programme), base_(base), tranches_(tranches), suivi_(suivi),
        ps_(tranches.size()),
        max_(suivi.en_meme_temps > 0
                 ? std::min(tranches.size(), static_cast<size_t>(suivi.en_meme_temps))
                 : tranches.size()) {}

  CompteRendu executer() {
    CompteRendu c;
    while (finies_ < ps_.size()) {
      // One failed start ends the whole run: the slices already running are stopped.
      if (!lancer_suivantes(c.erreur)) {
        arreter(ps_);
        c.fin = FinCalcul::impossible;
        break;
      }
      const int faites = suivre_tous();
      // Tested before `avancement`, so a stop asked for after the last process has ended cannot
      // mark a finished run as stopped.
      if (finies_ == ps_.size()) break;
      if (suivi_.avancement && !suivi_.avancement(faites)) {
        arreter(ps_);
        c.fin = FinCalcul::arrete;
        break;
      }
      patienter(ps_, std::chrono::milliseconds(20));
    }
    // A slice that was not started keeps status 0, so the statuses must be read together with
    // `fin`. A nonzero status does not change `fin`.
    for (const auto& p : ps_) c.statuts.push_back(p.statut);
    return c;
  }

 private:
  bool lancer_suivantes(std::string& erreur) {
    for (; en_cours_ < max_ && lancees_ < ps_.size(); ++lancees_, ++en_cours_) {
      const Tranche& t = tranches_[lancees_];
      auto pid = lancer({programme_.string(), t.entree.string(), t.sortie.string(), base_.string()},
                        t.dossier, erreur);
      if (!pid) return false;
      // `lancees_` moves on only after a successful start, so every index below it has a pid.
      ps_[lancees_].pid = *pid;
      ps_[lancees_].pidfd = static_cast<int>(::syscall(SYS_pidfd_open, *pid, 0));
    }
    return true;
  }

  // The solutions done so far; the slices whose process ended are handed on.
  int suivre_tous() {
    int faites = 0;
    for (size_t k = 0; k < lancees_; ++k) {
      Processus& p = ps_[k];
      if (!p.fini) {
        attendre(p, false);
        if (p.fini) {
          p.fermer();
          // The end of the file may not have been read, so an ended slice counts for its full
          // number, whatever its exit status.
          p.solutions = tranches_[k].solutions;
          --en_cours_;
          ++finies_;
          // Called after the stream and descriptor are closed and the counters updated; a slow
          // callback delays the following starts.
          if (suivi_.finie) suivi_.finie(k);
        } else {
          suivre(p, tranches_[k].sortie);
        }
      }
      // Capped so that extra headers in one output cannot push progress past the slice's share: 12
      // read for 10 expected adds 10.
      faites += std::min(p.solutions, tranches_[k].solutions);
    }
    return faites;
  }

  const fs::path& programme_;
  const fs::path& base_;
  const std::vector<Tranche>& tranches_;
  const SuiviTranches& suivi_;
  // Sized once in the constructor and not resized, since `Processus` cannot be copied or moved.
  std::vector<Processus> ps_;
  const size_t max_;
  size_t lancees_ = 0, en_cours_ = 0, finies_ = 0;
};

}  // namespace

CompteRendu executer_tranches(const fs::path& programme, const fs::path& base,
                              const std::vector<Tranche>& tranches, const SuiviTranches& suivi) {
  return Pool(programme, base, tranches, suivi).executer();
}

}  // namespace ionaris
