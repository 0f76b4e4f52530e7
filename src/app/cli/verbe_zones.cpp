// zones: every analysis of a .dia file gets the group of its zone on a ternary
// diagram described by a "*.ternaire.txt" file; the table is written back and the
// count of analyses per zone goes to standard output.

#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/lecture_entree.h"
#include "app/cli/session_cli.h"
#include "app/cli/ternaire_cli.h"
#include "diagrams/ternaire_valeurs.h"
#include "diagrams/zones_commandes.h"
#include "core/base/messages_programme.h"

namespace ionaris::cli {

namespace {

constexpr const char* usage_zones =
    "usage: ionaris-cli zones IN.dia --def FILE.ternaire.txt -o OUT.dia\n";

// par_rang is keyed by the row of the zone in the grid, from 1. A zone without analyses has no
// entry and prints 0, so a grid of 4 rows gives 3 zone lines and the closing line below.
void ecrire_decompte(Contexte& c, const DescriptionTernaire& d, const ResultatAffectation& r) {
  const GrilleTexte& z = d.zones;
  for (int k = 1; k < z.nb_lignes(); ++k) {
    const auto it = r.par_rang.find(k);
    c.sortie << z.cellule(cz_n, k) << '\t' << z.cellule(cz_signature, k) << '\t'
             << z.cellule(cz_groupe, k) << '\t' << z.cellule(cz_texte, k) << '\t'
             << (it == r.par_rang.end() ? 0 : it->second) << '\n';
  }
  // Rank 0 counts the analyses that fell in no zone. Their line keeps the same five columns, with
  // 30 as the group.
  const auto hors = r.par_rang.find(0);
  c.sortie << "-\t-\t30\t-\t" << (hors == r.par_rang.end() ? 0 : hors->second) << '\n';
}

}  // namespace

int verbe_zones(Contexte& c) {
  Options opt(c.arguments);
  const auto sortie = opt.valeur("-o");
  const auto def = opt.valeur("--def");
  if (opt.erreur) {
    c.erreurs << "ionaris-cli zones: " << opt.message_erreur << '\n';
    return usage_incorrect;
  }
  if (auto inconnue = opt.inconnue()) {
    c.erreurs << "ionaris-cli zones: unknown option " << *inconnue << '\n' << usage_zones;
    return usage_incorrect;
  }
  // Comes after the two option checks, so a mistyped option is named before the missing arguments
  // bring up the bare usage.
  if (opt.restants().size() != 1 || !sortie || !def) {
    c.erreurs << usage_zones;
    return usage_incorrect;
  }
  SessionCli s(c, false);
  if (!lecture_reussie(lire_entree(s, c, opt.restants()[0]))) return entree_inutilisable;
  DescriptionTernaire d;
  if (!lire_description(c, s, *def, d)) return entree_inutilisable;
  // At least two zones are required. Leaving here keeps the groups unassigned and the output file
  // unwritten.
  if (nb_zones(d) <= 1) {
    c.erreurs << s.messages.message(avis::une_seule_zone) << '\n';
    return entree_inutilisable;
  }
  const IonTable ions(c.env.sep);
  // Puts the groups into the table in memory, so it must run before ecrire_dia; r keeps the counts
  // and the excluded analyses for the reports.
  const ResultatAffectation r = affecter_zones_lot(s.doc.table, d, ions, c.env.sep);
  // Excluded analyses are reported on the error stream but do not make the command fail.
  const std::string exclues =
      message_exclues(s.doc.table, r.exclues, s.messages.message(msg_analyses_exclues));
  if (!exclues.empty()) c.erreurs << exclues << '\n';
  // The count is printed only once the file is written, so a failed write leaves standard output
  // empty.
  if (s.dia.ecrire_dia(s.doc, *sortie) != ResultatDia::ecrit) return entree_inutilisable;
  ecrire_decompte(c, d, r);
  return succes;
}

}  // namespace ionaris::cli
