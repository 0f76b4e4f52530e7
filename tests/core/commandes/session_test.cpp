/*
 * Runs a Session against real files in a temporary folder, with the user's answers scripted in
 * advance, and checks start-up, reading, saving, quitting and the saved options. Banc connects the
 * session's read, append and write callbacks to a DiaFile working on the same Document that the
 * tests inspect. A test prepares its files first, because Banc::fichier empties the document, then
 * queues answers and dialog results in ui, calls the session, and looks at the recorded questions,
 * the table and the disk.
 */
#include "core/commandes/session.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/MessageCatalogue.h"
#include "core/fichiers/DiaFile.h"
#include "core/table/Document.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::InteractionScriptee;

// A document with `n` named analyses.
void remplir(Document& doc, int n) {
  doc.nouveau_tableau({});
  doc.table.fixer_nb_lignes(n + 1);
  const int nom = doc.table.indice_colonne_silencieux("Nom");
  for (int i = 1; i <= n; ++i) doc.table.ecrire(nom, i, "P" + std::to_string(i));
  doc.table.nb_analyses = n;
}

// The session and the DiaFile are built from the environment, document, catalogue and ui, so they
// are declared after them and destroyed before them. The callbacks capture this, so a Banc must
// stay where it was built.
struct Banc {
  DossierTemporaire home;
  Environnement env;
  Document doc;
  MessageCatalogue cat;
  InteractionScriptee ui;
  std::unique_ptr<DiaFile> dia;
  std::unique_ptr<Session> s;
  // Counts calls of the read callback; appending does not change it.
  int lectures = 0;

  Banc() {
    // The program folder is the temporary one, while the data come from the source tree. Each Banc
    // thus starts without a backup or parameter file from another test.
    env.repertoire_programme = home.chemin();
    env.repertoire_donnees = test::donnees_source();
    cat.charger_langue(env, ui, MessageCatalogue::francais);
    // Drops whatever loading the language may have recorded, so that tests can count questions
    // from zero.
    ui.questions.clear();
    dia = std::make_unique<DiaFile>(env, ui, cat);
    s = std::make_unique<Session>(env, doc, cat, ui);
    s->lecteurs.lire = [this](const std::string& c, bool complet) {
      ++lectures;
      dia->lire_dia(doc, c, complet);
    };
    s->lecteurs.ajouter = [this](const std::string& c) { dia->ajouter_dia(doc, c); };
    // The session sees a plain success or failure: every result other than ecrit becomes false.
    s->lecteurs.ecrire = [this](const std::string& c) { return dia->ecrire_dia(doc, c) == ResultatDia::ecrit; };
  }
  // Writes a .dia of `n` analyses at `chemin`; the document is left empty.
  void fichier(const fs::path& chemin, int n) {
    remplir(doc, n);
    // A failed ASSERT leaves this helper but not the calling test, which would go on without its
    // file.
    ASSERT_EQ(dia->ecrire_dia(doc, chemin), ResultatDia::ecrit);
    // With the document emptied and unmodified, the analyses a test counts later come from what
    // the session read.
    doc.nouveau_tableau({});
    doc.modifie = false;
  }
  fs::path secours() const { return env.chemin(Session::fichier_secours); }
};

TEST(Session, DemarrageSansFichierNiSecours) {
  Banc b;
  b.s->lire_ligne_commande({"ionaris"});
  b.s->Traite_parametre();
  EXPECT_TRUE(b.ui.questions.empty());
  EXPECT_EQ(b.lectures, 0);
}

