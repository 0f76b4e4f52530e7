/*
 * Checks IonTable from both ends: the rows it is built with, and the rows it takes from an edited
 * grid through lire_cond_specifique. Grid row 0 holds the headings and row n feeds slot n, so a
 * slot number and a grid row are the same thing throughout. Lookups answer 0 or a blank ion
 * instead of failing. The reading tests mostly start from grille_initiale, change a few cells and
 * read the grid into a fresh table.
 */
#include "core/chimie/IonTable.h"

#include <gtest/gtest.h>

#include <string>

namespace ionaris {
namespace {

struct CasIon {
  const char* nom;
  int emplacement;
  double masse;
  int charge;
  double conductivite;
  double taille;
  double b;
};

// A sample of the built-in rows, with the easily confused ones: the three iron
// columns, Mn at +4, SO4 with ion size 16, blank cells reading 0.
const CasIon cas_integres[] = {
    {"Cl", 1, 35.453, -1, 68, 5, 0.05},
    {"SO4", 4, 96.0576, -2, 76, 16, -0.04},
    {"PO4", 5, 94.97136, -3, 57, 5, 0},
    {"NH4", 8, 18.0383, 1, 73.4, 2.5, 0},
    {"Ca", 9, 40.08, 2, 56, 5, 0.165},
    {"Mg", 10, 24.305, 2, 53.1, 5.5, 0.20},
    {"Na", 11, 22.98977, 1, 50.11, 4, 0.075},
    {"K", 12, 39.0983, 1, 73.5, 3.5, 0.015},
    {"Fer", 13, 55.847, 3, 70, 9, 0},
    {"Fe(II)", 14, 55.847, 2, 70, 9, 0},
    {"Fe(III)", 15, 55.847, 3, 70, 9, 0},
    {"Mn", 16, 54.9, 4, 0, 9, 0},
    {"Sr", 17, 87.62, 2, 59.45, 0, 0},
    {"SiO2", 19, 60.0843, 0, 0, 0, 0},
    {"HCO3", 20, 61.0171, -1, 44.5, 5.4, 0},
    {"H3O+", 23, 19.02322, 1, 349.85, 0, 0},
    {"OH-", 24, 17.00734, -1, 199.18, 0, 0},
    {"CO2", 25, 44.00, 0, 0, 0, 0},
    {"H4SiO4", 29, 96.0843, 0, 0, 0, 0},
    {"S2-", 31, 32.065, -2, 70, 0, 0},
};

// The sample has 20 rows but the table must count 31. Each sampled name has to lead to its slot,
// and the slot back to the same name.
TEST(IonTable, LignesIntegrees) {
  const IonTable t;
  EXPECT_EQ(t.nb_ions(), 31);
  for (const CasIon& c : cas_integres) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(t.indice_ion(c.nom), c.emplacement);
    EXPECT_DOUBLE_EQ(t.constante_ion('M', c.nom), c.masse);
    EXPECT_DOUBLE_EQ(t.constante_ion('Q', c.nom), c.charge);
    EXPECT_DOUBLE_EQ(t.constante_ion('X', c.nom), c.conductivite);
    EXPECT_DOUBLE_EQ(t.constante_ion('A', c.nom), c.taille);
    EXPECT_DOUBLE_EQ(t.constante_ion('B', c.nom), c.b);
    EXPECT_EQ(t.ion(c.emplacement).nom, c.nom);
  }
}

TEST(IonTable, NomsEtGenresInconnus) {
  const IonTable t;
  // The iron columns are "Fer", "Fe(II)" and "Fe(III)": "Fe" is nobody.
  EXPECT_EQ(t.indice_ion("Fe"), 0);
  // The name asked for is matched exactly: case counts and blanks are not trimmed, although names
  // read from a grid are.
  EXPECT_EQ(t.indice_ion("ca"), 0);
  EXPECT_EQ(t.indice_ion(" Ca"), 0);
  EXPECT_EQ(t.indice_ion(""), 0);
  EXPECT_EQ(t.constante_ion('M', "Fe"), 0);
  // An unknown kind gives 0 just as an unknown ion does, so a result of 0 cannot be told from a
  // real 0 such as the charge of SiO2.
  EXPECT_EQ(t.constante_ion('Z', "Ca"), 0);
  EXPECT_EQ(t.constante_ion('m', "Ca"), 0);
  EXPECT_EQ(t.constante_ion("MQ", "Ca"), 0);
  EXPECT_DOUBLE_EQ(t.constante_ion("Q", "SO4"), -2);
  // Slots run from 1 to 31; one step outside on either side gives an ion with a blank name.
  EXPECT_EQ(t.ion(0).nom, "");
  EXPECT_EQ(t.ion(32).nom, "");
}

TEST(IonTable, GrilleInitiale) {
  const GrilleTexte g = IonTable::grille_initiale();
  EXPECT_EQ(g.nb_colonnes(), 6);
  // One heading row and 31 ions. Cells are addressed column first, then row.
  EXPECT_EQ(g.nb_lignes(), 32);
  const char* entetes[] = {"espèce", "g/Mol", "charge", "Cond Mol.", "R[nm]", "coef-b"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(g.cellule(c, 0), entetes[c]);
  EXPECT_EQ(g.cellule(0, 31), "S2-");
  EXPECT_EQ(g.cellule(3, 16), "");  // Mn has no molar conductivity
}

struct CasCharge {
  const char* texte;
  int charge;
};

TEST(IonTable, ChargeArrondieALaLecture) {
  const CasCharge cas[] = {{"2.6", 3}, {"2,4", 2}, {"-1.7", -2}, {"", 0}, {"abc", 0}, {"+1", 1}};
  for (const CasCharge& c : cas) {
    SCOPED_TRACE(c.texte);
    GrilleTexte g = IonTable::grille_initiale();
    // Column 2 is the charge and row 9 the slot of Ca. "2,4" is understood although the separator
    // passed below is a point.
    g.ecrire(2, 9, c.texte);  // Ca
    IonTable t;
    t.lire_cond_specifique(g, '.');
    EXPECT_EQ(t.constante_ion('Q', "Ca"), c.charge);
  }
}

TEST(IonTable, LectureDeLaGrilleEditee) {
  GrilleTexte g = IonTable::grille_initiale();
  g.ecrire(0, 1, "  Zn  ");  // names are trimmed
  g.ecrire(1, 1, "65,38");   // either decimal mark
  g.ecrire(1, 2, "");        // a blank molar mass: the species is absent
  IonTable t;
  t.lire_cond_specifique(g, '.');
  EXPECT_EQ(t.indice_ion("Zn"), 1);
  EXPECT_EQ(t.indice_ion("Cl"), 0);
  EXPECT_DOUBLE_EQ(t.masse("Zn"), 65.38);
  // The mass is kept twice: as the number 65.38 and as the text that was typed, comma included.
  EXPECT_EQ(t.ion(1).masse_texte, "65,38");
  EXPECT_FALSE(t.ion(2).present());
  EXPECT_TRUE(t.ion(1).present());
}

// Reading replaces the whole table. Ca moves from slot 9 to slot 1, and Cl still counts as an ion
// without a molar mass.
TEST(IonTable, GrillePlusCourteVideLesAutresEmplacements) {
  GrilleTexte g(6, 3);
  g.ecrire(0, 1, "Ca");
  g.ecrire(1, 1, "40.08");
  g.ecrire(2, 1, "2");
  g.ecrire(0, 2, "Cl");
  IonTable t;
  t.lire_cond_specifique(g, '.');
  EXPECT_EQ(t.nb_ions(), 2);
  EXPECT_EQ(t.indice_ion("Ca"), 1);
  EXPECT_EQ(t.indice_ion("SO4"), 0);
  EXPECT_EQ(t.ion(3).nom, "");
}

TEST(IonTable, GrillePlusLongueLimiteeA31) {
  GrilleTexte g(6, 40);
  // Rows 1 to 39 are filled; X32 and those after it have no slot.
  for (int l = 1; l < 40; ++l) g.ecrire(0, l, "X" + std::to_string(l));
  IonTable t;
  t.lire_cond_specifique(g, '.');
  EXPECT_EQ(t.nb_ions(), 31);
  EXPECT_EQ(t.indice_ion("X31"), 31);
  EXPECT_EQ(t.indice_ion("X32"), 0);
}

TEST(IonTable, NomLimiteA80Caracteres) {
  GrilleTexte g(6, 2);
  std::string long_nom;
  // The limit counts characters, not bytes: 200 bytes go in, and a cut at 80 bytes would keep only
  // 40 characters.
  for (int i = 0; i < 100; ++i) long_nom += "é";
  g.ecrire(0, 1, long_nom);
  IonTable t;
  t.lire_cond_specifique(g, '.');
  const std::string& nom = t.ion(1).nom;
  EXPECT_EQ(nom.size(), 160u);  // 80 two-byte characters, none cut in half
}

}  // namespace
}  // namespace ionaris
