/*
 * Turns a text grid of species constants into numeric records and answers lookups by species name.
 * The built-in rows and an edited grid take the same path through `lire_cond_specifique`, which
 * rebuilds all records at once. Grid row 0 is the header, so row 1 fills slot 1 and so on, which
 * leaves 0 free to mean "not found".
 */
#include "core/chimie/IonTable.h"

#include <algorithm>
#include <cmath>

#include "core/base/cellules.h"

namespace ionaris {

namespace {

// species, g/Mol, charge, Cond Mol., R[nm], coef-b; "" is a blank cell.
struct LigneIntegree {
  const char* cellules[IonTable::nb_colonnes_grille];
};

// The order here sets the slots after a default start: "Cl" is 1, "S2-" is 31. "Fer" and "Fe(III)"
// repeat the same values because lookup knows no aliases.
constexpr LigneIntegree lignes_integrees[IonTable::nb_emplacements] = {
    {{"Cl", "35.453", "-1", "68", "5", "0.05"}},
    {{"F", "18.998403", "-1", "55.4", "3.5", "0.0"}},
    {{"Br", "79.904", "-1", "78.1", "4", "0.0"}},
    {{"SO4", "96.0576", "-2", "76", "16", "-0.04"}},
    {{"PO4", "94.97136", "-3", "57", "5", "0.0"}},
    {{"NO3", "62.0049", "-1", "71.44", "2.5", "0.0"}},
    {{"NO2", "46.0055", "-1", "72", "2.5", "0.0"}},
    {{"NH4", "18.0383", "1", "73.4", "2.5", "0"}},
    {{"Ca", "40.08", "2", "56", "5", "0.165"}},
    {{"Mg", "24.305", "2", "53.1", "5.5", "0.20"}},
    {{"Na", "22.98977", "1", "50.11", "4", "0.075"}},
    {{"K", "39.0983", "1", "73.5", "3.5", "0.015"}},
    {{"Fer", "55.847", "3", "70", "9", "0"}},
    {{"Fe(II)", "55.847", "2", "70", "9", "0"}},
    {{"Fe(III)", "55.847", "3", "70", "9", "0"}},
    {{"Mn", "54.9", "4", "", "9", "0.0"}},
    {{"Sr", "87.62", "2", "59.45", "", "0.0"}},
    {{"Li+", "6.941", "1", "38.7", "", "0.0"}},
    {{"SiO2", "60.0843", "0", "", "", "0"}},
    {{"HCO3", "61.0171", "-1", "44.5", "5.4", "0.0"}},
    {{"CO3", "60.0092", "-2", "72", "5.4", "0.0"}},
    {{"H2CO3", "62.025", "0", "", "", "0"}},
    {{"H3O+", "19.02322", "1", "349.85", "", "0"}},
    {{"OH-", "17.00734", "-1", "199.18", "", "0"}},
    {{"CO2", "44.00", "0", "", "", "0"}},
    {{"Al", "26.9815", "3", "70", "", "0"}},
    {{"H2SiO4", "94.0843", "-2", "70", "", "0"}},
    {{"H3SiO4", "95.0843", "-1", "45", "", "0"}},
    {{"H4SiO4", "96.0843", "0", "", "", "0"}},
    {{"HS-", "33.073", "-1", "70", "", "0"}},
    {{"S2-", "32.065", "-2", "70", "", "0"}},
};

constexpr const char* entetes[IonTable::nb_colonnes_grille] = {"espèce", "g/Mol", "charge",
                                                               "Cond Mol.", "R[nm]", "coef-b"};

constexpr size_t longueur_max = 80;

std::string limite(std::string s) {
  // At most 80 characters, never cutting a UTF-8 sequence in two.
  size_t n = 0, i = 0;
  // `n` counts characters and `i` bytes: 80 letters "é" are kept whole as 160 bytes.
  while (i < s.size() && n < longueur_max) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    ++n;
  }
  s.resize(i);
  return s;
}

int arrondir_charge(double q) {
  // True only for a NaN, which the clamp would let through to `lround`.
  if (!(q == q)) return 0;
  // Keeps the value within an int before the conversion, infinities included. `lround` then takes
  // halves away from zero: -1.5 gives -2.
  q = std::clamp(q, -1.0e6, 1.0e6);
  return static_cast<int>(std::lround(q));
}

// A static object, so the reference handed out by `ion` stays valid.
const ConstantesIon& ion_vide() {
  static const ConstantesIon vide{};
  return vide;
}

}  // namespace

