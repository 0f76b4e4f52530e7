// titrate: the titration curve as tab-separated text, one line per volume step.

#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/ecriture_resultat.h"
#include "app/cli/options_titrage.h"

namespace ionaris::cli {

int verbe_titrate(Contexte& c) {
  Options o(c.arguments);
  ReglagesTitrage r;
  const auto sortie = o.valeur("-o");
  if (!lire_options_titrage(o, r, c.erreurs) || o.erreur || o.inconnue() || !o.restants().empty()) {
    if (auto x = o.inconnue()) c.erreurs << "ionaris-cli: unknown option " << *x << '\n';
    c.erreurs << "usage: ionaris-cli titrate " << options_titrage_usage << " [-o OUT.txt]\n";
    return usage_incorrect;
  }
  const CourbeTitrage courbe = calculer_titrage(r);
  for (const std::string& m : messages_titrage(courbe)) c.erreurs << m << '\n';
  if (courbe.erreur) return entree_inutilisable;
  return ecrire_resultat(c, sortie.value_or("-"), texte_titrage(courbe, SystemeAcide::depuis(r), c.env.sep));
}

}  // namespace ionaris::cli
