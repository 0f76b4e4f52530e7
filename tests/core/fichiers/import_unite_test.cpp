// Concentrations of imported tables to mg/L.

#include "core/fichiers/import_unite.h"

#include <gtest/gtest.h>

#include "core/chimie/IonTable.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {
namespace {

// Checks the conversion of single cells from meq/L or mmol/L to mg/L. A ConversionUnite is built
// from a unit, a table that says where the ion columns lie, an IonTable with charges and molar
// masses, and the decimal mark for the result. A cell is converted only if its column lies in the
// ion block and its name is a species with a molar mass; otherwise its text comes back unchanged.
struct Cas {
  UniteImport unite;
  const char* colonne;
  const char* cellule;
  const char* attendu;
};

AnalysisTable table_complete() {
  AnalysisTable t;
  t.complement_initialisation({});
  return t;
}

TEST(ConvertirUnite, TableDeValeurs) {
  AnalysisTable table = table_complete();
  IonTable ions('.');
  // In meq/L the value is multiplied by the molar mass and divided by the size of the charge: 3 of
  // PO4 is 3 × 94.97 / 3 = 94.970. In mmol/L there is no division, and a charge of 0 is treated
  // the same way. In mg/L the text is left alone, so a zero is not emptied.
  const Cas cas[] = {
      {UniteImport::meq_L, "Ca", "2", "40.080"},     // charge +2, 40.08 g/mol
      {UniteImport::meq_L, "Ca", "0", ""},           // zero empties the cell
      {UniteImport::meq_L, "Ca", "n.d.", ""},        // not a number reads 0
      {UniteImport::meq_L, "Ca", "<0.5", "10.020"},  // the detection limit itself
      {UniteImport::meq_L, "Ca", "1,5", "30.060"},   // decimal comma
      {UniteImport::meq_L, "SO4", "1", "48.030"},    // charge -2
      {UniteImport::meq_L, "PO4", "3", "94.970"},    // charge -3
      {UniteImport::meq_L, "Fer", "3", "55.850"},    // charge +3; four significant digits
      {UniteImport::meq_L, "SiO2", "1", "60.080"},   // charge 0: mmol/L
      {UniteImport::meq_L, "Li+", "1", "6.941"},
      {UniteImport::meq_L, "TOC", "5", "5"},     // outside the ion block
      {UniteImport::meq_L, "H4SiO4", "1", "1"},  // after "SiO2": outside
      {UniteImport::meq_L, "Balance", "2", "2"},
      {UniteImport::mmol_L, "Ca", "1", "40.080"},
      {UniteImport::mmol_L, "SO4", "1", "96.060"},
      {UniteImport::mmol_L, "Ca", "0", ""},
      {UniteImport::mg_L, "Ca", "2", "2"},
      {UniteImport::mg_L, "Ca", "0", "0"},
  };
  for (const auto& c : cas) {
    ConversionUnite conv(c.unite, table, ions, '.');
    int col = table.indice_colonne_silencieux(c.colonne);
    // The silent lookup reports a missing column by a negative index, which must not reach the
    // conversion.
    ASSERT_GE(col, 0) << c.colonne;
    EXPECT_EQ(conv.convertir_unite(c.cellule, col, c.colonne), c.attendu)
        << texte_unite(c.unite) << " " << c.colonne << " " << c.cellule;
  }
}

TEST(ConvertirUnite, SeparateurDecimalDuSysteme) {
  AnalysisTable table = table_complete();
  IonTable ions(',');
  ConversionUnite conv(UniteImport::meq_L, table, ions, ',');
  int col = table.indice_colonne_silencieux("Ca");
  EXPECT_EQ(conv.convertir_unite("2", col, "Ca"), "40,080");
  // The mark given to the conversion governs the result, not the input: "0.5" is still read as one
  // half.
  EXPECT_EQ(conv.convertir_unite("0.5", col, "Ca"), "10,020");
}

TEST(ConvertirUnite, BlocDesIonsParPosition) {
  AnalysisTable table = table_complete();
  IonTable ions('.');
  // A column inserted by hand inside the block converts only when it is a species.
  int ca = table.indice_colonne_silencieux("Ca");
  table.grille.inserer_colonne(ca + 1);
  table.ecrire(ca + 1, 0, "Zn");
  ConversionUnite conv(UniteImport::meq_L, table, ions, '.');
  EXPECT_FALSE(conv.convertit(ca + 1, "Zn"));
  EXPECT_EQ(conv.convertir_unite("2", ca + 1, "Zn"), "2");
  // Without an ion block (a bare reset table) nothing converts.
  AnalysisTable nue;
  ConversionUnite sans_bloc(UniteImport::meq_L, nue, ions, '.');
  // The name "Ca" is not enough by itself; the position has to lie in an ion block too.
  EXPECT_FALSE(sans_bloc.convertit(20, "Ca"));
}

TEST(ConvertirUnite, EspeceSansMasseMolaireLaissee) {
  AnalysisTable table = table_complete();
  IonTable ions('.');
  GrilleTexte g = IonTable::grille_initiale();
  // Row 0 holds the titles. Blanking column 1 of the Ca row takes away its molar mass, and the
  // edited grid is then read back into the ion table.
  for (int l = 1; l < g.nb_lignes(); ++l)
    if (g.cellule(0, l) == "Ca") g.ecrire(1, l, "");
  ions.lire_cond_specifique(g, '.');
  ConversionUnite conv(UniteImport::meq_L, table, ions, '.');
  // Without a molar mass the value stays as typed; it is neither set to 0 nor emptied.
  EXPECT_EQ(conv.convertir_unite("2", table.indice_colonne_silencieux("Ca"), "Ca"), "2");
}

TEST(UniteDepuisTexte, ValeursDeLaLigneUnit) {
  EXPECT_EQ(unite_depuis_texte("mg/L"), UniteImport::mg_L);
  EXPECT_EQ(unite_depuis_texte("meq/L"), UniteImport::meq_L);
  EXPECT_EQ(unite_depuis_texte("mmol/L"), UniteImport::mmol_L);
  // The match is exact in case and length: "meq/l" is refused, and so is a valid unit followed by
  // more text.
  for (const char* s : {"", "MEQ/L", "meq/l", "mg/L, ppm", "ppm"})
    EXPECT_FALSE(unite_depuis_texte(s)) << s;
}

}  // namespace
}  // namespace ionaris
