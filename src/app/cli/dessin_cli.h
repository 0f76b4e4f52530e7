#pragma once
// What the drawing verbs share: the colour mode by its name, and the application
// that fonts need.

#include <QGuiApplication>
#include <memory>
#include <optional>
#include <string>

#include "app/cli/cli.h"
#include "diagrams/styles_groupe.h"

namespace ionaris::cli {

// "couleur", "nb", "gris", "transparent".
std::optional<ModeCouleur> couleur_depuis_nom(const std::string& n);

// Fonts need a GUI application; a batch run has no display, so it gets the
// offscreen platform unless one is asked for. Null when one exists already.
std::unique_ptr<QGuiApplication> application_pour_les_fontes();

// "xy", "durov", "chadha".
bool diagramme_xy(const std::string& nom);
int verbe_draw_xy(Contexte& c);

}  // namespace ionaris::cli
