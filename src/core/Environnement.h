#pragma once
// Where the program lives and how it speaks numbers: passed to whatever needs it,
// never read from a hidden global, so that a test can set every piece of it.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace ionaris {

struct Environnement {
  // The application home: every state file of the program lives here.
  std::filesystem::path repertoire_programme;
  // Files the program ships (language files, templates, examples), read when the
  // home has no copy of its own.
  std::filesystem::path repertoire_donnees;
  // Shipped files made at build time (the PDF manuals), when running from the build tree.
  std::filesystem::path repertoire_genere;
  std::filesystem::path repertoire_temporaire;
  std::filesystem::path repertoire_bureau;
  // The decimal separator of the system, "." or ",".
  char sep = '.';
  // External programs by role: "editeur", "ouvrir", "phreeqc", "soffice", ...
  std::map<std::string, std::string> programmes;

  // home / nom
  std::filesystem::path chemin(const std::string& nom) const;
  // The home's copy of a shipped file when it has one, else the shipped one
  // (which may not exist either: the caller reports that).
  std::filesystem::path fichier_fourni(const std::string& nom) const;
  std::string programme(const std::string& role, const std::string& defaut) const;

  // Builds the environment of a real run. `home` wins when given (--home);
  // then $IONARIS_HOME; then the executable's folder when "ionaris.portable"
  // stands beside it; else ~/.local/share/ionaris. The home is created.
  static Environnement depuis_systeme(const std::optional<std::filesystem::path>& home,
                                      const std::filesystem::path& repertoire_executable);
};

// The shipped data folder: the installed one when it exists, else the source tree's.
std::filesystem::path repertoire_donnees_installees(const std::filesystem::path& repertoire_executable);

}  // namespace ionaris
