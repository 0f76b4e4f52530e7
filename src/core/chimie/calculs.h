#pragma once
// The analysis calculation: for every analysis of the table, H3O+ and OH- from
// the pH, the optional HCO3 and Al estimates, meq/L, activity coefficients and
// activities, the ionic balance, TDS, the computed conductivity and its
// difference from the measured one, the re-measure hint, the values that would
// bring the balance to zero, the indices, and the optional calcium bicarbonate
// precipitation model. Everything is written back into the table as text.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/chimie/indices.h"
#include "core/chimie/ions_dissous.h"

namespace ionaris {

class BaseComplexes;
class Interaction;
class MessageCatalogue;
struct Document;

enum class ModeH { avec_h, sans_h };

// The items of "calcul de HCO3=,,,", in order.
enum class ChoixHCO3 { egal_h = 0, ka1_co2_sur_h, ne_pas_modifier, zero, balance_nulle };
const std::vector<std::string>& items_choix_hco3();
// The items of "calcul de Al 3+", in order.
enum class ChoixAl { egal_h = 0, quatre_h, ne_pas_modifier, zero };
const std::vector<std::string>& items_choix_al();
// The items of "Calcul limité aux Groupe suivants", in order.
enum class GroupesBCa { groupe_2 = 0, groupes_2_et_3 };
const std::vector<std::string>& items_groupes_bca();

// The five edits of the BCa model, as typed (the TDS limit text also goes into
// the group legends).
struct ParametresBCa {
  std::string coefficient = "0.85";       // "coef_085_TDS_EC"
  std::string limite_tds = "20";          // "limite_correction_TDS"
  std::string floutage_tds = "20";        // "floutage_gaussien"
  std::string limite_balance = "5";       // "balance_limite_correction"
  std::string floutage_balance = "5";     // "floutage_balance"
};

struct ReglagesCalcul {
  ModeH mode_h = ModeH::avec_h;
  // "cCALC=f(Tc)  Tc =": rows without "T°C", and the temperature the computed
  // conductivity is brought to.
  std::string temperature_reference = "25";
  Approximation approximation = Approximation::wateq_debye_huckel;
  // Applied whenever it is not "ne pas modifier", ticked box or not.
  ChoixHCO3 choix_hco3 = ChoixHCO3::ne_pas_modifier;
  bool calcul_al = false;  // "Calcul de Al 3+"
  ChoixAl choix_al = ChoixAl::ne_pas_modifier;
  bool facteurs_correctifs = false;  // "Facteurs correctifs "
  bool precipitation_bca = false;    // "Calcul précipitation BCa"
  ParametresBCa bca;
  GroupesBCa groupes_bca = GroupesBCa::groupe_2;
  bool reaffecter_groupes = false;  // "Réaffecter tous les Groupes"
  bool tds_sans_sio2 = false;       // menu "TDS sans SiO2"
  bool facteur_concentration = false;  // menu "calcul du facteur de concentration"
  // Menu "Paires d'ions": the activities come from the ion-association model.
  bool paires_ions = false;
  ParametresIsotopes isotopes;
  // Seed of the BCa random numbers: a run can be repeated exactly; random when unset.
  std::optional<std::uint64_t> graine_bca;
  // Threads sharing the rows; 0: as many as the machine has. The results are
  // the same whatever the number. The BCa model, whose random numbers are drawn
  // row after row, always runs on one.
  int fils = 0;

  // The XY frequency panel is shown: no pH message then.
  bool panneau_frequences = false;
  // Started by "Recalculer" (else after a read, whose duration is given).
  bool lance_par_recalculer = false;
  double secondes_lecture = 0;
  // After a read of several spreadsheet files at once: no closing question.
  bool apres_lecture_multiple = false;
};

// What the main window shows after a run.
struct ResultatCalcul {
  bool execute = false;                 // rows were processed
  bool arrete = false;                  // the stop flag ended it
  int ligne_force_ionique_negative = 0;  // the row where I < 0 ended the loop
  int lignes_traitees = 0;

  double somme_balances = 0, min_balance = 300000, max_balance = -300000;
  double somme_ecarts = 0, min_ecart = 300000, max_ecart = -300000;
  // " Bal% = ...", "  cC% = ...", " étendue = ..." (balance, then conductivity).
  std::string libelle_balance, libelle_ecart, libelle_etendue_balance, libelle_etendue_ecart;
  std::string libelle_compte;  // N + " " + message 97
  std::string ligne_etat;      // "OK     " + message 971 ...
  std::string remarque;        // the total time, hh:mm:ss
  double secondes_calcul = 0;
  std::uint64_t graine = 0;  // the seed the BCa numbers came from
  // Rows that got a message (pH out of range, values left empty).
  std::vector<int> lignes_signalees;
};

// What the calculation reads besides the table.
struct ContexteCalcul {
  const IonTable& ions;
  const TableEquilibre& equilibres;
  const MessageCatalogue& messages;
  Interaction& ui;
  char sep = '.';
  // The species of the ion-association model; the built-in set when null.
  const BaseComplexes* complexes = nullptr;
};

// Rows 1 to N of the table. `groupes` is the group table (legends in column 1,
// groups in rows 1 to 30) that the BCa model may fill; it may be null.
ResultatCalcul calculer_analyses(AnalysisTable& table, GrilleTexte* groupes,
                                 const ContexteCalcul& contexte, const ReglagesCalcul& reglages);
// Only the given rows (after an edit), without progress or summary; false,
// with nothing done, when the settings need every row (the BCa model, the
// concentration factor): the caller runs the whole calculation then.
bool calculer_lignes(AnalysisTable& table, GrilleTexte* groupes, const ContexteCalcul& contexte,
                     const ReglagesCalcul& reglages, const std::vector<int>& lignes);
// The same on a document, whose BCa option is used.
ResultatCalcul calculer_analyses(Document& document, const ContexteCalcul& contexte,
                                 ReglagesCalcul reglages);

// --- the texts of one row, shared with the tests -------------------------------

// "Balance": "+0%" pattern of |Bal| when Bal > -0.5, else " " + "0%" pattern of Bal.
std::string texte_balance(double balance, char sep);
// "cC±%": "+0%" of |dC| when dC > -0.5, else "0%" of dC.
std::string texte_ecart_conductivite(double ecart, char sep);
// The computed conductivity brought to Tc (0 = 25), above 40000 compressed.
double conductivite_a_tc(double somme_conductivite, double tc);
// Decimals of the "cCALC" text: 3 below 1, 1 below 10, else 0.
int decimales_conductivite(double c);

struct MeqConseil {
  double cl = 0, no2 = 0, so4 = 0, po4 = 0, no3 = 0, br = 0, na = 0, k = 0, ca = 0, f = 0;
  double masse_no3 = 0;
};
// The "refaire" hint from the balance and the conductivity difference.
std::string conseil_refaire(double balance, double ecart, const MeqConseil& m);
// The first factor of "Bal=0% si Ca=": "-" outside 0.1 to 10, "1,0" written "1".
std::string texte_facteur_calcium(double f1, char sep);

// Normal numbers by the polar method over a seeded uniform generator.
class GenerateurNormal {
 public:
  explicit GenerateurNormal(std::uint64_t graine);
  double uniforme();  // [0, 1)
  double normal(double moyenne, double ecart_type);

 private:
  std::uint64_t etat_;
  bool reserve_pleine_ = false;
  double reserve_ = 0;
};

}  // namespace ionaris
