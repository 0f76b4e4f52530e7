// Solving the ion-association model of one water: Newton's method on the
// logarithms of the free master molalities, the ionic strength, the activity
// coefficients and the activity of water brought up to date at every step.

#include "core/chimie/paires_ions.h"

#include <algorithm>
#include <cmath>

namespace ionaris {

namespace {

constexpr double ln10 = 2.302585092994046;
constexpr int iterations_maximum = 100;
// A step never moves a logarithm by more than this (natural log units).
constexpr double pas_maximum = 4.0;
constexpr double tolerance_masse = 1e-9;
constexpr double tolerance_force_ionique = 1e-9;
// More solutes than water can hold (mol/kgw): a "solution" of balances that
// only absurd amounts satisfy, such as the carbon an alkalinity needs below pH 3.
constexpr double molalite_maximum = 20;

// Density of water at 1 atm, g/cm³ (Kell 1975), t in °C.
double densite_eau(double t) {
  const double n = 999.83952 + t * (16.945176 + t * (-7.9870401e-3 + t * (-46.170461e-6 +
                                     t * (105.56302e-9 + t * -280.54253e-12))));
  return n / (1 + 16.879850e-3 * t) / 1000;
}

// Relative permittivity of water (Bradley and Pitzer 1979), T in K, P in bar.
double permittivite_eau(double t, double p) {
  const double e1000 = 342.79 * std::exp(-5.0866e-3 * t + 9.469e-7 * t * t);
  const double c = -2.0525 + 3115.9 / (t - 182.89);
  const double b = -8032.5 + 4.21452e6 / t + 2.1417 * t;
  return e1000 + c * std::log((b + p) / (b + 1000));
}

// Gaussian elimination with partial pivoting; false when singular.
bool resoudre_lineaire(std::vector<double>& a, std::vector<double>& x, int n) {
  for (int k = 0; k < n; ++k) {
    int pivot = k;
    for (int i = k + 1; i < n; ++i)
      if (std::abs(a[static_cast<size_t>(i * n + k)]) > std::abs(a[static_cast<size_t>(pivot * n + k)]))
        pivot = i;
    const double p = a[static_cast<size_t>(pivot * n + k)];
    if (!(std::abs(p) > 0) || !std::isfinite(p)) return false;
    if (pivot != k) {
      for (int j = 0; j < n; ++j)
        std::swap(a[static_cast<size_t>(k * n + j)], a[static_cast<size_t>(pivot * n + j)]);
      std::swap(x[static_cast<size_t>(k)], x[static_cast<size_t>(pivot)]);
    }
    for (int i = k + 1; i < n; ++i) {
      const double f = a[static_cast<size_t>(i * n + k)] / p;
      if (f == 0) continue;
      for (int j = k; j < n; ++j) a[static_cast<size_t>(i * n + j)] -= f * a[static_cast<size_t>(k * n + j)];
      x[static_cast<size_t>(i)] -= f * x[static_cast<size_t>(k)];
    }
  }
  for (int k = n - 1; k >= 0; --k) {
    double s = x[static_cast<size_t>(k)];
    for (int j = k + 1; j < n; ++j) s -= a[static_cast<size_t>(k * n + j)] * x[static_cast<size_t>(j)];
    x[static_cast<size_t>(k)] = s / a[static_cast<size_t>(k * n + k)];
  }
  return true;
}

}  // namespace

DebyeHuckelEau debye_huckel_eau(double t) {
  const double rho = densite_eau(t - 273.15);
  const double et = permittivite_eau(t, 1.01325) * t;
  return {1.824928e6 * std::sqrt(rho) / (et * std::sqrt(et)), 50.29158 * std::sqrt(rho / et)};
}

double ResultatPaires::activite(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= molalites.size()) return 0;
  return molalites[static_cast<size_t>(i)] * std::pow(10.0, log_gammas[static_cast<size_t>(i)]);
}