TEST(Session, SecoursOuiLitEtMarqueModifie) {
  Banc b;
  b.fichier(b.secours(), 3);
  // A single yes is enough: the backup question is the only one asked at start-up.
  b.ui.reponses = {'O'};
  b.s->lire_ligne_commande({"ionaris"});
  b.s->Traite_parametre();
  ASSERT_EQ(b.ui.questions.size(), 1u);
  EXPECT_EQ(b.ui.questions[0].genre, "confirmation");
  EXPECT_NE(b.ui.questions[0].texte.find(b.secours().string()), std::string::npos);
  EXPECT_EQ(b.doc.table.nb_analyses, 3);
  // The recovered analyses are in no file the user saved, so the table counts as modified. The
  // backup stays on disk after the read.
  EXPECT_TRUE(b.doc.modifie);
  EXPECT_TRUE(fs::exists(b.secours()));
  // Nothing was edited, yet quitting offers to save the recovered table.
  b.ui.reponses = {'E', 'N'};
  EXPECT_EQ(b.s->sortie(), FinSortie::continuer);
  EXPECT_EQ(b.ui.questions[1].entete, b.cat.message(98));
}

TEST(Session, SecoursNonLeSupprime) {
  Banc b;
  b.fichier(b.secours(), 2);
  b.ui.reponses = {'N'};
  // Refusing the backup deletes it, so the next start will not offer it again, and the document
  // stays empty and unmodified.
  b.s->Traite_parametre();
  EXPECT_FALSE(fs::exists(b.secours()));
  EXPECT_EQ(b.doc.table.nb_analyses, 0);
  EXPECT_FALSE(b.doc.modifie);
}

TEST(Session, ZExeNeLitRienEtNePoseAucuneQuestion) {
  Banc b;
  b.fichier(b.secours(), 2);
  // This argument stops start-up before the backup question and before any read, so the path need
  // not exist. The backup is left for a later start.
  b.s->lire_ligne_commande({"/opt/ionaris", "/x/z_exe.dia"});
  b.s->Traite_parametre();
  EXPECT_TRUE(b.ui.questions.empty());
  EXPECT_EQ(b.lectures, 0);
  EXPECT_TRUE(fs::exists(b.secours()));
}

TEST(Session, FichierDeLaLigneDeCommandeAvecBlancEtGuillemets) {
  Banc b;
  const fs::path chemin = b.home / "mes analyses.dia";
  b.fichier(chemin, 4);
  // The quotes are removed and the blank inside the path is kept. Unlike a recovered backup, a
  // file opened this way leaves the document unmodified, and it becomes the most recent entry.
  b.s->lire_ligne_commande({"ionaris", "\"" + chemin.string() + "\""});
  b.s->Traite_parametre();
  EXPECT_EQ(b.doc.table.nb_analyses, 4);
  EXPECT_FALSE(b.doc.modifie);
  EXPECT_EQ(b.s->chemin_affiche, chemin.string());
  EXPECT_EQ(b.s->recents().entree(0), chemin.string());
}

// Read, then quit: each answer of the save question.
TEST(Session, QuitterApresModification) {
  struct Cas {
    std::deque<char> reponses;
    FinSortie fin;
    bool options_ecrites;
    bool secours_supprime;
  };
  // The spare 'O' in the second case would accept a further question if one came; the test
  // requires that none does.
  const Cas cas[] = {
      {{'N'}, FinSortie::terminer, false, true},        // No: leave at once, no option saved
      {{'E', 'O'}, FinSortie::continuer, false, false},  // Cancel: the quit is cancelled, nothing else asked
  };
  for (const auto& c : cas) {
    Banc b;
    const fs::path chemin = b.home / "a.dia";
    b.fichier(chemin, 2);
    b.s->lire_chemin(chemin.string(), true, "t");
    b.doc.modifie = true;
    // Any content will do, since the test looks only at whether the backup still exists after
    // sortie().
    test::ecrire_octets(b.secours(), "x");
    // With no parameter file beforehand, finding one afterwards shows that sortie() wrote it.
    fs::remove(b.env.chemin(ParameterFile::nom_fichier));
    b.ui.reponses = c.reponses;
    EXPECT_EQ(b.s->sortie(), c.fin);
    EXPECT_EQ(fs::exists(b.env.chemin(ParameterFile::nom_fichier)), c.options_ecrites);
    EXPECT_EQ(!fs::exists(b.secours()), c.secours_supprime);
    EXPECT_EQ(b.ui.questions.front().entete, b.cat.message(98));
    if (c.fin == FinSortie::continuer) {
      EXPECT_EQ(b.ui.questions.size(), 1u);
    }
  }
}

