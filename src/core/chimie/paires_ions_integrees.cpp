// The built-in set of the ion-association model: the master species and the
// major complexes with the constants and activity parameters of "wateq4f.dat",
// for the runs that find no database. Nitrate and bromide are carried as free
// ions; the minor metals and phosphate need the database (without it they
// stay out of the model).

#include "core/chimie/paires_ions.h"

#include <sstream>

namespace ionaris {

namespace {

// Each line of this literal, indentation included, becomes input to the database reader, so a
// remark typed inside it would be read as data. Identity reactions with log_k 0 declare the base
// species first; each later reaction uses only those or a product formed above it, as NaHCO3 uses
// HCO3-. Keep that order when adding one. The -analytical terms follow A1 + A2·T + A3/T +
// A4·log10(T) + A5/T², T in kelvin, and should agree with log_k at 25 °C: for KSO4-, 3.106 -
// 673.6/298.15 = 0.847 against 0.85. Neutral species carry no -gamma line, nor do Br- and CaHSO4+.
constexpr const char* especes_integrees = R"(SOLUTION_SPECIES
    H+ = H+
        log_k 0
        -gamma 9 0
    H2O = H2O
        log_k 0
    CO3-2 = CO3-2
        log_k 0
        -gamma 5.4 0
    Ca+2 = Ca+2
        log_k 0
        -gamma 5 0.165
    Cl- = Cl-
        log_k 0
        -gamma 3.5 0.015
    F- = F-
        log_k 0
        -gamma 3.5 0
    K+ = K+
        log_k 0
        -gamma 3.5 0.015
    Mg+2 = Mg+2
        log_k 0
        -gamma 5.5 0.2
    Na+ = Na+
        log_k 0
        -gamma 4 0.075
    SO4-2 = SO4-2
        log_k 0
        -gamma 5 -0.04
    H4SiO4 = H4SiO4
        log_k 0
    Br- = Br-
        log_k 0
    NO3- = NO3-
        log_k 0
        -gamma 3 0
    H4SiO4 = H3SiO4- + H+
        log_k -9.83
        delta_h 6.12 kcal
        -analytical -302.3724 -0.050698 15669.69 108.18466 -1119669
        -gamma 4 0
    H4SiO4 = H2SiO4-2 + 2 H+
        log_k -23
        delta_h 17.6 kcal
        -analytical -294.0184 -0.07265 11204.49 108.18466 -1119669
        -gamma 5.4 0
    Mg+2 + F- = MgF+
        log_k 1.82
        delta_h 3.2 kcal
        -gamma 4.5 0
    Ca+2 + SO4-2 = CaSO4
        log_k 2.3
        delta_h 1.65 kcal
    Mg+2 + H2O = MgOH+ + H+
        log_k -11.44
        delta_h 15.952 kcal
        -gamma 6.5 0
    CO3-2 + 2 H+ = CO2 + H2O
        log_k 16.681
        delta_h -5.738 kcal
        -analytical 464.1965 0.09344813 -26986.16 -165.75951 2248628.9
    H+ + CO3-2 = HCO3-
        log_k 10.329
        delta_h -3.561 kcal
        -analytical 107.8871 0.03252849 -5151.79 -38.92561 563713.9
        -gamma 5.4 0
    Na+ + CO3-2 = NaCO3-
        log_k 1.27
        delta_h 8.91 kcal
        -gamma 5.4 0
    Na+ + HCO3- = NaHCO3
        log_k -0.25
    Na+ + SO4-2 = NaSO4-
        log_k 0.7
        delta_h 1.12 kcal
        -gamma 5.4 0
    K+ + SO4-2 = KSO4-
        log_k 0.85
        delta_h 2.25 kcal
        -analytical 3.106 0 -673.6
        -gamma 5.4 0
    Mg+2 + CO3-2 = MgCO3
        log_k 2.98
        delta_h 2.713 kcal
        -analytical 0.991 0.00667
    Mg+2 + HCO3- = MgHCO3+
        log_k 1.07
        delta_h 0.79 kcal
        -analytical -59.215 0 2537.455 20.92298 0
        -gamma 4 0
    Mg+2 + SO4-2 = MgSO4
        log_k 2.37
        delta_h 4.55 kcal
    Ca+2 + H2O = CaOH+ + H+
        log_k -12.78
        -gamma 6 0
    Ca+2 + HCO3- = CaHCO3+
        log_k 1.106
        delta_h 2.69 kcal
        -analytical 1209.12 0.31294 -34765.05 -478.782 0
        -gamma 6 0
    Ca+2 + CO3-2 = CaCO3
        log_k 3.224
        delta_h 3.545 kcal
        -analytical -1228.732 -0.299444 35512.75 485.818 0
    H+ + SO4-2 = HSO4-
        log_k 1.988
        delta_h 3.85 kcal
        -analytical -56.889 0.006473 2307.9 19.8858 0
        -gamma 4.5 0
    H2O = OH- + H+
        log_k -14
        delta_h 13.362 kcal
        -analytical -283.971 -0.05069842 13323 102.24447 -1119669
        -gamma 3.5 0
    Ca+2 + F- = CaF+
        log_k 0.94
        delta_h 4.12 kcal
        -gamma 5.5 0
    Ca+2 + HSO4- = CaHSO4+
        log_k 1.08
    H4SiO4 + 4 H+ + 6 F- = SiF6-2 + 4 H2O
        log_k 30.18
        delta_h -16.26 kcal
        -gamma 5 0
    H+ + F- = HF
        log_k 3.18
        delta_h 3.18 kcal
        -analytical -2.033 0.012645 429.01 0 0
    H+ + 2 F- = HF2-
        log_k 3.76
        delta_h 4.55 kcal
        -gamma 3.5 0
    Na+ + F- = NaF
        log_k -0.24
)";

// Gives the literal the shape depuis_lignes takes, a vector of lines, so the built-in set needs no
// parser of its own.
std::vector<std::string> lignes_integrees() {
  std::vector<std::string> lignes;
  std::istringstream in(especes_integrees);
  // getline drops the newline but keeps the leading spaces. The literal ends with a newline, which
  // adds no empty line at the end, and its first line is already the SOLUTION_SPECIES keyword.
  for (std::string l; std::getline(in, l);) lignes.push_back(l);
  return lignes;
}

}  // namespace

const BaseComplexes& BaseComplexes::integree() {
  // Parsed at the first call and kept until the program ends, so callers may hold the reference
  // but must not expect a fresh copy. The language makes this initialisation safe when several
  // threads arrive together; if parsing throws, the next call tries again.
  static const BaseComplexes base = depuis_lignes(lignes_integrees(), "");
  return base;
}

}  // namespace ionaris
