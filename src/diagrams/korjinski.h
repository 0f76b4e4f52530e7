#pragma once
// The Korjinski diagram: the fields of the most stable minerals over two activity
// ratios at a fixed third and a chosen temperature, painted as one picture, the
// silica lines, the names of the minerals, and the waters flagged in the
// "Korjinski" column with their group symbols.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chimie/korjinski.h"
#include "core/table/Document.h"
#include "diagrams/DiagramCanvas.h"
#include "diagrams/DiagramPage.h"
#include "diagrams/Diag_XY_echelles.h"
#include "diagrams/registre_diagrammes.h"
#include "diagrams/styles_groupe.h"

namespace ionaris {

class MessageCatalogue;

// "rien", "libellé", "nom", "n°", "Date".
enum class AfficherKorjinski { rien, libelle, nom, numero, date };
const std::vector<std::string>& items_afficher_korjinski();

inline constexpr const char* titre_korjinski_defaut = "Diagramme de Korjinski à ";

// Rows "X", "Y", "Z" of the axis grid; its columns.
enum ColonneAxeKorjinski : int { ak_mini = 1, ak_maxi, ak_pas, ak_min_lu, ak_max_lu };
inline constexpr int ligne_axe_x = 1, ligne_axe_y = 2, ligne_axe_z = 3;
// Header "", "mini", "maxi", "pas", "minLU", "maxLU"; X −4, 8, 1; Y −5, 10, 1.
GrilleTexte grille_axes_korjinski();

struct ReglagesKorjinski {
  AxesKorjinski axes;
  GrilleTexte grille_axes = grille_axes_korjinski();
  std::string valeur_z = "-4";
  std::string increment_z = "0.1";
  int resolution = resolution_defaut;
  std::string titre_x = "Log(H4SiO4)";
  std::string titre_y = "Log(Na+/H+)";
  std::string titre = titre_korjinski_defaut;
  std::string fonte = "ARIAL";
  int taille_noms = 30;
  int taille_etiquettes = 20;
  Couleur couleur_etiquettes{0, 0, 255};
  AfficherKorjinski afficher = AfficherKorjinski::numero;
  TableMineraux mineraux = table_mineraux_initiale();
  bool tri_croissant = true;  // the direction of the next sort
};

// One water of the last drawing.
struct EauKorjinski {
  int ligne = 0;
  double x = 0, y = 0, z = 0;
  Point p;  // device position
  bool dessinee = false;
};

struct ResultatKorjinski {
  std::vector<EauKorjinski> eaux;
  // To show once after the drawing: "Groupe inconnu <g> : " and the analyses of each
  // unknown group, one line per group.
  std::vector<std::string> messages;
  Rect cadre;  // the frame in device units, where the fields were painted
  // minLU and maxLU of X, Y and Z over the waters (100000 and −100000 without any).
  std::array<double, 3> min_lu{100000, 100000, 100000}, max_lu{-100000, -100000, -100000};
};

// The resolution box: an integer of 1 or more; otherwise nothing, and `erreur` says so.
std::optional<int> lire_resolution(std::string_view texte, const MessageCatalogue* messages,
                                   std::string* erreur);
inline constexpr int msg_resolution_incorrecte = 2250;

// The drawing; it reads the document and the settings and writes only the canvas.
ResultatKorjinski traite_canvas_korjinski(const ContexteDessin& c, const ReglagesKorjinski& r,
                                          DiagramPage& page, char mode, DiagramCanvas& canvas,
                                          int largeur, int hauteur);
// The axes, fixed quantity, temperature, resolution and titles from the document's
// Korjinski section (what it lacks stays as it is), and back.
void lire_reglages_korjinski(const Document& doc, ReglagesKorjinski& r);
void ecrire_reglages_korjinski(const ReglagesKorjinski& r, Document& doc);
// The same for the registry: the unknown groups as one information.
ResultatDessin dessiner_korjinski(const ContexteDessin& c, const ReglagesKorjinski& r,
                                  DiagramPage& page, char mode, DiagramCanvas& canvas, int largeur,
                                  int hauteur);
extern const Diagramme<ReglagesKorjinski> diagramme_korjinski;
// The minima and maxima read by a drawing, into the axis grid.
void ecrire_lu(ReglagesKorjinski& r, const ResultatKorjinski& res, char sep);

// --- what the window's controls and mouse do to the settings ------------------------------
std::vector<Mineral> init_mineral(const ReglagesKorjinski& r, char sep);
double valeur_z(const ReglagesKorjinski& r, char sep);  // the Z box as a number
AxeXY axe_x(const ReglagesKorjinski& r, char sep);
AxeXY axe_y(const ReglagesKorjinski& r, char sep);
// The mineral stable at a logical point of the page (current z), or −1; the data
// values go to `x`, `y`.
int mineral_au_point(const ReglagesKorjinski& r, char sep, Point logique, double* x = nullptr,
                     double* y = nullptr);
// A right click: the stable mineral's "X" and "Y" cells take the data point; its
// table row, or −1 when no mineral is stable there.
int placer_nom(ReglagesKorjinski& r, char sep, Point logique);
// The arrow buttons: pan by half a step, or with `etendre` (Ctrl) move one bound a step.
enum class SensKorjinski { gauche, droite, haut, bas };
void deplacer(ReglagesKorjinski& r, char sep, SensKorjinski s, bool etendre);
// "+" and "-": the increment added to the Z value.
void changer_z(ReglagesKorjinski& r, char sep, int signe);
// The header clicked: the table sorted, the direction alternating (ascending first).
void trier_colonne(ReglagesKorjinski& r, char sep, int colonne);
// The text of a measuring line from M1 to M2 (data units, 2 decimals): "X=x1" when
// nearly vertical, "Y=y1" when nearly flat, else "Y=a.X +b" or "Y=a.X -|b|".
std::string texte_droite_mesure(double x1, double y1, double x2, double y2, char sep);
std::string deux_decimales(double v, char sep);

// The fields as one picture over the frame: pixel (c, r) takes the colour of the
// raster point nearest its centre, so that each cell is centred on its point and the
// first and last are halved by the frame.
ImageRGB image_champs(const ChampsStabilite& champs, const TableMineraux& t, int largeur,
                      int hauteur);

}  // namespace ionaris
