/*
 * Builds small analysis tables in memory, turns them into tab-separated lines with exporter_table
 * and mostly compares whole lines, so that a shifted field, a wrong unit or a stray blank shows.
 * TableExport owns the document and the ion table the export reads, finds columns by header and
 * turns header names into marks. Settings go in by reference because an export may correct the
 * marks, and a test can look at them afterwards. The ListeColonnes tests cover the text form of
 * such marks, which are put back on a table by column name.
 */
#include "core/commandes/exports.h"

#include <gtest/gtest.h>

#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/commandes/sorties_texte.h"
#include "core/chimie/IonTable.h"
#include "core/table/AnalysisTable.h"
#include "core/table/Document.h"

namespace ionaris {
namespace {

// A full table of the program's columns with a few analyses.
struct TableExport {
  Document doc;
  IonTable ions;
  // Row 0 holds the headers and the analyses start at row 1, so analyses + 2 rows leave one empty
  // row below the last analysis. The export must stop at nb_analyses and not run into it.
  explicit TableExport(int analyses) {
    AnalysisTable& t = doc.table;
    t.fixer_nb_lignes(analyses + 2);
    t.nb_analyses = analyses;
    for (int l = 1; l <= analyses; ++l) {
      t.ecrire(col("n"), l, std::to_string(l));
      t.ecrire(col("Nom"), l, "F" + std::to_string(l));
    }
  }
  // Looked up in the live grid at each call: once a test renames a header, the column is found
  // under its new name only. Callers use the result as a subscript without checking it, so the
  // header has to exist.
  int col(const char* nom) const { return indice_grid(doc.table.grille, nom); }
  void ecrire(const char* nom, int l, const std::string& v) { doc.table.ecrire(col(nom), l, v); }
  ReglagesExport cocher(std::initializer_list<const char*> noms) const {
    ReglagesExport r;
    r.quoi = QuoiExporter::colonnes_cochees;
    // The marks run parallel to the columns, so the vector needs one entry for each column before
    // single ones are set.
    r.coches.assign(static_cast<size_t>(doc.table.nb_colonnes()), false);
    for (const char* n : noms) r.coches[static_cast<size_t>(col(n))] = true;
    return r;
  }
  // Keeps the lines only. Tests that need the duplicate count or the report of corrected marks
  // call exporter_table themselves. The last argument is the decimal separator, not the one
  // between fields.
  std::vector<std::string> exporter(ReglagesExport& r, bool pour_r, char sep = '.') {
    return exporter_table(doc.table, doc.groupes, ions, r, pour_r, sep).lignes;
  }
};

TEST(Export, ValeurSelonLeChoix) {
  TableExport t(1);
  // The parts of a cell are read by position: mg/L, meq/L, activity coefficient, activity, F.C.
  // Silica has only the first two, so the later choices must give an empty field for it and keep
  // the line's length.
  t.ecrire("Ca", 1, "12.5 | 0.62 | 0.8 | 0.25 | 1.1");
  t.ecrire("SiO2", 1, "6.0 | 0.1");
  t.ecrire("pH", 1, "7.2");
  // TDS carries no unit in its header, yet its second part is used under meq_l: 4 comes out there
  // and 300 under the other choices.
  t.ecrire("TDS", 1, "300 | 4");
  struct Cas {
    ChoixValeur choix;
    const char *entete, *ligne;
  } cas[] = {
      {ChoixValeur::mg_l, "Nom\tTDS\tpH\tCa[mg/L]\tSiO2[mg/L]", "F1\t300\t7.2\t12.5\t6.0"},
      {ChoixValeur::meq_l, "Nom\tTDS\tpH\tCa[meq/L]\tSiO2[mmol/L]", "F1\t4\t7.2\t0.62\t0.1"},
      {ChoixValeur::coef_activite, "Nom\tTDS\tpH\tCa[coef activité]\tSiO2[coef activité]", "F1\t300\t7.2\t0.8\t"},
      {ChoixValeur::activite, "Nom\tTDS\tpH\tCa[activité (mmol/L)]\tSiO2[activité (mmol/L)]", "F1\t300\t7.2\t0.25\t"},
      {ChoixValeur::fc, "Nom\tTDS\tpH\tCa[F.C.]\tSiO2[F.C.]", "F1\t300\t7.2\t1.1\t"},
      {ChoixValeur::mg_et_meq, "Nom\tTDS\tpH\tCa[mg/L]\tCa[meq/L]\tSiO2[mg/L]\tSiO2[meq/L]",
       "F1\t300\t7.2\t12.5\t0.62\t6.0\t0.1"},
      {ChoixValeur::mmol_l, "Nom\tTDS\tpH\tCa[mmol/L]\tSiO2[mmol/L]", "F1\t300\t7.2\t0.31188\t0.09986"},
  };
  // The mmol/L figure is the one value not stored in the cell: it is mg/L over the molar mass,
  // with five decimals. For Ca, 12.5 over about 40.08 gives 0.31188.
  for (const auto& c : cas) {
    // The names are marked out of order here, but the fields follow the order of the table's
    // columns, which is why TDS comes before pH in the expected lines.
    ReglagesExport r = t.cocher({"Nom", "pH", "Ca", "SiO2", "TDS"});
    r.valeur = c.choix;
    const auto l = t.exporter(r, false);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], c.entete) << static_cast<int>(c.choix);
    EXPECT_EQ(l[1], c.ligne) << static_cast<int>(c.choix);
  }
}

