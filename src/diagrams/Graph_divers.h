#pragma once
// The irrigation diagrams of the Riverside/Wilcox window: every analysis a point
// placed by its conductivity (horizontally) and its sodium hazard (vertically),
// over the class lines of one of three backgrounds: "Riverside" (logarithmic, 20
// to 10 000 µS/cm), "Wilcox log" (logarithmic, 100 to 5000) and "Wilcox" (linear,
// 0 to 3500, with its five quality regions). Nothing of it is saved in the .dia
// file; the group styles are the Piper grid's.

#include <string>
#include <vector>

#include "diagrams/Graph_divers_eaux.h"
#include "diagrams/registre_diagrammes.h"
#include "diagrams/styles_groupe.h"

namespace ionaris {

// The group "Titre 2": "Riverside", "Wilcox log", "Wilcox".
enum class TypeDivers { riverside, wilcox_log, wilcox };
const std::vector<std::string>& items_type_divers();
// The group "[meq/L]": the three items, in the order of GrandeurSodium.
const std::vector<std::string>& items_grandeur_sodium();
// "conductivité": "mesurée", "calculée".
const std::vector<std::string>& items_conductivite();
// The colour modes of the window: "couleur", "n && b", "gris".
const std::vector<std::string>& items_couleur_divers();
// "afficher": "rien", "libellé", "nom", "n°".
enum class EtiquetteDivers { rien, libelle, nom, numero };
const std::vector<std::string>& items_etiquette_divers();

// One row of the qualification grid (StringGrid1): a text at (X µS/cm, Y Na %).
struct Qualificatif {
  std::string texte;
  double x = 0, y = 0;
  bool operator==(const Qualificatif&) const = default;
};
// init_StringGrid_wilcox: the five defaults.
std::vector<Qualificatif> init_StringGrid_wilcox();

struct ReglagesDivers {
  TypeDivers type = TypeDivers::wilcox;
  GrandeurSodium grandeur = GrandeurSodium::na;
  SourceConductivite conductivite = SourceConductivite::mesuree;

  bool titre = true;                  // "Titre"
  std::string texte_titre = "Lieu";   // Edit6
  bool titre2 = true;                 // "Titre 2" box: the type's name
  int taille_titre = 42;              // Edit8
  bool gras = false;                  // CheckBox3
  Couleur couleur_texte{0, 0, 128};   // Panel4, navy

  std::string titre_x = "Conductivité en µS/cm";               // Edit4
  std::string titre_sar = "Pouvoir alcalinisant [SAR]";        // Edit5
  std::string titre_na = "% Na";                               // Edit7
  std::string titre_esp = "% d'échange en sodium (ESP)";       // Edit10

  int trait = 2;                       // Edit3, class lines in device pixels
  Couleur couleur_trait{0, 128, 128};  // Panel23, teal
  ModeCouleur couleur = ModeCouleur::couleur;  // RadioGroup1

  bool afficher_qualificatifs = true;  // "=> afficher"
  bool quadrillage = true;
  EtiquetteDivers etiquette = EtiquetteDivers::numero;  // RadioGroup3
  int taille_etiquette = 25;           // Edit9 (also the legend's pitch)
  int angle_etiquette = 0;             // Edit15, degrees
  bool forcer_couleur_etiquette = false;  // CheckBox11
  Couleur couleur_etiquette{0, 0, 0};     // coul_font_Panel3

  bool legende = true;  // "Légende"
  int legende_x = 830;  // Edit1
  int legende_y = 90;   // Edit2
  std::string fonte = "ARIAL";
  Couleur couleur_qualificatifs{0, 0, 0};  // the grid's text colour
  std::vector<Qualificatif> qualificatifs = init_StringGrid_wilcox();
};

// "Wilcox" takes Na % where SAR is asked for.
GrandeurSodium grandeur_tracee(const ReglagesDivers& r);
// A setting box that must be above zero and is not ("Taille", ...); empty when all are.
std::string reglage_divers_refuse(const ReglagesDivers& r);

// --- the frame -----------------------------------------------------------------
// Logical units: x from 200 to 900, y from 800 up to 100.
inline constexpr int cadre_gauche = 200, cadre_bas = 800, cadre_cote = 700;
struct EchelleDivers {
  bool logarithmique = false;
  double x_min = 0, x_max = 3500;
  std::vector<double> graduations_x;
  double y_max = 100, pas_y = 10;
  double facteur = 3.125;  // class constants × f: 1 with SAR, 3.125 with a percentage
  int x(double valeur) const;
  int y(double valeur) const;
};
EchelleDivers echelle_divers(TypeDivers type, GrandeurSodium grandeur);

// What one drawing placed: the point records (logical x, y, row, marker " ").
struct PointDivers {
  int x = 0, y = 0;
  int ligne = 0;
};
// The nearest drawn point to a logical position: smallest squared distance below
// 500 000; 0 when no point is drawn.
inline constexpr long long limite_point_divers = 500000;
int point_proche_divers(const std::vector<PointDivers>& points, Point logique);
// The records of a drawing's result.
std::vector<PointDivers> points_divers(const ResultatDessin& r);

// divers_graphe's drawing: the whole diagram; the analyses left out for their
// conductivity are named in the result's information (one message).
ResultatDessin dessiner_divers(const ContexteDessin& c, const ReglagesDivers& r, DiagramPage& page, char mode,
                               DiagramCanvas& canvas, int largeur, int hauteur);
extern const Diagramme<ReglagesDivers> diagramme_divers;

// The settings a command-line name asks for: "riverside", "wilcox-log", "wilcox".
ReglagesDivers reglages_divers(TypeDivers type);

}  // namespace ionaris
