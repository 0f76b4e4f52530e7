#pragma once
// The analysis calculation of a batch run: the ion constants, the equilibrium
// table found as the constants window finds it, and the settings of the home's
// parameter file (read only: a batch run adds nothing to it).

#include <functional>
#include <memory>
#include <optional>

#include "core/Environnement.h"
#include "core/chimie/calculs.h"
#include "core/chimie/paires_ions.h"

namespace ionaris {
class Interaction;
class MessageCatalogue;
struct Document;
}  // namespace ionaris

namespace ionaris::cli {

struct OutilsCalcul {
  IonTable ions;
  TableEquilibre equilibres;
  ReglagesCalcul reglages;
  std::optional<BaseComplexes> complexes;  // with the ion pairs
  char sep = '.';
};

// "coef_085_TDS_EC" ... "floutage_balance", "CO", "T1/2", "TDS_sans_SiO2" and
// "calcul_facteur_concentration", "paires_ions" of "~ionaris.~prm", their defaults when absent.
ReglagesCalcul reglages_du_fichier_parametres(const Environnement& env);

// The reference temperature sets the first computation of the equilibrium table.
std::shared_ptr<OutilsCalcul> preparer_calcul(const Environnement& env, Interaction& ui,
                                              const MessageCatalogue& messages,
                                              const ReglagesCalcul& reglages);

ResultatCalcul calculer_document(Document& doc, OutilsCalcul& outils, Interaction& ui,
                                 const MessageCatalogue& messages);

// The hook a full read calls: the calculation with the parameter file's settings.
std::function<void(Document&)> crochet_calcul(const Environnement& env, Interaction& ui,
                                              const MessageCatalogue& messages);

}  // namespace ionaris::cli
