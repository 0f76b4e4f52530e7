// The rows shared between threads: whatever the number of threads, the table,
// the summary and the messages come out exactly as from one thread.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "banc_calcul.h"

namespace ionaris {
namespace {

using test::BancCalcul;
using test::eau_ordinaire;

// Analyses of every kind, awkward ones included, one after another.
const std::vector<std::function<void(BancCalcul&, int)>>& sortes_d_analyses() {
  // The list is built once and shared by reference. Its order matters, because remplir picks the
  // kinds by index.
  static const std::vector<std::function<void(BancCalcul&, int)>> sortes = {
      [](BancCalcul& b, int r) { eau_ordinaire(b, r); },
      [](BancCalcul& b, int r) {
        eau_ordinaire(b, r);
        b.mettre(r, "pH", "15");  // overflows the activity terms
      },
      [](BancCalcul& b, int r) {
        eau_ordinaire(b, r);
        b.mettre(r, "pH", "0");
        // Below absolute zero, together with a pH of 0.
        b.mettre(r, "T°C", "-300");
      },
      [](BancCalcul& b, int r) {
        // A word, a negative content and a text that only begins like a number.
        b.mettre(r, "Ca", "beaucoup");
        b.mettre(r, "Mg", "-4");
        b.mettre(r, "pH", "1-2");
      },
      [](BancCalcul&, int) {},  // an empty row
      [](BancCalcul& b, int r) {
        eau_ordinaire(b, r);
        b.mettre(r, "SiO2", "18");
        b.mettre(r, "CO2", "12");
        b.mettre(r, "13C", "-12");
        b.mettre(r, "3H", "4");
      },
      [](BancCalcul& b, int r) {
        eau_ordinaire(b, r);
        b.mettre(r, "Na", "1E300");
        b.mettre(r, "c25°C", "");
      },
      [](BancCalcul& b, int r) {
        eau_ordinaire(b, r);
        b.mettre(r, "Cl", "125 | 3.5 | 0.9 | 3.1");  // already computed once
        // A decimal comma, while the bench works with a point.
        b.mettre(r, "T°C", "35,5");
      },
  };
  return sortes;
}

BancCalcul& remplir(BancCalcul& b) {
  const auto& sortes = sortes_d_analyses();
  // Depends on the row number alone, so two benches get the same rows. With eight kinds, 7r steps
  // through all of them and r / 5 shifts the pattern every five rows: row 4 gives 28 % 8 = 4, and
  // row 5 gives 36 % 8 = 4 as well.
  for (int r = 1; r <= b.table.nb_analyses; ++r)
    sortes[static_cast<size_t>((r * 7 + r / 5) % static_cast<int>(sortes.size()))](b, r);
  return b;
}

struct Reglage {
  const char* nom;
  std::function<void(ReglagesCalcul&)> regler;
};

TEST(CalculEnFils, SameTableSummaryAndMessagesAsOneThread) {
  const std::vector<Reglage> reglages = {
      {"par défaut", [](ReglagesCalcul&) {}},
      {"sans H+", [](ReglagesCalcul& r) { r.mode_h = ModeH::sans_h; }},
      {"Davies, Tc 20", [](ReglagesCalcul& r) {
         r.approximation = Approximation::davies;
         r.temperature_reference = "20";
       }},
      {"HCO3 et Al estimés", [](ReglagesCalcul& r) {
         r.choix_hco3 = ChoixHCO3::ka1_co2_sur_h;
         r.calcul_al = true;
         r.choix_al = ChoixAl::quatre_h;
       }},
      {"HCO3 de la balance nulle, TDS sans SiO2", [](ReglagesCalcul& r) {
         r.choix_hco3 = ChoixHCO3::balance_nulle;
         r.tds_sans_sio2 = true;
       }},
      {"facteurs correctifs, facteur de concentration", [](ReglagesCalcul& r) {
         r.facteurs_correctifs = true;
         r.facteur_concentration = true;
       }},
      {"paires d'ions", [](ReglagesCalcul& r) { r.paires_ions = true; }},
  };
  for (const Reglage& cas : reglages) {
    SCOPED_TRACE(cas.nom);
    // The calculation writes its results into the table, so each run needs a bench of its own,
    // filled the same way.
    BancCalcul un(1000), plusieurs(1000);
    remplir(un);
    remplir(plusieurs);
    for (BancCalcul* b : {&un, &plusieurs}) {
      // Writes a factor of 1.5 in the first data row, so that the case with correction factors has
      // something to apply. The fallback to column 0 keeps the write inside a narrow table.
      const int c = b->table.facteurs_correction.nb_colonnes() > 2 ? 2 : 0;
      b->table.facteurs_correction.ecrire(c, 1, "1.5");
    }
    ReglagesCalcul r1, r8;
    cas.regler(r1);
    cas.regler(r8);
    // The number of threads is the one setting that differs between the two runs.
    r1.fils = 1;
    r8.fils = 8;
    const ResultatCalcul a = un.calculer(r1);
    const ResultatCalcul b = plusieurs.calculer(r8);

    EXPECT_TRUE(un.table.grille == plusieurs.table.grille);
    EXPECT_EQ(a.lignes_traitees, 1000);
    EXPECT_EQ(b.lignes_traitees, 1000);
    // Compared without a margin. A floating-point sum depends on the order of its terms, so the
    // balances must be added up in the same order however the rows were shared out.
    EXPECT_EQ(a.somme_balances, b.somme_balances);
    EXPECT_EQ(a.min_balance, b.min_balance);
    EXPECT_EQ(a.max_ecart, b.max_ecart);
    EXPECT_EQ(a.libelle_balance, b.libelle_balance);
    EXPECT_EQ(a.libelle_etendue_ecart, b.libelle_etendue_ecart);
    EXPECT_EQ(a.lignes_signalees, b.lignes_signalees);
    // Without flagged rows the comparison above would hold for two empty lists and prove nothing.
    EXPECT_FALSE(a.lignes_signalees.empty());
    EXPECT_EQ(un.ui.informations, plusieurs.ui.informations);
  }
}

// While other threads write the table the person's events are not let
// through: a stop asked meanwhile is seen once the rows are done.
TEST(CalculEnFils, StopIsSeenAfterTheRowsAndSkipsTheClosingSteps) {
  BancCalcul b(2000);
  for (int r = 1; r <= 2000; ++r) eau_ordinaire(b, r);
  // The second poll comes after the rows, so all 2000 are computed although the run ends as
  // stopped. The status line stays empty because the closing steps are skipped.
  b.ui.arret_au_sondage = 2;  // the first poll is the one before the rows
  ReglagesCalcul reglages;
  reglages.fils = 4;
  const ResultatCalcul r = b.calculer(reglages);
  EXPECT_TRUE(r.arrete);
  EXPECT_EQ(r.lignes_traitees, 2000);
  EXPECT_EQ(b.ui.sondages, 2);
  EXPECT_FALSE(b.cellule(2000, "Balance").empty());
  EXPECT_TRUE(r.ligne_etat.empty());
  EXPECT_FALSE(b.ui.remarques_progression.empty());
}

TEST(CalculEnFils, TheSampleInHandIsShownByRowAndNameOnOneThread) {
  using Vu = std::vector<std::pair<int, std::string>>;
  BancCalcul b(25);
  for (int r = 1; r <= 25; ++r) {
    eau_ordinaire(b, r);
    b.mettre(r, "Nom", "S" + std::to_string(r));
  }
  b.calculer();
  // With one thread the first row is shown, then each tenth, then the last.
  EXPECT_EQ(b.ui.echantillons, (Vu{{1, "S1"}, {10, "S10"}, {20, "S20"}, {25, "S25"}}));

  // Threads hold several rows at once: the count is shown, with no name.
  BancCalcul f(2000);
  for (int r = 1; r <= 2000; ++r) eau_ordinaire(f, r);
  ReglagesCalcul reglages;
  reglages.fils = 4;
  f.calculer(reglages);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(f.ui.echantillons.empty());
  for (const auto& [ligne, nom] : f.ui.echantillons) {
    // Here the number is a count of rows done, not a row, so 0 is allowed.
    EXPECT_GE(ligne, 0);
    EXPECT_LE(ligne, 2000);
    EXPECT_TRUE(nom.empty());
  }
}

TEST(CalculEnFils, NegativeIonicStrengthStillEndsTheRunOnItsRow) {
  BancCalcul b(600);
  for (int r = 1; r <= 600; ++r) eau_ordinaire(b, r);
  GrilleTexte grille = IonTable::grille_initiale();
  // A negative molar mass makes the Na concentration negative: 5000 / -22.98977 is about -217,
  // enough to outweigh the other ions. The rows before 300 have Na at 0 and are not affected.
  for (int l = 1; l < grille.nb_lignes(); ++l)
    if (grille.cellule(0, l) == "Na") grille.ecrire(1, l, "-22.98977");
  b.ions.lire_cond_specifique(grille, '.');
  for (int r = 1; r <= 600; ++r) b.mettre(r, "Na", r < 300 ? "0" : "5000");
  ReglagesCalcul reglages;
  reglages.fils = 8;
  const ResultatCalcul r = b.calculer(reglages);
  EXPECT_EQ(r.ligne_force_ionique_negative, 300);
  EXPECT_FALSE(b.cellule(299, "Balance").empty());
  // Other threads may already be busy with rows after 300 when the negative value turns up. The
  // table must still look as if the run had stopped there, row 300 included.
  for (int ligne = 300; ligne <= 600; ++ligne)
    ASSERT_TRUE(b.cellule(ligne, "Balance").empty()) << ligne;
  EXPECT_TRUE(b.ui.a_dit("la ligne n° 300 donne une force ionique négative"));
}

TEST(CalculEnFils, BcaDrawsItsNumbersInRowOrder) {
  auto bca = [](int fils) {
    BancCalcul b(400);
    for (int r = 1; r <= 400; ++r) {
      eau_ordinaire(b, r);
      // Cl varies from 10 to 59 along the rows, so that they do not all hold the same water.
      b.mettre(r, "Cl", std::to_string(10 + r % 50));
    }
    b.table.fixer_nb_colonnes(b.table.nb_colonnes() + 3);
    // The table has just grown by three columns, so this is the first of the new ones.
    b.table.ecrire(b.table.nb_colonnes() - 3, 0, "BCa_ca");
    ReglagesCalcul r;
    r.precipitation_bca = true;
    // With a fixed seed the two runs draw the same sequence. The grids can then differ only if a
    // number goes to another row, which would happen if threads drew as they came.
    r.graine_bca = 42;
    r.fils = fils;
    b.calculer(r);
    return b.table.grille;
  };
  EXPECT_TRUE(bca(1) == bca(8));
}

// A row whose ionic strength is not a number (a neutral species of infinite
// concentration adds 0 times infinity) spoils its own activities and borrows
// nothing from the row before it.
TEST(ForceIoniqueNonNombre, LeavesTheActivitiesEmptyWhateverCameBefore) {
  // Row 1 is either a plain water or left empty; row 2 is the same both times, so any difference
  // in its result would come from the row before.
  auto mg_apres = [](bool ligne_avant) {
    BancCalcul b(2);
    if (ligne_avant) eau_ordinaire(b, 1);
    b.mettre(2, "Mg", "12");
    b.mettre(2, "SiO2", "1E300");
    const int sio2 = indice_grid(b.table.facteurs_correction, "SiO2");
    // 1E300 times 1E300 is beyond the range of a double and becomes infinite, and the zero charge
    // of SiO2 then turns its term into a NaN.
    b.table.facteurs_correction.ecrire(sio2, 1, "1E300");
    ReglagesCalcul r;
    r.facteurs_correctifs = true;
    r.approximation = Approximation::debye_huckel_simple;
    const ResultatCalcul resultat = b.calculer(r);
    EXPECT_EQ(resultat.lignes_signalees, std::vector<int>{2});
    return b.cellule(2, "Mg");
  };
  // The cell keeps the typed value alone, with no computed field added after it.
  EXPECT_EQ(mg_apres(true), "12");
  EXPECT_EQ(mg_apres(false), "12");
}

}  // namespace
}  // namespace ionaris
