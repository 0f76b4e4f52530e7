#include "app/cli/convert_texte.h"

#include "app/cli/session_cli.h"
#include "core/chimie/IonTable.h"
#include "core/fichiers/import_texte_dia.h"

namespace ionaris::cli {

bool verifier_unite_texte(const std::optional<std::string>& option,
                          std::optional<UniteImport>& unite, std::string& erreur) {
  unite.reset();
  if (!option) return true;
  unite = unite_depuis_texte(*option);
  if (unite) return true;
  erreur = "--unit takes mg/L, meq/L or mmol/L, not " + *option;
  return false;
}

ResultatDia lire_tableau_cli(SessionCli& s, Contexte& c, const std::string& entree,
                             std::optional<UniteImport> unite) {
  // The built-in constants, as the calculation of a batch run uses them.
  IonTable ions(c.env.sep);
  ImportTexteDia import(ions, c.env, s.messages, s.ui);
  import.unite = unite;
  import.calculer = s.dia.crochets().calculer;
  s.dia.crochets().import_texte = import.crochet();
  ResultatDia r = s.dia.lire_dia(s.doc, entree, true);
  s.dia.crochets().import_texte = nullptr;  // the import ends with this read
  return r;
}

}  // namespace ionaris::cli
