// draw xy|durov|chadha: the XY window's picture of a .dia file, drawn through the
// registry's entry, with the columns, units, axes and lines asked for on the
// command line.

#include <ostream>

#include "app/cli/dessin_cli.h"
#include "app/cli/session_xy.h"
#include "render/exporter_image.h"

namespace ionaris::cli {

namespace {

constexpr const char* usage_xy =
    "usage: ionaris-cli draw xy IN.dia --x COL --y COL -o OUT.{emf,wmf,bmp,jpg,png,svg,pdf} "
    "[--units meq|mg|fc] [--logx] [--logy] [--zoom-all] [--regression] [--meteoric] "
    "[--size PCT] [--colour couleur|nb|gris|transparent]\n"
    "       ionaris-cli draw durov|chadha IN.dia -o OUT... [--size PCT] [--colour ...]\n";

}  // namespace

// Follows the same path as verbe_draw, but the session, page, settings and diagram live together
// in a SessionXY. The request is read from the options first and applied only once the file is
// loaded.
int verbe_draw_xy(Contexte& c) {
  Options opt(c.arguments);
  const auto sortie = opt.valeur("-o");
  const auto taille = opt.valeur("--size");
  const auto couleur = opt.valeur("--colour");
  DemandeXY q;
  std::string erreur;
  // The request takes its options from opt before option_inconnue looks for leftovers. Its result
  // is kept so that the next test can put the message of opt first when both have failed.
  const bool demande_lue = lire_demande_xy(opt, q, &erreur);
  if (opt.erreur || !demande_lue) return refus(c, "ionaris-cli draw: " + (opt.erreur ? opt.message_erreur : erreur));
  if (const auto m = option_inconnue(opt)) return refus(c, *m, usage_xy);
  if (opt.restants().size() != 2 || !sortie) return refus(c, "", usage_xy);
  const std::string diagramme = opt.restants()[0];
  // Only xy needs both columns named. Durov and Chadha are set up by their presets after the
  // reading.
  if (diagramme == "xy" && (!q.x || !q.y)) return refus(c, "ionaris-cli draw xy: --x and --y name the columns", usage_xy);
  const auto type = type_demande(*sortie, &erreur);
  if (!type) return refus(c, erreur);
  const std::optional<ModeCouleur> mc = couleur ? couleur_depuis_nom(*couleur) : ModeCouleur::couleur;
  if (!mc) return refus(c, "ionaris-cli draw: --colour takes couleur, nb, gris or transparent");
  const auto pourcentage = pourcentage_demande(taille, &erreur);
  if (!pourcentage) return refus(c, erreur, usage_xy);

  const auto application = application_pour_les_fontes();
  SessionXY s(c, diagramme);
  if (!s.lire(opt.restants()[1])) return entree_inutilisable;
  // d refers to the diagram held by s, so the changes made through it are those s.dessiner draws.
  DiagXY& d = *s.diagramme;
  // The presets take the loaded document, so they come after the reading. They also come before
  // appliquer_demande, so that the options adjust the preset instead of being overwritten by it.
  if (diagramme == "durov") preset_durov(s.session.doc, d.reglages, s.sep);
  if (diagramme == "chadha") preset_chadha(s.session.doc, d.reglages, s.sep);
  // A request that cannot be applied to the loaded diagram counts as unusable input, not as wrong
  // usage.
  if (!appliquer_demande(d, q, &erreur)) {
    c.erreurs << "ionaris-cli draw: " << erreur << '\n';
    return entree_inutilisable;
  }
  // Set last, so the colour asked for, or the default one, replaces whatever the earlier steps
  // left.
  s.reglages.couleur = *mc;
  std::vector<std::string> messages;
  const TraiteCanvas traite = [&](char m, DiagramCanvas& canvas, int l, int h) {
    retenir_messages(s.dessiner(m, canvas, l, h), messages);
  };
  return enregistrer_dessin(c, *sortie, *type, traite,
                            taille_export(s.entree.format, *pourcentage, s.page), messages);
}

}  // namespace ionaris::cli
