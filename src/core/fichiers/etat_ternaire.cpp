// The ternary state files.
#include "core/fichiers/etat_ternaire.h"

#include <filesystem>

#include "core/Environnement.h"
#include "core/fichiers/fichiers_etat.h"

namespace ionaris {

EtatTernaire lire_etat_ternaire(const Environnement& env) {
  return {lire_premiere_ligne(env, fichier_ternaire, ""),
          lire_premiere_ligne(env, fichier_ternaire_t, "")};
}

void verifier_etat_ternaire(const Environnement& env, Interaction& ui) {
  const EtatTernaire e = lire_etat_ternaire(env);
  std::error_code ec;
  // An empty name is not a regular file, so a state file that is missing or blank is also written
  // anew with one empty line. The error_code overload makes a failed lookup count as absent
  // instead of throwing.
  if (!std::filesystem::is_regular_file(e.fichier, ec)) ecrire_ligne(env, ui, fichier_ternaire, "");
  if (!std::filesystem::is_directory(e.repertoire, ec)) ecrire_ligne(env, ui, fichier_ternaire_t, "");
}

void ecrire_etat_ternaire(const Environnement& env, Interaction& ui, const std::string& fichier) {
  ecrire_ligne(env, ui, fichier_ternaire, fichier);
  // A bare file name has no parent path, which stores an empty folder.
  ecrire_ligne(env, ui, fichier_ternaire_t, std::filesystem::path(fichier).parent_path().string());
}

}  // namespace ionaris
