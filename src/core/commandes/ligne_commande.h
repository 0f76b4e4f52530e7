#pragma once
// The file named on the command line, taken the way the program always took it:
// from the raw text after the executable's name, so that a path with blanks
// needs no quoting rules of its own.

#include <string>
#include <vector>

namespace ionaris {

// The raw command line rebuilt from the arguments: the executable's file name
// (without directory) then every argument, each separated by one blank.
std::string ligne_brute(const std::vector<std::string>& arguments);

// The command-line file from a raw command line whose first word is the
// executable named `nom_executable` (file name, no directory). Empty when there
// is no argument. Text after the first double quote is kept, trimmed; any
// "z_exe.dia" makes it exactly "z_exe.dia".
std::string fichier_ligne_commande(const std::string& ligne, const std::string& nom_executable,
                                   bool a_des_arguments);

// Removes one double quote at each end of a name (what the readers do).
std::string sans_guillemets(const std::string& nom);

// What the start does with the command-line file.
enum class GenreFichierCommande { aucun, sans_lecture, dia, texte, classeur, inconnu };
GenreFichierCommande genre_fichier_commande(const std::string& fichier);

// Options of the program itself, taken out before the file: --home DIR.
struct OptionsDemarrage {
  std::string home;
  std::vector<std::string> reste;  // what is left, the executable first
};
OptionsDemarrage extraire_options(const std::vector<std::string>& arguments);

}  // namespace ionaris
