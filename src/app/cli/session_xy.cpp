/*
 * Prepares and draws an XY diagram through its registry entry. The constructor initialises the
 * document, lire fills it and builds `diagramme`, and dessiner draws. Until a lire succeeds,
 * `diagramme` is null and the settings are not those of the file.
 */
#include "app/cli/session_xy.h"

#include "app/cli/lecture_entree.h"
#include "diagrams/Diag_piper.h"

namespace ionaris::cli {

// nom_cli has to be a name the registry knows, since the result is dereferenced at once.
SessionXY::SessionXY(Contexte& c, const std::string& nom_cli)
    : contexte(c), entree(*diagramme_cli(nom_cli)), session(c, true), ions(c.env.sep), sep(c.env.sep) {
  entree.init_document(session.doc);
}

bool SessionXY::lire(const std::string& chemin) {
  Document& doc = session.doc;
  if (!lecture_reussie(lire_entree(session, contexte, chemin))) return false;
  // The style rows the file never gave are completed before any command reads them.
  completer_styles_vides(doc.xy_styles);
  Reglages r = entree.defauts();
  entree.lire(doc, r);
  reglages = std::any_cast<const ReglagesXY&>(r);
  // The context points to members of this session, so the session has to stay in place while
  // `diagramme` is used.
  diagramme = std::make_unique<DiagXY>(ContexteXY{&doc, &ions, &session.messages, sep}, reglages);
  return true;
}

ResultatDessin SessionXY::dessiner(char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  const Dessinateur d{&session.doc, &ions, &session.messages, sep, &page, nullptr};
  // The settings are copied at each call, so changes made to `reglages` after lire are drawn.
  return d.dessiner(entree, Reglages(reglages), mode, canvas, largeur, hauteur);
}

// `erreur` must not be null. A bad --units returns before the flags are taken out of `opt`.
bool lire_demande_xy(Options& opt, DemandeXY& q, std::string* erreur) {
  q.x = opt.valeur("--x");
  q.y = opt.valeur("--y");
  q.groupe = opt.valeur("--group");
  if (const auto u = opt.valeur("--units")) {
    if (*u == "meq")
      q.unites = UnitesXY::meq;
    else if (*u == "mg")
      q.unites = UnitesXY::mg;
    else if (*u == "fc")
      q.unites = UnitesXY::fc;
    else {
      *erreur = "--units takes meq, mg or fc";
      return false;
    }
  }
  q.log_x = opt.drapeau("--logx");
  q.log_y = opt.drapeau("--logy");
  q.zoom_tout = opt.drapeau("--zoom-all");
  q.regression = opt.drapeau("--regression");
  q.meteorique = opt.drapeau("--meteoric");
  return true;
}

}  // namespace ionaris::cli
