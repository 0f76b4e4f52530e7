/*
 * Removes registered temporaries and kills registered children when a signal ends the program, and
 * clears what dead processes left in a folder. The two guard classes claim places in static atomic
 * tables, and the first guard made installs the handler, which reads those tables. A destructor
 * only gives its place back: deleting the file or waiting for the child stays with the owner.
 * supprimer_restes works apart from the tables, from the pid written in the file names.
 */
#include "core/base/nettoyage.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace ionaris {

namespace {

// A signal handler can only reach static storage: the registered paths live in
// a fixed table, each place free (0), being filled (1) or active (2).
constexpr int nb_places = 64;
// chemin is filled while etat is 1 and the handler takes only places at 2, so it does not read a
// path still being copied.
struct Place {
  std::atomic<int> etat{0};
  char chemin[4096] = {};
};
std::array<Place, nb_places> places;
// No "being filled" state is needed: the pid is itself the value exchanged, in one step.
std::array<std::atomic<int>, 8> enfants{};  // pids, 0 when free
constexpr int signaux[] = {SIGINT, SIGTERM, SIGHUP};

// Removes a file, or a folder with all it holds, with async-signal-safe calls only.
void supprimer_arbre(int dossier_fd, const char* nom, int profondeur) {
  // Only EISDIR or EPERM, the answers for a folder, lead further; success or another error ends
  // here.
  if (::unlinkat(dossier_fd, nom, 0) == 0 || (errno != EISDIR && errno != EPERM)) return;
  // Each level keeps a descriptor open and 2 KiB on the stack: levels 0 to 40 use about 82 KiB of
  // buffers.
  if (profondeur > 40) return;
  const int fd = ::openat(dossier_fd, nom, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    // Deleting while reading can make entries be skipped, so the folder is read again from its
    // start until a pass finds none, four times at most.
    for (int passe = 0; passe < 4; ++passe) {
      alignas(8) char tampon[2048];
      bool vu = false;
      for (;;) {
        // opendir and readdir may allocate memory, which a signal handler must not do.
        const ssize_t n = ::getdents64(fd, tampon, sizeof tampon);
        if (n <= 0) break;
        for (ssize_t pos = 0; pos < n;) {
          const auto* e = reinterpret_cast<const struct dirent64*>(tampon + pos);
          pos += e->d_reclen;
          if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
          vu = true;
          supprimer_arbre(fd, e->d_name, profondeur + 1);
        }
      }
      if (!vu) break;
      ::lseek(fd, 0, SEEK_SET);
    }
    ::close(fd);
  }
  ::unlinkat(dossier_fd, nom, AT_REMOVEDIR);
}

// The raised signal is blocked while this runs, so it stays pending and ends the program on
// return.
void nettoyer(int signal) {
  // Zero or a negative pid would make kill reach a whole process group.
  for (auto& e : enfants)
    if (const int pid = e.load(); pid > 0) ::kill(pid, SIGKILL);
  for (Place& p : places)
    if (p.etat.load() == 2) supprimer_arbre(AT_FDCWD, p.chemin, 0);
  // Then the end the signal would have given.
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void installer_gestionnaires() {
  for (int s : signaux) {
    struct sigaction ancien {};
    if (::sigaction(s, nullptr, &ancien) != 0 || ancien.sa_handler != SIG_DFL) continue;
    struct sigaction a {};
    a.sa_handler = nettoyer;
    sigemptyset(&a.sa_mask);
    // With the three signals blocked together, a second one can't interrupt the removal.
    for (int autre : signaux) sigaddset(&a.sa_mask, autre);
    ::sigaction(s, &a, nullptr);
  }
}

}  // namespace

namespace {
std::once_flag une_fois;
}  // namespace

NettoyageSurSignal::NettoyageSurSignal(const std::filesystem::path& chemin) {
  std::call_once(une_fois, installer_gestionnaires);
  const std::string absolu = std::filesystem::absolute(chemin).string();
  // A path of 4096 bytes or more has no room for its final zero: it is not registered, and place_
  // stays -1.
  if (absolu.size() >= sizeof(Place::chemin)) return;
  for (int i = 0; i < nb_places; ++i) {
    // Set again at each turn, because a failed exchange writes the value it found into libre.
    int libre = 0;
    if (!places[static_cast<size_t>(i)].etat.compare_exchange_strong(libre, 1)) continue;
    Place& p = places[static_cast<size_t>(i)];
    std::memcpy(p.chemin, absolu.c_str(), absolu.size() + 1);
    p.etat.store(2);
    place_ = i;
    return;
  }
}

NettoyageSurSignal::~NettoyageSurSignal() {
  if (place_ >= 0) places[static_cast<size_t>(place_)].etat.store(0);
}

ArretEnfantSurSignal::ArretEnfantSurSignal(int pid) {
  std::call_once(une_fois, installer_gestionnaires);
  for (int i = 0; i < static_cast<int>(enfants.size()); ++i) {
    int libre = 0;
    if (enfants[static_cast<size_t>(i)].compare_exchange_strong(libre, pid)) {
      place_ = i;
      return;
    }
  }
}

ArretEnfantSurSignal::~ArretEnfantSurSignal() {
  if (place_ >= 0) enfants[static_cast<size_t>(place_)].store(0);
}

std::string marque_processus() { return std::to_string(::getpid()) + "-"; }

void supprimer_restes(const std::filesystem::path& dossier, std::string_view prefixe) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dossier, ec)) {
    const std::string nom = e.path().filename().string();
    if (nom.size() <= prefixe.size() || nom.compare(0, prefixe.size(), prefixe) != 0) continue;
    size_t i = prefixe.size(), chiffres = 0;
    long pid = 0;
    // Nine digits fit an int; a tenth would be met where "-" is expected, and the entry kept.
    while (i < nom.size() && nom[i] >= '0' && nom[i] <= '9' && chiffres < 9) {
      pid = pid * 10 + (nom[i++] - '0');
      ++chiffres;
    }
    if (chiffres == 0 || i >= nom.size() || nom[i] != '-' || pid <= 0) continue;
    // A process that runs (or that we may not signal) keeps its files.
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    std::error_code ignore;
    std::filesystem::remove_all(e.path(), ignore);
  }
}

}  // namespace ionaris
