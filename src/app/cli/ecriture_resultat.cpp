/*
 * Writes a verb's finished text to the output stream or to a file, and turns the outcome into the
 * exit status, 1 for a failed write.
 */
#include "app/cli/ecriture_resultat.h"

#include <ostream>

#include "core/base/texte_fichier.h"

namespace ionaris::cli {

int ecrire_resultat(Contexte& c, const std::string& chemin, const std::string& texte) {
  if (chemin == "-") {
    c.sortie << texte;
    return succes;
  }
  std::string erreur;
  if (!ecrire_texte(chemin, texte, &erreur)) {
    c.erreurs << "ionaris-cli: cannot write <" << chemin << ">: " << erreur << '\n';
    return entree_inutilisable;
  }
  return succes;
}

}  // namespace ionaris::cli
