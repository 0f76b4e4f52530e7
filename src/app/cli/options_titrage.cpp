/*
 * Reads the titration options into ReglagesTitrage and turns a computed curve into message lines.
 * An absent option leaves its setting as it was. Reading stops at the first bad value, with
 * earlier options already stored, so after a false return the settings are partly changed.
 */
#include "app/cli/options_titrage.h"

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>

namespace ionaris::cli {

namespace {

// The whole text has to be a finite number: "0.1x" leaves fin on the x and is refused, as are
// "inf" and "nan". Empty text needs its own test, since strtod would return 0 with fin on the
// final null. x may be overwritten even when the result is false.
bool lire_reel(const std::string& texte, double& x) {
  if (texte.empty()) return false;
  char* fin = nullptr;
  x = std::strtod(texte.c_str(), &fin);
  return fin && *fin == '\0' && std::isfinite(x);
}

// False with the reason: the message in `erreur`.
bool refuse(std::string* erreur, std::string message) {
  if (erreur) *erreur = std::move(message);
  return false;
}

bool option_reelle(Options& o, const char* nom, double& x, std::string* erreur) {
  const auto v = o.valeur(nom);
  if (!v || lire_reel(*v, x)) return true;
  return refuse(erreur, "ionaris-cli: " + std::string(nom) + " needs a number, not \"" + *v + "\"");
}

bool lire_pka(const std::string& texte, ReglagesTitrage& r, std::string* erreur) {
  // The list replaces the earlier constants: "4.7,9" makes the first two active and the third
  // inactive. "4.7," is refused because the piece after the comma is empty.
  r.pka_actif = {false, false, false};
  size_t debut = 0;
  for (int k = 0; k < 3; ++k) {
    const size_t fin = texte.find(',', debut);
    const std::string morceau = texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    if (!lire_reel(morceau, r.pka[k]))
      return refuse(erreur, "ionaris-cli: --pka takes one to three numbers separated by commas");
    r.pka_actif[k] = true;
    if (fin == std::string::npos) return true;
    debut = fin + 1;
  }
  // Reached when a comma follows the third number, as in "1,2,3,4".
  return refuse(erreur, "ionaris-cli: --pka takes at most three constants");
}

}  // namespace

bool lire_options_titrage(Options& o, ReglagesTitrage& r, std::string* erreur) {
  if (!option_reelle(o, "--c0", r.c0, erreur) || !option_reelle(o, "--cr", r.cr, erreur) ||
      !option_reelle(o, "--vs", r.vs, erreur))
    return false;
  if (const auto ph = o.valeur("--ph0")) {
    // "off" clears the flag and leaves the stored pH alone; any other text has to read as a
    // number.
    r.ph_initial_actif = *ph != "off";
    if (r.ph_initial_actif && !lire_reel(*ph, r.ph_initial))
      return refuse(erreur, "ionaris-cli: --ph0 needs a pH or off");
  }
  if (const auto pka = o.valeur("--pka"); pka && !lire_pka(*pka, r, erreur)) return false;
  if (const auto reactif = o.valeur("--reagent")) {
    if (*reactif != "acid" && *reactif != "base") return refuse(erreur, "ionaris-cli: --reagent takes acid or base");
    r.reactif_acide = *reactif == "acid";
  }
  // Tested after the last valeur() call, so that an option left without its value is caught
  // whichever one it is.
  if (o.erreur) return refuse(erreur, "ionaris-cli: " + o.message_erreur);
  return true;
}

std::vector<std::string> messages_titrage(const CourbeTitrage& courbe) {
  std::vector<std::string> m;
  // One refusal has its own text; any other nonzero code is reported as a bad volume range.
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
