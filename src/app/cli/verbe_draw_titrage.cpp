// draw titration: the titration window's picture for the sample and reagent
// given on the command line (no table is read), through the diagram registry.

#include <ostream>

#include "app/cli/dessin_cli.h"
#include "app/cli/options_titrage.h"
#include "diagrams/pH.h"
#include "diagrams/registre_diagrammes.h"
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
  const EntreeDiagramme& entree = *diagramme_cli("titration");
  Reglages reglages = entree.defauts();
  ReglagesDiagrammeTitrage& r = std::any_cast<ReglagesDiagrammeTitrage&>(reglages);
  std::string erreur;
  if (!lire_options_titrage(opt, r.titrage, &erreur)) return refus(c, erreur, usage_titrage);
  if (const auto m = option_inconnue(opt)) return refus(c, *m, usage_titrage);
  if (opt.restants().size() != 1 || !sortie) return refus(c, "", usage_titrage);
  const auto type = type_demande(*sortie, &erreur);
  if (!type) return refus(c, erreur);
  const auto pourcentage = pourcentage_demande(taille, &erreur);
  if (!pourcentage) return refus(c, erreur, usage_titrage);

  const auto application = application_pour_les_fontes();
  DiagramPage page;
  Document doc;  // read by nothing: the titration needs no table
  const IonTable ions(c.env.sep);
  const Dessinateur dessinateur{&doc, &ions, nullptr, c.env.sep, &page, nullptr};
  // The command line says the refusal and the end points in its own words.
  const std::vector<std::string> messages = messages_titrage(calculer_titrage(r.titrage));
  const TraiteCanvas traite = [&](char m, DiagramCanvas& canvas, int l, int h) {
    dessinateur.dessiner(entree, reglages, m, canvas, l, h);
  };
  return enregistrer_dessin(c, *sortie, *type, traite, taille_export(entree.format, *pourcentage, page), messages);
}

}  // namespace ionaris::cli
