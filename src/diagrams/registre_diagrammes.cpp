// The table of the diagrams, and drawing through it.
#include "diagrams/registre_diagrammes.h"

#include "diagrams/Diag_XY.h"
#include "diagrams/Diag_piper.h"
#include "diagrams/korjinski.h"
#include "diagrams/Graph_divers.h"
#include "diagrams/pH.h"
#include "diagrams/palette_document.h"
#include "diagrams/registre_eaux.h"

namespace ionaris {

namespace {

// Lets the four Piper entries share one drawing routine and differ by mode alone; the other
// settings keep the defaults of ReglagesPiper.
ReglagesPiper piper_en(ModePiper mode) {
  ReglagesPiper r;
  r.mode = mode;
  return r;
}

}  // namespace

// The table is built on the first call and not changed afterwards, so the pointers handed out by
// diagramme_cli and diagramme_fiche stay valid. The order of the rows counts: diagramme_fiche
// stops at the first row of a window, and noms_cli lists the names in this order.
const std::vector<EntreeDiagramme>& registre_diagrammes() {
  static const std::vector<EntreeDiagramme> registre = {
      entree_diagramme("piper", "Piper", "TForm3", FormatExport::fixe, piper_en(ModePiper::global),
                       diagramme_piper),
      entree_diagramme("cations", "Piper", "TForm3", FormatExport::fixe,
                       piper_en(ModePiper::cations), diagramme_piper),
      entree_diagramme("anions", "Piper", "TForm3", FormatExport::fixe, piper_en(ModePiper::anions),
                       diagramme_piper),
      entree_diagramme("ternary", "Piper", "TForm3", FormatExport::fixe,
                       piper_en(ModePiper::ternaire), diagramme_piper),
      entree_diagramme("schoeller", "Schoeller", "TForm4", FormatExport::fixe, ReglagesSchoeller{},
                       diagramme_schoeller),
      entree_diagramme("stiff", "Stiff", "TForm5", FormatExport::derniere_page, ReglagesStiff{},
                       diagramme_stiff),
      entree_diagramme("stabler", "Stadler", "TForm11", FormatExport::derniere_page, ReglagesStabler{},
                       diagramme_stabler),
      entree_diagramme("korjinski", "Korj", "TForm8", FormatExport::fixe, ReglagesKorjinski{},
                       diagramme_korjinski),
      // The window's own settings are those of its first entry: "Wilcox".
      entree_diagramme("wilcox", "Riverside", "TForm10", FormatExport::fixe,
                       reglages_divers(TypeDivers::wilcox), diagramme_divers),
      entree_diagramme("riverside", "Riverside", "TForm10", FormatExport::fixe,
                       reglages_divers(TypeDivers::riverside), diagramme_divers),
      entree_diagramme("wilcox-log", "Riverside", "TForm10", FormatExport::fixe,
                       reglages_divers(TypeDivers::wilcox_log), diagramme_divers),
      // Durov and Chadha are the XY window preset: the command line sets the frame.
      entree_diagramme("xy", "XY", "TForm2", FormatExport::fixe, ReglagesXY{}, diagramme_xy),
      entree_diagramme("durov", "XY", "TForm2", FormatExport::fixe, ReglagesXY{}, diagramme_xy),
      entree_diagramme("chadha", "XY", "TForm2", FormatExport::fixe, ReglagesXY{}, diagramme_xy),
      entree_diagramme("titration", "pH", "TForm9_pH", FormatExport::fixe, ReglagesDiagrammeTitrage{},
                       diagramme_titrage),
  };
  return registre;
}

const EntreeDiagramme* diagramme_cli(std::string_view nom_cli) {
  for (const auto& e : registre_diagrammes())
    if (e.nom_cli == nom_cli) return &e;
  return nullptr;
}

// Several rows can carry the same window name, and the topmost one wins: "Piper" gives the "piper"
// row in global mode, not "cations", and "XY" gives "xy", not "durov".
const EntreeDiagramme* diagramme_fiche(std::string_view fiche) {
  for (const auto& e : registre_diagrammes())
    if (e.fiche == fiche) return &e;
  return nullptr;
}

std::string noms_cli(const char* separateur) {
  std::string r;
  // The separator goes in front of a name once r holds something, so none leads or trails. It must
  // not be null.
  for (const auto& e : registre_diagrammes()) r += (r.empty() ? "" : separateur) + e.nom_cli;
  return r;
}

// Settings are keyed by window, not by command-line name, so rows of one window share a single
// value. The defaults come from whichever row asks first: if "cations" does, a later call with
// "piper" gets that same value back, still in cations mode. The reference stays valid when other
// windows are added, as map insertions don't move elements.
Reglages& ReglagesCourants::de(const EntreeDiagramme& e) {
  auto it = reglages_.find(e.fiche);
  if (it == reglages_.end()) it = reglages_.emplace(e.fiche, e.defauts()).first;
  return it->second;
}

ResultatDessin Dessinateur::dessiner(const EntreeDiagramme& e, const Reglages& r, char mode,
                                     DiagramCanvas& canvas, int largeur, int hauteur) const {
  // The preparation may change the document, so it runs before the palette is read from it.
  e.avant_dessin(*doc, sep);
  const Palette palette = e.palette(*doc);
  // The context points to the local palette, so it must not be used once this call has returned.
  const ContexteDessin contexte{doc, ions, &palette, messages, sep};
  ResultatDessin res = e.dessiner(contexte, r, *page, mode, canvas, largeur, hauteur);
  ranger_points(res.points, *doc);
  return res;
}

ResultatDessin Dessinateur::dessiner(const EntreeDiagramme& e, char mode, DiagramCanvas& canvas,
                                     int largeur, int hauteur) const {
  return dessiner(e, reglages->de(e), mode, canvas, largeur, hauteur);
}

void ranger_points(const std::vector<PointPlace>& points, Document& doc) {
  for (const PointPlace& p : points) {
    if (!p.table) continue;  // a record the document does not keep (Riverside/Wilcox)
    EtiquetteAnalyse& rec = (doc.*p.table)[p.ligne];
    rec.point_x = p.point.x;
    rec.point_y = p.point.y;
    rec.ligne = p.ligne;
    rec.lettre = std::string(1, p.lettre);
    // A label marked as moved keeps its own place while the point under it is updated; an unmoved
    // label follows the point at each drawing.
    if (!rec.deplacee) {
      rec.etiquette_x = p.point.x;
      rec.etiquette_y = p.point.y;
    }
  }
}

}  // namespace ionaris
