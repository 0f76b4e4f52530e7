// Reading laboratory tables: separators, decimal marks, lines before the
// header, empty names, header spellings, encodings, the unit line, the
// working copies and every message that ends a read.

#include <gtest/gtest.h>
#include <thread>
#include <atomic>

#include "core/base/texte_fichier.h"
#include "import_banc.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::BancImport;

// Runs the text import on small tables written to disk and reads the resulting cells back. A
// BancImport holds what one import needs: the table to fill, the context, the folders and a record
// of messages, questions and progress. The import finds the header line by its name keyword,
// matches its fields to the table's columns, fills the rows that have a name and then calls the
// context's calculation. Changes to the context or its folders therefore have to be made before
// the import is called. The last test enters through lire_tableau_texte, which settles the unit
// first.
TEST(ImporterTexte, PointVirguleEtVirguleDecimaleCommeTabulationEtPoint) {
  // The loop variable is the decimal mark of the bench, not of the file. With ',' the file's
  // "12.5" has to be stored as "12,5", and with '.' the file's "12,5" as "12.5", so both files
  // give the same grid on each pass.
  for (char sep : {'.', ','}) {
    BancImport tab(sep), pv(sep);
    auto r1 = tab.importer("Nom\tCa\tMg\tpH\r\nP1\t12.5\t3\t7.25\r\nP2\t0.8\t14\t8\r\n");
    auto r2 = pv.importer("Nom;Ca;Mg;pH\r\nP1;12,5;3;7,25\r\nP2;0,8;14;8\r\n", "table.csv");
    // Both imports must have succeeded before the grids are compared, since two tables left
    // unfilled could be equal too.
    ASSERT_TRUE(r1.reussi && r2.reussi) << sep;
    EXPECT_EQ(tab.table.nb_analyses, 2);
    EXPECT_EQ(pv.table.nb_analyses, 2);
    EXPECT_EQ(tab.table.grille, pv.table.grille) << "SEP " << sep;
    std::string douze = std::string("12") + sep + "5";
    EXPECT_EQ(pv.cellule("Ca", 1), douze);
    EXPECT_EQ(pv.cellule("pH", 1), std::string("7") + sep + "25");
    EXPECT_EQ(pv.cellule("Nom", 2), "P2");
    // Decimal marks line up on the digit grid of the table.
    EXPECT_EQ(pv.table.cellule(pv.table.indice_colonne_silencieux("Ca"), 1), "    " + douze);
  }
}

TEST(ImporterTexte, LignesAvantLEnteteEtTitreDuLieu) {
  struct Cas {
    const char* avant;
    const char* titre;
  };
  // The place runs up to the next tab or semicolon, so "campagne 3" is left out, and a colon
  // already in the line is not doubled. The word is found in any of the cases shown, and with
  // nothing after it the title stays the bare "Lieu :".
  const Cas cas[] = {
      {"", "Lieu :"},
      {"Laboratoire des eaux\r\nRapport du 12/03/2024\r\n\r\n", "Lieu :"},
      {"Lieu\tMontpellier\r\n", "Lieu : Montpellier"},
      {"Laboratoire\r\nLieu : Causse du Larzac\t\tcampagne 3\r\n", "Lieu : Causse du Larzac"},
      {"LIEU;Nîmes;\r\n", "Lieu : Nîmes"},
      {"Lieu\r\n", "Lieu :"},
  };
  for (const auto& c : cas) {
    BancImport b;
    auto r = b.importer(std::string(c.avant) + "Nom\tCa\r\nP1\t5\r\nP2\t6\r\n");
    ASSERT_TRUE(r.reussi) << c.avant;
    EXPECT_EQ(r.titre_lieu, c.titre) << c.avant;
    EXPECT_EQ(b.table.nb_analyses, 2) << c.avant;
    EXPECT_EQ(b.cellule("Ca", 2), "6") << c.avant;
  }
  // A "Lieu" below the header is data, not the place.
  BancImport b;
  EXPECT_EQ(b.importer("Nom\tLibellé\r\nP1\tLieu\tdit\r\n").titre_lieu, "Lieu :");
}

