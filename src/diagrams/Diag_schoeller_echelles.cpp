// The Schoeller-Berkaloff scales: where they stand, their graduation, and where a
// water lands on each of them.
#include <cmath>
#include <cstdlib>

#include "core/base/MessageCatalogue.h"
#include "diagrams/Diag_schoeller.h"

namespace ionaris {

namespace {
// A little slack for values built as powers of ten.
constexpr double jeu = 1e-12;
double puissance(int w, int k) { return w * std::pow(10.0, k); }
}  // namespace

const std::vector<std::string>& items_couleur_schoeller() {
  static const std::vector<std::string> v{"couleur", "noir et blanc", "gris"};
  return v;
}

ModeCouleur couleur_schoeller(int indice) {
  if (indice == 1) return ModeCouleur::noir_blanc;
  if (indice == 2) return ModeCouleur::gris;
  return ModeCouleur::couleur;
}

const std::array<EchelleIon, nb_echelles_ions>& echelles_ions() {
  static const std::array<EchelleIon, nb_echelles_ions> e{{
      {140, "Ca", 0, {"Ca", ""}, 40.1 / 2},
      {220, "Mg", -10, {"Mg", ""}, 24.3 / 2},
      {300, "Na+K", -20, {"Na", "K"}, 23},
      {380, "Cl", 0, {"Cl", ""}, 35.5},
      {460, "SO4", -20, {"SO4", ""}, 96.1 / 2},
      {540, "HCO3+CO3", -40, {"HCO3", "CO3"}, 61},
      {620, "NO3", 0, {"NO3", ""}, 62},
  }};
  return e;
}

bool echelle_acceptable(double min, double max) {
  return std::isfinite(min) && std::isfinite(max) && min > 0 && max > min;
}

std::string message_echelle_refusee(const MessageCatalogue* m) {
  if (m) return m->message(1800);
  return "L'échelle demande 0 < Min. < Max. : l'échelle précédente est gardée.";
}

int decalage_schoeller(char mode) { return mode == mode_imprimante ? 150 : 0; }

int hauteur_log(double v, double lo, double hi, int d) {
  const double part = std::log10(v / lo) / std::log10(hi / lo);
  return (d + 980) - static_cast<int>(std::lround(part * 861));
}

std::string texte_decimal(int w, int k, char sep) {
  if (w == 0) return "0";
  while (w % 10 == 0) {
    w /= 10;
    ++k;
  }
  std::string chiffres = std::to_string(w);
  if (k >= 0) return chiffres + std::string(static_cast<size_t>(k), '0');
  const int n = static_cast<int>(chiffres.size());
  if (-k < n) return chiffres.substr(0, static_cast<size_t>(n + k)) + sep +
                     chiffres.substr(static_cast<size_t>(n + k));
  return std::string("0") + sep + std::string(static_cast<size_t>(-k - n), '0') + chiffres;
}

GraduationLog graduation_log(double lo, double hi, int d, char sep) {
  GraduationLog g;
  if (!echelle_acceptable(lo, hi)) return g;
  // The first j × 10^k strictly above the minimum.
  int f = 0, k = -9;
  for (int e = -9; e <= 10 && f == 0; ++e)
    for (int j = 1; j <= 10; ++j)
      if (puissance(j, e) > lo * (1 + jeu)) {
        f = j;
        k = e;
        break;
      }
  if (f == 0) return g;
  if (f == 10) {
    f = 1;
    ++k;
  }
  const int haut = d + 120;
  while (puissance(f, k) <= hi * (1 + jeu)) {
    g.majeurs.push_back({hauteur_log(puissance(f, k), lo, hi, d), texte_decimal(f, k, sep)});
    for (int w = f; w <= 9; ++w) {
      const int y = hauteur_log(puissance(w, k), lo, hi, d);
      if (y < haut - 1) break;
      g.mineurs.push_back({y, std::string()});
      g.dernier = GraduationLog::Trait{y, texte_decimal(w, k, sep)};
    }
    f = 1;
    ++k;
  }
  return g;
}

ColonnesSchoeller colonnes_schoeller(const AnalysisTable& table, const IonTable& ions) {
  ColonnesSchoeller c;
  for (int i = 0; i < nb_echelles_ions; ++i)
    for (int j = 0; j < 2; ++j) {
      const char* nom = echelles_ions()[static_cast<size_t>(i)].ions[j];
      if (*nom) c.ions[static_cast<size_t>(i)][static_cast<size_t>(j)] = colonne_ion(table, ions, nom);
    }
  return c;
}

ValeurEchelle valeur_echelle(const AnalysisTable& table, const ColonnesSchoeller& c, int echelle,
                             int ligne, const ReglagesSchoeller& r, char sep) {
  const EchelleIon& e = echelles_ions()[static_cast<size_t>(echelle)];
  const auto& ions = c.ions[static_cast<size_t>(echelle)];
  ValeurEchelle v;
  if (*e.ions[1]) {
    // Each ion by its own equivalent mass; the sum read on the scale's mg/L.
    v.meq = meq_l(table, ions[0], ligne, sep) + meq_l(table, ions[1], ligne, sep);
    v.valeur = v.meq * e.facteur;
  } else {
    v.valeur = mg_l(table, ions[0], ligne, sep);
    v.meq = v.valeur * ions[0].facteur;
  }
  if (v.valeur == 0 && r.vide && ions[0].charge != 0) {
    v.meq = r.vide_meq;
    v.valeur = r.vide_meq * ions[0].masse / std::abs(ions[0].charge);
  }
  return v;
}

}  // namespace ionaris
