// The settings of the Korjinski diagram and what the window's buttons do to them:
// the axis grid, the resolution box, panning, the Z value, placing a name, sorting.

#include <algorithm>
#include <cmath>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/korjinski.h"

namespace ionaris {

// Built once, on the first call, so the returned reference stays valid for the rest of the
// program.
const std::vector<std::string>& items_afficher_korjinski() {
  static const std::vector<std::string> i = {"rien", "libellé", "nom", "n°", "Date"};
  return i;
}

// Cells are addressed column first, then row: 6 columns by 4 rows, row 0 holding the headings. The
// Z row gets no bounds or step, and the minLU and maxLU cells stay empty until ecrire_lu fills
// them.
GrilleTexte grille_axes_korjinski() {
  GrilleTexte g(6, 4);
  const char* entetes[] = {"", "mini", "maxi", "pas", "minLU", "maxLU"};
  for (int c = 0; c < 6; ++c) g.ecrire(c, 0, entetes[c]);
  g.ecrire(0, ligne_axe_x, "X"), g.ecrire(0, ligne_axe_y, "Y"), g.ecrire(0, ligne_axe_z, "Z");
  g.ecrire(ak_mini, ligne_axe_x, "-4"), g.ecrire(ak_maxi, ligne_axe_x, "8");
  g.ecrire(ak_pas, ligne_axe_x, "1");
  g.ecrire(ak_mini, ligne_axe_y, "-5"), g.ecrire(ak_maxi, ligne_axe_y, "10");
  g.ecrire(ak_pas, ligne_axe_y, "1");
  return g;
}

// Accepts a whole number of at least 1: "0" or a text that is no integer gives nullopt. The
// message goes to erreur only on failure and only if the caller passed a string; on success erreur
// is left untouched.
std::optional<int> lire_resolution(std::string_view texte, const MessageCatalogue* messages,
                                   std::string* erreur) {
  const std::optional<int> n = entier_strict(texte);
  if (n && *n >= 1) return n;
  if (erreur) {
    const std::string debut = messages ? messages->message(msg_resolution_incorrecte)
                                       : "La résolution doit être un nombre entier d'au moins 1 ; texte lu :";
    *erreur = debut + " <" + std::string(texte) + ">";
  }
  return std::nullopt;
}

std::vector<Mineral> init_mineral(const ReglagesKorjinski& r, char sep) {
  return init_mineral(r.mineraux.grille, sep);
}

double valeur_z(const ReglagesKorjinski& r, char sep) { return lire_nombre(r.valeur_z, sep); }

namespace {

// A row of the axis grid; a range of 0 reads 1000 (AxeXY), a step of 0 the range.
AxeXY axe(const GrilleTexte& g, int ligne, char sep) {
  // The bounds must be read before the step, since the fallback step comes from their range: -4 to
  // 8 with a step of 0 gives 12. Both absolute values keep the step positive, even for a negative
  // entry or a reversed axis, so deplacer takes its direction from the arrow alone.
  AxeXY a;
  a.mini = lire_nombre(g.cellule(ak_mini, ligne), sep);
  a.maxi = lire_nombre(g.cellule(ak_maxi, ligne), sep);
  a.pas = std::fabs(lire_nombre(g.cellule(ak_pas, ligne), sep));
  if (a.pas == 0) a.pas = std::fabs(a.etendue());
  return a;
}

void ecrire_nombre(GrilleTexte& g, int col, int ligne, double v, char sep) {
  g.ecrire(col, ligne, texte_valeur(v, sep));
}

}  // namespace

AxeXY axe_x(const ReglagesKorjinski& r, char sep) { return axe(r.grille_axes, ligne_axe_x, sep); }
AxeXY axe_y(const ReglagesKorjinski& r, char sep) { return axe(r.grille_axes, ligne_axe_y, sep); }

// Takes a point in logical units, not screen pixels. The values go out through x and y, where
// given, even when no mineral is found. Note the last two arguments of mineral_stable: Y comes
// before X.
int mineral_au_point(const ReglagesKorjinski& r, char sep, Point logique, double* x, double* y) {
  const double vx = valeur_x(axe_x(r, sep), logique.x);
  const double vy = valeur_y(axe_y(r, sep), logique.y);
  if (x) *x = vx;
  if (y) *y = vy;
  return mineral_stable(init_mineral(r, sep), r.axes, valeur_z(r, sep), vy, vx);
}

// The mineral found under the point is also the row of the mineral grid to write, so a result
// below 1 leaves the grid alone and returns -1. The name's place is kept as text with 3 decimals;
// rogner strips the padding of the fixed width.
int placer_nom(ReglagesKorjinski& r, char sep, Point logique) {
  double x = 0, y = 0;
  const int l = mineral_au_point(r, sep, logique, &x, &y);
  if (l < 1) return -1;
  GrilleTexte& g = r.mineraux.grille;
  g.ecrire(km_x, l, rogner(format_fixe(7, 3, x, sep)));
  g.ecrire(km_y, l, rogner(format_fixe(7, 3, y, sep)));
  return l;
}

// With X from -4 to 8 and a step of 1, the right arrow gives -3.5 to 8.5; with etendre it gives -4
// to 9, and the left arrow -5 to 8.
void deplacer(ReglagesKorjinski& r, char sep, SensKorjinski s, bool etendre) {
  GrilleTexte& g = r.grille_axes;
  const bool horizontal = s == SensKorjinski::gauche || s == SensKorjinski::droite;
  const int ligne = horizontal ? ligne_axe_x : ligne_axe_y;
  const AxeXY a = horizontal ? axe_x(r, sep) : axe_y(r, sep);
  const double signe = s == SensKorjinski::droite || s == SensKorjinski::haut ? 1 : -1;
  if (etendre) {
    // Only the bound on the arrow's side moves, by a whole step.
    if (signe > 0)
      ecrire_nombre(g, ak_maxi, ligne, a.maxi + a.pas, sep);
    else
      ecrire_nombre(g, ak_mini, ligne, a.mini - a.pas, sep);
    return;
  }
  // Both bounds move by the same half step, so the range is kept. They are computed from the copy
  // in a, which the first write does not change.
  ecrire_nombre(g, ak_mini, ligne, a.mini + signe * a.pas / 2, sep);
  ecrire_nombre(g, ak_maxi, ligne, a.maxi + signe * a.pas / 2, sep);
}

void changer_z(ReglagesKorjinski& r, char sep, int signe) {
  // Z and its increment are kept as text, so each change parses both, adds and writes the sum back
  // with the same decimal separator. signe multiplies the increment: 1 goes up, -1 goes down.
  const double v = valeur_z(r, sep) + signe * lire_nombre(r.increment_z, sep);
  // Rounded far below the increment: 0.1 added ten times to -4 gives -3, not -2.9999999999999996.
  r.valeur_z = texte_valeur(std::round(v * 1e9) / 1e9, sep);
}

// Sorts in the current direction, then flips it, so a second call on the same column reverses the
// order. The flag is shared by the columns: sorting another one next also starts in the flipped
// direction.
void trier_colonne(ReglagesKorjinski& r, char sep, int colonne) {
  trier(r.mineraux, colonne, r.tri_croissant, sep);
  r.tri_croissant = !r.tri_croissant;
}

// Index 0, 1, 2 of the result is X, Y, Z, as dessiner_eaux fills it, and the grid rows must follow
// one another in that order. If a document has no flagged water, the starting extremes 100000 and
// -100000 are what gets written.
void ecrire_lu(ReglagesKorjinski& r, const ResultatKorjinski& res, char sep) {
  for (int i = 0; i < 3; ++i) {
    r.grille_axes.ecrire(ak_min_lu, ligne_axe_x + i, format_fixe(7, 3, res.min_lu[static_cast<size_t>(i)], sep));
    r.grille_axes.ecrire(ak_max_lu, ligne_axe_x + i, format_fixe(7, 3, res.max_lu[static_cast<size_t>(i)], sep));
  }
}

std::string deux_decimales(double v, char sep) { return rogner(format_fixe(15, 2, v, sep)); }

// The near-vertical test must come first, as the slope divides by x2 - x1. From (0, 1) to (2, 5),
// a is 2 and b is (2*1 - 0*5)/2 = 1, giving "Y=2.00.X +1.00" with a point as separator.
std::string texte_droite_mesure(double x1, double y1, double x2, double y2, char sep) {
  if (std::fabs(x2 - x1) < 0.03) return "X=" + deux_decimales(x1, sep);
  if (std::fabs(y2 - y1) < 0.03) return "Y=" + deux_decimales(y1, sep);
  const double a = (y2 - y1) / (x2 - x1);
  const double b = (x2 * y1 - x1 * y2) / (x2 - x1);
  return "Y=" + deux_decimales(a, sep) + ".X " + (b > 0 ? "+" : "-") + deux_decimales(std::fabs(b), sep);
}

// The lines of the section, in order.
namespace {

// Each value is an index into doc.korjinski, so reordering or inserting entries would make
// sections already stored read wrongly. mini, maxi and pas must stay consecutive for each axis
// because the loops below add 0, 1, 2 to the first; nb_lignes_section stays last, as it gives the
// size.
enum LigneSection : int {
  ls_x, ls_y, ls_z, ls_temperature, ls_valeur_z, ls_increment, ls_resolution, ls_titre_x,
  ls_titre_y, ls_titre, ls_x_mini, ls_x_maxi, ls_x_pas, ls_y_mini, ls_y_maxi, ls_y_pas, nb_lignes_section
};

}  // namespace

// Replaces the whole section. Of the axis grid only mini, maxi and pas of X and Y are kept; the
// extremes read are left out, since a drawing supplies them again.
void ecrire_reglages_korjinski(const ReglagesKorjinski& r, Document& doc) {
  std::vector<std::string> l(nb_lignes_section);
  l[ls_x] = std::to_string(static_cast<int>(r.axes.x));
  l[ls_y] = std::to_string(static_cast<int>(r.axes.y));
  l[ls_z] = std::to_string(static_cast<int>(r.axes.z));
  l[ls_temperature] = std::to_string(r.axes.temperature);
  l[ls_valeur_z] = r.valeur_z;
  l[ls_increment] = r.increment_z;
  l[ls_resolution] = std::to_string(r.resolution);
  l[ls_titre_x] = r.titre_x;
  l[ls_titre_y] = r.titre_y;
  l[ls_titre] = r.titre;
  const GrilleTexte& g = r.grille_axes;
  for (int i = 0; i < 3; ++i) {
    l[static_cast<size_t>(ls_x_mini + i)] = g.cellule(ak_mini + i, ligne_axe_x);
    l[static_cast<size_t>(ls_y_mini + i)] = g.cellule(ak_mini + i, ligne_axe_y);
  }
  doc.korjinski = std::move(l);
}

// Whatever is absent or out of range leaves the value already in r, so r should hold the defaults
// on entry. A section shorter than the enum is accepted.
void lire_reglages_korjinski(const Document& doc, ReglagesKorjinski& r) {
  const std::vector<std::string>& l = doc.korjinski;
  auto ligne = [&](int i) -> const std::string* {
    return i < static_cast<int>(l.size()) ? &l[static_cast<size_t>(i)] : nullptr;
  };
  // Strict integer from 0 to n - 1; a missing line, other text or a value outside gives nullopt.
  auto indice = [&](int i, int n) -> std::optional<int> {
    const std::string* s = ligne(i);
    const std::optional<int> v = s ? entier_strict(*s) : std::nullopt;
    return v && *v >= 0 && *v < n ? v : std::nullopt;
  };
  if (auto v = indice(ls_x, 5)) r.axes.x = quantite(*v);
  if (auto v = indice(ls_y, 5)) r.axes.y = quantite(*v);
  if (auto v = indice(ls_z, 5)) r.axes.z = quantite(*v);
  if (auto v = indice(ls_temperature, nb_temperatures_korjinski)) r.axes.temperature = *v;
  // The limit is exclusive, hence the + 1: values from 1 to resolution_maximum are taken.
  if (auto v = indice(ls_resolution, resolution_maximum + 1); v && *v >= 1) r.resolution = *v;
  // Texts are copied as they stand, empty ones included; numbers among them are parsed only when
  // used.
  const std::pair<int, std::string ReglagesKorjinski::*> textes[] = {
      {ls_valeur_z, &ReglagesKorjinski::valeur_z}, {ls_increment, &ReglagesKorjinski::increment_z},
      {ls_titre_x, &ReglagesKorjinski::titre_x},   {ls_titre_y, &ReglagesKorjinski::titre_y},
      {ls_titre, &ReglagesKorjinski::titre}};
  for (const auto& [i, champ] : textes)
    if (const std::string* s = ligne(i)) r.*champ = *s;
  for (int i = 0; i < 3; ++i) {
    if (const std::string* s = ligne(ls_x_mini + i)) r.grille_axes.ecrire(ak_mini + i, ligne_axe_x, *s);
    if (const std::string* s = ligne(ls_y_mini + i)) r.grille_axes.ecrire(ak_mini + i, ligne_axe_y, *s);
  }
}

}  // namespace ionaris
