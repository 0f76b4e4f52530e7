// stats: the summary statistics of chosen columns, as "Calcul ->" and "Extraire ->" write them.

#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/colonnes_cli.h"
#include "app/cli/session_cli.h"
#include "core/commandes/statistiques.h"

namespace ionaris::cli {

namespace {
constexpr const char* usage_stats =
    "usage: ionaris-cli stats IN.dia --columns A,B,... [--per-group] [--minmax|--meansd] [-o OUT.txt]\n";
}

int verbe_stats(Contexte& c) {
  Options opt(c.arguments);
  const auto colonnes = opt.valeur("--columns");
  const auto sortie = opt.valeur("-o");
  const bool par_groupe = opt.drapeau("--per-group");
  const bool mini_maxi = opt.drapeau("--minmax");
  const bool moyenne = opt.drapeau("--meansd");
  // --minmax and --meansd exclude each other. moyenne serves only in this test: giving neither
  // option leaves mini_maxi false, exactly as --meansd does.
  if (opt.erreur || opt.inconnue() || opt.restants().size() != 1 || !colonnes || (mini_maxi && moyenne)) {
    // Both messages may appear before the usage line; a wrong number of files or a missing
    // --columns shows the usage alone.
    if (opt.erreur) c.erreurs << "ionaris-cli stats: " << opt.message_erreur << '\n';
    if (auto inconnue = opt.inconnue()) c.erreurs << "ionaris-cli stats: unknown option " << *inconnue << '\n';
    c.erreurs << usage_stats;
    return usage_incorrect;
  }
  SessionCli s(c, false);
  const std::string& entree = opt.restants()[0];
  if (!lecture_reussie(s.dia.lire_dia(s.doc, entree, true))) return entree_inutilisable;
  // The helper receives the error stream and the verb's name, so nothing more is said here when it
  // returns no columns.
  const auto cols = colonnes_nommees_cli(s.doc.table, *colonnes, c.erreurs, "stats");
  if (!cols) return entree_inutilisable;

  ReglagesStatistiques r;
  r.mini_maxi = mini_maxi;
  r.par_groupe = par_groupe;
  ResultatTexte res = calcul_statistiques(s.doc.table, s.doc.groupes, *cols, r, entree, c.env.sep);
  // Per group, each column also laid out with one output column per group ("extrait2.txt").
  for (size_t i = 0; par_groupe && res.reussi() && i < cols->size(); ++i) {
    // Each column adds its block after a newline, in the order of --columns: three columns give
    // the main text followed by three blocks.
    const ResultatTexte e = extraire_par_groupe(s.doc.table, s.doc.groupes, (*cols)[i], 1, r, c.env.sep);
    res.texte += "\n" + e.texte;
  }
  // Tested before any writing, so a failed calculation never reaches the -o file.
  if (!res.reussi()) {
    c.erreurs << s.messages.message(res.erreur) << res.detail << '\n';
    return entree_inutilisable;
  }
  return ecrire_sortie(sortie, res.texte, c.sortie, c.erreurs, "stats") ? succes : entree_inutilisable;
}

}  // namespace ionaris::cli
