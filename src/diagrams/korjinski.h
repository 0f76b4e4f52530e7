#pragma once
// The Korjinski diagram: the fields of the most stable minerals over two activity
// ratios at a fixed third and a chosen temperature, painted as one picture, the
// silica lines, the names of the minerals, and the waters flagged in the
// "Korjinski" column with their group symbols.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/chimie/korjinski.h"
#include "core/table/Document.h"
#include "diagrams/DiagramCanvas.h"
#include "diagrams/DiagramPage.h"
#include "diagrams/Diag_XY_echelles.h"
#include "diagrams/styles_groupe.h"

namespace ionaris {

class IonTable;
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
};

struct ContexteKorjinski {
  Document* doc = nullptr;
  const IonTable* ions = nullptr;
  const MessageCatalogue* messages = nullptr;  // none: the built-in French texts
  char sep = '.';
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
};

// The resolution box: an integer of 1 or more; otherwise nothing, and `erreur` says so.
std::optional<int> lire_resolution(std::string_view texte, const MessageCatalogue* messages,
                                   std::string* erreur);
inline constexpr int msg_resolution_incorrecte = 2250;

class DiagKorjinski {
 public:
  DiagKorjinski(ContexteKorjinski contexte, DiagramPage& page) : ctx_(contexte), page_(page) {}
  ReglagesKorjinski reglages;

  ResultatKorjinski traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur);

  // The records of the mineral table (rebuilt at every drawing).
  std::vector<Mineral> init_mineral() const;
  // The Z value, as the box holds it.
  double z() const;
  AxeXY axe_x() const;
  AxeXY axe_y() const;
  // The mineral stable at a logical point of the page (current z), or −1; the
  // data values go to `x`, `y`.
  int mineral_au_point(Point logique, double* x = nullptr, double* y = nullptr) const;
  // A right click: the stable mineral's "X" and "Y" cells take the data point; its
  // table row, or −1 when no mineral is stable there.
  int placer_nom(Point logique);
  // The arrow buttons: pan by half a step, or with `etendre` extend by a step.
  enum class Sens { gauche, droite, haut, bas };
  void deplacer(Sens s, bool etendre);
  // "+" and "-": the increment added to the Z value.
  void changer_z(int signe);
  // The header clicked: the table sorted, the direction alternating.
  void trier_colonne(int colonne);

  const ContexteKorjinski& contexte() const { return ctx_; }
  DiagramPage& page() { return page_; }

 private:
  ContexteKorjinski ctx_;
  DiagramPage& page_;
  bool tri_croissant_ = true;
};

// The fields as one picture over the frame: pixel (c, r) takes the colour of the
// raster point nearest its centre, so that each cell is centred on its point and the
// first and last are halved by the frame.
ImageRGB image_champs(const ChampsStabilite& champs, const TableMineraux& t, int largeur,
                      int hauteur);

}  // namespace ionaris
