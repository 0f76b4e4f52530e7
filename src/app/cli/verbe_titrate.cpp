// titrate: the titration curve as tab-separated text, one line per volume step.

#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/ecriture_resultat.h"
#include "app/cli/options_titrage.h"

namespace ionaris::cli {

int verbe_titrate(Contexte& c) {
  Options o(c.arguments);
  ReglagesTitrage r;
  // -o is read here, ahead of the titration options and of the inconnue() test, because it belongs
  // to this verb alone.
  const auto sortie = o.valeur("-o");
  std::string erreur;
  const bool lues = lire_options_titrage(o, r, &erreur);
  if (!lues || o.inconnue() || !o.restants().empty()) {
    // An unknown option is added on a new line after an earlier error. A stray file argument alone
    // leaves erreur empty.
    if (auto x = o.inconnue()) erreur += (erreur.empty() ? "" : "\n") + ("ionaris-cli: unknown option " + *x);
    return refus(c, erreur, "usage: ionaris-cli titrate " + std::string(options_titrage_usage) + " [-o OUT.txt]\n");
  }
  const CourbeTitrage courbe = calculer_titrage(r);
  // The messages go out before the error test, so a failed curve still explains itself.
  for (const std::string& m : messages_titrage(courbe)) c.erreurs << m << '\n';
  if (courbe.erreur) return entree_inutilisable;
  return ecrire_resultat(c, sortie.value_or("-"), texte_titrage(courbe, SystemeAcide::depuis(r), c.env.sep));
}

}  // namespace ionaris::cli
