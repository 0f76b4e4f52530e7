// Reading the waters of the irrigation diagrams, and the text of their faults.
#include "diagrams/Graph_divers_eaux.h"

#include <charconv>
#include <cmath>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/emplacements_eaux.h"

namespace ionaris {

const char* colonne_conductivite(SourceConductivite s) {
  return s == SourceConductivite::calculee ? "cCALC" : "c25°C";
}

// The text before the first '|' must be one number from end to end: from_chars has to stop exactly
// at the end, so "12 mg" and "<5" give nothing. Both marks become a dot, so "1,234.5" turns into
// "1.234.5" and is refused too. from_chars also reads "inf" and "nan", hence the test for a finite
// result. Zero and negative numbers pass here; lire_eaux_irrigation refuses them.
std::optional<double> conductivite_cellule(std::string_view cellule, char sep) {
  (void)sep;  // both decimal marks are taken whatever the setting, as lire_nombre does
  std::string t = rogner(cellule.substr(0, cellule.find('|')));
  for (char& c : t)
    if (c == ',') c = '.';
  double v = 0;
  const char* fin = t.data() + t.size();
  const auto [p, ec] = std::from_chars(t.data(), fin, v);
  if (t.empty() || ec != std::errc() || p != fin || !std::isfinite(v)) return std::nullopt;
  return v;
}

double EauIrrigation::grandeur(GrandeurSodium g) const {
  switch (g) {
    case GrandeurSodium::sar: return sar;
    case GrandeurSodium::esp: return esp;
    case GrandeurSodium::na: break;
  }
  return na;
}

// Row 0 is skipped, and the loop stops at the smaller of the announced count and the rows present.
// When the conductivity column is missing, each analysis reads an empty cell and so lands in
// refusees.
EauxIrrigation lire_eaux_irrigation(const AnalysisTable& t, const IonTable& ions, SourceConductivite source,
                                    char sep) {
  EauxIrrigation r;
  const int col_c = t.indice_colonne_silencieux(colonne_conductivite(source));
  const ColonneIon ca = colonne_ion(t, ions, "Ca"), mg = colonne_ion(t, ions, "Mg");
  const ColonneIon na = colonne_ion(t, ions, "Na"), k = colonne_ion(t, ions, "K");
  static const std::string vide;
  r.eaux.reserve(static_cast<size_t>(std::max(0, t.nb_analyses)));
  for (int l = 1; l <= t.nb_analyses && l < t.nb_lignes(); ++l) {
    const std::string& cellule = col_c >= 0 ? t.cellule(col_c, l) : vide;
    const auto c = conductivite_cellule(cellule, sep);
    if (!c || *c <= 0) {
      // nulle separates a true zero from a negative or unreadable cell, because the two get
      // different sentences in the message.
      r.refusees.push_back({l, cellule, c.has_value() && *c == 0});
      continue;
    }
    EauIrrigation e;
    e.ligne = l;
    e.conductivite = *c;
    // The four values are given by position, so their order must follow the fields of
    // IonsIrrigation.
    e.meq = {meq_l(t, ca, l, sep), meq_l(t, mg, l, sep), meq_l(t, na, l, sep), meq_l(t, k, l, sep)};
    e.sar = ionaris::sar(e.meq);
    e.na = pourcentage_sodium(e.meq);
    e.esp = ionaris::esp(e.meq);
    r.eaux.push_back(e);
  }
  return r;
}

namespace {

// Only the first %1 is replaced; a translation that lacks the mark still shows the number, after a
// space.
std::string remplacer_n(std::string modele, int n) {
  const auto p = modele.find("%1");
  if (p == std::string::npos) return modele + " " + std::to_string(n);
  return modele.replace(p, 2, std::to_string(n));
}

std::string texte_message(const MessageCatalogue* m, int n, const char* francais) {
  return m ? m->message(n) : std::string(francais);
}

}  // namespace

// With 23 refusals, the first 20 are detailed, the next line counts the 3 others and the last one
// gives the total of 23. The hint about the column comes once, however many unreadable cells were
// detailed.
std::string message_conductivites_refusees(const std::vector<ConductiviteRefusee>& refusees,
                                           SourceConductivite source, const MessageCatalogue* m) {
  if (refusees.empty()) return {};
  std::string s;
  bool illisible = false;
  int detaillees = 0;
  for (const ConductiviteRefusee& r : refusees) {
    if (detaillees == detail_max_refusees) break;
    ++detaillees;
    const std::string ligne = std::to_string(r.ligne);
    if (r.nulle) {
      s += " la conductivité est nulle pour l'échantillon n°" + ligne + " ce qui pose un problème...\n";
    } else {
      illisible = true;
      s += "La valeur <" + r.cellule + "> de conductivité à 25°C n'est pas exploitable \n" +
           " pour l'échantillon " + ligne + "\n";
    }
  }
  if (illisible)
    s += std::string(" il faut une valeur numérique dans la colonne ") + colonne_conductivite(source) +
         " ou choisir la conductivité calculée\n";
  const int restantes = static_cast<int>(refusees.size()) - detaillees;
  if (restantes > 0)
    s += remplacer_n(texte_message(m, 2101, "... et %1 autres analyses de même."), restantes) + "\n";
  s += remplacer_n(texte_message(m, 2100, "%1 analyse(s) laissée(s) hors du diagramme."),
                   static_cast<int>(refusees.size()));
  return s;
}

namespace {

void champ_nombre_texte(std::string& s, double v, bool calculable) {
  // The tab is written even without a value, so the fields that follow keep their column.
  s += '\t';
  if (calculable) s += format_fixe(15, -3, v, '.');  // two decimals, no padding
}

}  // namespace

// A negative SAR, Na % or ESP stands for one that could not be computed, which is why each is
// tested against zero.
std::string ligne_irrigation(const AnalysisTable& t, int colonne_nom, const EauIrrigation& e) {
  std::string s = colonne_nom >= 0 ? rogner(t.cellule(colonne_nom, e.ligne)) : std::string();
  s += '\t';
  s += texte_point(e.conductivite);
  champ_nombre_texte(s, e.sar, e.sar >= 0);
  champ_nombre_texte(s, e.na, e.na >= 0);
  champ_nombre_texte(s, e.esp, e.esp >= 0);
  s += '\t';
  s += classe_riverside(e.conductivite, e.sar);
  s += '\t';
  if (const auto w = classe_wilcox(e.conductivite, e.na)) s += texte_classe_wilcox(*w);
  return s;
}

}  // namespace ionaris
