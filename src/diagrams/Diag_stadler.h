#pragma once
// The Stabler diagram: for each water of the Stiff slots, a cation bar above an
// anion bar, each divided in whole percentages of its sum in meq/L. Nothing of it
// is saved in the .dia file.

#include <array>
#include <string>
#include <vector>

#include "core/chimie/IonTable.h"
#include "core/table/Document.h"
#include "diagrams/DiagramCanvas.h"
#include "diagrams/DiagramPage.h"
#include "diagrams/emplacements_eaux.h"

namespace ionaris {

class MessageCatalogue;

// The ten segments, in drawing order: cations, then anions.
enum IonStabler : int { st_ca, st_mg, st_k, st_na, st_h3o, st_alcalinite, st_so4, st_no3, st_cl, st_oh, nb_ions_stabler };
// The ion names of the swatches ("Ca", "Mg", "K", "Na", "H+", the alkalinity text, "SO4", "NO3", "Cl", "OH-").
const char* nom_ion_stabler(int ion);

struct CouleursSegment {
  Couleur fond;
  Couleur texte;
  bool operator==(const CouleursSegment&) const = default;
};
const std::array<CouleursSegment, nb_ions_stabler>& couleurs_stabler_defaut();

struct ReglagesStabler {
  int pas = 100;          // Edit4 "Hauteur d'un élément"
  int taille_noms = 30;   // Edit1
  bool titre = true;
  std::string texte_titre = "Lieu";  // Edit6
  int taille_titre = 32;  // Edit7
  bool gras = true;
  AlignH alignement = AlignH::droite;  // RadioGroup3
  bool mot_stabler = true;
  AfficherEau afficher = AfficherEau::nom;  // RadioGroup2
  bool exterieur = true;  // CheckBox_exterieur "écriture extérieure"
  std::string texte_alcalinite = "Alcalinité";  // Edit2
  std::string colonne_alcalinite = "HCO3";      // ComboBox1
  Couleur couleur_texte{0, 0, 128};  // coul_4_Panel
  std::string fonte = "ARIAL";
  std::array<CouleursSegment, nb_ions_stabler> couleurs = couleurs_stabler_defaut();
  bool operator==(const ReglagesStabler&) const = default;
};
// The first box that must be above zero and is not; empty when all are.
std::string reglage_stabler_refuse(const ReglagesStabler& r);

// Whole percentages of the five values, summing to 100: each rounded, then the
// largest (the first of `ordre` among equals) made up to 100. All 0 when the sum is
// at most 0.00001.
std::array<int, 5> parts_stabler(const std::array<double, 5>& meq, const std::array<int, 5>& ordre);

// meq/L of the ten segments of one water.
struct ColonnesStabler {
  std::array<ColonneIon, nb_ions_stabler> ions;
};
ColonnesStabler colonnes_stabler(const AnalysisTable& t, const IonTable& ions, const std::string& alcalinite);
std::array<double, nb_ions_stabler> meq_stabler(const AnalysisTable& t, const ColonnesStabler& c, int ligne, char sep);
// The shares of the ten segments: cations tie in the order Ca, Mg, Na, K, H3O+;
// anions in the order Cl, alkalinity, SO4, NO3, OH-.
std::array<int, nb_ions_stabler> parts_eau(const std::array<double, nb_ions_stabler>& meq);

// One column or two, as the Stiff sheet; x0 and Wd of the bars.
struct ColonneStabler {
  int x0 = 0, largeur = 0, nb = 0, premiere_bande = 0;
};
struct MiseEnPageStabler {
  int haut = 0;  // T, the same for both columns
  int laissees = 0;
  std::vector<ColonneStabler> colonnes;
};
MiseEnPageStabler mise_en_page_stabler(int hauteur, int n, int pas);

// A segment as drawn (logical units): its rectangle and its label.
struct SegmentStabler {
  int x = 0, haut = 0, bas = 0, largeur = 0;
  int x_texte = 0, y_texte = 0;
  bool dessous = false;  // the label's top on y_texte (else its bottom)
};
// From the cursor x: width Wd × share ÷ 100; the label centred on it, but not left
// of the segment nor of `fin_precedente` (the end of the previous label of the bar).
SegmentStabler segment_position(int x, int haut, int bas, int largeur_barre, int part,
                                int largeur_texte, int fin_precedente, bool exterieur, bool cations);

struct ContexteStabler {
  const Document* doc = nullptr;  // table and the Stiff slots
  const IonTable* ions = nullptr;
  const MessageCatalogue* messages = nullptr;
  char sep = '.';
};

struct ResultatStabler {
  int eaux = 0;
  int laissees = 0;
  bool aucune_eau = false;  // message 816
  std::string erreur;
};

class DiagStabler {
 public:
  DiagStabler(ContexteStabler contexte, DiagramPage& page) : ctx_(contexte), page_(page) {}
  ReglagesStabler reglages;

  ResultatStabler traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur);
  // Draws one segment and its label, moves the cursor x to its end and the previous
  // label's end `fin` (logical units).
  void segment_stabler(DiagramCanvas& canvas, int& x, int haut, int bas, int largeur_barre, int part,
                       const CouleursSegment& couleurs, const std::string& nom, int& fin, bool cations);
  const ReglagesStabler& reglages_valides() const { return valides_; }

 private:
  ContexteStabler ctx_;
  DiagramPage& page_;
  ReglagesStabler valides_;
};

}  // namespace ionaris
