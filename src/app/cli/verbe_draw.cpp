// draw: the picture a diagram window shows with its default settings and the
// settings saved in the .dia file, written in the type its extension names.

#include <QGuiApplication>
#include <memory>
#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/dessin_cli.h"
#include "app/cli/lecture_entree.h"
#include "app/cli/options_irrigation.h"
#include "app/cli/session_cli.h"
#include "app/cli/ternaire_cli.h"
#include "diagrams/registre_diagrammes.h"
#include "render/exporter_image.h"

namespace ionaris::cli {

namespace {

constexpr const char* usage_draw =
    "usage: ionaris-cli draw piper|cations|anions|ternary|riverside|wilcox|wilcox-log|xy|durov|chadha|schoeller|stiff|stabler IN.dia -o OUT.{emf,wmf,bmp,jpg,png,svg,pdf} "
    "[--size PCT] [--colour couleur|nb|gris|transparent] [--def FILE.ternaire.txt (ternary)] "
    "[--y sar|na|esp (irrigation)] [--conductivity measured|computed (irrigation)]\n";

}  // namespace

int verbe_draw(Contexte& c) {
  if (!c.arguments.empty() && diagramme_xy(c.arguments[0])) return verbe_draw_xy(c);
  if (!c.arguments.empty() && c.arguments[0] == "titration") return verbe_draw_titrage(c);
  if (!c.arguments.empty() && c.arguments[0] == "korjinski") return verbe_draw_korjinski(c);
  if (!c.arguments.empty() && diagramme_eaux(c.arguments[0])) return verbe_draw_eaux(c);
  Options opt(c.arguments);
  const auto sortie = opt.valeur("-o");
  const auto taille = opt.valeur("--size");
  const auto couleur = opt.valeur("--colour");
  const auto def = opt.valeur("--def");  // draw ternary
  const auto propres = options_propres(c.arguments.empty() ? "" : c.arguments[0], opt, c.erreurs);
  if (!propres) return usage_incorrect;
  if (opt.erreur) {
    c.erreurs << "ionaris-cli draw: " << opt.message_erreur << '\n';
    return usage_incorrect;
  }
  if (option_inconnue(c, opt, usage_draw)) return usage_incorrect;
  if (opt.restants().size() != 2 || !sortie) {
    c.erreurs << usage_draw;
    return usage_incorrect;
  }
  const EntreeDiagramme* diagramme = diagramme_cli(opt.restants()[0]);
  if (!diagramme) {
    c.erreurs << "ionaris-cli draw: unknown diagram " << opt.restants()[0] << '\n' << usage_draw;
    return usage_incorrect;
  }
  if ((diagramme->nom_cli == "ternary") != def.has_value()) {
    c.erreurs << "ionaris-cli draw: --def FILE.ternaire.txt goes with draw ternary, and only with it\n"
              << usage_draw;
    return usage_incorrect;
  }
  const auto type = type_depuis_nom(*sortie);
  if (!type) {
    c.erreurs << "ionaris-cli draw: " << *sortie << ": the extension names no image type\n"
              << usage_draw;
    return usage_incorrect;
  }
  std::optional<ModeCouleur> mc = ModeCouleur::couleur;
  if (couleur) mc = couleur_depuis_nom(*couleur);
  if (!mc) {
    c.erreurs << "ionaris-cli draw: --colour takes couleur, nb, gris or transparent\n";
    return usage_incorrect;
  }
  const auto pourcentage = pourcentage_demande(c, taille, usage_draw);
  if (!pourcentage) return usage_incorrect;

  const auto application = application_pour_les_fontes();
  SessionCli s(c, true);
  diagramme->init_document(s.doc);
  if (!lecture_reussie(lire_entree(s, c, opt.restants()[1]))) return entree_inutilisable;

  // What the window would draw: its default settings, those the file saved, the colour asked for.
  DiagramPage page;
  const IonTable ions(c.env.sep);
  Reglages reglages = diagramme->defauts();
  diagramme->lire(s.doc, reglages);
  if (def && !appliquer_description(c, s, *def, reglages)) return entree_inutilisable;
  diagramme->couleur(reglages, *mc);
  (*propres)(reglages);
  const Dessinateur dessinateur{&s.doc, &ions, &s.messages, c.env.sep, &page, nullptr};
  std::vector<std::string> messages;
  const TraiteCanvas traite = [&](char m, DiagramCanvas& canvas, int l, int h) {
    retenir_messages(dessinateur.dessiner(*diagramme, reglages, m, canvas, l, h), messages);
  };
  return enregistrer_dessin(c, *sortie, *type, traite, taille_export(diagramme->format, *pourcentage, page),
                            messages);
}

}  // namespace ionaris::cli
