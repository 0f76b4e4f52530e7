// logk: the equilibrium table at a temperature, for scripts and checks.

#include <cstdlib>
#include <ostream>

#include "app/cli/cli.h"
#include "core/InteractionConsole.h"
#include "core/base/cellules.h"
#include "core/chimie/TableEquilibre.h"

namespace ionaris::cli {

namespace {

// Both decimal marks are taken: "12,5" is turned into "12.5" before strtod reads it. t is
// overwritten even when the answer is false.
bool lire_temperature(const std::string& texte, double& t) {
  const std::string s = remplacer_car(texte, ',', '.');
  char* fin = nullptr;
  t = std::strtod(s.c_str(), &fin);
  // An empty text leaves fin on the final zero, so it needs its own test. "25C" stops on the C and
  // is refused; t - t is 0 for a finite number but NaN for "inf" or "nan", which refuses those
  // too.
  return !s.empty() && fin && *fin == '\0' && t - t == 0;
}

}  // namespace

int verbe_logk(Contexte& c) {
  Options o(c.arguments);
  const auto temperature = o.valeur("--temperature");
  const auto base = o.valeur("--database");
  if (!o.options_correctes(c.erreurs)) return usage_incorrect;
  if (!o.restants().empty()) {
    c.erreurs << "ionaris-cli: logk takes no file (use --database FILE)\n";
    return usage_incorrect;
  }
  SourceEquilibre source;
  // Without --temperature, source.temperature keeps the value SourceEquilibre gives it.
  if (temperature && !lire_temperature(*temperature, source.temperature)) {
    c.erreurs << "ionaris-cli: --temperature needs a number of degrees Celsius\n";
    return usage_incorrect;
  }
  if (base) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*base, ec)) {
      c.erreurs << "ionaris-cli: <" << *base << "> introuvable\n";
      return entree_inutilisable;
    }
    source.base = std::filesystem::path(*base);
  }
  InteractionConsole ui(c.erreurs);
  TableEquilibre t = creer_table_equilibre(c.env, source, nullptr, &ui);
  // An empty fichier_source matters only when a database was named; without one the table is used
  // as it comes.
  if (base && t.fichier_source.empty()) return entree_inutilisable;
  if (base && t.nb_lignes() <= 4) {
    c.erreurs << "ionaris-cli: <" << *base << "> holds no SOLUTION_SPECIES block\n";
    return entree_inutilisable;
  }
  // -273.15 gives exactly 0 and already warns. The warning does not stop the run.
  if (!(source.temperature + 273.15 > 0))
    c.erreurs << "ionaris-cli: " << source.temperature
              << " °C is below absolute zero: computed at 25 °C\n";
  // The calculation precedes the printing loop, and its row warnings go to the error stream, so
  // standard output holds table rows only.
  for (int l : t.calcul_tous_les_KT(source.temperature))
    c.erreurs << "ionaris-cli: log K limited to ±4000 on row " << l << '\n';
  const GrilleTexte& g = t.grille;
  for (int l = 0; l < g.nb_lignes(); ++l) {
    c.sortie << rogner(g.cellule(col_eq::numero, l)) << '\t' << rogner(g.cellule(col_eq::mineral, l))
             << '\t' << rogner(g.cellule(col_eq::cste, l)) << '\t'
             << rogner(g.cellule(col_eq::log_k_t, l)) << '\t'
             << rogner(g.cellule(col_eq::log_k_25, l)) << '\n';
  }
  return succes;
}

}  // namespace ionaris::cli
