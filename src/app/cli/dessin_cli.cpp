#include "app/cli/dessin_cli.h"

namespace ionaris::cli {

std::optional<ModeCouleur> couleur_depuis_nom(const std::string& n) {
  if (n == "couleur") return ModeCouleur::couleur;
  if (n == "nb") return ModeCouleur::noir_blanc;
  if (n == "gris") return ModeCouleur::gris;
  if (n == "transparent") return ModeCouleur::transparent;
  return std::nullopt;
}

std::unique_ptr<QGuiApplication> application_pour_les_fontes() {
  if (QGuiApplication::instance()) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char nom[] = "ionaris-cli";
  static char* argv[] = {nom, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

bool diagramme_xy(const std::string& nom) { return nom == "xy" || nom == "durov" || nom == "chadha"; }

}  // namespace ionaris::cli
