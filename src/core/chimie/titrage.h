#pragma once
// Acid-base titration of a weak acid system (up to three acidity constants,
// A <=> B + H, B <=> C + H, C <=> D + H) by a strong acid or a strong base: the
// pH at each added volume from the charge balance over the whole solution.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace ionaris {

// What the titration panel asks for, with its defaults.
struct ReglagesTitrage {
  double c0 = 1.0;   // total concentration of the acid system in the sample, mol/L
  double cr = 3.0;   // strong reagent in the burette, mol/L
  double vs = 50.0;  // sample volume, mL
  bool ph_initial_actif = true;
  double ph_initial = 7.85;
  bool reactif_acide = true;
  std::array<bool, 3> pka_actif{true, true, false};
  std::array<double, 3> pka{6.35, 10.35, 13.0};
  bool activite = false;
  std::array<double, 4> gamma{0.5, 0.6, 0.7, 0.8};  // A, B, C, D
  int resolution = 1000;
  // the axis grid: volume and pH, each with its minimum, maximum and step
  double v_min = 0.0, v_max = 50.0, v_pas = 5.0;
  double ph_min = 0.0, ph_max = 14.0, ph_pas = 1.0;
  bool operator==(const ReglagesTitrage&) const = default;
};

// The acid system once the checked constants are in their slots.
struct SystemeAcide {
  double k1 = 0, k2 = 0, k3 = 0;
  double kw = 1e-14;
  int nb_constantes = 0;  // checked boxes: species drawn are A, B, then C, D

  static SystemeAcide depuis(const ReglagesTitrage& r);
  // Mean number of protons the system has released at [H+] = h.
  double protons_liberes(double h) const;
  // Shares of A, B, C and D in the total, at [H+] = h.
  std::array<double, 4> fractions(double h) const;
};

// The solution after `base_nette` mmol of strong base (negative for acid) added
// to the sample, in a total volume of `volume_total` mL.
struct EtatSolution {
  double base_nette = 0;
  double volume_total = 0;
};

// The charge balance h - Kw/h + (base - n.C0.Vs)/Vtot; zero at equilibrium.
double bilan_charges(const SystemeAcide& s, const ReglagesTitrage& r, EtatSolution e, double ph);

// The pH that balances the charges, between pH 0 and pH 14, to 1e-9: Newton's
// steps from `depart` (the previous step's pH), kept inside the bracket by
// bisection. Empty when pH 0-14 does not bracket the root or the volume is 0.
std::optional<double> ph_equilibre(const SystemeAcide& s, const ReglagesTitrage& r, EtatSolution e,
                                   double depart = 7.0);

// The solution reached after `v` mL of the chosen reagent, the sample having
// first received `v_depart` mL of base to reach its initial pH.
EtatSolution etat_apres_ajout(const ReglagesTitrage& r, double v_depart, double v);

struct PointTitrage {
  double volume_ajoute = 0;  // mL of reagent added (the read-out's volume)
  double v = 0;              // the plotted abscissa (window coordinate)
  double ph = 0;
  double pente = 0;          // dpH/dv
  double courbure = 0;       // d2pH/dv2
  double gran = 0;           // [H+].(V0 + v), scaled onto the pH axis
  std::array<double, 4> fractions{};
};

struct EquivalenceTitrage {
  double volume_ajoute = 0;
  double ph = 0;
};

struct CourbeTitrage {
  int erreur = 0;                      // refused settings (a message number): nothing computed
  double v_depart = 0;                 // base volume bringing the sample to its initial pH
  double v_min = 0, v_max = 0, dv = 0; // the window actually walked
  std::vector<PointTitrage> points;
  std::vector<EquivalenceTitrage> equivalences;  // at most three
  std::vector<double> volumes_sans_solution;     // steps where the balance has no root
};

// Why the settings cannot give a curve: the number of the message that says so,
// or 0 when they can.
int verifier_reglages_titrage(const ReglagesTitrage& r);
// The most steps the window offers.
inline constexpr int resolution_titrage_maximale_fenetre = 10000;
inline constexpr int titrage_resolution_refusee = 2550;
inline constexpr int titrage_volumes_refuses = 2551;

// The whole curve, step by step, until a pH leaves 0.1-13.9 or the window ends.
CourbeTitrage calculer_titrage(const ReglagesTitrage& r);

// The pH at an added volume, for the read-out under the mouse.
std::optional<double> ph_au_volume_ajoute(const ReglagesTitrage& r, double v_depart,
                                          double volume_ajoute);

// The curve as tab-separated text: added volume (mL), pH, then the species
// fractions A, B (and C, D when drawn), one line per volume step.
std::string texte_titrage(const CourbeTitrage& c, const SystemeAcide& s, char sep);

}  // namespace ionaris
