// The coefficients of a formula, the most stable mineral at a point, the raster of
// stable minerals, the silica lines, the quantities of an analysis and the sort.

#include "core/chimie/korjinski.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "core/base/cellules.h"
#include "core/chimie/IonTable.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

// --- formulas --------------------------------------------------------------------------

double stoeckiometrie(std::string_view formule, std::string_view element) {
  if (element.empty()) return 0;
  const size_t p = formule.find(element);
  if (p == std::string_view::npos) return 0;
  size_t debut = p + element.size();
  const size_t parenthese = formule.find_first_of("()", debut);
  // The first parenthesis after the symbol tells whether it sits inside a group. In "Al2(OH)4", Al
  // meets "(" first and keeps the 2 right behind it, while O meets ")" and takes the 4 after the
  // group.
  if (parenthese != std::string_view::npos && formule[parenthese] == ')') debut = parenthese + 1;
  size_t fin = debut;
  while (fin < formule.size() &&
         (std::isdigit(static_cast<unsigned char>(formule[fin])) || formule[fin] == '.'))
    ++fin;
  // A symbol without digits counts once; 0 is kept for an element that is absent.
  if (fin == debut) return 1;
  return lire_nombre(formule.substr(debut, fin - debut), '.');
}

std::vector<Mineral> init_mineral(const GrilleTexte& table, char sep) {
  std::vector<Mineral> m;
  // Row 0 holds the headings, so minerals start at row 1. An empty table gives -1 here, which
  // skips the loop and is why the reserve below guards against a negative size.
  const int derniere = std::min(table.nb_lignes() - 1, nb_mineraux_max);
  m.reserve(static_cast<size_t>(derniere > 0 ? derniere : 0));
  for (int l = 1; l <= derniere; ++l) {
    Mineral r;
    // Unticked rows are stored as well, because entry i must stay tied to table row i + 1: the
    // stability search and the silica lines both derive row numbers from that position.
    r.pris = rogner(table.cellule(km_pris, l)) == "x";
    const std::string& f = table.cellule(km_formule, l);
    r.si = stoeckiometrie(f, "Si");
    r.al = stoeckiometrie(f, "Al");
    r.na = stoeckiometrie(f, "Na");
    r.k = stoeckiometrie(f, "K");
    r.ca = stoeckiometrie(f, "Ca");
    r.mg = stoeckiometrie(f, "Mg");
    // Relies on the log K columns following one another from km_lgk25 in temperature order.
    for (int t = 0; t < nb_temperatures_korjinski; ++t)
      r.log_k[static_cast<size_t>(t)] = lire_nombre(table.cellule(km_lgk25 + t, l), sep);
    m.push_back(r);
  }
  return m;
}

// --- the axes ---------------------------------------------------------------------------

const std::vector<std::string>& items_quantites() {
  static const std::vector<std::string> q = {"Log H4SiO4", "Log Na+/H+", "Log K+/H+",
                                             "Log Ca++/H+²", "Log Mg++/H+²"};
  return q;
}

Quantite quantite(int indice) {
  // An index outside the five quantities falls back to silica, so the result can always index the
  // array of values.
  if (indice < 0 || indice > 4) return Quantite::silice;
  return static_cast<Quantite>(indice);
}

namespace {

// Serves twice: as the value of a quantity that no axis sets, making its term negligible, and as
// the threshold an affinity must exceed for a mineral to count as stable.
constexpr double presque_rien = 1e-20;

struct Quantites {
  std::array<double, 5> v{presque_rien, presque_rien, presque_rien, presque_rien, presque_rien};
  double& operator[](Quantite q) { return v[static_cast<size_t>(q)]; }
};

// The affinities at one point; `axes` fixed, only (x, y) changes across a raster.
int plus_stable(const std::vector<Mineral>& m, int t, const Quantites& q) {
  const double s = q.v[0], n = q.v[1], k = q.v[2], c = q.v[3], mg = q.v[4];
  int meilleur = -1;
  double plus_grande = presque_rien;
  for (size_t i = 0; i < m.size(); ++i) {
    const Mineral& r = m[i];
    if (!r.pris) continue;
    const double log_q = r.si * s + r.na * n + r.k * k + r.ca * c + r.mg * mg;
    double affinite = log_q - r.log_k[static_cast<size_t>(t)];
    // Brings minerals to one aluminium so that they compare on the same basis: log Q 12 against
    // log K 6 with 2 Al gives 3, not 6. Without Al the affinity stays whole.
    if (r.al != 0) affinite /= r.al;
    // Strict comparison: on a tie the earlier mineral stays, and when no affinity is above the
    // threshold the result remains -1.
    if (affinite > plus_grande) {
      plus_grande = affinite;
      meilleur = static_cast<int>(i) + 1;
    }
  }
  return meilleur;
}

Quantites quantites_point(const AxesKorjinski& axes, double z, double y, double x) {
  Quantites q;
  // Should two axes name the same quantity, the last assignment wins, so z overrides y and y
  // overrides x.
  q[axes.x] = x;
  q[axes.y] = y;
  q[axes.z] = z;
  return q;
}

// An unknown temperature index becomes 0, the first log K column, which keeps the array access in
// range.
int temperature_valide(int t) { return t < 0 || t >= nb_temperatures_korjinski ? 0 : t; }

}  // namespace

