// draw schoeller|stiff|stabler: the sheets of waters of a .dia file, with the
// settings the file keeps (titles, style grid, colours) and the windows' defaults
// for the rest; --rows chooses the waters for a report made in batch.

#include <charconv>
#include <ostream>

#include "app/cli/dessin_cli.h"
#include "app/cli/lecture_entree.h"
#include "app/cli/session_cli.h"
#include "diagrams/registre_eaux.h"

namespace ionaris::cli {

namespace {

constexpr const char* usage_eaux =
    "usage: ionaris-cli draw schoeller|stiff|stabler IN.dia -o OUT.{emf,wmf,bmp,jpg,png,svg,pdf} "
    "[--size PCT] [--colour MODE] [--rows 3,7,12]\n"
    "       MODE: couleur, nb or gris (schoeller); couleur, nb, gris or groupe (stiff); couleur (stabler)\n";

// "3,7,12": whole numbers above 0.
std::optional<std::vector<int>> lire_lignes(const std::string& t) {
  // Each pass reads the piece between debut and the next comma, or the end of the text. With
  // "3,7,12" the last piece runs from 4 to 6, then debut becomes 7, past the size, and the loop
  // ends. The whole piece must be consumed, so "3 ,7" is refused at the blank. An empty piece, as
  // in "3,,7" or "3,", a number too large for an int and a 0 are refused too. One bad piece
  // refuses the whole list.
  std::vector<int> v;
  size_t debut = 0;
  while (debut <= t.size()) {
    const size_t fin = std::min(t.find(',', debut), t.size());
    int n = 0;
    const auto [p, ec] = std::from_chars(t.data() + debut, t.data() + fin, n);
    if (ec != std::errc() || p != t.data() + fin || n < 1) return std::nullopt;
    v.push_back(n);
    debut = fin + 1;
  }
  return v;
}

// The colour mode of each sheet by its command-line name.
std::optional<int> couleur_feuille(const std::string& diagramme, const std::string& nom) {
  // The position in the list is the mode's number, which the caller turns into the diagram's own
  // colour type: "gris" gives 2 and "groupe" gives 3. The order of the names must therefore follow
  // the order of those modes.
  const std::vector<std::string> noms = diagramme == "schoeller" ? std::vector<std::string>{"couleur", "nb", "gris"}
                                        : diagramme == "stiff" ? std::vector<std::string>{"couleur", "nb", "gris", "groupe"}
                                                               : std::vector<std::string>{"couleur"};
  for (size_t i = 0; i < noms.size(); ++i)
    if (noms[i] == nom) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace

// verbe_draw tests its first argument with this to send the command to verbe_draw_eaux. A name
// added here also needs its colour modes, column and page format in the code below.
bool diagramme_eaux(const std::string& nom) { return nom == "schoeller" || nom == "stiff" || nom == "stabler"; }

// Checks everything that can be judged without the table, reads the file, then marks the chosen
// rows and builds the page and settings before drawing. Refusals before the reading concern the
// command line. Those after it return entree_inutilisable.
int verbe_draw_eaux(Contexte& c) {
  Options opt(c.arguments);
  const auto sortie = opt.valeur("-o");
  const auto taille = opt.valeur("--size");
  const auto couleur = opt.valeur("--colour");
  const auto lignes = opt.valeur("--rows");
  if (opt.erreur) return refus(c, "ionaris-cli draw: " + opt.message_erreur);
  if (const auto m = option_inconnue(opt)) return refus(c, *m, usage_eaux);
  if (opt.restants().size() != 2 || !sortie) return refus(c, "", usage_eaux);
  const std::string diagramme = opt.restants()[0];
  std::string erreur;
  const auto type = type_demande(*sortie, &erreur);
  if (!type) return refus(c, erreur);
  // Without --colour the name is "couleur", which every list holds. The refusal below can
  // therefore read *couleur, since it is reached only when the option was given.
  const auto mode_couleur = couleur_feuille(diagramme, couleur ? *couleur : "couleur");
  if (!mode_couleur)
    return refus(c, "ionaris-cli draw " + diagramme + ": --colour " + *couleur + " is not a mode of this diagram",
                 usage_eaux);
  std::optional<std::vector<int>> choisies;
  // The assignment sits inside the test: choisies stays empty without --rows, and with it an empty
  // result means that the list was refused.
  if (lignes && !(choisies = lire_lignes(*lignes)))
    return refus(c, "ionaris-cli draw: --rows takes row numbers separated by commas, like 3,7,12");
  const auto pourcentage = pourcentage_demande(taille, &erreur);
  if (!pourcentage) return refus(c, erreur, usage_eaux);

  const auto application = application_pour_les_fontes();
  SessionCli s(c, true);
  if (!lecture_reussie(lire_entree(s, c, opt.restants()[1]))) return entree_inutilisable;
  const bool schoeller = diagramme == "schoeller";
  // The rows can be chosen only once the table is read. Stabler shares the "Stiff" column and its
  // count of waters with Stiff; only Schoeller has its own. Without --rows the table stays as the
  // file gave it.
  if (choisies) {
    std::string erreur;
    if (!choisir_lignes(s.doc.table, schoeller ? "Schoeller" : "Stiff", *choisies,
                        schoeller ? nb_eaux_schoeller : nb_eaux_stiff, &erreur)) {
      c.erreurs << "ionaris-cli draw: --rows: " << erreur << '\n';
      return entree_inutilisable;
    }
  }

  DiagramPage page;
  // The sheets of waters open on an A4 page, Schoeller-Berkaloff on a square one.
  if (!schoeller) appliquer_format(page, FormatPage::a4);
  // These copies must follow appliquer_format, or they would keep the size the page had before A4
  // was applied.
  page.LastWidth = page.PageWidth;
  page.LastHeight = page.PageHeight;
  // The window's defaults, the colour mode asked for; the rest is the document's.
  const EntreeDiagramme& entree = *diagramme_cli(diagramme);
  Reglages reglages = entree.defauts();
  entree.lire(s.doc, reglages);
  // The colour is set after lire so that the command line wins over the file. The cast must name
  // the exact type held in the settings, or any_cast throws. Stabler needs no line here because
  // "couleur" is its only mode.
  if (schoeller) std::any_cast<ReglagesSchoeller&>(reglages).couleur = couleur_schoeller(*mode_couleur);
  if (diagramme == "stiff") std::any_cast<ReglagesStiff&>(reglages).couleur = static_cast<CouleurStiff>(*mode_couleur);
  const IonTable ions(c.env.sep);
  const Dessinateur dessinateur{&s.doc, &ions, &s.messages, c.env.sep, &page, nullptr};
  std::vector<std::string> messages;
  const TraiteCanvas traite = [&](char m, DiagramCanvas& canvas, int l, int h) {
    retenir_messages(dessinateur.dessiner(entree, reglages, m, canvas, l, h), messages);
  };
  return enregistrer_dessin(c, *sortie, *type, traite, taille_export(entree.format, *pourcentage, page), messages);
}

}  // namespace ionaris::cli
