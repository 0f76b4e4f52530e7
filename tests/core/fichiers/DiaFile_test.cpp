// Writing and reading back whole .dia files: round trips, encodings, comma text.

#include <gtest/gtest.h>

#include "core/base/cellules.h"
#include "dia_exemple.h"

namespace ionaris::test {
namespace {

// The example is written, read into an empty document and written again, and the two files are
// compared as bytes. This works although an empty cell comes back as one blank, because a single
// blank is written as nothing, just like an empty cell.
TEST(DiaFile, UnFichierEcritSeRelitEtSeReecritOctetPourOctet) {
  BancDia b;
  Document d = document_exemple();
  auto f1 = b.dossier / "un.dia";
  auto f2 = b.dossier / "deux.dia";
  ASSERT_EQ(b.dia.ecrire_dia(d, f1), ResultatDia::ecrit);
  Document lu;
  ASSERT_EQ(b.dia.lire_dia(lu, f1.string(), true), ResultatDia::lu);
  ASSERT_EQ(b.dia.ecrire_dia(lu, f2), ResultatDia::ecrit);
  EXPECT_EQ(lire_octets(f1), lire_octets(f2));
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(b.ui.questions.empty()) << b.ui.questions.front().texte;
}

TEST(DiaFile, LaRelectureRendChaqueSection) {
  BancDia b;
  Document d = document_exemple();
  auto f = b.dossier / "x.dia";
  ASSERT_EQ(b.dia.ecrire_dia(d, f), ResultatDia::ecrit);
  Document lu;
  lu.piper_etiquettes_A[7].deplacee = true;  // a label of the table it replaces
  ASSERT_EQ(b.dia.lire_dia(lu, f.string(), true), ResultatDia::lu);

  ASSERT_EQ(lu.table.nb_analyses, 3);
  ASSERT_EQ(lu.table.nb_colonnes(), d.table.nb_colonnes());
  // Row 0 is the header, so the column names are compared along with the three analyses.
  for (int r = 0; r <= 3; ++r)
    for (int c = 0; c < d.table.nb_colonnes(); ++c) {
      // an empty cell comes back as a single blank, every reader trims
      EXPECT_EQ(rogner(lu.table.cellule(c, r)), rogner(d.table.cellule(c, r))) << c << "," << r;
    }
  // The loop above trims both sides and could not tell two blanks from none. This exact check
  // shows that a cell of two blanks survives, whereas a single blank is written as an empty field.
  EXPECT_EQ(lu.table.cellule(1, 3), "  ");
  EXPECT_EQ(lu.table.cellule(1, 2), "Puits, \"F2\"");
  EXPECT_EQ(lu.groupes.cellule(1, 2), "Gypse");
  EXPECT_EQ(lu.palette, d.palette);
  EXPECT_EQ(lu.piper_titre, "Nappe alluviale");
  EXPECT_EQ(lu.piper_titre2, "2024");
  EXPECT_EQ(lu.piper_cations, "Cations");
  EXPECT_EQ(lu.piper_styles.cellule(2, 1), "Calcaires");
  EXPECT_EQ(lu.schoeller_titre, "Vallée");
  EXPECT_EQ(lu.schoeller_styles.nb_lignes(), 26);
  EXPECT_EQ(lu.schoeller_couleurs, d.schoeller_couleurs);
  EXPECT_EQ(lu.schoeller_emplacements, d.schoeller_emplacements);
  EXPECT_EQ(lu.schoeller_nb, 1);
  EXPECT_EQ(lu.stiff_titre, "Stiff ; titre");
  EXPECT_EQ(lu.stiff_couleurs, d.stiff_couleurs);
  EXPECT_EQ(lu.stiff_emplacements, d.stiff_emplacements);
  EXPECT_EQ(lu.stiff_nb, 1);
  EXPECT_EQ(lu.xy_styles.cellule(4, 3), "12");
  EXPECT_EQ(lu.xy_titre_x, "Ca");
  EXPECT_EQ(lu.xy_titre_y, "HCO3");
  EXPECT_EQ(lu.xy_indice_x, 20);
  EXPECT_EQ(lu.xy_indice_y, -1);  // nothing chosen stays nothing chosen
  EXPECT_EQ(lu.xy_echelles.cellule(6, 1), "0.5");
  EXPECT_EQ(lu.xy_echelles.cellule(1, 0), "mini");
  EXPECT_EQ(lu.xy_droites.cellule(3, 5), "x");
  // Comparing the whole container also catches leftovers: label 7, marked as moved before the
  // read, must be gone.
  EXPECT_EQ(lu.piper_etiquettes_A, d.piper_etiquettes_A);
  EXPECT_EQ(lu.piper_etiquettes_L, d.piper_etiquettes_L);
  EXPECT_EQ(lu.piper_etiquettes_C, d.piper_etiquettes_C);
  EXPECT_EQ(lu.xy_etiquettes, d.xy_etiquettes);
  EXPECT_FALSE(lu.modifie);
  EXPECT_EQ(lu.nom_fichier, f.string());
}

TEST(DiaFile, LesSectionsSontDansLOrdreEtFermeesParUnTilde) {
  Document d = document_exemple();
  auto l = lignes_dia(d);
  ASSERT_GT(l.size(), 4u);
  // rfind with position 0 can match only at the start, so this is a prefix test; further column
  // names may follow.
  EXPECT_EQ(l[0].rfind("n,Nom,Libellé,Date,Groupe,Piper", 0), 0u);
  EXPECT_EQ(l[4], "~");  // header and three analyses
  EXPECT_EQ(l[5], "Groupe,Légende,Fond,Bord");
  EXPECT_EQ(l[6], "1,Calcaires,,");
  EXPECT_EQ(l[35], "30,,,");
  EXPECT_EQ(l[36], "~");
  EXPECT_EQ(l[37], "Nappe alluviale");
  EXPECT_EQ(l[40], "Anions");
  EXPECT_EQ(l[41], "Gr.,Bord,Légende,Affiche,Taille,Polyg.,Penché,Plein,épais.,Croix");
  EXPECT_EQ(l[72], "~");
  // Sixty lines, 73 to 132, stand between the two tildes. Each colour checked here is the decimal
  // text of the number couleur_rgb gives.
  EXPECT_EQ(l[73], std::to_string(couleur_rgb(255, 0, 0)));
  EXPECT_EQ(l[74], std::to_string(couleur_rgb(10, 20, 30)));
  EXPECT_EQ(l[133], "~");
  EXPECT_EQ(l[134], "Vallée");
  EXPECT_EQ(l[135], ",n,\"style tirets\",épaisseur");
  EXPECT_EQ(l[136], std::to_string(couleur_rgb(152, 60, 3)) + ",1,1,3");
  // 26 grid rows, then 50 slot lines and the count
  const size_t s = 135 + 26;
  EXPECT_EQ(l[s], "1");
  EXPECT_EQ(l[s + 1], "2");
  EXPECT_EQ(l[s + 50], "1");
  EXPECT_EQ(l[s + 51], "~");
  EXPECT_EQ(l[s + 52], "Stiff ; titre");
  EXPECT_EQ(l[s + 55], "123456");
  EXPECT_EQ(l[s + 57 + 78], "40");
  EXPECT_EQ(l[s + 57 + 79], "3");
  EXPECT_EQ(l[s + 57 + 80], "1");
  EXPECT_EQ(l[s + 57 + 81], "~");
  // The label sections are found by their header line instead of a fixed index. The index must be
  // above 0 because the line before it is read next.
  int a = position_ligne(l, DiaFile::entete_piper_A);
  ASSERT_GT(a, 0);
  EXPECT_EQ(l[a - 1], "~");
  // One label takes six lines: its number, four values and its text. With the tilde that makes
  // seven, from a + 1 to a + 7, hence the exclusive end at a + 8.
  std::vector<std::string> attendu = {"2", "100", "200", "300", "400", "A", "~"};
  EXPECT_EQ(std::vector<std::string>(l.begin() + a + 1, l.begin() + a + 8), attendu);
  int xy = position_ligne(l, DiaFile::entete_xy);
  ASSERT_GT(xy, a);
  attendu = {"3", "11", "12", "13", "14", "~"};
  // The range runs to the end of the text, so this also proves that nothing follows the tilde of
  // the XY labels.
  EXPECT_EQ(std::vector<std::string>(l.begin() + xy + 1, l.end()), attendu);
}

TEST(DiaFile, ChaqueLigneFinitParCRLF) {
  BancDia b;
  auto f = b.dossier / "x.dia";
  ASSERT_EQ(b.dia.ecrire_dia(document_exemple(), f), ResultatDia::ecrit);
  std::string o = lire_octets(f);
  ASSERT_GE(o.size(), 3u);
  EXPECT_EQ(o.substr(o.size() - 3), "~\r\n");
  // Every line feed is counted, then those that directly follow a carriage return. Equal counts
  // mean that no bare line feed was written; the test on i keeps the first byte from looking
  // before the string.
  size_t lf = 0, crlf = 0;
  for (size_t i = 0; i < o.size(); ++i)
    if (o[i] == '\n') {
      ++lf;
      if (i > 0 && o[i - 1] == '\r') ++crlf;
    }
  EXPECT_EQ(lf, crlf);
}

TEST(DiaFile, EcritEnCP1252QuandToutYTientSinonEnUTF8) {
  BancDia b;
  Document d = document_exemple();
  auto f = b.dossier / "cp.dia";
  ASSERT_EQ(b.dia.ecrire_dia(d, f), ResultatDia::ecrit);
  std::string o = lire_octets(f);
  EXPECT_NE(o.find("n,Nom,Libell\xE9,"), std::string::npos);
  // The literal is split because C is a hexadecimal digit: written in one piece, the escape would
  // go on and read \xB0C.
  EXPECT_NE(o.find("T\xB0"
                   "C"),
            std::string::npos);
  // In CP1252 the é is the single byte E9. Followed by a comma it cannot be a valid UTF-8
  // sequence, which is how the two encodings are told apart here.
  EXPECT_FALSE(est_utf8_valide(o));

  ecrire_cellule(d, "Nom", 2, "δ18O ‰");  // a Greek letter has no CP1252 byte
  auto g = b.dossier / "utf8.dia";
  ASSERT_EQ(b.dia.ecrire_dia(d, g), ResultatDia::ecrit);
  o = lire_octets(g);
  EXPECT_TRUE(est_utf8_valide(o));
  // One character outside CP1252 switches the whole file: the é of the header, a single byte in
  // the first file, is now written in UTF-8 too.
  EXPECT_NE(o.find("n,Nom,Libellé,"), std::string::npos);
  Document lu;
  ASSERT_EQ(b.dia.lire_dia(lu, g.string(), true), ResultatDia::lu);
  EXPECT_EQ(lu.table.cellule(1, 2), "δ18O ‰");
  EXPECT_EQ(lu.table.cellule(2, 1), "karst é°µ");
}

TEST(DiaFile, LitUnFichierCP1252EtUnFichierUTF8AvecBOM) {
  const std::string corps = "n,Nom,Libell\xE9,Date\r\n1,\"Font \xE9troite\",\x80,\r\n~\r\n";
  BancDia b;
  Document cp;
  ASSERT_EQ(b.dia.lire_dia(cp, b.fichier("cp.dia", corps), false), ResultatDia::lu);
  EXPECT_EQ(cp.table.entete(2), "Libellé");
  EXPECT_EQ(cp.table.cellule(1, 1), "Font étroite");
  EXPECT_EQ(cp.table.cellule(2, 1), "€");

  Document u;
  // The same content as above after the three bytes of the BOM. The euro sign, one byte (80) in
  // CP1252, takes three in UTF-8, and both must give the same cell.
  std::string utf8 = "\xEF\xBB\xBFn,Nom,Libellé,Date\r\n1,\"Font étroite\",€,\r\n~\r\n";
  ASSERT_EQ(b.dia.lire_dia(u, b.fichier("u.dia", utf8), false), ResultatDia::lu);
  EXPECT_EQ(u.table.cellule(1, 1), "Font étroite");
  EXPECT_EQ(u.table.cellule(2, 1), "€");
}

// Cells as the file holds them, and what the table gets back.
TEST(DiaFile, TexteAVirgulesDesCellules) {
  // Each case gives the cell, the raw field expected in the file and the cell after reading.
  // Commas, quotes, tabs and blanks inside a text bring quotes around it, and inner quotes are
  // doubled. An empty cell and a single blank both become an empty field, which is read as one
  // blank; three blanks are quoted and kept.
  struct Cas {
    std::string cellule;
    std::string ecrit;
    std::string relu;
  } cas[] = {
      {"a,b", "\"a,b\"", "a,b"},
      {"dit \"non\"", "\"dit \"\"non\"\"\"", "dit \"non\""},
      {"   ", "\"   \"", "   "},
      {"", "", " "},
      {" ", "", " "},
      {"deux mots", "\"deux mots\"", "deux mots"},
      {"tab\tici", "\"tab\tici\"", "tab\tici"},
      {"12,5", "\"12,5\"", "12,5"},
      {"simple", "simple", "simple"},
  };
  for (const auto& c : cas) {
    BancDia b;
    Document d;
    d.table.fixer_nb_lignes(2);
    d.table.nb_analyses = 1;
    d.table.ecrire(1, 1, c.cellule);
    // A marker in the next column shows where the tested field ends and whether it stayed in one
    // piece.
    d.table.ecrire(2, 1, "fin");
    auto l = lignes_dia(d);
    ASSERT_GE(l.size(), 2u);
    // Column 0 is empty, so the line starts with a comma. For the cell a,b the line begins with
    // ,"a,b",fin and the part before ,fin is compared.
    EXPECT_EQ(l[1].substr(0, l[1].find(",fin")), "," + c.ecrit) << c.cellule;
    Document lu;
    ASSERT_EQ(b.dia.lire_dia(lu, b.fichier("c.dia", joindre(l)), false), ResultatDia::lu);
    EXPECT_EQ(lu.table.cellule(1, 1), c.relu) << c.cellule;
    // If the comma inside a,b had split the field, the marker would have moved to column 3.
    EXPECT_EQ(lu.table.cellule(2, 1), "fin");
  }
}

TEST(DiaFile, UnSautDeLigneDansUnTexteNeDecalePasLeFichier) {
  BancDia b;
  Document d = document_exemple();
  // The format counts lines, so a raw line break would shift all that follows. Each break
  // character becomes one blank: \r\n leaves two and a lone \n leaves one. The Schoeller title and
  // the XY labels, further down the file, show that nothing moved.
  d.piper_titre = "deux\r\nlignes";
  d.table.ecrire(1, 1, "nom\nsur deux lignes");
  auto f = b.dossier / "x.dia";
  ASSERT_EQ(b.dia.ecrire_dia(d, f), ResultatDia::ecrit);
  Document lu;
  ASSERT_EQ(b.dia.lire_dia(lu, f.string(), true), ResultatDia::lu);
  EXPECT_EQ(lu.piper_titre, "deux  lignes");
  EXPECT_EQ(lu.table.cellule(1, 1), "nom sur deux lignes");
  EXPECT_EQ(lu.table.nb_analyses, 3);
  EXPECT_EQ(lu.schoeller_titre, "Vallée");
  EXPECT_EQ(lu.xy_etiquettes, d.xy_etiquettes);
}

TEST(DiaFile, UnEnteteCourtLaisseDesColonnesVidesQueLaRechercheTolerantRemplit) {
  BancDia b;
  Document d;
  // Five names are read into the default table, which must keep its own number of columns instead
  // of shrinking to the header.
  const int avant = d.table.nb_colonnes();
  std::string texte = "n,Nom,Libellé,Date,Groupe\r\n1,A,B,C,2,en_trop\r\n~\r\n";
  ASSERT_EQ(b.dia.lire_dia(d, b.fichier("court.dia", texte), false), ResultatDia::lu);
  EXPECT_EQ(d.table.nb_colonnes(), avant);
  EXPECT_EQ(d.table.entete(4), "Groupe");
  EXPECT_EQ(d.table.cellule(4, 1), "2");
  EXPECT_EQ(d.table.cellule(5, 1), "en_trop");  // the table has that column, unnamed
  // "Balance" and "cC±%" were looked up again and took the first empty headers
  EXPECT_EQ(d.table.entete(5), "Balance");
  EXPECT_EQ(d.table.entete(6), "cC±%");
  EXPECT_EQ(d.table.col_balance, 5);
  EXPECT_TRUE(d.table.recherche_tolerante);
  // Only the two names looked up took an empty header; the next column stays unnamed.
  EXPECT_TRUE(est_vide(d.table.entete(7)));

  Document etroit;
  etroit.init_stringGrid1_n_analyse();  // 13 columns only
  std::string large =
      "n,Nom,Libellé,Date,Groupe,Piper,Schoeller,Stiff,XY,Korjinski,Phreeq,Stat,TDS,Ca,Mg\r\n"
      "1,A,B,C,2,,,,,,,,,40,12\r\n~\r\n";
  // The 13 columns have indexes 0 to 12, so TDS is the last one kept. Ca would be column 13: its
  // name and its value 40 have no place in this table.
  ASSERT_EQ(b.dia.lire_dia(etroit, b.fichier("large.dia", large), false), ResultatDia::lu);
  EXPECT_EQ(etroit.table.cellule(12, 1), " ");
  EXPECT_EQ(etroit.table.indice_colonne_silencieux("Ca"), -1);  // dropped with its values
}

}  // namespace
}  // namespace ionaris::test

