/*
 * Supports the draw verbs from option to saved image: names become colour modes and image types,
 * sizes are checked, and the drawing is written with its messages. The readers return nothing or
 * false and put the reason in `erreur`, while enregistrer_dessin does the reporting itself and
 * returns the exit status.
 */
#include "app/cli/dessin_cli.h"

#include <ostream>

namespace ionaris::cli {

std::optional<ModeCouleur> couleur_depuis_nom(const std::string& n) {
  if (n == "couleur") return ModeCouleur::couleur;
  if (n == "nb") return ModeCouleur::noir_blanc;
  if (n == "gris") return ModeCouleur::gris;
  if (n == "transparent") return ModeCouleur::transparent;
  return std::nullopt;
}

std::unique_ptr<QGuiApplication> application_pour_les_fontes() {
  // Qt allows one application object per process. When this call creates it, the caller owns it
  // and has to keep it alive as long as fonts are used.
  if (QGuiApplication::instance()) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps references to argc and argv, so they are static to outlive the application.
  static int argc = 1;
  static char nom[] = "ionaris-cli";
  static char* argv[] = {nom, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

std::optional<std::string> option_inconnue(const Options& opt) {
  const auto inconnue = opt.inconnue();
  if (!inconnue) return std::nullopt;
  return "ionaris-cli draw: unknown option " + *inconnue;
}

std::optional<TypeImage> type_demande(const std::string& sortie, std::string* erreur) {
  const auto type = type_depuis_nom(sortie);
  if (!type && erreur) *erreur = "ionaris-cli draw: " + sortie + ": the extension names no image type";
  return type;
}

std::optional<int> pourcentage_demande(const std::optional<std::string>& taille, std::string* erreur) {
  std::string e;
  const auto p = lire_pourcentage(taille ? *taille : "100", &e);
  // Beyond 10000 % no file type holds the image (and the size would overflow).
  if (p && *p >= 1 && *p <= 10000) return p;
  // A number out of range gets this text; a text that did not read keeps the reason from
  // lire_pourcentage.
  if (p) e = "the size is a percentage from 1 to 10000";
  if (erreur) *erreur = "ionaris-cli draw: --size: " + e;
  return std::nullopt;
}

bool taille_acceptee(const std::string& sortie, TypeImage type, const TailleExport& t, std::string* erreur) {
  std::string e;
  if (taille_possible(type, t, &e)) return true;
  if (erreur) *erreur = "ionaris-cli draw: " + sortie + ": " + e + ": choose a smaller --size";
  return false;
}

void retenir_messages(const ResultatDessin& r, std::vector<std::string>& messages) {
  // A rendering that says nothing leaves the list empty, so the next one can still fill it.
  if (!messages.empty()) return;
  messages = r.informations;
  if (!r.erreur.empty()) messages.push_back(r.erreur);
}

int enregistrer_dessin(Contexte& c, const std::string& sortie, TypeImage type, const TraiteCanvas& traite,
                       const TailleExport& t, const std::vector<std::string>& messages) {
  std::string erreur;
  // A size the type cannot hold counts as wrong usage, a failed write as status 1.
  if (!taille_acceptee(sortie, type, t, &erreur)) return refus(c, erreur);
  if (!enregistrer_image(sortie, type, traite, mode_fichier, t.largeur, t.hauteur, &erreur)) {
    c.erreurs << "ionaris-cli draw: " << sortie << ": " << erreur << '\n';
    return entree_inutilisable;
  }
  // Read only after the save, so messages that the rendering adds to the caller's vector are
  // printed too.
  for (const std::string& m : messages) c.erreurs << m << '\n';
  c.sortie << sortie << '\t' << t.largeur << " x " << t.hauteur << '\n';
  return succes;
}

bool diagramme_xy(const std::string& nom) { return nom == "xy" || nom == "durov" || nom == "chadha"; }

}  // namespace ionaris::cli
