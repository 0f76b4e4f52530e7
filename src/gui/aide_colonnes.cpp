// The help lines of the analysis table's columns: what the column under the
// pointer holds, and for the computed ones how it is computed.
#include <QString>
#include <map>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "gui/aide_flottante.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

namespace {

// Message added as a last line to help that has fewer than three lines.
constexpr int ligne_commune = 184;
// Serves both the "Date" entry and any column that no table below knows.
constexpr int colonne_non_calculee = 1509;
// First line shared by the carbonate columns, which differ only in formula and constants.
constexpr int systeme_carbonate = 1508;

// The species columns of "Ca" to "H4SiO4" say that they hold mg/L.
bool colonne_d_espece(const AnalysisTable& t, int col, const std::string& nom) {
  // Decides by position, not by a list of names: with "Ca" at 20 and "H4SiO4" at 50, column 35 is
  // a species whatever its heading. If either end is absent, no column is. "SiO2" and "Fer" are
  // left out because they have entries of their own in colonnes_decrites.
  const int ca = t.indice_colonne_silencieux("Ca"), h4 = t.indice_colonne_silencieux("H4SiO4");
  return ca >= 0 && h4 >= 0 && col >= ca && col <= h4 && nom != "SiO2" && nom != "Fer";
}

// A column described by one message, how it is computed (a formula, the same
// in every language), and the constants at 25 °C it uses.
struct AideCalculee {
  int message;
  // Empty when there is nothing to show, but never null, since a std::string is built from it.
  const char* formule;
  const char* constantes;  // names of the constants window, blank-separated
};

// Built once, on first use. Keys must equal the trimmed column heading exactly, accents, case and
// inner blanks included; a renamed column silently falls back to the general text. A name inside
// the species range is not looked up here, as aide_colonne tests the range first.
const std::map<std::string, AideCalculee, std::less<>>& colonnes_decrites() {
  static const std::map<std::string, AideCalculee, std::less<>> t = {
      {"Date", {colonne_non_calculee, "", ""}},
      {"T°C", {1622, "", ""}},
      {"pH", {1623, "", ""}},
      {"c25°C", {1624, "", ""}},
      {"c25Lab", {1624, "", ""}},
      {"cCALC", {1625, "C = Σ(λ c) / (1 + 0.023 (25 - Tc))", ""}},
      {"BCa_ca", {1626, "Ca(HCO3)2 : 162.1142 g/mol", ""}},
      {"BCa_bic", {1626, "Ca(HCO3)2 : 162.1142 g/mol", ""}},
      {"BCa_tds", {1626, "TDS = coef x EC", ""}},
      {"Bal=0% si HCO3=", {1627, "HCO3 = (HCO3 + Σcat - Σan) x M(HCO3)   |  HCO3", ""}},
      {"Bal=0% si Ca=", {1627, "f1 = (Ca + Σan - Σcat) / Ca  |  f2 (cCALC = c25°C)  |  Ca", ""}},
      {"Balance", {1628, "Bal = (Σcat - Σan) / (Σcat + Σan) x 100", ""}},
      {"refaire", {1629, "|Bal| > 7 : + cations / - anions ;  |cC±%| >= 10 : tout +et-", ""}},
      {"Cations[meq]", {1645, "Σ cations", ""}},
      {"Anions[meq]", {1645, "Σ anions", ""}},
      {"Fer", {1631, "", ""}},
      {"SiO2", {1632, "", ""}},
      {"TOC", {1633, "", ""}},
      {"18O", {1634, "", ""}},
      {"2H", {1634, "", ""}},
      {"13C", {1634, "", ""}},
      {"a_C14", {1635, "", ""}},
      {"3H", {1636, "", ""}},
      {"eH", {1637, "pe = eH / 1000 x F / (ln 10 x R x T)", ""}},
      {"densité", {1637, "", ""}},
      {"O2", {1637, "", ""}},
      {"Débit", {1637, "", ""}},
      {"TAC", {1641, "", ""}},
      {"dureté[°THf]", {1645, "TH (°f) = 10 (Ca + Mg)  (mmol/L)", ""}},
      {"IEB", {1645, "IEB = 1 - (Na + K) / Cl", ""}},
      {nom_colonne_ryznar, {1644, "RI = 2 pHs - pH   |   LI = pH - pHs", "Kc"}},
      {"Na+K/Na+K+Ca", {1645, "(Na + K) / (Ca + Na + K)", ""}},
      {"Cl/Cl+HCO3", {1645, "Cl / (HCO3 + Cl)", ""}},
      {"Mg/Ca", {1645, "Mg / Ca  (mmol/L)", ""}},
      {"Sr/Ca", {1645, "Sr / Ca x 1000  (mmol/L)", ""}},
      {"Ca/Mg", {1645, "Ca / Mg  (mmol/L)", ""}},
      {"Na/K", {1645, "Na / K  (mmol/L)", ""}},
      {"Ca+Mg", {1645, "Ca + Mg", ""}},
      {"Na+K", {1645, "Na + K", ""}},
      {"Cl/Na", {1645, "Cl / Na  (mmol/L)", ""}},
      {"Br/Cl", {1645, "Br / Cl  (mg/L)", ""}},
      {"Act.Rés.Ca", {1645, "Act.Rés.Ca = CO3 + HCO3 - Ca", ""}},
      {"Act.Rés.Ca+Mg", {1645, "Act.Rés.Ca+Mg = CO3 + HCO3 - Ca - Mg", ""}},
      {"Ca+Mg-Na-K", {1647, "(Ca + Mg - Na - K) / (Ca + Mg + Na + K) x 100  |  Ca + Mg - Na - K", ""}},
      {"HCO3+CO3-Cl-SO4", {1647, "(CO3 + HCO3 - Cl - SO4) / (CO3 + HCO3 + Cl + SO4) x 100  |  CO3 + HCO3 - Cl - SO4", ""}},
      {"Durov_X_SO4_HCO3", {1648, "(1 - (0.5 Cl + SO4) / Σan) x 100", ""}},
      {"Durov_Y_NaK_Ca", {1648, "(1 - (0.5 Mg + Na + K) / Σcat) x 100", ""}},
      {"pHs calcite", {1649, "pHs = pH - log(ISca)", "Kc"}},
      {"pHs aragonite", {1649, "pHs = pH - log(ISar)", "Kr"}},
      {"pHs dolomite", {1649, "pHs = pH - 0.5 log(ISdo)", "Kd"}},
      {"pCO2 éq.[atm]", {systeme_carbonate, "pCO2 = a(H2CO3) / K0  (atm)  |  log pCO2", "K0 K1"}},
      {"H2CO3 éq.[mmol/L]", {systeme_carbonate, "H2CO3 = a(HCO3) a(H+) / K1  (mmol/L)  |  mg/L", "K1"}},
      {"CO3calc", {systeme_carbonate, "CO3 = K2 a(HCO3) / a(H+)  (mmol/L)  |  mg/L", "K2"}},
      {"CMTD", {systeme_carbonate, "C = TAC / (2 α2 + α1)  |  HCO3 + CO3 + CO2  (mmol/L)", "K0 K1 K2"}},
      {"_TAC", {systeme_carbonate, "TAC  |  HCO3  (mmol/L)", ""}},
      {"_H2CO3", {systeme_carbonate, "α0 C  |  α0 = 1 / (1 + K1/h + K1 K2/h²)", "K1 K2"}},
      {"_HCO3", {systeme_carbonate, "α1 C  |  α1 = α0 K1 / h", "K1 K2"}},
      {"_CO3", {systeme_carbonate, "α2 C  |  α2 = α0 K1 K2 / h²", "K1 K2"}},
      {"_pCO2", {systeme_carbonate, "pCO2 = α0 C / K0 / 1000  |  log pCO2", "K0"}},
      {"C14calc", {1638, "3000 / C(mg/L)  |  BaCl2 = SO4 x L / 1000 x 208.3", ""}},
      {"C13calc", {1639, "12 / C(mg/L) x 1000  (mL)", ""}},
      {"C13Ouvert", {1639, "δs = -21", ""}},
      {"C13Fermé", {1639, "δs = -21", ""}},
      {"C13gazOuvert", {1639, "δs = -21", ""}},
      {"C13gazFermé", {1639, "δs = -21", ""}},
      {"FI", {1640, "I = 1/2 Σ(c z²)  |  C x 0.018 / 1.109", ""}},
  };
  return t;
}

// "log K1(25 °C) = -6.352   log K2(25 °C) = ..." of the constants named.
std::string constantes_a_25(const ContexteAideColonne& ctx, std::string_view noms) {
  // Splits the names on single blanks. For "K0 K1" the first pass takes positions 0 to 2, the
  // second starts at 3, finds no further blank and takes the rest. Two blanks in a row would
  // produce an empty name. Each piece begins with four spaces, so it can be appended straight to a
  // formula.
  std::string t;
  // Without a source for the constants the formula is still shown, just without values.
  if (!ctx.log_k25) return t;
  size_t i = 0;
  while (i < noms.size()) {
    size_t j = noms.find(' ', i);
    if (j == std::string_view::npos) j = noms.size();
    const std::string_view cste = noms.substr(i, j - i);
    t += "    log " + std::string(cste) + "(25 °C) = " + ctx.log_k25(cste);
    i = j + 1;
  }
  return t;
}

}  // namespace

