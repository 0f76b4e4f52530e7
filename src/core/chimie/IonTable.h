#pragma once
// The constants of the dissolved species: molar mass, charge, molar conductivity,
// ion size and WATEQ b. A column of the analysis table is bound to its constants
// by its name, which is exactly the species name.

#include <array>
#include <string>
#include <string_view>

#include "core/table/GrilleTexte.h"

namespace ionaris {

struct ConstantesIon {
  std::string nom;  // trimmed, at most 80 characters
  double masse_molaire = 0;  // g/mol
  std::string masse_texte;
  int charge = 0;
  double conductivite_molaire = 0;  // µS/cm per mmol/L at 20 °C
  std::string conductivite_texte;
  double taille = 0;  // ion size a of the WATEQ Debye-Hückel law ("R[nm]")
  double coef_b = 0;  // WATEQ b ("coef-b")

  // A molar mass of 0 (a blank or edited cell) makes the species absent from
  // every sum instead of a division by zero.
  bool present() const { return masse_molaire != 0; }
};

class IonTable {
 public:
  static constexpr int nb_emplacements = 31;
  static constexpr int nb_colonnes_grille = 6;
  static constexpr int nb_lignes_grille = 32;

  // The built-in rows, as if read from grille_initiale().
  explicit IonTable(char sep = '.');

  // The editable grid of the constants window: header "espèce", "g/Mol",
  // "charge", "Cond Mol.", "R[nm]", "coef-b", then the 31 built-in rows.
  static GrilleTexte grille_initiale();
  // Display widths of columns 1 to 5 (pixels).
  static const std::array<int, 5>& largeurs_grille();

  // Rebuilds the records from rows 1 to the last row of the grid into slots
  // 1, 2, ... (at most 31); blank cells read 0, the charge is rounded.
  void lire_cond_specifique(const GrilleTexte& grille, char sep);

  // Slot 1 to 31 of the record with that exact name, 0 when none.
  int indice_ion(std::string_view nom) const;
  // Kind "M" molar mass, "Q" charge, "X" molar conductivity, "A" ion size,
  // "B" coefficient b; 0 for an unknown name or another letter.
  double constante_ion(char genre, std::string_view nom) const;
  double constante_ion(std::string_view genre, std::string_view nom) const;

  // Record of a slot 1 to 31 (an empty record outside).
  const ConstantesIon& ion(int emplacement) const;
  // Number of slots filled by the last read.
  int nb_ions() const { return nb_ions_; }

  // Molar mass shortcut (0 for an unknown name).
  double masse(std::string_view nom) const { return constante_ion('M', nom); }

 private:
  std::array<ConstantesIon, nb_emplacements + 1> ions_{};  // slot 0 unused
  int nb_ions_ = 0;
};

}  // namespace ionaris
