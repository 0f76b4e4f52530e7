// draw titration: the titration window's picture for the sample and reagent
// given on the command line (no table is read).

#include <ostream>

#include "app/cli/dessin_cli.h"
#include "app/cli/options_titrage.h"
#include "diagrams/pH.h"
#include "render/exporter_image.h"

namespace ionaris::cli {

namespace {

constexpr const char* usage_titrage =
    "usage: ionaris-cli draw titration -o OUT.{emf,wmf,bmp,jpg,png,svg,pdf} [--size PCT] "
    "[--c0 C --cr C --vs ML --ph0 PH|off --pka A,B,C --reagent acid|base]\n";

}  // namespace

int verbe_draw_titrage(Contexte& c) {
  Options opt(c.arguments);
  const auto sortie = opt.valeur("-o");
  const auto taille = opt.valeur("--size");
  ReglagesDiagrammeTitrage r;
  if (!lire_options_titrage(opt, r.titrage, c.erreurs) || opt.erreur) {
    c.erreurs << usage_titrage;
    return usage_incorrect;
  }
  if (option_inconnue(c, opt, usage_titrage)) return usage_incorrect;
  if (opt.restants().size() != 1 || !sortie) {
    c.erreurs << usage_titrage;
    return usage_incorrect;
  }
  const auto type = type_depuis_nom(*sortie);
  if (!type) {
    c.erreurs << "ionaris-cli draw: " << *sortie << ": the extension names no image type\n";
    return usage_incorrect;
  }
  const auto pourcentage = pourcentage_demande(c, taille, usage_titrage);
  if (!pourcentage) return usage_incorrect;

  const auto application = application_pour_les_fontes();
  DiagramPage page;
  std::vector<std::string> messages;
  const TraiteCanvas traite = [&](char m, DiagramCanvas& canvas, int l, int h) {
    messages = messages_titrage(traite_canvas_titrage(m, canvas, page, l, h, r, c.env.sep).courbe);
  };
  return enregistrer_dessin(c, *sortie, *type, traite, taille_export(FormatExport::fixe, *pourcentage, page), messages);
}

}  // namespace ionaris::cli
