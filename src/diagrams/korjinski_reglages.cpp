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

std::vector<Mineral> DiagKorjinski::init_mineral() const {
  return ionaris::init_mineral(reglages.mineraux.grille, ctx_.sep);
}

double DiagKorjinski::z() const { return lire_nombre(reglages.valeur_z, ctx_.sep); }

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

AxeXY DiagKorjinski::axe_x() const { return axe(reglages.grille_axes, ligne_axe_x, ctx_.sep); }
AxeXY DiagKorjinski::axe_y() const { return axe(reglages.grille_axes, ligne_axe_y, ctx_.sep); }

int DiagKorjinski::mineral_au_point(Point logique, double* x, double* y) const {
  const double vx = valeur_x(axe_x(), logique.x);
  const double vy = valeur_y(axe_y(), logique.y);
  if (x) *x = vx;
  if (y) *y = vy;
  return mineral_stable(init_mineral(), reglages.axes, z(), vy, vx);
}

int DiagKorjinski::placer_nom(Point logique) {
  double x = 0, y = 0;
  const int l = mineral_au_point(logique, &x, &y);
  if (l < 1) return -1;
  GrilleTexte& g = reglages.mineraux.grille;
  g.ecrire(km_x, l, rogner(format_fixe(7, 3, x, ctx_.sep)));
  g.ecrire(km_y, l, rogner(format_fixe(7, 3, y, ctx_.sep)));
  return l;
}

void DiagKorjinski::deplacer(Sens s, bool etendre) {
  GrilleTexte& g = reglages.grille_axes;
  const bool horizontal = s == Sens::gauche || s == Sens::droite;
  const int ligne = horizontal ? ligne_axe_x : ligne_axe_y;
  const AxeXY a = horizontal ? axe_x() : axe_y();
  const double signe = s == Sens::droite || s == Sens::haut ? 1 : -1;
  if (etendre) {
    // Ctrl: only the bound on the arrow's side moves, by a whole step.
    if (signe > 0)
      ecrire_nombre(g, ak_maxi, ligne, a.maxi + a.pas, ctx_.sep);
    else
      ecrire_nombre(g, ak_mini, ligne, a.mini - a.pas, ctx_.sep);
    return;
  }
  ecrire_nombre(g, ak_mini, ligne, a.mini + signe * a.pas / 2, ctx_.sep);
  ecrire_nombre(g, ak_maxi, ligne, a.maxi + signe * a.pas / 2, ctx_.sep);
}

void DiagKorjinski::changer_z(int signe) {
  const double v = z() + signe * lire_nombre(reglages.increment_z, ctx_.sep);
  // Rounded to the increment's scale: 0.1 added ten times gives a clean -3, not -3.0000000000000004.
  reglages.valeur_z = texte_valeur(std::round(v * 1e9) / 1e9, ctx_.sep);
}

void DiagKorjinski::trier_colonne(int colonne) {
  trier(reglages.mineraux, colonne, tri_croissant_, ctx_.sep);
  tri_croissant_ = !tri_croissant_;
}

}  // namespace ionaris
