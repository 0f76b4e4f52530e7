/*
 * Connects the diagram windows to the rest of the program. A table lists each window with its
 * button, its caption and a function that creates it; that function fills a set of links with the
 * document, the ions and callbacks into the main window, then hands them to the new window. The
 * caller owns the window returned, while Fenetres keeps plain pointers to some of them. The links
 * point into Programme and the main window, so both must outlive the windows.
 */
#include "gui/fenetres_diagrammes.h"

#include "core/base/cellules.h"
#include "gui/Demarrage.h"
#include "gui/Diag_XY.h"
#include "gui/Diag_eaux.h"
#include "gui/Diag_piper.h"
#include "gui/Diag_schoeller.h"
#include "gui/Diag_stadler.h"
#include "gui/Diag_stiff.h"
#include "gui/Graph_divers.h"
#include "gui/Programme.h"
#include "gui/groupe.h"
#include "gui/korjinski.h"
#include "gui/pH.h"
#include "gui/textes_divers.h"
#include "gui/textes_eaux.h"
#include "gui/textes_fenetres.h"
#include "gui/textes_korjinski.h"
#include "gui/textes_outils.h"
#include "gui/textes_xy.h"

namespace ionaris {

namespace {

// What every window reads: the program's document, its ions and SEP.
template <class Liens>
Liens liens_document(Programme& programme) {
  Liens liens;
  liens.doc = &programme.doc;
  liens.ions = &programme.ions;
  liens.sep = programme.env.sep;
  return liens;
}

// Beyond the common links, Piper can read and change the main title, select a row of the table and
// have the table placed beside it. The callbacks hold plain pointers, because the unique_ptr
// itself leaves with the return.
std::unique_ptr<FenetreDiagramme> creer_piper(Programme& programme, Fenetres& f,
                                              ServicesDiagramme services) {
  TForm1* principale = f.principale.get();
  LiensPiper liens = liens_document<LiensPiper>(programme);
  liens.env = &programme.env;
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
  piper->rendre_la_table = [principale, p = piper.get()] { principale->table_a_cote_de(*p); };
  // The main window calls this after each change to its table. A hidden Piper window is passed
  // over and does no work for it.
  principale->table_editee = [p = piper.get()] {
    if (p->isVisible()) p->table_editee();
  };
  return piper;
}

// A sheet of waters: the document, and the Stiff window's printer calibration
// kept in the program's options. The main window is enabled again by the services.
template <class W, W* Fenetres::*place>
std::unique_ptr<FenetreDiagramme> creer_eaux(Programme& programme, Fenetres& f, ServicesDiagramme services) {
  // One template serves the Schoeller, Stiff and Stadler windows: W is the class to create and
  // place the member of Fenetres that receives its pointer. The two calibration values are passed
  // by address, so the window works on the session's own options.
  LiensEaux liens = liens_document<LiensEaux>(programme);
  liens.f_mul = &f.principale->session().options.f_mul;
  liens.f_div = &f.principale->session().options.f_div;
  auto w = std::make_unique<W>(std::move(services), liens);
  f.*place = w.get();
  return w;
}

std::unique_ptr<FenetreDiagramme> creer_korjinski(Programme& programme, Fenetres& f,
                                                  ServicesDiagramme services) {
  TForm1* principale = f.principale.get();
  LiensKorjinski liens = liens_document<LiensKorjinski>(programme);
  liens.env = &programme.env;
  auto korjinski = std::make_unique<TForm8>(std::move(services), liens);
  korjinski->quitter_programme = [principale] { principale->sortie(); };
  return korjinski;
}

std::unique_ptr<FenetreDiagramme> creer_riverside(Programme& programme, Fenetres& f,
                                                  ServicesDiagramme services) {
  TForm1* principale = f.principale.get();
  // The values are given by position, so they must follow the order of the members of LiensDivers.
  LiensDivers liens{&programme.doc, &programme.ions, programme.env.sep, f.groupe.get(),
                    [principale](int ligne) { principale->selectionner_ligne(ligne); }};
  auto riverside = std::make_unique<TForm10>(std::move(services), liens);
  riverside->quitter_programme = [principale] { principale->sortie(); };
  return riverside;
}

std::unique_ptr<FenetreDiagramme> creer_titrage(Programme& programme, Fenetres& f,
                                                ServicesDiagramme services) {
  TForm1* principale = f.principale.get();
  auto titrage = std::make_unique<TForm9_pH>(std::move(services), programme.doc, programme.ions,
                                             programme.env.sep);
  f.titrage = titrage.get();
  // Two ways out: the first takes the main window's usual exit, the second goes straight to
  // quitting without saving.
  titrage->quitter = [principale] { principale->sortie(); };
  titrage->quitter_direct = [principale] { principale->interaction().quitter_sans_sauver(); };
  return titrage;
}

// The XY window: its group dialog, the table's row on a right click, the
// calculation's TDS factor for the relation line. Closed, the main window takes over.
std::unique_ptr<FenetreDiagramme> creer_xy(Programme& programme, Fenetres& f,
                                           ServicesDiagramme services) {
  TForm1* principale = f.principale.get();
  LiensXY liens = liens_document<LiensXY>(programme);
  liens.groupe = f.groupe.get();
  liens.selectionner_ligne = [principale](int ligne) { principale->selectionner_ligne(ligne); };
  // A function and not a number, so the factor is read from the options at each use and follows a
  // change made while the window is open. The option is read with a point as decimal sign,
  // whatever separator the program uses.
  liens.coefficient_tds = [principale] {
    return lire_nombre(principale->session().options.coef_085_TDS_EC, '.');
  };
  // Copied before services is moved into the window on the next line; after the move the callback
  // could be empty.
  liens.fermee = services.fermee;
  auto xy = std::make_unique<TForm2>(std::move(services), liens);
  f.xy = xy.get();
  return xy;
}

// The XY window's two presets.
void ouvrir_durov(FenetreDiagramme& w) {
  // The cast is unchecked and holds because the presets are listed under the XY entry alone, whose
  // creator returns a TForm2. The preset is set before valider, which then acts on it.
  auto& xy = static_cast<TForm2&>(w);
  xy.preset_durov();
  xy.valider();
}
void ouvrir_chadha(FenetreDiagramme& w) {
  auto& xy = static_cast<TForm2&>(w);
  xy.preset_chadha();
  xy.valider();
}

}  // namespace

const std::vector<FenetreInscrite>& fenetres_inscrites() {
  // Built at the first call and kept, so the reference returned stays valid for the whole run. In
  // the XY entry the empty braces hold the place of the field that the pH entry sets to
  // "Button_statistique"; the list after them gives the extra buttons, which act on the same
  // window.
  static const std::vector<FenetreInscrite> fenetres = {
      {"Piper", "Button_piper", texte::piper, creer_piper},
      {"Schoeller", "Button_schoeller", texte_eaux::bouton_schoeller, creer_eaux<TForm4, &Fenetres::schoeller>},
      {"Stiff", "Button_stiff", texte_eaux::bouton_stiff, creer_eaux<TForm5, &Fenetres::stiff>},
      {"Stadler", "Button_stabler", texte_eaux::bouton_stabler, creer_eaux<TForm11, &Fenetres::stabler>},
      {"Korj", "Button_korjinski", texte_korjinski::bouton, creer_korjinski},
      {"Riverside", "Button_riverside", texte_divers::bouton_principal, creer_riverside},
      {"XY", "Button_xy", texte_xy::bouton_xy, creer_xy, {},
       {{"Button_durov", texte_xy::bouton_durov, ouvrir_durov},
        {"Button_chadha", texte_xy::bouton_chadha, ouvrir_chadha}}},
      {"pH", "Button_simulation_ph", texte::bouton_simulation_ph, creer_titrage, "Button_statistique"},
  };
  return fenetres;
}

}  // namespace ionaris