TEST(Export, MmolSansMasseMolaireNiValeur) {
  TableExport t(2);
  GrilleTexte g = IonTable::grille_initiale();
  // Sets the molar mass of Ca to zero in a copy of the initial ion grid, which is then loaded into
  // the ion table. Names are trimmed before the comparison, so padding in the grid does not hide
  // the row.
  for (int l = 1; l < g.nb_lignes(); ++l)
    if (rogner(g.cellule(0, l)) == "Ca") g.ecrire(1, l, "0");
  t.ions.lire_cond_specifique(g, '.');
  t.ecrire("Ca", 1, "40");
  // Equal to the molar mass of Mg, so the quotient is exactly 1.00000. The 40 given to Ca has no
  // usable mass to be divided by and must come out as a gap, just like the values that row 2 does
  // not have.
  t.ecrire("Mg", 1, "24.305");
  ReglagesExport r = t.cocher({"Nom", "Ca", "Mg"});
  r.valeur = ChoixValeur::mmol_l;
  EXPECT_EQ(t.exporter(r, false), (std::vector<std::string>{"Nom\tCa[mmol/L]\tMg[mmol/L]", "F1\t\t1.00000", "F2\t\t"}));
  // The same gaps are blank fields in a plain export and the missing-value marker in one for R.
  EXPECT_EQ(t.exporter(r, true)[1], "F1\tNA\t1.00000");
  EXPECT_EQ(t.exporter(r, true)[2], "F2\tNA\tNA");
}

TEST(Export, FichierPourRMarqueurEtNettoyage) {
  TableExport t(3);
  // The apostrophe and the two angle brackets each become one blank, so "l'Amont <1>" turns into
  // "l Amont  1 " with its length kept and its last blank not trimmed.
  t.ecrire("Libellé", 1, "l'Amont <1>");
  t.ecrire("NO3", 1, "");
  // A typed "na" counts as missing whatever its case and padding, and is replaced by the marker as
  // the settings spell it.
  t.ecrire("NO3", 2, " na ");
  t.ecrire("NO3", 3, "<0,5");
  // An empty C14calc stays empty, unlike an empty NO3 or TDS, which receives the marker. Libellé
  // stays empty too.
  t.ecrire("C14calc", 2, "");
  t.ecrire("C14calc", 3, "12");
  t.ecrire("TDS", 1, "250,5");
  struct Cas {
    const char* marqueur;
    std::vector<std::string> lignes;
  } cas[] = {
      {"NA",
       {"n\tNom\tLibellé\tTDS\tNO3[mg/L]\tC14calc", "1\tF1\tl Amont  1 \t250.5\tNA\t",
        "2\tF2\t\tNA\tNA\t", "3\tF3\t\tNA\t 0.5\t12"}},
      {"na", {"n\tNom\tLibellé\tTDS\tNO3[mg/L]\tC14calc", "1\tF1\tl Amont  1 \t250.5\tna\t",
              "2\tF2\t\tna\tna\t", "3\tF3\t\tna\t 0.5\t12"}},
  };
  for (const auto& c : cas) {
    ReglagesExport r = t.cocher({"n", "Nom", "Libellé", "TDS", "NO3", "C14calc"});
    r.marqueur = c.marqueur;
    // A comma is passed as the decimal separator, but the numbers written for R keep the point:
    // "250,5" comes out as 250.5.
    EXPECT_EQ(t.exporter(r, true, ','), c.lignes) << c.marqueur;
  }
}

