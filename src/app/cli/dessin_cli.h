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

// The readers below say why they refuse in `erreur`, as the core's do; the verb
// writes it with `refus`, with its usage or without.
// An option the verb does not know: "ionaris-cli draw: unknown option --x".
std::optional<std::string> option_inconnue(const Options& opt);
// The image type the output file's extension names.
std::optional<TypeImage> type_demande(const std::string& sortie, std::string* erreur);
// --size: a whole percentage from 1 to 10000, 100 when absent.
std::optional<int> pourcentage_demande(const std::optional<std::string>& taille, std::string* erreur);
// Whether the file type holds the image.
bool taille_acceptee(const std::string& sortie, TypeImage type, const TailleExport& t, std::string* erreur);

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
