#include "diagrams/registre_eaux.h"

#include "core/base/MessageCatalogue.h"

namespace ionaris {

namespace {

// One picture from a fresh drawer: what a window's drawer keeps between two
// drawings (the last good settings, the traces under the mouse) has no use here.
// `aucune` is the message said when no slot holds a water.
template <class Dessin, class Contexte, class R>
ResultatDessin dessiner_feuille(const Contexte& contexte, const MessageCatalogue* messages, int aucune,
                                const R& r, DiagramPage& page, char mode, DiagramCanvas& canvas,
                                int largeur, int hauteur) {
  Dessin dessin(contexte, page);
  dessin.reglages = r;
  const auto resultat = dessin.traite_canvas(mode, canvas, largeur, hauteur);
  ResultatDessin res;
  if constexpr (requires { resultat.aucune_eau; }) {
    if (resultat.aucune_eau && messages) res.informations.push_back(messages->message(aucune));
  }
  res.erreur = resultat.erreur;
  return res;
}

ResultatDessin dessiner_schoeller(const ContexteDessin& c, const ReglagesSchoeller& r, DiagramPage& page,
                                  char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  return dessiner_feuille<DiagSchoeller>(ContexteSchoeller{c.doc, c.ions, c.messages, c.sep}, c.messages, 0,
                                         r, page, mode, canvas, largeur, hauteur);
}

ResultatDessin dessiner_stiff(const ContexteDessin& c, const ReglagesStiff& r, DiagramPage& page, char mode,
                              DiagramCanvas& canvas, int largeur, int hauteur) {
  return dessiner_feuille<DiagStiff>(ContexteStiff{c.doc, c.ions, c.palette, c.messages, c.sep}, c.messages,
                                     819, r, page, mode, canvas, largeur, hauteur);
}

ResultatDessin dessiner_stabler(const ContexteDessin& c, const ReglagesStabler& r, DiagramPage& page,
                                char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  return dessiner_feuille<DiagStabler>(ContexteStabler{c.doc, c.ions, c.messages, c.sep}, c.messages, 816,
                                       r, page, mode, canvas, largeur, hauteur);
}

}  // namespace

// Titles, style grids, colours and slots are the document's own: nothing to read
// into the settings. Stabler reads the Stiff slots without storing them.
const Diagramme<ReglagesSchoeller> diagramme_schoeller{nullptr, nullptr, nullptr, ranger_eaux_schoeller,
                                                       dessiner_schoeller};
const Diagramme<ReglagesStiff> diagramme_stiff{nullptr, nullptr, nullptr, ranger_eaux_stiff, dessiner_stiff};
const Diagramme<ReglagesStabler> diagramme_stabler{nullptr, nullptr, nullptr, nullptr, dessiner_stabler};

}  // namespace ionaris
