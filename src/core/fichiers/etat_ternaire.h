#pragma once
// The two state files of the ternary diagram in the home: "~ionaris.~ter" names
// the last description file used, "~ionaris.~t" its folder.

#include <string>

namespace ionaris {

struct Environnement;
class Interaction;

struct EtatTernaire {
  std::string fichier;     // full name, "" for none
  std::string repertoire;  // "" for none
};

// A missing or empty state file means none (never the state file's own name).
EtatTernaire lire_etat_ternaire(const Environnement& env);
// At the window's creation: a stored file that no longer exists, or a folder that
// no longer exists, is replaced by an empty line.
void verifier_etat_ternaire(const Environnement& env, Interaction& ui);
// After an open or a save: the file's full name and its folder.
void ecrire_etat_ternaire(const Environnement& env, Interaction& ui, const std::string& fichier);

}  // namespace ionaris