// A row whose name is empty or only blanks is dropped with all its values. If just the name were
// dropped, analysis 2 would be "B" with the Ca of the nameless row, 2, where 4 is expected.
TEST(ImporterTexte, NomsVidesSautesSansDecalerLesValeurs) {
  BancImport b;
  auto r =
      b.importer("Nom\tCa\tCl\r\nA\t1\t10\r\n\t2\t20\r\n  \t3\t30\r\nB\t4\t40\r\n\r\nC\t5\t50\r\n");
  ASSERT_TRUE(r.reussi);
  ASSERT_EQ(b.table.nb_analyses, 3);
  const char* noms[] = {"A", "B", "C"};
  const char* ca[] = {"1", "4", "5"};
  const char* cl[] = {"10", "40", "50"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(b.cellule("Nom", i + 1), noms[i]);
    EXPECT_EQ(b.cellule("Ca", i + 1), ca[i]);
    EXPECT_EQ(b.cellule("Cl", i + 1), cl[i]);
    // Without "n" and "Groupe" columns the analyses are numbered and in group 1.
    EXPECT_EQ(b.cellule("n", i + 1), std::to_string(i + 1));
    EXPECT_EQ(b.cellule("Groupe", i + 1), "1");
  }
}

// The nameless row is recognised by the column found in the header and not by the first field,
// which holds 3 here. The third data row thus becomes analysis 2.
TEST(ImporterTexte, ColonneDuNomAilleursQuEnPremier) {
  BancImport b;
  auto r = b.importer("Ca\tNom\tMg\r\n1\tP1\t2\r\n3\t\t4\r\n5\tP3\t6\r\n");
  ASSERT_TRUE(r.reussi);
  ASSERT_EQ(b.table.nb_analyses, 2);
  EXPECT_EQ(b.cellule("Nom", 2), "P3");
  EXPECT_EQ(b.cellule("Ca", 2), "5");
  EXPECT_EQ(b.cellule("Mg", 1), "2");
}

TEST(ImporterTexte, UnNomNeSePrendPasEnFinDUnAutre) {
  // "Mn" ends with "N", "TK" with "K", "TH°F" with "F": each header is its own column.
  BancImport b;
  auto r = b.importer("Nom\tMn\tTK\tTH°F\tNa\r\nP1\t0.05\t9\t25\t10\r\nP2\t0.07\t8\t30\t11\r\n");
  ASSERT_TRUE(r.reussi);
  EXPECT_EQ(b.cellule("Mn", 1), "0.05");
  EXPECT_EQ(b.cellule("Mn", 2), "0.07");
  // The analysis number, counted because the file has no "n" column. Had "Mn" been taken for "n",
  // this cell would hold 0.07.
  EXPECT_EQ(b.cellule("n", 2), "2");
  EXPECT_EQ(b.cellule("K", 1), "");
  EXPECT_EQ(b.cellule("F", 1), "");
  EXPECT_EQ(b.cellule("Na", 2), "11");
}

TEST(ImporterTexte, MotDuNomQuiTermineUnChamp) {
  struct Cas {
    const char* entete;
    const char* nom;  // the name read for the analysis
  };
  // The data row is E1, 7, 2, so the name read shows which field was chosen. In the first case
  // "E1" means field 1, where a win for "Nom du site" would give "2"; in the last case only
  // "Prénom" ends with the keyword, and "2" is right.
  const Cas cas[] = {
      {"Sample\tCa\tNom du site", "E1"},  // "SAMPLE" wins over "NOM"
      {"Nom\tSample date\tCa", "E1"},     // no field ends with "SAMPLE": "NOM" then
      {"N° Sample\tCa\tx", "E1"},        {"Station name\tCa\tx", "E1"},
      {"Code\tCa\tPrénom", "2"},  // a field ending with "NOM"
  };
  for (const auto& c : cas) {
    BancImport b;
    auto r = b.importer(std::string(c.entete) + "\r\nE1\t7\t2\r\n");
    ASSERT_TRUE(r.reussi) << c.entete;
    EXPECT_EQ(b.cellule("Nom", 1), c.nom) << c.entete;
  }
}

