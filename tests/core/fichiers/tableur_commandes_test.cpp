// The link's other commands: the normalised workbook, viewing, the office
// processes, the chromatograph sheet cleaning.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>

#include "core/base/cellules.h"
#include "core/fichiers/classeur_ecriture.h"
#include "core/fichiers/processus.h"
#include "core/fichiers/tableur_banc.h"

// The environment of the test process, handed to posix_spawn further down.
extern char** environ;

namespace ionaris {
namespace {

using test::BancTableur;
using test::FeuilleEssai;
namespace fs = std::filesystem;

TEST(TableurModele, ModeleAbsentSignale) {
  // The bench's data folder is named but never created, so no template can be found there.
  BancTableur b;
  EXPECT_FALSE(b.lien.copier_modele("__Fichier exemple1"));
  EXPECT_TRUE(b.ui.a_dit("__Fichier exemple1.xl0 > n'a pas été trouvé"));
}

TEST(TableurModele, CopieDuModeleLivreEtSesDates) {
  BancTableur b;
  b.env.repertoire_donnees = test::donnees_source();
  const auto copie = b.lien.copier_modele("__Fichier exemple1");
  ASSERT_TRUE(copie);
  // The template's .xl0 extension becomes .xlsx in the home; the bytes are the same, as the next
  // check shows.
  EXPECT_EQ(*copie, (b.dossier / "__Fichier exemple1.xlsx").string());
  EXPECT_EQ(test::lire_octets(*copie), test::lire_octets(test::donnees_source() / "__Fichier exemple1.xl0"));
  // an unchanged copy (same date) is refreshed without a question
  EXPECT_TRUE(b.lien.copier_modele("__Fichier exemple1"));
  EXPECT_TRUE(b.ui.questions.empty());
  // a copy the person changed: asked; No keeps it, Yes replaces it
  test::ecrire_octets(*copie, "mes analyses");
  // The decision rests on the file's date, so the copy is pushed a full hour ahead to make the
  // difference plain whatever the precision of the file system's clock.
  fs::last_write_time(*copie, fs::last_write_time(*copie) + std::chrono::hours(1));
  // Replies are used up in order, one for each question: N answers the first call below and O the
  // second.
  b.ui.reponses = {'N', 'O'};
  // Refusing the replacement still returns the path, because the person's own copy is there to be
  // opened.
  EXPECT_EQ(b.lien.copier_modele("__Fichier exemple1"), copie);
  EXPECT_EQ(test::lire_octets(*copie), "mes analyses");
  ASSERT_EQ(b.ui.questions.size(), 1u);
  EXPECT_EQ(b.ui.questions[0].boutons, "ON+");
  EXPECT_NE(b.ui.questions[0].entete.find(*copie), std::string::npos);
  EXPECT_EQ(b.lien.copier_modele("__Fichier exemple1"), copie);
  EXPECT_EQ(test::lire_octets(*copie), test::lire_octets(test::donnees_source() / "__Fichier exemple1.xl0"));
}

TEST(TableurModele, LeClasseurNormeEstLuParLaRechercheDEntete) {
  BancTableur b;
  b.env.repertoire_donnees = test::donnees_source();
  b.options.ne_pas_vider_groupe = true;
  b.lien.fichier_excel_norme();
  ASSERT_EQ(b.ui.ouverts.size(), 1u);
  const std::string copie = b.ui.ouverts[0];
  EXPECT_EQ(b.lien.chercher_intitule("NOM").ligne, -1);  // nothing open yet
  b.lire(copie);
  // The header is found in row 4, under the title block, without the sheet choice window being
  // needed.
  EXPECT_EQ(b.lien.ligne_entete, 4);
  EXPECT_EQ(b.t().nb_analyses, 0);  // the unit row has no name
  EXPECT_EQ(b.fenetres_choix, 0);
  // filled in by the person, it reads as any laboratory sheet
  FeuilleEssai f{"Analyses", {{"Analyses d'eaux"}, {"Lieu : Causse"}, {}, entetes_modele_norme(), {"", "", "", "", "°C"}}};
  // The cells follow the order of the template's headings: the fourth is the group, the seventh
  // the conductivity at 25°C and the eighth the calcium, as the checks below confirm.
  f.lignes.push_back({"Source", "S1", "01/06/2022", "2", "12", "7.3", "520", "80"});
  b.lire(b.classeur("rempli.xlsx", f));
  // Only the filled row counts as an analysis; the unit row above it, whose name cell is empty, is
  // dropped here too.
  EXPECT_EQ(b.noms(), (std::vector<std::string>{"Source"}));
  EXPECT_EQ(b.cellule("Libellé", 1), "S1");
  EXPECT_EQ(b.cellule("Groupe", 1), "2");
  EXPECT_EQ(b.cellule("c25°C", 1), "520");
  EXPECT_EQ(b.cellule("Ca", 1), "80");
  // The place is taken from the title block, without its "Lieu :" label.
  EXPECT_EQ(b.doc.titre_lieu, "Causse");
}

// Both templates go the same way: copied into the home beside the other
// copies, then opened; a missing template is named; text-files mode only says so.
TEST(TableurModele, UnModeleEstCopiePuisOuvert) {
  struct Cas {
    const char* modele;
    const char* tableur;
    bool livre;
    const char* message;  // what the person is told, "" when the copy opens
  };
  const Cas cas[] = {
      {modele_derive, "OpenLibreOffice", true, ""},
      {modele_norme, "Excel", true, ""},
      {modele_derive, "OpenLibreOffice", false, "dérive linéaire entre 2 points.xl0 > n'a pas été trouvé"},
      {modele_derive, "Texte", true, "897"},
      {modele_norme, "Texte", true, "897"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.modele) + " " + c.tableur);
    BancTableur b;
    // Without this line the bench keeps its data folder that does not exist, which is how the
    // missing template is produced.
    if (c.livre) b.env.repertoire_donnees = test::donnees_source();
    b.options.tableur = c.tableur;
    b.lien.ouvrir_modele(c.modele);
    const fs::path copie = b.dossier / (std::string(c.modele) + ".xlsx");
    // An empty expected message marks the cases where the copy must open.
    if (*c.message == 0) {
      ASSERT_EQ(b.ui.ouverts, std::vector<std::string>{copie.string()});
      EXPECT_EQ(test::lire_octets(copie),
                test::lire_octets(test::donnees_source() / (std::string(c.modele) + ".xl0")));
      EXPECT_TRUE(b.ui.informations.empty());
      continue;
    }
    EXPECT_TRUE(b.ui.ouverts.empty());
    // In text mode, as with a missing template, nothing may be left in the home: the refusal comes
    // before any copy.
    EXPECT_FALSE(fs::exists(copie));
    // "897" in the table stands for a message number and is looked up in the bench's own
    // catalogue; the other texts are compared as written.
    const std::string attendu = std::string(c.message) == "897" ? b.messages.message(897) : c.message;
    EXPECT_TRUE(b.ui.a_dit(attendu));
  }
}

// The drift template corrects each measurement by the factor interpolated at
// its position, and the file shipped is the one the program writes.
TEST(TableurModele, LeModeleDeDeriveInterpoleLeFacteurDeLEtalon) {
  test::DossierTemporaire d;
  std::string erreur;
  ASSERT_TRUE(ecrire_modele_derive(d / "derive.xlsx", erreur)) << erreur;
  auto ecrit = ouvrir_fichier_classeur(d / "derive.xlsx", nullptr, erreur);
  ASSERT_TRUE(ecrit) << erreur;
  EXPECT_EQ(ecrit->noms_feuilles(), (std::vector<std::string>{"Dérive", "Interpolations"}));
  ASSERT_TRUE(ecrit->choisir_feuille(1));
  EXPECT_EQ(ecrit->lire_cellule(8, 5), "Valeur corrigée");
  // Standard 10 read 10 at position 1 and 9.5 at position 21: at position 11
  // the factor is halfway between 1 and 10/9.5.
  const double milieu = (1 + 10 / 9.5) / 2;
  EXPECT_NEAR(lire_nombre(ecrit->lire_cellule(10, 4), '.'), milieu, 1e-12);
  EXPECT_NEAR(lire_nombre(ecrit->lire_cellule(10, 5), '.'), 30 * milieu, 1e-9);
  // The cell must hold a formula as well as its computed value, so that it follows when the person
  // enters other readings.
  EXPECT_TRUE(ecrit->feuille()->est_formule(10, 5));
  EXPECT_EQ(ecrit->lire_cellule(12, 5), "");  // a row left for the person
  ASSERT_TRUE(ecrit->choisir_feuille(2));
  std::vector<std::string> valeurs;
  // The list stops at the first empty cell of column 2, so a missing or an additional row changes
  // the result compared below.
  for (int r = 8; !ecrit->lire_cellule(r, 2).empty(); ++r) valeurs.push_back(ecrit->lire_cellule(r, 2));
  EXPECT_EQ(valeurs, (std::vector<std::string>{"0", "20", "40", "60", "80", "100"}));

  const fs::path livre = test::donnees_source() / (std::string(modele_derive) + ".xl0");
  auto lu = ouvrir_fichier_classeur(livre, nullptr, erreur);
  ASSERT_TRUE(lu) << erreur;
  ASSERT_EQ(lu->noms_feuilles(), ecrit->noms_feuilles());
  // Sheets are numbered from 1. Their rows are compared, not the bytes of the files, since two
  // workbooks with the same cells need not be identical on disk.
  for (int f = 1; f <= lu->nb_feuilles(); ++f) {
    ASSERT_TRUE(lu->choisir_feuille(f));
    ASSERT_TRUE(ecrit->choisir_feuille(f));
    EXPECT_EQ(lu->feuille()->lignes, ecrit->feuille()->lignes) << "sheet " << f;
  }
}

TEST(TableurModele, VoirExcelOuvreLeClasseurCourant) {
  BancTableur b;
  b.lien.voir_excel();
  // With no workbook read yet there is nothing to show, and the person is told so.
  EXPECT_TRUE(b.ui.a_dit(b.messages.message(110)));
  b.lire(b.classeur("labo.xlsx", test::feuille_labo()));
  b.lien.voir_excel();
  // The workbook read last is the one handed over for opening.
  EXPECT_EQ(b.ui.ouverts.back(), (b.dossier / "labo.xlsx").string());
}

// --- processes ------------------------------------------------------------------------

void entree_proc(const fs::path& racine, const std::string& pid, const std::string& exe, const std::string& cmdline) {
  // Builds one entry of a made-up process folder laid out like Linux's /proc: a directory named by
  // the process number, holding an exe link and a cmdline file.
  fs::create_directories(racine / pid);
  // The link may point to a program that is not installed, since creating a symbolic link does not
  // need its target. An empty name leaves the link out, as for a process whose program cannot be
  // read.
  if (!exe.empty()) fs::create_symlink(exe, racine / pid / "exe");
  // Binary mode and a std::string keep the zero bytes that separate the arguments in cmdline.
  std::ofstream(racine / pid / "cmdline", std::ios::binary) << cmdline;
}

TEST(TableurProcessus, SeulsLesProcessusSofficeSontListes) {
  test::DossierTemporaire d;
  entree_proc(d.chemin(), "101", "/usr/lib/libreoffice/program/soffice.bin", "");
  entree_proc(d.chemin(), "102", "/usr/bin/bash", "bash");
  // No exe link here, so the program has to be recognised from the command line. The explicit
  // length carries the text past its embedded zero byte, where an ordinary C string would stop.
  entree_proc(d.chemin(), "103", "", std::string("/opt/office/soffice\0--headless", 29));
  // A longer name that merely starts with soffice must not match, although soffice.bin does.
  entree_proc(d.chemin(), "104", "/usr/bin/sofficex", "");
  // /proc also has entries that are not process numbers; this one points to the right program and
  // must still be ignored.
  entree_proc(d.chemin(), "self", "/usr/lib/libreoffice/program/soffice.bin", "");
  auto pids = processus_nommes("soffice", d.chemin());
  // Directory entries come in no guaranteed order, so the numbers are sorted before the
  // comparison.
  std::sort(pids.begin(), pids.end());
  EXPECT_EQ(pids, (std::vector<int>{101, 103}));

  BancTableur b;
  // The person refuses, so the count of stopped processes stays at 0 although two were found. The
  // numbers 101 and 103 are made up and no stopping function is supplied here.
  b.ui.reponses = {'N'};
  EXPECT_EQ(b.lien.terminer_processus_tableur(d.chemin()), 0);
  EXPECT_TRUE(b.ui.a_dit("Terminer tous les  processus Open/LibreOffice en cours ?\n n=2"));
  // An empty process folder leads to a plain statement that there is none.
  test::DossierTemporaire vide;
  EXPECT_EQ(b.lien.terminer_processus_tableur(vide.chemin()), 0);
  EXPECT_TRUE(b.ui.a_dit("Pas de processus Open/LibreOffice en court"));
}

TEST(TableurProcessus, ArretUnParUnJusquAuDernier) {
  test::DossierTemporaire d;
  entree_proc(d.chemin(), "201", "/usr/lib/libreoffice/program/soffice.bin", "");
  entree_proc(d.chemin(), "202", "/usr/lib/libreoffice/program/soffice.bin", "");
  entree_proc(d.chemin(), "203", "/usr/bin/bash", "bash");
  BancTableur b;
  std::vector<int> arretes;
  // Replaces the real stop: it notes the number and removes the entry, so that a later look at the
  // folder no longer finds the process. Returning true reports success.
  auto arreter = [&](int pid) {
    arretes.push_back(pid);
    fs::remove_all(d / std::to_string(pid));  // the process is gone
    return true;
  };
  EXPECT_EQ(b.lien.terminer_processus_tableur(d.chemin(), arreter), 2);
  std::sort(arretes.begin(), arretes.end());
  EXPECT_EQ(arretes, (std::vector<int>{201, 202}));
  EXPECT_TRUE(b.ui.a_dit("2  process Open/LibreOffice stoppé(s)"));
  // The bash entry is still there: only the matching processes were passed to the stopping
  // function.
  EXPECT_TRUE(fs::exists(d / "203"));
}

TEST(TableurProcessus, UnVraiProcessusSofficeTrouveEtArrete) {
  test::DossierTemporaire d;
  const fs::path sleep = trouver_programme("sleep");
  if (sleep.empty()) GTEST_SKIP() << "sleep absent";
  // The copy makes a harmless program run under the name being searched, without an office suite
  // on the machine.
  const fs::path faux = d / "soffice.bin";
  fs::copy_file(sleep, faux);
  fs::permissions(faux, fs::perms::owner_all);
  // posix_spawn wants modifiable character pointers and a null at the end of the list. The two
  // strings must therefore stay alive until the call.
  std::string a0 = faux.string(), a1 = "30";
  char* argv[] = {a0.data(), a1.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ), 0);
  // Without a folder argument the search covers the machine's real processes. Others may match
  // too, so the test only looks for its own number in the list.
  const auto pids = processus_nommes("soffice");
  EXPECT_NE(std::find(pids.begin(), pids.end(), pid), pids.end());
  EXPECT_TRUE(terminer_processus(pid));
  int statut = 0;
  // The child has to be waited for: until then a terminated process keeps its entry in the process
  // table.
  ASSERT_EQ(waitpid(pid, &statut, 0), pid);
  // The end must come from a signal, not from sleep finishing its 30 seconds normally.
  EXPECT_TRUE(WIFSIGNALED(statut));
  const auto apres = processus_nommes("soffice");
  EXPECT_EQ(std::find(apres.begin(), apres.end(), pid), apres.end());
}

