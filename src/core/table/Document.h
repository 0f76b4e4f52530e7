#pragma once
// Everything a .dia file saves and restores: the analysis table, the group table
// with its palette, and the saved settings of the Piper, Schoeller-Berkaloff, Stiff
// and XY windows. The grids are kept as text grids, as the file holds them; the
// windows read and write their saved settings here.

#include <array>
#include <string>
#include <vector>

#include "core/table/AnalysisTable.h"
#include "core/table/GrilleTexte.h"

namespace ionaris {

// A colour as the files hold it: red + 256 × green + 65536 × blue.
constexpr int couleur_rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

// One record of a per-analysis label table (Piper triangles and diamond, XY points).
struct EtiquetteAnalyse {
  int point_x = 0;
  int point_y = 0;
  int ligne = 0;  // analysis row of the last drawing; not saved
  int etiquette_x = 0;
  int etiquette_y = 0;
  std::string lettre;  // figure or status letter (one character)
  bool deplacee = false;

  bool operator==(const EtiquetteAnalyse&) const = default;
};

// Records 0 to 10500, indexed by analysis row.
class TableEtiquettes {
 public:
  static constexpr int indice_max = AnalysisTable::capacite;

  TableEtiquettes() : enregistrements_(indice_max + 1) {}
  static bool indice_valide(int i) { return i >= 1 && i <= indice_max; }
  EtiquetteAnalyse& operator[](int i) { return enregistrements_.at(static_cast<size_t>(i)); }
  const EtiquetteAnalyse& operator[](int i) const {
    return enregistrements_.at(static_cast<size_t>(i));
  }
  // Every moved flag cleared (the label-reset of the windows).
  void reinitialiser();
  int nb_deplacees() const;

  bool operator==(const TableEtiquettes&) const = default;

 private:
  std::vector<EtiquetteAnalyse> enregistrements_;
};

// A slot of the Schoeller-Berkaloff or Stiff sheet: its text and the table row shown.
struct Emplacement {
  std::string texte;
  int ligne = 0;
  bool operator==(const Emplacement&) const = default;
};

struct CouleursGroupe {
  int fond = 0;
  int bord = 0;
  bool operator==(const CouleursGroupe&) const = default;
};

struct Document {
  static constexpr int nb_groupes = 30;
  static constexpr int nb_emplacements_schoeller = 25;
  static constexpr int nb_emplacements_stiff = 40;

  Document();

  // --- the main window ---
  AnalysisTable table;
  // Header "Groupe", "Légende", "Fond", "Bord", then groups 1 to 30 (31 rows).
  GrilleTexte groupes;
  // Entry 0 for analyses without a group, then groups 1 to 30.
  std::array<CouleursGroupe, nb_groupes + 1> palette{};
  std::string titre_lieu;          // the place title field
  std::string nom_fichier;         // the file last read or written
  bool modifie = false;            // set by edits, cleared by reads and saves
  bool precipitation_bca = false;  // the BCa-precipitation option of the calculation

  // --- Piper ---
  std::string piper_titre;
  std::string piper_titre2;
  std::string piper_cations = "Cations";
  std::string piper_anions = "Anions";
  // "Gr.", "Bord", "Légende", "Affiche", "Taille", "Polyg.", "Penché", "Plein", "épais.", "Croix"
  GrilleTexte piper_styles;
  TableEtiquettes piper_etiquettes_A;  // anion triangle
  TableEtiquettes piper_etiquettes_L;  // diamond
  TableEtiquettes piper_etiquettes_C;  // cation triangle

  // --- Schoeller-Berkaloff ---
  std::string schoeller_titre = "Lieu";
  // 26 rows: header, then per slot its colour, "n", "style tirets", "épaisseur".
  GrilleTexte schoeller_styles;
  // Slot colours 1 to 25 (index 0 unused), kept equal to column 0 of the grid.
  std::array<int, nb_emplacements_schoeller + 1> schoeller_couleurs{};
  std::array<Emplacement, nb_emplacements_schoeller + 1> schoeller_emplacements{};  // 1..25
  int schoeller_nb = 0;

  // --- Stiff ---
  std::string stiff_titre = "Lieu";
  std::array<int, 4> stiff_couleurs{};
  std::array<Emplacement, nb_emplacements_stiff + 1> stiff_emplacements{};  // 1..40
  int stiff_nb = 0;

  // --- XY ---
  GrilleTexte xy_styles;  // same columns as the Piper style grid
  std::string xy_titre_x;
  std::string xy_titre_y;
  int xy_indice_x = -1;  // index chosen in the X list, -1 when none
  int xy_indice_y = -1;
  GrilleTexte xy_echelles;  // header, then rows "X" and "Y"
  GrilleTexte xy_droites;   // header, then lines 1 to 6
  TableEtiquettes xy_etiquettes;

  // --- Korjinski: its axes, fixed quantity and temperature, as value lines of a
  // section after the label sections (files without it keep the defaults) ---
  std::vector<std::string> korjinski;

  // The style grids of the same columns (Piper, XY): a window's grid is copied
  // into the others when it is left.
  std::vector<GrilleTexte*> grilles_styles() { return {&piper_styles, &xy_styles}; }

  // The table reset: empties every cell back to the 13 first columns, and with it
  // the Schoeller slot list and count, the Stiff slot count and the BCa option.
  void init_stringGrid1_n_analyse();
  // Reset followed by the named and extra columns: the table of a fresh start.
  void nouveau_tableau(const std::vector<std::string>& supplementaires);
};

// The headers of the grids, and their contents at window creation.
const std::vector<std::string>& entetes_groupes();
const std::vector<std::string>& entetes_styles();
GrilleTexte grille_groupes_initiale();
GrilleTexte grille_styles_initiale();
GrilleTexte grille_schoeller_initiale();
int couleur_schoeller_initiale(int emplacement);  // 1..25
GrilleTexte grille_echelles_initiale();
GrilleTexte grille_droites_initiale();

}  // namespace ionaris
