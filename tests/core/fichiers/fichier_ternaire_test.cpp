// Ternary description files: the shipped ones read whole, a round trip equal field
// for field, legends in their own rows, quoted zone texts, missing sections, wild
// counts, and the name a save writes to.

#include "core/fichiers/fichier_ternaire.h"

#include <gtest/gtest.h>

#include "support/dossiers.h"

namespace ionaris::test {
namespace {

// Accepts whatever name it is given, so a quantity the table lacks cannot add a message or leave
// an old value in place. The test on missing sections passes a stricter predicate for that
// purpose.
const auto toutes_colonnes = [](const std::string&) { return true; };

// The expectation is not fatal: when the read fails, the path is printed, the description comes
// back as the reader left it, and the comparisons of the calling test still run.
DescriptionTernaire lire(const std::filesystem::path& p) {
  DescriptionTernaire d;
  EXPECT_TRUE(lire_ternaire(p, d, toutes_colonnes).has_value()) << p;
  return d;
}

TEST(FichierTernaire, ShippedFilesReadWhole) {
  for (const char* nom : {"facies_cations.ternaire.txt", "facies_anions.ternaire.txt"}) {
    const DescriptionTernaire d = lire(donnees_source() / "ternaires" / nom);
    EXPECT_EQ(d.lignes.nb_lignes(), 4) << nom;  // header + 3 lines
    EXPECT_EQ(d.zones.nb_lignes(), 5) << nom;   // header + 4 zones
    EXPECT_EQ(d.indices, (std::array<std::string, 3>{"2", "2", "2"})) << nom;
    EXPECT_EQ(d.lignes.cellule(cl_x2, 1), "275") << nom;
    EXPECT_EQ(d.zones.cellule(cz_signature, 3), "-A-B-C") << nom;
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(d.legendes.has_value());
    EXPECT_EQ(d.legendes->size(), 4u) << nom;
    EXPECT_FALSE(d.publication.empty()) << nom;
    EXPECT_FALSE(d.tirets) << nom;
  }
}

TEST(FichierTernaire, RoundTripIsEqualFieldForField) {
  DossierTemporaire dossier;
  DescriptionTernaire d;
  // The texts hold commas and double quotes, the characters that would split a comma-separated
  // field or end a quoted one if the writer did not protect them. The factor "10,5" below carries
  // a comma for the same reason.
  d.titre = "Titre, avec virgule";
  d.auteurs = "A. \"Auteur\"";
  // The empty middle line must survive, so a reader that stopped at or skipped blank lines would
  // fail here.
  d.publication = {"ligne 1", "", "ligne 3"};
  d.grandeurs = {"Ca", "Mg", "SiO2"};
  d.noms = {"Ca", "5 * Mg", "10 * SiO2"};
  d.indices = {"2", "3", "1"};
  d.facteurs = {"1", "5", "10,5"};
  d.diviseurs = {"1", "0", "2"};
  d.nombres = {"2", "4", "4"};
  d.epaisseur = "5";
  d.sans_echelle = true;
  d.taille = "30";
  d.tirets = false;
  d.lignes = table_lignes_vide(2);
  // In memory the cells are number, text and four coordinates, whereas in a "& points" line of the
  // file the text comes after the coordinates. Writer and reader therefore have to reverse each
  // other's reordering.
  const char* lignes[2][6] = {{"1", "x", "100", "200", "900", "850"},
                              {"2", "d, \"e\"", "500", "120", "500", "900"}};
  // Row 0 of the grid is the header, hence r + 1.
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 6; ++c) d.lignes.ecrire(c, r + 1, lignes[r][c]);
  d.zones = table_zones_vide(4);
  const char* zones[4][6] = {{"1", "+A+B", "4", "eau, \"douce\"", "120", "800"},
                             {"2", "+A-B", "3", "", "0", "0"},
                             {"3", "-A+B", "2", "g2", "0", "0"},
                             {"4", "-A-B", "1", "Ca HCO3", "700", "300"}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 6; ++c) d.zones.ecrire(c, r + 1, zones[r][c]);
  d.legendes = std::vector<std::string>{"un", "", "trois", ""};
  d.inverse = true;
  d.legende_x = "600";
  d.legende_y = "120";
  d.taille_legende = "20";

