#pragma once
// Stiff diagrams: one polygon per water of the 40 slots, three cations to the left
// and three anion groups to the right of a vertical axis on a linear meq/L scale,
// stacked in one or two columns; or all of them in one frame ("Stiff compact");
// or, instead of the diagrams, graph paper ("Grilles"). The title, the four colours
// and the slots live in the Document; the other settings in ReglagesStiff.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/chimie/IonTable.h"
#include "core/table/Document.h"
#include "diagrams/DiagramCanvas.h"
#include "diagrams/DiagramPage.h"
#include "diagrams/emplacements_eaux.h"
#include "diagrams/styles_groupe.h"

namespace ionaris {

class MessageCatalogue;

inline constexpr int nb_eaux_stiff = Document::nb_emplacements_stiff;  // 40

// "couleur", "noir et blanc", "gris", "couleur groupe".
enum class CouleurStiff { couleur, noir_blanc, gris, groupe };
const std::vector<std::string>& items_couleur_stiff();
// "à droite", "centré", "à gauche".
const std::vector<std::string>& items_alignement_titre();
AlignH alignement_titre(int indice);

enum class GrilleStiff { axono_horizontale, axono_verticale, a90_135_135, a90_120_150, quadrille };
const std::vector<std::string>& items_grilles_stiff();

struct ReglagesStiff {
  double max = 3;        // Edit2 "Max (meq) ": half-width K of the scale
  double pas = 0.5;      // Edit3 "Pas (meq)"
  int distance = 100;    // Edit4 "distance entre polygone": band pitch P
  int taille_ions = 20;  // Edit10 "Taille (Na+.."
  int taille_noms = 25;  // Edit1
  CouleurStiff couleur = CouleurStiff::couleur;  // RadioGroup1
  AfficherEau afficher = AfficherEau::nom;       // RadioGroup2
  bool titre = false;    // Titre_CheckBox1, text in the Document
  int taille_titre = 32; // Edit7
  bool gras = true;      // CheckBox2
  AlignH alignement = AlignH::droite;  // RadioGroup3
  bool mot_stiff = true;       // Titre2_CheckBox1 "Stiff"
  bool transparent = true;     // CheckBox10
  bool que_polygones = false;  // CheckBox_af_que_polygone
  bool compact = false;        // une_seule_zone_CheckBox "Stiff compact"
  int epaisseur_compact = 6;   // Edit11
  int interligne_noms = 36;    // Edit12
  int max_premiere = 12;       // Edit13
  // Graph paper.
  bool grilles = false;
  GrilleStiff grille = GrilleStiff::axono_horizontale;  // RadioGroup4
  int epaisseur_grille = 1;    // Edit9, device pixels
  int interligne = 25;         // Edit8
  Couleur couleur_grille{128, 128, 128};  // Panel_color_1
  Couleur couleur_gras{0, 0, 128};        // Panel_color_gras
  double f_mul = 1;  // Edit14, the printer's calibration
  double f_div = 1;  // Edit15
  std::string fonte = "ARIAL";
  bool operator==(const ReglagesStiff&) const = default;
};

// The first box that must be above zero and is not, named as the window names it;
// empty when all are.
std::string reglage_stiff_refuse(const ReglagesStiff& r);

// --- geometry ----------------------------------------------------------------------
// X(v) = round(v × Wd ÷ (2K)) logical units from the axis.
int echelle_stiff(double v, int largeur, double k);

struct ColonneStiff {
  int xl = 0, largeur = 0;  // left edge and width Wd of the frames
  int haut = 0, bas = 0;    // T and B
  int nb = 0;               // waters in the column
  int premiere_bande = 0;   // index of its first water among the drawn ones
  int axe() const { return xl + largeur / 2; }
};
struct MiseEnPageStiff {
  int pas = 100;      // band pitch P (compact: P × 3 ÷ 2)
  int niveaux = 30;   // level spacing d
  int marge = 80;     // top margin
  int nb_eaux = 0;    // N
  int laissees = 0;   // waters the page cannot hold
  std::vector<ColonneStiff> colonnes;
};
// H: the page height in logical units; n: occupied slots.
MiseEnPageStiff mise_en_page_stiff(int hauteur, int n, const ReglagesStiff& r);
// Band top of the j-th water (1-based) of a column.
int haut_bande(const MiseEnPageStiff& m, const ColonneStiff& c, int j, bool compact);

struct ValeursStiff {
  double na_k = 0, ca = 0, mg = 0, cl = 0, hco3_co3 = 0, so4 = 0, no3 = 0;  // meq/L
  double plus_grande() const;
};
struct ColonnesStiff {
  ColonneIon na, k, ca, mg, cl, hco3, co3, so4, no3;
};
ColonnesStiff colonnes_stiff(const AnalysisTable& table, const IonTable& ions);
ValeursStiff valeurs_stiff(const AnalysisTable& table, const ColonnesStiff& c, int ligne, char sep);
// The six vertices in logical units, in drawing order.
std::array<Point, 6> sommets_stiff(int haut, int niveaux, int xl, int largeur, double k,
                                   const ValeursStiff& v);

// "Zoom tout": the first significant digit of the largest value read, in place:
// 4.73 gives 4, 0.0473 gives 0.04; none below 0.00001.
std::optional<double> zoom_tout(double lue);

// --- graph paper -------------------------------------------------------------------------
struct TraitGrille {
  Point a, b;  // device units
  bool gras = false;
};
// The lines of the paper on a page of largeur × hauteur device units; `echelle` is
// f_mul ÷ f_div (1 except on the printed page).
std::vector<TraitGrille> traits_grille(GrilleStiff g, int interligne, const DiagramPage& page,
                                       double echelle);

// --- the drawing -----------------------------------------------------------------------
// The slots read from the table's "Stiff" column into the document (Stabler
// shares them): what the drawing reads, stored before it.
void ranger_eaux_stiff(Document& doc, char sep);

struct ContexteStiff {
  const Document* doc = nullptr;  // table, title, colours, slots
  const IonTable* ions = nullptr;
  const Palette* palette = nullptr;  // "couleur groupe"
  const MessageCatalogue* messages = nullptr;
  char sep = '.';
};

struct ResultatStiff {
  double lue = 0;          // "valeurs lues"
  int eaux = 0;            // waters drawn
  int laissees = 0;        // waters the page could not hold
  bool aucune_eau = false; // message 819: no slot while the table holds analyses
  std::string erreur;      // a refused setting, or how many waters were left out
};

class DiagStiff {
 public:
  DiagStiff(ContexteStiff contexte, DiagramPage& page) : ctx_(contexte), page_(page) {}
  ReglagesStiff reglages;

  ResultatStiff traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur);
  // The settings drawn while the boxes ask for impossible ones.
  const ReglagesStiff& reglages_valides() const { return valides_; }

 private:
  ContexteStiff ctx_;
  DiagramPage& page_;
  ReglagesStiff valides_;
};

}  // namespace ionaris
