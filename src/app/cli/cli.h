#pragma once
// ionaris-cli: the core without windows, for batch work and reproducible figures.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Environnement.h"

namespace ionaris::cli {

enum CodeSortie { succes = 0, entree_inutilisable = 1, usage_incorrect = 2 };

// What every verb receives: the environment (home, SEP) and its own arguments.
struct Contexte {
  Environnement env;
  std::vector<std::string> arguments;  // after the verb
  std::ostream& sortie;
  std::ostream& erreurs;
};

// Runs the command line: [--home DIR] [--sep .|,] VERB ...
int executer(const std::vector<std::string>& arguments, const std::string& repertoire_executable,
             std::ostream& sortie, std::ostream& erreurs);

// Small helpers for the verbs' own options.
class Options {
 public:
  explicit Options(std::vector<std::string> arguments) : args_(std::move(arguments)) {}
  // Takes "--name VALUE" out of the list; nullopt when absent.
  std::optional<std::string> valeur(const std::string& nom);
  // Takes "--name" out of the list.
  bool drapeau(const std::string& nom);
  // What is left: positional arguments (an unknown "--x" is left too: see inconnue()).
  const std::vector<std::string>& restants() const { return args_; }
  std::optional<std::string> inconnue() const;
  // False, saying why on `erreurs`, for an option without its value or an unknown one.
  bool options_correctes(std::ostream& erreurs) const;
  bool erreur = false;  // an option without its value
  std::string message_erreur;

 private:
  std::vector<std::string> args_;
};

// How a verb refuses its command line: the readers of its options give the reason
// as the core's routines do (false or nothing, the message in `erreur`), and the
// verb writes it here, on its line (none when empty), then the usage when one is
// given. The exit status for a wrong usage.
int refus(Contexte& c, const std::string& message, std::string_view usage = {});

// The verbs, one file each.
int verbe_info(Contexte& c);
int verbe_convert(Contexte& c);
int verbe_logk(Contexte& c);
int verbe_calc(Contexte& c);
int verbe_draw(Contexte& c);
int verbe_correlate(Contexte& c);
int verbe_titrate(Contexte& c);
int verbe_stats(Contexte& c);
int verbe_export(Contexte& c);
int verbe_regress(Contexte& c);
int verbe_irrigation(Contexte& c);
int verbe_phreeqc(Contexte& c);
int verbe_zones(Contexte& c);

}  // namespace ionaris::cli