// "Ca" and "Calcium" both lead to the column Ca. The leftmost one fills it, giving 1, and the
// later one does not overwrite it with 2.
TEST(ImporterTexte, PremiereColonneDUnNomGardee) {
  BancImport b;
  auto r = b.importer("Nom\tCa\tCalcium\tn\r\nP1\t1\t2\t7\r\n");
  ASSERT_TRUE(r.reussi);
  EXPECT_EQ(b.cellule("Ca", 1), "1");
  EXPECT_EQ(b.cellule("n", 1), "7");  // a column "n" in the file is taken as it is
}

// The column looked at need not be the one the header names: "Fe(II)" is checked against "Fe(II)"
// and again against "Fer" to show that it reaches neither.
struct CasEntete {
  const char* entete;
  const char* colonne;
  const char* valeur;  // "" when the column must stay empty
};

TEST(ImporterTexte, OrthographesDEntetesSansFichierDeCorrespondance) {
  const CasEntete cas[] = {
      {"Ca++", "Ca", "3"},
      {"\"Calcium (mg/L)\"", "Ca", "3"},
      {"CALCIUM", "Ca", "3"},
      {"ca", "Ca", "3"},
      {"Mg2+ [mg/l]", "Mg", ""},  // "MG2" is no column
      {"MAGNESIUM", "Mg", "3"},
      {"Silice", "SiO2", "3"},
      {"SULFATES (mg/L SO4)", "SO4", "3"},
      {"Hydrogénocarbonates", "HCO3", "3"},
      {"Chlorures", "Cl", "3"},
      {"NO3-", "NO3", "3"},
      {"Li+", "Li+", ""},  // the "+" is removed: "LI" is no column
      {"HS-", "HS-", ""},
      {"S2-", "S2-", ""},
      {"Fe(II)", "Fe(II)", ""},  // cut at "(": "FE"
      {"Fe(II)", "Fer", ""},
      {"Fer", "Fer", "3"},
      {"T°C", "T°C", "3"},
      {"c25°C (µS/cm)", "c25°C", "3"},
      {"Débit", "Débit", "3"},
      {"densité", "densité", "3"},
      {"Libellé", "Libellé", "3"},
      {"TAC", "TAC", "3"},
      {"Conductivité à 25°C", "c25°C", ""},
  };
  for (const auto& c : cas) {
    BancImport b;
    auto r = b.importer(std::string("Nom\t") + c.entete + "\r\nP1\t3\r\n");
    // A header that matches no column is not an error. The import succeeds and the column just
    // stays empty, so only the cell check below can tell the difference.
    ASSERT_TRUE(r.reussi) << c.entete;
    EXPECT_EQ(b.cellule(c.colonne, 1), c.valeur) << c.entete << " -> " << c.colonne;
  }
}

TEST(ImporterTexte, OrthographesDuFichierDeCorrespondanceFourni) {
  const CasEntete cas[] = {
      {"Li+", "Li+", "3"},
      {"HS-", "HS-", "3"},
      {"S2-", "S2-", "3"},
      {"Fe2+", "Fe(II)", "3"},
      {"Fe", "Fer", "3"},
      {"Conductivité à 25°C", "c25°C", "3"},
      {"CONDUCTIVITE A 25°C (µS/cm)", "c25°C", "3"},
      {"Temperature", "T°C", "3"},
      {"Bicarbonate", "HCO3", "3"},
  };
  for (const auto& c : cas) {
    BancImport b;
    // An unset value makes the import load the correspondence file itself, whereas a set one is
    // used as given. That is why "Li+" fills its column here and left it empty in the test before.
    b.ctx.correspondances.reset();  // the shipped file, as a fresh home has it
    auto r = b.importer(std::string("Nom\t") + c.entete + "\r\nP1\t3\r\n");
    ASSERT_TRUE(r.reussi) << c.entete;
    EXPECT_EQ(b.cellule(c.colonne, 1), c.valeur) << c.entete << " -> " << c.colonne;
  }
}

