// The titration curve against the charge balance solved independently here (as
// a polynomial in [H+], by Newton's method on a bracket), and the refusals.

#include "core/chimie/titrage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ionaris {
namespace {

// Charge balance of a solution holding the acid system at `c` mol/L in total and
// a strong base excess `b` mol/L (negative: strong acid), written as the
// function of h it is, with its derivative, so that Newton can polish a root
// found on a coarse scan. Independent of the code under test.
struct Solution {
  std::vector<double> k;  // the acidity constants in use
  double c = 0, b = 0, kw = 1e-14;

  double bilan(double h) const {
    // protons released per acid molecule
    double num = 0, den = 1, prod = 1;
    for (size_t i = 0; i < k.size(); ++i) {
      prod *= k[i] / h;
      num += static_cast<double>(i + 1) * prod;
      den += prod;
    }
    return h - kw / h + b - c * num / den;
  }
  double ph() const {
    // scan in pH by 0.01 for a sign change, then refine by secant steps in h
    double lo = 0, hi = 0;
    for (double p = 0; p < 14; p += 0.01) {
      double f1 = bilan(std::pow(10.0, -p)), f2 = bilan(std::pow(10.0, -(p + 0.01)));
      if (f1 * f2 <= 0) {
        lo = std::pow(10.0, -p);
        hi = std::pow(10.0, -(p + 0.01));
        break;
      }
    }
    for (int i = 0; i < 200 && std::fabs(lo - hi) > 1e-16 * lo; ++i) {
      double m = std::sqrt(lo * hi);
      if (bilan(m) * bilan(lo) > 0)
        lo = m;
      else
        hi = m;
    }
    return -std::log10(std::sqrt(lo * hi));
  }
};

ReglagesTitrage base_sur_acide(std::array<bool, 3> actifs, std::array<double, 3> pka) {
  ReglagesTitrage r;
  r.c0 = 0.1;
  r.cr = 0.1;
  r.vs = 50;
  r.ph_initial_actif = false;
  r.reactif_acide = false;
  r.pka_actif = actifs;
  r.pka = pka;
  r.v_min = 0;
  r.v_max = 120;
  r.resolution = 1200;  // 0.1 mL a step
  return r;
}

double ph_attendu(const ReglagesTitrage& r, double base_mmol, double volume_total) {
  Solution s;
  const SystemeAcide sys = SystemeAcide::depuis(r);
  for (int i = 0; i < sys.nb_constantes; ++i) s.k.push_back(i == 0 ? sys.k1 : i == 1 ? sys.k2 : sys.k3);
  s.c = r.c0 * r.vs / volume_total;
  s.b = base_mmol / volume_total;
  return s.ph();
}

// Where the independent curve is steepest within 2 mL of `pres`, to 0.005 mL.
double volume_plus_raide(const ReglagesTitrage& r, double pres) {
  double meilleur = pres, pente_max = 0;
  for (double v = pres - 2; v <= pres + 2; v += 0.005) {
    const double a = ph_attendu(r, v * r.cr, r.vs + v);
    const double b = ph_attendu(r, (v + 0.005) * r.cr, r.vs + v + 0.005);
    if (std::fabs(b - a) > pente_max) {
      pente_max = std::fabs(b - a);
      meilleur = v + 0.0025;
    }
  }
  return meilleur;
}

const PointTitrage* point_a(const CourbeTitrage& c, double volume) {
  for (const auto& p : c.points)
    if (std::fabs(p.volume_ajoute - volume) < 1e-6) return &p;
  return nullptr;
}

struct CasCourbe {
  const char* nom;
  std::array<bool, 3> actifs;
  std::array<double, 3> pka;
  bool activite;
  std::vector<double> equivalences;  // mL
};

class CourbeBase : public ::testing::TestWithParam<CasCourbe> {};

TEST_P(CourbeBase, PhEtEquivalencesSuiventLeBilanDesCharges) {
  const CasCourbe& cas = GetParam();
  ReglagesTitrage r = base_sur_acide(cas.actifs, cas.pka);
  r.activite = cas.activite;
  const CourbeTitrage c = calculer_titrage(r);
  ASSERT_EQ(c.erreur, 0);
  ASSERT_FALSE(c.points.empty());
  EXPECT_DOUBLE_EQ(c.points.front().volume_ajoute, 0.0);  // no step skipped
  for (double v : {0.0, 5.0, 25.0, 49.0, 50.0, 51.0, 75.0, 99.0, 100.0, 101.0, 119.0}) {
    const PointTitrage* p = point_a(c, v);
    ASSERT_NE(p, nullptr) << v;
    EXPECT_NEAR(p->ph, ph_attendu(r, v * r.cr, r.vs + v), 0.01) << cas.nom << " at " << v << " mL";
  }
  // End points: within one step of where the independent curve is steepest,
  // and close to the stoichiometric volumes.
  ASSERT_EQ(c.equivalences.size(), cas.equivalences.size()) << cas.nom;
  for (size_t i = 0; i < cas.equivalences.size(); ++i) {
    const double v = c.equivalences[i].volume_ajoute;
    EXPECT_NEAR(v, volume_plus_raide(r, cas.equivalences[i]), c.dv + 1e-9) << cas.nom;
    EXPECT_NEAR(v, cas.equivalences[i], 0.5) << cas.nom;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Acides, CourbeBase,
    ::testing::Values(
        CasCourbe{"acetique", {true, false, false}, {4.76, 0, 0}, false, {50.0}},
        CasCourbe{"acetique_activite", {true, false, false}, {4.76, 0, 0}, true, {50.0}},
        CasCourbe{"diprotique", {true, true, false}, {4.0, 9.0, 0}, false, {50.0, 100.0}},
        CasCourbe{"diprotique_activite", {true, true, false}, {4.0, 9.0, 0}, true, {50.0, 100.0}}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Titrage, AcideAjouteGrossitLeVolume) {
  // Default carbonate sample brought to pH 7.85 with base, then titrated with
  // acid: every added millilitre counts in the volume of the solution.
  ReglagesTitrage r;
  const CourbeTitrage c = calculer_titrage(r);
  ASSERT_EQ(c.erreur, 0);
  ASSERT_GT(c.v_depart, 0);
  ASSERT_GT(c.points.size(), 10u);
  EXPECT_GT(c.points.front().ph, 7.85);
  EXPECT_LT(c.points.front().ph, 7.95);
  for (double v : {1.0, 5.0, 10.0, 15.0}) {
    const PointTitrage* p = point_a(c, v);
    ASSERT_NE(p, nullptr) << v;
    EXPECT_NEAR(p->ph, ph_attendu(r, (c.v_depart - v) * r.cr, r.vs + c.v_depart + v), 0.01) << v;
  }
  // the curve crosses the pKa 6.35 level on its way down
  bool dessus = false, dessous = false;
  for (const auto& p : c.points) (p.ph > 6.35 ? dessus : dessous) = true;
  EXPECT_TRUE(dessus && dessous);
  // its end point: HCO3- turned to CO2 where the acid equals the base given first
  ASSERT_FALSE(c.equivalences.empty());
  EXPECT_NEAR(c.equivalences.front().volume_ajoute, c.v_depart, 2 * c.dv + 0.35);
}

TEST(Titrage, SansConstanteEauPure) {
  // Nothing but the strong base in water: pH from the excess alone.
  ReglagesTitrage r = base_sur_acide({false, false, false}, {0, 0, 0});
  r.c0 = 0.1;
  const CourbeTitrage c = calculer_titrage(r);
  const PointTitrage* p = point_a(c, 10.0);
  ASSERT_NE(p, nullptr);
  EXPECT_NEAR(p->ph, 14 + std::log10(10.0 * 0.1 / 60.0), 0.01);
}

TEST(Titrage, GranEstHFoisLeVolumeTotal) {
  ReglagesTitrage r = base_sur_acide({true, false, false}, {4.76, 0, 0});
  const CourbeTitrage c = calculer_titrage(r);
  const PointTitrage* p = point_a(c, 20.0);
  ASSERT_NE(p, nullptr);
  const double h = std::pow(10.0, -p->ph);
  EXPECT_NEAR(p->gran, h * (r.vs + 20.0) * 20.0 / (r.c0 * r.vs), 1e-12);
}

TEST(Titrage, ReglagesRefuses) {
  struct Cas {
    int resolution;
    double v_min, v_max;
    int attendu;
  };
  for (Cas cas : {Cas{0, 0, 50, titrage_resolution_refusee}, Cas{-5, 0, 50, titrage_resolution_refusee},
                  Cas{1000, 50, 50, titrage_volumes_refuses}, Cas{1000, 60, 10, titrage_volumes_refuses},
                  Cas{1000, 0, 50, 0}}) {
    ReglagesTitrage r;
    r.resolution = cas.resolution;
    r.v_min = cas.v_min;
    r.v_max = cas.v_max;
    const CourbeTitrage c = calculer_titrage(r);
    EXPECT_EQ(c.erreur, cas.attendu) << cas.resolution << " " << cas.v_min << " " << cas.v_max;
    if (cas.attendu) {
      EXPECT_TRUE(c.points.empty());
    }
  }
}

TEST(Titrage, VolumeNulSansSolutionEstSignale) {
  // No sample and no reagent yet: no solution at the first step, reported, not
  // drawn at pH 14; the following steps are computed.
  ReglagesTitrage r = base_sur_acide({true, false, false}, {4.76, 0, 0});
  r.vs = 0;
  r.c0 = 0;
  const CourbeTitrage c = calculer_titrage(r);
  ASSERT_EQ(c.volumes_sans_solution.size(), 1u);
  EXPECT_DOUBLE_EQ(c.volumes_sans_solution[0], 0.0);
  ASSERT_FALSE(c.points.empty());
  EXPECT_GT(c.points.front().volume_ajoute, 0.0);
  for (const auto& p : c.points) EXPECT_TRUE(std::isfinite(p.ph));
}

TEST(Titrage, FractionsFontUnTout) {
  SystemeAcide s = SystemeAcide::depuis(base_sur_acide({true, true, true}, {3, 7, 11}));
  for (double ph : {1.0, 5.0, 7.0, 9.0, 13.0}) {
    auto f = s.fractions(std::pow(10.0, -ph));
    EXPECT_NEAR(f[0] + f[1] + f[2] + f[3], 1.0, 1e-12);
  }
  auto f = s.fractions(1e-7);  // pH = pKa2: B and C alike
  EXPECT_NEAR(f[1], f[2], 1e-6);
}

TEST(Titrage, TexteUneLigneParPas) {
  ReglagesTitrage r = base_sur_acide({true, false, false}, {4.76, 0, 0});
  r.resolution = 4;
  r.v_max = 40;
  const CourbeTitrage c = calculer_titrage(r);
  const std::string t = texte_titrage(c, SystemeAcide::depuis(r), '.');
  EXPECT_EQ(t.substr(0, t.find('\n')), "v(mL)\tpH\tA\tB");
  EXPECT_NE(t.find("\n10.0000\t"), std::string::npos);
  size_t lignes = 0;
  for (char ch : t) lignes += ch == '\n';
  EXPECT_EQ(lignes, c.points.size() + 1);
  EXPECT_EQ(c.points.size(), 5u);
}

}  // namespace
}  // namespace ionaris
