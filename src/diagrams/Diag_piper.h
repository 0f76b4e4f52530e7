#pragma once
// The Piper diagram: cation triangle, anion triangle and the diamond between
// them, or one triangle alone. The settings the window does not save live in
// ReglagesPiper; the titles, the style grid and the point and label records live
// in the Document, since the .dia file keeps them.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/chimie/IonTable.h"
#include "core/fichiers/fichier_ternaire.h"
#include "core/table/Document.h"
#include "diagrams/DiagramCanvas.h"
#include "diagrams/DiagramPage.h"
#include "diagrams/registre_diagrammes.h"
#include "diagrams/styles_groupe.h"

namespace ionaris {

class MessageCatalogue;

// "Ternaire" is drawn by the ternary panel; the Piper code only keeps its place.
enum class ModePiper { global, cations, anions, ternaire };
const std::vector<std::string>& items_mode_piper();  // "Global", "Cations", "Anions", "Ternaire"

// "rien", "libellé", "nom", "n°", "date".
enum class SiglePiper { rien, libelle, nom, numero, date };
const std::vector<std::string>& items_sigle_piper();
// The table column a label takes its text from ("" for rien).
const char* colonne_sigle(SiglePiper s);

const std::vector<std::string>& items_triangle_cations();
const std::vector<std::string>& items_triangle_anions();

struct ReglagesPiper {
  ModePiper mode = ModePiper::global;
  int choix_cations = 0;  // RadioGroup3_cations
  int choix_anions = 0;   // RadioGroup4_anions
  bool sans_no3 = false;  // CheckBox_no3
  ModeCouleur couleur = ModeCouleur::couleur;

  bool titre = true;      // Titre_CheckBox1
  int taille_titre = 40;  // Edit5
  bool gras = false;      // CheckBox2
  bool titre2 = false;    // Titre2_CheckBox1

  bool masquer_noms = false;  // CheckBox3 "Masquer Ca, Cl... "
  int taille_noms = 35;       // Edit11
  int taille_echelle = 18;    // Edit12

  SiglePiper sigle = SiglePiper::nom;   // RadioGroup2
  int taille_etiquette = 25;            // Edit1
  int angle_etiquette = 0;              // Edit13, degrees
  bool etiquette_transparente = false;  // CheckBox4
  bool couleur_ecriture = false;        // CheckBox5
  Couleur couleur_police{0, 0, 128};    // coul_font_Panel3, navy

  bool legende = true;      // Legende_CheckBox1
  int taille_legende = 25;  // Edit10
  int legende_x = 50;       // Edit8
  int legende_y = 85;       // Edit9

  bool cercles = false;                 // cercles_CheckBox1
  double facteur_tds = 10;              // Edit3 "TDS x"
  int epaisseur_cercle = 1;             // Edit4, device pixels
  bool aire = false;                    // CheckBox_aire
  bool couleur_groupe = true;           // CheckBox1
  Couleur couleur_croix{41, 241, 101};  // coul_croix_Panel3

  bool exemple_avant = false;  // Exemple_CheckBox1 "dessinés avant les polygones"
  bool exemple_apres = false;  // Exemple_CheckBox2 "dessinés après"

  std::string fonte = "ARIAL";  // Button8

  // Saved in the .dia file (the document keeps them).
  std::string texte_titre;              // Edit2
  std::string texte_titre2;             // Titre2_Edit3
  std::string texte_cations = "Cations";  // Edit6
  std::string texte_anions = "Anions";    // Edit7

  // The ternary panel: the description its file holds ("sans échelle", the
  // symmetry and the title among it), and what the panel shows besides.
  DescriptionTernaire ternaire;
  bool direction_lecture = false;        // CheckBox10
  bool panneau_zones = false;            // the zone editor is shown: current rows in red
  int ligne_courante = 1;                // current row of the line table
  int zone_courante = 1;                 // current row of the zone table
  Couleur couleur_zones{128, 128, 128};  // zone lines, grey
  bool encadrer = false;                 // "encadrer le n°"
  bool entourer = false;                 // "entourer le n°"

