// The Schoeller-Berkaloff, Stiff and Stabler windows joined to the program: made
// once, their drawings registered for the export, opened from the main window's
// buttons, their captions following the language and their texts the file read.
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
  LiensEaux liens;
  liens.doc = &programme.doc;
  liens.ions = &programme.ions;
  liens.sep = programme.env.sep;
  liens.fermee = [principale] {
    principale->setEnabled(true);
    principale->constater_modifications();
  };
  liens.f_mul = &principale->session().options.f_mul;
  liens.f_div = &principale->session().options.f_div;
  // Escape or "Tableau": back to the table from whichever of them is shown.
  auto fenetres = std::make_shared<std::array<FenetreEaux*, 3>>();
  auto services = [&programme, &f, principale, fenetres](int k) {
    return ServicesDiagramme{&programme.page, &principale->interaction(), &programme.catalogue, f.exporter.get(),
                             [] { return false; }, [principale, fenetres, k] {
                               if (FenetreEaux* w = (*fenetres)[static_cast<size_t>(k)]) principale->retour_de_fenetre(*w);
                             }};
  };
  f.schoeller = std::make_unique<TForm4>(services(0), liens);
  f.stiff = std::make_unique<TForm5>(services(1), liens);
  f.stabler = std::make_unique<TForm11>(services(2), liens);
  *fenetres = {f.schoeller.get(), f.stiff.get(), f.stabler.get()};
  // Stiff and Stabler export at their last page's format, Schoeller-Berkaloff at the fixed one.
  for (FenetreEaux* w : *fenetres)
    programme.dessins_hors_registre[w->nom_fiche()] =
        dessin_muet(w == f.schoeller.get() ? FormatExport::fixe : FormatExport::derniere_page,
                    [w](char m, DiagramCanvas& c, int l, int h) { w->traite_canvas(m, c, l, h); });

  TForm4* schoeller = f.schoeller.get();
  principale->ouvrir_eaux = [principale, fenetres, schoeller](int k) {
    FenetreEaux* w = (*fenetres)[static_cast<size_t>(k)];
    // Schoeller-Berkaloff draws on a square page; Stiff and Stabler keep their format.
    principale->ouvrir_fenetre(*w, k == 0, [w, k, schoeller] {
      if (k == 0) schoeller->recharger_document();
      w->activer();
      w->valider();
    });
  };
  TForm5* stiff = f.stiff.get();
  auto titres = principale->titres_fenetres;
  principale->titres_fenetres = [titres, schoeller, stiff](const std::string& nom) {
    if (titres) titres(nom);
    schoeller->recharger_document();
    stiff->recharger_document();
  };
  auto langue = principale->autres_fenetres_langue;
  principale->autres_fenetres_langue = [langue, fenetres] {
    if (langue) langue();
    for (FenetreEaux* w : *fenetres) w->appliquer_langue();
  };
}

}  // namespace ionaris
