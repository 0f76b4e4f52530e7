// The append read and the recovery file.

#include <gtest/gtest.h>

#include "core/base/cellules.h"
#include "dia_exemple.h"

namespace ionaris::test {
namespace {

TEST(DiaAjout, LesValeursVontSousLaColonneDeMemeNom) {
  BancDia b;
  int calculs = 0;
  // Counts the runs of the calculation hook, expected once for the whole append and not once per
  // row.
  b.dia.crochets().calculer = [&](Document&) { ++calculs; };
  Document d = document_exemple();
  const int derniere = d.table.nb_colonnes() - 1;
  d.table.ecrire(derniere, 0, "Dernière");
  // The headings place the values: "Inconnue" has no column in the table and is dropped, and the
  // second "Ca" must not replace the first. The blank line adds no row and "~" ends the reading,
  // so the 3 analyses present grow by 2 and the one numbered 10 is not read.
  std::string texte =
      "n,Nom,Libellé,Ca,Inconnue,Groupe,Dernière,Ca\r\n"
      "9,\"Puits neuf\",\"avec blanc\",50.1,zz,7,perdu,99\r\n"
      "\r\n"
      "8,\"Sans calcium\",,\r\n"
      "~\r\n"
      "10,1,après la fin\r\n";
  ASSERT_EQ(b.dia.ajouter_dia(d, b.fichier("a.dia", texte)), ResultatDia::lu);
  EXPECT_EQ(calculs, 1);
  ASSERT_EQ(d.table.nb_analyses, 5);
  EXPECT_EQ(d.table.nb_lignes(), 6);
  EXPECT_EQ(d.table.cellule(1, 3), "  ");  // the analyses before stay
  // The number 9 of the file is not kept: the new row is numbered by its place in the table, here
  // 4.
  EXPECT_EQ(d.table.cellule(0, 4), format_fixe(4, 0, 4, '.'));
  EXPECT_EQ(d.table.cellule(1, 4), "Puits neuf");
  EXPECT_EQ(d.table.cellule(2, 4), "avec blanc");
  EXPECT_EQ(d.table.cellule(colonne(d, "Ca"), 4), "50.1");  // the file's first "Ca"
  EXPECT_EQ(d.table.cellule(colonne(d, "Groupe"), 4), "7");
  EXPECT_EQ(d.table.cellule(derniere, 4), "");  // the table's last column is not filled
  EXPECT_EQ(d.table.cellule(colonne(d, "Mg"), 4), "");
  EXPECT_EQ(d.table.cellule(0, 5), format_fixe(4, 0, 5, '.'));
  EXPECT_EQ(d.table.cellule(1, 5), "Sans calcium");
  // The line stops before its "Ca" field and the cell gets one blank. A column that the file does
  // not have, such as "Mg" above, stays empty instead.
  EXPECT_EQ(d.table.cellule(colonne(d, "Ca"), 5), " ");
  EXPECT_EQ(d.groupes.cellule(1, 1), "Calcaires");  // settings untouched
  EXPECT_TRUE(d.modifie);
  // Groups are not read by an append, so there is no question about keeping them.
  EXPECT_TRUE(b.ui.questions.empty());
}

TEST(DiaAjout, FichierEtranger) {
  BancDia b;
  Document d = document_exemple();
  auto chemin = b.fichier("x.dia", "Nom,Ca\r\n1,2\r\n");
  // The heading must begin with the number column; a refused file leaves the table as it was.
  EXPECT_EQ(b.dia.ajouter_dia(d, chemin), ResultatDia::entete_invalide);
  ASSERT_EQ(b.ui.informations.size(), 1u);
  EXPECT_EQ(b.ui.informations[0], "Le fichier " + chemin +
                                      " semble ne pas avoir été créé avec Ionaris \n\ren première "
                                      "ligne, il n'y pas <n,Nom,Libellé,Groupe...(1)");
  EXPECT_EQ(d.table.nb_analyses, 3);
  EXPECT_EQ(b.dia.ajouter_dia(d, (b.dossier / "absent.dia").string()), ResultatDia::absent);
  EXPECT_EQ(d.table.nb_analyses, 3);
}

TEST(DiaAjout, LaTableNeDepassePasSaCapacite) {
  BancDia b;
  Document d = document_exemple();
  std::string texte = "n,Nom,Libellé\r\n";
  // The file alone would fill the table, but 3 rows are already taken. That leaves 10497 places,
  // for N0 to N10496, and the last three lines are dropped with a single message.
  for (int i = 0; i < AnalysisTable::capacite; ++i) texte += "1,N" + std::to_string(i) + "\r\n";
  ASSERT_EQ(b.dia.ajouter_dia(d, b.fichier("a.dia", texte)), ResultatDia::lu);
  EXPECT_EQ(d.table.nb_analyses, AnalysisTable::capacite);
  EXPECT_EQ(d.table.cellule(1, AnalysisTable::capacite), "N10496");
  ASSERT_EQ(b.ui.informations.size(), 1u);
  EXPECT_NE(b.ui.informations[0].find("plus de 10500 analyses"), std::string::npos);
}

TEST(DiaSecours, SauvegardeSeulementAvecDesAnalyses) {
  BancDia b;
  Document vide;
  EXPECT_EQ(b.dia.chemin_secours(), b.dossier / "~ionaris.dia");
  // A document without analyses must not write a recovery file, or the next start would offer an
  // empty one.
  EXPECT_EQ(b.dia.fichier_secours(vide, "sauvegarde"), ResultatDia::ignore);
  EXPECT_FALSE(std::filesystem::exists(b.dia.chemin_secours()));
  Document d = document_exemple();
  EXPECT_EQ(b.dia.fichier_secours(d, "sauvegarde"), ResultatDia::ecrit);
  // The recovery file has the same bytes as the encoded text of the document, so the normal reader
  // can load it.
  EXPECT_EQ(lire_octets(b.dia.chemin_secours()), encoder_texte(texte_dia(d)));
}

TEST(DiaSecours, EntreeOuiRelitEtMarqueModifie) {
  BancDia b;
  Document d = document_exemple();
  ASSERT_EQ(b.dia.fichier_secours(d, "sauvegarde"), ResultatDia::ecrit);
  Document neuf;
  b.ui.reponses = {'O'};
  EXPECT_EQ(b.dia.fichier_secours(neuf, "entrée"), ResultatDia::lu);
  ASSERT_FALSE(b.ui.questions.empty());
  EXPECT_EQ(b.ui.questions[0].genre, "confirmation");
  EXPECT_EQ(b.ui.questions[0].texte, "Reprendre le fichier de secours  " +
                                         b.dia.chemin_secours().string() +
                                         "\nde la dernière session ?");
  EXPECT_EQ(neuf.table.nb_analyses, 3);
  EXPECT_EQ(neuf.piper_titre, "Nappe alluviale");
  // The recovered data is marked as modified, so it still counts as work to be saved.
  EXPECT_TRUE(neuf.modifie);
  // Accepting the file does not delete it; a refusal or the "sortie" step does.
  EXPECT_TRUE(std::filesystem::exists(b.dia.chemin_secours()));
}

TEST(DiaSecours, EntreeNonSupprimeLeFichier) {
  BancDia b;
  Document d = document_exemple();
  ASSERT_EQ(b.dia.fichier_secours(d, "sauvegarde"), ResultatDia::ecrit);
  Document neuf;
  b.ui.reponses = {'N'};
  EXPECT_EQ(b.dia.fichier_secours(neuf, "entrée"), ResultatDia::ignore);
  EXPECT_EQ(neuf.table.nb_analyses, 0);
  EXPECT_FALSE(std::filesystem::exists(b.dia.chemin_secours()));
  // Emptied so that the check below sees just what the second call asks.
  b.ui.questions.clear();
  EXPECT_EQ(b.dia.fichier_secours(neuf, "entrée"), ResultatDia::absent);
  EXPECT_TRUE(b.ui.questions.empty());  // no file, no question
}

TEST(DiaSecours, SortieSupprimeEtSignaleUnEchec) {
  BancDia b;
  Document d = document_exemple();
  ASSERT_EQ(b.dia.fichier_secours(d, "sauvegarde"), ResultatDia::ecrit);
  // Deletes the file without a question and, when that works, without a message.
  b.dia.fichier_secours(d, "sortie");
  EXPECT_FALSE(std::filesystem::exists(b.dia.chemin_secours()));
  EXPECT_TRUE(b.ui.informations.empty());

  // A folder of that name that is not empty cannot be deleted.
  std::filesystem::create_directories(b.dia.chemin_secours() / "dedans");
  b.dia.fichier_secours(d, "sortie");
  ASSERT_EQ(b.ui.informations.size(), 1u);
  EXPECT_EQ(b.ui.informations[0], "Le fichier de secours n'a pas pu être supprimé (" +
                                      b.dia.chemin_secours().string() + ") res=0");
}

TEST(DiaEcriture, UnEchecDEcritureEstSignaleEtNeTouchePasAuFichier) {
  BancDia b;
  Document d = document_exemple();
  // The parent folder is missing, and the write reports this instead of creating it.
  EXPECT_EQ(b.dia.ecrire_dia(d, b.dossier / "pas de dossier" / "x.dia"),
            ResultatDia::echec_ecriture);
  ASSERT_EQ(b.ui.informations.size(), 1u);
  EXPECT_NE(b.ui.informations[0].find("n'a pas pu être enregistré"), std::string::npos);
  // Neither a partial nor a temporary file may be left in the folder after the failure.
  EXPECT_TRUE(std::filesystem::is_empty(b.dossier.chemin()));
}

}  // namespace
}  // namespace ionaris::test
