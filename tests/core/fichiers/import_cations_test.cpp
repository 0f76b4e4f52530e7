// The analyser's cation files: the header found by its element names, fields
// split as the file writes them, the seven elements taken and no other.

#include <gtest/gtest.h>

#include "core/fichiers/import_cations.h"
#include "core/table/Document.h"

namespace ionaris {
namespace {

// The numbers are positions in the order Ca, Mg, Na, K, Fe, Mn, Sr, and -1 stands for an empty
// optional. Case and outer blanks do not matter, and a wavelength or unit may follow the symbol,
// but another letter may not: "Kr" is not K.
TEST(ImportCations, LesEnTetesDesElements) {
  const std::pair<const char*, int> cas[] = {
      {"Ca", 0},      {" CA 317.933 ", 0}, {"Mg(mg/L)", 1}, {"Na589", 2}, {"K", 3},
      {"Fe 238.204", 4}, {"mn", 5},         {"Sr407.771", 6}, {"Cl", -1},  {"Cd", -1},
      {"Name", -1},   {"Kr", -1},           {"", -1},         {"Cations", -1}, {"Nacl", -1},
  };
  for (const auto& [champ, attendu] : cas) {
    const auto e = element_d_entete(champ);
    EXPECT_EQ(e ? *e : -1, attendu) << champ;
  }
}

TEST(ImportCations, SeparateursEtColonnesDuFichier) {
  struct Cas {
    const char* nom;
    const char* texte;
  };
  // The same two samples under three separators. Cl stands between Ca and Mg, so a reader that
  // lost the columns would give 12 for Mg instead of 5.8. Tabs and semicolons allow an empty
  // field; with blanks, where a run is one separator, "x" holds the place and names use
  // underscores.
  const Cas cas[] = {
      {"tabs", "Rapport du 12/04\nEchantillon\tCa 317.9\tCl\tMg 285.2\tSr\nSource du Lez\t91.9\t12\t5.8\t0.41\n"
               "\nForage F1\t230,1\t\t28\tn.d.\n"},
      {"semicolons", "Echantillon;Ca;Cl;Mg;Sr\r\nSource du Lez;91.9;12;5.8;0.41\r\nForage F1;230,1;;28;n.d.\r\n"},
      {"blanks", "Sample   Ca   Cl   Mg   Sr\nSource_du_Lez  91.9  12  5.8  0.41\nForage_F1 230,1 x 28 n.d.\n"},
  };
  for (const Cas& c : cas) {
    const auto f = lire_cations(c.texte);
    ASSERT_TRUE(f) << c.nom;
    // Ca, Mg and Sr; Cl is not counted.
    EXPECT_EQ(f->elements_trouves, 3) << c.nom;
    ASSERT_EQ(f->echantillons.size(), 2u) << c.nom;
    const auto& a = f->echantillons[0];
    const auto& b = f->echantillons[1];
    EXPECT_EQ(a.valeurs[0], "91.9") << c.nom;
    EXPECT_EQ(a.valeurs[1], "5.8") << c.nom;
    EXPECT_EQ(a.valeurs[6], "0.41") << c.nom;
    EXPECT_EQ(a.valeurs[2], "") << c.nom << ": Na is not in the file";
    EXPECT_EQ(b.valeurs[0], "230,1") << c.nom;
    EXPECT_EQ(b.valeurs[6], "n.d.") << c.nom;
  }
  // Checked for tabs alone, since the blank-separated text spells the name with underscores.
  EXPECT_EQ(lire_cations(cas[0].texte)->echantillons[0].nom, "Source du Lez");
}

TEST(ImportCations, SansEnTeteRienNEstLu) {
  EXPECT_FALSE(lire_cations(""));
  EXPECT_FALSE(lire_cations("Nom\tCl\tSO4\nA\t1\t2\n"));
}

TEST(ImportCations, DansUnTableauNeuf) {
  Document doc;
  doc.nouveau_tableau({});
  // The table starts longer than the file, with an old name in row 4, to show that the import
  // replaces the analyses: two remain, and three rows with the header.
  doc.table.fixer_nb_lignes(5);
  doc.table.nb_analyses = 4;
  const int nom = doc.table.indice_colonne_silencieux("Nom");
  doc.table.ecrire(nom, 4, "ancienne");
  const auto f = lire_cations("Nom\tCa\tFe\tK\nA\t1.5\t0,02\tn.d.\nB\t2\t\t3\n");
  ASSERT_TRUE(f);
  // The last argument is the decimal mark wanted in the table: "1.5" becomes "1,5", "0,02" stays,
  // and "n.d." passes through as text.
  cations_vers_table(*f, doc.table, ',');
  const AnalysisTable& t = doc.table;
  auto cellule = [&](const char* c, int r) { return t.cellule(t.indice_colonne_silencieux(c), r); };
  EXPECT_EQ(t.nb_analyses, 2);
  EXPECT_EQ(t.nb_lignes(), 3);
  EXPECT_EQ(cellule("n", 2), "2");
  EXPECT_EQ(cellule("Nom", 1), "A");
  EXPECT_EQ(cellule("Ca", 1), "1,5");
  EXPECT_EQ(cellule("Fer", 1), "0,02");
  EXPECT_EQ(cellule("K", 1), "n.d.");
  EXPECT_EQ(cellule("K", 2), "3");
  EXPECT_EQ(cellule("Fer", 2), "");
  // "XY" and "Stat" are not in the file; the import sets them to "oui" for the new rows.
  EXPECT_EQ(cellule("XY", 2), "oui");
  EXPECT_EQ(cellule("Stat", 1), "oui");
}

}  // namespace
}  // namespace ionaris
