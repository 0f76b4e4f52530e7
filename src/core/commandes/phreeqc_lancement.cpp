#include "core/commandes/phreeqc_lancement.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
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
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::optional<fs::path> trouver_phreeqc(const Environnement& env, const std::string& reglage,
                                        std::vector<std::string>* cherches) {
  auto note = [cherches](const std::string& s) {
    if (cherches) cherches->push_back(s);
  };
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
  for (const auto& e : fs::directory_iterator(dossier, ec))
    if (minuscules(e.path().filename().string()) == cible && e.is_regular_file(ec)) return e.path();
  return std::nullopt;
}

std::optional<fs::path> trouver_base_phreeqc(const Environnement& env,
                                             std::vector<std::string>* cherches) {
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
  pid_t pid = -1;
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
  p.sortie.clear();
  char b[1 << 16];
  for (;;) {
    p.sortie.read(b, sizeof b);
    const std::streamsize n = p.sortie.gcount();
    if (n <= 0) break;
    p.reste.append(b, static_cast<size_t>(n));
    const size_t f = p.reste.rfind('\n');
    if (f == std::string::npos) continue;
    p.solutions += compter_solutions(std::string_view(p.reste).substr(0, f + 1));
    p.reste.erase(0, f + 1);
  }
}

void attendre(Processus& p, bool bloquer) {
  if (p.fini || p.pid <= 0) return;
  int statut = 0;
  const pid_t w = ::waitpid(p.pid, &statut, bloquer ? 0 : WNOHANG);
  if (w == p.pid) {
    p.fini = true;
    p.statut = WIFEXITED(statut) ? WEXITSTATUS(statut) : 128 + WTERMSIG(statut);
  }
}

// SIGTERM, and SIGKILL for whatever is still there half a second later.
void arreter(std::vector<Processus>& ps) {
  for (auto& p : ps)
    if (!p.fini && p.pid > 0) ::kill(p.pid, SIGTERM);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  for (auto& p : ps) {
    while (!p.fini && p.pid > 0 && std::chrono::steady_clock::now() < limite) {
      attendre(p, false);
      if (!p.fini) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!p.fini && p.pid > 0) {
      ::kill(p.pid, SIGKILL);
      attendre(p, true);
    }
  }
}

}  // namespace

bool lancer_sans_attendre(const std::vector<std::string>& argv, const fs::path& dossier) {
  std::string erreur;
  auto pid = lancer(argv, dossier, erreur);
  if (!pid) return false;
  std::thread([p = *pid] {
    int statut = 0;
    ::waitpid(p, &statut, 0);
  }).detach();
  return true;
}

CompteRendu executer_tranches(const fs::path& programme, const fs::path& base,
                              const std::vector<Tranche>& tranches,
                              const std::function<bool(int)>& avancement) {
  CompteRendu c;
  std::vector<Processus> ps(tranches.size());
  for (size_t k = 0; k < tranches.size(); ++k) {
    const Tranche& t = tranches[k];
    std::string erreur;
    auto pid = lancer({programme.string(), t.entree.string(), t.sortie.string(), base.string()},
                      t.dossier, erreur);
    if (!pid) {
      arreter(ps);
      c.fin = FinCalcul::impossible;
      c.erreur = erreur;
      return c;
    }
    ps[k].pid = *pid;
  }
  auto tous_finis = [&ps] {
    return std::all_of(ps.begin(), ps.end(), [](const Processus& p) { return p.fini; });
  };
  for (;;) {
    int faites = 0;
    for (size_t k = 0; k < ps.size(); ++k) {
      attendre(ps[k], false);
      suivre(ps[k], tranches[k].sortie);
      faites += std::min(ps[k].solutions, tranches[k].solutions);
    }
    if (tous_finis()) break;
    if (avancement && !avancement(faites)) {
      arreter(ps);
      c.fin = FinCalcul::arrete;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  for (const auto& p : ps) c.statuts.push_back(p.statut);
  return c;
}

}  // namespace ionaris
