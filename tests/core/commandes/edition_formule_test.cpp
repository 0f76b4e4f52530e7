// Typed values: numbers, expressions, the mmol/L shorthand, text kept as typed.

#include <gtest/gtest.h>

#include "core/chimie/IonTable.h"
#include "core/commandes/edition_formule.h"

namespace ionaris::test {
namespace {

// When stocke is false, attendu is not compared: the test checks the message built from tape
// instead.
struct CasSaisie {
  const char* tape;
  const char* colonne;
  bool stocke;
  const char* attendu;  // with "." as separator
};

TEST(TraiteFormule, CalculeCeQuIlMontre) {
  const IonTable ions('.');
  const double masse_ca = ions.ion(ions.indice_ion("Ca")).masse_molaire;
  ASSERT_GT(masse_ca, 40);
  // The expected text is computed from the table's own molar mass, so "2m" keeps matching if that
  // value is refined. The string must outlive the cases below, which hold a pointer into it.
  const std::string deux_mmol_ca = nombre_court(2 * masse_ca, '.');
  const CasSaisie cas[] = {
      {"10-2+3", "Ca", true, "11"},
      {"8/2*2", "Ca", true, "8"},
      {"-5+3", "Ca", true, "-2"},
      {"1E-3", "Ca", true, "0.001"},
      {"1+2*3", "Ca", true, "7"},
      {"10/4", "Ca", true, "2.5"},
      {"-5", "Ca", true, "-5"},
      {"2-3*4+10/5", "Ca", true, "-8"},
      {"  12,5 ", "Ca", true, "12.5"},
      {"0.1+0.2", "Ca", true, "0.3"},
      {"2.5E+2", "Ca", true, "250"},
      {"3.2e-05", "Ca", true, "3.2E-05"},
      {"--4", "Ca", true, "4"},
      {"2m", "Ca", true, deux_mmol_ca.c_str()},
      {"2M", "Ca", true, deux_mmol_ca.c_str()},
      {"1.5m", "pH", true, "1.5"},  // no molar mass: the number itself
      // Not numbers: stored as typed.
      {"n.m.", "Ca", true, "n.m."},
      {"<0.02", "Ca", true, "<0.02"},
      {"n.d.", "Ca", true, "n.d."},
      {"-", "Ca", true, "-"},
      {"12/05/2020", "Ca", true, "12/05/2020"},
      {"1+1m", "Ca", true, "1+1m"},
      {"calcaire", "Ca", true, "calcaire"},
      // Shaped like an expression but not one: a message, nothing stored.
      {"5+", "Ca", false, ""},
      {"1..2", "Ca", false, ""},
      {"2E", "Ca", false, ""},
      {"*3", "Ca", false, ""},
      {"1/0", "Ca", false, ""},
  };
  for (const CasSaisie& c : cas) {
    const ValeurSaisie v = traite_formule(c.tape, c.colonne, ions, '.');
    EXPECT_EQ(v.a_stocker, c.stocke) << c.tape;
    // A stored value comes without a message. A refused one quotes the text as typed, so "5+"
    // gives "Nombre <5+> non valide".
    if (c.stocke) {
      EXPECT_EQ(v.texte, c.attendu) << c.tape;
      EXPECT_TRUE(v.message.empty()) << c.tape;
    } else {
      EXPECT_EQ(v.message, "Nombre <" + std::string(c.tape) + "> non valide");
    }
  }
}

TEST(TraiteFormule, EcritAvecLeSeparateurDuSysteme) {
  const IonTable ions(',');
  EXPECT_EQ(traite_formule("10/4", "Mg", ions, ',').texte, "2,5");
  // A point is still read as the decimal mark when the separator is a comma; the result alone
  // changes, 1.25*2 giving "2,5". The next check wants negative zero written without its sign.
  EXPECT_EQ(traite_formule("1.25*2", "Mg", ions, ',').texte, "2,5");
  EXPECT_EQ(nombre_court(-0.0, ','), "0");
}

}  // namespace
}  // namespace ionaris::test
