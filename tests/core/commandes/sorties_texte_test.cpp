/*
 * Checks where text results land and what the user is told, from the folder picked to the bytes on
 * disk, the clipboard, the editor and the beeps. The tests build temporary folders, call the
 * function, then read the effects back from the lists kept by the scripted interaction. The
 * failure cases use a subfolder `absent` that is not created, so a write into it cannot succeed.
 */
#include "core/commandes/sorties_texte.h"

#include <gtest/gtest.h>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/commandes/exports.h"
#include "support/InteractionScriptee.h"
#include "support/dossiers.h"

namespace ionaris {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

TEST(SortiesTexte, DossierDesResultats) {
  DossierTemporaire home, choisi, documents;
  Environnement env;
  env.repertoire_programme = home.chemin();
  const std::string doc = (documents / "analyses.dia").string();
  struct Cas {
    std::string choisi, document;
    fs::path attendu;
  } cas[] = {
      {choisi.chemin().string(), doc, choisi.chemin()},
      {home.chemin().string(), doc, documents.chemin()},  // the default folder is not a choice
      {(choisi / "absent").string(), doc, documents.chemin()},
      {"", doc, documents.chemin()},
      {"", "", home.chemin()},
      {"", (choisi / "absent" / "x.dia").string(), home.chemin()},
  };
  // The rows walk down the order of preference: an existing chosen folder other than the
  // programme's, then the document's folder, then the programme's. In the last row the document
  // lies in a folder that does not exist, so the answer is `home`.
  for (const auto& c : cas) EXPECT_EQ(dossier_resultats(c.choisi, c.document, env), c.attendu) << c.choisi << " " << c.document;
}

TEST(SortiesTexte, ResultatDansLeFichierLePressePapierEtLEditeur) {
  DossierTemporaire d;
  test::InteractionScriptee ui;
  MessageCatalogue m;
  const auto chemin = publier_resultat(d.chemin(), "extrait.txt", "a\tb\n1\t2\n", ui, m);
  ASSERT_TRUE(chemin);
  EXPECT_EQ(*chemin, d / "extrait.txt");
  // The file gets CR LF line ends, while the clipboard keeps the bare LF of the text passed in.
  EXPECT_EQ(test::lire_octets(*chemin), "a\tb\r\n1\t2\r\n");
  EXPECT_EQ(ui.presse_papier, std::vector<std::string>{"a\tb\n1\t2\n"});
  EXPECT_EQ(ui.ouverts, std::vector<std::string>{chemin->string()});
  ASSERT_EQ(ui.informations.size(), 1u);
  EXPECT_NE(ui.informations[0].find(chemin->string()), std::string::npos);
  // A folder that cannot be written: told, nothing copied nor opened.
  test::InteractionScriptee ui2;
  EXPECT_FALSE(publier_resultat(d / "absent", "extrait.txt", "x\n", ui2, m));
  EXPECT_TRUE(ui2.presse_papier.empty());
  EXPECT_TRUE(ui2.ouverts.empty());
  EXPECT_EQ(ui2.informations.size(), 1u);
}

TEST(SortiesTexte, ExportSeRabatSurLeRepertoireDuProgramme) {
  DossierTemporaire home, d;
  Environnement env;
  env.repertoire_programme = home.chemin();
  MessageCatalogue m;
  struct Cas {
    fs::path dossier, attendu;
    size_t messages;
  } cas[] = {{d.chemin(), d / "presse_papier.txt", 0}, {d / "absent", home / "presse_papier.txt", 1}};
  for (const auto& c : cas) {
    // A new recorder per case, or the second count of messages and beeps would include the first.
    test::InteractionScriptee ui;
    const auto chemin = publier_export(c.dossier, {"Nom\tCa", "S1\t12"}, ui, env, m);
    ASSERT_TRUE(chemin);
    EXPECT_EQ(*chemin, c.attendu);
    EXPECT_EQ(test::lire_octets(*chemin), "Nom\tCa\r\nS1\t12\r\n");
    EXPECT_EQ(ui.presse_papier, std::vector<std::string>{"Nom\tCa\nS1\t12\n"});
    EXPECT_EQ(ui.informations.size(), c.messages);
    EXPECT_EQ(ui.bips, 1);
  }
  env.repertoire_programme = home / "absent";
  test::InteractionScriptee ui;
  EXPECT_FALSE(publier_export(d / "absent", {"x"}, ui, env, m));
  // With both folders unusable there are two messages, against one when the fallback works, and no
  // beep.
  EXPECT_EQ(ui.informations.size(), 2u);
  EXPECT_EQ(ui.bips, 0);
}

TEST(SortiesTexte, LibelleEtSignalements) {
  EXPECT_EQ(libelle_fichier_export("/home/eau"), "/home/eau/presse_papier.txt");
  // The folder is 107 characters long; the label keeps its first three, then dots, then its last
  // 41, starting at a slash. The `é` right after that slash must survive the cut whole.
  const std::string long_ = "/home/" + std::string(60, 'a') + "/é" + std::string(39, 'b');
  const std::string l = libelle_fichier_export(long_);
  EXPECT_EQ(l, "/ho.../é" + std::string(39, 'b') + "/presse_papier.txt");
  test::InteractionScriptee ui;
  MessageCatalogue m;
  ResultatExportTable r;
  signaler_export(r, ui, m);
  EXPECT_TRUE(ui.informations.empty());
  r.marques_corrigees = true;
  r.doublons = 2;
  signaler_export(r, ui, m);
  // Two conditions give two messages, with the number of duplicates in the second.
  ASSERT_EQ(ui.informations.size(), 2u);
  EXPECT_NE(ui.informations[1].find(" 2"), std::string::npos);
}

}  // namespace
}  // namespace ionaris