  const auto p1 = dossier / "a.ternaire.txt";
  ASSERT_TRUE(sauve_ternaire(p1, d));
  const DescriptionTernaire lu = lire(p1);
  EXPECT_EQ(lu, d);
  const auto p2 = dossier / "b.ternaire.txt";
  ASSERT_TRUE(sauve_ternaire(p2, lu));
  EXPECT_EQ(lire(p2), lu);
  // Comparing bytes as well as fields shows that saving a description just read gives the same
  // file again, so repeated saves do not drift.
  EXPECT_EQ(lire_octets(p1), lire_octets(p2));
}

// A legend's position in the vector is its group: row 2 of the grid goes to index 1 and row 5 to
// index 4. Empty rows in between are kept as empty strings, while those after the last filled one
// are dropped, so 5 entries come back from a grid of 31 rows.
TEST(FichierTernaire, LegendsComeBackToTheirOwnGroups) {
  GrilleTexte groupes(4, 31);
  groupes.ecrire(1, 2, "deux");
  groupes.ecrire(1, 5, "cinq");
  DescriptionTernaire d;
  d.legendes = legendes_a_ecrire(groupes);
  DossierTemporaire dossier;
  ASSERT_TRUE(sauve_ternaire(dossier / "l.ternaire.txt", d));
  const DescriptionTernaire lu = lire(dossier / "l.ternaire.txt");
  ASSERT_TRUE(lu.legendes.has_value());
  EXPECT_EQ(*lu.legendes, (std::vector<std::string>{"", "deux", "", "", "cinq"}));
}

TEST(FichierTernaire, MissingSectionsKeepWhatWasThere) {
  DossierTemporaire dossier;
  // The file has neither legends nor publication, its second quantity is one the predicate
  // refuses, and it announces one zone without describing it.
  ecrire_octets(dossier / "m.ternaire.txt",
                "& titre\r\nT\r\n& grandeurs\r\nCa\r\nXX\r\nMg\r\n& nombre\r\n1\r\n1\r\n1\r\n"
                "& points\r\n1.6,2.4,abc,-3.5,z\r\n");
  DescriptionTernaire d;
  d.grandeurs = {"a", "b", "c"};
  d.legendes = std::vector<std::string>{"garde"};
  d.publication = {"ancienne"};
  const auto existe = [](const std::string& n) { return n != "XX"; };
  const auto r = lire_ternaire(dossier / "m.ternaire.txt", d, existe);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->nom_fichier, "m.ternaire.txt");
  // Quantities are numbered from 1 in the message, and the refused name is quoted. The read still
  // succeeds, and slot 1 of the array keeps its earlier "b".
  EXPECT_EQ(r->messages, (std::vector<std::string>{"grandeur 2 non trouvée <XX>"}));
  EXPECT_EQ(d.grandeurs, (std::array<std::string, 3>{"Ca", "b", "Mg"}));
  // Unlike the legends, the publication is emptied when its section is absent.
  EXPECT_TRUE(d.publication.empty());
  EXPECT_EQ(d.legendes, std::optional<std::vector<std::string>>({"garde"}));
  // Rounded integers, non-numbers 0, the fifth field as text.
  EXPECT_EQ(d.lignes.ligne(1), (std::vector<std::string>{"1", "z", "2", "2", "0", "-4"}));
  EXPECT_EQ(d.zones.nb_lignes(), 1);  // a count of 1 but no "& surfaces" lines
}

TEST(FichierTernaire, WildCountsAreCutToTheFile) {
  DossierTemporaire dossier;
  // The first count does not fit a 32-bit integer, the second is negative and the third is far
  // beyond any integer type. Only an upper bound is checked, so that tables sized from the counts
  // alone would fail.
  ecrire_octets(dossier / "w.ternaire.txt",
                "& nombre\r\n99999999999\r\n-5\r\n1e300\r\n& points\r\n1,2,3,4,\r\n");
  DescriptionTernaire d;
  ASSERT_TRUE(lire_ternaire(dossier / "w.ternaire.txt", d, toutes_colonnes));
  EXPECT_LE(d.lignes.nb_lignes(), 10);
  EXPECT_LE(d.zones.nb_lignes(), 10);
}

TEST(FichierTernaire, AMissingFileChangesNothing) {
  DossierTemporaire dossier;
  DescriptionTernaire d;
  d.titre = "garde";
  EXPECT_FALSE(lire_ternaire(dossier / "absent.ternaire.txt", d, toutes_colonnes));
  // A directory is refused like a missing path.
  EXPECT_FALSE(lire_ternaire(dossier.chemin(), d, toutes_colonnes));
  EXPECT_EQ(d.titre, "garde");
}

TEST(FichierTernaire, SaveNameGainsTheExtensionOnlyWhenAbsent) {
  // The extension counts as present wherever it stands in the name, so the ".bak" name is left
  // alone, while a plain ".txt" is not enough and gains the whole suffix.
  const std::pair<const char*, const char*> cas[] = {
      {"/t/a", "/t/a.ternaire.txt"},
      {"/t/a.txt", "/t/a.txt.ternaire.txt"},
      {"/t/a.ternaire.txt", "/t/a.ternaire.txt"},
      {"/t/a.ternaire.txt.bak", "/t/a.ternaire.txt.bak"},
  };
  for (const auto& [nom, attendu] : cas) EXPECT_EQ(nom_sauvegarde_ternaire(nom), attendu) << nom;
}

TEST(FichierTernaire, ALineCountSizesBothTables) {
  // The expected zone counts follow (n + 2)² / 4 rounded down: 3 lines give 25 / 4, hence 6 zones,
  // and 5 lines give 49 / 4, hence 12.
  const std::pair<int, int> cas[] = {{0, 1}, {1, 2}, {2, 4}, {3, 6}, {4, 9}, {5, 12}};
  for (const auto& [n, z] : cas) {
    DescriptionTernaire d;
    // Filled beforehand to show that the zone table is emptied and not merely resized: this row
    // still exists for each count tried.
    d.zones.ecrire(cz_groupe, 1, "7");
    fixer_nombre_droites(d, n);
    EXPECT_EQ(d.nombres, (std::array<std::string, 3>{std::to_string(n), std::to_string(z),
                                                     std::to_string(z)}));
    EXPECT_EQ(d.lignes.nb_lignes(), n + 1);
    EXPECT_EQ(d.zones.nb_lignes(), z + 1);
    EXPECT_EQ(d.zones.cellule(cz_groupe, 1), "");
  }
}

}  // namespace
}  // namespace ionaris::test