TEST(ImporterTexte, EntetesAccentuesDansChaqueCodage) {
  const std::string utf8 =
      "Nom\tConductivité à 25°C\tDébit\tLibellé\r\nPuits é\t512\t3.5\tsource côté est\r\n";
  struct Cas {
    const char* quoi;
    std::string octets;
  };
  // In the mixed case a lone CP1252 byte such as E9 in the data makes the file as a whole invalid
  // UTF-8. The header is then misread along with the rest and has to be repaired, while the data,
  // decoded properly, must come through unchanged.
  const Cas cas[] = {
      {"UTF-8", utf8},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" + utf8},
      {"CP1252", utf8_vers_cp1252(utf8)},
      // A UTF-8 header above CP1252 data: the file reads as CP1252, the header is repaired.
      {"mixed", "Nom\tConductivité à 25°C\tDébit\tLibellé\r\n" +
                    utf8_vers_cp1252("Puits é\t512\t3.5\tsource côté est\r\n")},
  };
  for (const auto& c : cas) {
    BancImport b;
    // Only the conductivity header needs a spelling of its own; "Débit" and "Libellé" are column
    // names already.
    b.ctx.correspondances = Correspondances({"c25°C, CONDUCTIVITÉ À 25°C"});
    auto r = b.importer(c.octets);
    ASSERT_TRUE(r.reussi) << c.quoi;
    EXPECT_EQ(b.cellule("c25°C", 1), "512") << c.quoi;
    EXPECT_EQ(b.cellule("Débit", 1), "3.5") << c.quoi;
    EXPECT_EQ(b.cellule("Libellé", 1), "source côté est") << c.quoi;
    EXPECT_EQ(b.cellule("Nom", 1), "Puits é") << c.quoi;
  }
}

// With commas between the fields, the decimal mark in the file has to be the point. Quotes around
// a field are removed for names and numbers alike.
TEST(ImporterTexte, FichierSepareParDesVirgules) {
  BancImport b;
  auto r = b.importer("Sample,Ca,Cl,pH\r\n\"W1\",63.76,271.32,8\r\nW2,\"91.54\",215.49,7.1\r\n",
                      "t.csv");
  ASSERT_TRUE(r.reussi);
  ASSERT_EQ(b.table.nb_analyses, 2);
  EXPECT_EQ(b.cellule("Nom", 1), "W1");
  EXPECT_EQ(b.cellule("Ca", 2), "91.54");
  EXPECT_EQ(b.cellule("Cl", 1), "271.32");
  EXPECT_EQ(b.cellule("pH", 2), "7.1");
}

TEST(ImporterTexte, SeuleLaLigneDEnteteEstReecrite) {
  // A data line holding "Nom" or "Sample" keeps its signs, case and brackets.
  BancImport b;
  // Cleaning a header removes signs and cuts at a bracket. Applied to these data lines, it would
  // turn -120 into 120 and "Sample (nord)" into "SAMPLE".
  auto r = b.importer("Nom\tLibellé\teH\r\nP1\tSample (nord)\t-120\r\nP2\tnom-dit\t+35\r\n");
  ASSERT_TRUE(r.reussi);
  EXPECT_EQ(b.cellule("Libellé", 1), "Sample (nord)");
  EXPECT_EQ(b.cellule("eH", 1), "-120");
  EXPECT_EQ(b.cellule("Libellé", 2), "nom-dit");
  EXPECT_EQ(b.cellule("eH", 2), "+35");
}

// The names of the working copies of one import, in `dossier`, and whether any
// is still there.
bool copie_restante(const fs::path& dossier) {
  // The prefix covers both kinds of copy, "~tmp_tab0-" and "~tmp_tab-", but also a file with the
  // bare name "~tmp_tab.txt". The check therefore suits only folders where a test has not put such
  // a file itself.
  for (const auto& e : fs::directory_iterator(dossier))
    if (e.path().filename().string().rfind("~tmp_tab", 0) == 0) return true;
  return false;
}