double ResultatPaires::gamma(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= log_gammas.size()) return 1;
  return std::pow(10.0, log_gammas[static_cast<size_t>(i)]);
}

int BaseComplexes::indice(std::string_view nom) const {
  for (size_t i = 0; i < especes_.size(); ++i)
    if (especes_[i].nom == nom) return static_cast<int>(i);
  return -1;
}

ModelePaires::ModelePaires(const BaseComplexes& base) : base_(base) {
  log_k_.assign(base.especes().size(), 0);
  ln_k_reactions_.assign(base.reactions().size(), 0);
  // Only the reactions the species are built from are computed at each temperature.
  reaction_utile_.assign(base.reactions().size(), false);
  for (const EspeceModele& e : base.especes())
    for (const auto& [r, p] : e.reactions) reaction_utile_[static_cast<size_t>(r)] = true;
  for (int c = 0; c < nb_composants; ++c)
    dans_la_base_[static_cast<size_t>(c)] = base.indice(nom_maitre(static_cast<Composant>(c))) >= 0;
}

bool ModelePaires::preparer(const EntreePaires& e) {
  if (!(e.t_kelvin > 0) || !std::isfinite(e.t_kelvin) || !std::isfinite(e.ph)) return false;
  if (e.t_kelvin != t_log_k_) {
    for (size_t r = 0; r < ln_k_reactions_.size(); ++r)
      if (reaction_utile_[r]) ln_k_reactions_[r] = ln10 * base_.reactions()[r].log_k(e.t_kelvin);
    for (size_t s = 0; s < log_k_.size(); ++s) {
      double k = 0;
      for (const auto& [r, p] : base_.especes()[s].reactions) k += p * ln_k_reactions_[static_cast<size_t>(r)];
      log_k_[s] = k;
    }
    dh_ = debye_huckel_eau(e.t_kelvin);
    t_log_k_ = e.t_kelvin;
  }
  ln_ah_ = -e.ph * ln10;
  composants_.clear();
  cible_.clear();
  rang_.fill(-1);
  for (int c = 0; c < nb_composants; ++c) {
    const bool carbonates = c == static_cast<int>(Composant::co3);
    const double t = carbonates ? e.alcalinite : e.totaux[static_cast<size_t>(c)];
    if (!std::isfinite(t) || t < 0) return false;
    // A total whose master the base lacks stays out of the model.
    if (t == 0 || !dans_la_base_[static_cast<size_t>(c)]) continue;
    rang_[static_cast<size_t>(c)] = static_cast<int>(composants_.size());
    composants_.push_back(c);
    cible_.push_back(t);
  }
  actives_.clear();
  maitre_.fill(-1);
  const auto& especes = base_.especes();
  for (size_t s = 0; s < especes.size(); ++s) {
    const EspeceModele& sp = especes[s];
    const bool presente = std::all_of(sp.composants.begin(), sp.composants.end(),
                                      [&](const auto& c) { return rang_[static_cast<size_t>(c.first)] >= 0; });
    if (!presente) continue;
    if (sp.composants.size() == 1 && sp.nu_h == 0 && sp.nu_eau == 0 &&
        sp.nom == nom_maitre(static_cast<Composant>(sp.composants[0].first)))
      maitre_[static_cast<size_t>(sp.composants[0].first)] = static_cast<int>(actives_.size());
    actives_.push_back(static_cast<int>(s));
  }
  for (int c : composants_)
    if (maitre_[static_cast<size_t>(c)] < 0) return false;  // a base without the master
  const size_t n = actives_.size();
  ln_gamma_.assign(n, 0);
  pente_gamma_.assign(n, 0);
  m_.assign(n, 0);
  return true;
}

