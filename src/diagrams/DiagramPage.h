#pragma once
// The page record shared by the diagram windows and its logical units: a diagram
// is described in thousandths of the page width, y downwards, the same unit on
// both axes, and converted to device units at the last moment with dim.

#include <string>
#include <string_view>

namespace ionaris {

class Interaction;

struct DiagramPage {
  int PageWidth = 720;
  int PageHeight = 720;
  int BaseWidth = 720;
  int BaseHeight = 720;
  int SavedWidth = 720;
  int SavedHeight = 720;
  int LastWidth = 720;
  int LastHeight = 720;
  int ZoomNumerator = 12;
  int ZoomDenominator = 10;

  // Logical to device: a × W ÷ 1000, truncated.
  int dim(int a) const { return static_cast<int>(static_cast<long long>(a) * PageWidth / 1000); }
  // Device to logical: a × 1000 ÷ W, truncated; 0 when W is 0.
  int mid(int a) const {
    return PageWidth == 0 ? 0 : static_cast<int>(static_cast<long long>(a) * 1000 / PageWidth);
  }

  // The first step of every traite_canvas.
  void fixer_page(int largeur, int hauteur) {
    PageWidth = largeur;
    PageHeight = hauteur;
  }
  // Printing and export put the page aside and restore it afterwards.
  void mettre_de_cote() {
    SavedWidth = PageWidth;
    SavedHeight = PageHeight;
  }
  void restaurer() {
    PageWidth = SavedWidth;
    PageHeight = SavedHeight;
  }
  bool operator==(const DiagramPage&) const = default;
};

// Window creation: every size := screen height × 27 ÷ 30, zoom step 12/10.
void init_page(DiagramPage& page, int hauteur_ecran);
// The vertical scroll range of a new window: the page height on screens higher
// than 660 pixels, else 660.
int plage_defilement_verticale(const DiagramPage& page, int hauteur_ecran);

// Zoom: both values × 12 ÷ 10 (plus) or × 10 ÷ 12 (moins), in place. Refused
// beyond 2500 or from 150 and below: the values stay, `sons` beeps, false.
inline constexpr int zoom_maximum = 2500;
inline constexpr int zoom_minimum = 150;
bool zoom_plus(int& largeur, int& hauteur, Interaction* sons = nullptr);
bool zoom_moins(int& largeur, int& hauteur, Interaction* sons = nullptr);

// Page formats of the Stiff and Stabler windows: "carré" and "A4 ".
enum class FormatPage { carre, a4 };
inline constexpr const char* texte_carre = "carré";
inline constexpr const char* texte_a4 = "A4 ";
const char* texte_format(FormatPage f);
// A4: BaseWidth × 210 ÷ 297 by BaseWidth; carré: BaseWidth by BaseHeight.
void appliquer_format(DiagramPage& page, FormatPage f);
// What the main window does before it shows a square diagram: both sides := the larger.
void page_carree(DiagramPage& page);

// Drawing modes passed down to traite_canvas.
inline constexpr char mode_ecran = 'E';
inline constexpr char mode_imprimante = 'P';
inline constexpr char mode_presse_papier = 'C';
inline constexpr char mode_fichier = 'F';

}  // namespace ionaris