TEST(ImporterTexte, CopiesDeTravailUniquesDansLeHomeEtEnleveesALaFin) {
  BancImport b;
  auto r = b.importer("Nom;Ca (mg/L);Ca++\r\nP1;1,5;2\r\n");
  ASSERT_TRUE(r.reussi);
  // The result still gives the paths of the two copies although the files are gone by the time the
  // import returns.
  EXPECT_EQ(r.copie.parent_path(), b.home.chemin());
  EXPECT_EQ(r.normalise.parent_path(), b.home.chemin());
  EXPECT_EQ(r.copie.filename().string().rfind("~tmp_tab0-", 0), 0u) << r.copie;
  EXPECT_EQ(r.normalise.filename().string().rfind("~tmp_tab-", 0), 0u) << r.normalise;
  EXPECT_EQ(r.copie.extension(), ".txt");
  EXPECT_FALSE(copie_restante(b.home.chemin()));
  EXPECT_FALSE(copie_restante(b.temporaire.chemin()));
  int fichiers = 0;
  // The user's folder must hold the source and nothing else, which shows that no copy is made next
  // to it.
  for (const auto& e : fs::directory_iterator(b.utilisateur.chemin())) {
    ++fichiers;
    EXPECT_EQ(e.path().filename(), "table.txt");
  }
  EXPECT_EQ(fichiers, 1);
  // A second import has names of its own.
  auto r2 = b.importer("Nom\tCa\r\nP9\t4\r\n");
  ASSERT_TRUE(r2.reussi);
  // Names have to differ between two imports of the same process as well, not just between
  // processes.
  EXPECT_NE(r2.copie, r.copie);
  EXPECT_EQ(b.cellule("Nom", 1), "P9");
}

// Files or links under the old fixed names, planted by another user in the
// folder, neither stop the import nor make it write elsewhere.
TEST(ImporterTexte, FichiersEtLiensAuxNomsFixesSansEffet) {
  BancImport b;
  const std::string precieux = "ne pas toucher\r\n";
  fs::path victime = b.utilisateur / "precieux.txt";
  test::ecrire_octets(victime, precieux);
  // Writing through this link would overwrite the file it points to, which is why that file's
  // bytes are compared afterwards.
  fs::create_symlink(victime, b.home / "~tmp_tab0.txt");
  test::ecrire_octets(b.home / "~tmp_tab.txt", "à quelqu'un d'autre");
  // Read-only, so that for an ordinary user an import trying to write to this name would fail
  // instead of passing unnoticed.
  fs::permissions(b.home / "~tmp_tab.txt", fs::perms::owner_read, fs::perm_options::replace);
  auto r = b.importer("Nom\tCa\r\nP1\t4\r\n");
  ASSERT_TRUE(r.reussi);
  EXPECT_EQ(test::lire_octets(victime), precieux);
  EXPECT_TRUE(fs::is_symlink(b.home / "~tmp_tab0.txt"));
  EXPECT_EQ(test::lire_octets(b.home / "~tmp_tab.txt"), "à quelqu'un d'autre");
  EXPECT_EQ(b.cellule("Ca", 1), "4");
}

TEST(ImporterTexte, DossierTemporaireQuandLeHomeEstInutilisable) {
  BancImport b;
  // Two levels are missing, so the home cannot take the copies and the import has to go on to the
  // temporary folder.
  b.env.repertoire_programme = b.home / "absent" / "plus";
  auto r = b.importer("Nom\tCa\r\nP1\t4\r\n");
  ASSERT_TRUE(r.reussi);
  EXPECT_EQ(r.copie.parent_path(), b.temporaire.chemin());
  EXPECT_FALSE(copie_restante(b.temporaire.chemin()));
  EXPECT_EQ(b.cellule("Ca", 1), "4");
}

TEST(ImporterTexte, LeFichierDeLUtilisateurPortantLeNomDeLaCopieResteIntact) {
  BancImport b;
  const std::string source = "Nom\tCa\r\nP1\t4\r\n";
  test::ecrire_octets(b.home / "~tmp_tab0.txt", source);
  // Called directly because the bench's importer would write the source into the user folder, and
  // here it has to lie in the home, among the working copies.
  auto r = importer_texte(b.home / "~tmp_tab0.txt", b.ctx);
  ASSERT_TRUE(r.reussi);
  EXPECT_EQ(test::lire_octets(b.home / "~tmp_tab0.txt"), source);
  EXPECT_NE(r.copie, b.home / "~tmp_tab0.txt");
  EXPECT_EQ(b.cellule("Ca", 1), "4");
}

