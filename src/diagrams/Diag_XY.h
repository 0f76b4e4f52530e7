#pragma once
// The XY diagram: one column of the table against another, one point per analysis,
// on linear or logarithmic axes, with group symbols, labels, a legend, up to six
// straight lines, the free segment, the bisector and the frequency classes of the
// X column. The grids the .dia file keeps (styles, scales, lines, moved labels)
// live in the Document, which the drawing only reads; the rest of the settings in
// ReglagesXY, whose axis titles and column choices the file keeps as well.

#include <optional>
#include <string>
#include <vector>

#include "core/chimie/IonTable.h"
#include "core/table/Document.h"
#include "diagrams/DiagramCanvas.h"
#include "diagrams/DiagramPage.h"
#include "diagrams/registre_diagrammes.h"
#include "diagrams/Diag_XY_droites.h"
#include "diagrams/Diag_XY_echelles.h"
#include "diagrams/Diag_XY_valeurs.h"
#include "diagrams/styles_groupe.h"

namespace ionaris {

class MessageCatalogue;

// "rien", "libellé", "nom", "n°".
enum class AfficherXY { rien, libelle, nom, numero };
const std::vector<std::string>& items_afficher_xy();
// "autres", "18O / 2H", "18O / Cl", "Cl / 18O", "SO4 / 18O".
enum class IsotopeXY { autres, o18_h2, o18_cl, cl_o18, so4_o18 };
const std::vector<std::string>& items_isotopes_xy();

inline constexpr const char* titre_xy_defaut = "Diagramme binaire";
inline constexpr const char* texte_meteorique = "droite météorique mondiale";
// "Colonne absente du tableau, lue 0 :", before the column's name.
inline constexpr int texte_colonne_absente = 1100;

// The line of row 6: the world meteoric water line, or the relation line.
struct ReglagesLigne6 {
  bool affichee = true;  // "droite météorique mondiale " / "afficher la droite"
  std::string a = "8";
  std::string b = "10";
  int epaisseur = 2;
  Couleur couleur{15, 100, 153};
  bool texte = true;
  std::string texte_ligne = texte_meteorique;
  int angle_texte = 45;
  std::string demi_bande = "0";  // band half-width, Y data units
  Couleur couleur_bande{200, 240, 200};
  bool operator==(const ReglagesLigne6&) const = default;
};

struct ReglagesRegression {
  bool tous_groupes = true;
  std::string groupe = "1";
  bool titre = true;
  std::string texte_titre = "droite de régression";
  std::string texte_ligne = "y = a . x + b";
  bool operator==(const ReglagesRegression&) const = default;
};

struct ReglagesFrequences {
  int nb_classes = 8;
  bool cumulee = true;
  int cotes = 4;
  int taille = 6;
  Couleur fond{0, 255, 255};   // aqua
  Couleur bord{0, 0, 128};     // navy
  bool tous_groupes = true;
  std::string groupe = "1";
  bool operator==(const ReglagesFrequences&) const = default;
};

struct SegmentLibre {
  Point debut, fin, texte_position;  // logical; (0, 0): none
  Couleur couleur{0, 0, 128};
  int epaisseur = 2;
  std::string texte = "y=a.x+b";
  int angle_texte = 45;
  bool operator==(const SegmentLibre&) const = default;
};

struct ReglagesXY {
  std::string colonne_x = "Ca";  // the items chosen in the column lists
  std::string colonne_y = "HCO3";
  UnitesXY unites = UnitesXY::meq;
  std::string unite_x = "(meq/L)";  // the unit labels drawn after the titles
  std::string unite_y = "(meq/L)";
  // The axis titles (the file keeps them, with the columns' list indexes).
  std::string titre_x, titre_y;

  bool titre = true;
  std::string texte_titre = titre_xy_defaut;
  int taille_titre = 42;
  bool gras = false;
  Couleur couleur_texte{0, 0, 128};

  AfficherXY afficher = AfficherXY::numero;
  int taille_etiquette = 25;
  int angle_etiquette = 0;
  Couleur couleur_etiquette{0, 0, 128};
  bool forcer_couleur_etiquette = true;

  bool legende = false;
  int taille_legende = 25;
  int legende_x = 730;
  int legende_y = 730;
  bool legende_couleur_groupe = true;

