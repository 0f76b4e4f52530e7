/*
 * Tests the input for a workbook, then for a text table, each read without command-line options;
 * whatever is left goes to lire_dia.
 */
#include "app/cli/lecture_entree.h"

#include "app/cli/convert_classeur.h"
#include "app/cli/convert_texte.h"

namespace ionaris::cli {

ResultatDia lire_entree(SessionCli& s, Contexte& c, const std::string& entree) {
  if (est_classeur_cli(entree)) return lire_classeur_cli(s, c, entree, OptionsClasseur{});
  if (est_tableau_texte(entree)) return lire_tableau_cli(s, c, entree, std::nullopt);
  return s.dia.lire_dia(s.doc, entree, true);
}

}  // namespace ionaris::cli