TEST(TableurProcessus, ProgrammeLanceSansShell) {
  // A name with shell characters stays one argument.
  test::DossierTemporaire d;
  // Passed through a shell, the semicolon would end the command and a second touch would create
  // "pirate". The checks below want one file bearing the whole name, and no other.
  const std::string nom = (d / "a; touch pirate").string();
  const auto r = executer_programme({trouver_programme("touch").string(), nom}, std::chrono::seconds(10));
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, 0);
  EXPECT_TRUE(fs::exists(nom));
  EXPECT_FALSE(fs::exists(d / "pirate"));
  // A program that cannot be started gives no value at all, which keeps it distinct from a program
  // that ran and returned an exit code.
  EXPECT_FALSE(executer_programme({(d / "absent").string()}, std::chrono::seconds(1)));
}

// --- chromatograph sheets ---------------------------------------------------------------

TEST(TableurDionex, NettoyageDesCellules) {
  FeuilleCellules f;
  // Column 1 decides how far down the cleaning goes: with rows 1 to 12 filled, the first empty one
  // is row 13.
  for (int l = 1; l <= 12; ++l) f.ecrire(l, 1, "E" + std::to_string(l));
  f.ecrire(2, 2, "12.5");
  f.ecrire(3, 2, "n.a.");
  f.ecrire(4, 2, " n.a ");
  f.ecrire(5, 2, "7,3");
  f.ecrire(6, 2, "1.5");
  // Marks cell (6, 2) as a formula; its "1.5" must then keep its point although the separator is a
  // comma.
  f.formules.emplace_back(6, 2);
  f.ecrire(7, 21, "n.a.");  // beyond column 20
  f.ecrire(14, 2, "n.a.");  // below the first empty first-column row (13)
  f.ecrire(8, 3, "1.234.5");
  f.ecrire(9, 3, "Ech.");  // a label, not a number: left alone
  const ResultatDionex r = nettoyer_feuille_dionex(f, ',');
  EXPECT_EQ(r.derniere_ligne, 13);
  EXPECT_EQ(f.cellule(2, 2), "12,5");
  EXPECT_EQ(f.cellule(3, 2), "<");
  EXPECT_EQ(f.cellule(4, 2), "<");
  EXPECT_EQ(f.cellule(5, 2), "7,3");
  EXPECT_EQ(f.cellule(6, 2), "1.5");
  EXPECT_EQ(f.cellule(7, 21), "n.a.");
  EXPECT_EQ(f.cellule(14, 2), "n.a.");
  // Each point is replaced, not just the first one, so a text with two of them ends up with two
  // commas.
  EXPECT_EQ(f.cellule(8, 3), "1,234,5");
  EXPECT_EQ(f.cellule(9, 3), "Ech.");
  // The replacements are the two n.a. cells in rows 3 and 4; the rewritten numbers are those of
  // rows 2 and 8. The "7,3" of row 5 already has the right separator and is not counted.
  EXPECT_EQ(r.remplacements, 2);
  EXPECT_EQ(r.numerisations, 2);
  FeuilleCellules g;
  g.ecrire(1, 1, "x");
  // The last row has a lower bound: a sheet with a single filled row still gives 10, not 2.
  EXPECT_EQ(nettoyer_feuille_dionex(g, '.').derniere_ligne, 10);
  FeuilleCellules pleine;
  for (int l = 1; l <= 120; ++l) pleine.ecrire(l, 1, "x");
  // It has an upper bound as well: with 120 filled rows the result is 101.
  EXPECT_EQ(nettoyer_feuille_dionex(pleine, '.').derniere_ligne, 101);
}

