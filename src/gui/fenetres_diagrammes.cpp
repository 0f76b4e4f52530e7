#include "gui/fenetres_diagrammes.h"

#include "gui/Demarrage.h"
#include "gui/Diag_eaux.h"
#include "gui/Diag_piper.h"
#include "gui/Programme.h"
#include "gui/groupe.h"
#include "gui/textes_fenetres.h"

namespace ionaris {

namespace {

std::unique_ptr<FenetreDiagramme> creer_piper(Programme& programme, Fenetres& f,
                                              ServicesDiagramme services) {
  TForm1* principale = f.principale.get();
  LiensPiper liens;
  liens.doc = &programme.doc;
  liens.ions = &programme.ions;
  liens.sep = programme.env.sep;
  liens.groupe = f.groupe.get();
  liens.principale = principale;
  liens.titre_principal = [&programme] { return programme.doc.titre_lieu; };
  liens.fixer_titre_principal = [principale](const std::string& t) {
    principale->fixer_titre_lieu(t);
  };
  liens.selectionner_ligne = [principale](int ligne) { principale->selectionner_ligne(ligne); };
  auto piper = std::make_unique<TForm3>(std::move(services), liens);
  f.piper = piper.get();
  piper->quitter_programme = [principale] { principale->sortie(); };
  return piper;
}

}  // namespace

const std::vector<FenetreInscrite>& fenetres_inscrites() {
  static const std::vector<FenetreInscrite> fenetres = {
      {"Piper", "Button_piper", texte::piper, creer_piper},
  };
  return fenetres;
}

}  // namespace ionaris
