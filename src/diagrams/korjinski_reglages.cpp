// The settings of the Korjinski diagram and what the window's buttons do to them:
// the axis grid, the resolution box, panning, the Z value, placing a name, sorting.

#include <algorithm>
#include <cmath>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/korjinski.h"

namespace ionaris {

const std::vector<std::string>& items_afficher_korjinski() {
  static const std::vector<std::string> i = {"rien", "libellé", "nom", "n°", "Date"};
  return i;
}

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

int mineral_au_point(const ReglagesKorjinski& r, char sep, Point logique, double* x, double* y) {
  const double vx = valeur_x(axe_x(r, sep), logique.x);
  const double vy = valeur_y(axe_y(r, sep), logique.y);
  if (x) *x = vx;
  if (y) *y = vy;
  return mineral_stable(init_mineral(r, sep), r.axes, valeur_z(r, sep), vy, vx);
}

int placer_nom(ReglagesKorjinski& r, char sep, Point logique) {
  double x = 0, y = 0;
  const int l = mineral_au_point(r, sep, logique, &x, &y);
  if (l < 1) return -1;
  GrilleTexte& g = r.mineraux.grille;
  g.ecrire(km_x, l, rogner(format_fixe(7, 3, x, sep)));
  g.ecrire(km_y, l, rogner(format_fixe(7, 3, y, sep)));
  return l;
}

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
  ecrire_nombre(g, ak_mini, ligne, a.mini + signe * a.pas / 2, sep);
  ecrire_nombre(g, ak_maxi, ligne, a.maxi + signe * a.pas / 2, sep);
}

void changer_z(ReglagesKorjinski& r, char sep, int signe) {
  const double v = valeur_z(r, sep) + signe * lire_nombre(r.increment_z, sep);
  // Rounded far below the increment: 0.1 added ten times to -4 gives -3, not -2.9999999999999996.
  r.valeur_z = texte_valeur(std::round(v * 1e9) / 1e9, sep);
}

void trier_colonne(ReglagesKorjinski& r, char sep, int colonne) {
  trier(r.mineraux, colonne, r.tri_croissant, sep);
  r.tri_croissant = !r.tri_croissant;
}

void ecrire_lu(ReglagesKorjinski& r, const ResultatKorjinski& res, char sep) {
  for (int i = 0; i < 3; ++i) {
    r.grille_axes.ecrire(ak_min_lu, ligne_axe_x + i, format_fixe(7, 3, res.min_lu[static_cast<size_t>(i)], sep));
    r.grille_axes.ecrire(ak_max_lu, ligne_axe_x + i, format_fixe(7, 3, res.max_lu[static_cast<size_t>(i)], sep));
  }
}

std::string deux_decimales(double v, char sep) { return rogner(format_fixe(15, 2, v, sep)); }

std::string texte_droite_mesure(double x1, double y1, double x2, double y2, char sep) {
  if (std::fabs(x2 - x1) < 0.03) return "X=" + deux_decimales(x1, sep);
  if (std::fabs(y2 - y1) < 0.03) return "Y=" + deux_decimales(y1, sep);
  const double a = (y2 - y1) / (x2 - x1);
  const double b = (x2 * y1 - x1 * y2) / (x2 - x1);
  return "Y=" + deux_decimales(a, sep) + ".X " + (b > 0 ? "+" : "-") + deux_decimales(std::fabs(b), sep);
}

}  // namespace ionaris
