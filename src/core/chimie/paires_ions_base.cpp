// Reading the species of the ion-association model from the SOLUTION_SPECIES
// block of a "wateq4f.dat", and bringing every reaction back to the master
// species.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

#include "core/base/texte_fichier.h"
#include "core/chimie/TableEquilibre.h"
#include "core/chimie/paires_ions.h"

namespace ionaris {

namespace {

// The position of a name is its Composant value: nom_maitre indexes the array with it and
// Resolution::maitre turns a match back into an index. The enum and this list must therefore
// change together and in the same order.
constexpr const char* maitres[nb_composants] = {
    "Ca+2", "Mg+2", "Na+",  "K+",  "Cl-",  "SO4-2", "CO3-2", "F-",   "H4SiO4", "Fe+2",
    "Zn+2", "Sr+2", "Li+",  "Br-", "NO3-", "Mn+2",  "Ba+2",  "PO4-3", "Al+3"};

// Equivalents of alkalinity of each master (the carbonate and the phosphate
// count from their fully deprotonated form, as the database's master table does).
double alcalinite_maitre(int c) {
  const auto k = static_cast<Composant>(c);
  return k == Composant::co3 || k == Composant::po4 ? 2.0 : 0.0;
}

constexpr double kj_par_kcal = 4.184;

// One term of a side of a reaction; a species written without a number keeps the coefficient 1.
struct Terme {
  std::string espece;
  double coefficient = 1;
};

// One reaction as read, before it is brought back to the masters.
struct ReactionLue {
  std::vector<Terme> gauche, droite;  // droite[0] is the species defined
  ConstanteReaction constante;
  // Stays empty when the reaction has no "-gamma" line with two numbers; the activity law is then
  // chosen from the charge in Resolution::espece.
  std::optional<LoiActivite> gamma;
};

// What a species is made of, over the masters.
struct Decomposition {
  // All the coefficients are on the formation side: positive when the master is consumed to make
  // the species, negative when it is released. `reactions` maps the index of a reaction read to
  // its weight in the species' log K.
  std::array<double, nb_composants> nu{};
  double h = 0, eau = 0, electrons = 0;
  std::map<int, double> reactions;