// Yes to saving, then the save dialog cancelled: the program stays, with its table.
TEST(Session, QuitterOuiPuisEnregistrementAnnuleReste) {
  Banc b;
  remplir(b.doc, 2);
  b.doc.modifie = true;
  // The second 'O' would agree to leave. It must stay unused, because leaving after a cancelled
  // save would lose the table.
  b.ui.reponses = {'O', 'O'};
  // An empty selection stands for a cancelled file dialog.
  b.ui.fichiers = {{}};
  EXPECT_EQ(b.s->sortie(), FinSortie::continuer);
  EXPECT_TRUE(b.doc.modifie);
  EXPECT_FALSE(b.ui.a_dit(b.cat.message(102)));
}

TEST(Session, QuitterOuiEnregistrePuisDemandeEncore) {
  Banc b;
  const fs::path chemin = b.home / "a.dia";
  b.fichier(chemin, 2);
  b.s->lire_chemin(chemin.string(), true, "t");
  b.doc.modifie = true;
  // 'O' accepts saving and 'N' then declines to leave, so the session continues with a table that
  // is saved and no longer modified.
  b.ui.reponses = {'O', 'N'};
  b.ui.fichiers = {{(b.home / "copie").string()}};
  EXPECT_EQ(b.s->sortie(), FinSortie::continuer);
  EXPECT_TRUE(fs::exists(b.home / "copie.dia"));
  EXPECT_FALSE(b.doc.modifie);
  ASSERT_EQ(b.ui.questions.size(), 3u);  // save?, file dialog, leave?
  EXPECT_EQ(b.ui.questions[2].entete, b.cat.message(102));
  EXPECT_EQ(b.ui.questions[2].boutons, "ON+");
}

TEST(Session, QuitterTableVideNeDemandePasDEnregistrer) {
  Banc b;
  // The modified flag alone does not bring the save question: with no analyses there is nothing to
  // save, and only the question about leaving remains.
  b.doc.modifie = true;
  b.ui.reponses = {'O'};
  EXPECT_EQ(b.s->sortie(), FinSortie::terminer);
  ASSERT_EQ(b.ui.questions.size(), 1u);
  EXPECT_EQ(b.ui.questions[0].entete, b.cat.message(102));
}

TEST(Session, QuitterSansConfirmationGardeLeSecours) {
  Banc b;
  remplir(b.doc, 2);
  b.doc.modifie = true;
  // With quit_direct the session ends without a question even though the table is modified. The
  // backup is kept, so the unsaved analyses can still be offered at the next start, whereas
  // answering No to the save question deletes it.
  b.s->options.quit_direct = true;
  test::ecrire_octets(b.secours(), "x");
  EXPECT_EQ(b.s->sortie(), FinSortie::terminer);
  EXPECT_TRUE(b.ui.questions.empty());
  EXPECT_TRUE(fs::exists(b.secours()));
  // Opened after sortie(), so it reads what was written to disk.
  ParameterFile prm(b.env);
  EXPECT_EQ(prm.lire_parametre("quit_direct", "?"), "true");
}