  bool operator==(const ReglagesPiper&) const = default;
};

// " (modifié)" on the title while either vertex group is off its first item.
std::string titre_selon_choix(const std::string& titre, int choix_cations, int choix_anions);

// --- placement --------------------------------------------------------------------
struct MeqPiper {
  double ca = 0, mg = 0, na = 0, k = 0;
  double cl = 0, no3 = 0, so4 = 0, hco3 = 0, co3 = 0;
};
// The nine ions of row `ligne` in meq/L (mg/L ÷ molar mass × |charge|); NO3 is 0
// when `sans_no3`. Absent columns read 0.
struct ColonnesPiper {
  std::array<int, 9> col{};         // Ca, Mg, Na, K, Cl, NO3, SO4, HCO3, CO3; -1 when absent
  std::array<double, 9> facteur{};  // |charge| ÷ molar mass
};
ColonnesPiper colonnes_piper(const AnalysisTable& table, const IonTable& ions);
MeqPiper meq_piper(const AnalysisTable& table, const ColonnesPiper& c, int ligne, char sep,
                   bool sans_no3);

struct PourcentagesPiper {
  double pc = 0, qc = 0;  // cation triangle
  double pa = 0, qa = 0;  // anion triangle
  double pd = 0, qd = 0;  // diamond
};
PourcentagesPiper pourcentages_piper(const MeqPiper& m, int choix_cations, int choix_anions);

// A figure: lower left corner (triangles) or lower corner (diamond), and side, in
// device units.
struct Figure {
  int x0 = 0, y0 = 0, s = 0;
};
// Logical layout: D = 150 in mode 'P'.
int decalage_impression(char mode);
Figure figure_cations(const DiagramPage& page, ModePiper mode, int d);
Figure figure_anions(const DiagramPage& page, ModePiper mode, int d);
Figure figure_losange(const DiagramPage& page, int d);

// Rounding to nearest, halves to even.
int arrondi(double v);
Point point_triangle(const Figure& f, double p, double q);
Point point_losange(const Figure& f, double p, double q);
// The same from lengths already in device units.
Point point_triangle_dev(const Figure& f, int P, int Q);
Point point_losange_dev(const Figure& f, int P, int Q);

// --- TDS circles -----------------------------------------------------------------
// Logical radius from TDS (mg/L) and the factor F.
int rayon_tds(double tds, double facteur, bool aire);

// --- the drawing ------------------------------------------------------------------
// The example was asked for with a vertex choice that has none: said after a
// drawing on the screen.
extern const char* const message_pas_d_exemple;

// Draws the whole diagram on `canvas` of `largeur` × `hauteur` device units.
ResultatDessin dessiner_piper(const ContexteDessin& contexte, const ReglagesPiper& reglages,
                              DiagramPage& page, char mode, DiagramCanvas& canvas, int largeur,
                              int hauteur);
// The titles between the document and the settings.
void lire_reglages_piper(const Document& doc, ReglagesPiper& r);
void ecrire_reglages_piper(const ReglagesPiper& r, Document& doc);
// The Piper diagram for the registry.
extern const Diagramme<ReglagesPiper> diagramme_piper;

// Pieces of the drawing, each in its own file.
struct EtatDessinPiper {
  DiagramCanvas& canvas;
  const DiagramPage& page;
  const ReglagesPiper& r;
  const ContexteDessin& ctx;
  int d = 0;  // print shift, logical
  ContexteGroupes groupes;
  std::string* erreur = nullptr;  // the first style cell that did not read
  std::vector<PointPlace>* points = nullptr;
};
void dessiner_grille_triangle(EtatDessinPiper& e, const Figure& f, bool cations);
void dessiner_grille_losange(EtatDessinPiper& e, const Figure& f);
void dessiner_noms_ions(EtatDessinPiper& e);
void dessiner_titres(EtatDessinPiper& e);
// Returns whether the example texts were left out for this vertex choice.
bool dessiner_exemple(EtatDessinPiper& e);

// The ion names of the Global table, row 0..7, for a choice 0..2 and sans NO3.
struct NomIon {
  int x = 0, y = 0, angle = 0;
  std::string texte;
};
NomIon nom_ion_global(int rangee, int choix, bool sans_no3);

}  // namespace ionaris

namespace ionaris {
// The palette a drawing of this document uses: the document's, with entry 0 from
// the defaults; the defaults alone while the document holds no palette yet.
Palette palette_piper(const Document& doc);
}  // namespace ionaris

namespace ionaris {
inline constexpr const char* titre_piper_defaut = "Diagramme de Piper";
// What the window sets at its creation, before any file is read: the style grid
// and the title box.
void init_piper(Document& doc);
}  // namespace ionaris

namespace ionaris {
// A style row whose style cells ("Affiche" to "Croix") are all blank never had a
// style (files that keep only the legends): it gets the initial style of its row,
// instead of failing on its blank "Taille". Returns the rows completed.
int completer_styles_vides(GrilleTexte& styles);
}  // namespace ionaris
