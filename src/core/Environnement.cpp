/*
 * Settles where a run finds its files and programs, then answers lookups from that. depuis_systeme
 * fills the folders and program roles from its arguments, the environment variables and the disk,
 * and the lookup methods read those fields without changing them. A copy in the home hides the
 * shipped file of the same name. The existence tests take an error_code, so a failing test counts
 * as "absent" instead of throwing.
 */
#include "core/Environnement.h"

#include <cstdlib>
#include <system_error>

namespace ionaris {

namespace fs = std::filesystem;

fs::path Environnement::chemin(const std::string& nom) const { return repertoire_programme / nom; }

fs::path Environnement::fichier_fourni(const std::string& nom) const {
  std::error_code ec;
  fs::path propre = repertoire_programme / nom;
  // The empty test matters: an empty folder joined to nom would be looked up in the current
  // directory.
  if (!repertoire_programme.empty() && fs::exists(propre, ec)) return propre;
  fs::path livre = repertoire_donnees / nom;
  if (!repertoire_donnees.empty() && fs::exists(livre, ec)) return livre;
  fs::path genere = repertoire_genere / nom;
  if (!repertoire_genere.empty() && fs::exists(genere, ec)) return genere;
  // Nothing was found: the home path is returned, so the caller has a name to report.
  return propre;
}

std::string Environnement::programme(const std::string& role, const std::string& defaut) const {
  auto it = programmes.find(role);
  return it == programmes.end() || it->second.empty() ? defaut : it->second;
}

// An unset variable and an empty one both come back as an empty string.
static std::string variable(const char* nom) {
  const char* v = std::getenv(nom);
  return v ? std::string(v) : std::string();
}

fs::path repertoire_donnees_installees(const fs::path& repertoire_executable) {
  std::error_code ec;
  // Installed layout: <prefix>/bin/ionaris and <prefix>/share/ionaris.
  fs::path voisin = repertoire_executable.parent_path() / "share" / "ionaris";
  // The "lang" subfolder is the proof of a real data folder. From /usr/bin the first place tried
  // is /usr/share/ionaris.
  if (fs::exists(voisin / "lang", ec)) return voisin;
  fs::path installe = IONARIS_DATA_INSTALL_DIR;
  if (fs::exists(installe / "lang", ec)) return installe;
  return fs::path(IONARIS_SOURCE_DATA_DIR);
}

Environnement Environnement::depuis_systeme(const std::optional<fs::path>& home,
                                            const fs::path& repertoire_executable) {
  Environnement env;
  std::error_code ec;
  if (home && !home->empty()) {
    env.repertoire_programme = *home;
  } else if (auto h = variable("IONARIS_HOME"); !h.empty()) {
    env.repertoire_programme = h;
  } else if (fs::exists(repertoire_executable / "ionaris.portable", ec)) {
    env.repertoire_programme = repertoire_executable;
  } else {
    fs::path base = variable("XDG_DATA_HOME");
    if (base.empty()) base = fs::path(variable("HOME")) / ".local" / "share";
    env.repertoire_programme = base / "ionaris";
  }
  fs::create_directories(env.repertoire_programme, ec);
  env.repertoire_donnees = repertoire_donnees_installees(repertoire_executable);
  // The build-time folder is set only when the source tree supplies the data; otherwise it stays
  // empty and fichier_fourni skips it.
  if (env.repertoire_donnees == fs::path(IONARIS_SOURCE_DATA_DIR)) env.repertoire_genere = IONARIS_GENERATED_DATA_DIR;

  fs::path tmp = fs::temp_directory_path(ec);
  env.repertoire_temporaire = ec ? env.repertoire_programme : tmp;
  fs::path bureau = fs::path(variable("HOME")) / "Desktop";
  env.repertoire_bureau = fs::exists(bureau, ec) ? bureau : fs::path(variable("HOME"));

  // VISUAL goes before EDITOR. With neither, "editeur" has no entry and programme() gives its
  // caller's default.
  if (auto e = variable("VISUAL"); !e.empty())
    env.programmes["editeur"] = e;
  else if (auto e2 = variable("EDITOR"); !e2.empty())
    env.programmes["editeur"] = e2;
  env.programmes["ouvrir"] = "xdg-open";
  return env;
}

}  // namespace ionaris
