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

int verbe_draw_xy(Contexte& c) {
  Options opt(c.arguments);
  const auto sortie = opt.valeur("-o");
  const auto taille = opt.valeur("--size");
  const auto couleur = opt.valeur("--colour");
  DemandeXY q;
  std::string erreur;
  const bool demande_lue = lire_demande_xy(opt, q, &erreur);
  if (opt.erreur || !demande_lue) {
    c.erreurs << "ionaris-cli draw: " << (opt.erreur ? opt.message_erreur : erreur) << '\n';
    return usage_incorrect;
  }
  if (option_inconnue(c, opt, usage_xy)) return usage_incorrect;
  if (opt.restants().size() != 2 || !sortie) {
    c.erreurs << usage_xy;
    return usage_incorrect;
  }
  const std::string diagramme = opt.restants()[0];
  if (diagramme == "xy" && (!q.x || !q.y)) {
    c.erreurs << "ionaris-cli draw xy: --x and --y name the columns\n" << usage_xy;
    return usage_incorrect;
  }
  const auto type = type_depuis_nom(*sortie);
  if (!type) {
    c.erreurs << "ionaris-cli draw: " << *sortie << ": the extension names no image type\n";
    return usage_incorrect;
  }
  const std::optional<ModeCouleur> mc = couleur ? couleur_depuis_nom(*couleur) : ModeCouleur::couleur;
  if (!mc) {
    c.erreurs << "ionaris-cli draw: --colour takes couleur, nb, gris or transparent\n";
    return usage_incorrect;
  }
  const auto pourcentage = pourcentage_demande(c, taille, usage_xy);
  if (!pourcentage) return usage_incorrect;

  const auto application = application_pour_les_fontes();
  SessionXY s(c, diagramme);
  if (!s.lire(opt.restants()[1])) return entree_inutilisable;
  DiagXY& d = *s.diagramme;
  if (diagramme == "durov") preset_durov(s.session.doc, d.reglages, s.sep);
  if (diagramme == "chadha") preset_chadha(s.session.doc, d.reglages, s.sep);
  if (!appliquer_demande(d, q, &erreur)) {
    c.erreurs << "ionaris-cli draw: " << erreur << '\n';
    return entree_inutilisable;
  }
  s.reglages.couleur = *mc;
  std::vector<std::string> messages;
  const TraiteCanvas traite = [&](char m, DiagramCanvas& canvas, int l, int h) {
    retenir_messages(s.dessiner(m, canvas, l, h), messages);
  };
  return enregistrer_dessin(c, *sortie, *type, traite,
                            taille_export(s.entree.format, *pourcentage, s.page), messages);
}

}  // namespace ionaris::cli
