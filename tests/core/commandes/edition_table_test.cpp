// Editing the table: typed cells, clearing, F9, inserting and deleting at both
// ends, sorting on text, numbers and dates, searching, whole-column fills.

#include <gtest/gtest.h>

#include "banc_edition.h"

namespace ionaris::test {
namespace {

using Noms = std::vector<std::string>;

TEST(EditionTable, UneSaisieVaParLaFormuleSelonLaColonne) {
  struct Cas {
    const char* colonne;
    const char* tape;
    bool champ_global;
    const char* attendu;
  };
  const Cas cas[] = {
      {"Ca", "1+2*3", false, "7"},
      {"XY", "1+1", false, "2"},           // "XY" is the first column of values
      {"XY", "1+1", true, "1+1"},          // the global field starts one further
      {"Nom", "3*3", false, "3*3"},
      {"Groupe", "1a2 ", false, "12"},     // digits only
      {"Ca", "<0.02", false, "<0.02"},
  };
  for (const Cas& c : cas) {
    BancEdition b({"A"});
    EXPECT_TRUE(saisir_cellule(b.ctx, b.col(c.colonne), 1, c.tape, c.champ_global)) << c.tape;
    EXPECT_EQ(b.cellule(c.colonne, 1), c.attendu) << c.colonne << " " << c.tape;
    EXPECT_TRUE(b.doc.modifie);
    // Only values ask for their row to be recalculated.
    const bool valeur = b.col(c.colonne) >= premiere_colonne_de_valeurs;
    // The column alone decides: "1+1" kept as text in XY still asks for row 1, while a group or a
    // name asks for nothing.
    EXPECT_EQ(b.recalculees, valeur ? std::vector<int>{1} : std::vector<int>{}) << c.colonne;
  }
}

// The current value field shows a calculated cell's value without what the
// calculation wrote after it, as typed ("<0.02" stays), in the ion columns.
TEST(EditionTable, LaValeurActuelleEstLaValeurSansLeCalcul) {
  BancEdition b({"A"});
  struct Cas {
    const char* colonne;
    const char* cellule;
    bool apres_sio2;
    const char* montree;
  };
  // The text is cut at the first bar and trimmed, so "    91.9 | 4.58580 | 0.68797" shows "91.9".
  // TDS keeps its bar because it is outside the columns concerned, and TOC is cut only when the
  // last argument extends them past SiO2.
  const Cas cas[] = {
      {"Ca", "    91.9 | 4.58580 | 0.68797", false, "91.9"},
      {"SiO2", "12 | 0.2", false, "12"},
      {"NO3", "<0.02 | 0", false, "<0.02"},
      {"Nom", "Puits | nord", false, "Puits | nord"},  // before "Ca": the whole text
      {"TDS", "439 | 293", false, "439 | 293"},
      {"TOC", "2.1 | 0", false, "2.1 | 0"},  // after "SiO2", for a selected cell
      {"TOC", "2.1 | 0", true, "2.1"},        // and in the global entry field
      {"Ca", "", false, ""},
  };
  for (const Cas& c : cas) {
    // Stops on a column the table does not have, before its index is used to write.
    ASSERT_GE(b.col(c.colonne), 0) << c.colonne;
    b.ecrire(c.colonne, 1, c.cellule);
    EXPECT_EQ(valeur_actuelle(b.doc.table, b.col(c.colonne), 1, c.apres_sio2), c.montree) << c.colonne;
  }
}

TEST(EditionTable, UneExpressionFausseMontreLeMessageEtNeStockeRien) {
  BancEdition b({"A"});
  b.ecrire("Ca", 1, "40");
  EXPECT_FALSE(saisir_cellule(b.ctx, b.col("Ca"), 1, "4+*"));
  EXPECT_EQ(b.cellule("Ca", 1), "40");
  EXPECT_TRUE(b.ui.a_dit("Nombre <4+*> non valide"));
  // A refused entry must leave no trace: neither an undo step nor the modified mark.
  EXPECT_FALSE(b.historique.peut_annuler());
  EXPECT_FALSE(b.doc.modifie);
}

TEST(EditionTable, UneSaisieDansUnTableauVideCreeLaPremiereAnalyse) {
  BancEdition b;
  ASSERT_EQ(b.doc.table.nb_analyses, 0);
  saisir_cellule(b.ctx, b.col("Nom"), 1, "Source");
  EXPECT_EQ(b.doc.table.nb_analyses, 1);
  // Creating the row and filling the cell form a single undo step, so one undo removes both.
  b.historique.annuler(b.doc);
  EXPECT_EQ(b.doc.table.nb_analyses, 0);
  EXPECT_EQ(b.cellule("Nom", 1), "");
}

TEST(EditionTable, EffacerDemandeSelonLeModeEtLaPlage) {
  struct Cas {
    bool mode_global;
    int lig2;
    char reponse;
    bool question;
    bool efface;
  };
  // A single cell in global mode is cleared without asking; any other case here asks first, and
  // 'E' keeps the cells. The first case holds 'E' ready on purpose: if a question were asked, the
  // cell would stay and the test would fail.
  const Cas cas[] = {{true, 1, 'E', false, true}, {false, 1, 'O', true, true}, {false, 1, 'E', true, false},
                     {true, 2, 'O', true, true},  {true, 2, 'E', true, false}};
  for (const Cas& c : cas) {
    BancEdition b({"A", "B"});
    b.ecrire("Ca", 1, "1");
    b.ecrire("Ca", 2, "2");
    b.ui.reponses = {c.reponse};
    effacer_cellules(b.ctx, b.col("Ca"), 1, b.col("Ca"), c.lig2, c.mode_global);
    EXPECT_EQ(!b.ui.questions.empty(), c.question);
    EXPECT_EQ(b.cellule("Ca", 1).empty(), c.efface);
    if (c.question && c.lig2 == 1) {
      EXPECT_TRUE(b.ui.a_dit("<1> ?"));
    }
  }
}

TEST(EditionTable, F9RecopieVersLeBasApresConfirmation) {
  BancEdition b({"A", "B", "C", "D"});
  b.ecrire("pH", 2, "7.1");
  b.ui.reponses = {'O'};
  recopier_vers_le_bas(b.ctx, b.col("pH"), 2);
  EXPECT_EQ(b.colonne("pH"), (Noms{"", "7.1", "7.1", "7.1"}));
  EXPECT_TRUE(b.ui.a_dit("7.1#303"));
  // Row 1 is empty, so copying it down would wipe the column; the refusal must leave the three
  // values.
  b.ui.reponses = {'N'};
  recopier_vers_le_bas(b.ctx, b.col("pH"), 1);
  EXPECT_EQ(b.colonne("pH"), (Noms{"", "7.1", "7.1", "7.1"}));
}

TEST(EditionTable, InsererAuxDeuxBouts) {
  struct Cas {
    int lig;
    char reponse;
    int nouvelle;
    Noms noms;
  };
  // 'O' inserts before the given row and 'N' after it. The returned row is that of the new empty
  // analysis, so 'N' on row 2 of two gives 3.
  const Cas cas[] = {{1, 'O', 1, {"", "A", "B"}},
                     {1, 'N', 2, {"A", "", "B"}},
                     {2, 'O', 2, {"A", "", "B"}},
                     {2, 'N', 3, {"A", "B", ""}}};
  for (const Cas& c : cas) {
    BancEdition b({"A", "B"});
    b.ui.reponses = {c.reponse};
    auto r = inserer_analyse(b.ctx, c.lig);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, c.nouvelle);
    EXPECT_EQ(b.colonne("Nom"), c.noms);
    // The table has one row more than it has analyses: three analyses after the insertion, four
    // rows.
    EXPECT_EQ(b.doc.table.nb_lignes(), 4);
  }
  BancEdition b({"A"});
  // Cancelling returns no row and leaves the table as it was.
  b.ui.reponses = {'E'};
  EXPECT_FALSE(inserer_analyse(b.ctx, 1));
  EXPECT_EQ(b.doc.table.nb_analyses, 1);
}

TEST(EditionTable, InsererDansUnTableauVideOuPlein) {
  BancEdition vide;
  vide.ui.reponses = {'O'};
  EXPECT_EQ(inserer_analyse(vide.ctx, 1), 1);
  EXPECT_EQ(vide.doc.table.nb_analyses, 1);
  EXPECT_EQ(vide.doc.table.nb_lignes(), 2);

  BancEdition plein;
  // Fills the table to its capacity, where an insertion must be refused with a message even though
  // the reply is 'O'.
  for (int i = 0; i < AnalysisTable::capacite; ++i) plein.ajouter("x");
  plein.ui.reponses = {'O'};
  EXPECT_FALSE(inserer_analyse(plein.ctx, 1));
  EXPECT_EQ(plein.doc.table.nb_analyses, AnalysisTable::capacite);
  EXPECT_TRUE(plein.ui.a_dit("#1353"));
}

TEST(EditionTable, SupprimerAuxDeuxBouts) {
  struct Cas {
    const char* nom;
    int lig;
    bool vers_le_bas;
    std::vector<char> reponses;
    Noms reste;
    int nb;
  };
  // The first question is about the row itself. Answering 'N' brings a second one, about
  // everything from that row to the end in the given direction: from row 2, down leaves A and up
  // leaves C. Deleting everything upwards keeps one empty analysis, whereas downwards leaves none.
  const Cas cas[] = {
      {"la première", 1, true, {'O'}, {"B", "C"}, 2},
      {"la dernière", 3, true, {'O'}, {"A", "B"}, 2},
      {"jusqu'en bas", 2, true, {'N', 'O'}, {"A"}, 1},
      {"jusqu'en haut", 2, false, {'N', 'O'}, {"C"}, 1},
      {"tout vers le haut", 3, false, {'N', 'O'}, {""}, 1},  // one empty row stays
      {"tout vers le bas", 1, true, {'N', 'O'}, {}, 0},
      {"non puis non", 2, true, {'N', 'N'}, {"A", "B", "C"}, 3},
      {"annulé", 2, true, {'E'}, {"A", "B", "C"}, 3},
  };
  for (const Cas& c : cas) {
    BancEdition b({"A", "B", "C"});
    b.ui.reponses.assign(c.reponses.begin(), c.reponses.end());
    effacer_analyse(b.ctx, c.lig, c.vers_le_bas);
    EXPECT_EQ(b.colonne("Nom"), c.reste) << c.nom;
    EXPECT_EQ(b.doc.table.nb_analyses, c.nb) << c.nom;
    // Even with no analysis left, the table keeps at least two rows.
    EXPECT_GE(b.doc.table.nb_lignes(), 2) << c.nom;
  }
}

TEST(EditionTable, SupprimerLaSeuleAnalyseLaisseUnTableauVide) {
  BancEdition b({"A"});
  b.ui.reponses = {'O'};
  EXPECT_TRUE(effacer_analyse(b.ctx, 1, true));
  EXPECT_EQ(b.doc.table.nb_analyses, 0);
  // On an empty table the command returns false and says so, without needing a reply.
  EXPECT_FALSE(effacer_analyse(b.ctx, 1, true));
  EXPECT_TRUE(b.ui.a_dit("#293"));
}

TEST(EditionTable, TrierSurTexteNombreEtDate) {
  struct Cas {
    const char* colonne;
    char mode;
    Noms ordre;
  };
  // Names A..E with values and dates, ties and a date that cannot be read.
  const Cas cas[] = {
      {"Libellé", 'A', {"D", "A", "C", "E", "B"}},  // "10" < "9", case-sensitive "Z" < "a"
      {"Libellé", 'a', {"B", "E", "C", "A", "D"}},
      {"Ca", 'N', {"D", "B", "A", "E", "C"}},         // empty reads 0; tie A=E kept in order
      {"Ca", 'n', {"C", "A", "E", "B", "D"}},
      {"Date", 'N', {"B", "E", "A", "C", "D"}},       // "bientôt" last, empty last
      {"Date", 'n', {"A", "E", "B", "C", "D"}},
  };
  const char* libelles[] = {"10", "a", "9", "", "Z"};
  const char* ca[] = {"5", "1,5", "12", "", "5"};
  const char* dates[] = {"2021-03-01", "31/12/99", "bientôt", "", "01.01.2000"};
  for (const Cas& c : cas) {
    BancEdition b({"A", "B", "C", "D", "E"});
    b.ecrire("Libellé", 4, "");
    for (int r = 1; r <= 5; ++r) {
      b.ecrire("Libellé", r, libelles[r - 1]);
      b.ecrire("Ca", r, ca[r - 1]);
      b.ecrire("Date", r, dates[r - 1]);
    }
    // Needed for "1,5" to be read as 1.5, between the empty cell, 0, and the two fives.
    b.ctx.sep = ',';
    trier(b.ctx, c.mode, b.col(c.colonne));
    EXPECT_EQ(b.colonne("Nom"), c.ordre) << c.colonne << " " << c.mode;
    // Sorting on dates reports the unreadable ones with their row, name and text; the other sorts
    // say nothing.
    EXPECT_EQ(b.ui.informations.size(), std::string(c.colonne) == "Date" ? 1u : 0u);
    if (std::string(c.colonne) == "Date") {
      EXPECT_TRUE(b.ui.a_dit("<3>  <C>  bientôt"));
    }
  }
}

TEST(EditionTable, TrierUnTableauTrieOuDUneAnalyseNeChangeRien) {
  BancEdition b({"A", "B", "C"});
  trier(b.ctx, 'A', b.col("Nom"));
  // A sort that moves no row must not add an undo step or mark the document as modified.
  EXPECT_FALSE(b.historique.peut_annuler());
  EXPECT_FALSE(b.doc.modifie);
  BancEdition une({"X"});
  trier(une.ctx, 'n', une.col("Nom"));
  EXPECT_EQ(une.colonne("Nom"), Noms{"X"});
}

TEST(EditionTable, DatesLues) {
  struct Cas {
    const char* texte;
    std::optional<long> jours;
  };
  // Days are counted from 01/01/1900, which is 0. 1 March 1900 is 31 + 28 = 59, as 1900 is not a
  // leap year, and 1 January 2000 is 100 × 365 + 24 leap days = 36524. The year "00" means 2000, a
  // time after the date is ignored, and a day missing from the calendar gives no value.
  const Cas cas[] = {{"01/01/1900", 0},      {"02/01/1900", 1},   {"1900-01-31", 30}, {"01.03.1900", 59},
                     {"01/01/2000 12:30", 36524}, {"1/1/00", 36524}, {"31/02/2020", std::nullopt},
                     {"29/02/2020", 43888},  {"n.d.", std::nullopt}, {"2020", std::nullopt}, {"", std::nullopt},
                     {"1/2/3/4", std::nullopt}};
  for (const Cas& c : cas) EXPECT_EQ(jours_date(c.texte), c.jours) << c.texte;
}

TEST(EditionTable, RechercherDansNomsEtLibelles) {
  BancEdition b({"Lez", "Fv12", "Source", "fv3"});
  b.ecrire("Libellé", 3, "près de FV");
  b.ecrire("Libellé", 1, "évian");
  struct Cas {
    const char* texte;
    int depuis;
    bool suivant;
    std::optional<int> trouve;
  };
  // The search starts beside row depuis, never on it, and does not wrap round: "fv" from 4 finds
  // nothing further down. Row 3 is found through its label, and case is ignored for accented
  // letters too.
  const Cas cas[] = {{"fv", 0, true, 2},  {"fv", 2, true, 3},  {"fv", 3, true, 4},
                     {"fv", 4, true, std::nullopt}, {"fv", 4, false, 3}, {"ÉVIAN", 3, false, 1},
                     {"karst", 0, true, std::nullopt}};
  for (const Cas& c : cas)
    EXPECT_EQ(rechercher(b.doc.table, c.texte, c.depuis, c.suivant), c.trouve) << c.texte << c.depuis;
}

TEST(EditionTable, LesRemplissagesDeColonneCouvrentToutesLesAnalyses) {
  struct Cas {
    const char* colonne;
    char reponse;
    Noms attendu;
  };
  // 'O' fills and 'N' empties, except for the labels, where 'O' writes numbers and 'N' copies the
  // names. Stiff starts numbering at the clicked row, 2, so row 1 stays empty; the other fills
  // begin at row 1. Groupe takes the current group, 3.
  const Cas cas[] = {
      {"XY", 'O', {"oui", "oui", "oui", "oui"}},
      {"Korjinski", 'O', {"oui", "oui", "oui", "oui"}},
      {"Stat", 'N', {"", "", "", ""}},
      {"Phreeq", 'O', {"oui", "oui", "oui", "oui"}},
      {"Piper", 'O', {"CLA", "CLA", "CLA", "CLA"}},
      {"Libellé", 'O', {"1", "2", "3", "4"}},
      {"Libellé", 'N', {"A", "", "C", "D"}},
      {"Groupe", 'O', {"3", "3", "3", "3"}},
      {"Groupe", 'N', {"", "", "", ""}},
      {"Stiff", 'O', {"", "1", "2", "3"}},
      {"Schoeller", 'N', {"", "", "", ""}},
      {"n", 'O', {"  1   | 1", "  2   | 2", "  3   | 3", "  4   | 4"}},
  };
  for (const Cas& c : cas) {
    // The second analysis has no name: the fills go on past it.
    BancEdition b({"A", "", "C", "D"});
    // These two cells give the emptying cases something to remove.
    b.ecrire("Stat", 4, "oui");
    b.ecrire("Schoeller", 3, "4");
    b.ui.reponses = {c.reponse};
    // The return value is 'E' whichever reply was given; on the Ca column, in the next test, the
    // reply 'N' itself comes back.
    EXPECT_EQ(remplir_colonne(b.ctx, b.col(c.colonne), 2, 3), 'E');
    EXPECT_EQ(b.colonne(c.colonne), c.attendu) << c.colonne << c.reponse;
  }
}

TEST(EditionTable, LeClicDroitAilleursProposeLEnvoiVersLeProgrammeGeochimique) {
  BancEdition b({"A", "Puits"});
  b.ui.reponses = {'N'};
  EXPECT_EQ(remplir_colonne(b.ctx, b.col("Ca"), 2, 1), 'N');
  ASSERT_EQ(b.ui.questions.size(), 1u);
  EXPECT_EQ(b.ui.questions[0].entete, "#166");
  // The question names the analysis of the clicked row, here the second.
  EXPECT_EQ(b.ui.questions[0].texte, "#1672\n\nPuits");
}

TEST(EditionTable, CopieDeConductivite) {
  struct Cas {
    CopieConductivite copie;
    bool si_vide;
    Noms attendu;
    int copiees;
  };
  // With si_vide, A keeps its "500" and only B is filled, hence a count of 1; without it both are
  // overwritten. In the last case B has no laboratory value, yet its empty cell is copied and
  // counted, which makes 2.
  const Cas cas[] = {{CopieConductivite::ccalc_vers_c25lab, true, {"500", "610"}, 1},
                     {CopieConductivite::ccalc_vers_c25lab, false, {"600", "610"}, 2},
                     {CopieConductivite::c25lab_vers_c25, false, {"500", ""}, 2}};
  for (const Cas& c : cas) {
    BancEdition b({"A", "B"});
    b.ecrire("cCALC", 1, "600");
    b.ecrire("cCALC", 2, "610");
    b.ecrire("c25Lab", 1, "500");
    b.ui.reponses = {'O'};
    EXPECT_EQ(copier_conductivite(b.ctx, c.copie, c.si_vide), c.copiees);
    // The column to check is the target of the copy, which depends on the direction.
    EXPECT_EQ(b.colonne(c.copie == CopieConductivite::c25lab_vers_c25 ? "c25°C" : "c25Lab"), c.attendu);
    EXPECT_TRUE(b.ui.a_dit(std::to_string(c.copiees) + "#10372#647"));
  }
}

}  // namespace
}  // namespace ionaris::test
