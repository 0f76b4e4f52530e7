// irrigation: per analysis its conductivity, SAR, Na %, ESP, its Riverside class
// and its Wilcox class, one tab-separated line each.

#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/colonnes_cli.h"
#include "app/cli/lecture_entree.h"
#include "app/cli/options_irrigation.h"
#include "app/cli/session_cli.h"
#include "diagrams/Graph_divers_eaux.h"

namespace ionaris::cli {

namespace {

constexpr const char* usage_irrigation =
    "usage: ionaris-cli irrigation IN.dia [-o OUT.txt] [--conductivity measured|computed]\n";

}  // namespace

// Settles the source of the conductivity first, because the session depends on it, then reads the
// file, computes the waters in one pass and joins their lines into a single text for the output.
int verbe_irrigation(Contexte& c) {
  Options opt(c.arguments);
  const auto sortie = opt.valeur("-o");
  const auto conductivite = opt.valeur("--conductivity");
  if (opt.erreur || opt.inconnue() || opt.restants().size() != 1) {
    if (opt.erreur) c.erreurs << "ionaris-cli irrigation: " << opt.message_erreur << '\n';
    if (auto inconnue = opt.inconnue()) c.erreurs << "ionaris-cli irrigation: unknown option " << *inconnue << '\n';
    c.erreurs << usage_irrigation;
    return usage_incorrect;
  }
  // Measured is the default, so only a word given on the command line can be refused here.
  const auto source = source_conductivite(conductivite.value_or("measured"));
  if (!source) {
    c.erreurs << "ionaris-cli irrigation: --conductivity takes measured or computed\n" << usage_irrigation;
    return usage_incorrect;
  }
  // Only the computed conductivity needs the calculation.
  SessionCli s(c, *source == SourceConductivite::calculee);
  if (!lecture_reussie(lire_entree(s, c, opt.restants()[0]))) return entree_inutilisable;
  const IonTable ions(c.env.sep);
  const AnalysisTable& t = s.doc.table;
  const EauxIrrigation eaux = lire_eaux_irrigation(t, ions, *source, c.env.sep);
  // The silent lookup gives a negative index when the table has no "Nom" column. That does not
  // stop the verb: the index is passed on as it is to ligne_irrigation.
  const int nom = t.indice_colonne_silencieux("Nom");
  std::string texte;
  // The 64 characters a line are only a reservation to spare reallocations; longer lines still fit
  // because the string grows.
  texte.reserve(eaux.eaux.size() * 64);
  for (const EauIrrigation& e : eaux.eaux) {
    texte += ligne_irrigation(t, nom, e);
    texte += '\n';
  }
  // Refused conductivities are reported on the error stream, apart from the results, and do not
  // change the return code. An empty message means there is nothing to report.
  const std::string refus = message_conductivites_refusees(eaux.refusees, *source, &s.messages);
  if (!refus.empty()) c.erreurs << refus << '\n';
  // -o is optional here, unlike in export, so sortie may be empty. Only a failed writing turns the
  // result into entree_inutilisable.
  return ecrire_sortie(sortie, texte, c.sortie, c.erreurs, "irrigation") ? succes : entree_inutilisable;
}

}  // namespace ionaris::cli