// Imports side by side in one home never meet.
TEST(ImporterTexte, ImportsParallelesDansUnMemeHome) {
  BancImport b;
  std::vector<std::thread> fils;
  std::atomic<int> reussis{0};
  for (int i = 0; i < 8; ++i)
    fils.emplace_back([&, i] {
      // Each thread has its own table, context and message record and shares only the home path.
      // What is tested is thus the naming and removal of the copies, not concurrent use of one
      // table.
      BancImport autre;
      autre.env.repertoire_programme = b.home.chemin();
      // Successes are counted in an atomic and checked after all the threads are joined.
      if (autre.importer("Nom\tCa\r\nP" + std::to_string(i) + "\t4\r\n").reussi) ++reussis;
    });
  for (auto& f : fils) f.join();
  EXPECT_EQ(reussis.load(), 8);
  EXPECT_FALSE(copie_restante(b.home.chemin()));
}

TEST(ImporterTexte, MessagesQuiArretentLaLecture) {
  struct Cas {
    const char* quoi;
    std::string contenu;
    std::string message;  // with PATH for the file's path
  };
  // Two endings are told apart. [982] comes when no line has both a keyword and a separator, and
  // "sur" gives the lines passed before the search ended: 0 for a first line, 2 after "x" and "y".
  // [895] comes when such a line was found but none of its fields ends with a fitting keyword.
  const Cas cas[] = {
      {"header without tab", "Nom Ca Mg\r\nP1 1 2\r\n",
       "[982] PATH\r[983]\n<Nom Ca Mg>  sur 0  [392][983]"},
      {"no header line", "Ca\tMg\r\n1\t2\r\n", "[982] PATH\r[983]\n<>  sur 2  [392][983]"},
      {"header after two lines", "x\r\ny\r\nSample Ca\r\n",
       "[982] PATH\r[983]\n<Sample Ca>  sur 2  [392][983]"},
      {"empty file", "", "[982] PATH\r[983]\n<>  sur 0  [392][983]"},
      {"NAME and SAMPLE without NOM", "SampleName\tCa\r\nP1\t1\r\n", "[895]\rPATH"},
      {"keyword not ending a field", "Nombre\tCa\r\nP1\t1\r\n", "[895]\rPATH"},
      {"keyword inside a later field", "Ca\tName of well\r\n1\tP1\r\n", "[895]\rPATH"},
  };
  for (const auto& c : cas) {
    BancImport b;
    // Starting from 7 makes the 0 expected below meaningful: a failed read empties the table and
    // does not keep the earlier analyses.
    b.table.nb_analyses = 7;  // what the table held before
    bool calcul = false;
    b.ctx.calculer = [&] { calcul = true; };
    fs::path p = b.fichier("t.txt", c.contenu);
    auto r = importer_texte(p, b.ctx);
    EXPECT_FALSE(r.reussi) << c.quoi;
    EXPECT_FALSE(calcul) << c.quoi;
    EXPECT_EQ(b.table.nb_analyses, 0) << c.quoi;
    std::string attendu = c.message;
    attendu.replace(attendu.find("PATH"), 4, p.string());
    ASSERT_EQ(b.ui.informations.size(), 1u) << c.quoi;
    EXPECT_EQ(b.ui.informations[0], attendu) << c.quoi;
  }
}

TEST(ImporterTexte, EnteteDUnMegaoctetMessageCourt) {
  BancImport b;
  // The line has the keyword but no separator, so it ends in the message that quotes the header.
  // The quotation has to be shortened, or the message would carry the whole megabyte.
  auto r = b.importer("Nom " + std::string(1 << 20, 'x') + "\r\n");
  EXPECT_FALSE(r.reussi);
  ASSERT_EQ(b.ui.informations.size(), 1u);
  EXPECT_LT(b.ui.informations[0].size(), 1000u);
  EXPECT_NE(b.ui.informations[0].find("[982]"), std::string::npos);
}

