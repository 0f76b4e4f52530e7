#pragma once
// The ion-association model inside the analysis calculation: which columns
// give the totals of a row, and which species each activity column shows.
// Internal to the calculation (see calculs_execution.h).

#include <array>
#include <string>
#include <vector>

#include "core/chimie/IonTable.h"
#include "core/chimie/ions_dissous.h"
#include "core/chimie/paires_ions.h"

namespace ionaris {

class AnalysisTable;

// Built once a run and shared by the threads.
struct LiensPaires {
  const BaseComplexes* base = nullptr;
  // Slot of the ion table -> the species of the base it shows, -1 when none.
  std::array<int, IonTable::nb_emplacements + 1> espece{};
  struct Total {
    Composant composant;
    int slot;
  };
  std::vector<Total> totaux;  // the totals read from the ion slots
  int slot_fe2 = 0, slot_fer = 0, slot_hco3 = 0, slot_co3 = 0;
  // Columns read directly: silica as SiO2, and metals the ion table lacks.
  int col_sio2 = -1, col_zn = -1, col_ba = -1;

  static LiensPaires lier(const BaseComplexes& base, const IonTable& ions, const AnalysisTable& table);
};

// One thread's model.
class PairesLigne {
 public:
  explicit PairesLigne(const LiensPaires& liens) : l_(liens), modele_(*liens.base) {}
  // Solves the model for the row from the sums of `sp`; false when it did not
  // converge, and the free-ion values then stay.
  bool resoudre(const Speciation& sp, const AnalysisTable& table, int ligne, double ph,
                double t_kelvin, char sep);
  // The model's activity coefficient and activity (mmol/kgw) of a slot whose
  // species the water has; nothing otherwise.
  void appliquer(int slot, ValeursEspece& v) const;
  bool valide() const { return valide_; }
  double force_ionique() const { return r_.force_ionique; }

 private:
  const LiensPaires& l_;
  ModelePaires modele_;
  ResultatPaires r_;
  EntreePaires entree_;
  bool valide_ = false;
};

}  // namespace ionaris
