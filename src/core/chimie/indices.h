#pragma once
// The hydrochemical indices of one analysis, computed from its speciation:
// saturation indices with Ryznar and Langelier, the carbonate system, hardness,
// ionic ratios and Durov coordinates, pe, isotope values and the ionic strength
// estimate; and the concentration factors over the whole table.
//
// The columns are looked up once, when the calculation is built, never per cell.

#include <string>

#include "core/chimie/ecriture_cellules.h"
#include "core/chimie/ions_dissous.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

class Interaction;
class MessageCatalogue;

// Ryznar class of RI: "Très incrustante" ... "Très fortement corrosive", or
// "hors cadre" below 4.
std::string classe_ryznar(double ri);
// "eau incrustante" when LI >= 0, else "eau agressive".
std::string tendance_langelier(double li);

// Slots of the species the indices read (0 when the ion table has no such name).
struct EmplacementsIndices {
  int ca = 0, mg = 0, na = 0, k = 0, sr = 0, hco3 = 0, co3 = 0, co2 = 0, cl = 0, so4 = 0, br = 0,
      h2co3 = 0;
  static EmplacementsIndices depuis(const IonTable& ions);
};

// Positions of the computed columns (-1 when absent).
struct ColonnesIndices {
  int is_dolomite = -1, phs_dolomite = -1, is_calcite = -1, phs_calcite = -1, ryznar = -1,
      is_aragonite = -1, phs_aragonite = -1, is_gypse = -1, is_anhydrite = -1;
  int h2co3_eq = -1, pco2_eq = -1, co3calc = -1, tac = -1, tac_calc = -1, cmtd = -1,
      h2co3_sp = -1, hco3_sp = -1, co3_sp = -1, pco2_sp = -1;
  int durete = -1, ieb = -1, cl_cl_hco3 = -1, nak_naknca = -1, mg_ca = -1, sr_ca = -1,
      ca_mg = -1, na_k = -1, cl_na = -1, na_plus_k = -1, ca_plus_mg = -1, camg_nak = -1,
      durov_y = -1, anions_diff = -1, durov_x = -1, br_cl = -1, ar_ca = -1, ar_camg = -1;
  int eh = -1, c14calc = -1, c13calc = -1, age3h = -1, tritium = -1, c13 = -1, c13ouvert = -1,
      c13ferme = -1, c13gaz_ouvert = -1, c13gaz_ferme = -1, fi = -1;

  // Columns that every run writes are looked up with the table's lookup (which
  // creates them while a file is being read); those written only "when the
  // column exists" are looked up silently.
  void lier(AnalysisTable& table, Interaction& ui);
};

struct ParametresIsotopes {
  double tritium_initial = 8.1;  // "CO" of the parameter file
  double demi_vie = 12.32;       // "T1/2", years
};

// What the carbonate steps hand on to the isotope steps of the same row.
struct CarbonatesLigne {
  double u = 0;  // log a(CO3)
  double h = 0;  // H2CO3, mmol/L
  double q = 0;  // CO3, mg/L
  double c = 0;  // dissolved inorganic carbon, mmol/L
  Fractions alpha;
};

class CalculIndices {
 public:
  CalculIndices(AnalysisTable& table, const Speciation& speciation, Interaction& ui,
                ParametresIsotopes isotopes);
  // The same columns and settings, reading another speciation (one per thread).
  CalculIndices(const CalculIndices& modele, const Speciation& speciation)
      : sp_(speciation), iso_(modele.iso_), e_(modele.e_), col_(modele.col_) {}

  // Saturation indices, carbonate system, hardness and ratios (after the
  // balance and the conductivity of the row).
  CarbonatesLigne indices_principaux(EcritureLigne& ligne, double ph) const;
  // pe, isotopes and the ionic strength; `conductivite` is the computed one.
  void indices_complementaires(EcritureLigne& ligne, const CarbonatesLigne& carbonates,
                               double conductivite) const;

  const ColonnesIndices& colonnes() const { return col_; }

 private:
  struct LogK {
    double k0, k1, k2, kc, kr, kd, kg, ka;
  };
  LogK constantes() const;
  double act(int slot) const;
  double la(int slot) const;
  double mmol(int slot) const;
  double meq(int slot) const;
  double masse(int slot) const;

  CarbonatesLigne saturations(EcritureLigne& l, double ph, const LogK& k) const;
  void systeme_carbonate(EcritureLigne& l, double ph, const LogK& k, CarbonatesLigne& c) const;
  void durete_et_rapports(EcritureLigne& l) const;
  void redox(EcritureLigne& l) const;
  void isotopes(EcritureLigne& l, const CarbonatesLigne& c) const;
  void carbone13(EcritureLigne& l, const CarbonatesLigne& c) const;

  const Speciation& sp_;
  ParametresIsotopes iso_;
  EmplacementsIndices e_;
  ColonnesIndices col_;
};

// Concentration factors: for every ion column from "Ca" to "H4SiO4", each cell
// gets " | " and its mmol/L divided by the column's smallest positive mmol/L.
// Progress (message 969) every 20 cells; the stop flag is polled after each
// cell. False when stopped.
bool calcul_facteur_concentration(AnalysisTable& table, const IonTable& ions, Interaction& ui,
                                  const MessageCatalogue& catalogue, char sep);

}  // namespace ionaris