TEST(ImporterTexte, CopieImpossible) {
  BancImport b;
  b.env.repertoire_programme = b.home / "absent";
  // With both folders missing there is nowhere left to copy to. The message names the temporary
  // folder, the last one tried.
  b.env.repertoire_temporaire = b.home / "absent" / "aussi";
  auto r = b.importer("Nom\tCa\r\nP1\t4\r\n");
  EXPECT_FALSE(r.reussi);
  ASSERT_EQ(b.ui.informations.size(), 1u);
  EXPECT_EQ(b.ui.informations[0],
            "[978] " + (b.home / "absent" / "aussi" / "~tmp_tab0").string() + "\n[979] \n[980]");
}

TEST(ImporterTexte, SourceIllisibleAvecSaRaison) {
  BancImport b;
  auto r = importer_texte(b.utilisateur / "absent.txt", b.ctx);
  EXPECT_FALSE(r.reussi);
  ASSERT_EQ(b.ui.informations.size(), 1u);
  EXPECT_NE(b.ui.informations[0].find("fichier introuvable"), std::string::npos) << b.ui.informations[0];
}

TEST(ImporterTexte, ProgressionColonneParColonneEtColonnesSupplementaires) {
  BancImport b;
  b.table = AnalysisTable();
  // The extra column has to be in the table as well as in the context's list before the import.
  b.table.complement_initialisation({"Zn"});
  b.ctx.colonnes_supplementaires = std::vector<std::string>{"Zn"};
  auto r = b.importer("Nom\tZn\tTAC\r\nP1\t0.3\t4.2\r\n");
  ASSERT_TRUE(r.reussi);
  EXPECT_EQ(b.cellule("Zn", 1), "0.3");
  EXPECT_EQ(b.cellule("TAC", 1), "4.2");
  const auto& p = b.ui.remarques_progression;
  auto vu = [&](const std::string& s) { return std::find(p.begin(), p.end(), s) != p.end(); };
  EXPECT_TRUE(vu("-/-"));
  EXPECT_TRUE(vu("...    "));
  EXPECT_TRUE(vu("1/48 n          "));
  EXPECT_TRUE(vu("12/48 Ca          "));
  EXPECT_TRUE(vu("48/48 TAC          "));
  // Extra columns come after the 48 fixed ones and are not added to the total, so the count can
  // pass it.
  EXPECT_TRUE(vu("49/48 Zn          "));
}

TEST(ImporterTexte, ArretDemandeGardeLesColonnesLues) {
  BancImport b;
  bool calcul = false;
  b.ctx.calculer = [&] { calcul = true; };
  // The stop is polled before each column. Ca is the 12th, as the progress texts above show, so it
  // is already written when the 13th poll ends the read.
  b.ui.arret_au_sondage = 13;  // before the 13th column, "Mg"
  auto r = b.importer("Nom\tCa\tMg\r\nP1\t1\t2\r\n");
  EXPECT_TRUE(r.interrompu);
  EXPECT_FALSE(r.reussi);
  EXPECT_FALSE(calcul);
  EXPECT_EQ(b.cellule("Ca", 1), "1");
  EXPECT_EQ(b.cellule("Mg", 1), "");
  // Unlike a failed read, an interrupted one keeps its analysis count, so that the columns already
  // read stay usable.
  EXPECT_EQ(b.table.nb_analyses, 1);
}

TEST(ImporterTexte, CalculApresUneLectureReussie) {
  BancImport b;
  int calculs = 0;
  b.ctx.calculer = [&] { ++calculs; };
  ASSERT_TRUE(b.importer("Nom\tCa\r\nP1\t1\r\n").reussi);
  EXPECT_EQ(calculs, 1);
}

TEST(ImporterTexte, ColonneAbsenteCreeeParLaRechercheTolerante) {
  BancImport b;
  ASSERT_FALSE(b.table.colonne_existe("Cations"));
  auto r = b.importer("Nom\tCations\tAnions\r\nP1\t5.1\t5.3\r\n");
  ASSERT_TRUE(r.reussi);
  EXPECT_EQ(b.cellule("Cations", 1), "5.1");
  EXPECT_EQ(b.cellule("Anions", 1), "5.3");
  // The missing columns are created without asking the user.
  EXPECT_TRUE(b.ui.questions.empty());
}

