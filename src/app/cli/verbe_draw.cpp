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

// Hands some diagrams to their own verbs, then draws the others through their registry entry. The
// dispatch looks at the first argument alone: "stiff" goes to verbe_draw_eaux, "piper" stays here.
// The command line is checked before the session opens, so a wrong option costs no reading.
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
  std::string erreur;
  // The options special to one diagram are taken from opt here, before option_inconnue reports
  // what nobody asked for. The result is a function kept for later, since the settings it changes
  // do not exist yet.
  const auto propres = options_propres(c.arguments.empty() ? "" : c.arguments[0], opt, &erreur);
  if (!propres) return refus(c, erreur);
  if (opt.erreur) return refus(c, "ionaris-cli draw: " + opt.message_erreur);
  if (const auto m = option_inconnue(opt)) return refus(c, *m, usage_draw);
  if (opt.restants().size() != 2 || !sortie) return refus(c, "", usage_draw);
  const EntreeDiagramme* diagramme = diagramme_cli(opt.restants()[0]);
  if (!diagramme) return refus(c, "ionaris-cli draw: unknown diagram " + opt.restants()[0], usage_draw);
  // The two sides must agree. Ternary without --def compares true with false and is refused, and
  // so is piper with --def, which compares false with true.
  if ((diagramme->nom_cli == "ternary") != def.has_value())
    return refus(c, "ionaris-cli draw: --def FILE.ternaire.txt goes with draw ternary, and only with it",
                 usage_draw);
  const auto type = type_demande(*sortie, &erreur);
  if (!type) return refus(c, erreur, usage_draw);
  // The default holds a value, so mc can only become empty through a name that couleur_depuis_nom
  // does not know.
  std::optional<ModeCouleur> mc = ModeCouleur::couleur;
  if (couleur) mc = couleur_depuis_nom(*couleur);
  if (!mc) return refus(c, "ionaris-cli draw: --colour takes couleur, nb, gris or transparent");
  const auto pourcentage = pourcentage_demande(taille, &erreur);
  if (!pourcentage) return refus(c, erreur, usage_draw);

  // The application object stays in a local until the verb returns, because Qt needs it for fonts
  // while the picture is drawn.
  const auto application = application_pour_les_fontes();
  SessionCli s(c, true);
  diagramme->init_document(s.doc);
  if (!lecture_reussie(lire_entree(s, c, opt.restants()[1]))) return entree_inutilisable;

  // What the window would draw: its default settings, those the file saved, the colour asked for.
  DiagramPage page;
  const IonTable ions(c.env.sep);
  // The settings are built in layers, and a later layer wins where two touch the same value:
  // defaults, the file, the ternary description, the colour, then the diagram's own options.
  // Moving lire lower would let the file override the command line.
  Reglages reglages = diagramme->defauts();
  diagramme->lire(s.doc, reglages);
  if (def && !appliquer_description(c, s, *def, reglages)) return entree_inutilisable;
  diagramme->couleur(reglages, *mc);
  (*propres)(reglages);
  // The Dessinateur holds the addresses of these locals, so the document, ions, messages and page
  // must outlive the call to enregistrer_dessin.
  const Dessinateur dessinateur{&s.doc, &ions, &s.messages, c.env.sep, &page, nullptr};
  std::vector<std::string> messages;
  // Nothing is drawn here. enregistrer_dessin receives this function with the target size, and
  // each call draws on the canvas it is given and gathers the messages in the vector passed beside
  // it.
  const TraiteCanvas traite = [&](char m, DiagramCanvas& canvas, int l, int h) {
    retenir_messages(dessinateur.dessiner(*diagramme, reglages, m, canvas, l, h), messages);
  };
  return enregistrer_dessin(c, *sortie, *type, traite, taille_export(diagramme->format, *pourcentage, page),
                            messages);
}

}  // namespace ionaris::cli