TEST(TableurDionex, FeuilleNettoyeeEcriteACote) {
  BancTableur b(',');
  const auto p = b.classeur("chromato.xlsx", FeuilleEssai{"Rapport", {{"Ech.", "Cl", "NO3"},
                                                                       {"P1", "12.5", "n.a."},
                                                                       {"P2", "n.a", "3.25"}}});
  // One reply for each of the two calls: the first is refused and must write nothing, the second
  // goes through.
  b.ui.reponses = {'N', 'O'};
  EXPECT_FALSE(b.lien.dionex(p.string(), 1));
  EXPECT_FALSE(fs::exists(chemin_dionex(p)));
  const auto sortie = b.lien.dionex(p.string(), 1);
  ASSERT_TRUE(sortie);
  // The result goes beside the source under a name of its own, with _DIONEX before the extension.
  EXPECT_EQ(*sortie, (b.dossier / "chromato_DIONEX.xlsx").string());
  // The heading gives the file name without its folder, then the number and the name of the sheet.
  EXPECT_EQ(b.ui.questions[0].entete, "Fichier <chromato.xlsx>  1 / Rapport");
  // 12.5 and 3.25 are stored as numbers: nothing to rewrite in them
  EXPECT_TRUE(b.ui.a_dit("2  remplacements et 0 numérisations")) << b.ui.informations.back();
  std::string e;
  auto c = ouvrir_fichier_classeur(*sortie, &b.env, e);
  ASSERT_TRUE(c) << e;
  ASSERT_TRUE(c->choisir_feuille(1, &e));
  EXPECT_EQ(c->nom_feuille_choisie(), "Rapport");
  // Numbers come back with a point even though the bench uses a comma, because the cell holds a
  // number and not its displayed text.
  EXPECT_EQ(c->lire_cellule(2, 2), "12.5");
  EXPECT_EQ(c->lire_cellule(2, 3), "<");
  EXPECT_EQ(c->lire_cellule(3, 2), "<");
  EXPECT_EQ(c->lire_cellule(3, 1), "P2");
}