// A first guess from the species made of one master alone (its hydrolysis or
// protonation), with activity coefficients of 1.
void ModelePaires::depart() {
  const size_t nc = composants_.size();
  std::vector<double> somme(nc, 0.0);
  const auto& especes = base_.especes();
  for (int s : actives_) {
    const EspeceModele& sp = especes[static_cast<size_t>(s)];
    if (sp.composants.size() != 1 || sp.composants[0].second != 1) continue;
    const int c = sp.composants[0].first;
    const size_t i = static_cast<size_t>(rang_[static_cast<size_t>(c)]);
    const double poids = c == static_cast<int>(Composant::co3) ? sp.alcalinite : 1.0;
    somme[i] += poids * std::exp(log_k_[static_cast<size_t>(s)] + sp.nu_h * ln_ah_);
  }
  u_.assign(nc, 0);
  for (size_t i = 0; i < nc; ++i)
    u_[i] = std::log(cible_[i] / (somme[i] > 0 ? somme[i] : 1.0));
  ln_aw_ = 0;
  std::fill(ln_gamma_.begin(), ln_gamma_.end(), 0.0);
  calculer_especes();
  force_ionique_ = 0;
  for (size_t k = 0; k < actives_.size(); ++k) {
    const int z = especes[static_cast<size_t>(actives_[k])].charge;
    force_ionique_ += 0.5 * z * z * m_[k];
  }
  coefficients_activite();
}

void ModelePaires::calculer_especes() {
  const auto& especes = base_.especes();
  for (size_t k = 0; k < actives_.size(); ++k) {
    const size_t s = static_cast<size_t>(actives_[k]);
    const EspeceModele& sp = especes[s];
    double ln_m = log_k_[s] + sp.nu_h * ln_ah_ + sp.nu_eau * ln_aw_ - ln_gamma_[k];
    for (const auto& [c, nu] : sp.composants) {
      const size_t i = static_cast<size_t>(rang_[static_cast<size_t>(c)]);
      ln_m += nu * (u_[i] + ln_gamma_[static_cast<size_t>(maitre_[static_cast<size_t>(c)])]);
    }
    m_[k] = std::exp(ln_m);
  }
}

// The activity coefficients, their slopes in I and the activity of water at
// the current ionic strength.
void ModelePaires::coefficients_activite() {
  const double i = force_ionique_, ri = std::sqrt(i);
  const auto& especes = base_.especes();
  double somme_m = 0;
  for (size_t k = 0; k < actives_.size(); ++k) {
    const EspeceModele& sp = especes[static_cast<size_t>(actives_[k])];
    const double az2 = dh_.a * static_cast<double>(sp.charge) * sp.charge;
    double lg = 0, pente = 0;
    switch (sp.loi.forme) {
      case LoiActivite::Forme::wateq: {
        const double d = 1 + dh_.b * sp.loi.a * ri;
        lg = -az2 * ri / d + sp.loi.b * i;
        pente = (ri > 0 ? -az2 / (2 * ri * d * d) : 0) + sp.loi.b;
        break;
      }
      case LoiActivite::Forme::davies:
        lg = -az2 * (ri / (1 + ri) - 0.3 * i);
        pente = ri > 0 ? -az2 * (1 / (2 * ri * (1 + ri) * (1 + ri)) - 0.3) : 0;
        break;
      case LoiActivite::Forme::neutre:
        lg = 0.1 * i;
        pente = 0.1;
        break;
    }
    ln_gamma_[k] = ln10 * lg;
    pente_gamma_[k] = ln10 * pente;
    somme_m += m_[k];
  }
  ln_aw_ = std::log(std::max(1e-3, 1 - 0.017 * somme_m));
}

double ModelePaires::ecart_relatif() const {
  double pire = 0;
  for (size_t i = 0; i < composants_.size(); ++i)
    pire = std::max(pire, std::abs(residu_[i]) / (echelle_[i] > 0 ? echelle_[i] : cible_[i]));
  return pire;
}

