/*
 * Turns table rows into the text of a PHREEQC input, one SOLUTION block per analysis, and records
 * what had to be replaced on the way. ecrire_entree_phreeqc looks the columns up once, settles the
 * solution numbers for the whole selection, then lets one Bloc per row append to the same
 * EntreePhreeqc. Measured values are cut to their first field and normalised by valeur_envoyee,
 * which decides between the number, a default and a reported default. The first row whose
 * temperature is not a number ends the writing.
 */
#include "core/commandes/phreeqc_entree.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <set>

#include "core/base/cellules.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

namespace {

// The first field of a cell (fields are separated by "|"), trimmed.
std::string_view premier_champ(std::string_view cellule) {
  // Without a "|" find returns npos and substr keeps the whole cell. The result is a view into the
  // caller's text and must not outlive it.
  return rogner_vue(cellule.substr(0, cellule.find('|')));
}

std::string_view cellule(const AnalysisTable& t, int col, int lig) {
  // A column the table lacks has a negative index and reads as an empty cell, so callers need no
  // test of their own.
  return col < 0 ? std::string_view() : std::string_view(t.cellule(col, lig));
}

// The columns sent as "    keyword   value [as ...]", in the order of the file.
struct LigneElement {
  const char* colonne;
  const char* mot_cle;  // padded to 14 characters
  const char* suite;    // appended after the value
  bool si_colonne;      // written only when the table has the column
};

constexpr LigneElement elements_fixes[] = {
    {"HCO3", "    Alkalinity ", " as HCO3", false},
    {"Ca", "    Ca        ", "", false},
    {"K", "    K         ", "", false},
    {"Mg", "    Mg        ", "", false},
    {"Na", "    Na        ", "", false},
    {"Cl", "    Cl        ", "", false},
    {"Br", "    Br        ", "", false},
    {"F", "    F         ", "", false},
    {"SiO2", "    Si        ", "", false},
    {"Mn", "    Mn        ", "", false},
    {"Al", "    Al        ", "", false},
    {"Sr", "    Sr        ", "", false},
    {"As", "    As        ", "", true},
    {"As(+3)", "    As(+3)    ", "", true},
    {"As(+5)", "    As(+5)    ", "", true},
    {"NO2", "    N(3)      ", " as NO2", false},
    {"NO3", "    N(5)      ", " as NO3", false},
    {"SO4", "    S(6)      ", " as SO4", false},
    {"PO4", "    P         ", " as PO4", false},
};

// Columns looked up once per run.
struct Colonnes {
  explicit Colonnes(const AnalysisTable& t, const std::vector<std::string>& supplementaires) {
    auto c = [&t](std::string_view nom) { return t.indice_colonne_silencieux(nom); };
    n = c("n");
    nom = c("Nom");
    temperature = c("T°C");
    ph = c("pH");
    densite = c("densité");
    eh = c("eH");
    fer = c("Fer");
    fe2 = c("Fe(II)");
    fe3 = c("Fe(III)");
    // fixes keeps the order of elements_fixes, absent columns included, because Bloc::ecrire walks
    // both with the same index.
    for (const auto& e : elements_fixes) fixes.push_back(c(e.colonne));
    // Additional elements without a column are dropped here, which is why ecrire can read their
    // cells without checking the index.
    for (const auto& e : supplementaires)
      if (int k = c(e); k >= 0) elements.emplace_back(e, k);
  }
  int n, nom, temperature, ph, densite, eh, fer, fe2, fe3;
  std::vector<int> fixes;
  std::vector<std::pair<std::string, int>> elements;
};

bool est_na(std::string_view v) { return v == "n.a." || v == "n,a,"; }

// One analysis' block, appended to the input text.
class Bloc {
 public:
  // The table, columns, settings and result are held by reference and must outlive the block; only
  // the number and the cleaned name are its own.
  Bloc(const AnalysisTable& t, const Colonnes& c, const ReglagesEntree& r, int lig,
       std::string numero, EntreePhreeqc& e)
      : t_(t), c_(c), r_(r), lig_(lig), numero_(std::move(numero)), e_(e) {
    nom_ = nom_nettoye(premier_champ(cellule(t, c.nom, lig)));
  }

