// regress: the least-squares line of one column against another over the analyses
// the XY diagram would plot: n, slope, intercept and R², tab-separated.

#include <ostream>

#include "app/cli/session_xy.h"
#include "core/base/cellules.h"

namespace ionaris::cli {

namespace {

constexpr const char* usage_regress =
    "usage: ionaris-cli regress IN.dia --x COL --y COL [--units meq|mg|fc] [--group N]\n";

}  // namespace

int verbe_regress(Contexte& c) {
  Options opt(c.arguments);
  DemandeXY q;
  std::string erreur;
  // The request is read before inconnue() is asked what remains unknown. When both kinds of error
  // exist, the one held by opt is reported.
  const bool demande_lue = lire_demande_xy(opt, q, &erreur);
  if (opt.erreur || !demande_lue) {
    c.erreurs << "ionaris-cli regress: " << (opt.erreur ? opt.message_erreur : erreur) << '\n';
    return usage_incorrect;
  }
  if (auto inconnue = opt.inconnue()) {
    c.erreurs << "ionaris-cli regress: unknown option " << *inconnue << '\n' << usage_regress;
    return usage_incorrect;
  }
  if (opt.restants().size() != 1 || !q.x || !q.y) {
    c.erreurs << usage_regress;
    return usage_incorrect;
  }
  SessionXY s(c);
  if (!s.lire(opt.restants()[0])) return entree_inutilisable;
  // d refers to the diagram held through s, so s must live until the results are printed.
  DiagXY& d = *s.diagramme;
  // The diagram's own regression is turned off in the request; calculer_regression is called
  // explicitly below.
  q.regression = false;
  if (!appliquer_demande(d, q, &erreur)) {
    c.erreurs << "ionaris-cli regress: " << erreur << '\n';
    return entree_inutilisable;
  }
  // Set after appliquer_demande so that the group choice made here is the one in force for the
  // calculation. Without --group all groups count together.
  d.reglages.regression.tous_groupes = !q.groupe;
  if (q.groupe) d.reglages.regression.groupe = *q.groupe;
  const Regression r = d.calculer_regression();
  c.sortie << r.n << '\t' << texte_point(r.a) << '\t' << texte_point(r.b) << '\t'
           << texte_point(r.r2) << '\n';
  return succes;
}

}  // namespace ionaris::cli
