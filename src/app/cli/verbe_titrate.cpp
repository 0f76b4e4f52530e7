// titrate: the titration curve as tab-separated text, one line per volume step.

#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/ecriture_resultat.h"
#include "app/cli/options_titrage.h"

namespace ionaris::cli {

namespace {

const char* texte_refus(int message) {
  if (message == titrage_resolution_refusee) return "the resolution must be a whole number above 0";
  return "the volume range must be wider than 0";
}

}  // namespace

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
  if (courbe.erreur) {
    c.erreurs << "ionaris-cli: " << texte_refus(courbe.erreur) << '\n';
    return entree_inutilisable;
  }
  if (!courbe.volumes_sans_solution.empty())
    c.erreurs << "ionaris-cli: no pH between 0 and 14 balances the charges at "
              << courbe.volumes_sans_solution.size() << " volume steps (first at "
              << courbe.volumes_sans_solution.front() << " mL): left out\n";
  for (const auto& e : courbe.equivalences)
    c.erreurs << "equivalence: " << e.volume_ajoute << " mL, pH " << e.ph << '\n';
  return ecrire_resultat(c, sortie.value_or("-"), texte_titrage(courbe, SystemeAcide::depuis(r), c.env.sep));
}

}  // namespace ionaris::cli