int mineral_stable(const std::vector<Mineral>& m, const AxesKorjinski& axes, double z, double y,
                   double x) {
  return plus_stable(m, temperature_valide(axes.temperature), quantites_point(axes, z, y, x));
}

ChampsStabilite champs_stabilite(const std::vector<Mineral>& m, const AxesKorjinski& axes, double z,
                                 const Plage& x, const Plage& y, int resolution) {
  ChampsStabilite c;
  // At least one interval, since the steps below divide by it.
  c.resolution = resolution < 1 ? 1 : resolution;
  const int n = c.resolution;
  const int t = temperature_valide(axes.temperature);
  // Only the taking-part minerals are worth looking at, at every one of the points.
  std::vector<Mineral> pris;
  // Table row of each kept mineral, needed because filtering shifts positions. With rows 2 and 5
  // ticked, an answer of 2 from the search means lignes[1], that is row 5.
  std::vector<int> lignes;
  for (size_t i = 0; i < m.size(); ++i)
    if (m[i].pris) pris.push_back(m[i]), lignes.push_back(static_cast<int>(i) + 1);
  // n intervals need n + 1 points a side, both ends of the ranges included: a resolution of 2
  // stores 9 points.
  c.lignes.resize(static_cast<size_t>(n + 1) * static_cast<size_t>(n + 1));
  for (int j = 0; j <= n; ++j) {
    const double yj = y.mini + j * y.etendue() / n;
    for (int i = 0; i <= n; ++i) {
      const double xi = x.mini + i * x.etendue() / n;
      const int r = plus_stable(pris, t, quantites_point(axes, z, yj, xi));
      // Stored row by row with x running fastest: for n = 2, the point j = 1, i = 2 lands at index
      // 5.
      c.lignes[static_cast<size_t>(j * (n + 1) + i)] = r < 0 ? -1 : lignes[static_cast<size_t>(r - 1)];
    }
  }
  return c;
}

// --- the silica lines -------------------------------------------------------------------------

std::vector<LigneSilice> lignes_silice(const GrilleTexte& table, const std::vector<Mineral>& m,
                                       const AxesKorjinski& axes) {
  std::vector<LigneSilice> l;
  // The lines sit at a fixed silica value, so they have a place only when silica is on the x axis.
  if (axes.x != Quantite::silice) return l;
  const int t = temperature_valide(axes.temperature);
  bool quartz = false, amorphe = false;
  for (size_t i = 0; i < m.size(); ++i) {
    if (!m[i].pris) continue;
    const int ligne = static_cast<int>(i) + 1;
    const std::string nom = majuscules(table.cellule(km_nom, ligne));
    // For a mineral of one Si and no other counted element, the affinity is log H4SiO4 minus log
    // K, which crosses zero exactly at this x.
    const double x = m[i].log_k[static_cast<size_t>(t)];
    if (nom.find("QUARTZ") != std::string::npos) {
      // Only the first ticked quartz gives a line; the same holds for amorphous silica below.
      if (!quartz) l.push_back({ligne, x, false});
      quartz = true;
    } else if (nom.find("SILICE AMORPHE") != std::string::npos) {
      if (!amorphe) l.push_back({ligne, x, true});
      amorphe = true;
    }
  }
  return l;
}

// --- the waters ----------------------------------------------------------------------------------

