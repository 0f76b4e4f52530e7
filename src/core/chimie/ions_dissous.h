#pragma once
// Aqueous speciation of one analysis at a time: mmol/L and meq/L of the ion
// columns, ionic strength, activity coefficients (five laws), activities, the
// computed conductivity sum, H3O+ and OH- from the pH, log K at the analysis
// temperature and the silica species.
//
// Use: build one Speciation per calculation run (it keeps references to the
// ion table and the equilibrium table, which must outlive it, reads the ion constants
// and compiles the equilibrium constants it is asked for, and binds the ion
// columns of the table once), then per row call the routines in the order of
// the calculation. Working values keep their values from row to row.
//
// Overflow: values are computed as they come (pH 15 or an absurd ionic
// strength can make them infinite). Every routine that meets a value that is
// not finite sets `anomalies` (see Anomalie); `fini()` tells a caller whether
// a value may go into a cell. The routines that write cells themselves
// (speciation_silice) leave a cell empty rather than write a non-number.
// A temperature that is not positive in kelvin is replaced by 298.15 K.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/MessageCatalogue.h"
#include "core/chimie/IonTable.h"
#include "core/chimie/TableEquilibre.h"

namespace ionaris {

class AnalysisTable;

enum class Approximation { wateq_debye_huckel = 0, debye_huckel_simple, debye_huckel, guntelberg, davies };

// The items of the "Approximation" choice, in order ("WATEQ Debye-Hückel" first).
const std::vector<std::string>& noms_approximations();
// By item text (exact) or by index text ("0" to "4"); false when unknown.
bool approximation_depuis_nom(std::string_view nom, Approximation& resultat);

struct ConstantesDebyeHuckel {
  double a = 0;
  double b = 0;
};
// A = 1820000 (80.3 T)^-3/2, B = 50.3 (80.3 T)^-1/2, T in kelvin (> 0).
ConstantesDebyeHuckel constantes_debye_huckel(double t_kelvin);

// log10 of the activity coefficient by one law, z the charge, a the ion size,
// b the WATEQ b, racine_i = √I, i = I.
double log_gamma_loi(Approximation loi, double A, double B, int z, double a, double b, double i,
                     double racine_i);

struct Fractions {
  double alpha0 = 0;  // H2X
  double alpha1 = 0;  // HX-
  double alpha2 = 0;  // X2-
};
// Diprotic acid fractions for constants K1, K2 and h = 10^-pH.
Fractions fractions(double k1, double k2, double h);

inline bool fini(double x) { return x - x == 0; }  // neither infinite nor NaN

// Bits of Speciation::anomalies.
enum Anomalie : unsigned {
  anomalie_aucune = 0,
  anomalie_temperature = 1,  // T not positive (kelvin): 298.15 K used
  anomalie_non_fini = 2,     // a value overflowed (infinite or NaN)
  anomalie_paires_ions = 4,  // the ion-association model found no solution
};
// Explanation of the bits, for the row's message ("" when none): in the
// catalogue's language, in French without one.
std::string texte_anomalies(unsigned anomalies, const MessageCatalogue& messages = {});

struct ValeursEspece {
  double mmol = 0;
  double mg = 0;
  double meq = 0;
  double cz2 = 0;
  double log_gamma = 0;
  double gamma = 0;
  double activite = 0;  // mmol/L
};

struct ReglagesSpeciation {
  Approximation approximation = Approximation::wateq_debye_huckel;
  bool tds_sans_sio2 = false;       // "TDS sans SiO2"
  bool facteurs_correctifs = false; // "Facteurs correctifs "
};

class Speciation {
 public:
  Speciation(const IonTable& ions, const TableEquilibre& equilibres, char sep,
             ReglagesSpeciation reglages = {});

  // Finds the ion block of the table once ("Ca" to "SiO2" for the sums, "Ca" to
  // "H4SiO4" for the activities, the silica columns, the correction factors).
  // Call again when the table's columns change.
  void lier_colonnes(const AnalysisTable& table);

