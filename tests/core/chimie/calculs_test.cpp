// The analysis calculation over a table: ion cells, balance, conductivity,
// H+ modes, the HCO3 and Al choices, messages, stop flag and the BCa model.

#include "core/chimie/calculs.h"

#include <gtest/gtest.h>

#include "banc_calcul.h"

namespace ionaris {
namespace {

using test::BancCalcul;
using test::eau_ordinaire;

// Each test fills a small table through BancCalcul, writing measured cells by row (from 1) and
// column name, runs the calculation, then reads the computed cells back, often one field at a
// time. Besides the cells, the tests check the returned ResultatCalcul, with its sums, labels and
// row counts, and the messages and questions kept by the bench's ui. The settings built here leave
// H3O+ and OH- at zero, so the charge sums rest on the typed ions alone and can be worked out by
// hand. Runs without settings take the default mode, which derives H3O+ from the pH.
ReglagesCalcul sans_h() {
  ReglagesCalcul r;
  r.mode_h = ModeH::sans_h;
  return r;
}

// The masses are round amounts of each species, so the second field is mmol/L times the charge:
// 40.08 mg/L of Ca is 1 mmol/L and gives 2 meq/L, 6.20049 mg/L of NO3 is 0.1 mmol/L and gives 0.1.
TEST(CellulesIons, MeqOfEachChargeInTheSecondField) {
  struct Cas {
    const char* espece;
    const char* mg;
    double meq;  // mmol for a neutral species
  } cas[] = {{"Ca", "40.08", 2},      {"Mg", "24.305", 2},   {"Na", "22.98977", 1},
             {"SO4", "96.0576", 2},   {"PO4", "94.97136", 3}, {"Mn", "54.9", 4},
             {"HCO3", "122.0342", 2}, {"CO2", "88", 2},       {"NO3", "6.20049", 0.1}};
  for (const auto& c : cas) {
    // A new bench for each case keeps the species alone in its row.
    BancCalcul b;
    b.mettre(1, c.espece, c.mg);
    b.calculer(sans_h());
    EXPECT_NEAR(b.champ_nombre(1, c.espece, 2), c.meq, 5e-6) << c.espece;
    // Compared exactly: the calculation adds fields behind the typed value but must not round the
    // value itself.
    EXPECT_EQ(b.champ_nombre(1, c.espece, 1), lire_nombre(c.mg, '.')) << c.espece;
  }
}

TEST(CellulesIons, LayoutAndSecondRunKeepTheValue) {
  BancCalcul b;
  b.mettre(1, "Ca", "40.08");
  b.mettre(1, "Cl", "70.906");
  b.calculer(sans_h());
  const std::string premiere = b.cellule(1, "Ca");
  // The value aligned on its decimal mark, then padded.
  EXPECT_EQ(premiere.substr(0, 14), "    40.08   | ");
  // Mg was not typed, yet its cell gets the same layout: 12 blanks, then the separator. Its bar
  // stands at offset 13, one place further than in the filled Ca cell.
  const std::string mg = b.cellule(1, "Mg");
  EXPECT_EQ(mg.substr(0, 15), std::string(12, ' ') + " | ");
  // The third field is the activity coefficient. Since 40.08 mg/L of Ca is exactly 1 mmol/L, the
  // activity in the fourth field must equal it, up to rounding.
  const double gamma = b.champ_nombre(1, "Ca", 3);
  EXPECT_GT(gamma, 0.5);
  EXPECT_LT(gamma, 1);
  EXPECT_NEAR(b.champ_nombre(1, "Ca", 4), gamma * 1.0, 1e-5);  // activity of 1 mmol/L

  // The cells now hold computed fields behind the measure, so this run must take only the first
  // field as input; otherwise the texts would drift from run to run.
  b.calculer(sans_h());
  // A second calculation writes the cells again byte for byte, empty ones too.
  EXPECT_EQ(b.cellule(1, "Ca"), premiere);
  EXPECT_EQ(b.cellule(1, "Mg"), mg);
  // An empty ion cell is rewritten too, its value reading 0.
  EXPECT_EQ(b.champ_nombre(1, "Mg", 1), 0);
  EXPECT_EQ(b.champ_nombre(1, "Mg", 4), 0);
}

TEST(Balance, TextsOfTheBalanceAndTheSums) {
  struct Cas {
    double balance;  // wanted, %
    const char* texte;
  } cas[] = {{-0.4, "+0%"}, {-0.7, " -1%"}, {3.6, "+4%"}, {-20, " -20%"}, {50, "+50%"}};
  for (const auto& c : cas) {
    BancCalcul b;
    const double f = c.balance / 100;
    // Solves (cations - anions) / (cations + anions) = f for cations = 2. For f = 0.5 it gives
    // 0.6667 meq/L, and back again 1.3333 / 2.6667 = 0.5.
    const double anions = 2 * (1 - f) / (1 + f);  // meq/L of Cl against 2 meq/L of Ca
    b.mettre(1, "Ca", "40.08");
    // 35.453 mg of Cl is 1 meq, which turns the wanted meq/L into the mg/L a user would type.
    b.mettre(1, "Cl", texte_point(anions * 35.453));
    const ResultatCalcul r = b.calculer(sans_h());
    // The sign follows the rounded number: -0.4 rounds to zero and reads "+0%", while -0.7 reads "
    // -1%". Negative texts start with a space.
    EXPECT_EQ(b.cellule(1, "Balance"), c.texte) << c.balance;
    // With one row the sum is that row's own balance, and it is kept unrounded: -0.4 here although
    // the cell says 0.
    EXPECT_NEAR(r.somme_balances, c.balance, 1e-9);
    EXPECT_EQ(b.cellule(1, "Cations[meq]"), "2.00000");
    EXPECT_NEAR(b.champ_nombre(1, "Anions[meq]"), anions, 5e-4);  // 5 digits
  }
}

// On drying, 2 mmol of HCO3 become 1 mmol of CO3 and give off 44 mg of CO2 and 18 mg of water,
// hence the 62 mg between the two fields.
TEST(Balance, TdsAndDryResidue) {
  BancCalcul b;
  b.mettre(1, "Ca", "40.08");
  b.mettre(1, "HCO3", "122.0342");
  b.calculer(sans_h());
  // 162 mg/L, of which 2 meq of HCO3 leave 62 mg less as dry residue.
  EXPECT_EQ(b.cellule(1, "TDS"), format_fixe(5, 0, 162.1142, '.') + "      | " +
                                     format_fixe(4, 0, 162.1142 - 62, '.'));
}

TEST(Balance, NoIonsLeavesTheCellsAsTheyWere) {
  BancCalcul b;
  // The old text shows whether a cell was written: with no ions both sums are zero, no balance can
  // be formed, and the cell is neither filled nor cleared.
  b.mettre(1, "Balance", "ancien");
  b.mettre(1, "TDS", "ancien");
  const ResultatCalcul r = b.calculer(sans_h());
  EXPECT_EQ(b.cellule(1, "Balance"), "ancien");
  EXPECT_EQ(b.cellule(1, "TDS"), "ancien");
  EXPECT_EQ(r.somme_balances, 0);
  EXPECT_EQ(r.libelle_balance, " Bal% = 0 % ");
}

TEST(ModeH, SansHWritesZeroAndLeavesThemOutOfTheBalance) {
  BancCalcul b;
  // An acid pH that would add about 1 meq/L of H3O+ if it were read; the +0% below shows that this
  // mode ignores it.
  b.mettre(1, "pH", "3");
  b.mettre(1, "Ca", "40.08");
  b.mettre(1, "Cl", "70.906");
  b.calculer(sans_h());
  EXPECT_EQ(champ1(b.cellule(1, "H3O+"), 1), "0");
  EXPECT_EQ(b.champ_nombre(1, "H3O+"), 0);
  EXPECT_EQ(b.champ_nombre(1, "OH-"), 0);
  EXPECT_EQ(b.cellule(1, "Balance"), "+0%");

  // Same table, now in the default mode: the "0" left in the H3O+ cell by the first run must not
  // count as a measure.
  b.calculer(ReglagesCalcul{});
  // About 1 mmol/L of H3O+ at pH 3 (a little more: its gamma is below 1).
  const double h3o = b.champ_nombre(1, "H3O+");
  // 19.02322 mg is 1 mmol of H3O+, so the bounds are 1 and 1.1 mmol/L.
  EXPECT_GT(h3o, 19.02322);
  EXPECT_LT(h3o, 19.02322 * 1.1);
  // 2 meq/L of Ca and about 1 of H3O+ make 3, against 2 of Cl: the balance moves to about (3 - 2)
  // / 5 = 20 %.
  EXPECT_GT(b.champ_nombre(1, "Cations[meq]"), 2.9);
  EXPECT_NE(b.cellule(1, "Balance"), "+0%");
}

TEST(ModeH, PhWithCommaReadsAsWithPointAndEmptyPhIsSeven) {
  auto h3o = [](const char* ph) {
    BancCalcul b;
    b.mettre(1, "pH", ph);
    b.mettre(1, "Ca", "40");
    b.calculer();
    // EXPECT and not ASSERT, because a fatal assertion returns void and cannot be used in a lambda
    // that returns a number.
    EXPECT_TRUE(b.ui.informations.empty()) << ph;
    return b.champ_nombre(1, "H3O+");
  };
  EXPECT_EQ(h3o("7,8"), h3o("7.8"));
  EXPECT_EQ(h3o(""), h3o("7"));
  // A lone decimal point stands for a missing value, as an empty cell does.
  EXPECT_EQ(h3o("."), h3o("7"));
  // Without this line the equalities above would also hold if the pH were not read at all.
  EXPECT_NE(h3o("7.8"), h3o("7"));
}

TEST(Messages, PhOutOfRangeIsToldOncePerRowAndTheRowIsProcessed) {
  BancCalcul b(3);
  for (int r = 1; r <= 3; ++r) eau_ordinaire(b, r);
  b.mettre(1, "pH", "15");
  b.mettre(3, "pH", "-1");
  const ResultatCalcul r = b.calculer();
  // ASSERT, since the next lines index the first two messages.
  ASSERT_EQ(b.ui.informations.size(), 2u);
  EXPECT_EQ(b.ui.informations[0].rfind("la ligne n° 1 contient un pH erroné de 15", 0), 0u);
  EXPECT_EQ(b.ui.informations[1].rfind("la ligne n° 3 contient un pH erroné de -1", 0), 0u);
  EXPECT_EQ(r.lignes_signalees, (std::vector<int>{1, 3}));
  // Both rows are processed; at pH 15 the hydroxide overflows the calculation,
  // so that row says so and keeps nothing computed.
  EXPECT_NE(b.ui.informations[0].find("cellules laissées vides"), std::string::npos);
  EXPECT_TRUE(b.cellule(1, "Balance").empty());
  EXPECT_FALSE(b.cellule(3, "Balance").empty());

  ReglagesCalcul frequences;
  frequences.panneau_frequences = true;
  BancCalcul c;
  eau_ordinaire(c, 1);
  c.mettre(1, "pH", "15");
  // With the frequency panel on, the same wrong pH is not announced.
  c.calculer(frequences);
  EXPECT_FALSE(c.ui.a_dit("pH erroné"));
}

TEST(Conductivite, MeasuredPointIsMissingAndKeepsTheDifference) {
  BancCalcul b;
  eau_ordinaire(b, 1);
  // The point replaces the conductivity set by eau_ordinaire. cCALC needs only the ions and is
  // still computed, but the cells that compare it with a measure keep their old text.
  b.mettre(1, "c25°C", ".");
  b.mettre(1, "cC±%", "ancien");
  b.mettre(1, "refaire", "ancien");
  b.calculer();
  EXPECT_GT(b.champ_nombre(1, "cCALC"), 100);
  EXPECT_EQ(b.cellule(1, "cC±%"), "ancien");
  EXPECT_EQ(b.cellule(1, "refaire"), "ancien");
}

TEST(Conductivite, DifferenceAndHintWithAMeasure) {
  BancCalcul b;
  eau_ordinaire(b, 1);
  const ResultatCalcul r = b.calculer();
  const double c = b.champ_nombre(1, "cCALC");
  // 520 µS/cm is the measure of the ordinary water. The difference is divided by the sum of both
  // values, not their mean: a computed 540 would give 20 x 100 / 1060 = 1.9 %.
  const double ecart = (c - 520) * 100 / (c + 520);
  EXPECT_EQ(b.cellule(1, "cC±%"), texte_ecart_conductivite(ecart, '.'));
  EXPECT_NEAR(r.somme_ecarts, ecart, 0.1);  // cCALC is rounded to whole µS/cm
  EXPECT_FALSE(b.cellule(1, "refaire").empty());
  // A computed conductivity is written with no decimals above 10 µS/cm.
  EXPECT_EQ(b.cellule(1, "cCALC").find('.'), std::string::npos);
}

TEST(Conductivite, ReferenceTemperatureBringsTheValue) {
  auto c_a = [](const char* tc) {
    BancCalcul b;
    eau_ordinaire(b, 1);
    ReglagesCalcul r;
    r.temperature_reference = tc;
    b.calculer(r);
    return b.champ_nombre(1, "cCALC");
  };
  const double c25 = c_a("25"), c20 = c_a("20");
  // Going from 25 to 20 °C divides the conductivity by 1.115, so 500 would become 448. The margin
  // of 1 covers both cells being rounded to whole µS/cm.
  EXPECT_NEAR(c20, c25 / 1.115, 1.0);
  // A reference temperature of 0 gives the same result as 25.
  EXPECT_EQ(c_a("0"), c25);
}

TEST(BalanceNulle, HintsForHco3AndCa) {
  BancCalcul b;
  // With 2 meq/L of Na against 1 of HCO3, Ca would have to lose 1 meq/L. It has none to lose, so
  // its first field shows a dash while the third still gives the negative change.
  b.mettre(1, "Ca", "0");
  b.mettre(1, "Na", "45.97954");  // 2 meq/L
  b.mettre(1, "HCO3", "61.0171");  // 1 meq/L
  b.calculer(sans_h());
  EXPECT_EQ(b.cellule(1, "Bal=0% si Ca=").substr(0, 7), "   -  |");
  // One more meq/L of HCO3 would balance: 122 mg/L.
  EXPECT_EQ(champ(b.cellule(1, "Bal=0% si HCO3="), 1, '|'), "122");
  EXPECT_EQ(champ(b.cellule(1, "Bal=0% si HCO3="), 2, '|'), "61.0");
  // -1 meq/L of Ca: -20.04 mg/L.
  EXPECT_EQ(champ(b.cellule(1, "Bal=0% si Ca="), 3, '|'), "-20.04");
}

TEST(ChoixHCO3, BalanceToZeroConvergesOnTheSecondRun) {
  BancCalcul b;
  eau_ordinaire(b, 1);
  // Less than the 250 mg/L of the ordinary water, so anions are lacking and the estimate has to go
  // up.
  b.mettre(1, "HCO3", "150");
  ReglagesCalcul r;
  r.choix_hco3 = ChoixHCO3::balance_nulle;
  b.calculer(r);
  EXPECT_NE(b.cellule(1, "Balance"), "+0%");
  const std::string premier = b.cellule(1, "HCO3");
  EXPECT_GT(lire_nombre(premier, '.'), 150);
  // This run starts from the estimate the first one wrote; it reaches +0% and may move HCO3 by 1
  // mg/L at most.
  b.calculer(r);
  EXPECT_EQ(b.cellule(1, "Balance"), "+0%");
  EXPECT_NEAR(lire_nombre(b.cellule(1, "HCO3"), '.'), lire_nombre(premier, '.'), 1);
}

TEST(ChoixHCO3, EstimatesInModeAvecHOnly) {
  struct Cas {
    ChoixHCO3 choix;
    ModeH mode;
    double attendu;  // mg/L of HCO3 after the run, -1 = unchanged (100)
  } cas[] = {
      {ChoixHCO3::zero, ModeH::avec_h, 0},
      {ChoixHCO3::zero, ModeH::sans_h, -1},
      {ChoixHCO3::ne_pas_modifier, ModeH::avec_h, -1},
      {ChoixHCO3::egal_h, ModeH::avec_h, -2},  // H3O+ mmol x M(HCO3)
  };
  for (const auto& c : cas) {
    BancCalcul b;
    b.mettre(1, "pH", "4");
    b.mettre(1, "HCO3", "100");
    ReglagesCalcul r;
    r.choix_hco3 = c.choix;
    r.mode_h = c.mode;
    b.calculer(r);
    const double hco3 = b.champ_nombre(1, "HCO3");
    // Negative values are markers, not contents: -1 expects the typed 100 untouched, -2 expects as
    // many mmol of HCO3 as of H3O+. At pH 4 that is about 0.1 mmol/L, some 6 mg/L.
    if (c.attendu == -1)
      EXPECT_EQ(hco3, 100);
    else if (c.attendu == -2)
      EXPECT_NEAR(hco3, b.champ_nombre(1, "H3O+") / 19.02322 * 61.0171, 0.01);
    else
      EXPECT_EQ(hco3, c.attendu);
  }
}

// The row's sums come after the estimate: they are those of the estimated
// value typed in, not those of the value the cell held.
TEST(ChoixHCO3, TheSumsOfTheRowUseTheEstimate) {
  auto calcul = [](const char* hco3, ChoixHCO3 choix) {
    BancCalcul b;
    eau_ordinaire(b, 1);
    b.mettre(1, "HCO3", hco3);
    ReglagesCalcul r;
    r.choix_hco3 = choix;
    b.calculer(r);
    return b;
  };
  const BancCalcul estime = calcul("250", ChoixHCO3::zero);
  const BancCalcul tape = calcul("0", ChoixHCO3::ne_pas_modifier);
  const BancCalcul mesure = calcul("250", ChoixHCO3::ne_pas_modifier);
  for (const char* colonne : {"Anions[meq]", "Balance", "TDS", "cCALC"}) {
    EXPECT_EQ(estime.cellule(1, colonne), tape.cellule(1, colonne)) << colonne;
    // Shows that each of these columns does depend on HCO3; otherwise the equality above would
    // prove nothing.
    EXPECT_NE(estime.cellule(1, colonne), mesure.cellule(1, colonne)) << colonne;
  }
}

TEST(ChoixHCO3, Ka1FromCo2OnlyWhenThereIsCo2) {
  BancCalcul b(2);
  for (int r = 1; r <= 2; ++r) {
    b.mettre(r, "pH", "6.35");
    b.mettre(r, "HCO3", "10");
  }
  b.mettre(1, "CO2", "44");  // 1 mmol/L
  ReglagesCalcul r;
  r.choix_hco3 = ChoixHCO3::ka1_co2_sur_h;
  b.calculer(r);
  // At pH = pK1 (6.35) HCO3 about equals CO2: some 61 mg/L, a little more for gamma.
  EXPECT_GT(b.champ_nombre(1, "HCO3"), 55);
  EXPECT_LT(b.champ_nombre(1, "HCO3"), 75);
  // Row 2 has no CO2 to start from, so its typed value stays instead of dropping to 0.
  EXPECT_EQ(b.champ_nombre(2, "HCO3"), 10);
}

TEST(ChoixAl, OnlyWhileTicked) {
  struct Cas {
    bool coche;
    ChoixAl choix;
    double facteur;  // x H3O+ mmol x M(Al); -1 = unchanged (5)
  } cas[] = {{false, ChoixAl::zero, -1},
             {true, ChoixAl::zero, 0},
             {true, ChoixAl::egal_h, 1},
             {true, ChoixAl::quatre_h, 4},
             {true, ChoixAl::ne_pas_modifier, -1}};
  for (const auto& c : cas) {
    BancCalcul b;
    b.mettre(1, "pH", "4");
    b.mettre(1, "Al", "5");
    ReglagesCalcul r;
    r.calcul_al = c.coche;
    r.choix_al = c.choix;
    b.calculer(r);
    const double al = b.champ_nombre(1, "Al");
    // At pH 4 there is about 0.1 mmol/L of H3O+, so a factor of 4 gives 0.4 mmol/L, or some 10.8
    // mg/L of Al, well away from the typed 5.
    if (c.facteur < 0)
      EXPECT_EQ(al, 5);
    else
      EXPECT_NEAR(al, c.facteur * b.champ_nombre(1, "H3O+") / 19.02322 * 26.9815, 1e-6);
  }
}

TEST(Arret, StopFlagEndsAfterTheCurrentRowWithoutTheClosingSteps) {
  BancCalcul b(3);
  for (int r = 1; r <= 3; ++r) eau_ordinaire(b, r);
  b.ui.arret_au_sondage = 2;  // the first poll is the one before the rows
  const ResultatCalcul r = b.calculer();
  EXPECT_TRUE(r.arrete);
  // The second poll falls between rows 1 and 2: row 1 is complete and row 2 is not begun.
  EXPECT_EQ(r.lignes_traitees, 1);
  EXPECT_FALSE(b.cellule(1, "Balance").empty());
  EXPECT_TRUE(b.cellule(2, "Balance").empty());
  EXPECT_TRUE(r.ligne_etat.empty());
}

TEST(Arret, NothingToDoWithoutAnalyses) {
  BancCalcul b(0);
  const ResultatCalcul r = b.calculer();
  // Nothing is executed, yet the count label is still filled in.
  EXPECT_FALSE(r.execute);
  EXPECT_EQ(r.libelle_compte, "0 ww(97)=?");
}

TEST(ForceIoniqueNegative, EndsTheLoopAndSaysWhere) {
  BancCalcul b(3);
  for (int r = 1; r <= 3; ++r) eau_ordinaire(b, r);
  // A copy of the initial ion grid in which Na gets the negative of its molar mass. 5000 mg/L then
  // counts as about -217 mmol/L and pulls the ionic strength below zero, while row 1, with no Na,
  // stays normal.
  GrilleTexte grille = IonTable::grille_initiale();
  for (int l = 1; l < grille.nb_lignes(); ++l)
    if (grille.cellule(0, l) == "Na") grille.ecrire(1, l, "-22.98977");
  b.ions.lire_cond_specifique(grille, '.');
  b.mettre(1, "Na", "0");
  b.mettre(2, "Na", "5000");
  b.mettre(3, "Na", "5000");
  const ResultatCalcul r = b.calculer();
  EXPECT_EQ(r.ligne_force_ionique_negative, 2);
  EXPECT_FALSE(b.cellule(1, "Balance").empty());
  EXPECT_TRUE(b.cellule(2, "Balance").empty());
  // Row 3 would fail in the same way, but the loop has already ended at row 2, the only one
  // reported.
  EXPECT_TRUE(b.cellule(3, "Balance").empty());
  EXPECT_TRUE(b.ui.a_dit("la ligne n° 2"));
  // The closing steps still run.
  EXPECT_FALSE(r.ligne_etat.empty());
}

TEST(Resume, LabelsAndStatusLine) {
  BancCalcul b(2);
  eau_ordinaire(b, 1);
  eau_ordinaire(b, 2);
  // Changes the balance of row 2 so that the smallest and largest balances differ.
  b.mettre(2, "Cl", "60");
  ReglagesCalcul reglages;
  reglages.lance_par_recalculer = true;
  const ResultatCalcul r = b.calculer(reglages);
  EXPECT_EQ(r.libelle_balance.rfind(" Bal% = ", 0), 0u);
  EXPECT_EQ(r.libelle_etendue_balance,
            " étendue = " + std::to_string(std::llround(r.max_balance - r.min_balance)) + " % ");
  EXPECT_LT(r.min_balance, r.max_balance);
  EXPECT_EQ(r.ligne_etat.rfind("OK     ww(971)=? : ", 0), 0u);
  EXPECT_TRUE(b.ui.questions.empty());  // no closing question for 2 analyses

  // Outside the recalculate path the status line also gives the reading time, ahead of the
  // calculation time.
  reglages.lance_par_recalculer = false;
  reglages.secondes_lecture = 1.3;
  EXPECT_EQ(b.calculer(reglages).ligne_etat.rfind("OK =>  ww(972)=? : 1.3 s      ww(971)=? : ", 0),
            0u);
}

TEST(Resume, ClosingQuestionAbove120Analyses) {
  // The smallest count above the limit of 120.
  BancCalcul b(121);
  for (int r = 1; r <= 121; ++r) eau_ordinaire(b, r);
  b.calculer();
  // ASSERT, because the next line reads the first question.
  ASSERT_EQ(b.ui.questions.size(), 1u);
  EXPECT_EQ(b.ui.questions[0].boutons, "N");
  EXPECT_EQ(b.ui.bips, 1);
}

}  // namespace
}  // namespace ionaris
