#pragma once
// The program's settings from one run to the next: "~ionaris.~prm" in the home,
// lines "key = value". Every key is read with a default, and a missing key is added
// with that default, so the file documents itself as the program is used.

#include <filesystem>
#include <string>
#include <string_view>

namespace ionaris {

struct Environnement;
class Interaction;
class MessageCatalogue;

class ParameterFile {
 public:
  static constexpr const char* nom_fichier = "~ionaris.~prm";
  static constexpr const char* ligne_commentaire =
      "'les lignes commençant par une appostophe sont ignorées (commentaires)";

  explicit ParameterFile(const Environnement& env);
  explicit ParameterFile(std::filesystem::path chemin);

  // The value of the key's first entry; the default (added to the file) when the
  // file or the key is missing. Never fails.
  std::string lire_parametre(const std::string& cle, const std::string& defaut);
  // Rewrites every entry of the key, or appends one. False when the file could not
  // be written (the old file is then untouched).
  bool ecrire_parametre(const std::string& cle, const std::string& valeur);

  const std::filesystem::path& chemin() const { return chemin_; }

 private:
  std::filesystem::path chemin_;
};

// The line as the key lookup sees it: tabs and semicolons become spaces, trimmed.
std::string ligne_parametre(std::string_view ligne);
// True when the (prepared) line is an entry of the key: it begins with the key.
bool est_entree(std::string_view ligne_preparee, std::string_view cle);
// The second "="-separated field of a prepared line (runs of "=" count as one), trimmed.
std::string valeur_entree(std::string_view ligne_preparee);

// The value of the first line of a file that begins with the key, by the same line
// rules, adding nothing. A missing file is reported and gives an empty text.
std::string valeur_ligne(const std::filesystem::path& chemin, const std::string& cle,
                         const Environnement& env, const MessageCatalogue& messages,
                         Interaction& interaction);

// Only the exact text "true" is true.
bool booleen(std::string_view texte);
std::string texte_booleen(bool drapeau);

}  // namespace ionaris
