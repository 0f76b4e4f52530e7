#pragma once
// The ion-association model: the free ions and their complexes (CaSO4°,
// MgSO4°, NaSO4-, CaHCO3+, CaCO3°, CaOH+, HSO4-, CO2, HF, H3SiO4-, ...) of one
// water at a given pH and temperature, with a mass balance on every total, the
// alkalinity balance on the carbonates, and the ionic strength and the
// activity coefficients taken from the species themselves.
//
// The species come from the SOLUTION_SPECIES block of "wateq4f.dat" (the
// reactions, log K at 25 °C, delta_h or the analytic expression, "-gamma a b"),
// or from the built-in set, which holds the same values for the major
// complexes. Reactions written over other species are brought back to the
// master species once, when the base is built; a species that needs a master
// the model does not carry, or an electron, is left out.
//
// Concentrations are molal (mol per kg of water), activities as well.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/table/GrilleTexte.h"

namespace ionaris {

struct Environnement;

// The totals the model balances; each has its master species.
enum class Composant : int {
  ca, mg, na, k, cl, so4, co3, f, si, fe, zn, sr, li, br, no3, mn, ba, po4, al,
};
inline constexpr int nb_composants = 19;
// "Ca+2", "Mg+2", ... in the order of Composant.
std::string_view nom_maitre(Composant c);

// log K of one reaction as the database writes it.
struct ConstanteReaction {
  double log_k25 = 0;
  double dh_kj = 0;  // kJ/mol (the database's kcal are converted)
  bool analytique = false;
  std::array<double, 6> a{};  // A1..A6: A1 + A2 T + A3/T + A4 log10 T + A5/T² + A6 T²
  double log_k(double t_kelvin) const;
};

// How the activity coefficient of a species is computed.
struct LoiActivite {
  enum class Forme { wateq, davies, neutre };
  Forme forme = Forme::davies;
  double a = 0, b = 0;  // "-gamma a b"
};

// One species over the master species: its molality is
// K · Π a(master)^ν · a(H+)^ν_h · a(H2O)^ν_eau / γ.
struct EspeceModele {
  std::string nom;
  int charge = 0;
  std::vector<std::pair<int, double>> composants;  // Composant index, ν
  double nu_h = 0, nu_eau = 0;
  double alcalinite = 0;  // equivalents per mole
  // log K = Σ poids · log K(reaction): the reactions the species was built from.
  std::vector<std::pair<int, double>> reactions;
  LoiActivite loi;
};

class BaseComplexes {
 public:
  // The SOLUTION_SPECIES block of the lines of a "wateq4f.dat" (the rest is
  // ignored). Empty when the block is missing.
  static BaseComplexes depuis_lignes(const std::vector<std::string>& lignes, std::string origine);
  // nullopt when the file cannot be read or has no usable species.
  static std::optional<BaseComplexes> depuis_fichier(const std::filesystem::path& chemin);
  // The built-in set, used when no database is found.
  static const BaseComplexes& integree();

  const std::vector<EspeceModele>& especes() const { return especes_; }
  const std::vector<ConstanteReaction>& reactions() const { return reactions_; }
  // The "wateq4f.dat" read; empty for the built-in set.
  const std::string& origine() const { return origine_; }
  // The species by name; null when the base does not have it.
  const EspeceModele* espece(std::string_view nom) const;
  // Index of the species in especes(), -1 when the base does not have it.
  int indice(std::string_view nom) const;
  // Whether every master species has its row (a base without them is unusable).
  bool complete() const;

 private:
  std::vector<EspeceModele> especes_;
  std::vector<ConstanteReaction> reactions_;
  std::string origine_;
};

// The species of a run: the "wateq4f.dat" found where the constants window
// looks for it, else the built-in set.
BaseComplexes charger_base_complexes(const Environnement& env, bool chercher_ailleurs = true);

// "Ca+2 + CO3-2 + H+ = CaHCO3+": the species over the masters.
std::string reaction_maitres(const EspeceModele& e);
// One species a row: "espèce", "réaction", "Log(K(25))", "Log(K(T))", and
// "a", "b" of its activity law ("Davies", or "0.1 I" uncharged, in "a").
inline constexpr int nb_colonnes_complexes = 6;
GrilleTexte grille_complexes(const BaseComplexes& base, double t_kelvin, char sep);

// Debye-Hückel A and B (B per ångström) of water at T and 1 atm.
struct DebyeHuckelEau {
  double a = 0, b = 0;
};
DebyeHuckelEau debye_huckel_eau(double t_kelvin);

// What the model is given for one water.
struct EntreePaires {
  std::array<double, nb_composants> totaux{};  // mol/kgw; the carbonate total is unused
  double alcalinite = 0;                       // eq/kgw, balanced by the carbonates
  double ph = 7;
  double t_kelvin = 298.15;
};

struct ResultatPaires {
  bool converge = false;
  int iterations = 0;
  double force_ionique = 0;  // mol/kgw
  double activite_eau = 1;
  // By species of the base (BaseComplexes::indice); 0 for those the water lacks.
  std::vector<double> molalites, log_gammas;
  // Free activity (molal) of the species of that index; 0 for -1.
  double activite(int indice) const;
  double gamma(int indice) const;
};

// Solves the model for one water. A water whose balances have no solution (an
// alkalinity below what the hydroxides need, a total that is negative or not a
// number) or only an absurd one (more than 20 mol/kgw of solutes, as the carbon
// an alkalinity needs below pH 3) comes back with converge = false. A total
// whose master the base lacks is left out.
class ModelePaires {
 public:
  explicit ModelePaires(const BaseComplexes& base);
  // The result is written into `resultat` (its vectors are reused).
  void resoudre(const EntreePaires& entree, ResultatPaires& resultat);

 private:
  bool preparer(const EntreePaires& e);
  void depart();
  void calculer_especes();
  void coefficients_activite();
  double ecart_relatif() const;
  bool pas_newton(bool& converge);

  const BaseComplexes& base_;
  std::array<bool, nb_composants> dans_la_base_{};  // the base has the master
  // Working values of the water being solved.
  std::vector<int> actives_;               // indices into base_.especes()
  std::vector<double> log_k_;              // ln K at T, by species of the base
  std::vector<double> ln_gamma_, pente_gamma_, m_;  // by active species
  std::array<int, nb_composants> maitre_{};  // component -> its master among the actives
  std::vector<int> composants_;            // the components solved for
  std::array<int, nb_composants> rang_{};  // component -> row, -1 when absent
  std::vector<double> u_;                  // ln free molality of each master
  std::vector<double> cible_;              // each total (the alkalinity for the carbonates)
  std::vector<double> jacobien_, residu_, echelle_, pas_;
  std::vector<double> ln_k_reactions_;
  std::vector<bool> reaction_utile_;
  double t_log_k_ = -1;
  double ln_ah_ = 0, ln_aw_ = 0, force_ionique_ = 0;
  DebyeHuckelEau dh_;
};

}  // namespace ionaris