// For R only the blank inside the added unit becomes an underscore. The blank that belongs to the
// column's own name, in "pCO2 éq.[atm]", is left alone.
TEST(Export, EspacesDesEntetesPourR) {
  TableExport t(1);
  ReglagesExport r = t.cocher({"Ca", "pCO2 éq.[atm]"});
  r.valeur = ChoixValeur::coef_activite;
  EXPECT_EQ(t.exporter(r, true)[0], "Ca[coef_activité]\tpCO2 éq.[atm]");
  EXPECT_EQ(t.exporter(r, false)[0], "Ca[coef activité]\tpCO2 éq.[atm]");
}

TEST(Export, RyznarVideGardeSesQuatreChamps) {
  TableExport t(2);
  // One cell holds four fields divided by tabs, and its header is just as wide. Nom, these four
  // and IsCalcite make six fields, hence five tabs on each line.
  t.ecrire(nom_colonne_ryznar, 1, " 6.50  \tEquilibre  \t 0.10\tEquilibre");
  t.ecrire("IsCalcite", 1, "0.1");
  t.ecrire("IsCalcite", 2, "0.2");
  for (bool pour_r : {false, true}) {
    ReglagesExport r = t.cocher({"Nom", nom_colonne_ryznar, "IsCalcite"});
    const auto l = t.exporter(r, pour_r);
    for (const auto& ligne : l) EXPECT_EQ(compter(ligne, '\t'), 5) << ligne;
    // An empty cell still has to write its three inner tabs, or 0.2 would slide under a Ryznar
    // heading. No marker is put there, even for R.
    EXPECT_EQ(l[2], "F2\t\t\t\t\t0.2");
  }
}

TEST(Export, CelluleAPlusDeChampsQueSonEnTeteNeDecalePasLesColonnes) {
  // "age3H" holds the piston age, a tab and the exponential one, under one header.
  TableExport t(2);
  // The tab inside becomes a blank and the outer blanks go: a blank, the tab and two blanks leave
  // four blanks between 20.2 and 37.6, all in one field.
  t.ecrire("age3H", 1, " 20.2 \t  37.6");
  t.ecrire("age3H", 2, "");
  t.ecrire(nom_colonne_ryznar, 1, " 6.50  \tEquilibre  \t 0.10\tEquilibre");
  t.ecrire("eH", 1, "120");
  t.ecrire("eH", 2, "80");
  struct Cas {
    bool pour_r;
    const char* ligne1;
    const char* ligne2;
  } cas[] = {
      {false, "F1\t20.2    37.6\t120\t6.50  \tEquilibre  \t 0.10\tEquilibre", "F2\t\t80\t\t\t\t"},
      {true, "F1\t20.2    37.6\t120\t6.50  \tEquilibre  \t 0.10\tEquilibre", "F2\tNA\t80\t\t\t\t"},
  };
  for (const auto& c : cas) {
    ReglagesExport r = t.cocher({"Nom", "age3H", nom_colonne_ryznar, "eH"});
    const auto l = t.exporter(r, c.pour_r);
    ASSERT_EQ(l.size(), 3u);
    // Nom, age3H and eH take one field each and Ryznar four: seven fields, six tabs. Tabs are kept
    // for the column whose header has them too, and removed where the header has none.
    for (const auto& ligne : l) EXPECT_EQ(compter(ligne, '\t'), 6) << ligne;
    EXPECT_EQ(l[1], c.ligne1);
    EXPECT_EQ(l[2], c.ligne2);
  }
}

