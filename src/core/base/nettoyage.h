#pragma once
// Temporary files and folders of the program that must not outlive it: removed
// when the program is ended by SIGINT, SIGTERM or SIGHUP while they exist, and,
// after a SIGKILL that left them, by the next run that works in the same folder.

#include <filesystem>
#include <string>
#include <string_view>

namespace ionaris {

// While it lives, `chemin` (a file, or a folder and all it holds) is removed
// should the program be ended by one of those signals. The first one made puts
// the program's handlers in place of the default action (an ignored signal
// stays ignored); the handlers remove what is registered, then end the program
// as the signal would have.
class NettoyageSurSignal {
 public:
  explicit NettoyageSurSignal(const std::filesystem::path& chemin);
  ~NettoyageSurSignal();
  NettoyageSurSignal(const NettoyageSurSignal&) = delete;
  NettoyageSurSignal& operator=(const NettoyageSurSignal&) = delete;

 private:
  int place_ = -1;
};

// While it lives, the child process `pid` is killed should the program be ended
// by one of those signals (before the registered files go), so that it does not
// write again into what is removed.
class ArretEnfantSurSignal {
 public:
  explicit ArretEnfantSurSignal(int pid);
  ~ArretEnfantSurSignal();
  ArretEnfantSurSignal(const ArretEnfantSurSignal&) = delete;
  ArretEnfantSurSignal& operator=(const ArretEnfantSurSignal&) = delete;

 private:
  int place_ = -1;
};

// The name part that marks a temporary of this process: "<pid>-".
std::string marque_processus();

// Removes from `dossier` what a process that no longer runs left behind: the
// entries named `prefixe` + "<pid>-" + anything, whose pid is not a running
// process. Entries of running processes (this one included) stay.
void supprimer_restes(const std::filesystem::path& dossier, std::string_view prefixe);

}  // namespace ionaris