TEST(ImporterTexte, CapaciteDeLaTable) {
  BancImport b;
  std::string t = "Nom\tCa\r\n";
  // Three rows more than the table can hold. The surplus is dropped from the end and the import
  // still succeeds.
  for (int i = 1; i <= AnalysisTable::capacite + 3; ++i) t += "P" + std::to_string(i) + "\t1\r\n";
  auto r = b.importer(t);
  ASSERT_TRUE(r.reussi);
  EXPECT_EQ(b.table.nb_analyses, AnalysisTable::capacite);
  EXPECT_EQ(b.cellule("Nom", AnalysisTable::capacite),
            "P" + std::to_string(AnalysisTable::capacite));
}

// --- the entry with the unit line ---------------------------------------------

TEST(LireTableauTexte, LigneUnitEtChoixDeLUnite) {
  struct Cas {
    const char* quoi;
    std::string contenu;
    std::optional<UniteImport> choisie;
    bool a_choisir;
    const char* ca;
    const char* ca2;  // the second analysis holds 0
    const char* toc;
  };
  const std::string table = "Nom\tCalcium (mg/L)\tTOC\r\nP1\t2\t5\r\nP2\t0\t1\r\n";
  // For Ca, 2 meq/L is 2 × 40.08 / 2 = 40.080 mg/L and 2 mmol/L is 2 × 40.08 = 80.160. A converted
  // 0 becomes an empty cell, but in mg/L it stays "0". TOC is not an ion and keeps its 5. A valid
  // unit line wins over the choice, and an invalid one counts as absent.
  const Cas cas[] = {
      {"meq/L line", "#unit=meq/L\r\n" + table, std::nullopt, false, "40.080", "", "5"},
      {"mmol/L line", "#unit= mmol/L \r\n" + table, std::nullopt, false, "80.160", "", "5"},
      {"mg/L line wins over the choice", "#unit=mg/L\r\n" + table, UniteImport::meq_L, false, "2",
       "0", "5"},
      {"line after the table", table + "#unit=meq/L\r\n", std::nullopt, false, "40.080", "", "5"},
      {"no line, chosen meq/L", table, UniteImport::meq_L, false, "40.080", "", "5"},
      {"invalid line, chosen mg/L", "#unit=ppm\r\n" + table, UniteImport::mg_L, false, "2", "0",
       "5"},
      {"no line, no choice", table, std::nullopt, true, "", "", ""},
      {"invalid line, no choice", "#unit=MEQ/L\r\n" + table, std::nullopt, true, "", "", ""},
  };
  for (const auto& c : cas) {
    BancImport b;
    b.table.fixer_nb_lignes(3);
    b.table.nb_analyses = 2;
    // An old value in the cell shows that the table is cleared even when the read stops to ask for
    // the unit; otherwise "old" would still be there.
    b.table.ecrire(b.table.indice_colonne_silencieux("Ca"), 1, "old");
    auto r = lire_tableau_texte(b.fichier("t.txt", c.contenu), b.ctx, c.choisie);
    EXPECT_EQ(r.unite_a_choisir, c.a_choisir) << c.quoi;
    EXPECT_EQ(r.reussi, !c.a_choisir) << c.quoi;
    EXPECT_EQ(b.cellule("Ca", 1), c.ca) << c.quoi;
    EXPECT_EQ(b.cellule("TOC", 1), c.toc) << c.quoi;
    if (!c.a_choisir) {
      EXPECT_EQ(b.table.nb_analyses, 2) << c.quoi;  // the unit line is no analysis
      EXPECT_EQ(b.cellule("Ca", 2), c.ca2) << c.quoi;
    } else {
      EXPECT_FALSE(fs::exists(b.home / "~tmp_tab0.txt")) << c.quoi;
      EXPECT_EQ(b.table.nb_analyses, 0) << c.quoi;
    }
  }
}

}  // namespace
}  // namespace ionaris