  // False when the temperature is not a number (nothing is appended then).
  bool ecrire(const std::string& message_ph_zero) {
    std::string_view brut_t = premier_champ(cellule(t_, c_.temperature, lig_));
    // An empty cell takes the calculation temperature of the settings. Either text must be a
    // number, because pe() computes with it.
    if (brut_t.empty()) brut_t = rogner_vue(r_.temperature_calcul);
    const ValeurEnvoyee temperature = valeur_envoyee(brut_t, r_.sep);
    if (temperature.non_numerique) {
      e_.temperature_invalide = true;
      e_.ligne_temperature = lig_;
      e_.temperature_lue = std::string(brut_t);
      return false;
    }
    const double t = std::strtod(temperature.texte.c_str(), nullptr);

    std::string& s = e_.texte;
    // The offset is stored only once the temperature is accepted, so debuts has exactly one entry
    // per block written, pointing at its "SOLUTION".
    e_.debuts.push_back(s.size());
    s += "SOLUTION      ";
    s += numero_;
    s += "  ";
    s += nom_;
    s += '\n';
    ligne("    temp      ", temperature.texte);
    ligne("    pH        ", ph(message_ph_zero));
    ligne("    pe        ", pe(t));
    s += "    redox     pe\n    units     mg/l\n";
    ligne("    density   ", densite());
    for (size_t k = 0; k < std::size(elements_fixes); ++k) {
      const LigneElement& el = elements_fixes[k];
      const int col = c_.fixes[k];
      // Other elements keep their line when the column is absent, with the value 0.
      if (el.si_colonne && col < 0) continue;
      ligne(el.mot_cle, valeur(premier_champ(cellule(t_, col, lig_)), el.colonne), el.suite);
    }
    fer();
    for (const auto& [nom, col] : c_.elements)
      ligne("    " + completer(nom, 14), valeur(premier_champ(t_.cellule(col, lig_)), nom));
    s += "    -water    1 # kg\n";
    return true;
  }

 private:
  void ligne(std::string_view mot_cle, std::string_view v, std::string_view suite = {}) {
    std::string& s = e_.texte;
    s += mot_cle;
    s += v;
    s += suite;
    s += '\n';
  }

  std::string valeur(std::string_view brut, std::string_view colonne,
                     std::string_view defaut = "0") {
    ValeurEnvoyee v = valeur_envoyee(brut, r_.sep, defaut);
    // The raw text is recorded beside the row and column so that the person can be told which cell
    // was replaced; the default goes into the input.
    if (v.non_numerique)
      e_.remplacees.push_back({lig_, nom_, std::string(colonne), std::string(brut)});
    return std::move(v.texte);
  }

  // PHREEQC ends the whole run on a density that is not positive ("Solute mass
  // exceeds solution mass"): "n.a.", 0 or less go as an empty cell does.
  std::string densite() {
    std::string v = valeur(premier_champ(cellule(t_, c_.densite, lig_)), "densité", "1");
    return std::strtod(v.c_str(), nullptr) > 0 ? v : "1";
  }

  std::string ph(const std::string& message_ph_zero) {
    std::string_view brut = premier_champ(cellule(t_, c_.ph, lig_));
    // An empty pH becomes 7 silently. Text that is no number also becomes 7 but is listed in
    // remplacees, and a pH of zero, "0,0" included, becomes 7 with an entry in ph_zero.
    if (brut.empty()) return "7";
    std::string v = valeur(brut, "pH", "7");
    if (std::strtod(v.c_str(), nullptr) == 0.0) {
      e_.ph_zero.push_back(nom_ + message_ph_zero);
      return "7";
    }
    return v;
  }

  std::string pe(double t) {
    std::string_view brut = premier_champ(cellule(t_, c_.eh, lig_));
    // No measured potential: a fixed pe is sent. Otherwise the conversion needs the temperature
    // already settled for this block.
    if (brut.empty()) return "4";
    const std::string eh = valeur(brut, "eH");
    return texte_precis(pe_depuis_eh(std::strtod(eh.c_str(), nullptr), t));
  }

