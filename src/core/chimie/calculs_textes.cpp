// The small texts and rules of one row: balance, conductivity difference,
// re-measure hint, the calcium factor, and the random numbers of the BCa model.

#include <cmath>

#include "core/base/cellules.h"
#include "core/chimie/calculs.h"

namespace ionaris {

const std::vector<std::string>& items_choix_hco3() {
  static const std::vector<std::string> items = {
      "HCO3 = H+", "HCO3 = ka1 x CO2 / H+   (si CO2<>0)", "ne pas modifier", "HCO3 = 0",
      "HCO3 tel que Bal=0%"};
  return items;
}

const std::vector<std::string>& items_choix_al() {
  static const std::vector<std::string> items = {"Al 3+ = H+", "Al 3+ = 4 H+ Al(OH)4-",
                                                 "ne pas modifier", "Al 3+ = 0"};
  return items;
}

const std::vector<std::string>& items_groupes_bca() {
  static const std::vector<std::string> items = {
      "groupe 2        (TDS dessous                 la limite)",
      "groupe 2 et 3 (TDS dessous et dessus la limite)"};
  return items;
}

namespace {

// FormatFloat (debut + "0%", x) for the two percentages of every row, without
// printf: |x| rounded half to even as "%.0f" does, a minus only when that is
// not 0. Non-finite and huge values keep FormatFloat.
std::string pour_cent(const char* debut, double x, char sep) {
  const double arrondi = std::nearbyint(std::fabs(x));
  if (!(arrondi < 1e15)) return FormatFloat(std::string(debut) + "0%", x, sep);
  std::string t = debut;
  if (x < 0 && arrondi != 0) t += '-';
  t += std::to_string(static_cast<long long>(arrondi));
  t += '%';
  return t;
}

}  // namespace

std::string texte_balance(double balance, char sep) {
  if (balance > -0.5) return pour_cent("+", std::fabs(balance), sep);
  return pour_cent(" ", balance, sep);
}

std::string texte_ecart_conductivite(double ecart, char sep) {
  if (ecart > -0.5) return pour_cent("+", std::fabs(ecart), sep);
  return pour_cent("", ecart, sep);
}

double conductivite_a_tc(double somme_conductivite, double tc) {
  if (tc == 0) tc = 25;
  double c = somme_conductivite / (1 + 0.023 * (25 - tc));
  if (c > 40000) c = (c - 40000) / 1.5 + 40000;
  return c;
}

int decimales_conductivite(double c) {
  if (c < 1) return 3;
  if (c < 10) return 1;
  return 0;
}

std::string conseil_refaire(double balance, double ecart, const MeqConseil& m) {
  std::string conseil;
  if (std::fabs(balance) > 7)
    conseil = balance * ecart > 0 ? "+ cations" : "- anions";
  else if (std::fabs(ecart) >= 10)
    conseil = "tout +et-";
  else
    conseil = balance * ecart > 0 ? "+" : "-";
  // Each suspicion goes in front of what is already there.
  if (m.cl < m.no2) conseil = "? NO2 <=> Cl " + conseil;
  if (m.so4 < m.po4) conseil = "? PO4 <=> SO4 " + conseil;
  if (m.no3 < m.br) conseil = "? Br <=> NO3" + conseil;
  if (m.masse_no3 * m.no3 > 50) conseil = "? (H)NO3 >50" + conseil;
  if (m.na < m.k) conseil = "? Na <=> K " + conseil;
  if (m.ca < m.f) conseil = "? F et Ca  " + conseil;
  return conseil;
}

std::string texte_facteur_calcium(double f1, char sep) {
  if (!(f1 >= 0.1 && f1 <= 10)) return "-";
  std::string t = format_fixe(2, 1, f1, sep);
  if (t == "1,0") t = "1";
  return t;
}

GenerateurNormal::GenerateurNormal(std::uint64_t graine) : etat_(graine) {}

double GenerateurNormal::uniforme() {
  // SplitMix64: small, fast and the same sequence on every platform.
  std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

double GenerateurNormal::normal(double moyenne, double ecart_type) {
  if (reserve_pleine_) {
    reserve_pleine_ = false;
    return moyenne + ecart_type * reserve_;
  }
  double u, v, s;
  do {
    u = 2 * uniforme() - 1;
    v = 2 * uniforme() - 1;
    s = u * u + v * v;
  } while (s >= 1 || s == 0);
  const double f = std::sqrt(-2 * std::log(s) / s);
  reserve_ = v * f;
  reserve_pleine_ = true;
  return moyenne + ecart_type * u * f;
}

}  // namespace ionaris
