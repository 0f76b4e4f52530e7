#pragma once
// Image files and clipboard renderings of a diagram: the metafile sizes, the file
// types, the rendering of one drawing to every format, and exporter_image, which
// copies the drawing to the clipboard or saves it as a file.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

#include "diagrams/DiagramCanvas.h"
#include "diagrams/DiagramPage.h"
#include "diagrams/registre_diagrammes.h"

class QMimeData;

namespace ionaris {

class Interaction;
class MessageCatalogue;
class ParameterFile;

// --- file types ------------------------------------------------------------------
enum class TypeImage { emf, wmf, jpg, bmp, svg, pdf, png };
// The radio items in order: "*.emf", "*.wmf", "*.jpg", "*.bmp", "*.svg", "*.pdf", "*.png".
const std::vector<std::string>& items_types_image();
TypeImage type_image(int indice);  // out of range: "*.emf"
const char* extension_image(TypeImage t);  // ".emf", ...
bool est_vectoriel(TypeImage t);
// The chosen type's extension, replacing the one of the file name or appended
// when the name has none.
std::filesystem::path nom_avec_extension(const std::filesystem::path& nom, TypeImage t);
// The type a file name asks for by its extension, any case.
std::optional<TypeImage> type_depuis_nom(const std::filesystem::path& nom);

// --- sizes -----------------------------------------------------------------------
struct TailleExport {
  int base = 39720;  // width basis B
  int largeur = 1502;
  int hauteur = 1502;
  bool operator==(const TailleExport&) const = default;
};
// B = 39720, or for the last page's format 39720 ÷ LastHeight × LastWidth (integer
// division first); width (B × 100 ÷ 2643) × P ÷ 100, height 1502 × P ÷ 100; P below 1 is 10.
TailleExport taille_export(FormatExport format, int pourcentage, const DiagramPage& page);
// The size box's text as an integer; the conversion message otherwise.
std::optional<int> lire_pourcentage(std::string_view texte, std::string* erreur = nullptr);
// Whether a file of the type can hold an image of that size: WMF coordinates
// are 16-bit, and bitmaps stay within 32767 pixels a side and 2^28 pixels in
// all (1 GiB in memory), what the painters draw on. False with the reason.
bool taille_possible(TypeImage type, const TailleExport& t, std::string* erreur = nullptr);
// The preview keeps the aspect: width := height × B ÷ 39720.
int largeur_apercu(int hauteur_apercu, const TailleExport& t);

// --- drawing ---------------------------------------------------------------------
using TraiteCanvas = std::function<void(char mode, DiagramCanvas& canvas, int largeur, int hauteur)>;
// A window's drawing as the export dialog finds it by the window's name.
struct DessinFiche {
  FormatExport format = FormatExport::fixe;
  std::function<ResultatDessin(char mode, DiagramCanvas& canvas, int largeur, int hauteur)> dessiner;
};
using TrouverDessin = std::function<std::optional<DessinFiche>(const std::string& fiche)>;
// The registry's diagrams, drawn by `dessinateur` with the windows' current settings.
TrouverDessin dessins_du_registre(const Dessinateur& dessinateur);
// A drawing that reports nothing.
DessinFiche dessin_muet(FormatExport format, TraiteCanvas traite);
std::string message_fiche_inexistante(const std::string& nom);

// --- rendering -------------------------------------------------------------------
// The drawing on a white image of w × h pixels.
QImage rendre_image(const TraiteCanvas& traite, char mode, int largeur, int hauteur);
// The drawing as the bytes of a file of the type.
std::string rendre(TypeImage type, const TraiteCanvas& traite, char mode, int largeur, int hauteur);
bool enregistrer_image(const std::filesystem::path& chemin, TypeImage type, const TraiteCanvas& traite,
                       char mode, int largeur, int hauteur, std::string* erreur = nullptr);

// The clipboard holds the same drawing three ways.
struct RenduPressePapier {
  std::string png, svg, emf;
  QImage image;
};
RenduPressePapier rendu_presse_papier(const TraiteCanvas& traite, char mode, int largeur, int hauteur);
// A new QMimeData with "image/png", "image/svg+xml", "image/x-emf" and the image.
QMimeData* donnees_presse_papier(const RenduPressePapier& rendu);

// --- the export --------------------------------------------------------------------
struct ContexteExport {
  TrouverDessin trouver;
  DiagramPage* page = nullptr;
  Interaction* ui = nullptr;
  const MessageCatalogue* messages = nullptr;
  ParameterFile* parametres = nullptr;  // key "rep_image"; may be absent
  // Receives the clipboard renderings in mode 'C'.
  std::function<void(const RenduPressePapier&)> vers_presse_papier;
};

struct ResultatExport {
  bool fait = false;          // copied or saved
  TailleExport taille;
  std::string etiquette1;     // message 638, 641 or 717
  std::string etiquette2;     // the saved file's full name
  std::filesystem::path fichier;
  QImage apercu;              // the drawing, for the preview picture
};

// Mode 'E' renders the preview only; 'C' copies; 'F' asks for a file name and saves
// in the chosen type. The page size is restored from SavedWidth/SavedHeight.
ResultatExport exporter_image(ContexteExport& contexte, const std::string& nom, char mode,
                              std::string_view texte_taille, TypeImage type);

}  // namespace ionaris
