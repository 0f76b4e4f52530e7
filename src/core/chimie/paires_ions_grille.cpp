// The species of the ion-association model as the constants window lists them.

#include <cmath>

#include "core/base/cellules.h"
#include "core/chimie/paires_ions.h"

namespace ionaris {

namespace {

// Drops the sign, which the side of the equation expresses, and writes nothing for 1: -2 gives "2
// ", -1 gives an empty string.
std::string coefficient(double nu) {
  const double a = std::abs(nu);
  return a == 1 ? std::string() : FormatFloat("0.##", a, '.') + " ";
}

// A negative coefficient puts the term beside the species: nu_h = -1 and nu_eau = 1 for OH- read
// "H2O = OH- + H+".
void ajouter_terme(std::string& gauche, std::string& droite, double nu, std::string_view nom) {
  if (nu == 0) return;
  std::string& cote = nu > 0 ? gauche : droite;
  if (!cote.empty()) cote += " + ";
  cote += coefficient(nu) + std::string(nom);
}

std::string log_k(const BaseComplexes& b, const EspeceModele& e, double t, char sep) {
  double k = 0;
  // Weights the log K of each source reaction as the substitution did; a sum that is not finite
  // leaves the cell empty.
  for (const auto& [r, p] : e.reactions) k += p * b.reactions()[static_cast<size_t>(r)].log_k(t);
  return std::isfinite(k) ? FormatFloat("0.000", k, sep) : std::string();
}

}  // namespace

std::string reaction_maitres(const EspeceModele& e) {
  std::string gauche, droite = e.nom;
  for (const auto& [c, nu] : e.composants) ajouter_terme(gauche, droite, nu, nom_maitre(static_cast<Composant>(c)));
  ajouter_terme(gauche, droite, e.nu_h, "H+");
  ajouter_terme(gauche, droite, e.nu_eau, "H2O");
  // With no positive coefficient the left side would be blank, so the species' own name fills it.
  return (gauche.empty() ? e.nom : gauche) + " = " + droite;
}

GrilleTexte grille_complexes(const BaseComplexes& base, double t_kelvin, char sep) {
  const auto& especes = base.especes();
  // Row 0 holds the headings, so species i goes to row i + 1.
  GrilleTexte g(nb_colonnes_complexes, static_cast<int>(especes.size()) + 1);
  const char* entetes[nb_colonnes_complexes] = {"espèce", "réaction", "Log(K(25))", "Log(K(T))",
                                                "a", "b"};
  for (int c = 0; c < nb_colonnes_complexes; ++c) g.ecrire(c, 0, entetes[c]);
  for (size_t i = 0; i < especes.size(); ++i) {
    const EspeceModele& e = especes[i];
    const int l = static_cast<int>(i) + 1;
    g.ecrire(0, l, e.nom);
    g.ecrire(1, l, reaction_maitres(e));
    // Evaluated at 298.15 K rather than read from log_k25, which an analytic expression does not
    // use.
    g.ecrire(2, l, log_k(base, e, 298.15, sep));
    g.ecrire(3, l, log_k(base, e, t_kelvin, sep));
    switch (e.loi.forme) {
      case LoiActivite::Forme::wateq:
        g.ecrire(4, l, FormatFloat("0.###", e.loi.a, sep));
        g.ecrire(5, l, FormatFloat("0.###", e.loi.b, sep));
        break;
      case LoiActivite::Forme::davies:
        g.ecrire(4, l, "Davies");
        break;
      case LoiActivite::Forme::neutre:
        g.ecrire(4, l, "0.1 I");
        break;
    }
  }
  return g;
}

}  // namespace ionaris
