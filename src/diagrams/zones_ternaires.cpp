// Lines, signatures, the zone test, the scan of the triangle and the sorting of
// the zone table.
#include "diagrams/zones_ternaires.h"

#include <algorithm>

#include "core/base/cellules.h"
#include "core/fichiers/fichier_ternaire.h"

namespace ionaris {

namespace {

// The decimal sign is the point here, whatever separator the analyses use.
double nombre(const std::string& s) { return lire_nombre(rogner(s), '.'); }

// The two sides of the big triangle, through (500, 120).
constexpr double pente_gauche = -1.730512249443207;
// With y downwards, the side going down to the right has the positive slope. From (500, 120) the
// two sides reach y = 900 at x of about 49.3 and 948.
constexpr double pente_droite = 1.7410714285714286;

}  // namespace

DroiteZone droite_zone(double x1, double y1, double x2, double y2) {
  // For (500, 100) and (500, 700) this gives m = 600 and c = −299900: a very steep line through
  // the first point, reaching y = 700 at x = 501.
  const double dx = x2 == x1 ? 1.0 : x2 - x1;
  const double m = (y2 - y1) / dx;
  return {m, y1 - m * x1};
}

std::vector<DroiteZone> droites_zones(const GrilleTexte& lignes) {
  std::vector<DroiteZone> v;
  // No row is skipped, even a blank one, so that line i keeps the letter of its table row. A blank
  // row gives y = 0, above the triangle, and every sample is "+" for it.
  for (int r = 1; r < lignes.nb_lignes(); ++r)
    v.push_back(droite_zone(nombre(lignes.cellule(cl_x1, r)), nombre(lignes.cellule(cl_y1, r)),
                            nombre(lignes.cellule(cl_x2, r)), nombre(lignes.cellule(cl_y2, r))));
  return v;
}

char lettre_droite(int i) { return static_cast<char>('A' + (i - 1)); }

// Lines are taken in table order, and each adds two characters. Adding, removing or reordering
// lines therefore changes the signatures, and stored zone rows may no longer match.
std::string signature(const std::vector<DroiteZone>& droites, double x, double y) {
  std::string s;
  s.reserve(droites.size() * 2);
  for (size_t i = 0; i < droites.size(); ++i) {
    s += y >= droites[i].m * x + droites[i].c ? '+' : '-';
    s += lettre_droite(static_cast<int>(i) + 1);
  }
  return s;
}

// The lines are copied as slopes but the zone table is only referenced: it must outlive this
// object, and its rows must not move while the object is in use.
TestZones::TestZones(const GrilleTexte& lignes, const GrilleTexte& zones)
    : droites_(droites_zones(lignes)), zones_(zones) {
  // Going from the last row up lets the smallest row win a duplicate: if rows 2 and 5 share a
  // signature, 2 is written last and stays.
  for (int r = zones.nb_lignes() - 1; r >= 1; --r) rangs_[zones.cellule(cz_signature, r)] = r;
}

ZoneDuPoint TestZones::zone_du_point(double x, double y) const {
  const auto it = rangs_.find(signature(x, y));
  if (it == rangs_.end()) return {};
  return {zones_.cellule(cz_groupe, it->second), zones_.cellule(cz_texte, it->second), it->second};
}

bool dans_grand_triangle(int x, int y) {
  // Tests the two slanted sides only; the base is the y limit of the scan.
  return y >= pente_gauche * x + (120 - 500 * pente_gauche) &&
         y >= pente_droite * x + (120 - 500 * pente_droite);
}

std::set<std::string> signatures_triangle(const std::vector<DroiteZone>& droites) {
  std::set<std::string> s;
  std::string precedente;
  parcourir_triangle([&](int x, int y) {
    std::string sig = signature(droites, x, y);
    // Neighbouring samples often share a signature, so this spares set insertions. With no lines
    // every signature is empty, like the initial precedente, and the set stays empty.
    if (sig != precedente) s.insert(sig);
    precedente = std::move(sig);
  });
  return s;
}

void reconstruire_zones(GrilleTexte& zones, const std::set<std::string>& signatures) {
  const int k = static_cast<int>(signatures.size());
  zones = table_zones_vide(k);
  int j = 0;
  // The set is in character order, where '+' precedes '-': surfaces on the "+" side of line A get
  // the first rows.
  for (const std::string& s : signatures) {
    ++j;
    // With k = 32, rows 1 to 3 compute 32, 31 and 30 and all get group 30; row 4 gets 29 and row
    // 32 gets 1.
    const std::string g = std::to_string(std::min(k - j + 1, groupe_maximal));
    zones.ecrire(cz_n, j, std::to_string(j));
    zones.ecrire(cz_signature, j, s);
    zones.ecrire(cz_groupe, j, g);
    zones.ecrire(cz_texte, j, "g" + g);
  }
}

void trier_zones(GrilleTexte& zones, int colonne, bool croissant) {
  const bool numerique =
      colonne == cz_n || colonne == cz_groupe || colonne == cz_x || colonne == cz_y;
  // The comparison is strict, so equal rows are not exchanged; otherwise the loop below would
  // never end.
  const auto avant = [&](int a, int b) {  // row b must come before row a
    const std::string& ta = zones.cellule(colonne, a);
    const std::string& tb = zones.cellule(colonne, b);
    if (numerique) return croissant ? nombre(ta) > nombre(tb) : nombre(ta) < nombre(tb);
    return croissant ? ta > tb : ta < tb;
  };
  const int n = zones.nb_lignes() - 1;
  // For n = 10 the gaps are 5, 2 and 1. Each gap is repeated until a pass makes no exchange, and
  // the final gap of 1 leaves neighbours, hence the whole table, in order.
  for (int ecart = n / 2; ecart > 0; ecart /= 2) {
    bool echange = true;
    while (echange) {
      echange = false;
      for (int i = 1; i + ecart <= n; ++i)
        if (avant(i, i + ecart)) {
          std::swap(zones.ligne(i), zones.ligne(i + ecart));
          echange = true;
        }
    }
  }
  // Ranks now mean other rows, so a TestZones built before the sort must be made again.
  for (int r = 1; r <= n; ++r) zones.ecrire(cz_n, r, std::to_string(r));
}

}  // namespace ionaris
