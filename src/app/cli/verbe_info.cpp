/*
 * Prints a short description of an input file on standard output: its counts, its numbered columns
 * and the groups that have a legend. The file is read through a session opened with false, and
 * nothing is written back.
 */
#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/lecture_entree.h"
#include "app/cli/session_cli.h"
#include "core/base/cellules.h"

namespace ionaris::cli {

// info IN: the number of analyses, the column names and the group legends.
int verbe_info(Contexte& c) {
  Options o(c.arguments);
  if (auto inconnue = o.inconnue()) {
    c.erreurs << "ionaris-cli info: unknown option " << *inconnue << '\n';
    return usage_incorrect;
  }
  if (o.restants().size() != 1) {
    c.erreurs << "usage: ionaris-cli info IN\n";
    return usage_incorrect;
  }
  SessionCli s(c, false);
  if (!lecture_reussie(lire_entree(s, c, o.restants()[0]))) return entree_inutilisable;

  const AnalysisTable& t = s.doc.table;
  c.sortie << "analyses: " << t.nb_analyses << '\n';
  c.sortie << "colonnes: " << t.nb_colonnes() << '\n';
  // Columns are numbered from 1 for the reader, so index 0 in the table is shown as 1.
  for (int k = 0; k < t.nb_colonnes(); ++k) c.sortie << (k + 1) << '\t' << t.entete(k) << '\n';
  c.sortie << "groupes:\n";
  // Row 0 of the group grid is skipped. Column 1 holds the legend, and a row whose legend is empty
  // or blank is left out.
  for (int g = 1; g < s.doc.groupes.nb_lignes(); ++g) {
    const std::string legende = rogner(s.doc.groupes.cellule(1, g));
    if (legende.empty()) continue;
    c.sortie << rogner(s.doc.groupes.cellule(0, g)) << '\t' << legende << '\n';
  }
  return succes;
}

}  // namespace ionaris::cli
