// calc: read, run the analysis calculation, write.

#include <ostream>

#include "app/cli/calcul_cli.h"
#include "app/cli/cli.h"
#include "app/cli/lecture_entree.h"
#include "app/cli/session_cli.h"
#include "core/base/cellules.h"

namespace ionaris::cli {

namespace {

constexpr const char* usage_calc =
    "usage: ionaris-cli calc IN [-o OUT.dia] [--sans-h] [--approximation NAME] [--tc T] "
    "[--ion-pairs]\n";

// Without -o the computed table goes to standard output, one tab-separated line a
// row. A cell holding tabs (the Ryznar/Langelier cell, "age3H") or line ends has
// them written as blanks, so that every line has the header's field count.
void ecrire_table(std::ostream& sortie, const AnalysisTable& t) {
  std::string ligne;
  for (int r = 0; r <= t.nb_analyses; ++r) {
    ligne.clear();
    for (int c = 0; c < t.nb_colonnes(); ++c) {
      if (c) ligne += '\t';
      for (char x : t.cellule(c, r)) ligne += x == '\t' || x == '\r' || x == '\n' ? ' ' : x;
    }
    ligne += '\n';
    sortie << ligne;
  }
}

}  // namespace

int verbe_calc(Contexte& c) {
  Options opt(c.arguments);
  const auto sortie = opt.valeur("-o");
  const bool sans_h = opt.drapeau("--sans-h");
  const auto approximation = opt.valeur("--approximation");
  const auto tc = opt.valeur("--tc");
  const bool paires_ions = opt.drapeau("--ion-pairs");
  if (opt.erreur) {
    c.erreurs << "ionaris-cli calc: " << opt.message_erreur << '\n';
    return usage_incorrect;
  }
  if (auto inconnue = opt.inconnue()) {
    c.erreurs << "ionaris-cli calc: unknown option " << *inconnue << '\n' << usage_calc;
    return usage_incorrect;
  }
  if (opt.restants().size() != 1) {
    c.erreurs << usage_calc;
    return usage_incorrect;
  }
  ReglagesCalcul reglages = reglages_du_fichier_parametres(c.env);
  reglages.mode_h = sans_h ? ModeH::sans_h : ModeH::avec_h;
  if (paires_ions) reglages.paires_ions = true;
  if (approximation && !approximation_depuis_nom(*approximation, reglages.approximation)) {
    c.erreurs << "ionaris-cli calc: unknown approximation " << *approximation << " (";
    for (const auto& n : noms_approximations()) c.erreurs << '"' << n << "\" ";
    c.erreurs << "or 0 to 4)\n";
    return usage_incorrect;
  }
  if (tc) {
    if (!est_nombre(*tc, c.env.sep) || tc->find_first_of("0123456789") == std::string::npos) {
      c.erreurs << "ionaris-cli calc: --tc needs a temperature in °C\n";
      return usage_incorrect;
    }
    reglages.temperature_reference = *tc;
  }

  SessionCli s(c, false);
  if (!lecture_reussie(lire_entree(s, c, opt.restants()[0]))) return entree_inutilisable;
  auto outils = preparer_calcul(c.env, s.ui, s.messages, reglages);
  const ResultatCalcul r = calculer_document(s.doc, *outils, s.ui, s.messages);
  if (sortie) {
    if (s.dia.ecrire_dia(s.doc, *sortie) != ResultatDia::ecrit) return entree_inutilisable;
    c.sortie << r.libelle_balance << '\n'
             << r.libelle_ecart << '\n'
             << r.libelle_etendue_balance << '\n'
             << r.libelle_etendue_ecart << '\n';
  } else {
    ecrire_table(c.sortie, s.doc.table);
  }
  // A row whose ionic strength came out negative stopped the calculation short.
  return r.ligne_force_ionique_negative ? entree_inutilisable : succes;
}

}  // namespace ionaris::cli