namespace ionaris::test {
namespace {

TEST(DiaFile, LExempleFourniSeLitEnEntierEtSeReecritALIdentique) {
  BancDia b;
  auto chemin = donnees_source() / "exemples" / "exemple.dia";
  Document d;
  ASSERT_EQ(b.dia.lire_dia(d, chemin.string(), true), ResultatDia::lu);
  EXPECT_TRUE(b.ui.questions.empty());
  EXPECT_EQ(d.table.nb_analyses, 25);
  EXPECT_EQ(d.table.nb_colonnes(), 113);
  EXPECT_EQ(d.table.entete(112), "FI");
  EXPECT_EQ(d.groupes.cellule(1, 3), "Eaux salées (intrusion marine)");
  for (const char* nom :
       {"pH", "T°C", "c25°C", "Ca", "Mg", "Na", "K", "HCO3", "Cl", "SO4", "NO3", "SiO2"})
    for (int r = 1; r <= 25; ++r)
      EXPECT_GT(lire_nombre(d.table.cellule(colonne(d, nom), r), '.'), 0) << nom << r;
  auto copie = b.dossier / "copie.dia";
  ASSERT_EQ(b.dia.ecrire_dia(d, copie), ResultatDia::ecrit);
  // The copy must equal the supplied file byte for byte, so reading and writing may not change
  // encoding, quoting or the order of sections.
  EXPECT_EQ(lire_octets(copie), lire_octets(chemin));
}

}  // namespace
}  // namespace ionaris::test
