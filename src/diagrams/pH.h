#pragma once
// The titration diagram: pH against added volume, with the species, the second
// derivative, the Gran curve, the pKa levels and two colour-indicator strips.

#include <array>
#include <string>

#include "core/chimie/titrage.h"
#include "diagrams/DiagramCanvas.h"
#include "diagrams/DiagramPage.h"
#include "diagrams/registre_diagrammes.h"

namespace ionaris {

enum class StyleCourbe { points, lignes, cercles, aucune };

// Everything the titration window sets, with its defaults.
struct ReglagesDiagrammeTitrage {
  ReglagesTitrage titrage;
  double ph_virage1 = 4.5, ph_virage2 = 8.4;
  StyleCourbe courbe = StyleCourbe::lignes;
  int epaisseur_courbe = 2;
  StyleCourbe especes = StyleCourbe::points;
  int epaisseur_especes = 2;
  bool derivee_seconde = false;
  bool courbe_gran = false;
  bool titre_affiche = true;
  std::string titre = "Dosage acido-basique";
  int hauteur_titre = 32;
  bool titre_gras = false;
  std::array<Couleur, 4> couleurs_especes{Couleur{255, 0, 255}, Couleur{0, 255, 255}, Couleur{0, 128, 0},
                                          Couleur{128, 0, 128}};
  bool operator==(const ReglagesDiagrammeTitrage&) const = default;
};

// The axis frame in logical units: volume and pH to page position and back.
struct CadreTitrage {
  double v_min = 0, v_plage = 50, v_pas = 5;
  double ph_min = 0, ph_plage = 14, ph_pas = 1;
  double decalage = 0;  // V* for base titration: the window walks v + V*

  static CadreTitrage depuis(const ReglagesTitrage& r, double decalage);
  double x(double v) const { return 100 + (v - v_min - decalage) * 800 / v_plage; }
  double y(double ph) const { return 900 - (ph - ph_min) * 800 / ph_plage; }
  double volume(double x) const { return v_min + (x - 100) * v_plage / 800; }  // added volume
  double ph(double y) const { return ph_min + (900 - y) * ph_plage / 800; }
  bool dedans(double v, double ph) const;
};

// What a drawing shows beside the picture.
struct ResultatTitrage {
  CourbeTitrage courbe;
  CadreTitrage cadre;
  std::string libelle_initial;                 // "pH(v)=..." of the first step
  std::array<std::string, 3> equivalences{};  // "pH(v)=..." of each end point
};

// The text "pH(" + volume + ")=" + pH, 3 decimals.
std::string texte_ph_volume(double volume, double ph, char sep);

// What a drawing with these settings shows beside the picture, without drawing:
// the curve, the frame, the initial and end-point labels.
ResultatTitrage resume_titrage(const ReglagesDiagrammeTitrage& r, char sep);

// The whole drawing. Mode 'e' draws over what the canvas holds.
ResultatTitrage traite_canvas_titrage(char mode, DiagramCanvas& c, DiagramPage& page, int largeur, int hauteur,
                                      const ReglagesDiagrammeTitrage& r, char sep);

// "No pH between 0 and 14 balances the charges at the volumes:", then the first 20.
inline constexpr int titrage_sans_solution = 2552;

// The titration in the diagram registry: it reads nothing of the document and
// the file keeps none of its settings. The result's error is the refusal of the
// settings; its information, the volume steps without a root.
extern const Diagramme<ReglagesDiagrammeTitrage> diagramme_titrage;

}  // namespace ionaris
