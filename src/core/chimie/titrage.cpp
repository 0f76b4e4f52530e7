#include "core/chimie/titrage.h"

#include <cmath>

#include "core/base/cellules.h"

namespace ionaris {

namespace {

// Beyond this many steps a curve is no longer a picture but a wait.
constexpr int resolution_maximale = 1000000;
// The starting-pH search gives up past this base volume (mL).
constexpr double volume_depart_maximal = 500.0;

double volume_depuis_base(const ReglagesTitrage& r, double v) { return r.vs + v; }

}  // namespace

SystemeAcide SystemeAcide::depuis(const ReglagesTitrage& r) {
  // The checked boxes fill the slots in order; an empty slot holds pK 20.
  std::array<double, 3> pk{20.0, 20.0, 20.0};
  int n = 0;
  for (int i = 0; i < 3; ++i)
    if (r.pka_actif[i]) pk[n++] = r.pka[i];
  SystemeAcide s;
  s.nb_constantes = n;
  s.k1 = std::pow(10.0, -pk[0]);
  s.k2 = std::pow(10.0, -pk[1]);
  s.k3 = std::pow(10.0, -pk[2]);
  if (r.activite) {
    const auto& g = r.gamma;
    if (g[1] != 0) s.k1 *= g[0] / g[1];
    if (g[2] != 0) s.k2 *= g[1] / g[2];
    if (g[3] != 0) s.k3 *= g[2] / g[3];
  }
  return s;
}

double SystemeAcide::protons_liberes(double h) const {
  const double a = k1 / h, b = a * k2 / h, c = b * k3 / h;
  return (a + 2 * b + 3 * c) / (1 + a + b + c);
}

std::array<double, 4> SystemeAcide::fractions(double h) const {
  const double fa = 1.0 / (1 + k1 / h + k1 * k2 / (h * h) + k1 * k2 * k3 / (h * h * h));
  const double fb = k1 * fa / h;
  const double fc = k2 * fb / h;
  const double fd = k3 * fc / h;
  return {fa, fb, fc, fd};
}

namespace {

constexpr double ln10 = 2.302585092994045684;

double h_de(double ph) { return std::exp(-ph * ln10); }

// The balance and its derivative with respect to the pH.
struct Bilan {
  double f, df;
};

Bilan bilan_et_pente(const SystemeAcide& s, double acide, EtatSolution e, double ph) {
  const double h = h_de(ph);
  const double a = s.k1 / h, b = a * s.k2 / h, c = b * s.k3 / h;
  const double n = a + 2 * b + 3 * c, d = 1 + a + b + c;
  const double dn = -(a + 4 * b + 9 * c) / h, dd = -(a + 2 * b + 3 * c) / h;
  const double f = h - s.kw / h + (e.base_nette - n / d * acide) / e.volume_total;
  const double df_dh = 1 + s.kw / (h * h) - acide / e.volume_total * (dn * d - n * dd) / (d * d);
  return {f, df_dh * (-ln10 * h)};
}

}  // namespace

double bilan_charges(const SystemeAcide& s, const ReglagesTitrage& r, EtatSolution e, double ph) {
  return bilan_et_pente(s, r.c0 * r.vs, e, ph).f;
}

std::optional<double> ph_equilibre(const SystemeAcide& s, const ReglagesTitrage& r, EtatSolution e,
                                   double depart) {
  if (!(e.volume_total > 0)) return std::nullopt;
  const double acide = r.c0 * r.vs;
  // The balance falls as the pH rises: keep `bas` where it is positive and
  // `haut` where it is negative, and check that 0 and 14 enclose the root.
  double bas = 0.0, haut = 14.0;
  const double f_bas = bilan_et_pente(s, acide, e, bas).f;
  const double f_haut = bilan_et_pente(s, acide, e, haut).f;
  if (!std::isfinite(f_bas) || !std::isfinite(f_haut) || f_bas * f_haut > 0) return std::nullopt;
  if (f_bas == 0) return bas;
  if (f_haut == 0) return haut;
  const bool croissant = f_bas < 0;  // only with an odd set of constants
  double x = (depart > bas && depart < haut) ? depart : 7.0;
  // Newton's steps, kept inside the bracket by bisection, to 1e-9 in pH.
  for (int i = 0; i < 200 && haut - bas >= 1e-9; ++i) {
    const Bilan b = bilan_et_pente(s, acide, e, x);
    if (b.f == 0) return x;
    if ((b.f > 0) != croissant)
      bas = x;
    else
      haut = x;
    double suivant = x - b.f / b.df;
    if (!(suivant > bas && suivant < haut)) suivant = (bas + haut) / 2;
    const double pas = std::fabs(suivant - x);
    x = suivant;
    if (pas < 1e-11) break;
  }
  return x;
}

EtatSolution etat_apres_ajout(const ReglagesTitrage& r, double v_depart, double v) {
  // The sample first takes v_depart mL of base; the acid then added counts as
  // negative base, and every added millilitre grows the volume.
  if (r.reactif_acide) return {(v_depart - v) * r.cr, r.vs + v_depart + v};
  return {v * r.cr, volume_depuis_base(r, v)};
}

int verifier_reglages_titrage(const ReglagesTitrage& r) {
  if (r.resolution <= 0 || r.resolution > resolution_maximale) return titrage_resolution_refusee;
  if (!(r.v_max > r.v_min) || !std::isfinite(r.v_max - r.v_min)) return titrage_volumes_refuses;
  return 0;
}

namespace {

double volume_de_depart(const SystemeAcide& s, const ReglagesTitrage& r, double dv) {
  if (!r.ph_initial_actif) return 0.0;
  double v = 0.0, ph = -1.0;
  for (long i = 0; v < volume_depart_maximal && ph < r.ph_initial; ++i) {
    v = static_cast<double>(i) * dv;
    if (auto p = ph_equilibre(s, r, {v * r.cr, volume_depuis_base(r, v)}, ph)) ph = *p;
    v = static_cast<double>(i + 1) * dv;
  }
  return v;
}

// [H+] times the volume of the solution, as a share of the sample's acid and
// scaled so that it reads on the pH axis.
double quantite_gran(const ReglagesTitrage& r, double h, double volume_total) {
  const double acide = r.c0 * r.vs;
  return h * volume_total * 20.0 / (acide > 0 ? acide : 1.0);
}

void noter_equivalence(CourbeTitrage& c, double volume, double ph) {
  auto& e = c.equivalences;
  if (e.empty() || (e.size() < 3 && std::fabs(ph - e.back().ph) > 1)) e.push_back({volume, ph});
}

}  // namespace

CourbeTitrage calculer_titrage(const ReglagesTitrage& r) {
  CourbeTitrage c;
  c.erreur = verifier_reglages_titrage(r);
  if (c.erreur) return c;
  const SystemeAcide s = SystemeAcide::depuis(r);
  c.dv = (r.v_max - r.v_min) / r.resolution;
  c.v_depart = volume_de_depart(s, r, c.dv);
  const double decalage = r.reactif_acide ? 0.0 : c.v_depart;
  c.v_min = r.v_min + decalage;
  c.v_max = r.v_max + decalage;
  c.points.reserve(static_cast<size_t>(r.resolution) + 1);

  double ph_prec = 7.0, pente_prec = 0.0, courbure_prec = 0.0;
  bool premier = true;
  for (int i = 0; i <= r.resolution && ph_prec > 0.1 && ph_prec < 13.9; ++i) {
    PointTitrage p;
    p.v = c.v_min + i * c.dv;
    p.volume_ajoute = p.v - decalage;
    const EtatSolution e = etat_apres_ajout(r, c.v_depart, p.v);
    auto ph = ph_equilibre(s, r, e, ph_prec);
    if (!ph) {
      c.volumes_sans_solution.push_back(p.volume_ajoute);
      continue;
    }
    p.ph = *ph;
    const double h = std::pow(10.0, -p.ph);
    if (!premier) {
      p.pente = (p.ph - ph_prec) / c.dv;
      p.courbure = (p.pente - pente_prec) / c.dv;
      // An end point is where the curve is steepest: its slope grew until the
      // last step and now falls off, so the steepest step was the one before,
      // between the last two points.
      if (courbure_prec * pente_prec > 0 && p.courbure * pente_prec < -1e-6 &&
          p.volume_ajoute > 1.5) {
        const PointTitrage& a = c.points[c.points.size() - 2];
        const PointTitrage& b = c.points.back();
        noter_equivalence(c, (a.volume_ajoute + b.volume_ajoute) / 2, (a.ph + b.ph) / 2);
      }
    }
    p.gran = quantite_gran(r, h, e.volume_total);
    p.fractions = s.fractions(h);
    c.points.push_back(p);
    ph_prec = p.ph;
    pente_prec = p.pente;
    courbure_prec = p.courbure;
    premier = false;
  }
  return c;
}

std::optional<double> ph_au_volume_ajoute(const ReglagesTitrage& r, double v_depart,
                                          double volume_ajoute) {
  const SystemeAcide s = SystemeAcide::depuis(r);
  const double v = r.reactif_acide ? volume_ajoute : volume_ajoute + v_depart;
  return ph_equilibre(s, r, etat_apres_ajout(r, v_depart, v));
}

std::string texte_titrage(const CourbeTitrage& c, const SystemeAcide& s, char sep) {
  const int especes = s.nb_constantes + 1 < 2 ? 2 : s.nb_constantes + 1;
  std::string t = "v(mL)\tpH\tA\tB";
  if (especes > 2) t += "\tC";
  if (especes > 3) t += "\tD";
  t += '\n';
  for (const auto& p : c.points) {
    t += FormatFloat("0.0000", p.volume_ajoute, sep);
    t += '\t';
    t += FormatFloat("0.0000", p.ph, sep);
    for (int k = 0; k < especes; ++k) {
      t += '\t';
      t += FormatFloat("0.000000", p.fractions[k], sep);
    }
    t += '\n';
  }
  return t;
}

}  // namespace ionaris
