#pragma once
// The Schoeller-Berkaloff diagram: seven logarithmic ion scales in mg/L between two
// meq/L scales, all spanning the same meq/L range, and one polyline per water of
// the 25 slots. The title, the style grid and the slots live in the Document (the
// .dia file keeps them); the other settings in ReglagesSchoeller.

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

inline constexpr int nb_eaux_schoeller = Document::nb_emplacements_schoeller;  // 25
inline constexpr int nb_echelles_ions = 7;

// "couleur", "noir et blanc", "gris".
const std::vector<std::string>& items_couleur_schoeller();
ModeCouleur couleur_schoeller(int indice);

struct ReglagesSchoeller {
  double max = 300;    // Edit1, meq/L
  double min = 0.001;  // Edit2
  bool vide = false;   // CheckBox_vide "cellule vide (meq) ="
  double vide_meq = 0.001;  // Edit3
  AfficherEau afficher = AfficherEau::nom;  // RadioGroup2
  ModeCouleur couleur = ModeCouleur::couleur;  // RadioGroup3
  bool titre = true;   // Titre_CheckBox1, text in the Document
  bool titre2 = true;  // Titre2_CheckBox1
  int taille = 22;     // Edit7, legend text height
  bool gras = true;    // CheckBox2
  bool tirets = false; // CheckBox1
  int ecart = 15;      // Edit8, mark spacing of the dash styles
  std::string fonte = "ARIAL";
  bool operator==(const ReglagesSchoeller&) const = default;
};

// --- scales ------------------------------------------------------------------------
struct EchelleIon {
  int x = 0;
  const char* nom = "";
  int decalage = 0;  // of the name
  const char* ions[2] = {"", ""};  // one or two ions; the second "" when alone
  double facteur = 1;  // mg/L per meq/L of the scale
};
const std::array<EchelleIon, nb_echelles_ions>& echelles_ions();
inline constexpr int x_meq_gauche = 60;
inline constexpr int x_meq_droite = 700;

// The logarithmic scales need 0 < min < max.
bool echelle_acceptable(double min, double max);

int decalage_schoeller(char mode);  // D = 150 in mode 'P'
// Logical height of v on the scale [lo, hi]: (D + 980) − round(log10(v ÷ lo) ÷ log10(hi ÷ lo) × 861).
int hauteur_log(double v, double lo, double hi, int d);

// The graduation: majors at j × 10^k then the powers of ten, minors at every whole
// multiple between them; the last minor at or under the top is written too.
struct GraduationLog {
  struct Trait {
    int y = 0;           // logical
    std::string texte;   // the value, shortest decimal form; empty for unlabelled minors
  };
  std::vector<Trait> majeurs;
  std::vector<Trait> mineurs;
  std::optional<Trait> dernier;  // the last minor, labelled
};
GraduationLog graduation_log(double lo, double hi, int d, char sep);
// w × 10^k in its shortest decimal form.
std::string texte_decimal(int w, int k, char sep);

// --- a water on the ion scales -------------------------------------------------------
struct ColonnesSchoeller {
  std::array<std::array<ColonneIon, 2>, nb_echelles_ions> ions;
};
ColonnesSchoeller colonnes_schoeller(const AnalysisTable& table, const IonTable& ions);
struct ValeurEchelle {
  double valeur = 0;  // plotted, in the scale's mg/L
  double meq = 0;     // the water's meq/L on the scale
};
// A scale of two ions plots the sum of their meq/L times the scale's factor; a
// scale of one ion its mg/L cell. An empty value takes the "cellule vide" value
// when asked for (converted with the first ion's mass and charge).
ValeurEchelle valeur_echelle(const AnalysisTable& table, const ColonnesSchoeller& c, int echelle,
                             int ligne, const ReglagesSchoeller& r, char sep);

// --- dash styles ---------------------------------------------------------------------
// The n + 1 mark centres from a to b, n = round(length ÷ s).
std::vector<Point> marques_segment(Point a, Point b, int s);
// The pen style of the parallel-line codes: c mod 5.
StylePlume style_parallele(int code);
// A segment in dash style `code`, width w (device), marks every s device units.
void segment_style(DiagramCanvas& canvas, const DiagramPage& page, Point a, Point b, int code,
                   int w, int s, Couleur c);
// The 14 codes of the "Style Tirets" list.
inline constexpr int nb_styles_tirets = 14;

// --- the drawing -----------------------------------------------------------------------
// The slots read from the table's "Schoeller" column into the document, with
// their rows in the style grid: what the drawing reads, stored before it.
void ranger_eaux_schoeller(Document& doc, char sep);

struct ContexteSchoeller {
  const Document* doc = nullptr;  // table, title, style grid, slots
  const IonTable* ions = nullptr;
  const MessageCatalogue* messages = nullptr;
  char sep = '.';
};

struct ResultatSchoeller {
  double lue_max = 0;      // "valeurs lues"
  double lue_min = 40000;
  int eaux = 0;            // occupied slots drawn
  std::string erreur;      // a refused scale or a style cell that does not read
  double min = 0, max = 0; // the scale drawn
};

// A water's drawn points, one per ion scale (device units), at the last drawing.
struct TraceEau {
  int ligne = 0;
  std::array<std::optional<Point>, nb_echelles_ions> points;
};

class DiagSchoeller {
 public:
  DiagSchoeller(ContexteSchoeller contexte, DiagramPage& page) : ctx_(contexte), page_(page) {}
  ReglagesSchoeller reglages;

  ResultatSchoeller traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur);

  // The slot under device (x, y) of the screen image, 0 when none.
  int eau_proche(int x, int y) const;
  const TraceEau& trace(int emplacement) const { return traces_.at(static_cast<size_t>(emplacement)); }
  // The scale kept while the settings ask for an impossible one.
  double min_valide() const { return min_valide_; }
  double max_valide() const { return max_valide_; }

  // What the screen shows of the water found: its polyline (width dim(9)) and a
  // stroke at its legend (width dim(20)), device units.
  struct Surlignage {
    std::vector<Point> ligne;
    int epaisseur_ligne = 0;
    Point legende_a, legende_b;
    int epaisseur_legende = 0;
  };
  Surlignage surlignage(int emplacement) const;

 private:
  ContexteSchoeller ctx_;
  DiagramPage& page_;
  std::array<TraceEau, nb_eaux_schoeller + 1> traces_{};
  double min_valide_ = 0.001, max_valide_ = 300;
};

// The texts of the refusals, from the catalogue when there is one.
std::string message_echelle_refusee(const MessageCatalogue* m);

}  // namespace ionaris
