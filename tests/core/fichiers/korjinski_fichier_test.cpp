// Mineral table files: written and read back whole with their colours; a file
// without the header, a table over the limit, decimal commas and formulas.

#include "core/fichiers/korjinski_fichier.h"

#include <gtest/gtest.h>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/texte_fichier.h"
#include "core/table/Document.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

// The French texts of the program.
MessageCatalogue catalogue() {
  // Loads the French message file straight from the source tree. If it cannot be read, the
  // catalogue is returned without those texts, so a wrong path shows up later as failed text
  // comparisons rather than here.
  MessageCatalogue m;
  const auto texte = lire_texte(test::donnees_source() / "lang" / MessageCatalogue::francais);
  if (texte) m.charger_texte(*texte, true);
  return m;
}

// The eleven titles that open a valid table, separated by tabs. The colour column follows them in
// a complete file, which is why the tests compare this string as a prefix and append their own
// twelfth field.
std::string entete() {
  return "minéral\t(x)\tformule\tlgK(25)\tlgK(50)\tlgK(100)\tlgK(150)\tlgK(200)\tlgK(250)\tX\tY";
}

TEST(FichierMineraux, WrittenThenReadKeepsRowsAndColours) {
  test::DossierTemporaire d;
  TableMineraux t = table_mineraux_initiale();
  // Row 2 gets an X and a Y of its own, so the comparison of the two grids also covers those
  // columns with a negative and a fractional value.
  t.grille.ecrire(km_x, 2, "-3.5");
  t.grille.ecrire(km_y, 2, "2");
  // The lowest byte is written first: 0x56, 0x34 and 0x12 come out as 86, 52 and 18, the three
  // numbers looked for in the file line below.
  t.couleurs[5] = 0x123456;
  trier(t, km_nom, true, '.');  // colours moved with their rows
  const auto chemin = d / "korjinski_essai.txt";
  ASSERT_TRUE(ecrire_table_mineraux(chemin, t));
  const auto lignes = lignes_table_mineraux(t);
  ASSERT_EQ(lignes.size(), 43u);
  // Searching backwards from position 0 can match only at the start, so this is a "starts with"
  // test.
  EXPECT_EQ(lignes[0].rfind(entete(), 0), 0u);
  EXPECT_NE(lignes[1].find("\t# 86# 52# 18#"), std::string::npos) << lignes[1];  // albite, row 5 before
  const LectureMineraux l = charger_table_mineraux(chemin, catalogue());
  ASSERT_TRUE(l.table) << l.message;
  EXPECT_EQ(l.table->grille, t.grille);
  // Row 0 is included because the header row has a colour too, and the bound is 42 inclusive for
  // the last mineral.
  for (int r = 0; r <= 42; ++r) EXPECT_EQ(l.table->couleurs[r], t.couleurs[r]) << r;
}

TEST(FichierMineraux, ColourFormat) {
  TableMineraux t = table_mineraux_initiale();
  // The three components are 7, 80 and 255, weighted by 1, 256 and 65536. Each is written
  // right-aligned on three characters between # signs, so 7 takes two leading spaces and 80 takes
  // one.
  t.couleurs[1] = 7 + 256 * 80 + 65536 * 255;
  EXPECT_EQ(lignes_table_mineraux(t)[1].substr(lignes_table_mineraux(t)[1].rfind('\t')),
            "\t#  7# 80#255#");
  EXPECT_EQ(lignes_table_mineraux(t)[0].substr(lignes_table_mineraux(t)[0].rfind('\t')),
            "\t#255#255#255#");
}

TEST(FichierMineraux, CommasOnlyInNumberCells) {
  // The first mineral has every column, spaces around its name and a mix of commas and points; the
  // second stops after its first log K and so has no colour. The comma in both formulas must
  // survive, while those in the number cells become points.
  const std::string texte = entete() + "\tn\t#255#255#255#\r\n" +
                            " analcime \tx\tNaAlSi2O6,H2O\t-15,98\t-14,86\t-13.22\t-12\t-11\t-10\t1,5\t"
                            "-2,25\t4\t#  1#  2#  3#\r\n"
                            "gypse\t\tCaSO4,2H2O\t-4,58\r\n"
                            "~\r\nignored\tafter\r\n";
  const LectureMineraux l = lire_table_mineraux(texte, "kor1.txt", catalogue());
  ASSERT_TRUE(l.table) << l.message;
  const GrilleTexte& g = l.table->grille;
  // The header and two minerals make three rows: the "~" line closes the table, and neither it nor
  // the line after it becomes a row.
  ASSERT_EQ(g.nb_lignes(), 3);
  EXPECT_EQ(g.cellule(km_nom, 1), "analcime");
  EXPECT_EQ(g.cellule(km_formule, 1), "NaAlSi2O6,H2O");
  EXPECT_EQ(g.cellule(km_formule, 2), "CaSO4,2H2O");
  EXPECT_EQ(g.cellule(km_lgk25, 1), "-15.98");
  EXPECT_EQ(g.cellule(km_lgk25 + 1, 1), "-14.86");
  EXPECT_EQ(g.cellule(km_x, 1), "1.5");
  EXPECT_EQ(g.cellule(km_y, 1), "-2.25");
  EXPECT_EQ(g.cellule(km_lgk25, 2), "-4.58");
  EXPECT_EQ(l.table->couleurs[1], 1 + 256 * 2 + 65536 * 3);
  // A row without a colour keeps its row's default one.
  EXPECT_EQ(l.table->couleurs[2], couleurs_mineraux_initiales(3)[2]);
  // The records read the commas that became points.
  const std::vector<Mineral> m = init_mineral(g, '.');
  // Record 0 comes from grid row 1, since the header row gives no record.
  EXPECT_DOUBLE_EQ(m[0].log_k[0], -15.98);
  EXPECT_EQ(m[0].na, 1);
}

