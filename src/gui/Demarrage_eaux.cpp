// The Schoeller-Berkaloff, Stiff and Stabler windows joined to the program: made
// from the main window's list, their drawings registered for the export, their
// captions following the language and their texts the file read.
#include "gui/Demarrage.h"
#include "gui/Diag_eaux.h"
#include "gui/Diag_schoeller.h"
#include "gui/Diag_stadler.h"
#include "gui/Diag_stiff.h"
#include "gui/Programme.h"
#include "gui/presse_papier.h"

namespace ionaris {

void creer_eaux(Programme& programme, Fenetres& f) {
  TForm1* principale = f.principale.get();
  const std::array<FenetreEaux*, 3> fenetres = {f.schoeller, f.stiff, f.stabler};
  // Stiff and Stabler export at their last page's format, Schoeller-Berkaloff at the fixed one.
  for (FenetreEaux* w : fenetres)
    programme.dessins_hors_registre[w->nom_fiche()] =
        dessin_muet(w == f.schoeller ? FormatExport::fixe : FormatExport::derniere_page,
                    [w](char m, DiagramCanvas& c, int l, int h) { w->traite_canvas(m, c, l, h); });

  auto titres = principale->titres_fenetres;
  principale->titres_fenetres = [titres, schoeller = f.schoeller, stiff = f.stiff](const std::string& nom) {
    if (titres) titres(nom);
    schoeller->recharger_document();
    stiff->recharger_document();
  };
  auto langue = principale->autres_fenetres_langue;
  principale->autres_fenetres_langue = [langue, fenetres] {
    if (langue) langue();
    for (FenetreEaux* w : fenetres) w->appliquer_langue();
  };
}

}  // namespace ionaris