ColonnesKorjinski ColonnesKorjinski::chercher(const AnalysisTable& table, const IonTable& ions) {
  ColonnesKorjinski c;
  c.si = table.indice_colonne_silencieux("SiO2");
  c.na = table.indice_colonne_silencieux("Na");
  c.k = table.indice_colonne_silencieux("K");
  c.ca = table.indice_colonne_silencieux("Ca");
  c.mg = table.indice_colonne_silencieux("Mg");
  c.ph = table.indice_colonne_silencieux("pH");
  c.m_si = ions.masse("SiO2");
  c.m_na = ions.masse("Na");
  c.m_k = ions.masse("K");
  c.m_ca = ions.masse("Ca");
  c.m_mg = ions.masse("Mg");
  return c;
}

namespace {

// mg/L to mol/L; 0 for a missing column or molar mass.
double mol_l(const AnalysisTable& table, int col, double masse, int ligne, char sep) {
  // Returning 0 lets callers treat a missing column like a zero concentration, and avoids dividing
  // by a zero mass.
  if (col < 0 || masse == 0) return 0;
  return lire_nombre(table.cellule(col, ligne), sep) / masse * 0.001;
}

}  // namespace

double valeur_quantite(const AnalysisTable& table, const ColonnesKorjinski& c, int ligne,
                       Quantite q, char sep) {
  if (q == Quantite::silice) {
    const double s = mol_l(table, c.si, c.m_si, ligne, sep);
    return s > 0 ? std::log10(s) : quantite_incalculable;
  }
  const std::string ph_texte = c.ph >= 0 ? table.cellule(c.ph, ligne) : std::string();
  // A missing column or a cell that is not a number falls back to pH 7.01, so the ratio can still
  // be computed.
  const double ph = est_nombre(ph_texte, sep) ? lire_nombre(ph_texte, sep) : 7.01;
  double m = 0, facteur = 1;
  switch (q) {
    case Quantite::sodium: m = mol_l(table, c.na, c.m_na, ligne, sep); break;
    case Quantite::potassium: m = mol_l(table, c.k, c.m_k, ligne, sep); break;
    // A divalent ion is divided by H+ squared, so pH counts twice. With 40 mg/L, a molar mass of
    // 40 and pH 7, the result is -3 + 14 = 11.
    case Quantite::calcium: m = mol_l(table, c.ca, c.m_ca, ligne, sep), facteur = 2; break;
    case Quantite::magnesium: m = mol_l(table, c.mg, c.m_mg, ligne, sep), facteur = 2; break;
    case Quantite::silice: break;
  }
  // A negative concentration has no logarithm either.
  if (m <= 0 || ph == 0) return quantite_incalculable;
  // Dividing by H+ amounts to adding pH in logarithms, as log H+ is -pH.
  return std::log10(m) + facteur * ph;
}

// --- sorting -------------------------------------------------------------------------------------

void trier(TableMineraux& t, int colonne, bool croissant, char sep) {
  const int n = t.nb_mineraux();
  if (colonne < 0 || colonne >= t.grille.nb_colonnes() || n < 2) return;
  // Colours are indexed by table row, slot 0 standing for the headings, so n minerals need n + 1
  // entries before any swap.
  if (static_cast<int>(t.couleurs.size()) <= n)
    t.couleurs.resize(static_cast<size_t>(n + 1), couleur_sans_mineral);
  // Columns up to the formula compare as upper-case text, the later ones as numbers.
  const bool texte = colonne <= km_formule;
  auto apres = [&](int a, int b) {  // row a belongs after row b
    if (texte) {
      const std::string u = majuscules(t.grille.cellule(colonne, a));
      const std::string v = majuscules(t.grille.cellule(colonne, b));
      return croissant ? u > v : u < v;
    }
    const double u = lire_nombre(t.grille.cellule(colonne, a), sep);
    const double v = lire_nombre(t.grille.cellule(colonne, b), sep);
    return croissant ? u > v : u < v;
  };
  // Shell sort: the gap halves down to 1 (5, 2, 1 for ten rows), and the last pass is a plain
  // insertion sort that settles the order. Equal rows may change their relative order.
  for (int pas = n / 2; pas > 0; pas /= 2) {
    for (int i = pas + 1; i <= n; ++i) {
      // Stopping at j = 1 keeps the heading row in place.
      for (int j = i - pas; j >= 1 && apres(j, j + pas); j -= pas) {
        std::swap(t.grille.ligne(j), t.grille.ligne(j + pas));
        // The colour must travel with its row. A mineral list read before the sort no longer
        // matches the row numbers and has to be read again.
        std::swap(t.couleurs[static_cast<size_t>(j)], t.couleurs[static_cast<size_t>(j + pas)]);
      }
    }
  }
}

}  // namespace ionaris
