// Reading "wateq4f.dat" (PHREEQC data blocks) into the equilibrium table: one
// row per species or phase, from SOLUTION_SPECIES to EXCHANGE_MASTER_SPECIES.
// The file comes in two layouts, with tabs or with spaces only, and the rules
// of each differ a little (comment marks, header lines, field separators).

#include <cmath>
#include <string>
#include <string_view>

#include "core/base/cellules.h"
#include "core/chimie/TableEquilibre.h"

namespace ionaris {

namespace {

struct Regles {
  bool tabs;
  char separateur;         // of the log_k and delta_h lines
  const char* analytique;  // keyword of the A to E line
};

constexpr Regles regles_tab{true, '\t', "analytical"};
constexpr Regles regles_espace{false, ' ', "analytic"};

bool contient(std::string_view s, std::string_view m) { return s.find(m) != std::string_view::npos; }

// A field of a line, empty when the line has none (champ marks an empty text).
std::string champ_ligne(std::string_view s, int n, char c) {
  std::string f = champ(s, n, c);
  if (f.rfind("_extraitUTIL<", 0) == 0) return {};
  return f;
}

std::string premiers_caracteres(std::string_view s, int n) {
  size_t i = 0;
  for (int k = 0; k < n && i < s.size(); ++k) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  }
  return std::string(s.substr(0, i));
}

std::string nom_constante(std::string_view entete, const std::string& mot1, const std::string& numero,
                          char genre, char sep) {
  if (contient(entete, "Calcite")) return "Kc";
  if (contient(entete, "Aragonite")) return "Kr";
  if (contient(entete, "Dolomite") && !contient(entete, "(d)")) return "Kd";
  if (contient(entete, "Gypsum")) return "Kg";
  if (contient(entete, "Anhydrite")) return "Ka";
  if (!numero.empty() && est_nombre(numero, sep)) return std::string("K") + genre + numero;
  return "K" + premiers_caracteres(mot1, 3);
}

class Lecteur {
 public:
  Lecteur(TableEquilibre& t, const Regles& r) : t_(t), r_(r), premiere_ligne_lue_(t.nb_lignes()) {}

  void lire(const std::vector<std::string>& lignes) {
    size_t i = 0;
    while (i < lignes.size() && rogner(lignes[i]) != "SOLUTION_SPECIES") ++i;
    if (i < lignes.size()) ++i;
    for (; i < lignes.size(); ++i) {
      if (rogner(lignes[i]) == "EXCHANGE_MASTER_SPECIES") break;
      traiter(lignes[i]);
    }
    t_.libelle_compte = std::to_string(t_.nb_lignes() - 1);
  }

 private:
  void traiter(std::string brut) {
    std::string ligne;
    bool entete;
    if (r_.tabs) {
      ligne = rogner(brut);
      if (ligne.rfind("#\t", 0) == 0) ligne.erase(0, 1);
      entete = !ligne.empty() && ligne[0] != '\t' && ligne != "#" && !contient(ligne, "#  ");
    } else {
      if (contient(brut, "#  ")) brut.erase(0, 1);
      ligne = rogner(brut);
      entete = !brut.empty() && brut[0] != ' ' && ligne != "#";
    }
    if (ligne == "PHASES") {
      genre_ = 'p';
      t_.debut_phases = t_.nb_lignes();
      return;
    }
    if (ligne.empty()) return;
    if (entete)
      nouvelle_ligne(ligne);
    else
      completer(ligne);
  }

  void nouvelle_ligne(std::string ligne) {
    if (r_.tabs) ligne = remplacer_car(ligne, '\t', ' ');
    if (!ligne.empty() && ligne[0] == '#') ligne.erase(0, 1);
    const std::string mot1 = champ_ligne(ligne, 1, ' ');
    std::string numero;
    if (r_.tabs) {
      numero = champ_ligne(ligne, 2, ' ');
    } else {
      const size_t p = ligne.find(' ');
      if (p != std::string::npos) numero = rogner(std::string_view(ligne).substr(p + 1));
    }
    const int l = t_.nb_lignes();
    t_.grille.fixer_nb_lignes(l + 1);
    t_.grille.ecrire(col_eq::numero, l, std::to_string(r_.tabs ? l + 1 : l));
    t_.grille.ecrire(col_eq::mineral, l, mot1);
    t_.grille.ecrire(col_eq::cste, l, nom_constante(ligne, mot1, numero, genre_, t_.sep));
  }

  // Lines before the first header of the block have no row of their own: they
  // are dropped rather than written over the fixed carbonate rows.
  void completer(const std::string& ligne) {
    const int l = t_.nb_lignes() - 1;
    if (l < premiere_ligne_lue_) return;
    GrilleTexte& g = t_.grille;
    if (contient(ligne, "=")) {
      g.ecrire(col_eq::equilibre, l,
               r_.tabs ? remplacer_car(std::string_view(ligne).substr(1), '\t', ' ') : ligne);
    } else if (contient(ligne, "log_k")) {
      g.ecrire(col_eq::log_k_25, l, valeur(champ_ligne(ligne, 2, r_.separateur)));
    } else if (contient(ligne, "delta_h")) {
      std::string s = ligne;
      const size_t p = s.find("kcal");
      if (p != std::string::npos) s.erase(p, 4);
      std::string dh = champ_ligne(s, 2, r_.separateur);
      // The column holds kcal/mol: an enthalpy the database gives in kJ would
      // otherwise be taken 4.18 times too large.
      if (p == std::string::npos && contient(s, "kJ")) dh = en_kcal(dh);
      g.ecrire(col_eq::dh, l, valeur(dh));
    } else if (contient(ligne, r_.analytique)) {
      for (int k = 0; k < 5; ++k)
        g.ecrire(col_eq::a + k, l, valeur(champ_ligne(ligne, k + 2, r_.separateur)));
      const ExpressionLogK x = ExpressionLogK::depuis_ligne(g, l, t_.sep);
      const double lk = log_k_analytique(x.a, x.b, x.c, x.d, x.e, temperature_reference_k);
      g.ecrire(col_eq::log_k_25, l, std::isfinite(lk) ? FormatFloat("0.##", lk, t_.sep) : "");
    }
  }

  // The database writes exponents as "e", which the cells' reader stops at.
  std::string valeur(const std::string& s) const {
    return sep_partout(remplacer_car(s, 'e', 'E'), t_.sep);
  }

  std::string en_kcal(const std::string& kj) const {
    if (est_vide(kj)) return kj;
    const double v = lire_nombre(remplacer_car(kj, 'e', 'E'), '.') / 4.18;
    return std::isfinite(v) ? texte_point(v) : kj;
  }

  TableEquilibre& t_;
  const Regles& r_;
  const int premiere_ligne_lue_;
  char genre_ = 'i';
};

}  // namespace

void TableEquilibre::traite_wateq4f_tab(const std::vector<std::string>& lignes) {
  Lecteur(*this, regles_tab).lire(lignes);
}

void TableEquilibre::traite_wateq4f_espace(const std::vector<std::string>& lignes) {
  Lecteur(*this, regles_espace).lire(lignes);
}

void TableEquilibre::lire_wateq4f(const std::vector<std::string>& lignes) {
  for (const std::string& l : lignes)
    if (l.find('\t') != std::string::npos) return traite_wateq4f_tab(lignes);
  traite_wateq4f_espace(lignes);
}

}  // namespace ionaris