TEST(Session, OptionsEcritesALaSortie) {
  Banc b;
  b.s->options.tableur = "OpenLibreOffice";
  b.s->options.TDS_sans_SiO2 = true;
  b.s->options.coef_085_TDS_EC = "0.7";
  b.s->choisir_langue(MessageCatalogue::anglais);
  // The document is empty, so this answers the question about leaving. The options are expected in
  // the file even though the answer is no.
  b.ui.reponses = {'N'};
  b.s->sortie();
  ParameterFile prm(b.env);
  EXPECT_EQ(prm.lire_parametre("tableur", "?"), "OpenLibreOffice");
  EXPECT_EQ(prm.lire_parametre("TDS_sans_SiO2", "?"), "true");
  EXPECT_EQ(prm.lire_parametre("coef_085_TDS_EC", "?"), "0.7");
  EXPECT_EQ(prm.lire_parametre("langage", "?"), MessageCatalogue::anglais);
  // A second session on the same environment starts with its own options, so the values found
  // after reading the parameter file come from that file.
  Session relue(b.env, b.doc, b.cat, b.ui);
  relue.lire_variable_fichier_parametre();
  EXPECT_EQ(relue.options.tableur, "OpenLibreOffice");
  EXPECT_EQ(relue.langue(), MessageCatalogue::anglais);
}

TEST(Session, EnregistrerAjouteDia) {
  // A name already ending in .dia keeps its spelling, whatever the case. Another extension is not
  // replaced: a.txt becomes a.txt.dia.
  const std::pair<std::string, std::string> cas[] = {
      {"sans_ext", "sans_ext.dia"}, {"GARDE.DIA", "GARDE.DIA"}, {"x.dia", "x.dia"}, {"a.txt", "a.txt.dia"}};
  for (const auto& [choisi, ecrit] : cas) {
    Banc b;
    remplir(b.doc, 1);
    b.doc.modifie = true;
    b.ui.fichiers = {{(b.home / choisi).string()}};
    b.s->enregistrer();
    EXPECT_TRUE(fs::exists(b.home / ecrit)) << choisi;
    EXPECT_FALSE(b.doc.modifie);
    ParameterFile prm(b.env);
    // Saving also stores the folder of the chosen file.
    EXPECT_EQ(prm.lire_parametre("rep_dia", "?"), b.home.chemin().string());
  }
}

TEST(Session, EnregistrerTableVide) {
  Banc b;
  b.s->enregistrer();
  // File dialogs are recorded as questions too, so a count of 1 shows that the message came alone
  // and no save dialog was opened.
  ASSERT_EQ(b.ui.questions.size(), 1u);
  EXPECT_EQ(b.ui.questions[0].boutons, "O");
  EXPECT_EQ(b.ui.questions[0].texte, b.cat.message(177));
}

TEST(Session, LectureTableNonVideRemplaceAjouteOuRien) {
  // The table holds 2 analyses and the file 3: 'O' replaces and gives 3, 'N' appends and gives 2 +
  // 3 = 5, 'E' cancels and leaves 2.
  const std::pair<char, int> cas[] = {{'O', 3}, {'N', 5}, {'E', 2}};
  for (const auto& [reponse, attendu] : cas) {
    Banc b;
    const fs::path un = b.home / "un.dia", deux = b.home / "deux.dia";
    b.fichier(un, 2);
    b.fichier(deux, 3);
    b.s->lire_chemin(un.string(), true, "t");
    b.ui.reponses = {reponse};
    b.ui.fichiers = {{deux.string()}};
    b.s->lire_fichier(true);
    EXPECT_EQ(b.doc.table.nb_analyses, attendu) << reponse;
    // After Cancel the label and the name stay those of the table shown.
    EXPECT_EQ(b.s->chemin_affiche, (reponse == 'E' ? un : deux).string());
    EXPECT_EQ(b.doc.nom_fichier, reponse == 'E' ? "un.dia" : "deux.dia");
    // Appended analyses make a table no file holds: quitting must offer to save it.
    EXPECT_EQ(b.doc.modifie, reponse == 'N');
  }
}

