/*
 * Prepares and runs the analysis calculation without a window. Preparation gathers the ion
 * constants, the equilibrium table and the settings in one shared object, and the calculation then
 * borrows them for each document. The hook joins the two: it prepares once and reuses the same
 * tools at each call.
 */
#include "app/cli/calcul_cli.h"

#include "core/fichiers/reglages_programme.h"
#include "core/table/Document.h"

namespace ionaris::cli {

ReglagesCalcul reglages_du_fichier_parametres(const Environnement& env) {
  return reglages_calcul(lire_parametres_sans_ajout(env));
}

std::shared_ptr<OutilsCalcul> preparer_calcul(const Environnement& env, Interaction& ui,
                                              const MessageCatalogue& messages,
                                              const ReglagesCalcul& reglages) {
  auto o = std::make_shared<OutilsCalcul>();
  o->sep = env.sep;
  o->ions = IonTable(env.sep);
  o->reglages = reglages;
  SourceEquilibre source;
  // Read with the run's decimal separator, and before the table is created, since
  // creer_table_equilibre takes its temperature from this source.
  source.temperature = lire_nombre(reglages.temperature_reference, env.sep);
  o->equilibres = creer_table_equilibre(env, source, &messages, &ui);
  // Without ion pairs the optional stays empty, and calculer_document then leaves the context's
  // pointer unset.
  if (reglages.paires_ions) o->complexes = charger_base_complexes(env, source.chercher_ailleurs);
  return o;
}

ResultatCalcul calculer_document(Document& doc, OutilsCalcul& outils, Interaction& ui,
                                 const MessageCatalogue& messages) {
  ContexteCalcul contexte{outils.ions, outils.equilibres, messages, ui, outils.sep};
  if (outils.complexes) contexte.complexes = &*outils.complexes;
  return calculer_analyses(doc, contexte, outils.reglages);
}

std::function<void(Document&)> crochet_calcul(const Environnement& env, Interaction& ui,
                                              const MessageCatalogue& messages) {
  auto outils = preparer_calcul(env, ui, messages, reglages_du_fichier_parametres(env));
  // The shared pointer is copied into the closure and keeps the tools alive after this function
  // returns. ui and messages are held by reference, so they must outlive the hook.
  return [outils, &ui, &messages](Document& doc) { calculer_document(doc, *outils, ui, messages); };
}

}  // namespace ionaris::cli
