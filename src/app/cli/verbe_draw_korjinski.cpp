// draw korjinski: the Korjinski window's picture of a .dia file with the axes and
// fixed activity the file saved (or the defaults), at the temperature asked for,
// with the mineral table given or the built-in one, through the diagram registry.

#include <ostream>

#include "app/cli/dessin_cli.h"
#include "app/cli/lecture_entree.h"
#include "app/cli/session_cli.h"
#include "core/base/cellules.h"
#include "core/fichiers/korjinski_fichier.h"
#include "diagrams/korjinski.h"
#include "diagrams/registre_diagrammes.h"
#include "render/exporter_image.h"

namespace ionaris::cli {

namespace {

constexpr const char* usage_korjinski =
    "usage: ionaris-cli draw korjinski IN.dia -o OUT.{emf,wmf,bmp,jpg,png,svg,pdf} [--size PCT] "
    "[--temperature 25|50|100|150|200|250] [--table FILE]\n";

// "100" or "100 °C" to the index of the six temperatures (there is no interpolation).
std::optional<int> indice_temperature(std::string t) {
  for (const std::string fin : {"°C", "C"})
    if (t.size() >= fin.size() && t.compare(t.size() - fin.size(), fin.size(), fin) == 0)
      t.erase(t.size() - fin.size());
  const std::optional<int> v = entier_strict(t);
  constexpr int degres[] = {25, 50, 100, 150, 200, 250};
  for (int i = 0; i < 6; ++i)
    if (v == degres[i]) return i;
  return std::nullopt;
}

}  // namespace

int verbe_draw_korjinski(Contexte& c) {
  Options opt(c.arguments);
  const auto sortie = opt.valeur("-o");
  const auto taille = opt.valeur("--size");
  const auto temperature = opt.valeur("--temperature");
  const auto table = opt.valeur("--table");
  if (opt.erreur) return refus(c, "ionaris-cli draw: " + opt.message_erreur, usage_korjinski);
  if (const auto m = option_inconnue(opt)) return refus(c, *m, usage_korjinski);
  if (opt.restants().size() != 2 || !sortie) return refus(c, "", usage_korjinski);
  std::string erreur;
  const auto type = type_demande(*sortie, &erreur);
  if (!type) return refus(c, erreur);
  const EntreeDiagramme* diagramme = diagramme_cli("korjinski");
  Reglages reglages = diagramme->defauts();
  ReglagesKorjinski& r = std::any_cast<ReglagesKorjinski&>(reglages);
  std::optional<int> indice_t;
  if (temperature) {
    indice_t = indice_temperature(*temperature);
    if (!indice_t) return refus(c, "ionaris-cli draw: --temperature takes 25, 50, 100, 150, 200 or 250");
  }
  const auto pourcentage = pourcentage_demande(taille, &erreur);
  if (!pourcentage) return refus(c, erreur, usage_korjinski);

  const auto application = application_pour_les_fontes();
  SessionCli s(c, true);
  if (table) {
    LectureMineraux lu = charger_table_mineraux(*table, s.messages);
    if (!lu.table) {
      c.erreurs << lu.message << '\n';
      return entree_inutilisable;
    }
    r.mineraux = std::move(*lu.table);
  }
  diagramme->init_document(s.doc);
  if (!lecture_reussie(lire_entree(s, c, opt.restants()[1]))) return entree_inutilisable;
  // The axes and fixed activity the file saved (or the defaults), then the options.
  diagramme->lire(s.doc, reglages);
  if (indice_t) r.axes.temperature = *indice_t;

  DiagramPage page;
  const IonTable ions(c.env.sep);
  const Dessinateur dessinateur{&s.doc, &ions, &s.messages, c.env.sep, &page, nullptr};
  std::vector<std::string> messages;
  const TraiteCanvas traite = [&](char m, DiagramCanvas& canvas, int l, int h) {
    const ResultatDessin res = dessinateur.dessiner(*diagramme, reglages, m, canvas, l, h);
    messages = res.informations;
    if (!res.erreur.empty()) messages.insert(messages.begin(), res.erreur);
  };
  return enregistrer_dessin(c, *sortie, *type, traite,
                            taille_export(diagramme->format, *pourcentage, page), messages);
}

}  // namespace ionaris::cli
