// Undo and redo after every kind of change: the file written after an undo is
// the file written before the change, byte for byte.

#include <gtest/gtest.h>

#include <functional>

#include "banc_edition.h"

namespace ionaris::test {
namespace {

// One gesture to undo and redo. The answers are queued for the questions the gesture asks and are
// used in that order, so a case with two questions needs two letters.
struct CasRetour {
  const char* nom;
  std::vector<char> reponses;
  std::function<void(BancEdition&)> changer;
};

// Fills the columns that the gestures below read, so that each of them has something to change.
// These writes go straight to the document and leave no step: the history is still empty when the
// bench is returned.
BancEdition banc_rempli() {
  BancEdition b({"Lez", "fv2", "Aval", "Fv12", "Puits"});
  const char* dates[] = {"12/05/2020", "01/01/2019", "3/4/2021", "", "30/12/2020"};
  for (int r = 1; r <= 5; ++r) {
    // Ca falls from 93 on row 1 to 65 on row 5, so an ascending sort by number has to move the
    // rows.
    b.ecrire("Ca", r, std::to_string(100 - 7 * r));
    b.ecrire("Date", r, dates[r - 1]);
    b.ecrire("Groupe", r, std::to_string(r % 2 + 1));
  }
  b.ecrire("Stiff", 2, "1");
  b.ecrire("Stiff", 4, "2");
  b.ecrire("Schoeller", 5, "7");
  // Comes after the Stiff and Schoeller cells are written, because the selections are drawn from
  // the numbers in those columns.
  deriver_selections(b.doc);
  b.doc.groupes.ecrire(1, 1, "Lez, Aval");
  b.doc.groupes.ecrire(1, 2, "FV");
  // Labels are stored beside the table and indexed by row number, so whatever moves a row has to
  // move its label as well.
  b.doc.piper_etiquettes_A[2] = {1, 2, 0, 3, 4, "A", true};
  b.doc.xy_etiquettes[5] = {5, 6, 0, 7, 8, "", true};
  return b;
}

TEST(Historique, AnnulerRendLeFichierDAvantEtRefaireCeluiDApres) {
  const CasRetour cas[] = {
      {"saisie", {}, [](BancEdition& b) { saisir_cellule(b.ctx, b.col("Mg"), 3, "1+2*3"); }},
      {"effacement", {'O'}, [](BancEdition& b) { effacer_cellules(b.ctx, b.col("Ca"), 1, b.col("Mg"), 4, false); }},
      {"recopie F9", {'O'}, [](BancEdition& b) { recopier_vers_le_bas(b.ctx, b.col("Ca"), 2); }},
      {"insertion avant", {'O'}, [](BancEdition& b) { inserer_analyse(b.ctx, 2); }},
      {"insertion après la dernière", {'N'}, [](BancEdition& b) { inserer_analyse(b.ctx, 5); }},
      {"suppression", {'O'}, [](BancEdition& b) { effacer_analyse(b.ctx, 2, true); }},
      {"suppression vers le bas", {'N', 'O'}, [](BancEdition& b) { effacer_analyse(b.ctx, 1, true); }},
      {"suppression vers le haut", {'N', 'O'}, [](BancEdition& b) { effacer_analyse(b.ctx, 5, false); }},
      {"tri texte", {}, [](BancEdition& b) { trier(b.ctx, 'A', b.col("Nom")); }},
      {"tri nombre", {}, [](BancEdition& b) { trier(b.ctx, 'N', b.col("Ca")); }},
      {"tri date", {}, [](BancEdition& b) { trier(b.ctx, 'n', b.col("Date")); }},
      {"colonne XY", {'O'}, [](BancEdition& b) { remplir_colonne(b.ctx, b.col("XY"), 1, 1); }},
      {"colonne Stiff", {'O'}, [](BancEdition& b) { remplir_colonne(b.ctx, b.col("Stiff"), 2, 1); }},
      {"Grouper", {'O'}, [](BancEdition& b) { grouper(b.ctx, {}); }},
      {"double clic Stiff", {}, [](BancEdition& b) { inverse_groupe_ou_aff(b.ctx, b.col("Stiff"), 2, 1); }},
      {"trier les légendes", {'O'}, [](BancEdition& b) { trier_legendes(b.ctx, 1); }},
      {"=> 1..30", {'O'}, [](BancEdition& b) { groupes_cycliques(b.ctx, 1); }},
  };
  for (const CasRetour& c : cas) {
    // A new bench for each case keeps the step count at one and stops a failed undo from spoiling
    // the next case.
    BancEdition b = banc_rempli();
    b.ui.reponses.assign(c.reponses.begin(), c.reponses.end());
    const std::string avant = b.fichier();
    // Kept so that the labels and the grid can be compared directly, besides the text of the file.
    const Document doc_avant = b.doc;
    c.changer(b);
    const std::string apres = b.fichier();
    // A gesture that did nothing would pass the undo check without proving anything, so a change
    // is required first.
    ASSERT_NE(apres, avant) << c.nom;
    // However many cells or rows it touches, one gesture is one step and needs a single undo.
    ASSERT_EQ(b.historique.nb_etapes(), 1u) << c.nom;
    ASSERT_TRUE(b.historique.annuler(b.doc).fait) << c.nom;
    EXPECT_EQ(premiere_difference(b.fichier(), avant), "") << c.nom;
    EXPECT_EQ(b.doc.piper_etiquettes_A, doc_avant.piper_etiquettes_A) << c.nom;
    EXPECT_EQ(b.doc.xy_etiquettes, doc_avant.xy_etiquettes) << c.nom;
    EXPECT_TRUE(b.doc.table.grille == doc_avant.table.grille) << c.nom;
    ASSERT_TRUE(b.historique.refaire(b.doc).fait) << c.nom;
    EXPECT_EQ(premiere_difference(b.fichier(), apres), "") << c.nom;
  }
}

TEST(Historique, LesEtapesSAnnulentDansLOrdreInverse) {
  BancEdition b = banc_rempli();
  const std::string f0 = b.fichier();
  saisir_cellule(b.ctx, b.col("Mg"), 1, "4");
  const std::string f1 = b.fichier();
  trier(b.ctx, 'A', b.col("Nom"));
  const std::string f2 = b.fichier();
  b.ui.reponses = {'O'};
  effacer_analyse(b.ctx, 1, true);
  // The saved files are met in reverse: f2 is the state before the deletion, f1 before the sort
  // and f0 before the entry. The fourth undo finds nothing left and says so.
  b.historique.annuler(b.doc);
  EXPECT_EQ(premiere_difference(b.fichier(), f2), "");
  b.historique.annuler(b.doc);
  EXPECT_EQ(premiere_difference(b.fichier(), f1), "");
  b.historique.annuler(b.doc);
  EXPECT_EQ(premiere_difference(b.fichier(), f0), "");
  EXPECT_FALSE(b.historique.annuler(b.doc).fait);
  // A new change forgets what could be redone.
  b.historique.refaire(b.doc);
  // One of the three undone steps has been redone, so two are still waiting when this entry is
  // made; it has to drop them both.
  saisir_cellule(b.ctx, b.col("Mg"), 2, "9");
  EXPECT_FALSE(b.historique.peut_refaire());
}

TEST(Historique, UnGrandTriEstUneListeDeLignesPasUneCopieDuTableau) {
  BancEdition b;
  for (int r = 1; r <= 10500; ++r) b.ajouter("P" + std::to_string(10500 - r));
  // 10007 is prime, so the first 10007 values are all different and well mixed: row 1 gets 7919
  // and row 2 gets 15838 - 10007 = 5831. The largest product is about 83 million and fits an int.
  for (int r = 1; r <= 10500; ++r) b.ecrire("Ca", r, std::to_string((r * 7919) % 10007));
  trier(b.ctx, 'N', b.col("Ca"));
  ASSERT_EQ(b.historique.nb_etapes(), 1u);
  // Ten thousand row numbers and some bookkeeping, far from the table's megabytes.
  EXPECT_LT(b.historique.octets(), 200u * 1024);
}

TEST(Historique, LaMemoireResteBornee) {
  BancEdition b({"a", "b"});
  // Fifty entries more than the history holds. The oldest steps are dropped while the document
  // keeps the last value, etapes_max + 49.
  for (size_t i = 0; i < Historique::etapes_max + 50; ++i) saisir_cellule(b.ctx, b.col("Ca"), 1, std::to_string(i));
  EXPECT_EQ(b.historique.nb_etapes(), Historique::etapes_max);
  EXPECT_EQ(b.cellule("Ca", 1), std::to_string(Historique::etapes_max + 49));
}

TEST(Historique, LesEtiquettesDeplaceesSuiventLeurAnalyse) {
  BancEdition b = banc_rempli();
  // "Puits" (row 5) holds an XY label, "fv2" (row 2) a Piper one.
  trier(b.ctx, 'A', b.col("Nom"));  // Aval Fv12 Lez Puits fv2
  EXPECT_EQ(b.colonne("Nom"), (std::vector<std::string>{"Aval", "Fv12", "Lez", "Puits", "fv2"}));
  // Puits went from row 5 to row 4 and its label with it. The old place must be cleared, or the
  // analysis now on row 5 would inherit it.
  EXPECT_TRUE(b.doc.xy_etiquettes[4].deplacee);
  EXPECT_FALSE(b.doc.xy_etiquettes[5].deplacee);
  EXPECT_EQ(b.doc.piper_etiquettes_A[5].lettre, "A");
  b.ui.reponses = {'O'};
  // A row inserted before the first pushes both labels down by one, from 4 to 5 and from 5 to 6.
  inserer_analyse(b.ctx, 1);
  EXPECT_TRUE(b.doc.xy_etiquettes[5].deplacee);
  EXPECT_EQ(b.doc.piper_etiquettes_A[6].lettre, "A");
  b.ui.reponses = {'O'};
  // Deleting above them brings the labels back up to 4 and 5, and the place left at 6 has to be
  // empty again.
  effacer_analyse(b.ctx, 2, true);
  EXPECT_TRUE(b.doc.xy_etiquettes[4].deplacee);
  EXPECT_EQ(b.doc.piper_etiquettes_A[5].lettre, "A");
  EXPECT_FALSE(b.doc.piper_etiquettes_A[6].deplacee);
}

TEST(Historique, LesSelectionsSchoellerEtStiffSuiventLeursColonnes) {
  BancEdition b = banc_rempli();
  trier(b.ctx, 'a', b.col("Nom"));  // fv2 Puits Lez Fv12 Aval
  EXPECT_EQ(b.doc.stiff_nb, 2);
  // The index is the number written in the Stiff cell and the value is the row where that analysis
  // now stands: fv2 holds 1 and is first after the descending sort.
  EXPECT_EQ(b.doc.stiff_emplacements[1].ligne, 1);  // fv2
  EXPECT_EQ(b.doc.stiff_emplacements[2].ligne, 4);  // Fv12
  EXPECT_EQ(b.doc.schoeller_emplacements[7].ligne, 2);  // Puits
  b.ui.reponses = {'O'};
  effacer_analyse(b.ctx, 1, true);
  EXPECT_EQ(b.doc.stiff_nb, 1);
  // Row 0 means that the place is free. The other analysis keeps its number 2 and only moves from
  // row 4 to row 3: the numbers are not closed up after a deletion.
  EXPECT_EQ(b.doc.stiff_emplacements[1].ligne, 0);
  EXPECT_EQ(b.doc.stiff_emplacements[2].ligne, 3);
}

}  // namespace
}  // namespace ionaris::test