IonTable::IonTable(char sep) { lire_cond_specifique(grille_initiale(), sep); }

GrilleTexte IonTable::grille_initiale() {
  GrilleTexte g(nb_colonnes_grille, nb_lignes_grille);
  for (int c = 0; c < nb_colonnes_grille; ++c) g.ecrire(c, 0, entetes[c]);
  for (int l = 0; l < nb_emplacements; ++l)
    for (int c = 0; c < nb_colonnes_grille; ++c) g.ecrire(c, l + 1, lignes_integrees[l].cellules[c]);
  return g;
}

const std::array<int, 5>& IonTable::largeurs_grille() {
  // Entry 0 is the width of column 1; column 0, the species name, has none here.
  static const std::array<int, 5> largeurs{60, 40, 60, 34, 35};
  return largeurs;
}

void IonTable::lire_cond_specifique(const GrilleTexte& grille, char sep) {
  // Clears every slot first, so that a shorter grid leaves no record of the previous one behind.
  ions_.fill(ConstantesIon{});
  nb_ions_ = 0;
  for (int l = 1; l < grille.nb_lignes() && nb_ions_ < nb_emplacements; ++l) {
    // A blank row takes a slot too, which keeps slot and row numbers equal. The slot reaches 31 at
    // most, the last index of the array.
    ConstantesIon& ion = ions_[static_cast<size_t>(++nb_ions_)];
    ion.nom = limite(rogner(grille.cellule(0, l)));
    ion.masse_texte = limite(grille.cellule(1, l));
    // The number is read from the shortened text, so the text kept and the value agree.
    ion.masse_molaire = lire_nombre(ion.masse_texte, sep);
    ion.charge = arrondir_charge(lire_nombre(grille.cellule(2, l), sep));
    ion.conductivite_texte = limite(grille.cellule(3, l));
    ion.conductivite_molaire = lire_nombre(ion.conductivite_texte, sep);
    ion.taille = lire_nombre(grille.cellule(4, l), sep);
    ion.coef_b = lire_nombre(grille.cellule(5, l), sep);
  }
}

// Compares names exactly, case and sign included; when two rows share a name, the first one wins.
int IonTable::indice_ion(std::string_view nom) const {
  if (nom.empty()) return 0;  // blank grid rows hold empty names
  for (int i = 1; i <= nb_ions_; ++i)
    if (ions_[static_cast<size_t>(i)].nom == nom) return i;
  return 0;
}

double IonTable::constante_ion(char genre, std::string_view nom) const {
  const int i = indice_ion(nom);
  // 0 also stands for a blank constant, so a caller that must tell an unknown species apart should
  // use `indice_ion`.
  if (i == 0) return 0;
  const ConstantesIon& ion = ions_[static_cast<size_t>(i)];
  switch (genre) {
    case 'M': return ion.masse_molaire;
    case 'Q': return ion.charge;
    case 'X': return ion.conductivite_molaire;
    case 'A': return ion.taille;
    case 'B': return ion.coef_b;
    default: return 0;
  }
}

double IonTable::constante_ion(std::string_view genre, std::string_view nom) const {
  if (genre.size() != 1) return 0;
  return constante_ion(genre[0], nom);
}

const ConstantesIon& IonTable::ion(int emplacement) const {
  // Slots past `nb_ions_` but within 31 pass this test and hold empty records, cleared by the last
  // read.
  if (emplacement < 1 || emplacement > nb_emplacements) return ion_vide();
  return ions_[static_cast<size_t>(emplacement)];
}

}  // namespace ionaris