  void fer() {
    std::string_view fe2 = premier_champ(cellule(t_, c_.fe2, lig_));
    std::string_view fe3 = premier_champ(cellule(t_, c_.fe3, lig_));
    // Total iron is sent only when neither valence is filled; sending it along with them would
    // count the same iron twice. Once one valence is filled, the other goes as 0 if its column
    // exists.
    if (fe2.empty() && fe3.empty()) {
      if (c_.fer >= 0) ligne("    Fe     ", valeur(premier_champ(t_.cellule(c_.fer, lig_)), "Fer"));
      return;
    }
    if (c_.fe2 >= 0) ligne("    Fe(+2) ", valeur(fe2, "Fe(II)"));
    if (c_.fe3 >= 0) ligne("    Fe(+3) ", valeur(fe3, "Fe(III)"));
  }

  static std::string completer(const std::string& s, size_t n) {
    return s.size() >= n ? s : s + std::string(n - s.size(), ' ');
  }

  const AnalysisTable& t_;
  const Colonnes& c_;
  const ReglagesEntree& r_;
  int lig_;
  std::string numero_;
  EntreePhreeqc& e_;
  std::string nom_;
};

}  // namespace

std::vector<int> selection_phreeqc(const AnalysisTable& table, int premiere, int derniere,
                                   bool toutes) {
  std::vector<int> r;
  // Equal bounds mean one chosen row: it is taken whatever its "Phreeq" cell holds, provided it is
  // an analysis, and otherwise the result is empty.
  if (premiere == derniere) return table.est_analyse(premiere) ? std::vector<int>{premiere} : r;
  // Bounds outside the table are drawn in to 1 and nb_analyses; a range that is then reversed
  // selects nothing.
  premiere = std::max(premiere, 1);
  derniere = std::min(derniere, table.nb_analyses);
  const int col = table.indice_colonne_silencieux("Phreeq");
  for (int l = premiere; l <= derniere; ++l)
    if (toutes || (col >= 0 && !est_vide(table.cellule(col, l)))) r.push_back(l);
  return r;
}

// Keeps ASCII letters and digits, turns a few accented lowercase letters into plain ones and drops
// the rest, blanks and punctuation included: "Forêt n°2" becomes "Foretn2".
std::string nom_nettoye(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (size_t i = 0; i < texte.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(texte[i]);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      r += static_cast<char>(c);
      continue;
    }
    // Two-byte UTF-8 letters of Latin-1: C3 xx is U+00C0 + (xx - 0x80).
    if (c != 0xC3 || i + 1 >= texte.size()) continue;
    // For "ê", the bytes C3 AA, this gives 0xC0 + 0x2A = 234, hence 'e'. The second byte is
    // consumed whether or not the letter is kept.
    const unsigned code = 0xC0u + (static_cast<unsigned char>(texte[i + 1]) - 0x80u);
    ++i;
    if (code >= 232 && code <= 234)
      r += 'e';
    else if (code == 224 || code == 226)
      r += 'a';
    else if (code == 231)
      r += 'c';
  }
  return r;
}

// pe = Eh·F / (ln 10 · R · T), with Eh turned from millivolts to volts and T to kelvins. At 25 °C,
// 500 mV gives about 8.45.
double pe_depuis_eh(double eh_mV, double t_celsius) {
  constexpr double faraday = 96485.30929;
  constexpr double r_gaz = 8.3145107;
  return (eh_mV / 1000.0) * faraday / (std::numbers::ln10 * r_gaz * (t_celsius + 273.15));
}

std::string texte_precis(double x) {
  char b[40];
  // to_chars ignores the locale, so the decimal mark is a point, as PHREEQC needs. It writes no
  // terminator, hence the string built from the two ends.
  auto [fin, ec] = std::to_chars(b, b + sizeof b, x, std::chars_format::general, 15);
  return ec == std::errc() ? std::string(b, fin) : std::string("0");
}