TEST(FichierMineraux, RefusedFiles) {
  const MessageCatalogue m = catalogue();
  struct Cas {
    // Each case holds a whole file as text and the beginning of the refusal it must produce; only
    // that beginning is compared, because more text may follow.
    std::string texte;
    std::string debut_message;
  };
  std::string cent_un = entete() + "\n";
  // One mineral more than the limit of 100, with a valid header, so that the count is the only
  // reason to refuse it.
  for (int i = 1; i <= 101; ++i) cent_un += "m" + std::to_string(i) + "\tx\tSiO2\t-4\n";
  const std::string pas_une_table = "Le fichier <kor.txt> n'est pas une table de minéraux.";
  const Cas cas[] = {
      {"nom\tformule\nquartz\tSiO2\n",
       pas_une_table + "\n\r" + m.message(1092) + "\n\nnom\tformule"},
      {"", pas_une_table},
      {cent_un,
       "Rien n'est chargé : une table compte au plus 100 minéraux, ce fichier en contient 101 : kor.txt"},
  };
  for (const Cas& c : cas) {
    const LectureMineraux l = lire_table_mineraux(c.texte, "kor.txt", m);
    EXPECT_FALSE(l.table);
    EXPECT_EQ(l.message.rfind(c.debut_message, 0), 0u) << l.message;
  }
  // One hundred is accepted whole, and the lines after "~" do not count.
  std::string cent = entete() + "\n";
  // The exact limit. If the line after "~" were counted, m101 would bring the total to 101 and the
  // file would be refused.
  for (int i = 1; i <= 100; ++i) cent += "m" + std::to_string(i) + "\tx\tSiO2\t-4\n";
  const LectureMineraux l = lire_table_mineraux(cent + "~\nm101\n", "kor.txt", m);
  ASSERT_TRUE(l.table) << l.message;
  EXPECT_EQ(l.table->nb_mineraux(), 100);
  EXPECT_EQ(l.table->grille.cellule(km_nom, 100), "m100");
  EXPECT_EQ(init_mineral(l.table->grille, '.').size(), 100u);
}

TEST(FichierMineraux, MissingFileSaysSo) {
  test::DossierTemporaire d;
  const LectureMineraux l = charger_table_mineraux(d / "kor_absent.txt", catalogue());
  EXPECT_FALSE(l.table);
  // The person must be able to tell which file failed, so the name has to appear in the message.
  EXPECT_NE(l.message.find("kor_absent.txt"), std::string::npos);
}

TEST(FichierMineraux, NamesAndFolders) {
  // The .txt extension is added only to a name that has none; "kor.b.dat" already ends with one
  // and stays as it is.
  EXPECT_EQ(nom_table_mineraux("/tmp/korjinski_a"), "/tmp/korjinski_a.txt");
  EXPECT_EQ(nom_table_mineraux("/tmp/kor.b.dat"), "/tmp/kor.b.dat");
  EXPECT_EQ(filtre_tables_mineraux(catalogue()), "Fichier korjinski (kor*.txt)|kor*.txt|Tous les fichiers (*.*)|*.*");
  test::DossierTemporaire d;
  Environnement env;
  env.repertoire_programme = d / "home";
  Document doc;
  // A document without a file name falls back on the program's folder. Once it has a name, the
  // folder of that file wins, even though eaux.dia is never created here.
  EXPECT_EQ(dossier_tables_mineraux(env, doc), env.repertoire_programme);
  doc.nom_fichier = (d / "eaux.dia").string();
  EXPECT_EQ(dossier_tables_mineraux(env, doc), d.chemin());
}

}  // namespace
}  // namespace ionaris
