#pragma once
// Finding PHREEQC and its database, and running it: one process, or a few at a
// time on consecutive slices of the input, each started with an argument
// vector (never through a shell) and followed until it ends or is stopped.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ionaris {

struct Environnement;

// The console program: the setting when one is given, else "phreeqc" (or
// "phreeqc.exe") in the home, else "phreeqc" on PATH. `cherches` receives every
// place looked at, for the message when none holds it.
std::optional<std::filesystem::path> trouver_phreeqc(const Environnement& env,
                                                     const std::string& reglage,
                                                     std::vector<std::string>* cherches = nullptr);

// A file of `dossier` whose name is `nom` in any case; nullopt when none.
std::optional<std::filesystem::path> fichier_sans_casse(const std::filesystem::path& dossier,
                                                        const std::string& nom);
// The default database "Wateq4f.dat", in any case, where the constants window
// looks for its database (home, shipped data, current folder, the usual PHREEQC
// folders).
std::optional<std::filesystem::path> trouver_base_phreeqc(
    const Environnement& env, std::vector<std::string>* cherches = nullptr);

// One process: program, input, output, database, in its own working folder.
struct Tranche {
  std::filesystem::path entree, sortie, dossier;
  int solutions = 0;
};

enum class FinCalcul { termine, arrete, impossible };

struct CompteRendu {
  FinCalcul fin = FinCalcul::termine;
  std::vector<int> statuts;  // each process' exit status
  std::string erreur;        // why a process could not start
};

// How the slices are run: at most `en_meme_temps` processes at once (0: all),
// started in slice order, the next as soon as one ends. `avancement(solutions
// faites)` is called a few times a second; when it answers false, every process
// still running is ended, no other is started, and the result says so.
// `finie(k)` is called, on the calling thread, as soon as slice k's process
// has ended.
struct SuiviTranches {
  int en_meme_temps = 0;
  std::function<bool(int)> avancement;
  std::function<void(size_t)> finie;
};

CompteRendu executer_tranches(const std::filesystem::path& programme,
                              const std::filesystem::path& base,
                              const std::vector<Tranche>& tranches, const SuiviTranches& suivi);

// Starts a program with its arguments in a working folder, without waiting
// (its end is collected on a thread of its own). False when it could not start.
bool lancer_sans_attendre(const std::vector<std::string>& argv,
                          const std::filesystem::path& dossier);

}  // namespace ionaris