// The residuals and the Jacobian at the current molalities; the unknowns are
// the logarithms of the free masters and, last, the ionic strength itself (its
// equation I = ½ Σ z² m), so that the activity coefficients move with the step.
// False when the step cannot be taken.
bool ModelePaires::pas_newton(bool& converge) {
  const size_t n = composants_.size(), n1 = n + 1;
  const auto& especes = base_.especes();
  residu_.assign(n1, 0);
  echelle_.assign(n, 0);
  jacobien_.assign(n1 * n1, 0);
  for (size_t i = 0; i < n; ++i) residu_[i] = -cible_[i];
  residu_[n] = -force_ionique_;
  const size_t co3 = static_cast<size_t>(Composant::co3);
  double echelle_i = 0;
  for (size_t k = 0; k < actives_.size(); ++k) {
    const EspeceModele& sp = especes[static_cast<size_t>(actives_[k])];
    const double m = m_[k];
    // d ln m / d I through the coefficients of the species and of its masters.
    double d_ln_m = -pente_gamma_[k];
    for (const auto& [c, nu] : sp.composants)
      d_ln_m += nu * pente_gamma_[static_cast<size_t>(maitre_[static_cast<size_t>(c)])];
    auto ligne = [&](size_t i, double w) {
      residu_[i] += w * m;
      if (i < n) echelle_[i] += std::abs(w) * m;
      for (const auto& [d, nu] : sp.composants)
        jacobien_[i * n1 + static_cast<size_t>(rang_[static_cast<size_t>(d)])] += w * nu * m;
      jacobien_[i * n1 + n] += w * d_ln_m * m;
    };
    for (const auto& [c, nu] : sp.composants)
      if (static_cast<size_t>(c) != co3) ligne(static_cast<size_t>(rang_[static_cast<size_t>(c)]), nu);
    if (rang_[co3] >= 0 && sp.alcalinite != 0) ligne(static_cast<size_t>(rang_[co3]), sp.alcalinite);
    if (sp.charge != 0) {
      const double w = 0.5 * sp.charge * sp.charge;
      ligne(n, w);
      echelle_i += w * m;
    }
  }
  jacobien_[n * n1 + n] -= 1;
  converge = ecart_relatif() < tolerance_masse &&
             std::abs(residu_[n]) <= tolerance_force_ionique * echelle_i;
  if (converge) return true;
  std::vector<double>& pas = pas_;
  pas.assign(residu_.begin(), residu_.end());
  for (double& p : pas) p = -p;
  if (!resoudre_lineaire(jacobien_, pas, static_cast<int>(n1))) return false;
  double plus_grand = 0;
  for (size_t i = 0; i < n; ++i) plus_grand = std::max(plus_grand, std::abs(pas[i]));
  if (!std::isfinite(plus_grand) || !std::isfinite(pas[n])) return false;
  const double f = plus_grand > pas_maximum ? pas_maximum / plus_grand : 1.0;
  for (size_t i = 0; i < n; ++i) u_[i] += f * pas[i];
  // The ionic strength stays positive: at most a tenfold fall a step.
  force_ionique_ = std::max(force_ionique_ + f * pas[n], force_ionique_ / 10);
  return true;
}

void ModelePaires::resoudre(const EntreePaires& e, ResultatPaires& r) {
  r.converge = false;
  r.iterations = 0;
  const size_t ns = base_.especes().size();
  r.molalites.assign(ns, 0.0);
  r.log_gammas.assign(ns, 0.0);
  if (!preparer(e)) return;
  depart();
  bool converge = false;
  for (int it = 1; it <= iterations_maximum && !converge; ++it) {
    calculer_especes();
    if (!pas_newton(converge)) return;
    r.iterations = it;
    if (!converge) coefficients_activite();
  }
  double somme = 0;
  for (double m : m_) somme += m;
  // More solutes than water can hold is no solution.
  if (!converge || !(somme <= molalite_maximum)) return;
  r.converge = true;
  r.force_ionique = force_ionique_;
  r.activite_eau = std::exp(ln_aw_);
  for (size_t k = 0; k < actives_.size(); ++k) {
    const size_t s = static_cast<size_t>(actives_[k]);
    r.molalites[s] = m_[k];
    r.log_gammas[s] = ln_gamma_[k] / ln10;
  }
}

}  // namespace ionaris
