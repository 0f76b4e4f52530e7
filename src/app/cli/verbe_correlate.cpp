// correlate IN.dia: the correlation matrix of the analyses flagged for
// statistics, as the correlation window exports it.

#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/ecriture_resultat.h"
#include "app/cli/session_cli.h"
#include "core/base/cellules.h"
#include "core/chimie/IonTable.h"
#include "core/commandes/correlation.h"

namespace ionaris::cli {

namespace {

constexpr const char* usage_correlate =
    "usage: ionaris-cli correlate IN.dia [--columns A,B,...] [--r2] [--min R] [--group N] -o OUT.txt\n";

// Cuts the text at its commas, trims each piece and drops the empty ones: "Ca, Mg,,Na" gives Ca,
// Mg and Na. An empty text makes one pass and gives an empty list.
std::vector<std::string> liste_virgules(const std::string& texte) {
  std::vector<std::string> noms;
  size_t debut = 0;
  while (debut <= texte.size()) {
    const size_t fin = texte.find(',', debut);
    std::string nom = rogner(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (!nom.empty()) noms.push_back(std::move(nom));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return noms;
}

}  // namespace

// Checks the options, reads the document, computes the whole matrix and only then marks the
// columns asked for, so --columns acts on the finished matrix and not on the calculation.
int verbe_correlate(Contexte& c) {
  Options o(c.arguments);
  const auto colonnes = o.valeur("--columns");
  const bool r2 = o.drapeau("--r2");
  const auto minimum = o.valeur("--min");
  const auto groupe = o.valeur("--group");
  const auto sortie = o.valeur("-o");
  if (o.erreur || o.inconnue() || o.restants().size() != 1 || !sortie) {
    if (o.erreur) c.erreurs << "ionaris-cli: " << o.message_erreur << '\n';
    else if (auto x = o.inconnue()) c.erreurs << "ionaris-cli: unknown option " << *x << '\n';
    c.erreurs << usage_correlate;
    return usage_incorrect;
  }
  ReglagesCorrelation r;
  r.r2 = r2;
  if (minimum) {
    // Either the session's decimal separator or a point passes this test.
    if (!est_nombre(*minimum, c.env.sep) && !est_nombre(*minimum, '.')) {
      c.erreurs << "ionaris-cli: --min needs a number\n" << usage_correlate;
      return usage_incorrect;
    }
    r.coef_min = lire_nombre(*minimum, c.env.sep);
  }
  if (groupe) r.groupe = *groupe;

  SessionCli s(c, false);
  if (!lecture_reussie(s.dia.lire_dia(s.doc, o.restants()[0], true))) return entree_inutilisable;
  const AnalysisTable& t = s.doc.table;
  // The silent lookup gives a negative index for an absent column. Both columns are required
  // before the matrix is built, and their absence counts as unusable input, not as wrong usage.
  if (t.indice_colonne_silencieux("Stat") < 0 || t.indice_colonne_silencieux("TDS") < 0) {
    c.erreurs << "ionaris-cli: the table has no \"Stat\" or \"TDS\" column\n";
    return entree_inutilisable;
  }
  MatriceCorrelation m = matrice_vide(t);
  calculer_correlation(m, t, IonTable(c.env.sep), r, c.env.sep);
  // This is a warning only: the run goes on and the export is still written.
  if (m.analyses_marquees == 0)
    c.erreurs << "ionaris-cli: no analysis has its \"Stat\" cell set: every pair is empty\n";
  if (colonnes) {
    // marquer_colonnes returns the names it did not find. One is enough to stop before anything is
    // written, and only the first is reported.
    const auto inconnues = marquer_colonnes(m, liste_virgules(*colonnes));
    if (!inconnues.empty()) {
      c.erreurs << "ionaris-cli: unknown column " << inconnues.front() << '\n';
      return entree_inutilisable;
    }
  }
  // The summary goes to the error stream, apart from the exported text.
  c.erreurs << m.resume() << '\n';
  return ecrire_resultat(c, *sortie, texte_export_correlation(m));
}

}  // namespace ionaris::cli