  // --- the routines of a row -------------------------------------------------
  // Start of a row: gamma(H3O+) = gamma(OH-) = 1, anomalies cleared.
  void nouvelle_ligne();
  void vider_sommes();
  void cumuler_ions(const AnalysisTable& table, int ligne);
  // The same in two steps, for the passes of a row: its ion cells are read
  // once, each cell the calculation rewrites between passes is read again,
  // and every pass adds up the readings.
  void lire_ions(const AnalysisTable& table, int ligne);
  void relire_ion(const AnalysisTable& table, int ligne, int colonne);
  void cumuler_lus();
  double log_gamma(int emplacement) const;
  // The ionic strength of a row can come out negative only through a negative
  // molar mass or, when they are applied, a negative correction factor: the
  // readings themselves count from 0.
  bool force_ionique_peut_etre_negative() const;
  void activites_conductivite();
  void ions_h3o_oh(double ph);
  // Silica species of a row at the current T: "H4SiO4", "H3SiO4", "H2SiO4" and
  // the "SiO2" cell rewritten. Does nothing when "SiO2" is absent.
  void speciation_silice(AnalysisTable& table, int ligne, double ph);

  // --- temperature -------------------------------------------------------------
  // T alone (kelvin), as seen by log_k_t.
  void fixer_temperature(double t_kelvin);
  // T and the Debye-Hückel A and B at that T.
  void fixer_temperature_et_constantes(double t_kelvin);
  double temperature() const { return t_; }
  double constante_a() const { return a_; }
  double constante_b() const { return b_; }

  // --- constants ---------------------------------------------------------------
  // log K of the named constant at T; 0 when the table has none.
  double log_k_t(std::string_view nom) const;

  // --- read-outs -----------------------------------------------------------------
  double mmol(std::string_view nom) const;
  double meq(std::string_view nom) const;
  double activite(std::string_view nom) const;  // 1 for an unknown name
  double log_activite(std::string_view nom) const;  // log10(activity / 1000)
  const ValeursEspece& valeurs(int emplacement) const;
  ValeursEspece& valeurs(int emplacement);
  const IonTable& ions() const { return ions_; }
  int indice_ion(std::string_view nom) const { return ions_.indice_ion(nom); }

  // Columns of the activity walk ("Ca" to "H4SiO4", species other than "SiO2"):
  // the calculation rewrites these cells.
  struct ColonneIon {
    int colonne;
    int emplacement;
    double facteur;  // correction factor (1 when none)
  };
  const std::vector<ColonneIon>& colonnes_activites() const { return activites_; }
  const std::vector<ColonneIon>& colonnes_sommes() const { return sommes_; }

  // --- sums of the current row -----------------------------------------------
  double cations = 0;     // meq/L
  double anions = 0;      // meq/L
  double tds = 0;         // mg/L
  double force_ionique = 0;  // I, mol/L
  double racine_i = 0;    // √I (not a number when I is not one)
  double somme_conductivite = 0;  // µS/cm
  double conductivite_mesuree = 0;
  double h3o_mg = 0;      // mg/L
  double oh_mg = 0;       // mg/L

  unsigned anomalies = anomalie_aucune;

  ReglagesSpeciation reglages;

 private:
  struct ConstanteNommee {
    std::string nom;
    bool trouvee = false;
    ExpressionLogK expression;
  };
  const ConstanteNommee* constante(std::string_view nom) const;
  void noter(double x) { if (!fini(x)) anomalies |= anomalie_non_fini; }

  // The constants the row loops use, copied from the ion table at construction.
  struct Constantes {
    double masse = 0, taille = 0, coef_b = 0, conductivite = 0;
    int charge = 0;
  };
  std::array<Constantes, IonTable::nb_emplacements + 1> c_{};

  const IonTable& ions_;
  const TableEquilibre& equilibres_;
  char sep_;
  std::array<ValeursEspece, IonTable::nb_emplacements + 1> v_{};
  std::vector<ColonneIon> sommes_;
  // The mg/L read from each cell of sommes_, for the current row.
  std::vector<double> lus_;
  std::vector<ColonneIon> activites_;
  std::vector<ConstanteNommee> constantes_;
  int col_sio2_ = -1, col_h4sio4_ = -1, col_h3sio4_ = -1, col_h2sio4_ = -1;
  int slot_h3o_ = 0, slot_oh_ = 0, slot_sio2_ = 0, slot_h4sio4_ = 0, slot_h3sio4_ = 0,
      slot_h2sio4_ = 0;
  double t_ = temperature_reference_k;
  double a_ = 0, b_ = 0;
  double t_constantes_ = -1;  // the T of a_ and b_; never a valid one at first
};

}  // namespace ionaris
