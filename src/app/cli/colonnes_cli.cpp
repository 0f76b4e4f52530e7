/*
 * Turns a comma-separated list of column names into table positions, and sends a verb's finished
 * text to a file or a stream. The two functions share no state; both report a failure on `erreurs`
 * under the verb's name and leave the exit status to the caller.
 */
#include "app/cli/colonnes_cli.h"

#include <algorithm>

#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/table/AnalysisTable.h"

namespace ionaris::cli {

std::optional<std::vector<int>> colonnes_nommees_cli(const AnalysisTable& table, const std::string& liste,
                                                     std::ostream& erreurs, const std::string& verbe) {
  std::vector<int> colonnes;
  size_t debut = 0;
  // debut ends one past the last piece, which stops the loop: for "A,,B" it goes 0, 2, 3, 5, and
  // the empty middle piece is skipped.
  while (debut <= liste.size()) {
    size_t fin = liste.find(',', debut);
    if (fin == std::string::npos) fin = liste.size();
    const std::string nom = rogner(liste.substr(debut, fin - debut));
    debut = fin + 1;
    if (nom.empty()) continue;
    const int c = indice_grid(table.grille, nom);
    if (c < 0) {
      erreurs << "ionaris-cli " << verbe << ": no column " << nom << '\n';
      return std::nullopt;
    }
    // A column named twice is kept once. A list with no names gives an empty vector, not nullopt.
    if (std::find(colonnes.begin(), colonnes.end(), c) == colonnes.end()) colonnes.push_back(c);
  }
  std::sort(colonnes.begin(), colonnes.end());
  return colonnes;
}

bool ecrire_sortie(const std::optional<std::string>& fichier, const std::string& texte, std::ostream& sortie,
                   std::ostream& erreurs, const std::string& verbe) {
  if (!fichier) {
    sortie << texte;
    return true;
  }
  std::string erreur;
  if (ecrire_lignes(*fichier, decouper_lignes(texte), &erreur)) return true;
  erreurs << "ionaris-cli " << verbe << ": cannot write " << *fichier << ": " << erreur << '\n';
  return false;
}

}  // namespace ionaris::cli