// Reading over a modified table: the save question comes before the table is replaced.
TEST(Session, LectureParDessusUnTableauModifie) {
  // One row is one read over a table of 2 analyses. The counts tell the outcomes apart: 2 if
  // nothing was read, 3 if replaced, 5 if appended.
  struct Cas {
    const char* nom;
    bool modifie;
    std::deque<char> reponses;  // replace/append (for a .dia), then the save question
    std::deque<std::vector<std::string>> fichiers;  // the open dialog, then the save dialog
    int analyses;
    bool sauve;
    int questions_enregistrer;
  };
  const Cas cas[] = {
      {"deux.dia", true, {'O', 'O'}, {{"deux.dia"}, {"sauve.dia"}}, 3, true, 1},  // Save, then read
      {"deux.dia", true, {'O', 'O'}, {{"deux.dia"}, {}}, 2, false, 1},  // Save cancelled: nothing read
      {"deux.dia", true, {'O', 'N'}, {{"deux.dia"}}, 3, false, 1},      // Don't save
      {"deux.dia", true, {'O', 'E'}, {{"deux.dia"}}, 2, false, 1},      // Cancel
      {"deux.dia", true, {'N'}, {{"deux.dia"}}, 5, false, 0},           // append: nothing lost, no question
      {"deux.dia", false, {'O'}, {{"deux.dia"}}, 3, false, 0},          // nothing to save
      {"t.txt", true, {'E'}, {{"t.txt"}}, 2, false, 1},                 // a text table asks too
  };
  for (const auto& c : cas) {
    Banc b;
    const fs::path un = b.home / "un.dia";
    b.fichier(un, 2);
    b.fichier(b.home / "deux.dia", 3);
    // A names line, a units line and one analysis. A text table brings no replace or append
    // question, so the single 'E' of its case goes to the save question.
    test::ecrire_octets(b.home / "t.txt", "Nom\tCa\r\nmg/L\t\r\nA\t1\r\n");
    b.s->lire_chemin(un.string(), true, "t");
    b.doc.modifie = c.modifie;
    b.ui.reponses = c.reponses;
    // A question beyond the scripted answers gets Cancel, so an unexpected one would show in the
    // counts.
    b.ui.reponse_par_defaut = 'E';
    // Names become full paths in the temporary folder. An empty list is passed on empty, as a
    // cancelled dialog.
    for (const auto& f : c.fichiers)
      b.ui.fichiers.push_back(f.empty() ? std::vector<std::string>{} : std::vector{(b.home / f[0]).string()});
    b.ui.questions.clear();
    b.s->lire_fichier(true);
    EXPECT_EQ(b.doc.table.nb_analyses, c.analyses) << c.nom << " " << c.reponses.size();
    EXPECT_EQ(fs::exists(b.home / "sauve.dia"), c.sauve);
    int n = 0;
    // Questions are recognised by their text, not their position, because the replace question and
    // the file dialogs are in the same record. Each match adds 1.
    for (const auto& q : b.ui.questions) n += q.texte == b.cat.message(1200);
    EXPECT_EQ(n, c.questions_enregistrer) << c.nom;
  }
}

TEST(Session, NomChoisiSansPointPrendDia) {
  Banc b;
  b.fichier(b.home / "base.dia", 2);
  // No file is called "base"; the read succeeds because .dia is added to a name without a point.
  b.ui.fichiers = {{(b.home / "base").string()}};
  b.s->lire_fichier(true);
  EXPECT_EQ(b.doc.table.nb_analyses, 2);
}

TEST(Session, SixiemeFichierRecentChasseLePlusAncien) {
  Banc b;
  std::vector<std::string> chemins;
  for (int i = 1; i <= 6; ++i) {
    fs::path c = b.home / ("f" + std::to_string(i) + ".dia");
    b.fichier(c, 1);
    chemins.push_back(c.string());
    b.s->finalise_lecture(c.string());
    b.s->finalise_lecture(c.string());  // twice in a row: entered once
  }
  // Newest first: entry 0 is chemins[5] and entry 4 is chemins[1], so f1 has dropped out. Had the
  // repeated calls been entered twice, entry 1 would be f6 again.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(b.s->recents().entree(i), chemins[static_cast<size_t>(5 - i)]);
}

