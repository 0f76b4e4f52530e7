#pragma once
// What the drawing verbs share: the colour mode by its name, and the application
// that fonts need.

#include <QGuiApplication>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "diagrams/styles_groupe.h"
#include "render/exporter_image.h"

namespace ionaris::cli {

// "couleur", "nb", "gris", "transparent".
std::optional<ModeCouleur> couleur_depuis_nom(const std::string& n);

// Fonts need a GUI application; a batch run has no display, so it gets the
// offscreen platform unless one is asked for. Null when one exists already.
std::unique_ptr<QGuiApplication> application_pour_les_fontes();

// An option the verb does not know: the message and the usage on standard error.
bool option_inconnue(Contexte& c, const Options& opt, const char* usage);

// --size: a whole percentage above 0, 100 when absent; nothing (the message
// and the usage on standard error) otherwise.
std::optional<int> pourcentage_demande(Contexte& c, const std::optional<std::string>& taille,
                                       const char* usage);
// Whether the file type holds the image; the one message otherwise.
bool taille_acceptee(Contexte& c, const std::string& sortie, TypeImage type, const TailleExport& t);

// The messages of the first rendering that has any (a file renders more than
// once): its informations, then its error.
void retenir_messages(const ResultatDessin& r, std::vector<std::string>& messages);

// The drawing saved in the type: the drawing's messages on standard error, the
// file and its size on standard output; the exit status.
int enregistrer_dessin(Contexte& c, const std::string& sortie, TypeImage type, const TraiteCanvas& traite,
                       const TailleExport& t, const std::vector<std::string>& messages);

// "schoeller", "stiff", "stabler".
bool diagramme_eaux(const std::string& nom);
int verbe_draw_eaux(Contexte& c);

// "xy", "durov", "chadha".
bool diagramme_xy(const std::string& nom);
int verbe_draw_xy(Contexte& c);
// draw titration: no table, the sample and reagent from the options.
int verbe_draw_titrage(Contexte& c);
// draw korjinski: the temperature and the mineral table from the options.
int verbe_draw_korjinski(Contexte& c);

}  // namespace ionaris::cli
