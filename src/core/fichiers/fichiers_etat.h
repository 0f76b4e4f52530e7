#pragma once
// The small state files of the home: the recent-file list and the one-line files
// that name the folders and executables of outside programs.

#include <array>
#include <filesystem>
#include <string>

namespace ionaris {

struct Environnement;
class Interaction;

inline constexpr const char* fichier_recents = "~ionaris.~rvr";
inline constexpr const char* fichier_openoffice = "rep_nom_openoffice_scalc.txt";
inline constexpr const char* fichier_winphreeqc = "rep_nom_winphreeqc.txt";
inline constexpr const char* fichier_R_script = "rep_nom_R_script.txt";
inline constexpr const char* fichier_ternaire = "~ionaris.~ter";
inline constexpr const char* fichier_ternaire_t = "~ionaris.~t";

// The five most recent data files, most recent first, kept in "~ionaris.~rvr".
class ListeRecents {
 public:
  static constexpr int taille = 5;

  explicit ListeRecents(const Environnement& env);
  explicit ListeRecents(std::filesystem::path chemin);

  // At start: the first five distinct lines of the file; the file is rewritten
  // with exactly five lines.
  void charger_recents();
  // After a read or save: a path not yet in the file becomes the first entry.
  void ajouter_recent(const std::string& chemin);

  // Entry i, 0 to 4 (empty when unused).
  const std::string& entree(int i) const { return entrees_.at(static_cast<size_t>(i)); }
  const std::array<std::string, taille>& entrees() const { return entrees_; }
  const std::filesystem::path& chemin() const { return chemin_; }

 private:
  std::filesystem::path chemin_;
  std::array<std::string, taille> entrees_;
};

// Line n (from 0) of a file of the home; the last line when the file is shorter;
// empty when it is missing.
std::string lire_ligne(const Environnement& env, const std::string& fichier, int n);
// The first line, or the default when the file is missing or its first line is empty.
std::string lire_premiere_ligne(const Environnement& env, const std::string& fichier,
                                const std::string& defaut);
// Replaces the file by one line. A text naming the floppy drive ("a:" or "A:") is
// not written; a failed write beeps. True when the file was written.
bool ecrire_ligne(const Environnement& env, Interaction& interaction, const std::string& fichier,
                  const std::string& texte);

// Display form of a path: trimmed; empty when the file does not exist; longer than
// n characters: its first 3 characters + ".../" + its file name.
std::string chemin_court(const std::string& chemin, int n);

}  // namespace ionaris