// Accepts an optional sign, digits with at most one point, and an optional exponent, over the
// whole text. ".5", "5." and "-1.2e3" pass; "1e", "+" and an empty text do not.
bool nombre_phreeqc(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t chiffres = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++chiffres;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++chiffres;
  }
  // Digits on both sides of the point are counted together, so a sign or a point alone is refused.
  if (chiffres == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const size_t debut = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == debut) return false;
  }
  return i == s.size();
}

ValeurEnvoyee valeur_envoyee(std::string_view cellule, char sep, std::string_view defaut_vide) {
  std::string_view v = rogner_vue(cellule);
  // A value below a detection limit is sent as the limit itself: "< 0,05" becomes "0.05".
  if (!v.empty() && v.front() == '<') v = rogner_vue(v.substr(1));
  if (est_na(v)) v = {};
  // Empty cells, "n.a." and a lone mark take the default without being reported; only other text
  // that is not a number sets the flag.
  if (v.empty() || v == "," || v == ".") return {std::string(defaut_vide), false};
  std::string t(v);
  // The table's separator becomes PHREEQC's "."; a "," is read as a decimal
  // mark whatever the separator, as the cells themselves are.
  for (char& c : t)
    if (c == sep || c == ',') c = '.';
  // Two decimal marks fail here: "1.234,5" has become "1.234.5", so the default is returned and
  // flagged.
  if (!nombre_phreeqc(t)) return {std::string(defaut_vide), true};
  return {std::move(t), false};
}

std::vector<std::string> numeros_solutions(const std::vector<std::string>& n) {
  // PHREEQC keeps only the last of the solutions that share a number, and
  // numbers those without one alike: such analyses would be lost. They take
  // the smallest numbers no other analysis of the run uses.
  auto valeur = [](const std::string& t) -> long long {
    // Nine digits at most keep stoll within range; anything else counts as having no number.
    if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos)
      return -1;
    return std::stoll(t);
  };
  std::set<long long> pris;
  // All numbers in use are gathered first, so that a free one never collides with a later row. For
  // "5", "" and "5" the result is "5", "1" and "2".
  for (const auto& t : n) pris.insert(valeur(t));
  std::set<long long> vus;
  std::vector<std::string> r;
  long long libre = 1;
  for (const auto& t : n) {
    const long long v = valeur(t);
    // The comparison is by value, so "007" after "7" is a duplicate. The first holder keeps its
    // text as written.
    if (v >= 0 && vus.insert(v).second) {
      r.push_back(t);
      continue;
    }
    while (pris.count(libre)) ++libre;
    pris.insert(libre);
    r.push_back(std::to_string(libre));
  }
  return r;
}

EntreePhreeqc ecrire_entree_phreeqc(const AnalysisTable& table, const std::vector<int>& lignes,
                                    const ReglagesEntree& reglages,
                                    const std::string& message_ph_zero) {
  EntreePhreeqc e;
  e.texte.reserve(lignes.size() * 700);
  const Colonnes c(table, reglages.elements);
  std::vector<std::string> n;
  n.reserve(lignes.size());
  for (int l : lignes) n.push_back(nom_nettoye(premier_champ(cellule(table, c.n, l))));
  const std::vector<std::string> numeros = numeros_solutions(n);
  for (size_t k = 0; k < lignes.size(); ++k) {
    Bloc b(table, c, reglages, lignes[k], numeros[k], e);
    // Blocks already written stay in the text, so the caller must test temperature_invalide before
    // using it, as traite_phreeqc does.
    if (!b.ecrire(message_ph_zero)) break;
  }
  return e;
}

std::vector<std::string> lire_liste_phreeqc(const std::vector<std::string>& lignes) {
  std::vector<std::string> r;
  for (const auto& l : lignes) {
    std::string t = rogner(l);
    // Tabs count as blanks at the ends of a list line.
    while (!t.empty() && (t.back() == '\t' || t.back() == '\r')) t.pop_back();
    while (!t.empty() && t.front() == '\t') t.erase(t.begin());
    // A line that starts with an apostrophe is a remark, even behind blanks or tabs, since those
    // are removed first.
    if (t.empty() || t.front() == '\'') continue;
    r.push_back(std::move(t));
  }
  return r;
}

}  // namespace ionaris
