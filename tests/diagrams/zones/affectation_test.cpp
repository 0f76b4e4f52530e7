// Zone assignment over a table: one water inside each zone of the shipped
// classifications, the rows that cannot be placed, symmetry, the questions of the
// zone panel, and the detection that sizes the zone table.

#include <gtest/gtest.h>

#include "../piper/piper_aide.h"
#include "diagrams/ternaire_valeurs.h"
#include "diagrams/zones_commandes.h"
#include "diagrams/zones_ternaires.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"
#include "core/base/messages_programme.h"

namespace ionaris::test {
namespace {

// Runs the zone commands on small tables and reads the results back from the group column, the
// result object and the scripted dialogue. A test loads a shipped classification or draws its own
// lines, adds waters as rows counted from 1, and calls either the silent batch or the command that
// asks first. The batch turns a row into a point, the point into a zone, and the zone into the
// group written in the row. Detection goes the other way: it scans the triangle and rebuilds the
// zone table that the assignment reads. The description is changed in place by detection, so a
// test that needs the former state copies it first.
DescriptionTernaire classification(const char* nom) {
  DescriptionTernaire d;
  EXPECT_TRUE(lire_ternaire(donnees_source() / "ternaires" / nom, d,
                            [](const std::string&) { return true; }));
  return d;
}

Document table_vide() {
  Document doc;
  doc.nouveau_tableau({});
  return doc;
}

// The column is looked up by its heading, so the helper does not depend on where the group stands
// in the table. The group comes back as text, which is why the tests compare with "1" and not 1.
std::string groupe(const Document& doc, int r) {
  return doc.table.cellule(doc.table.indice_colonne_silencieux("Groupe"), r);
}

TEST(AffecterZones, EveryZoneOfTheShippedClassificationsHoldsItsWater) {
  struct Cas {
    const char* fichier;
    Eau eau;
    const char* groupe;
  };
  // In the cation rows a share above one half decides the zone: 8 of 10 is a corner zone, while 4,
  // 3 and 3 of 10 leave no ion dominant and give the middle zone "4". The fifth row stays close to
  // that limit, with Ca at 0.55 of a sum of 1, and must still be "1".
  const Cas cas[] = {
      {"facies_cations.ternaire.txt", {{"Ca", 8}, {"Na", 1}, {"Mg", 1}}, "1"},
      {"facies_cations.ternaire.txt", {{"Ca", 1}, {"Na", 8}, {"Mg", 1}}, "2"},
      {"facies_cations.ternaire.txt", {{"Ca", 1}, {"Na", 1}, {"Mg", 8}}, "3"},
      {"facies_cations.ternaire.txt", {{"Ca", 4}, {"Na", 3}, {"Mg", 3}}, "4"},
      {"facies_cations.ternaire.txt", {{"Ca", 0.55}, {"Na", 0.2}, {"Mg", 0.25}}, "1"},
      {"facies_anions.ternaire.txt", {{"HCO3", 6}, {"Cl", 2}, {"SO4", 1}}, "1"},
      {"facies_anions.ternaire.txt", {{"HCO3", 1}, {"Cl", 6}, {"SO4", 2}}, "2"},
      {"facies_anions.ternaire.txt", {{"HCO3", 1}, {"Cl", 2}, {"SO4", 6}}, "3"},
      {"facies_anions.ternaire.txt", {{"HCO3", 3}, {"Cl", 3}, {"SO4", 3}}, "4"},
  };
  for (const Cas& c : cas) {
    const DescriptionTernaire d = classification(c.fichier);
    // A fresh table for each case puts the water in row 1 and makes the count of its group exactly
    // 1.
    Document doc = table_vide();
    ajouter_eau(doc, c.eau, "");
    const IonTable ions;
    const ResultatAffectation r = affecter_zones_lot(doc.table, d, ions, '.');
    EXPECT_EQ(groupe(doc, 1), c.groupe) << c.fichier << " " << c.eau.begin()->second;
    // at() throws when the group has no entry, so a water counted under another group fails here
    // as well.
    EXPECT_EQ(r.par_groupe.at(c.groupe), 1);
  }
}

// Mirroring is a matter of display: the drawn point moves, the zone must not. The test checks this
// first on single rows, then through the batch with the flag set in the description.
TEST(AffecterZones, SymmetryDoesNotMoveAWaterToAnotherZone) {
  DescriptionTernaire d = classification("facies_cations.ternaire.txt");
  Document doc = table_vide();
  ajouter_eau(doc, {{"Ca", 8}, {"Na", 1}, {"Mg", 1}});
  ajouter_eau(doc, {{"Ca", 1}, {"Na", 8}, {"Mg", 1}});
  const IonTable ions;
  const ColonnesTernaire c = colonnes_ternaire(doc.table, d, ions);
  for (int l = 1; l <= 2; ++l) {
    const auto droit = place_ternaire(doc.table, c, l, '.', false);
    const auto miroir = place_ternaire(doc.table, c, l, '.', true);
    // Both results can be empty for a row that has no place, so they are checked before being
    // dereferenced.
    ASSERT_TRUE(droit && miroir);
    // The mirror axis is x = 500 on a width of 1000: a point drawn at 200 goes to 800, and y plays
    // no part.
    EXPECT_DOUBLE_EQ(miroir->affichee.x, 1000 - droit->affichee.x);
    EXPECT_EQ(miroir->zone, droit->zone);
  }
  // The two waters lie in opposite corners on purpose. If the batch tested the mirrored point
  // without turning it back, the groups "1" and "2" would come out swapped.
  d.inverse = true;
  affecter_zones_lot(doc.table, d, ions, '.');
  EXPECT_EQ(groupe(doc, 1), "1");
  EXPECT_EQ(groupe(doc, 2), "2");
}

TEST(AffecterZones, RowsThatCannotBePlacedKeepTheirGroupAndAreNamedOnce) {
  DescriptionTernaire d = classification("facies_cations.ternaire.txt");
  Document doc = table_vide();
  ajouter_eau(doc, {{"Ca", 8}, {"Na", 1}, {"Mg", 1}}, "7");
  ajouter_eau(doc, {}, "8");                                        // sum 0
  ajouter_eau(doc, {{"Ca", 1}, {"Na", -5}, {"Mg", 1}}, "9");        // sum below 0
  ajouter_eau(doc, {{"Mg", 1}}, "6");
  for (const char* ion : {"Ca", "Na"})  // overflows once multiplied
    doc.table.ecrire(doc.table.indice_colonne_silencieux(ion), 4, "1E308");
  // Equal factors cancel in the shares, so row 1 keeps 80, 10 and 10 percent and its zone. In row
  // 4 the product 1E308 x 1E10 exceeds the range of a double, which makes the sum infinite.
  d.facteurs = {"1E10", "1E10", "1E10"};
  const IonTable ions;
  // No answer is scripted, yet the assignment goes ahead, as the new group of row 1 shows.
  InteractionScriptee ui;
  const ResultatAffectation r = affecter_zones(doc.table, d, ions, '.', ui, nullptr);
  // Row 1 had "7" and is overwritten, while the three rows without a place keep the group they
  // came with.
  EXPECT_EQ(groupe(doc, 1), "1");
  EXPECT_EQ(groupe(doc, 2), "8");
  EXPECT_EQ(groupe(doc, 3), "9");
  EXPECT_EQ(groupe(doc, 4), "6");
  EXPECT_EQ(r.exclues, (std::vector<int>{2, 3, 4}));
  // One message lists the three rows together instead of one message per row.
  ASSERT_EQ(ui.informations.size(), 1u);
  EXPECT_NE(ui.informations[0].find(" 2, 3, 4"), std::string::npos) << ui.informations[0];

  // A unit that divides by the molar mass of a column that has none.
  d.grandeurs[2] = "TDS";
  d.indices[2] = "3";
  const ResultatAffectation sans_masse = affecter_zones_lot(doc.table, d, ions, '.');
  // Row 1, placed a moment ago, is now excluded too, because the missing molar mass concerns the
  // column and not a single row. No group is counted.
  EXPECT_EQ(sans_masse.exclues.size(), 4u);
  EXPECT_TRUE(sans_masse.par_groupe.empty());
}

TEST(AffecterZones, OutsideEveryZoneIsGroupThirty) {
  DescriptionTernaire d = classification("facies_cations.ternaire.txt");
  // The count includes row 0, which is not a zone, so 3 keeps the zone rows 1 and 2. The water has
  // 8 of 10 parts Mg and its signature is no longer in the table.
  d.zones.fixer_nb_lignes(3);  // only the Ca and Na zones are left
  Document doc = table_vide();
  ajouter_eau(doc, {{"Ca", 1}, {"Na", 1}, {"Mg", 8}});
  affecter_zones_lot(doc.table, d, IonTable(), '.');
  EXPECT_EQ(groupe(doc, 1), "30");
}

TEST(CommandesZones, OneZoneOrNoneOnlySaysSo) {
  DescriptionTernaire d = classification("facies_cations.ternaire.txt");
  // Counts are kept as text in the description. With a single zone the three commands must stop
  // before doing anything, each with its own sign of refusal: -1, false, and a result whose fait
  // is false.
  d.nombres[1] = "1";
  Document doc = table_vide();
  ajouter_eau(doc, {{"Ca", 8}, {"Na", 1}, {"Mg", 1}}, "5");
  InteractionScriptee ui;
  EXPECT_EQ(detecter_surfaces(d, ui, nullptr, nullptr), -1);
  EXPECT_FALSE(colorer_surfaces(d, ui, nullptr, nullptr));
  EXPECT_FALSE(affecter_zones(doc.table, d, IonTable(), '.', ui, nullptr).fait);
  // One identical message per command, in the order of the calls.
  EXPECT_EQ(ui.informations, std::vector<std::string>(3, std::string(avis::une_seule_zone.francais)));
  EXPECT_EQ(groupe(doc, 1), "5");
}

TEST(CommandesZones, NoToTheQuestionChangesNothing) {
  DescriptionTernaire d = classification("facies_cations.ternaire.txt");
  const DescriptionTernaire avant = d;
  Document doc = table_vide();
  ajouter_eau(doc, {{"Ca", 8}, {"Na", 1}, {"Mg", 1}}, "5");
  InteractionScriptee ui;
  // One answer for each command, used in the order the questions come.
  ui.reponses = {'N', 'N'};
  EXPECT_EQ(detecter_surfaces(d, ui, nullptr, nullptr), -1);
  EXPECT_FALSE(affecter_zones(doc.table, d, IonTable(), '.', ui, nullptr).fait);
  // The whole description is compared, so a zone table or a count touched before the question was
  // answered would show up.
  EXPECT_EQ(d, avant);
  EXPECT_EQ(groupe(doc, 1), "5");
  ASSERT_EQ(ui.questions.size(), 2u);
  EXPECT_EQ(ui.questions[0].entete, " Détection automatique des surfaces élémentaires");
  EXPECT_EQ(ui.questions[1].entete, " Affectation automatique des points aux différentes zones");
}

// Stands in for the screen: it counts the marked points and, for each group, the coloured ones.
// The commands also accept a null painter, as the other tests do.
class Peintre : public PeintreSurfaces {
 public:
  int marques = 0;
  std::map<std::string, int> couleurs;
  void marquer(int, int) override { ++marques; }
  void colorer(int, int, const std::string& g) override { ++couleurs[g]; }
};

TEST(CommandesZones, DetectionRebuildsTheTableAndSetsTheCounts) {
  DescriptionTernaire d = classification("facies_cations.ternaire.txt");
  InteractionScriptee ui;
  Peintre peintre;
  EXPECT_EQ(detecter_surfaces(d, ui, nullptr, &peintre), 4);
  EXPECT_EQ(d.nombres[1], "4");
  EXPECT_EQ(d.nombres[2], "4");
  // Four surfaces and row 0.
  ASSERT_EQ(d.zones.nb_lignes(), 5);
  // Sorted signatures, groups counting down.
  const char* attendues[4][3] = {
      {"+A-B+C", "4", "g4"}, {"-A+B+C", "3", "g3"}, {"-A-B+C", "2", "g2"}, {"-A-B-C", "1", "g1"}};
  // '+' sorts before '-', so "+A-B+C" comes first and "-A-B-C" last. Groups run the other way: row
  // j gets 4 - j + 1, so row 1 has "4" and row 4 has "1".
  for (int j = 1; j <= 4; ++j) {
    EXPECT_EQ(d.zones.cellule(cz_signature, j), attendues[j - 1][0]);
    EXPECT_EQ(d.zones.cellule(cz_groupe, j), attendues[j - 1][1]);
    EXPECT_EQ(d.zones.cellule(cz_texte, j), attendues[j - 1][2]);
  }
  EXPECT_GT(peintre.marques, 80000);
  EXPECT_EQ(peintre.couleurs.size(), 4u);
  // "30" is the group of a point that matches no row. Its absence shows that the coloured points
  // all found their signature in the rebuilt table.
  EXPECT_EQ(peintre.couleurs.count("30"), 0u);
  EXPECT_TRUE(ui.a_dit("nombre de surfaces élémentaires détectées = 4"));

  // Saved and read back, the file brings every zone back.
  DossierTemporaire dossier;
  ASSERT_TRUE(sauve_ternaire(dossier / "d.ternaire.txt", d));
  DescriptionTernaire lu;
  ASSERT_TRUE(lire_ternaire(dossier / "d.ternaire.txt", lu, [](const std::string&) { return true; }));
  // The row counts must agree first, otherwise the loop below would compare cells that one of the
  // tables does not have.
  ASSERT_EQ(lu.zones.nb_lignes(), d.zones.nb_lignes());
  for (int j = 1; j < d.zones.nb_lignes(); ++j)
    for (int c = cz_n; c <= cz_texte; ++c) EXPECT_EQ(lu.zones.cellule(c, j), d.zones.cellule(c, j));
}

TEST(CommandesZones, MoreThanThirtySurfacesAreReportedAndNoGroupPassesThirty) {
  DescriptionTernaire d;
  fixer_nombre_droites(d, 11);
  // Eleven lines across the triangle in three directions: many surfaces.
  const int lignes[11][4] = {{0, 400, 1000, 410},  {0, 600, 1000, 620},  {0, 780, 1000, 760},
                            {300, 900, 600, 120}, {450, 900, 750, 120}, {600, 900, 900, 130},
                            {700, 900, 400, 120}, {550, 900, 250, 120}, {400, 900, 100, 130}, {0, 300, 1000, 310},
                            {0, 700, 1000, 690}};
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 4; ++c) d.lignes.ecrire(cl_x1 + c, r + 1, std::to_string(lignes[r][c]));
  InteractionScriptee ui;
  const int k = detecter_surfaces(d, ui, nullptr, nullptr);
  // The checks that follow mean something only above the limit of 30, so the test stops here if
  // the lines give fewer surfaces.
  ASSERT_GT(k, 30);
  EXPECT_TRUE(ui.a_dit("(" + std::to_string(k) + ")"));
  // Group numbers count down from the number of surfaces and are cut at 30: with 31 surfaces, rows
  // 1 and 2 would both have 30.
  for (int j = 1; j < d.zones.nb_lignes(); ++j) EXPECT_LE(std::stoi(d.zones.cellule(cz_groupe, j)), 30);
}

TEST(CommandesZones, AltClickFindsTheZoneRowMirroredBack) {
  DescriptionTernaire d = classification("facies_cations.ternaire.txt");
  EXPECT_EQ(rang_zone_sous(d, 100, 880), 1);  // Ca corner
  EXPECT_EQ(rang_zone_sous(d, 900, 880), 2);  // Na corner
  EXPECT_EQ(rang_zone_sous(d, 500, 300), 3);  // Mg apex
  EXPECT_EQ(rang_zone_sous(d, 500, 640), 4);  // the middle
  // The same click now lands on the mirrored drawing: x = 100 is turned back to 1000 - 100 = 900,
  // which is the Na corner, row 2.
  d.inverse = true;
  EXPECT_EQ(rang_zone_sous(d, 100, 880), 2);
  EXPECT_EQ(x_non_miroir(d, 100), 900);
}

TEST(PreparerTableTernaire, EmptyGroupsBecomeOneAndLabelsAreShownWhenNoneWere) {
  Document doc = table_vide();
  ajouter_eau(doc, {{"Ca", 1}}, "");
  ajouter_eau(doc, {{"Ca", 1}}, "4");
  preparer_table_ternaire(doc.table);
  EXPECT_EQ(groupe(doc, 1), "1");
  EXPECT_EQ(groupe(doc, 2), "4");
  const int cp = doc.table.indice_colonne_silencieux("Piper");
  EXPECT_EQ(doc.table.cellule(cp, 1), "CA");
  // Row 2 now has a label and row 1 none. A single label is enough for the second call to leave
  // the blanks alone.
  doc.table.ecrire(cp, 2, "L");
  doc.table.ecrire(cp, 1, "");
  preparer_table_ternaire(doc.table);
  EXPECT_EQ(doc.table.cellule(cp, 1), "");
}

}  // namespace
}  // namespace ionaris::test
