/*
 * Turns table cells into the numbers, unit labels and axis titles of an XY plot. A column name is
 * resolved by colonne_xy into a ColonneXY, which then goes with a row number to cellule_remplie,
 * to tell an empty cell from a zero, and to valeur_xy, which reads the value in the chosen unit
 * mode. unite_colonne picks its label from the name, the ion flag, the mode and the axis, so its
 * cases have to stay in step with the branches of valeur_xy and valeur_ion. The title functions
 * work on text alone.
 */
#include "diagrams/Diag_XY_valeurs.h"

#include <algorithm>
#include <cmath>

#include "core/base/cellules.h"

namespace ionaris {

const std::vector<std::string>& items_unites_xy() {
  static const std::vector<std::string> v = {"meq/L", "mg/L", "Fact. Conc."};
  return v;
}

std::vector<std::string> items_colonnes_xy(const AnalysisTable& table) {
  std::vector<std::string> v;
  for (const char* nom : {"n", "TDS", "Libellé", "Groupe"}) {
    const int c = table.indice_colonne_silencieux(nom);
    v.push_back(c >= 0 ? rogner(table.entete(c)) : std::string(nom));
  }
  // The four fixed names are offered even when the table lacks them; without a "T°C" header the
  // list ends there.
  const int debut = table.indice_colonne_silencieux("T°C");
  if (debut < 0) return v;
  for (int c = debut; c < table.nb_colonnes(); ++c) {
    std::string nom = rogner(table.entete(c));
    if (!nom.empty()) v.push_back(std::move(nom));
  }
  return v;
}

ColonneXY colonne_xy(const AnalysisTable& table, const IonTable& ions, std::string_view nom, bool abs) {
  ColonneXY c;
  c.nom = rogner(nom);
  c.col = table.indice_colonne_silencieux(c.nom);
  if (c.col < 0) return c;
  c.premiere = c.col == 0;
  const int ca = table.indice_colonne_silencieux("Ca");
  const int sio2 = table.indice_colonne_silencieux("SiO2");
  // Ions are recognised by position, not by name: a table lacking "Ca" or "SiO2" has no ion column
  // at all.
  c.ion = ca >= 0 && sio2 >= ca && c.col >= ca && c.col <= sio2;
  c.abs = abs && !c.ion;
  if (c.ion) {
    c.masse = ions.masse(c.nom);
    c.charge = static_cast<int>(ions.constante_ion('Q', c.nom));
  }
  return c;
}

namespace {

std::string_view premier_champ(std::string_view s) {
  const size_t b = s.find('|');
  return rogner_vue(b == std::string_view::npos ? s : s.substr(0, b));
}

double valeur_ion(const std::string& cellule, const ColonneXY& c, UnitesXY unites, bool axe_x,
                  char sep) {
  const double mg = lire_nombre(cellule, sep);
  switch (unites) {
    case UnitesXY::mg:
      return mg;
    case UnitesXY::fc:
      if (axe_x) return lire_nombre(champ1(cellule, 5), sep);
      // An unknown molar mass gives 0 on Y instead of a division by zero.
      return c.masse > 0 ? mg / c.masse : 0.0;
    case UnitesXY::meq:
      break;
  }
  // Without a molar mass mg/L cannot be converted, so the second field of the cell is used as it
  // stands.
  if (c.masse <= 0) return lire_nombre(champ1(cellule, 2), sep);
  // The sign of the charge is dropped and a neutral species counts as 1: 40 mg/L with mass 40 and
  // charge 2 gives 40 / 40 * 2 = 2, with charge 0 it gives 1.
  const int z = std::abs(c.charge);
  return mg / c.masse * (z == 0 ? 1 : z);
}

}  // namespace

double valeur_xy(const AnalysisTable& table, const ColonneXY& c, int ligne, UnitesXY unites,
                 bool axe_x, char sep) {
  if (c.col < 0) return 0;
  // Tested before the ion branch, so the row number ignores the unit mode and "Abs.".
  if (c.premiere) return ligne;
  const std::string& cellule = table.cellule(c.col, ligne);
  if (c.ion) return valeur_ion(cellule, c, unites, axe_x, sep);
  double v = 0;
  if (unites == UnitesXY::mg && cellule.find('|') != std::string::npos)
    v = lire_nombre(champ1(cellule, 2), sep);
  else
    v = lire_nombre(cellule, sep);
  return c.abs ? std::fabs(v) : v;
}

bool cellule_remplie(const AnalysisTable& table, const ColonneXY& c, int ligne) {
  if (c.col < 0) return false;
  if (c.premiere) return true;
  return !premier_champ(table.cellule(c.col, ligne)).empty();
}

const std::vector<std::string>& items_unites_etiquettes() {
  static const std::vector<std::string> v = {"(meq/L)", "(mg/L)",  "(mmol/L)",  "",
                                             "(µS/cm)", "(mS/cm)", pour_mille, "(%)"};
  return v;
}

std::string unite_colonne(std::string_view nom, bool ion, UnitesXY unites, bool axe_x) {
  auto est = [&](std::initializer_list<const char*> noms) {
    return std::any_of(noms.begin(), noms.end(), [&](const char* n) { return nom == n; });
  };
  // The ion flag wins over the name lists below, which compare the whole name exactly, spaces and
  // accents included.
  if (ion) {
    if (unites == UnitesXY::mg) return "(mg/L)";
    if (unites == UnitesXY::fc) return axe_x ? "" : "(mmol/L)";
    return "(meq/L)";
  }
  if (est({"TDS", "BCa_ca", "BCa_bic", "BCa_tds", "Bal=0% si HCO3=", "Bal=0% si Ca=", "TOC"}))
    return "(mg/L)";
  if (est({"c25°C", "c25Lab", "cCALC"})) return "(µS/cm)";
  if (est({"Cations[meq]", "Anions[meq]"})) return "(meq/L)";
  if (est({"18O", "13C", "2H"})) return pour_mille;
  if (est({"Ca+Mg-Na-K", "HCO3+CO3-Cl-SO4"}))
    return unites == UnitesXY::mg ? "(meq/L)" : "(%)";
  if (est({"cC±%", "Balance", "Durov_X_SO4_HCO3", "Durov_Y_NaK_Ca"})) return "(%)";
  return "";
}

bool titre_isotope(std::string_view t) {
  return t.size() >= 2 && t[0] == 'd' && t[1] >= '0' && t[1] <= '9';
}

// "d18O% V-SMOW" gives "18", "O" and " V-SMOW"; the leading space is kept so that titre_lisible
// can join the pieces directly. Any other title gives three empty strings.
TitreDelta decouper_titre_delta(std::string_view t) {
  TitreDelta d;
  if (!titre_isotope(t)) return d;
  size_t i = 1;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') d.exposant += t[i++];
  while (i < t.size() && t[i] != '%' && t[i] != ' ') d.element += t[i++];
  const size_t p = t.find('%');
  if (p != std::string_view::npos) d.suite = std::string(t.substr(p + 1));
  return d;
}

std::string titre_lisible(std::string_view t) {
  if (!titre_isotope(t)) return std::string(t);
  const TitreDelta d = decouper_titre_delta(t);
  // An empty suite does not tell whether there was a "%": "d18O%" has one and still needs its ‰.
  const bool pm = t.find('%') != std::string_view::npos;
  return std::string(delta) + d.exposant + d.element + (pm ? pour_mille : "") + d.suite;
}

}  // namespace ionaris
