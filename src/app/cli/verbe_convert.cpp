/*
 * Turns an input file into a .dia file. The command line is checked first, with the workbook and
 * text table options judged only for the kind of file that uses them, and only then is a session
 * opened. One of three readers fills the session's document, and the same document is then written
 * out. Bad options end with usage_incorrect, while an absent, unreadable or unwritable file ends
 * with entree_inutilisable.
 */
#include <filesystem>
#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/convert_classeur.h"
#include "app/cli/convert_texte.h"
#include "app/cli/session_cli.h"

namespace ionaris::cli {

namespace {

struct OptionsConvert {
  std::string entree;
  std::string sortie;
  bool calcul = true;
  std::optional<std::string> unite;    // text tables: mg/L, meq/L or mmol/L
  std::optional<std::string> feuille;  // workbooks: the sheet number
};

}  // namespace

// convert IN -o OUT.dia [--no-calc]: a full read, then the .dia written.
int verbe_convert(Contexte& c) {
  Options opt(c.arguments);
  OptionsConvert o;
  auto sortie = opt.valeur("-o");
  o.calcul = !opt.drapeau("--no-calc");
  o.unite = opt.valeur("--unit");
  o.feuille = opt.valeur("--sheet");
  // The unit goes into both records: the workbook check finds it in oc, the text table check takes
  // it from o.unite.
  OptionsClasseur oc{o.feuille, o.unite, opt.valeur("--filtre"), opt.valeur("--du"),
                     opt.valeur("--au")};
  if (opt.erreur) {
    c.erreurs << "ionaris-cli convert: " << opt.message_erreur << '\n';
    return usage_incorrect;
  }
  if (auto inconnue = opt.inconnue()) {
    c.erreurs << "ionaris-cli convert: unknown option " << *inconnue << '\n';
    return usage_incorrect;
  }
  if (!sortie || opt.restants().size() != 1) {
    c.erreurs << "usage: ionaris-cli convert IN -o OUT.dia [--no-calc]\n";
    return usage_incorrect;
  }
  o.entree = opt.restants()[0];
  o.sortie = *sortie;

  std::string erreur_classeur;
  if (est_classeur_cli(o.entree) && !verifier_options_classeur(oc, erreur_classeur)) {
    c.erreurs << "ionaris-cli convert: " << erreur_classeur << '\n';
    return usage_incorrect;
  }

  std::optional<UniteImport> unite_texte;
  std::string erreur_unite;
  if (est_tableau_texte(o.entree) && !verifier_unite_texte(o.unite, unite_texte, erreur_unite)) {
    c.erreurs << "ionaris-cli convert: " << erreur_unite << '\n';
    return usage_incorrect;
  }

  // With an error_code, exists() does not throw on a system error. It returns false, so such a
  // path is reported like an absent file.
  std::error_code ec;
  if (!std::filesystem::exists(o.entree, ec)) {
    c.erreurs << texte_fichier_absent(o.entree) << '\n';
    return entree_inutilisable;
  }

  // The reader follows the kind of file: workbook, text table, else a .dia.
  SessionCli s(c, o.calcul);
  const ResultatDia lu = est_classeur_cli(o.entree)    ? lire_classeur_cli(s, c, o.entree, oc)
                         : est_tableau_texte(o.entree) ? lire_tableau_cli(s, c, o.entree, unite_texte)
                                                       : s.dia.lire_dia(s.doc, o.entree, true);
  // ecrire_dia is called only after a successful read, so a failed one never reaches the output
  // path.
  if (!lecture_reussie(lu)) return entree_inutilisable;
  if (s.dia.ecrire_dia(s.doc, o.sortie) != ResultatDia::ecrit) return entree_inutilisable;
  return succes;
}

}  // namespace ionaris::cli
