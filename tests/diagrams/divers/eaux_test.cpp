// The waters of the irrigation diagrams read from the table: which conductivity
// cells are taken, the one message for those left out, and the irrigation lines.
#include "diagrams/Graph_divers_eaux.h"

#include <gtest/gtest.h>

#include "core/table/Document.h"

namespace ionaris {
namespace {

TEST(EauxIrrigation, ConductivityCells) {
  struct Cas {
    const char* cellule;
    std::optional<double> valeur;
  };
  // Point and comma are both read as decimal marks even though '.' is passed, and only the part
  // before a bar counts ("612 | 3" gives 612). The rest of the cell must be a number to its end,
  // so a unit or a second point refuses it, as do inf and nan. Negative and zero values are
  // returned: leaving them out is the work of lire_eaux_irrigation.
  const Cas cas[] = {
      {"450", 450},        {" 450.5 ", 450.5}, {"450,5", 450.5},      {"1.2e3", 1200},
      {"612 | 3", 612},    {"-12", -12},       {"0", 0},              {"", std::nullopt},
      {"  ", std::nullopt}, {"n.a.", std::nullopt}, {"<5", std::nullopt}, {"12 mS", std::nullopt},
      {"inf", std::nullopt}, {"nan", std::nullopt}, {"1.2.3", std::nullopt},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cellule);
    EXPECT_EQ(conductivite_cellule(c.cellule, '.'), c.valeur);
  }
}

// Five analyses: two usable, then a text, a negative and a zero conductivity.
Document table_irrigation() {
  Document doc;
  AnalysisTable& t = doc.table;
  // Row 0 holds the headers, so six analyses need seven rows and are written from row 1.
  t.fixer_nb_lignes(7);
  t.nb_analyses = 6;
  const char* noms[] = {"Nom", "c25°C", "cCALC", "Ca", "Mg", "Na", "K"};
  // P6 serves two tests at once: its empty cCALC is refused only when the computed conductivity is
  // chosen, and its zero Ca and Mg leave the SAR without a divisor.
  const char* lignes[][7] = {{"F1", "450", "430", "80", "12", "46", "3.9"},
                             {"Mer", "50000", "52000", "400", "1290", "10770", "380"},
                             {"P3", "abc", "300", "40", "5", "10", "1"},
                             {"P4", "-12", "300", "40", "5", "10", "1"},
                             {"P5", "0", "300", "40", "5", "10", "1"},
                             {"P6", "300", "", "0", "0", "10", "1"}};
  // Columns are found by name, so the order of noms need not be that of the table.
  for (int l = 0; l < 6; ++l)
    for (int c = 0; c < 7; ++c) t.ecrire(t.indice_colonne_silencieux(noms[c]), l + 1, lignes[l][c]);
  return doc;
}

TEST(EauxIrrigation, UnusableConductivitiesAreLeftOutAndListedOnce) {
  const Document doc = table_irrigation();
  const IonTable ions;
  const EauxIrrigation e = lire_eaux_irrigation(doc.table, ions, SourceConductivite::mesuree, '.');
  ASSERT_EQ(e.eaux.size(), 3u);
  // ligne keeps the table row, not the position in the list: the third water kept is row 6, since
  // rows 3 to 5 were refused.
  EXPECT_EQ(e.eaux[0].ligne, 1);
  EXPECT_EQ(e.eaux[1].ligne, 2);
  EXPECT_EQ(e.eaux[2].ligne, 6);
  // F1 in meq/L has Ca 3.992, Mg 0.987, Na 2.001 and K 0.100. The SAR is 2.001 / √((3.992 + 0.987)
  // / 2) = 1.268. The sodium percentage counts K with Na: 2.101 / 7.080 = 29.67 %.
  EXPECT_NEAR(e.eaux[0].sar, 1.268080339, 1e-8);
  EXPECT_NEAR(e.eaux[0].grandeur(GrandeurSodium::na), 29.669593172, 1e-8);
  EXPECT_NEAR(e.eaux[0].grandeur(GrandeurSodium::esp), 0.606714999, 1e-8);
  ASSERT_EQ(e.refusees.size(), 3u);
  const std::string m = message_conductivites_refusees(e.refusees, SourceConductivite::mesuree, nullptr);
  // The message quotes the cell as it was typed, between angle brackets, so the user can find it
  // in the table.
  EXPECT_NE(m.find("La valeur <abc> de conductivité à 25°C n'est pas exploitable \n pour l'échantillon 3\n"),
            std::string::npos) << m;
  EXPECT_NE(m.find("La valeur <-12> de conductivité à 25°C n'est pas exploitable \n pour l'échantillon 4\n"),
            std::string::npos) << m;
  // Zero has its own sentence, without the quoted cell, whereas a negative value shares the
  // wording of a text.
  EXPECT_NE(m.find(" la conductivité est nulle pour l'échantillon n°5 ce qui pose un problème..."),
            std::string::npos) << m;
  EXPECT_NE(m.find(" il faut une valeur numérique dans la colonne c25°C ou choisir la conductivité calculée"),
            std::string::npos) << m;
  EXPECT_NE(m.find("3 analyse(s) laissée(s) hors du diagramme."), std::string::npos) << m;
  // No refusal gives an empty string, so a caller can use the text itself to decide whether there
  // is anything to report.
  EXPECT_EQ(message_conductivites_refusees({}, SourceConductivite::mesuree, nullptr), "");

  // The computed conductivity: only the analysis with an empty cCALC is left out.
  const EauxIrrigation c = lire_eaux_irrigation(doc.table, ions, SourceConductivite::calculee, '.');
  // Rows 3 to 5 come back because only the chosen column is judged: their measured values no
  // longer matter once cCALC is read.
  ASSERT_EQ(c.eaux.size(), 5u);
  EXPECT_DOUBLE_EQ(c.eaux[0].conductivite, 430);
  ASSERT_EQ(c.refusees.size(), 1u);
  EXPECT_EQ(c.refusees[0].ligne, 6);
}

TEST(EauxIrrigation, ALongListNamesTheFirstAndCountsTheRest) {
  std::vector<ConductiviteRefusee> r;
  // With 25 refusals the first 20 are named and the other 5 only counted, while the closing total
  // still says 25. The line break in the searched text ends the number, so 20 cannot match a
  // longer one.
  for (int l = 1; l <= 25; ++l) r.push_back({l, "x", false});
  const std::string m = message_conductivites_refusees(r, SourceConductivite::mesuree, nullptr);
  EXPECT_NE(m.find("pour l'échantillon 20\n"), std::string::npos);
  EXPECT_EQ(m.find("pour l'échantillon 21\n"), std::string::npos);
  EXPECT_NE(m.find("... et 5 autres analyses de même."), std::string::npos) << m;
  EXPECT_NE(m.find("25 analyse(s)"), std::string::npos) << m;
}

TEST(EauxIrrigation, IrrigationLines) {
  const Document doc = table_irrigation();
  const IonTable ions;
  const EauxIrrigation e = lire_eaux_irrigation(doc.table, ions, SourceConductivite::mesuree, '.');
  const int nom = doc.table.indice_colonne_silencieux("Nom");
  // Fields are separated by tabs: name, conductivity, SAR, sodium percentage, ESP, Riverside class
  // and Wilcox quality. A value that cannot be given leaves its field empty but keeps its tab, so
  // the later columns stay in place. P6 has no Ca or Mg, which makes its sodium share 100.00.
  const char* attendues[] = {
      "F1\t450\t1.27\t29.67\t0.61\tC2-S1\tExcellente",
      "Mer\t50000\t59.00\t79.13\t46.17\tC4-S4\tMauvaise",
      // Without Ca and Mg the SAR, the ESP and the Riverside class cannot be given.
      "P6\t300\t\t100.00\t\t\tMauvaise",
  };
  ASSERT_EQ(e.eaux.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(ligne_irrigation(doc.table, nom, e.eaux[i]), attendues[i]);
}

}  // namespace
}  // namespace ionaris