// Tries the cases from the most particular to the most general and returns at the first match:
// species range, "Groupe", "TDS", saturation indices, "age3H", the plain message lists, the
// described columns, then the fallback. The order matters where a column could satisfy two of
// them.
std::vector<std::string> aide_colonne(const ContexteAideColonne& ctx, int col) {
  // An index outside the table gives no lines at all, not even the common one.
  if (col < 0 || col >= ctx.table.nb_colonnes()) return {};
  // Trimmed, so that blanks around a heading do not defeat the exact comparisons below.
  const std::string nom = rogner(ctx.table.entete(col));
  auto m = [&](int n) { return ctx.messages.message(n); };
  // One line becomes two and two become three, while three stay as they are. The list is taken by
  // value, so the caller's copy is not changed.
  auto avec_commune = [&](std::vector<std::string> l) {
    if (l.size() < 3) l.push_back(m(ligne_commune));
    return l;
  };
  if (colonne_d_espece(ctx.table, col, nom)) {
    // Three silica species have a first line of their own; the other species share message 187.
    // The result already has three lines, so the common one is not needed.
    const int premiere = nom == "H2SiO4" ? 805 : nom == "H3SiO4" ? 807 : nom == "H4SiO4" ? 808 : 187;
    return {m(premiere), m(188), m(740)};
  }
  if (nom == "Groupe")
    return avec_commune({m(189) + " = " + std::to_string(ctx.groupe) + " (" + ctx.legende + ")", m(190)});
  if (nom == "TDS") return {m(209), m(210), m(1034) + "     Menu/Options =>     "};
  // The saturation columns: their mineral's constant at 25 °C, and how pHs follows.
  static const std::map<std::string, std::pair<const char*, const char*>, std::less<>> saturations = {
      {"IsCalcite", {"Kc", "    pHs=pH-log(ISca)  "}},
      {"IsAragonite", {"Kr", "    pHs=pH-log(ISar)  "}},
      {"IsDolomite", {"Kd", "   CaMg(CO3)2   pHs=pH-0.5 log(ISdo) "}},
      {"IsGypse", {"Kg", ""}},
      {"IsAnhydrite", {"Ka", ""}},
  };
  if (const auto s = saturations.find(nom); s != saturations.end()) {
    // `*formule` below tests the first character, so an empty formula adds no line. "IsCalcite"
    // gives its name with log Kc, then the pHs formula, then the common line; "IsGypse" gives only
    // its name with log Kg and the common line.
    const auto& [cste, formule] = s->second;
    const std::string k = nom + constantes_a_25(ctx, cste);
    return avec_commune(*formule ? std::vector<std::string>{k, formule} : std::vector<std::string>{k});
  }
  // Shows the C0 held in the context, so the help follows the value in use.
  if (nom == "age3H")
    return avec_commune({"C0 = " + QString::number(ctx.c0).toStdString(),
                         "                 PISTON : T=T1/2/ln(2)xln(C0/Ct)  |  EXP : T=T1/2/ln(2)*(Co-Ct)/Ct"});
  // Message numbers in display order. "Piper" lists three and so gets no common line; "Libellé"
  // lists one and ends up with two lines.
  static const std::map<std::string, std::vector<int>, std::less<>> par_nom = {
      {"Nom", {185, 186}},       {"Phreeq", {191, 192}},    {"Piper", {193, 194, 195}}, {"XY", {196, 197, 198}},
      {"Korjinski", {199, 200}}, {"Stat", {201, 200}},      {"Libellé", {202}},          {"Schoeller", {203, 204, 192}},
      {"Stiff", {205, 206}},     {"cC±%", {207}},           {"n", {208, 6}},
  };
  if (const auto i = par_nom.find(nom); i != par_nom.end()) {
    std::vector<std::string> l;
    for (int n : i->second) l.push_back(m(n));
    return avec_commune(l);
  }
  if (const auto c = colonnes_decrites().find(nom); c != colonnes_decrites().end()) {
    const AideCalculee& a = c->second;
    std::vector<std::string> l{m(a.message)};
    // Formula and constants share one line. "pHs calcite" gives message 1649, then its formula
    // followed by log Kc, then the common line. "pH" has neither formula nor constants, so the
    // empty text is dropped and two lines remain.
    const std::string calcul = std::string(a.formule) + constantes_a_25(ctx, a.constantes);
    if (!calcul.empty()) l.push_back(calcul);
    return avec_commune(l);
  }
  // Any other column (the extra columns, a column a file brought): said to be read, not computed.
  return avec_commune({(nom.empty() ? std::string() : nom + " : ") + m(colonne_non_calculee)});
}

}  // namespace ionaris