TEST(Export, FormatAIndexUnique) {
  TableExport t(3);
  // The names are now F1, F1, F3. The count gives the repeats and not the rows involved, so the
  // index by name alone reports 1. Joining the date, the label or the number makes the rows
  // distinct again.
  t.ecrire("Nom", 2, "F1");  // the name of row 1 again
  for (int l = 1; l <= 3; ++l) {
    t.ecrire("Date", l, "0" + std::to_string(l) + "/05/2020");
    t.ecrire("Libellé", l, "L" + std::to_string(l));
    t.ecrire("pH", l, "7");
  }
  struct Cas {
    IndexUnique index;
    const char* premiere;
    int doublons;
  } cas[] = {
      {IndexUnique::nom, "F1\t7", 1},           {IndexUnique::nom_date, "F1-01/05/2020\t7", 0},
      {IndexUnique::nom_libelle, "F1-L1\t7", 0}, {IndexUnique::nom_n, "F1-1\t7", 0},
      {IndexUnique::n_nom, "1-F1\t7", 0},        {IndexUnique::n, "1\t7", 0},
      {IndexUnique::libelle, "L1\t7", 0},
  };
  for (const auto& c : cas) {
    // n, Libellé and Date marked: layout a unmarks them and marks Nom.
    ReglagesExport r = t.cocher({"n", "Libellé", "Date", "pH"});
    r.format = FormatR::a;
    r.index = c.index;
    r.liaison = "-";
    const ResultatExportTable res = exporter_table(t.doc.table, t.doc.groupes, t.ions, r, true, '.');
    EXPECT_TRUE(res.marques_corrigees);
    ASSERT_EQ(res.lignes.size(), 4u);
    // The header line is one field shorter than the rows. R's read.table takes the first field of
    // each row as its row name in that case, and row names must be unique, which is why duplicates
    // are counted.
    EXPECT_EQ(res.lignes[0], "pH");  // no header for the index column
    EXPECT_EQ(res.lignes[1], c.premiere);
    EXPECT_EQ(res.doublons, c.doublons) << static_cast<int>(c.index);
    // The correction is written into the caller's settings, so the marks can be read back after
    // the export.
    EXPECT_TRUE(r.coches[static_cast<size_t>(t.col("Nom"))]);
    EXPECT_FALSE(r.coches[static_cast<size_t>(t.col("n"))]);
  }
  // Marks already right are not reported, and layout b keeps every header.
  ReglagesExport r = t.cocher({"Nom", "pH"});
  r.format = FormatR::a;
  EXPECT_FALSE(exporter_table(t.doc.table, t.doc.groupes, t.ions, r, true, '.').marques_corrigees);
  r.format = FormatR::b;
  EXPECT_EQ(t.exporter(r, true)[0], "Nom\tpH");
}

TEST(Export, LegendesDesGroupes) {
  TableExport t(3);
  t.ecrire("Groupe", 1, "2");
  t.ecrire("Groupe", 2, "3");
  // The row in the group table is the group number. Group 2 gets the legend "Karst" without its
  // blanks, and group 3, which has none, keeps its number.
  t.doc.groupes.ecrire(1, 2, " Karst ");
  ReglagesExport r = t.cocher({"Nom", "Groupe"});
  EXPECT_EQ(t.exporter(r, false)[1], "F1\t2");
  r.legendes_groupes = legendes_pour_format(FormatR::c);
  // The third analysis has no group: its field stays blank and does not take the missing-value
  // marker.
  EXPECT_EQ(t.exporter(r, true), (std::vector<std::string>{"Nom\tGroupe", "F1\tKarst", "F2\t3", "F3\t"}));
}

TEST(Export, SeparateurDuSystemePourLesTableurs) {
  TableExport t(1);
  t.ecrire("pH", 1, "7.25");
  t.ecrire("TDS", 1, "1,5");
  ReglagesExport r = t.cocher({"TDS", "pH"});
  r.sans_intitule = true;
  // Spreadsheets get the separator passed in, so 7.25 becomes 7,25. The next call shows that R
  // gets a point in both columns, whatever was typed or passed.
  EXPECT_EQ(t.exporter(r, false, ','), (std::vector<std::string>{"1,5\t7,25"}));
  EXPECT_EQ(t.exporter(r, true, ','), (std::vector<std::string>{"1.5\t7.25"}));
}