  bool unites_affichees = true;
  bool eviter_manquantes = false;
  int epaisseur = 1;
  bool abs_x = false, abs_y = false;
  bool log_x = false, log_y = false;
  ModeCouleur couleur = ModeCouleur::couleur;
  Couleur couleur_grille{192, 192, 192};
  Couleur couleur_graduations{255, 0, 0};
  Couleur couleur_axes{192, 192, 192};
  Couleur couleur_valeurs{0, 0, 128};
  std::string fonte = "ARIAL";
  bool histogramme = false;
  bool lignes = false;
  int epaisseur_lignes = 2;
  bool ronds = false;

  IsotopeXY isotope = IsotopeXY::autres;
  bool bissectrice = false;

  // lines panel
  bool panneau_droites = false;
  bool segment = false;
  bool positionner_textes = false;
  bool positionner_ligne = false;
  int ligne_courante = 1;
  SegmentLibre seg;

  // isotope panel and relation mode
  bool panneau_isotopes = false;
  bool relation = false;
  ReglagesLigne6 ligne6;
  std::string texte_relation;

  bool panneau_regression = false;
  ReglagesRegression regression;

  bool panneau_frequences = false;
  ReglagesFrequences frequences;
  bool operator==(const ReglagesXY&) const = default;
};

// What the XY commands work on: the document whose grids "Zoom tout", the
// regression and the presets write, and what the values are read with.
struct ContexteXY {
  Document* doc = nullptr;
  const IonTable* ions = nullptr;
  const MessageCatalogue* messages = nullptr;
  char sep = '.';
};

// The drawing, as every surface asks for it. It reads the document and writes
// nothing but the canvas: the points come back in the result (one record a row,
// for the label table), with the messages of a drawing stopped at the axes or
// without a point, a missing column, and the first style cell that does not read.
// `points_dessines` counts the symbols drawn.
ResultatDessin dessiner_xy(const ContexteDessin& c, const ReglagesXY& r, DiagramPage& page,
                           char mode, DiagramCanvas& canvas, int largeur, int hauteur);

// The registry's routines of the XY window: the saved settings (axis titles and
// column choices) from the document and back, the style grid at creation, and
// before a drawing the style rows completed and the steps made positive.
void lire_reglages_xy(const Document& doc, ReglagesXY& r);
void ecrire_reglages_xy(const ReglagesXY& r, Document& doc);
void avant_dessin_xy(Document& doc, char sep);
extern const Diagramme<ReglagesXY> diagramme_xy;

// What the window keeps of a drawing once it is done, in the document: the
// smallest and largest values read on each axis (the "min lu" and "max lu" of the
// scale grid) and the angles of the shown lines of the line grid.
void apres_dessin_xy(Document& doc, const IonTable& ions, const ReglagesXY& r, char sep);
// A logarithmic axis whose minimum is not positive stops the drawing: its bounds
// corrected in the scale grid (maxi = |maxi|, 100 for 0; mini = maxi / 100). True
// when an axis was, so that the drawing can be asked for again.
bool corriger_axes_log(Document& doc, const ReglagesXY& r, char sep);

// The status texts under the side panel: "12 analyses affichées" (of N when not
// all are), and the counts of empty cells left out.
struct StatutsXY {
  std::string points, x, y;
};
StatutsXY statuts_xy(const Document& doc, const IonTable& ions, const ReglagesXY& r,
                     int dessines, const MessageCatalogue* messages, char sep);
// The free segment's equation on the current scales, when it has one.
std::optional<EquationSegment> equation_segment_libre(const Document& doc, const ReglagesXY& r,
                                                      char sep);

// One point of the last drawing.
struct PointXY {
  int ligne = 0;
  double x = 0, y = 0;  // data values
  Point p;              // logical position
  int style = -1;       // style row of the group, -1 none, 0 left out
  bool trace = false;   // the group is shown: drawn (outside the frequency panel)
  bool x_rempli = false, y_rempli = false;  // the cells hold something
};

// The points of a drawing and what "Zoom tout" needs of them.
struct PointsTables {
  std::vector<PointXY> points;  // rows 1..N in order
  int remplis = 0;              // rows with both cells filled
  int vides_x = 0, vides_y = 0;
  std::optional<double> min_x, max_x, min_y, max_y;  // over the shown points
  std::optional<double> min_pos_x, min_pos_y;        // smallest positive values
};

// The values of every analysis in the current unit mode, mapped on the current
// scale grid; the drawing, the zoom, the regression and the frequencies all read
// them here, so that the line goes through the points it was fitted to. A column
// the table lacks reads 0.
PointsTables points_xy(const Document& doc, const IonTable& ions, const ReglagesXY& r, char sep);

// The XY commands over a document and the settings they change.
class DiagXY {
 public:
  DiagXY(ContexteXY contexte, ReglagesXY& reglages) : reglages(reglages), ctx_(contexte) {}
  ReglagesXY& reglages;

