// Group assignment: the double-click toggles, legends from names, the cyclic
// numbering, "Grouper" by names, the group table's commands and the clusters.

#include <gtest/gtest.h>

#include "banc_edition.h"
#include "core/Environnement.h"
#include "support/dossiers.h"

namespace ionaris::test {
namespace {

using Textes = std::vector<std::string>;

TEST(Groupes, LeDoubleClicBasculeChaqueColonne) {
  struct Cas {
    const char* colonne;
    const char* avant;
    Textes suite;  // the cell after each double click
  };
  // A Groupe cell is emptied when it already holds the current group, 4; "7" is first replaced by
  // "4". Piper goes through seven letter sets and then empty, while a text outside that cycle is
  // kept, trimmed. XY switches its first field between "oui" and blanks and leaves what follows
  // the bar, and Ca does not react at all.
  const Cas cas[] = {
      {"Groupe", "", {"4", "", "4"}},
      {"Groupe", "7", {"4", ""}},
      {"Piper", "", {"CAL", "C", "A", "L", "CA", "CL", "AL", ""}},
      {"Piper", " xy ", {"xy", "xy"}},
      {"XY", "", {"oui", "     ", "oui"}},
      {"XY", "oui|12|3", {"     |12|3", "oui|12|3"}},
      {"Korjinski", "", {"oui", ""}},
      {"Stat", "oui", {"", "oui"}},
      {"Phreeq", "x", {"oui", ""}},
      {"Ca", "12", {"12"}},
  };
  for (const Cas& c : cas) {
    BancEdition b({"A"});
    b.ecrire(c.colonne, 1, c.avant);
    // The bench is kept through the whole sequence, so each double click starts from the cell the
    // previous one left.
    for (const std::string& attendu : c.suite) {
      inverse_groupe_ou_aff(b.ctx, b.col(c.colonne), 1, 4);
      EXPECT_EQ(b.cellule(c.colonne, 1), attendu) << c.colonne << " depuis <" << c.avant << ">";
    }
  }
}

TEST(Groupes, StiffRenumeroteSansTrou) {
  BancEdition b({"A", "B", "C", "D", "E"});
  for (int r = 1; r <= 4; ++r) inverse_groupe_ou_aff(b.ctx, b.col("Stiff"), r, 1);
  EXPECT_EQ(b.colonne("Stiff"), (Textes{"1", "2", "3", "4", ""}));
  // Removing number 2 moves 3 and 4 down to 2 and 3. The positions are indexed by number, so entry
  // 3 must now point to row 4, and the next row clicked gets 4.
  inverse_groupe_ou_aff(b.ctx, b.col("Stiff"), 2, 1);
  EXPECT_EQ(b.colonne("Stiff"), (Textes{"1", "", "2", "3", ""}));
  EXPECT_EQ(b.doc.stiff_nb, 3);
  EXPECT_EQ(b.doc.stiff_emplacements[3].ligne, 4);
  inverse_groupe_ou_aff(b.ctx, b.col("Stiff"), 5, 1);
  EXPECT_EQ(b.cellule("Stiff", 5), "4");
}

TEST(Groupes, SchoellerPrendLePlusPetitNumeroLibreJusquA25) {
  BancEdition b;
  for (int i = 1; i <= 26; ++i) b.ajouter("E" + std::to_string(i));
  for (int r = 1; r <= 25; ++r) inverse_groupe_ou_aff(b.ctx, b.col("Schoeller"), r, 1);
  EXPECT_EQ(b.cellule("Schoeller", 25), "25");
  // All 25 numbers are taken, so the 26th row stays empty. Unlike Stiff, removing number 7
  // renumbers nothing: it leaves a hole, which row 26 then fills, and the count is back to 25.
  inverse_groupe_ou_aff(b.ctx, b.col("Schoeller"), 26, 1);
  EXPECT_EQ(b.cellule("Schoeller", 26), "");
  inverse_groupe_ou_aff(b.ctx, b.col("Schoeller"), 7, 1);
  EXPECT_EQ(b.cellule("Schoeller", 7), "");
  inverse_groupe_ou_aff(b.ctx, b.col("Schoeller"), 26, 1);
  EXPECT_EQ(b.cellule("Schoeller", 26), "7");
  EXPECT_EQ(b.doc.schoeller_nb, 25);
  EXPECT_EQ(b.doc.schoeller_emplacements[7].ligne, 26);
}

TEST(Groupes, LegendesDepuisLesNomsOuLesLibelles) {
  for (char reponse : {'O', 'N'}) {
    BancEdition b({"Lez", "Aval"});
    b.ecrire("Libellé", 1, "karst");
    b.ecrire("Libellé", 2, "alluvions");
    b.ui.reponses = {reponse};
    legendes_depuis_noms(b.ctx);
    // 'O' takes the legends from the names and 'N' from the labels. Either way the rows get the
    // group numbers of their new legends.
    EXPECT_EQ(b.legendes(3), reponse == 'O' ? (Textes{"Lez", "Aval", ""}) : (Textes{"karst", "alluvions", ""}));
    EXPECT_EQ(b.colonne("Groupe"), (Textes{"1", "2"}));
  }
}

TEST(Groupes, EchantillonsVersLegendeSelonLeSeuil) {
  struct Cas {
    const char* seuil;
    Textes legendes;
  };
  // Names are counted without regard to case: A, A, a make 3, b, B, B make 3 and C makes 1. A
  // threshold of 3 therefore keeps "A" and "b", spelled as first met, and 1 adds "C". "-3" gives
  // the same as 3, and "x4" gives no legend, as 4 would. The old third legend survives in none of
  // the cases.
  const Cas cas[] = {{"3", {"A", "b", ""}}, {"1", {"A", "b", "C"}}, {"x4", {"", "", ""}}, {"-3", {"A", "b", ""}}};
  for (const Cas& c : cas) {
    BancEdition b({"A", "b", "A", "C", "a", "B", "B"});
    b.doc.groupes.ecrire(1, 3, "ancienne");
    // Stands in for the dialog: the value received is what the field shows at opening, the value
    // written back is the user's entry, and 'O' accepts it.
    b.ctx.question_avec_champ = [&c](const std::string&, const std::string&, const std::string&, const std::string&,
                                     const std::string&, const std::string& libelle, std::string& valeur) {
      EXPECT_EQ(libelle, "#937");
      EXPECT_EQ(valeur, "2");
      valeur = c.seuil;
      return 'O';
    };
    groupe_echantillons_vers_legende(b.ctx, 1);
    EXPECT_EQ(b.legendes(3), c.legendes) << c.seuil;
    EXPECT_EQ(b.colonne("Groupe"), Textes(7, "")) << "the groups stay";
  }
}

TEST(Groupes, NumerotationCycliqueDe1AM) {
  struct Cas {
    const char* m;
    int depuis;
    Textes groupes;
    bool refuse;
  };
  // Numbering starts at row depuis and leaves the rows above alone: with m = 2 from row 5, rows 5
  // to 7 get 1, 2, 1. Zero acts as 1, and 31 is refused with a message before a cell is written.
  const Cas cas[] = {{"3", 1, {"1", "2", "3", "1", "2", "3", "1"}, false},
                     {"2", 5, {"", "", "", "", "1", "2", "1"}, false},
                     {"0", 1, {"1", "1", "1", "1", "1", "1", "1"}, false},
                     {"31", 1, {"", "", "", "", "", "", ""}, true}};
  for (const Cas& c : cas) {
    BancEdition b({"a", "b", "c", "d", "e", "f", "g"});
    // Legends 1 and 4 leave a gap, so the preset of 2 below is the count of filled legends, not
    // the highest number.
    b.doc.groupes.ecrire(1, 1, "x");
    b.doc.groupes.ecrire(1, 4, "y");
    std::string preset;
    b.ctx.question_avec_champ = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                                    const std::string&, const std::string&, std::string& valeur) {
      preset = valeur;
      valeur = c.m;
      return 'O';
    };
    groupes_cycliques(b.ctx, c.depuis);
    EXPECT_EQ(preset, "2");  // the number of legends
    EXPECT_EQ(b.colonne("Groupe"), c.groupes) << c.m;
    EXPECT_EQ(b.ui.a_dit("#1356"), c.refuse);
  }
}

// A comma separates alternatives inside one legend, and the blanks around " Lez " are ignored. By
// beginning and without case, "Fv23" matches "FV" and goes to group 1; with exact case it begins
// with neither "FV" nor "fv2" and stays empty. By equality, just "fv2" and "Lez" match.
TEST(Groupes, GrouperSelonLesModesDeComparaison) {
  struct Cas {
    const char* nom;
    ReglagesGrouper reglages;
    Textes groupes;
  };
  // Legends: 1 "FV, fv2" ; 2 "Lez" ; 3 "source"
  const Cas cas[] = {
      {"égalité", {}, {"", "1", "", "2", "", "7"}},
      {"début", {false, true, Comparaison::debut}, {"1", "1", "1", "2", "2", "7"}},
      {"inclus", {false, true, Comparaison::inclus}, {"1", "1", "1", "2", "2", "7"}},
      {"casse exacte", {false, false, Comparaison::debut}, {"1", "1", "", "2", "", "7"}},
      {"libellés", {true, true, Comparaison::egalite}, {"3", "", "", "", "", "7"}},
      {"non affectés", {false, true, Comparaison::debut, true}, {"1", "1", "1", "2", "2", "7"}},
  };
  for (const Cas& c : cas) {
    BancEdition b({"FV1", "fv2", "Fv23", "Lez", "lez amont", "Pùits"});
    // This is the one label filled in, so the case that compares labels can reach row 1 alone,
    // through "source".
    b.ecrire("Libellé", 1, "Source");
    b.ecrire("Groupe", 6, "7");
    b.doc.groupes.ecrire(1, 1, "FV, fv2");
    b.doc.groupes.ecrire(1, 2, " Lez ");
    b.doc.groupes.ecrire(1, 3, "source");
    // "Pùits" matches no legend, so its "7" shows that an unmatched row keeps its group when the
    // column is not emptied.
    b.ui.reponses = {'N'};  // the groups are not emptied first
    grouper(b.ctx, c.reglages);
    EXPECT_EQ(b.colonne("Groupe"), c.groupes) << c.nom;
  }
}

TEST(Groupes, GrouperGardeLesGroupesDAvantPourLesRestaurer) {
  BancEdition b({"A", "B", "C"});
  b.ecrire("Groupe", 1, "5");
  b.ecrire("Groupe", 3, "6");
  b.doc.groupes.ecrire(1, 2, "B");
  b.ui.reponses = {'O'};  // emptied first
  const ResultatGrouper r = grouper(b.ctx, {});
  EXPECT_EQ(b.colonne("Groupe"), (Textes{"", "2", ""}));
  EXPECT_EQ(r.correspondances, 1);
  // One row matches, but three cells differ from before: 5 and 6 are gone and row 2 has gained its
  // 2.
  EXPECT_EQ(r.modifications, 3);
  EXPECT_TRUE(b.ui.a_dit("1  correspondances  trouvées et 3 modifications effectuées"));
  b.ui.reponses = {'O'};
  restaurer_groupes(b.ctx);
  EXPECT_EQ(b.colonne("Groupe"), (Textes{"5", "", "6"}));
  b.ui.reponses = {'O'};
  desaffecter_tout(b.ctx);
  EXPECT_EQ(b.colonne("Groupe"), (Textes{"", "", ""}));
  b.ui.reponses = {'O'};
  // Unassigning saves the groups too, so they can be restored after it as after a grouping.
  restaurer_groupes(b.ctx);
  EXPECT_EQ(b.colonne("Groupe"), (Textes{"5", "", "6"}));
}

// In another language "Grouper" asks and tells in that language, and so does
// unassigning: the texts of the language files with their values.
TEST(Groupes, GrouperEtDesaffecterParlentLaLangue) {
  struct Cas {
    const char* langue;
    std::string vider, bilan, desaffecter;
  };
  const Cas cas[] = {
      {MessageCatalogue::anglais, " Empty the whole Group column before assigning?\n",
       "1  matches  found and 1 changes made", " Unassign every sample "},
      {MessageCatalogue::espagnol, " ¿Vaciar toda la columna Grupo antes de asignar?\n",
       "1  coincidencias  encontradas y 1 modificaciones hechas", " Desasignar todas las muestras "},
  };
  for (const Cas& c : cas) {
    BancEdition b({"A", "B", "C"});
    Environnement livre;
    livre.repertoire_donnees = donnees_source();
    // Stops here if the language file does not load, since the texts compared below come from it.
    ASSERT_TRUE(b.messages.charger_langue(livre, b.ui, c.langue));
    // The Group column starts empty, so emptying it changes nothing and the single match is also
    // the single change.
    b.doc.groupes.ecrire(1, 2, "B");
    b.ui.reponses = {'O'};
    grouper(b.ctx, {});
    ASSERT_FALSE(b.ui.questions.empty());
    EXPECT_TRUE(b.ui.questions[0].texte.starts_with(c.vider)) << b.ui.questions[0].texte;
    EXPECT_TRUE(b.ui.a_dit(c.bilan)) << b.ui.informations.back();
    b.ui.reponses = {'O'};
    desaffecter_tout(b.ctx);
    EXPECT_EQ(b.ui.questions.back().entete, c.desaffecter);
  }
}

TEST(Groupes, CopierSArreteAvantDeuxLegendesVides) {
  struct Cas {
    Textes legendes;
    std::string texte;
  };
  // One empty legend inside the list is copied as an empty line, but two in a row end the copy: in
  // the second case "f" is lost, and in the third nothing is copied though "x" follows.
  const Cas cas[] = {{{"a", "b", "c", "", "e", ""}, "a\nb\nc\n\ne\n"},
                     {{"a", "b", "c", "", "", "f"}, "a\nb\nc\n"},
                     {{"", "", "x"}, ""}};
  for (const Cas& c : cas) {
    BancEdition b;
    for (size_t i = 0; i < c.legendes.size(); ++i) b.doc.groupes.ecrire(1, static_cast<int>(i) + 1, c.legendes[i]);
    copier_legendes(b.ctx);
    ASSERT_EQ(b.ui.presse_papier.size(), 1u);
    EXPECT_EQ(b.ui.presse_papier[0], c.texte);
  }
  // With all 30 legends filled there is no gap to stop at, so the copy must end at the last group.
  BancEdition plein;
  for (int g = 1; g <= 30; ++g) plein.doc.groupes.ecrire(1, g, "g" + std::to_string(g));
  const std::string tout = texte_legendes(plein.doc.groupes);
  EXPECT_EQ(std::count(tout.begin(), tout.end(), '\n'), 30);
}

TEST(Groupes, CollerDepuisLeGroupeCourant) {
  struct Cas {
    std::string colle;
    int groupe;
    Textes legendes;  // groups 1 to 4
  };
  // Pasting starts at the given group and leaves the earlier legends alone. A first field that is
  // a number is skipped, so "1\tCalcaires" gives "Calcaires", whereas "Sables\tnote" gives its
  // first field. Windows line ends leave no stray character.
  const Cas cas[] = {{"Lez\r\nAval\r\n", 2, {"x", "Lez", "Aval", ""}},
                     {"1\tCalcaires\n2\tGypse é\n", 1, {"Calcaires", "Gypse é", "", ""}},
                     {"Sables\tnote\n", 3, {"x", "", "Sables", ""}}};
  for (const Cas& c : cas) {
    BancEdition b;
    b.doc.groupes.ecrire(1, 1, "x");
    b.ui.reponses = {'O'};
    coller_legendes(b.ctx, c.colle, c.groupe);
    EXPECT_EQ(b.legendes(4), c.legendes) << c.colle;
  }
  BancEdition bout;
  std::string long_texte;
  for (int i = 1; i <= 40; ++i) long_texte += "l" + std::to_string(i) + "\n";
  bout.ui.reponses = {'O'};
  // Two groups remain from 29 on, so the first two of the 40 lines are stored and the rest are
  // dropped.
  coller_legendes(bout.ctx, long_texte, 29);
  EXPECT_EQ(bout.legendes(30)[28], "l1");
  EXPECT_EQ(bout.legendes(30)[29], "l2");
}

TEST(Groupes, TrierEffacerEtF9DuTableauDesGroupes) {
  BancEdition b;
  const Textes depart = {"zèbre", "Alpha", "", "beta", "  Gamma "};
  for (size_t i = 0; i < depart.size(); ++i) b.doc.groupes.ecrire(1, static_cast<int>(i) + 1, depart[i]);
  b.ui.reponses = {'O'};
  // The order ignores case, otherwise "Gamma" would come before "beta". Blanks around a legend are
  // removed and empty legends go to the end.
  trier_legendes(b.ctx, 2);  // the legend of group 1 stays
  EXPECT_EQ(b.legendes(5), (Textes{"zèbre", "Alpha", "beta", "Gamma", ""}));
  b.ui.reponses = {'O'};
  // After the sort group 3 holds "beta", which is copied down as far as group 30.
  recopier_legende(b.ctx, 3);
  EXPECT_EQ(b.legendes(30)[29], "beta");
  EXPECT_EQ(b.ui.informations.size(), 2u) << "F9 asks once";
  b.ui.reponses = {'O'};
  effacer_legendes(b.ctx, 2);
  EXPECT_EQ(b.legendes(3), (Textes{"zèbre", "", ""}));
}

TEST(Groupes, ClustersVersGroupes) {
  DossierTemporaire dossier;
  struct Cas {
    const char* nom;
    const char* fichier;  // nullptr: no file
    Textes groupes;
    Textes libelles;
    Textes legendes;
    const char* message;
  };
  // The heading line, lines starting with an apostrophe and empty lines are skipped; the others
  // give a row and its cluster. With the second question accepted, the old groups 9 and 8 move to
  // the labels. Both bad files begin with a valid line, yet nothing changes: the whole file is
  // checked before anything is written.
  const Cas cas[] = {
      {"lu", "x\tcluster\n'commentaire\n1\t2\n\n2\t1\n3\t3\n", {"2", "1", "3"}, {"9", "", "8"},
       {"cluster 1", "cluster 2", "cluster 3", ""}, "3 ré-affectations effectuées dans 3 Groupes = clusters..."},
      {"sans fichier", nullptr, {"9", "", "8"}, {"", "", ""}, {"leg", "", "", ""}, "#1355"},
      {"cluster au-delà de 30", "x\n1\t2\n2\t31\n", {"9", "", "8"}, {"", "", ""}, {"leg", "", "", ""}, "#1357"},
      {"pas un nombre", "x\n1\t2\n2\tdeux\n", {"9", "", "8"}, {"", "", ""}, {"leg", "", "", ""}, "#1358"},
  };
  for (const Cas& c : cas) {
    // The folder serves all the cases, so without this the case with no file would read the one
    // left by the case before.
    std::filesystem::remove(dossier / fichier_clusters);
    if (c.fichier) ecrire_octets(dossier / fichier_clusters, c.fichier);
    BancEdition b({"A", "B", "C"});
    b.ecrire("Groupe", 1, "9");
    b.ecrire("Groupe", 3, "8");
    b.doc.groupes.ecrire(1, 1, "leg");
    b.ui.reponses = {'O', 'O'};
    clusters_vers_groupes(b.ctx, dossier.chemin(), 1);
    EXPECT_EQ(b.colonne("Groupe"), c.groupes) << c.nom;
    EXPECT_EQ(b.colonne("Libellé"), c.libelles) << c.nom;
    EXPECT_EQ(b.legendes(4), c.legendes) << c.nom;
    EXPECT_TRUE(b.ui.a_dit(c.message)) << c.nom;
    // The second question is all in its heading, answered "Non" or "Oui".
    std::vector<Question> choix;
    for (const Question& q : b.ui.questions)
      if (q.genre == "choix") choix.push_back(q);
    // Both choices are put to the user even when the file is then refused for its contents. The
    // assertion on the size protects the access to choix[1].
    if (c.fichier) {
      ASSERT_EQ(choix.size(), 2u) << c.nom;
      EXPECT_EQ(choix[1].boutons, "ON");
      EXPECT_EQ(choix[1].entete.rfind("stocker le n° des Groupes", 0), 0u);
      EXPECT_EQ(choix[1].texte, "") << "not the No caption taken for the text";
    }
  }
}

}  // namespace
}  // namespace ionaris::test