TEST(Export, QuoiExporter) {
  TableExport t(3);
  t.ecrire("Libellé", 2, "B");
  t.ecrire("Date", 2, "D2");
  t.ecrire("Date", 3, "D3");
  // No marks are set: these choices have to work from the selection or the whole table, with an
  // empty vector of marks.
  ReglagesExport r;
  r.selection = {2, 2, 3, 3};  // Libellé and Date of rows 2 and 3
  struct Cas {
    QuoiExporter quoi;
    std::vector<std::string> lignes;
  } cas[] = {
      {QuoiExporter::selection, {"B\tD2", "\tD3"}},
      {QuoiExporter::selection_n_nom, {"n\tNom\tLibellé\tDate", "2\tF2\tB\tD2", "3\tF3\t\tD3"}},
  };
  // A bare selection is written without headers. Adding n and Nom puts the two columns in front
  // and brings the header line as well.
  for (const auto& c : cas) {
    r.quoi = c.quoi;
    EXPECT_EQ(t.exporter(r, false), c.lignes);
  }
  r.quoi = QuoiExporter::tableau_entier;
  const auto tout = t.exporter(r, false);
  ASSERT_EQ(tout.size(), 4u);
  // The header and the last row need the same number of tabs, including the four Ryznar fields
  // that are empty here.
  EXPECT_EQ(compter(tout[0], '\t'), compter(tout[3], '\t'));
  // The length is in bytes: "é" takes two in UTF-8, which makes 14 for these three headers.
  EXPECT_EQ(tout[0].substr(0, 14), "n\tNom\tLibellé");
}

TEST(Export, TableauModele) {
  TableExport t(1);
  t.ecrire("HCO3", 1, "300 | 4.9");
  t.ecrire("Ca", 1, "80 | 4");
  // A table without "TOC": the template says which column is missing.
  t.doc.table.ecrire(t.col("TOC"), 0, "COT");
  ReglagesExport r;
  r.valeur = ChoixValeur::meq_l;
  // The template has its own column order, starting with HCO3 and F, and uses neither marks nor
  // selection.
  r.quoi = QuoiExporter::modele_avec_entetes;
  const auto l = t.exporter(r, false);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].substr(0, 20), "HCO3[meq/L]\tF[meq/L]");
  EXPECT_NE(l[0].find("\tproblème <TOC>\tSiO2[mmol/L]"), std::string::npos) << l[0];
  EXPECT_EQ(l[1].substr(0, 4), "4.9\t");
  // The message also fills the field of the data line, so SiO2 and what follows stay under their
  // headers although TOC was not found. The 4 before it is the meq/L part of Ca.
  EXPECT_NE(l[1].find("\t4\tproblème <TOC>\t"), std::string::npos) << l[1];
  r.quoi = QuoiExporter::modele_sans_entetes;
  EXPECT_EQ(t.exporter(r, false), std::vector<std::string>{l[1]});
}

TEST(Export, ColonnesUsuelles) {
  TableExport t(1);
  // The usual marks are not one run of columns: Date comes right after Libellé and is left out.
  const std::vector<bool> c = coches_usuelles(t.doc.table);
  for (const char* nom : {"n", "Nom", "Libellé", "Ca", "HCO3", "SiO2", "TDS", "T°C", "Débit", "IsCalcite", "IsGypse",
                          "pCO2 éq.[atm]"})
    EXPECT_TRUE(c[static_cast<size_t>(t.col(nom))]) << nom;
  for (const char* nom : {"Date", "Groupe", "Piper", "TAC", "IsAnhydrite", "pHs calcite", "FI"})
    EXPECT_FALSE(c[static_cast<size_t>(t.col(nom))]) << nom;
}

TEST(ListeColonnes, EcrireEtRelire) {
  TableExport t(1);
  // Names holding a tab, a comma, a double quote or a blank stay in step with their marks.
  t.doc.table.ecrire(t.col("Stat"), 0, "a\tb");
  t.doc.table.ecrire(t.col("Stiff"), 0, "x, \"y\"");
  std::vector<bool> coches(static_cast<size_t>(t.doc.table.nb_colonnes()), false);
  for (const char* n : {"Nom", "a\tb", "x, \"y\"", nom_colonne_ryznar, "pCO2 éq.[atm]"})
    coches[static_cast<size_t>(t.col(n))] = true;
  const auto lignes = ecrire_liste_colonnes(liste_depuis_table(t.doc.table, coches, 5));
  // The first line holds the choice of value, the second the number of columns, the fourth the
  // names and the fifth the marks. Names and marks are matched by position, so one badly quoted
  // name would shift the marks after it.
  ASSERT_EQ(lignes.size(), 5u);
  EXPECT_EQ(lignes[0], "5");
  EXPECT_EQ(lignes[1], std::to_string(t.doc.table.nb_colonnes()));
  EXPECT_EQ(lignes[2], "2");
  EXPECT_NE(lignes[3].find("\"a\tb\""), std::string::npos) << "a tab is quoted, never bare";
  ListeColonnes relue;
  ASSERT_TRUE(lire_liste_colonnes(lignes, relue));
  EXPECT_EQ(relue.choix_valeur, 5);
  int nb = 0;
  EXPECT_EQ(appliquer_liste_colonnes(relue, t.doc.table, &nb), coches);
  EXPECT_EQ(nb, 5);
}