  PointsTables points() const;

  // "Zoom tout": round scales from the shown points written into the scale grid;
  // false (and `message`) when an axis has nothing to scale from.
  bool zoom_tout(std::string* message = nullptr);
  // "Valider les choix" of the regression panel: row 5 of the line grid set and shown.
  Regression calculer_regression();
  // The frequency classes of the X column over the group filter of the panel.
  std::optional<Frequences> calculer_frequences() const;
  // "Calcul": the scale grid set for the classes (Y 0..100, X step = range / k),
  // the Y title; false when the class count is outside 1..255.
  bool preparer_frequences();

  const ContexteXY& contexte() const { return ctx_; }

 private:
  ContexteXY ctx_;
};

// The frequency classes of the X column over the panel's group filter.
std::optional<Frequences> frequences_xy(const Document& doc, const IonTable& ions,
                                        const ReglagesXY& r, char sep);

// --- what the window and the command line set up ---------------------------------------
// The style grid at window creation.
void init_xy(Document& doc);
// A column chosen in a list: axis titles, diagram title, unit label, labels reset.
void choisir_colonne_x(Document& doc, ReglagesXY& r, const std::string& nom);
void choisir_colonne_y(Document& doc, ReglagesXY& r, const std::string& nom);
void maj_titre(ReglagesXY& r);
// The unit mode changed: the unit labels follow.
void fixer_unites(const Document& doc, ReglagesXY& r, UnitesXY u);
// Durov and Chadha: the columns and the frame. Durov 0..100 on both axes; Chadha
// −100..100 (its values have both signs), with its axis titles.
void preset_durov(Document& doc, ReglagesXY& r, char sep);
void preset_chadha(Document& doc, ReglagesXY& r, char sep);
// An isotope preset: columns, titles, scales; "18O / 2H" shows the meteoric line.
void preset_isotope(Document& doc, ReglagesXY& r, IsotopeXY choix, char sep);
// Relation mode on or off; `coefficient` is the calculation's TDS/conductivity factor.
void fixer_relation(Document& doc, ReglagesXY& r, bool oui, double coefficient, char sep);
// Before every redraw: row 6 follows A and B, cut to the frame.
void maj_ligne6(Document& doc, const ReglagesXY& r, char sep);
// Row 6's shown flag, width, colour and text from the isotope panel.
void ligne6_vers_grille(Document& doc, const ReglagesXY& r);

// After a .dia read: the columns chosen by the saved list indexes (when they name
// a column of the new table), the saved axis titles kept (the column's name for
// a title never given).
void reprendre_document(const Document& doc, ReglagesXY& r);
// The options for the command line and the window's first drawing alike: the
// columns, the unit mode, the axes, and what follows from them.
struct DemandeXY {
  std::optional<std::string> x, y;
  UnitesXY unites = UnitesXY::meq;
  bool log_x = false, log_y = false;
  bool zoom_tout = false;
  bool regression = false;
  std::optional<std::string> groupe;  // the regression over one group
  bool meteorique = false;
};
// False with `erreur` when a column is not in the table.
bool appliquer_demande(DiagXY& d, const DemandeXY& q, std::string* erreur);

// The rows 1..N in the increasing order of a column's numbers, ties in their
// order (for "Y/n", "X/n" and "Y/X"); the header stays.
void trier_numerique(AnalysisTable& table, const std::string& colonne, char sep);

// Writes one cell of the scale grid.
void ecrire_echelle(Document& doc, int ligne, int colonne, double v, char sep);

}  // namespace ionaris
