#include "app/cli/options_titrage.h"

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>

namespace ionaris::cli {

namespace {

bool lire_reel(const std::string& texte, double& x) {
  if (texte.empty()) return false;
  char* fin = nullptr;
  x = std::strtod(texte.c_str(), &fin);
  return fin && *fin == '\0' && std::isfinite(x);
}

bool option_reelle(Options& o, const char* nom, double& x, std::ostream& erreurs) {
  const auto v = o.valeur(nom);
  if (!v) return true;
  if (lire_reel(*v, x)) return true;
  erreurs << "ionaris-cli: " << nom << " needs a number, not \"" << *v << "\"\n";
  return false;
}

bool lire_pka(const std::string& texte, ReglagesTitrage& r, std::ostream& erreurs) {
  r.pka_actif = {false, false, false};
  size_t debut = 0;
  for (int k = 0; k < 3; ++k) {
    const size_t fin = texte.find(',', debut);
    const std::string morceau = texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    if (!lire_reel(morceau, r.pka[k])) {
      erreurs << "ionaris-cli: --pka takes one to three numbers separated by commas\n";
      return false;
    }
    r.pka_actif[k] = true;
    if (fin == std::string::npos) return true;
    debut = fin + 1;
  }
  erreurs << "ionaris-cli: --pka takes at most three constants\n";
  return false;
}

}  // namespace

bool lire_options_titrage(Options& o, ReglagesTitrage& r, std::ostream& erreurs) {
  if (!option_reelle(o, "--c0", r.c0, erreurs) || !option_reelle(o, "--cr", r.cr, erreurs) ||
      !option_reelle(o, "--vs", r.vs, erreurs))
    return false;
  if (const auto ph = o.valeur("--ph0")) {
    r.ph_initial_actif = *ph != "off";
    if (r.ph_initial_actif && !lire_reel(*ph, r.ph_initial)) {
      erreurs << "ionaris-cli: --ph0 needs a pH or off\n";
      return false;
    }
  }
  if (const auto pka = o.valeur("--pka"); pka && !lire_pka(*pka, r, erreurs)) return false;
  if (const auto reactif = o.valeur("--reagent")) {
    if (*reactif != "acid" && *reactif != "base") {
      erreurs << "ionaris-cli: --reagent takes acid or base\n";
      return false;
    }
    r.reactif_acide = *reactif == "acid";
  }
  if (o.erreur) {
    erreurs << "ionaris-cli: " << o.message_erreur << '\n';
    return false;
  }
  return true;
}

std::vector<std::string> messages_titrage(const CourbeTitrage& courbe) {
  std::vector<std::string> m;
  if (courbe.erreur == titrage_resolution_refusee) m.push_back("ionaris-cli: the resolution must be a whole number above 0");
  else if (courbe.erreur) m.push_back("ionaris-cli: the volume range must be wider than 0");
  if (!courbe.volumes_sans_solution.empty()) {
    std::ostringstream t;
    t << "ionaris-cli: no pH between 0 and 14 balances the charges at " << courbe.volumes_sans_solution.size()
      << " volume steps (first at " << courbe.volumes_sans_solution.front() << " mL): left out";
    m.push_back(t.str());
  }
  for (const auto& e : courbe.equivalences) {
    std::ostringstream t;
    t << "equivalence: " << e.volume_ajoute << " mL, pH " << e.ph;
    m.push_back(t.str());
  }
  return m;
}

}  // namespace ionaris::cli