TEST(Session, RecentOuvreLeFichierAffiche) {
  Banc b;
  const fs::path a = b.home / "a.dia";
  b.fichier(a, 3);
  // Puts the path in the recent list without reading the file. The document is therefore still
  // empty when ouvrir_recent(0) runs, and no replace or append question is due.
  b.s->finalise_lecture(a.string());
  b.s->ouvrir_recent(0);
  EXPECT_EQ(b.doc.table.nb_analyses, 3);
  EXPECT_TRUE(b.ui.questions.empty());
}

TEST(Session, TexteDuCompte) {
  Banc b;
  remplir(b.doc, 7);
  // "L-" stands in the text as long as no imported line count is set; setting 12 turns it into
  // "L12".
  EXPECT_EQ(b.s->texte_compte(), "7 " + b.cat.message(97) + "    (\"" + b.cat.message(345) + "\" " +
                                     b.cat.message(47) + " " + b.cat.message(48) + " L-)");
  b.s->lignes_import = 12;
  EXPECT_NE(b.s->texte_compte().find(" L12)"), std::string::npos);
}

TEST(Session, LangueEtNumeros) {
  Banc b;
  EXPECT_EQ(b.s->entree_langue(), 0);
  b.s->choisir_langue(MessageCatalogue::anglais);
  EXPECT_EQ(b.s->entree_langue(), 1);
  EXPECT_EQ(b.cat.message(286), "Yes");
  b.s->avec_numeros = true;
  // Changing avec_numeros has no effect on the texts until the language is applied again.
  b.s->appliquer_langue();
  EXPECT_EQ(b.cat.message(286), "286 Yes");
  // An unknown number gives a visible marker holding that number instead of an empty text.
  EXPECT_EQ(b.cat.message(5000), "ww(5000)=?");
  // This language file defines message 286 and nothing else, so message 287 has to come from the
  // English texts.
  test::ecrire_octets(b.home / "Ionaris_lng.xx.txt", "286 Ja\r\n");
  b.s->avec_numeros = false;
  b.s->choisir_langue("Ionaris_lng.xx.txt");
  EXPECT_EQ(b.s->entree_langue(), 4);
  EXPECT_EQ(b.cat.message(286), "Ja");
  EXPECT_EQ(b.cat.message(287), "No");  // an overlay shows missing texts in English
}

TEST(Session, ColonnesSupplementaires) {
  Banc b;
  b.s->colonnes_supplementaires();
  const fs::path liste = b.home / "liste_mots_reserves.txt";
  ASSERT_TRUE(fs::exists(liste));
  ASSERT_EQ(b.ui.presse_papier.size(), 1u);
  EXPECT_NE(b.ui.presse_papier[0].find("Nom"), std::string::npos);
  // The order matters: the list of reserved words is opened first, then the file of supplementary
  // columns.
  ASSERT_EQ(b.ui.ouverts.size(), 2u);
  EXPECT_EQ(b.ui.ouverts[0], liste.string());
  EXPECT_EQ(b.ui.ouverts[1], b.env.chemin("colonnes_supplementaires.txt").string());
}

TEST(Session, SauvegardeDuSecoursSeulementAvecAnalyses) {
  Banc b;
  test::ecrire_octets(b.secours(), "ancien");
  // With no analyses the existing backup must survive, or an empty session would wipe out data
  // still waiting to be recovered. Once there is one analysis, the old content is replaced.
  b.s->secours_sauvegarde();
  EXPECT_EQ(test::lire_octets(b.secours()), "ancien");
  remplir(b.doc, 1);
  b.s->secours_sauvegarde();
  EXPECT_NE(test::lire_octets(b.secours()), "ancien");
}

}  // namespace
}  // namespace ionaris
