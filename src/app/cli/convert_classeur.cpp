/*
 * Recognises workbook names, checks the workbook options and reads one sheet into the session's
 * document through LienTableur. verifier_options_classeur has to accept the options before
 * lire_classeur_cli gets them, because the reading converts the sheet number and the unit without
 * testing them again. Settings from the home's parameter file go in first, then the options of the
 * command line.
 */
#include "app/cli/convert_classeur.h"

#include <filesystem>
#include <ostream>

#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/chimie/IonTable.h"
#include "core/commandes/session.h"
#include "core/fichiers/ParameterFile.h"
#include "core/fichiers/tableur.h"

namespace ionaris::cli {

namespace {

// The two options of the link, read from the home's parameter file when it has
// one; a batch run adds nothing to it.
void lire_options(const Environnement& env, OptionsSession& o) {
  auto lignes = lire_lignes(env.chemin(ParameterFile::nom_fichier));
  if (!lignes) return;
  // The first line of each entry wins; the flags make later duplicates ignored. A n_col_lointaine
  // of zero or less keeps the default but still counts as read.
  bool vider_lu = false, lointaine_lue = false;
  for (const auto& brut : *lignes) {
    const std::string l = ligne_parametre(brut);
    if (!vider_lu && est_entree(l, "ne_pas_vider_groupe")) {
      o.ne_pas_vider_groupe = booleen(valeur_entree(l));
      vider_lu = true;
    } else if (!lointaine_lue && est_entree(l, "n_col_lointaine")) {
      const long long n = lire_entier(valeur_entree(l));
      if (n > 0) o.n_col_lointaine = static_cast<int>(n);
      lointaine_lue = true;
    }
  }
}

}  // namespace

bool est_classeur_cli(const std::string& chemin) {
  std::string ext = std::filesystem::path(chemin).extension().string();
  // std::tolower is undefined for negative values, so bytes above 127 go through unsigned char
  // first.
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".xlsx" || ext == ".xlsm" || ext == ".xls" || ext == ".ods";
}

bool verifier_options_classeur(const OptionsClasseur& o, std::string& erreur) {
  if (o.unite && !unite_depuis_texte(*o.unite)) {
    erreur = "--unit takes mg/L, meq/L or mmol/L";
    return false;
  }
  // Digits only and at most six of them, so std::stoi cannot throw or overflow: "999999" passes,
  // "1000000", "-1" and an empty text do not.
  auto entier = [](const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos && s.size() < 7;
  };
  if (o.feuille && (!entier(*o.feuille) || std::stoi(*o.feuille) < 1)) {
    erreur = "--sheet takes a sheet number from 1";
    return false;
  }
  for (const auto* v : {&o.du, &o.au})
    if (*v && !entier(**v)) {
      erreur = "--du and --au take whole numbers";
      return false;
    }
  return true;
}

ResultatDia lire_classeur_cli(SessionCli& s, Contexte& c, const std::string& entree, const OptionsClasseur& o) {
  IonTable ions(c.env.sep);
  OptionsSession options;
  lire_options(c.env, options);
  ContexteTableur ctx(s.doc, ions, c.env, s.messages, s.ui, options);
  ctx.colonnes_supplementaires = lire_colonnes_supplementaires(c.env.chemin("colonnes_supplementaires.txt"));
  ctx.calculer = [&] {
    // The hook is empty when the session was made without calculation, and calling an empty
    // std::function would throw.
    if (s.dia.crochets().calculer) s.dia.crochets().calculer(s.doc);
  };
  LienTableur lien(ctx);
  lien.journal_affiche = true;
  if (o.feuille) lien.numero_feuille = std::stoi(*o.feuille);
  if (o.unite) lien.choix.unite = *unite_depuis_texte(*o.unite);
  if (o.filtre) lien.choix.filtre = *o.filtre;
  if (o.du) lien.choix.du = *o.du;
  if (o.au) lien.choix.au = *o.au;
  lien.traite_xls_no_afchoix_nbfic(entree, 1, 1, false);
  // The number of analyses in the table decides between success and failure. The general message
  // is written only when the link recorded no error of its own.
  if (s.doc.table.nb_analyses == 0) {
    if (lien.derniere_erreur.empty()) c.erreurs << "ionaris-cli convert: " << entree << ": no analysis read\n";
    // Not opened at all, or opened without a usable header row.
    return lien.demarre ? ResultatDia::entete_invalide : ResultatDia::absent;
  }
  s.doc.nom_fichier = entree;
  return ResultatDia::lu;
}

}  // namespace ionaris::cli
