// One table of header spellings read by both readers of foreign tables: a
// header is recognised the same way in a text file and in a workbook.

#include <gtest/gtest.h>

#include <string>

#include "core/fichiers/import_banc.h"
#include "core/fichiers/tableur_banc.h"

namespace ionaris {
namespace {

struct Orthographe {
  const char* entete;
  const char* colonne;
};

// Headers as laboratories write them, unit included.
const Orthographe orthographes[] = {
    {"Calcium (mg/L)", "Ca"},
    {"Magnesium (mg/L)", "Mg"},
    {"Magnésium (mg/L)", "Mg"},
    {"Sodium [mg/l]", "Na"},
    {"Potassium (mg/L)", "K"},
    {"Chlorures (mg/L)", "Cl"},
    {"Sulfates (mg/L)", "SO4"},
    {"Hydrogénocarbonates (mg/L)", "HCO3"},
    {"Nitrates [mg/L]", "NO3"},
    {"Nitrites (mg/L)", "NO2"},
    {"Silice (mg/L)", "SiO2"},
    {"Fluor (mg/L)", "F"},
    {"Aluminium (µg/L)", "Al"},
    {"Manganèse (mg/L)", "Mn"},
    {"Ca", "Ca"},
    {"Mg [mg/L]", "Mg"},
};

// One spelling per table, so that two spellings of one column do not compete.
TEST(EntetesDesDeuxLecteurs, MemeColonneDansUnTexteEtDansUnClasseur) {
  int i = 0;
  for (const auto& o : orthographes) {
    SCOPED_TRACE(o.entete);
    const std::string valeur = std::to_string(11 + i++);
    test::BancImport texte;
    ASSERT_TRUE(texte.importer(std::string("Nom\t") + o.entete + "\r\nP1\t" + valeur + "\r\n").reussi);
    EXPECT_EQ(texte.cellule(o.colonne, 1), valeur) << "text import";

    test::BancTableur classeur;
    classeur.lire(classeur.classeur("e.xlsx", test::FeuilleEssai{"S", {{"Nom", o.entete}, {"P1", valeur}}}));
    EXPECT_EQ(classeur.cellule(o.colonne, 1), valeur) << "workbook";
  }
}

// The laboratory sheet whose major ions all carry their unit keeps them all.
TEST(EntetesDesDeuxLecteurs, IonsMajeursAvecUnitesDansUnClasseur) {
  test::BancTableur b;
  b.lire(b.classeur("labo.xlsx",
                    test::FeuilleEssai{"S",
                                       {{"Nom", "Calcium (mg/L)", "Magnesium (mg/L)", "Sodium [mg/l]",
                                         "Potassium (mg/L)", "Chlorures (mg/L)", "Sulfates (mg/L)",
                                         "Hydrogénocarbonates (mg/L)"},
                                        {"P1", "40", "12", "8", "1", "10", "22", "180"}}}));
  const char* attendu[][2] = {{"Ca", "40"}, {"Mg", "12"}, {"Na", "8"},    {"K", "1"},
                              {"Cl", "10"}, {"SO4", "22"}, {"HCO3", "180"}};
  for (const auto& [colonne, v] : attendu) EXPECT_EQ(b.cellule(colonne, 1), v) << colonne;
}

// A value in exponent notation with a lower-case "e", as a text cell of a
// workbook and as a field of a text table, reads at its size.
TEST(EntetesDesDeuxLecteurs, ExposantMinusculeDansLesDeuxLecteurs) {
  test::BancImport texte;
  ASSERT_TRUE(texte.importer("Nom\tNO2\tFer\r\nP1\t3.22555e-05\t1.5E-3\r\n").reussi);
  EXPECT_DOUBLE_EQ(lire_nombre(texte.cellule("NO2", 1), '.'), 3.22555e-05);
  EXPECT_DOUBLE_EQ(lire_nombre(texte.cellule("Fer", 1), '.'), 1.5e-3);

  test::BancTableur classeur;
  classeur.lire(classeur.classeur("e.xlsx", test::FeuilleEssai{"S", {{"Nom", "NO2", "Fer"},
                                                                     {"P1", "3.22555e-05", "1.5E-3"}}}));
  EXPECT_DOUBLE_EQ(lire_nombre(classeur.cellule("NO2", 1), '.'), 3.22555e-05);
  EXPECT_DOUBLE_EQ(lire_nombre(classeur.cellule("Fer", 1), '.'), 1.5e-3);
}

}  // namespace
}  // namespace ionaris
