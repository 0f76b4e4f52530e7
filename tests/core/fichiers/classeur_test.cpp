// The workbook readers: cell texts as a spreadsheet shows them, sheet choice,
// and files that are damaged, encrypted, oversized or only pretend.

#include "core/fichiers/classeur.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "core/Environnement.h"
#include "core/fichiers/classeur_biff.h"
#include "core/fichiers/classeur_nombres.h"
#include "core/fichiers/classeurs_essai.h"
#include "support/dossiers.h"
#include "support/soffice.h"

namespace ionaris {
namespace {

using test::DossierTemporaire;
using test::FeuilleEssai;
using test::fabriquer_xlsx;

// The direct readers alone: no office suite to fall back on.
std::unique_ptr<Classeur> ouvrir(const std::filesystem::path& p, std::string& e,
                                 const LimitesClasseur& l = {}) {
  // The environment is local and dies on return while the workbook lives on, so a reader that kept
  // the pointer to it would be left with a dangling one.
  Environnement env;
  test::sans_soffice(env);
  return ouvrir_fichier_classeur(p, &env, e, l);
}

// Cells take the whole path: fabriquer_xlsx turns each text that reads fully as a number into a
// number cell, and the reader must rebuild from the stored double the text a spreadsheet would
// show.
TEST(Classeur, XlsxTextesNombresEtFeuilles) {
  DossierTemporaire d;
  fabriquer_xlsx(d / "a.xlsx", {FeuilleEssai{"Notes", {{"rien"}}},
                                FeuilleEssai{"Résultats", {{"Nom", "Ca", "Mg"},
                                                            {"Source é", "40.08", "0.1"},
                                                            {"", "0.0000000001", "123456789012"}}}});
  std::string e;
  auto c = ouvrir(d / "a.xlsx", e);
  ASSERT_TRUE(c) << e;
  EXPECT_EQ(c->format(), FormatClasseur::xlsx);
  ASSERT_EQ(c->nb_feuilles(), 2);
  // The list of names counts from 0 and choisir_feuille from 1, so "Résultats" is entry 1 here and
  // sheet 2 on the next line.
  EXPECT_EQ(c->noms_feuilles()[1], "Résultats");
  ASSERT_TRUE(c->choisir_feuille(2, &e)) << e;
  EXPECT_EQ(c->lire_cellule(1, 1), "Nom");
  EXPECT_EQ(c->lire_cellule(2, 1), "Source é");
  EXPECT_EQ(c->lire_cellule(2, 2), "40.08");
  EXPECT_EQ(c->lire_cellule(2, 3), "0.1");
  // ecrire_feuille skips empty texts, so this cell is absent from the file, not stored as an empty
  // string.
  EXPECT_EQ(c->lire_cellule(3, 1), "");
  // The source text holds only digits and a point, so it was stored as the number 1e-10. It comes
  // back in exponent form, while the twelve digits of the next cell stay written out.
  EXPECT_EQ(c->lire_cellule(3, 2), "1E-10");
  EXPECT_EQ(c->lire_cellule(3, 3), "123456789012");
  // A position outside the filled cells reads as empty text and is no error, so callers can probe
  // beyond the data.
  EXPECT_EQ(c->lire_cellule(99, 99), "");
  // The workbook has two sheets. The failed choice must name the number asked for, and the write
  // below shows that the workbook can still be used after it.
  EXPECT_FALSE(c->choisir_feuille(3, &e));
  EXPECT_NE(e.find("n°3"), std::string::npos);
  c->ecrire_cellule(5, 4, "x");
  EXPECT_EQ(c->lire_cellule(5, 4), "x");
}

// libxlsxwriter counts rows and columns from 0 and lire_cellule from 1: what is written at (1, 0)
// is read back at (2, 1).
TEST(Classeur, XlsxFormulesDatesBooleensFormats) {
  DossierTemporaire d;
  lxw_workbook* wb = workbook_new((d / "f.xlsx").c_str());
  lxw_worksheet* ws = workbook_add_worksheet(wb, "F");
  lxw_format* date = workbook_add_format(wb);
  format_set_num_format(date, "dd/mm/yyyy");
  lxw_format* deux = workbook_add_format(wb);
  format_set_num_format(deux, "0.00");
  lxw_format* pct = workbook_add_format(wb);
  // This format is picked by its built-in index, without a format text in the call, yet 0.125 must
  // still read as 12.50%.
  format_set_num_format_index(pct, 10);
  // libxlsxwriter computes nothing: the 3 and the "ab" passed last are saved as the formulas'
  // results, and these saved results are what the reader gives back.
  worksheet_write_formula_num(ws, 0, 0, "=1+2", nullptr, 3);
  worksheet_write_formula_str(ws, 0, 1, "=\"a\"&\"b\"", nullptr, "ab");
  lxw_datetime dt = {2021, 5, 12, 0, 0, 0};
  worksheet_write_datetime(ws, 1, 0, &dt, date);
  worksheet_write_boolean(ws, 1, 1, 1, nullptr);
  worksheet_write_number(ws, 2, 0, 12.5, deux);
  worksheet_write_number(ws, 2, 1, 0.125, pct);
  // Closing is what writes the file and frees the workbook, so it has to come before the opening
  // below, and ws and the formats are invalid afterwards.
  workbook_close(wb);

  std::string e;
  auto c = ouvrir(d / "f.xlsx", e);
  ASSERT_TRUE(c) << e;
  ASSERT_TRUE(c->choisir_feuille(1, &e)) << e;
  EXPECT_EQ(c->lire_cellule(1, 1), "3");
  EXPECT_EQ(c->lire_cellule(1, 2), "ab");
  EXPECT_EQ(c->lire_cellule(2, 1), "12/05/2021");
  EXPECT_EQ(c->lire_cellule(2, 2), "VRAI");
  EXPECT_EQ(c->lire_cellule(3, 1), "12.50");
  EXPECT_EQ(c->lire_cellule(3, 2), "12.50%");
}

TEST(Classeur, XlsxChainesEnLigne) {
  // The constant-memory mode writes inline strings instead of shared ones.
  DossierTemporaire d;
  lxw_workbook_options o = {};
  o.constant_memory = LXW_TRUE;
  lxw_workbook* wb = workbook_new_opt((d / "i.xlsx").c_str(), &o);
  lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
  worksheet_write_string(ws, 0, 0, "Nom", nullptr);
  // In constant-memory mode rows must be written in increasing order, because a row is flushed
  // once a later one begins. Rows 1 and 2 stay empty, so the reader must place this cell by its
  // reference: row 4, column 3.
  worksheet_write_string(ws, 3, 2, "Forage C", nullptr);
  workbook_close(wb);
  std::string e;
  auto c = ouvrir(d / "i.xlsx", e);
  ASSERT_TRUE(c) << e;
  ASSERT_TRUE(c->choisir_feuille(1, &e));
  EXPECT_EQ(c->lire_cellule(1, 1), "Nom");
  EXPECT_EQ(c->lire_cellule(4, 3), "Forage C");
}

TEST(Classeur, OdsEtXlsDesFixtures) {
  for (const char* nom : {"analyses.ods", "analyses.xls"}) {
    SCOPED_TRACE(nom);
    std::string e;
    auto c = ouvrir(test::fixtures_locales() / "classeurs" / nom, e);
    ASSERT_TRUE(c) << e;
    ASSERT_EQ(c->nb_feuilles(), 2);
    EXPECT_EQ(c->noms_feuilles()[0], "Notes");
    EXPECT_EQ(c->noms_feuilles()[1], "Résultats");
    ASSERT_TRUE(c->choisir_feuille(2, &e)) << e;
    // The header sits one row lower in the .ods fixture, and the data rows are checked relative to
    // it: "Source A" is on row 6 there and on row 5 in the .xls.
    const int entete = std::string(nom) == "analyses.ods" ? 5 : 4;
    EXPECT_EQ(c->lire_cellule(1, 1), "Campagne de mesures");
    EXPECT_EQ(c->lire_cellule(2, 1), "Lieu : Vallée du Lez");
    EXPECT_EQ(c->lire_cellule(entete, 1), "Nom");
    EXPECT_EQ(c->lire_cellule(entete, 10), "pH");
    EXPECT_EQ(c->lire_cellule(entete + 1, 1), "Source A");
    EXPECT_EQ(c->lire_cellule(entete + 1, 3), "40.1");
    EXPECT_EQ(c->lire_cellule(entete + 2, 7), "305");
    EXPECT_EQ(c->lire_cellule(entete + 3, 10), "6.8");
  }
}

TEST(Classeur, XlsResultatsDesFormules) {
  // FreeXL leaves formula cells out: their saved results are read from the stream.
  std::string e;
  auto c = ouvrir(test::fixtures_locales() / "classeurs" / "analyses.xls", e);
  ASSERT_TRUE(c) << e;
  ASSERT_TRUE(c->choisir_feuille(2, &e)) << e;
  EXPECT_EQ(c->lire_cellule(8, 6), "1.2");
  EXPECT_EQ(c->lire_cellule(8, 7), "calculé");
  EXPECT_EQ(c->lire_cellule(8, 8), "VRAI");
  // A cell filled from a formula's saved result stays marked as a formula. The same column on row
  // 5 holds a plain value and must not carry the mark.
  EXPECT_TRUE(c->feuille()->est_formule(8, 6));
  EXPECT_FALSE(c->feuille()->est_formule(5, 6));
}

TEST(Classeur, XlsQuiFaitTomberLeLecteurDonneUnMessage) {
  // This damaged file passes the checks and makes FreeXL read outside its
  // memory: the read runs apart, so only the read fails.
  std::string e;
  // The .xls reader is called directly, so the message checked is its own and not that of a later
  // fallback.
  EXPECT_FALSE(ouvrir_xls_fichier(test::fixtures_locales() / "classeurs" / "freexl_plantage.xls", e));
  EXPECT_NE(e.find("endommagé"), std::string::npos) << e;
  // and a workbook read next is read as usual
  auto c = ouvrir(test::fixtures_locales() / "classeurs" / "analyses.xls", e);
  ASSERT_TRUE(c) << e;
}

TEST(Classeur, XlsVerifieAvantFreexl) {
  const std::string bon = test::lire_octets(test::fixtures_locales() / "classeurs" / "analyses.xls");
  // An empty text means accepted. The untouched fixture must pass first, otherwise the refusals
  // below would prove nothing about the bytes they change.
  EXPECT_EQ(verifier_xls(bon), "");
  // a sheet name longer than its record (sector 1 holds the workbook stream)
  std::string nom_long = bon;
  // The search starts at 1024 because the header takes bytes 0 to 511 and sector 0 bytes 512 to
  // 1023. The two bytes sought are the type of a sheet record, low byte first.
  const size_t bs = nom_long.find(std::string("\x85\x00", 2), 1024);
  ASSERT_NE(bs, std::string::npos);
  // The record opens with 4 bytes of type and size, then 6 of stream position and flags, then the
  // name's length. Setting that byte to 200 makes the name run past the end of the record.
  nom_long[bs + 4 + 6] = static_cast<char>(200);
  EXPECT_NE(verifier_xls(nom_long).find("incohérent"), std::string::npos);
  // a sector chain that loops
  std::string boucle = bon;
  // FAT entries are 4 bytes, low byte first, and the table starts at 512 in this file, so entry 1
  // covers bytes 516 to 519. Following the chain from sector 1 would then never end.
  boucle[512 + 4] = 1;  // FAT entry of sector 1 points to itself
  boucle[512 + 5] = boucle[512 + 6] = boucle[512 + 7] = 0;
  EXPECT_NE(verifier_xls(boucle), "");
  // At 700 bytes the file stops inside sector 0, so sector 1, where the workbook stream begins, is
  // not there at all.
  EXPECT_NE(verifier_xls(bon.substr(0, 700)), "");
  // what follows the last sheet's end is not looked at
  std::string apres_la_fin = bon;
  // Bytes 4000 to 4089 counted from the start of sector 1 are overwritten. The check must stop at
  // the last sheet's end, or this filler would be taken for records.
  for (size_t i = 1024 + 4000; i < 1024 + 4090; ++i) apres_la_fin[i] = '\xFF';
  EXPECT_EQ(verifier_xls(apres_la_fin), "");
  EXPECT_NE(verifier_xls(""), "");
}

TEST(Classeur, OdsRepetitionsEspacesEtNotes) {
  std::string e;
  auto c = ouvrir(test::fixtures_locales() / "classeurs" / "analyses.ods", e);
  ASSERT_TRUE(c) << e;
  ASSERT_TRUE(c->choisir_feuille(2, &e));
  EXPECT_EQ(c->lire_cellule(1, 1), "Campagne de mesures");  // the annotation is not its text
  for (int col = 1; col <= 3; ++col) EXPECT_EQ(c->lire_cellule(9, col), "x");
  // ODF collapses runs of spaces in its text and stores the extra ones as elements, so the second
  // space survives only if the reader expands them.
  EXPECT_EQ(c->lire_cellule(9, 4), "a  b");
  // 1,048,560 repeated empty rows end the sheet without being stored.
  EXPECT_EQ(c->derniere_ligne(), 9);
}

// --- files that are not what they claim ------------------------------------------------

std::string contenu_xlsx_valide(const DossierTemporaire& d) {
  // Leaves v.xlsx in the caller's folder and returns its bytes, so a test can damage a copy of a
  // workbook known to be well formed.
  fabriquer_xlsx(d / "v.xlsx", FeuilleEssai{"S", {{"Nom", "Ca"}, {"A", "1"}}});
  return test::lire_octets(d / "v.xlsx");
}

// Each case writes its bytes under its own name. The message must contain both that name and a
// fragment specific to the fault, so a generic refusal does not pass.
TEST(Classeur, FichiersRefusesAvecMessageClair) {
  DossierTemporaire d;
  const std::string valide = contenu_xlsx_valide(d);
  struct Cas {
    const char* nom;
    std::string octets;
    const char* attendu;
  };
  std::string ole_chiffre("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  // The 8 signature bytes and 504 zeros make up the 512-byte header, which puts the name added
  // next at the start of the first sector.
  ole_chiffre += std::string(504, '\0');
  // Entry names in such a container are UTF-16, low byte first, hence the null after each letter.
  // The braces matter: with parentheses, ch would be taken as a repeat count.
  for (char ch : std::string("EncryptedPackage")) ole_chiffre += std::string{ch, '\0'};
  ole_chiffre += std::string(1024, '\0');
  std::string zip_vide;
  {
    int err = 0;
    zip_t* z = zip_open((d / "z.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    // libzip does not copy the buffer given to zip_source_buffer and reads it only in zip_close,
    // so the text must live until then.
    static const std::string t = "bonjour";
    zip_file_add(z, "lisez-moi.txt", zip_source_buffer(z, t.data(), t.size(), 0), 0);
    // The archive is written to disk here; reading z.zip any earlier would not find its content.
    zip_close(z);
    zip_vide = test::lire_octets(d / "z.zip");
  }
  // The truncated case keeps the first half of a good archive and so loses the directory that a
  // zip stores at its end. "ole_vide.xls" has the container signature but no encrypted-package
  // name, so it must not depend on the password message.
  const std::vector<Cas> cas = {
      {"texte.xlsx", "Nom;Ca\nA;1\n", "n'est pas un classeur"},
      {"vide.xlsx", "", "fichier vide"},
      {"tronque.xlsx", valide.substr(0, valide.size() / 2), "tronqu"},
      {"chiffre.xlsx", ole_chiffre, "mot de passe"},
      {"zip_sans_classeur.xlsx", zip_vide, "pas un classeur .xlsx"},
      {"ole_vide.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\0'), "classeur"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    test::ecrire_octets(d / c.nom, c.octets);
    std::string e;
    EXPECT_FALSE(ouvrir(d / c.nom, e));
    EXPECT_NE(e.find(c.nom), std::string::npos) << e;
    EXPECT_NE(e.find(c.attendu), std::string::npos) << e;
  }
  std::string e;
  // A missing file has its own wording, distinct from that of an empty or damaged one.
  EXPECT_FALSE(ouvrir(d / "absent.xlsx", e));
  EXPECT_NE(e.find("introuvable"), std::string::npos);
}

// An archive of one part that inflates far more than it weighs.
void fabriquer_bombe(const std::filesystem::path& p, size_t taille) {
  // Builds the smallest workbook that opens: a sheet list, the relation that leads from rId1 to
  // the sheet's part, and the sheet itself, whose padding sets the inflated size.
  int err = 0;
  zip_t* z = zip_open(p.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  static std::string zeros;
  // The filler is spaces, whatever the variable's name. Blanks between elements are legal XML, so
  // the sheet is valid and empty, and one repeated character compresses extremely well.
  zeros.assign(taille, ' ');
  const std::string classeur =
      "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
      "<sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
  const std::string rels =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
      "Target=\"worksheets/sheet1.xml\"/></Relationships>";
  // This string and the two below are static because libzip reads them only at zip_close.
  // Refilling them on a later call is fine, since the previous archive is closed by then.
  static std::string feuille;
  feuille = "<worksheet><sheetData>" + zeros + "</sheetData></worksheet>";
  static std::string c1, c2;
  c1 = classeur;
  c2 = rels;
  zip_file_add(z, "xl/workbook.xml", zip_source_buffer(z, c1.data(), c1.size(), 0), 0);
  zip_file_add(z, "xl/_rels/workbook.xml.rels", zip_source_buffer(z, c2.data(), c2.size(), 0), 0);
  zip_file_add(z, "xl/worksheets/sheet1.xml", zip_source_buffer(z, feuille.data(), feuille.size(), 0), 0);
  zip_close(z);
}

TEST(Classeur, BombeDeDecompressionArretee) {
  DossierTemporaire d;
  // 8u << 20 is 8,388,608 bytes of padding, accepted under the default limits and far above the 1
  // MiB set below.
  fabriquer_bombe(d / "bombe.xlsx", 8u << 20);
  std::string e;
  // Within the limits the part reads (an empty sheet)...
  auto c = ouvrir(d / "bombe.xlsx", e);
  ASSERT_TRUE(c) << e;
  EXPECT_TRUE(c->choisir_feuille(1, &e)) << e;
  // ...beyond either bound it is refused, the declared size is not trusted alone.
  LimitesClasseur total;
  total.octets_decompresses = 1u << 20;
  LimitesClasseur rapport;
  // Deflate can shrink a run of one character about a thousand times, far beyond 50, so this bound
  // acts alone while the total size keeps its default.
  rapport.rapport_entree = 50;
  for (const auto& l : {total, rapport}) {
    auto b = ouvrir(d / "bombe.xlsx", e, l);
    // Opening still succeeds under both bounds, because the oversized part is the sheet and it is
    // refused only when chosen.
    ASSERT_TRUE(b) << e;
    EXPECT_FALSE(b->choisir_feuille(1, &e));
    EXPECT_NE(e.find("anormalement grand"), std::string::npos) << e;
  }
}

TEST(Classeur, PartieChiffreeDansLArchive) {
  DossierTemporaire d;
  int err = 0;
  zip_t* z = zip_open((d / "c.xlsx").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  static const std::string t = "<workbook/>";
  zip_int64_t i = zip_file_add(z, "xl/workbook.xml", zip_source_buffer(z, t.data(), t.size(), 0), 0);
  // The container here is an ordinary zip with one encrypted entry, unlike the OLE package tested
  // above, yet the user must get the same kind of password message.
  zip_file_set_encryption(z, static_cast<zip_uint64_t>(i), ZIP_EM_TRAD_PKWARE, "secret");
  zip_close(z);
  std::string e;
  EXPECT_FALSE(ouvrir(d / "c.xlsx", e));
  EXPECT_NE(e.find("mot de passe"), std::string::npos) << e;
}

TEST(Classeur, XmlAvecEntitesRefuse) {
  // An entity expansion attack in a sheet stops the read instead of the machine.
  DossierTemporaire d;
  int err = 0;
  zip_t* z = zip_open((d / "e.xlsx").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  // Entity b stands for four times the ten letters of a, only 40 characters. The refusal must
  // therefore come from the entities themselves and not from a size limit.
  static const std::string w =
      "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
      "<workbook><sheets><sheet name=\"&b;\"/></sheets></workbook>";
  zip_file_add(z, "xl/workbook.xml", zip_source_buffer(z, w.data(), w.size(), 0), 0);
  zip_close(z);
  std::string e;
  EXPECT_FALSE(ouvrir(d / "e.xlsx", e));
  EXPECT_NE(e.find("refusée"), std::string::npos) << e;
}

// --- number texts ------------------------------------------------------------------

TEST(ClasseurNombres, TextesAffiches) {
  // x is the stored value, f the classified cell format, and base_1904 tells whether day numbers
  // count from 1904 instead of 1900.
  struct Cas {
    double x;
    FormatAffichage f;
    bool base_1904;
    const char* attendu;
  };
  const FormatAffichage general;
  // Whole parts are days and fractions are time: 44328.5 is 12/05/2021 at 12:00 and 0.75 is
  // 18:00:00. The 1900 calendar counts a 29 February that never existed, so day 60 must show it
  // and day 61 is 1 March. Quoted units and colours are dropped from the text, as in 3.1 for the
  // "mg/L" format, and 0.1 + 0.2 must not show its rounding error.
  const std::vector<Cas> cas = {
      {0.1 + 0.2, general, false, "0.3"},
      {-2.5, general, false, "-2.5"},
      {1e21, general, false, "1E+21"},
      {44328, classer_format(14, ""), false, "12/05/2021"},
      {60, classer_format(14, ""), false, "29/02/1900"},
      {61, classer_format(14, ""), false, "01/03/1900"},
      {1, classer_format(14, ""), false, "01/01/1900"},
      {0, classer_format(14, ""), true, "01/01/1904"},
      {44328.5, classer_format(164, "dd/mm/yyyy hh:mm"), false, "12/05/2021 12:00"},
      {0.75, classer_format(164, "hh:mm:ss"), false, "18:00:00"},
      {0.5, classer_format(164, "0.0%"), false, "50.0%"},
      {3.14159, classer_format(164, "0.000"), false, "3.142"},
      {3.14159, classer_format(164, "\"mg/L\" 0.0"), false, "3.1"},
      {5, classer_format(164, "[Red]General"), false, "5"},
      {2.5, classer_format(164, "0.00E+00"), false, "2.5"},
  };
  for (const auto& c : cas) EXPECT_EQ(texte_affiche(c.x, c.f, c.base_1904), c.attendu) << c.x;
}

}  // namespace
}  // namespace ionaris

namespace ionaris {
namespace {

// A stand-in for the office suite: it records its arguments and "converts" by
// copying a prepared workbook to --outdir/<stem>.xlsx.
std::filesystem::path faux_soffice(const test::DossierTemporaire& d, const std::filesystem::path& resultat) {
  const auto script = d / "soffice";
  // The script writes one argument per line, which lets the test see where each one ends. It keeps
  // the argument that follows --outdir and treats the last one as the input: "ancien format.xls"
  // gives "ancien format.xlsx" in that folder.
  test::ecrire_octets(script,
                      "#!/bin/sh\n"
                      "printf '%s\\n' \"$@\" > '" + (d / "arguments.txt").string() + "'\n"
                      "sortie=''; prec=''; dernier=''\n"
                      "for a in \"$@\"; do if [ \"$prec\" = --outdir ]; then sortie=\"$a\"; fi; prec=\"$a\"; dernier=\"$a\"; done\n"
                      "nom=$(basename \"$dernier\"); nom=${nom%.*}\n"
                      "cp '" + resultat.string() + "' \"$sortie/$nom.xlsx\"\n");
  // Without the execute permission the script could not be started as a program.
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  return script;
}

TEST(ClasseurConversion, XlsIllisibleConvertiParSoffice) {
  test::DossierTemporaire d;
  fabriquer_xlsx(d / "converti.xlsx", FeuilleEssai{"Feuil1", {{"Nom", "Ca"}, {"A; rm -rf x", "7"}}});
  Environnement env;
  // Temporary files go into the test's own folder, so the scan at the end can see whether the
  // conversion left anything behind.
  env.repertoire_temporaire = d.chemin();
  env.programmes["soffice"] = faux_soffice(d, d / "converti.xlsx").string();
  // an OLE container FreeXL cannot read
  const auto xls = d / "ancien format.xls";
  // The signature makes the file pass for a container and the filler makes it unreadable, which is
  // what sends the opening on to the conversion.
  test::ecrire_octets(xls, std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(1000, '\x01'));
  std::string e;
  auto c = ouvrir_fichier_classeur(xls, &env, e);
  ASSERT_TRUE(c) << e;
  ASSERT_TRUE(c->choisir_feuille(1, &e));
  EXPECT_EQ(c->lire_cellule(2, 1), "A; rm -rf x");
  // The workbook must report the file the user chose, not the converted copy, whose folder is
  // already gone.
  EXPECT_EQ(c->chemin(), xls);
  const std::string args = test::lire_octets(d / "arguments.txt");
  EXPECT_NE(args.find("--headless\n"), std::string::npos);
  // The suite gets a profile of its own inside the conversion folder, so it does not touch the
  // user's profile and disappears with that folder.
  EXPECT_NE(args.find("-env:UserInstallation=file://" + d.chemin().string() + "/ionaris-conversion-"),
            std::string::npos);
  EXPECT_NE(args.find("--convert-to\nxlsx\n"), std::string::npos);
  EXPECT_NE(args.find("\n" + xls.string() + "\n"), std::string::npos);  // the spaced name is one argument
  // the conversion folder (and its profile) goes away
  for (const auto& f : std::filesystem::directory_iterator(d.chemin()))
    EXPECT_EQ(f.path().filename().string().find("ionaris-conversion-"), std::string::npos);
}

TEST(ClasseurConversion, SansSofficeUnMessageClair) {
  test::DossierTemporaire d;
  Environnement env;
  // The path lies in a folder that does not exist, so the start fails even on a machine where
  // LibreOffice is installed.
  env.programmes["soffice"] = (d / "absent" / "soffice").string();
  const auto xls = d / "ancien.xls";
  test::ecrire_octets(xls, std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(1000, '\x01'));
  std::string e;
  EXPECT_FALSE(ouvrir_fichier_classeur(xls, &env, e));
  EXPECT_NE(e.find("LibreOffice (soffice) n'est pas installé"), std::string::npos) << e;
}

}  // namespace
}  // namespace ionaris

namespace ionaris {
namespace {

// A workbook written part by part, to hold what no writer would write.
void fabriquer_parties(const std::filesystem::path& p, const std::vector<std::pair<std::string, std::string>>& parties) {
  int err = 0;
  zip_t* z = zip_open(p.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  static std::vector<std::string> gardees;
  gardees.clear();
  // The reserve is required: libzip keeps the pointers until zip_close, and a short string stores
  // its characters inside the object, so a reallocation of the vector would move them and leave
  // those pointers dangling.
  gardees.reserve(parties.size());
  for (const auto& [nom, contenu] : parties) {
    gardees.push_back(contenu);
    zip_file_add(z, nom.c_str(), zip_source_buffer(z, gardees.back().data(), gardees.back().size(), 0), 0);
  }
  zip_close(z);
}

TEST(Classeur, CelluleIndechiffrableLitTroisPointsDInterrogation) {
  test::DossierTemporaire d;
  const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
  const std::string type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  // The two relations test both target forms, relative to xl/ for the sheet and absolute from the
  // archive root for the strings. The second row has no number and must follow row 1. The cell
  // after D1 has no reference and must become E1, column 5.
  fabriquer_parties(
      d / "q.xlsx",
      {{"xl/workbook.xml", "<workbook " + ns + "><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
       {"xl/_rels/workbook.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" + type + "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"" + type + "sharedStrings\" Target=\"/xl/sharedStrings.xml\"/></Relationships>"},
       {"xl/sharedStrings.xml", "<sst " + ns + "><si><r><t>Na</t></r><r><t>me</t></r><rPh><t>x</t></rPh></si>"
                                "<si><t>a_x000D_b</t></si></sst>"},
       {"xl/worksheets/sheet1.xml",
        "<worksheet " + ns + "><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>7</v></c>"
        "<c r=\"C1\"><f>A1*2</f></c><c r=\"D1\"><v>abc</v></c><c t=\"s\"><v>1</v></c></row>"
        "<row><c r=\"B2\" t=\"e\"><v>#DIV/0!</v></c><c r=\"C2\" t=\"d\"><v>2021-05-12T10:30:00</v></c></row>"
        "</sheetData></worksheet>"}});
  std::string e;
  auto c = ouvrir(d / "q.xlsx", e);
  ASSERT_TRUE(c) << e;
  ASSERT_TRUE(c->choisir_feuille(1, &e)) << e;
  EXPECT_EQ(c->lire_cellule(1, 1), "Name");        // rich text runs joined, phonetic run left out
  EXPECT_EQ(c->lire_cellule(1, 2), "???");         // no shared string 7
  EXPECT_EQ(c->lire_cellule(1, 3), "???");         // a formula never computed
  EXPECT_EQ(c->lire_cellule(1, 4), "???");         // not a number
  EXPECT_EQ(c->lire_cellule(1, 5), "a\rb");        // a cell without a reference follows the previous one
  EXPECT_EQ(c->lire_cellule(2, 2), "#DIV/0!");
  EXPECT_EQ(c->lire_cellule(2, 3), "12/05/2021 10:30");
  // Only B1, C1 and D1 count as unreadable. The error value #DIV/0! is a legitimate text and is
  // not among them.
  EXPECT_EQ(c->feuille()->illisibles.size(), 3u);
}


// --- a cell of several megabytes ----------------------------------------------------

// Digits that do not compress to nothing, so the archive stays within its ratio.
std::string chiffres(size_t n) {
  std::string s(n, '0');
  // A fixed seed makes the result depend on n alone, so a test can call the function again to get
  // the expected text instead of keeping it.
  unsigned x = 12345;
  for (auto& c : s) {
    x = x * 1103515245u + 12345u;
    // The higher bits are used because the low bits of such a generator repeat after very short
    // cycles, which would compress too well.
    c = static_cast<char>('0' + (x >> 16) % 10);
  }
  return s;
}

// One sheet "S" over shared strings 0 (5 MB) and 1 (3 MB), with `cellules` as its row 1.
void fabriquer_grandes_chaines(const std::filesystem::path& p, const std::string& cellules) {
  const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
  const std::string type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  // The table holds 5,242,880 and 3,145,728 digits, one text on each side of the 4 MB bound for a
  // cell, whichever of them `cellules` refers to.
  fabriquer_parties(
      p, {{"xl/workbook.xml", "<workbook " + ns + "><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
          {"xl/_rels/workbook.xml.rels",
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"" + type + "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
           "<Relationship Id=\"rId2\" Type=\"" + type + "sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
          {"xl/sharedStrings.xml", "<sst " + ns + "><si><t>" + chiffres(5u << 20) + "</t></si><si><t>" +
                                       chiffres(3u << 20) + "</t></si></sst>"},
          {"xl/worksheets/sheet1.xml", "<worksheet " + ns + "><sheetData>" + cellules + "</sheetData></worksheet>"}});
}

TEST(Classeur, CelluleDeCinqMegaoctetsRefuseeAvecSaPlace) {
  DossierTemporaire d;
  struct Cas {
    const char* nom;
    std::string cellules;
    const char* place;  // empty: the sheet reads
  };
  // The first three cases cover the places where a long text can be stored: the shared table, the
  // cell itself and a formula's saved result. In the first, the short A7 comes before C7, so the
  // message must name the cell at fault and not the start of the row.
  const std::vector<Cas> cas = {
      {"partagee.xlsx", "<row r=\"7\"><c r=\"A7\"><v>1</v></c><c r=\"C7\" t=\"s\"><v>0</v></c></row>", "C7"},
      {"en_ligne.xlsx", "<row r=\"3\"><c r=\"B3\" t=\"inlineStr\"><is><t>" + chiffres(5u << 20) + "</t></is></c></row>",
       "B3"},
      {"resultat.xlsx", "<row r=\"2\"><c r=\"D2\" t=\"str\"><f>A1</f><v>" + chiffres(5u << 20) + "</v></c></row>", "D2"},
      // the 5 MB string unused, the 3 MB one kept whole
      {"trois_mo.xlsx", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    fabriquer_grandes_chaines(d / c.nom, c.cellules);
    std::string e;
    auto w = ouvrir(d / c.nom, e);
    // The oversized text sits in the shared table of every case, yet opening succeeds: the bound
    // applies once a chosen sheet has a cell using it.
    ASSERT_TRUE(w) << e;
    if (*c.place == '\0') {
      ASSERT_TRUE(w->choisir_feuille(1, &e)) << e;
      // The whole text is compared, so a silent cut at some smaller size would fail too.
      EXPECT_EQ(w->lire_cellule(1, 1), chiffres(3u << 20));
      continue;
    }
    EXPECT_FALSE(w->choisir_feuille(1, &e));
    EXPECT_EQ(e, std::string("la cellule ") + c.place + " de la feuille <S> du classeur <" + c.nom +
                     "> dépasse 4 Mo");
  }
}

// The readers that take every sheet at once say the same, here with a bound
// lowered to a few bytes: the first cell longer than it is the one named.
TEST(Classeur, CelluleTropLongueDansOdsEtXls) {
  for (const char* nom : {"analyses.ods", "analyses.xls"}) {
    SCOPED_TRACE(nom);
    const auto p = test::fixtures_locales() / "classeurs" / nom;
    std::string e;
    // A first opening under the default limits supplies the cells from which the expected message
    // is worked out, so the test does not hard-code the fixtures' content.
    auto entier = ouvrir(p, e);
    ASSERT_TRUE(entier) << e;
    std::string attendu;
    for (int f = 1; f <= entier->nb_feuilles() && attendu.empty(); ++f) {
      ASSERT_TRUE(entier->choisir_feuille(f, &e)) << e;
      // Sheets, then rows, then columns are walked in the order the reader must follow, and the
      // loops stop at the first text over 10 bytes. The size is in bytes, so an "é" counts for
      // two. Columns stop at 26 because the name is built from a single letter.
      for (int l = 1; l <= entier->derniere_ligne() && attendu.empty(); ++l)
        for (int col = 1; col <= 26 && attendu.empty(); ++col)
          if (entier->lire_cellule(l, col).size() > 10)
            attendu = "la cellule " + std::string(1, static_cast<char>('A' + col - 1)) + std::to_string(l) +
                      " de la feuille <" + entier->nom_feuille_choisie() + "> du classeur <" + nom +
                      "> dépasse 10 octets";
    }
    // With no text over 10 bytes in the fixture, the search below would look for an empty string
    // and always succeed.
    ASSERT_FALSE(attendu.empty());
    LimitesClasseur l;
    l.octets_cellule = 10;
    // Here the opening itself fails, unlike the .xlsx case above where the refusal waits for the
    // choice of the sheet.
    EXPECT_FALSE(ouvrir(p, e, l));
    EXPECT_NE(e.find(attendu), std::string::npos) << e;
    EXPECT_NE(e.find(p.string()), std::string::npos) << e;
  }
}

}  // namespace
}  // namespace ionaris
