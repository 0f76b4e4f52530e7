/*
 * Finds, runs and signals outside programs through POSIX calls. trouver_programme turns a name
 * into a path, which executer_programme needs because posix_spawn does not search PATH; it then
 * polls the child until it ends or its time is up. processus_nommes gives the ids that
 * terminer_processus can signal.
 */
#include "core/fichiers/processus.h"

#include "core/base/nettoyage.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

extern char** environ;

namespace ionaris {

bool est_executable(const std::filesystem::path& p) {
  std::error_code ec;
  // Directories usually pass the X_OK test too, hence the regular file check first.
  return std::filesystem::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

std::filesystem::path trouver_programme(const std::string& nom) {
  if (nom.empty()) return {};
  std::error_code ec;
  if (nom.find('/') != std::string::npos)
    return std::filesystem::exists(nom, ec) ? std::filesystem::path(nom) : std::filesystem::path();
  const char* chemin = std::getenv("PATH");
  std::string p = chemin ? chemin : "/usr/local/bin:/usr/bin:/bin";
  size_t i = 0;
  while (i <= p.size()) {
    size_t j = p.find(':', i);
    if (j == std::string::npos) j = p.size();
    std::filesystem::path candidat = std::filesystem::path(p.substr(i, j - i)) / nom;
    // An empty PATH entry (j == i) is skipped, not taken as the current folder.
    if (j > i && ::access(candidat.c_str(), X_OK) == 0) return candidat;
    i = j + 1;
  }
  return {};
}

std::optional<int> executer_programme(const std::vector<std::string>& argv, std::chrono::seconds delai,
                                      std::string* erreur) {
  if (argv.empty()) return std::nullopt;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  // The vector must end with a null pointer. Its other pointers refer to the strings of `argv`,
  // which must stay unchanged during the call.
  args.push_back(nullptr);
  pid_t pid = 0;
  const int r = posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (r != 0) {
    // posix_spawn returns the error number itself, so the text comes from `r` and not from errno.
    if (erreur) *erreur = std::string("lancement impossible de ") + argv[0] + " : " + std::strerror(r);
    return std::nullopt;
  }
  // Ended by a signal, the program does not leave the child working on.
  const ArretEnfantSurSignal arret(pid);
  const auto fin = std::chrono::steady_clock::now() + delai;
  for (;;) {
    int statut = 0;
    const pid_t w = ::waitpid(pid, &statut, WNOHANG);
    // An exit status of 3 gives 3; an end by signal 9 gives 128 + 9 = 137, as shells report it.
    if (w == pid) return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
    if (w < 0 && errno != EINTR) return std::nullopt;
    // The steady clock ignores changes of the system time. After SIGKILL, the blocking waitpid
    // collects the child so that no zombie remains.
    if (std::chrono::steady_clock::now() > fin) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &statut, 0);
      if (erreur) *erreur = std::string(argv[0]) + " ne répond plus : arrêté";
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

namespace {

std::string majuscules(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The executable's name: the link /proc/pid/exe when readable, else argv[0].
std::string nom_executable(const std::filesystem::path& dossier) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink(dossier / "exe", ec);
  if (ec || exe.empty()) {
    std::ifstream f(dossier / "cmdline", std::ios::binary);
    std::string premier;
    // The arguments in cmdline are separated by null characters, so reading up to the first one
    // gives argv[0].
    std::getline(f, premier, '\0');
    exe = premier;
  }
  std::string nom = exe.filename().string();
  // A deleted executable shows as "name (deleted)".
  if (auto p = nom.find(" (deleted)"); p != std::string::npos) nom.erase(p);
  return std::filesystem::path(nom).stem().string();
}

}  // namespace

std::vector<int> processus_nommes(const std::string& nom, const std::filesystem::path& racine_proc) {
  std::vector<int> r;
  std::error_code ec;
  const std::string cible = majuscules(std::filesystem::path(nom).stem().string());
  // With `ec`, a folder that cannot be opened gives an empty list instead of an exception.
  for (const auto& e : std::filesystem::directory_iterator(racine_proc, ec)) {
    const std::string n = e.path().filename().string();
    // Only entries made of digits are processes; names such as "self" are passed over.
    if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) continue;
    if (majuscules(nom_executable(e.path())) == cible) r.push_back(std::atoi(n.c_str()));
  }
  return r;
}

// The test on `pid` matters: kill with 0 or a negative number would signal whole groups of
// processes.
bool terminer_processus(int pid) { return pid > 0 && ::kill(pid, SIGTERM) == 0; }

}  // namespace ionaris