TEST(ListeColonnes, NomSurDeuxLignesGardeLesMarquesEnPlace) {
  // A header brought by a workbook with a line break in its cell.
  TableExport t(1);
  t.doc.table.ecrire(t.col("Stat"), 0, "Conductivité\n(µS/cm)");
  t.doc.table.ecrire(t.col("Stiff"), 0, "a\r\nb");
  std::vector<bool> coches(static_cast<size_t>(t.doc.table.nb_colonnes()), false);
  for (const char* n : {"Nom", "Conductivité\n(µS/cm)", "a\r\nb", "NO3"}) coches[static_cast<size_t>(t.col(n))] = true;
  const auto lignes = ecrire_liste_colonnes(liste_depuis_table(t.doc.table, coches, 2));
  // Written and read as the file is: the five lines stay five.
  const auto relues = decouper_lignes(joindre_lignes(lignes));
  // A line break written as it stands inside a name would add lines here, and the marks would no
  // longer be on the fifth.
  ASSERT_EQ(relues.size(), 5u);
  ListeColonnes liste;
  ASSERT_TRUE(lire_liste_colonnes(relues, liste));
  int nb = 0;
  // Comparing with the original marks also proves that both names came back with their own kind of
  // line break, since marks are put back by name.
  EXPECT_EQ(appliquer_liste_colonnes(liste, t.doc.table, &nb), coches);
  EXPECT_EQ(nb, 4);
}

TEST(ListeColonnes, TableSansCertainesColonnes) {
  TableExport source(1);
  std::vector<bool> coches(static_cast<size_t>(source.doc.table.nb_colonnes()), false);
  for (const char* n : {"Nom", "NO3", "IsGypse"}) coches[static_cast<size_t>(source.col(n))] = true;
  ListeColonnes liste;
  ASSERT_TRUE(lire_liste_colonnes(ecrire_liste_colonnes(liste_depuis_table(source.doc.table, coches, 0)), liste));
  TableExport autre(1);  // a table without "NO3" and "IsGypse"
  // The column stays at the same position under another name. It must not be marked, as a mark
  // follows the name and not the index.
  autre.doc.table.ecrire(autre.col("NO3"), 0, "Nitrate");
  autre.doc.table.ecrire(autre.col("IsGypse"), 0, "");
  int nb = 0;
  const std::vector<bool> r = appliquer_liste_colonnes(liste, autre.doc.table, &nb);
  // Names the table does not have are passed over without failing the rest, and the count covers
  // only the marks that were placed.
  EXPECT_EQ(nb, 1);
  EXPECT_EQ(std::count(r.begin(), r.end(), true), 1);
  EXPECT_TRUE(r[static_cast<size_t>(autre.col("Nom"))]);
}

TEST(ListeColonnes, LignesInvalidesEtNoms) {
  ListeColonnes l;
  // Four lines are one too few, so the list is refused.
  EXPECT_FALSE(lire_liste_colonnes({"0", "2", "2", "a,b"}, l));
  ASSERT_TRUE(lire_liste_colonnes({"9", "3", "2", "a,b,c", ",  x"}, l));
  // A choice of 9 is beyond the last one and is brought down to it. The mark line ",  x" has only
  // two fields for three columns: the first is blank, the second holds an x after its padding, and
  // the absent third counts as unmarked.
  EXPECT_EQ(l.choix_valeur, nb_choix_valeur - 1);
  EXPECT_EQ(l.coches, (std::vector<bool>{false, true, false}));
  struct Cas {
    const char* nom;
    bool liste;
  } noms[] = {{"choix.dls", true}, {"CHOIX.DLS", true}, {"choix.dls.txt", true}, {"choix.txt", false}, {"dls", false}};
  // The ending is found in any case and also with ".txt" after it, but the dot is required: "dls"
  // alone is not a list.
  for (const auto& c : noms) EXPECT_EQ(est_nom_liste(c.nom), c.liste) << c.nom;
}

}  // namespace
}  // namespace ionaris
