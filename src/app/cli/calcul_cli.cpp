#include "app/cli/calcul_cli.h"

#include <filesystem>

#include "core/fichiers/ParameterFile.h"
#include "core/fichiers/texte_fichier.h"
#include "core/table/Document.h"

namespace ionaris::cli {

namespace {

// The value of a key's first entry, without adding anything to the file.
class ParametresLus {
 public:
  explicit ParametresLus(const std::filesystem::path& chemin) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(chemin, ec)) return;
    if (auto l = lire_lignes(chemin)) lignes_ = std::move(*l);
  }
  std::string valeur(const std::string& cle, const std::string& defaut) const {
    for (const auto& l : lignes_) {
      const std::string preparee = ligne_parametre(l);
      if (est_entree(preparee, cle)) return valeur_entree(preparee);
    }
    return defaut;
  }

 private:
  std::vector<std::string> lignes_;
};

}  // namespace

ReglagesCalcul reglages_du_fichier_parametres(const Environnement& env) {
  const ParametresLus p(env.chemin(ParameterFile::nom_fichier));
  ReglagesCalcul r;
  r.bca.coefficient = p.valeur("coef_085_TDS_EC", "0.85");
  r.bca.limite_tds = p.valeur("limite_correction_TDS", "20");
  r.bca.limite_balance = p.valeur("balance_limite_correction", "5");
  r.bca.floutage_tds = p.valeur("floutage_gaussien", "20");
  r.bca.floutage_balance = p.valeur("floutage_balance", "5");
  r.isotopes.tritium_initial = lire_nombre(p.valeur("CO", "8.1"), env.sep);
  r.isotopes.demi_vie = lire_nombre(p.valeur("T1/2", "12.32"), env.sep);
  r.tds_sans_sio2 = booleen(p.valeur("TDS_sans_SiO2", "false"));
  r.facteur_concentration = booleen(p.valeur("calcul_facteur_concentration", "false"));
  return r;
}

std::shared_ptr<OutilsCalcul> preparer_calcul(const Environnement& env, Interaction& ui,
                                              const MessageCatalogue& messages,
                                              const ReglagesCalcul& reglages) {
  auto o = std::make_shared<OutilsCalcul>();
  o->sep = env.sep;
  o->ions = IonTable(env.sep);
  o->reglages = reglages;
  SourceEquilibre source;
  source.temperature = lire_nombre(reglages.temperature_reference, env.sep);
  o->equilibres = creer_table_equilibre(env, source, &messages, &ui);
  return o;
}

ResultatCalcul calculer_document(Document& doc, OutilsCalcul& outils, Interaction& ui,
                                 const MessageCatalogue& messages) {
  ContexteCalcul contexte{outils.ions, outils.equilibres, messages, ui, outils.sep};
  return calculer_analyses(doc, contexte, outils.reglages);
}

std::function<void(Document&)> crochet_calcul(const Environnement& env, Interaction& ui,
                                              const MessageCatalogue& messages) {
  auto outils = preparer_calcul(env, ui, messages, reglages_du_fichier_parametres(env));
  return [outils, &ui, &messages](Document& doc) { calculer_document(doc, *outils, ui, messages); };
}

}  // namespace ionaris::cli