// In another language the sheet's heading, the question and what was done are
// that language's, with the same values.
TEST(TableurDionex, QuestionEtBilanDansLaLangue) {
  struct Cas {
    const char* langue;
    std::string entete, question, bilan;
  };
  const Cas cas[] = {
      {MessageCatalogue::anglais, "File <chromato.xlsx>  1 / Rapport",
       " Replace <n.a>  with <>\r\r and turn the cells of the EXCEL sheet into numbers?\r\r",
       "1  replacements and 0 conversions to numbers\n"},
      {MessageCatalogue::espagnol, "Archivo <chromato.xlsx>  1 / Rapport",
       " ¿Reemplazar <n.a>  por <>\r\r y convertir en números las celdas de la hoja EXCEL?\r\r",
       "1  reemplazos y 0 conversiones a números\n"},
  };
  for (const Cas& c : cas) {
    BancTableur b(',');
    // A second environment points to the shipped language files just for the loading, so the
    // bench's own environment keeps its temporary folders.
    Environnement livre;
    livre.repertoire_donnees = test::donnees_source();
    ASSERT_TRUE(b.messages.charger_langue(livre, b.ui, c.langue));
    const auto p = b.classeur("chromato.xlsx", FeuilleEssai{"Rapport", {{"Ech.", "Cl"}, {"P1", "n.a."}}});
    b.ui.reponses = {'O'};
    const auto sortie = b.lien.dionex(p.string(), 1);
    ASSERT_TRUE(sortie) << c.langue;
    // Stops here if no question was asked, since the next lines read the first element of the
    // list.
    ASSERT_FALSE(b.ui.questions.empty());
    EXPECT_EQ(b.ui.questions[0].entete, c.entete);
    EXPECT_EQ(b.ui.questions[0].texte, c.question);
    // The report ends with the path of the workbook that was written.
    EXPECT_EQ(b.ui.informations.back(), c.bilan + *sortie);
  }
}

