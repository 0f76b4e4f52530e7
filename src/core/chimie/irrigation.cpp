// SAR, Na %, ESP and the irrigation classes.
#include "core/chimie/irrigation.h"

#include <cmath>

namespace ionaris {

// Rates the sodium and salinity hazard of a water from its meq/L values. The sodium adsorption
// ratio leads to the exchangeable sodium percentage through a linear ratio, while the class
// functions take plain numbers that a caller has computed beforehand. The negative sentinels given
// for uncomputable values fail the range tests of the Riverside and Wilcox classes, which then
// answer with an empty string or no value. No state is kept between calls.
double sar(const IonsIrrigation& m) {
  const double moitie = (m.ca + m.mg) * 0.5;
  // The negated test also turns away NaN, which a plain "moitie <= 0" would let through to the
  // root.
  if (!(moitie > 0)) return sar_non_calculable;
  return m.na / std::sqrt(moitie);
}

double pourcentage_sodium(const IonsIrrigation& m) {
  const double somme = m.ca + m.mg + m.na + m.k;
  if (!(somme > 0)) return pourcentage_non_calculable;
  return 100 * (m.na + m.k) / somme;
}

double rapport_echange_sodium(double s) { return 0.01475 * s - 0.0126; }

double esp(const IonsIrrigation& m) {
  if (!((m.ca + m.mg) * 0.5 > 0)) return pourcentage_non_calculable;
  return esp_depuis_sar(sar(m));
}

double esp_depuis_sar(double s) {
  const double v = rapport_echange_sodium(s);
  // 100 ÷ (1 ÷ v + 1) written as 100 v ÷ (1 + v): the same value, and at v = 0
  // the limit 0 instead of a division by zero.
  // 1 ÷ v + 1 = 0 (v = -1, a negative SAR) would divide by zero as well.
  if (v == 0) return 0;
  // Refuses v from -1 up to 0. SAR 10 gives v = 0.1349 and an ESP of about 11.9.
  if (1 / v + 1 <= 0) return pourcentage_non_calculable;
  return 100 * v / (1 + v);
}

double DroiteLog::en(double x) const {
  // t is 0 at x1 and 1 at x2. The first sodium line, halfway in logarithm at about 707, gives
  // 6.25.
  const double t = std::log10(x / x1) / std::log10(x2 / x1);
  return y1 + (y2 - y1) * t;
}

int classe_salinite(double conductivite) {
  int c = 1;
  // Counts the limits reached: 750 passes 250 and 750, hence class 3.
  for (double limite : limites_salinite)
    if (conductivite >= limite) ++c;
  return c;
}

int classe_sodium(double conductivite, double s) {
  int c = 1;
  for (const DroiteLog& d : limites_sodium)
    if (s >= d.en(conductivite)) ++c;
  return c;
}

std::string classe_riverside(double conductivite, double s) {
  if (!(conductivite > 0) || !(s >= 0)) return {};
  return "C" + std::to_string(classe_salinite(conductivite)) + "-S" +
         std::to_string(classe_sodium(conductivite, s));
}

double ordonnee(std::span<const PointClasse> ligne, double x) {
  if (ligne.size() < 2) return ligne.empty() ? 0 : ligne[0].y;
  // The segment holding x, or the end one nearest to it.
  size_t i = 1;
  // The top Wilcox line is stored from 2978 down to 0, so the search must follow either direction.
  const bool croissante = ligne.back().x > ligne.front().x;
  while (i + 1 < ligne.size() && (croissante ? x > ligne[i].x : x < ligne[i].x)) ++i;
  const PointClasse& a = ligne[i - 1];
  const PointClasse& b = ligne[i];
  if (x == b.x) return b.y;  // a vertex is on the line exactly
  if (x == a.x) return a.y;
  return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

std::optional<ClasseWilcox> classe_wilcox(double conductivite, double na) {
  if (!(conductivite > 0) || !(na >= 0)) return std::nullopt;
  const double x = conductivite;
  // Worst class first: each later test relies on the earlier ones having failed.
  if (x >= wilcox_verticales[2].x || na >= ordonnee(wilcox_ligne_haute, x)) return ClasseWilcox::mauvaise;
  if (x >= wilcox_verticales[1].x || na >= ordonnee(wilcox_courbe_haute, x)) return ClasseWilcox::mediocre;
  if (na >= ordonnee(wilcox_courbe_basse, x)) return ClasseWilcox::admissible;
  if (x >= wilcox_verticales[0].x) return ClasseWilcox::bonne;
  return ClasseWilcox::excellente;
}

const char* texte_classe_wilcox(ClasseWilcox c) {
  switch (c) {
    case ClasseWilcox::excellente: return "Excellente";
    case ClasseWilcox::bonne: return "Bonne";
    case ClasseWilcox::admissible: return "Admissible";
    case ClasseWilcox::mediocre: return "Médiocre";
    case ClasseWilcox::mauvaise: return "Mauvaise";
  }
  return "";
}

}  // namespace ionaris
