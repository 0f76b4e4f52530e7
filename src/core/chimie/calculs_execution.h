#pragma once
// The run of the analysis calculation, shared by the files that make it up.
// Internal: the public entry is calculer_analyses (calculs.h).

#include <optional>
#include <string>
#include <vector>

#include "core/chimie/calculs.h"
#include "core/chimie/ecriture_cellules.h"
#include "core/chimie/indices.h"
#include "core/chimie/ions_dissous.h"
#include "core/chimie/paires_ions_calcul.h"

namespace ionaris::detail {

// Positions of the columns the calculation reads and writes, looked up once a run.
struct ColonnesCalcul {
  int temperature = -1, ph = -1, sio2 = -1, h3o = -1, oh = -1, hco3 = -1, al = -1, ca = -1;
  int balance = -1, tds = -1, cations = -1, anions = -1;
  int ccalc = -1, c25 = -1, ecart = -1, refaire = -1, c25lab = -1;
  int bal0_hco3 = -1, bal0_ca = -1, groupe = -1;
  int bca_ca = -1, bca_bic = -1, bca_tds = -1;
  // Every column whose cells the calculation computes (not the ion cells, whose
  // first field is the measured value): emptied on a row that leaves the limits.
  std::vector<int> calculees;
  void lier(AnalysisTable& table, Interaction& ui, bool precipitation_bca);
};

struct EmplacementsCalcul {
  int h3o = 0, oh = 0, hco3 = 0, ca = 0, mg = 0, na = 0, k = 0, co2 = 0, cl = 0, no2 = 0,
      so4 = 0, po4 = 0, no3 = 0, br = 0, f = 0, al = 0;
  static EmplacementsCalcul depuis(const IonTable& ions);
};

// What one row carries from step to step.
struct EtatLigne {
  double ph = 7;
  double temperature = 25;  // °C
  double balance = 0;       // %, 0 when the row has no ions
  double ecart = 0;         // conductivity difference, %
  double mesuree = 0;       // measured conductivity, 0 when none
  double calculee = 0;      // computed conductivity at Tc
};

// What a row hands back to the run: the values the summary adds up, in row
// order whatever thread did the row.
struct BilanLigne {
  bool a_balance = false;
  bool a_ecart = false;
  bool signalee = false;  // the row got a message
  bool force_ionique_negative = false;  // the run ends on this row
  double balance = 0;
  double ecart = 0;
};

// The BCa settings as numbers.
struct ParametresBCaLus {
  double coefficient = 0.85, limite_tds = 20, floutage_tds = 20, limite_balance = 5,
         floutage_balance = 5;
};

// What every row reads and no row changes, prepared once a run.
struct PreparationCalcul {
  AnalysisTable& table;
  GrilleTexte* groupes;
  const ContexteCalcul& contexte;
  const ReglagesCalcul& reglages;
  ColonnesCalcul col;
  EmplacementsCalcul e;
  double tc = 25;  // the reference temperature as read
  ParametresBCaLus bca;
  std::optional<LiensPaires> paires = std::nullopt;  // with the ion-association model
};

// The calculation of the rows, one after another. Each thread of a run has its
// own, with its own working values; they share the preparation and write only
// the cells of the rows they are given.
class CalculLignes {
 public:
  // `ui` takes the row's messages; `hasard` draws the BCa numbers (needed only
  // with the BCa model).
  CalculLignes(const PreparationCalcul& preparation, const Speciation& speciation,
               const CalculIndices& indices, Interaction& ui, GenerateurNormal* hasard);
  BilanLigne ligne(int r);

 private:
  enum class Suite { continuer, force_ionique_negative };

  double lire_temperature(int r) const;
  Suite ions_et_activites(EcritureLigne& l, double ph);
  void estimation_hco3(EcritureLigne& l);
  void estimation_al(EcritureLigne& l);
  void ecrire_estimation(EcritureLigne& l, int colonne, double valeur);
  void paires_ions(const EtatLigne& e, int r);
  void cellules_ions(EcritureLigne& l);
  void balance(EcritureLigne& l, EtatLigne& e);
  void conductivite(EcritureLigne& l, EtatLigne& e);
  void balance_nulle(EcritureLigne& l, const EtatLigne& e);
  void precipitation_bca(EcritureLigne& l, const EtatLigne& e);
  void legendes_bca();
  void signaler(int r, const std::string& cellule_ph, bool ph_errone, const EcritureLigne& l);
  void vider_calculs(EcritureLigne& l);

  double masse(int slot) const { return contexte_.ions.ion(slot).masse_molaire; }
  double mmol(int slot) const { return slot ? sp_.valeurs(slot).mmol : 0.0; }
  double meq(int slot) const { return slot ? sp_.valeurs(slot).meq : 0.0; }
  std::string message(int n) const;

  AnalysisTable& table_;
  GrilleTexte* groupes_;
  const ContexteCalcul& contexte_;
  const ReglagesCalcul& reglages_;
  const ColonnesCalcul& col_;
  const EmplacementsCalcul& e_;
  const ParametresBCaLus& bca_;
  const double tc_;
  const char sep_;
  Interaction& ui_;
  Speciation sp_;
  CalculIndices indices_;
  GenerateurNormal* hasard_;
  std::optional<PairesLigne> paires_;
  bool premiere_remarque_bca_ = true;
  BilanLigne bilan_;  // of the current row
};

// The run over the rows of a table and what follows it.
class CalculAnalyses {
 public:
  CalculAnalyses(AnalysisTable& table, GrilleTexte* groupes, const ContexteCalcul& contexte,
                 const ReglagesCalcul& reglages);
  ResultatCalcul executer();
  // Only the given rows, as after an edit: no progress, no summary. False when
  // the calculation needs every row (the BCa model draws its numbers row after
  // row) and so did nothing.
  bool executer_lignes(const std::vector<int>& lignes);

 private:
  void preparer();
  int nombre_de_fils() const;
  void lignes_une_a_une(bool& arrete);
  void lignes_en_parallele(int fils, bool& arrete);
  std::string texte_progression(int r) const;
  void cumuler_bilans();
  void apres_les_lignes();
  std::string message(int n) const;

  PreparationCalcul p_;
  Speciation sp_;  // the working values each thread starts from
  std::optional<CalculIndices> indices_;
  std::optional<GenerateurNormal> hasard_;
  std::vector<BilanLigne> bilans_;  // by row
  ResultatCalcul resultat_;
};

}  // namespace ionaris::detail