TEST(TableurDionex, TexteAvecLAutreSeparateurDevientUnNombre) {
  BancTableur b(',');
  // numbers typed as text with a point, as chromatograph exports do
  const auto p = b.dossier / "texte.xlsx";
  // The workbook is written directly with libxlsxwriter to control the type of the cell:
  // worksheet_write_string stores "12.5" as text, where a number would need no conversion.
  lxw_workbook* wb = workbook_new(p.c_str());
  lxw_worksheet* ws = workbook_add_worksheet(wb, "R");
  worksheet_write_string(ws, 0, 0, "P1", nullptr);
  // The library counts rows and columns from 0, the reader from 1, so this cell is the one read
  // back as (1, 2).
  worksheet_write_string(ws, 0, 1, "12.5", nullptr);
  // The file is written to disk only when the workbook is closed, so this must come before the
  // cleaning.
  workbook_close(wb);
  b.ui.reponses = {'O'};
  const auto sortie = b.lien.dionex(p.string(), 1);
  ASSERT_TRUE(sortie);
  EXPECT_TRUE(b.ui.a_dit("0  remplacements et 1 numérisations"));
  // the text "12,5" went into the new workbook as the number 12.5
  std::string e;
  auto c = ouvrir_fichier_classeur(*sortie, &b.env, e);
  ASSERT_TRUE(c && c->choisir_feuille(1, &e)) << e;
  EXPECT_EQ(c->lire_cellule(1, 2), "12.5");
}

}  // namespace
}  // namespace ionaris