  // Adds d taken f times. The reaction weights follow the same factor as the masters, so the log K
  // stays consistent with the stoichiometry; a negative f takes a species away.
  void ajouter(const Decomposition& d, double f) {
    for (int c = 0; c < nb_composants; ++c) nu[static_cast<size_t>(c)] += f * d.nu[static_cast<size_t>(c)];
    h += f * d.h;
    eau += f * d.eau;
    electrons += f * d.electrons;
    for (const auto& [r, p] : d.reactions) reactions[r] += f * p;
  }
};

std::string sans_commentaire(const std::string& l) {
  std::string s = l.substr(0, l.find('#'));
  // Tabs become spaces here so that the trimming below and the test for a single word in
  // mot_cle_de_bloc need to look for spaces only.
  std::replace(s.begin(), s.end(), '\t', ' ');
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::vector<std::string> mots(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> m;
  for (std::string w; in >> w;) m.push_back(w);
  return m;
}

std::optional<double> nombre(const std::string& s) {
  try {
    size_t fin = 0;
    const double v = std::stod(s, &fin);
    // The whole word has to be a number: "12kcal" is refused, as are infinities and NaN. A word
    // that is no number, or one out of range, makes stod throw and ends in the same nullopt.
    if (fin != s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

// "Ca+2 + 2 HCO3-" into its terms; false on a term that does not read.
bool lire_termes(const std::string& cote, std::vector<Terme>& termes) {
  Terme t;
  bool coefficient_lu = false;
  for (const std::string& m : mots(cote)) {
    if (m == "+") continue;
    // A coefficient may stand alone ("2 HCO3-") or be joined to its species ("2HCO3-"). Only a
    // word that begins with a digit is examined, so the digits inside "H4SiO4" stay part of the
    // name.
    if (!coefficient_lu && std::isdigit(static_cast<unsigned char>(m[0]))) {
      size_t fin = 0;
      while (fin < m.size() && (std::isdigit(static_cast<unsigned char>(m[fin])) || m[fin] == '.')) ++fin;
      const auto v = nombre(m.substr(0, fin));
      if (!v) return false;
      t.coefficient = *v;
      if (fin == m.size()) {
        coefficient_lu = true;
        continue;
      }
      t.espece = m.substr(fin);
    } else {
      t.espece = m;
    }
    termes.push_back(t);
    t = Terme{};
    coefficient_lu = false;
  }
  // A coefficient still waiting for its species, as in "Ca+2 + 2", makes the side unreadable, and
  // so does an empty side.
  return !coefficient_lu && !termes.empty();
}

bool commence(const std::string& s, std::initializer_list<const char*> mots_cles) {
  for (const char* m : mots_cles)
    if (s.rfind(m, 0) == 0) return true;
  return false;
}

// The numbers after the keyword of a line.
std::vector<double> valeurs(const std::vector<std::string>& m) {
  std::vector<double> v;
  for (size_t i = 1; i < m.size(); ++i) {
    const auto x = nombre(m[i]);
    // Stops at the first word that is not a number, so "delta_h -5.3 kcal" yields -5.3 alone and
    // leaves the unit to the caller.
    if (!x) break;
    v.push_back(*x);
  }
  return v;
}

// Applies one option line to the reaction last read. A repeated option replaces the earlier value,
// and a keyword not listed here is ignored.
void completer(ReactionLue& r, const std::string& ligne) {
  const std::vector<std::string> m = mots(ligne);
  const std::vector<double> v = valeurs(m);
  if (commence(ligne, {"log_k", "-log_k", "logk", "-logk"})) {
    if (!v.empty()) r.constante.log_k25 = v[0];
  } else if (commence(ligne, {"delta_h", "-delta_h"})) {
    if (v.empty()) return;
    // Without "kcal" on the line the value is taken as kJ; 2 kcal becomes 8.368 kJ.
    const bool kcal = ligne.find("kcal") != std::string::npos;
    r.constante.dh_kj = kcal ? v[0] * kj_par_kcal : v[0];
  } else if (commence(ligne, {"-analytic", "analytic", "-a_e"})) {
    r.constante.analytique = !v.empty();
    // Coefficients the line does not give keep their 0, which drops their terms from the
    // expression; numbers after the sixth are ignored.
    for (size_t i = 0; i < v.size() && i < 6; ++i) r.constante.a[i] = v[i];
  } else if (commence(ligne, {"-gamma", "gamma"})) {
    if (v.size() >= 2) r.gamma = LoiActivite{LoiActivite::Forme::wateq, v[0], v[1]};
  }
}

// Block keywords are single upper-case words at the start of a line.
bool mot_cle_de_bloc(const std::string& s) {
  if (s.empty() || s.find(' ') != std::string::npos) return false;
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return std::isupper(static_cast<unsigned char>(c)) || c == '_'; });
}

// Reads from the line after the block's header to the next block keyword. If the header is
// missing, the index runs past the end and the result is empty.
std::vector<ReactionLue> lire_reactions(const std::vector<std::string>& lignes) {
  std::vector<ReactionLue> lues;
  size_t i = 0;
  while (i < lignes.size() && sans_commentaire(lignes[i]) != "SOLUTION_SPECIES") ++i;
  bool valide = false;  // the current reaction read well
  for (++i; i < lignes.size(); ++i) {
    const std::string s = sans_commentaire(lignes[i]);
    if (s.empty()) continue;
    if (mot_cle_de_bloc(s)) break;
    const size_t egal = s.find('=');
    // A line that starts with '-' is an option even if it holds an '='.
    if (egal != std::string::npos && s[0] != '-') {
      ReactionLue r;
      // When an equation does not read, `valide` turns false, so the option lines under it are
      // skipped instead of overwriting the constants of the previous reaction.
      valide = lire_termes(s.substr(0, egal), r.gauche) && lire_termes(s.substr(egal + 1), r.droite);
      if (valide) lues.push_back(std::move(r));
    } else if (valide && !lues.empty()) {
      completer(lues.back(), s);
    }
  }
  return lues;
}

// The charge written at the end of a formula: "CO3-2" -2, "CaHCO3+" +1.
int charge_de(const std::string& nom) {
  // The last sign is the charge, and a sign with nothing after it counts as 1. A name without a
  // sign, with its last sign in first place, or with text after it that is no number is taken as
  // uncharged.
  const size_t p = nom.find_last_of("+-");
  if (p == std::string::npos || p == 0) return 0;
  const std::string n = nom.substr(p + 1);
  int z = 1;
  if (!n.empty()) {
    const auto v = nombre(n);
    if (!v) return 0;
    z = static_cast<int>(*v);
  }
  return nom[p] == '+' ? z : -z;
}

// Rewrites the reactions over the masters by substitution. resoudre makes passes over the
// reactions; essayer combines the decompositions already in connues_ and definir stores the new
// one for the species that depend on it.
class Resolution {
 public:
  explicit Resolution(std::vector<ReactionLue> lues) : lues_(std::move(lues)) {}

  void resoudre(std::vector<EspeceModele>& especes, std::vector<ConstanteReaction>& reactions) {
    std::vector<bool> faite(lues_.size(), false);
    // A reaction may use a species defined further down, so passes repeat until one settles
    // nothing new. Each further pass needs at least one reaction settled, which bounds the loop;
    // reactions still waiting then give no species.
    for (bool progres = true; progres;) {
      progres = false;
      for (size_t r = 0; r < lues_.size(); ++r)
        if (!faite[r] && essayer(static_cast<int>(r))) progres = faite[r] = true;
    }
    // All the constants are copied, even those of unused reactions, because the species refer to
    // them by their position in lues_.
    for (const ReactionLue& l : lues_) reactions.push_back(l.constante);
    // connues_ is sorted by name; ordre_ keeps the order in which the species were first resolved.
    for (const std::string& nom : ordre_) {
      const auto it = connues_.find(nom);
      if (it == connues_.end() || nom == "H2O") continue;
      const Decomposition& d = it->second;
      // The sum counts, not the path: a species whose electrons cancel is kept, while "e-" itself,
      // with 1, is dropped.
      if (d.electrons != 0) continue;
      especes.push_back(espece(nom, d));
    }
  }

 private:
  // True means the reaction is settled, whether it defined a species or was given up; false means
  // a species it needs is not known yet and a later pass must retry.
  bool essayer(int r) {
    const ReactionLue& l = lues_[static_cast<size_t>(r)];
    const std::string& nom = l.droite[0].espece;
    if (l.droite[0].coefficient != 1) return true;  // not a definition the model can use
    if (l.gauche.size() == 1 && l.droite.size() == 1 && l.gauche[0].espece == nom)
      return maitre(nom, r);
    Decomposition d;
    for (const Terme& t : l.gauche) {
      const auto it = connues_.find(t.espece);
      if (it == connues_.end()) return false;
      d.ajouter(it->second, t.coefficient);
    }
    for (size_t k = 1; k < l.droite.size(); ++k) {
      const auto it = connues_.find(l.droite[k].espece);
      if (it == connues_.end()) return false;
      // The other products move to the left with their sign changed. For "CO3-2 + 2 H+ = CO2 +
      // H2O", CO2 gets one CO3-2, h = 2 and eau = -1.
      d.ajouter(it->second, -l.droite[k].coefficient);
    }
    d.reactions[r] += 1;
    definir(nom, d, r);
    return true;
  }

  // "X = X": the masters the model carries, H+, H2O and e-; any other master
  // is left unknown, and so is every species built on it.
  bool maitre(const std::string& nom, int r) {
    Decomposition d;
    d.reactions[r] = 1;
    if (nom == "H+") {
      d.h = 1;
    } else if (nom == "H2O") {
      d.eau = 1;
    } else if (nom == "e-") {
      d.electrons = 1;
    } else {
      const auto* p = std::find_if(std::begin(maitres), std::end(maitres),
                                   [&](const char* m) { return nom == m; });
      // Settled without a definition: essayer then keeps returning false for the reactions that
      // use this name, so their species never reach the base.
      if (p == std::end(maitres)) return true;
      d.nu[static_cast<size_t>(p - std::begin(maitres))] = 1;
    }
    definir(nom, d, r);
    return true;
  }

  void definir(const std::string& nom, const Decomposition& d, int r) {
    if (!connues_.count(nom)) ordre_.push_back(nom);
    // A second definition replaces the decomposition and the activity law but not the place in
    // ordre_. Species already built on the first one hold their own copy and do not change.
    connues_[nom] = d;
    gamma_[nom] = lues_[static_cast<size_t>(r)].gamma;
  }

  EspeceModele espece(const std::string& nom, const Decomposition& d) const {
    EspeceModele e;
    e.nom = nom;
    e.charge = charge_de(nom);
    for (int c = 0; c < nb_composants; ++c) {
      const double nu = d.nu[static_cast<size_t>(c)];
      if (nu != 0) e.composants.emplace_back(c, nu);
      e.alcalinite += nu * alcalinite_maitre(c);
    }
    e.nu_h = d.h;
    e.nu_eau = d.eau;
    // Each H+ taken up removes one equivalent: HCO3-, one CO3-2 and one H+, gives 2 - 1 = 1, and
    // CO2 gives 2 - 2 = 0. OH-, with h = -1, gives 1.
    e.alcalinite -= d.h;
    for (const auto& [r, p] : d.reactions)
      if (p != 0) e.reactions.emplace_back(r, p);
    const auto g = gamma_.find(nom);
    if (g != gamma_.end() && g->second)
      e.loi = *g->second;
    else
      e.loi.forme = e.charge == 0 ? LoiActivite::Forme::neutre : LoiActivite::Forme::davies;
    return e;
  }

  std::vector<ReactionLue> lues_;
  std::map<std::string, Decomposition> connues_;
  std::map<std::string, std::optional<LoiActivite>> gamma_;
  std::vector<std::string> ordre_;
};

}  // namespace

std::string_view nom_maitre(Composant c) { return maitres[static_cast<int>(c)]; }

double ConstanteReaction::log_k(double t) const {
  if (analytique)
    return a[0] + a[1] * t + a[2] / t + a[3] * std::log10(t) + a[4] / (t * t) + a[5] * t * t;
  // van't Hoff from 25 °C; R in kJ/(mol K).
  constexpr double r_ln10 = 8.314462618e-3 * 2.302585092994046;
  // The correction is zero at 298.15 K. With dh_kj = 10 at 308.15 K it adds about 0.057: an
  // endothermic reaction gains log K on warming.
  return log_k25 - dh_kj / r_ln10 * (1 / t - 1 / 298.15);
}

BaseComplexes BaseComplexes::depuis_lignes(const std::vector<std::string>& lignes,
                                           std::string origine) {
  BaseComplexes b;
  b.origine_ = std::move(origine);
  Resolution(lire_reactions(lignes)).resoudre(b.especes_, b.reactions_);
  return b;
}

std::optional<BaseComplexes> BaseComplexes::depuis_fichier(const std::filesystem::path& chemin) {
  const auto lignes = lire_lignes(chemin);
  if (!lignes) return std::nullopt;
  BaseComplexes b = depuis_lignes(*lignes, chemin.string());
  // A file without the block gives an empty base, which fails here, so charger_base_complexes
  // falls back to the built-in set as it does when no file is found.
  if (!b.complete()) return std::nullopt;
  return b;
}

BaseComplexes charger_base_complexes(const Environnement& env, bool chercher_ailleurs) {
  if (const auto chemin = trouver_wateq4f(env, chercher_ailleurs))
    if (auto base = BaseComplexes::depuis_fichier(*chemin)) return std::move(*base);
  return BaseComplexes::integree();
}

const EspeceModele* BaseComplexes::espece(std::string_view nom) const {
  // The pointer returned points into especes_ and is valid only as long as this base is alive and
  // unchanged.
  for (const EspeceModele& e : especes_)
    if (e.nom == nom) return &e;
  return nullptr;
}

bool BaseComplexes::complete() const {
  for (const char* m : {"H+", "OH-", "Ca+2", "Mg+2", "Na+", "CO3-2", "HCO3-", "SO4-2", "Cl-"})
    if (!espece(m)) return false;
  return true;
}

}  // namespace ionaris
