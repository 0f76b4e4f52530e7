// export: the table as "presse_papier.txt" holds it, for a spreadsheet or for R.

#include <ostream>

#include "app/cli/cli.h"
#include "app/cli/colonnes_cli.h"
#include "app/cli/session_cli.h"
#include "core/base/texte_fichier.h"
#include "core/chimie/IonTable.h"
#include "core/commandes/exports.h"
#include "core/commandes/sorties_texte.h"

namespace ionaris::cli {

namespace {

constexpr const char* usage_export =
    "usage: ionaris-cli export IN.dia [--columns LIST.dls|A,B,...] [--for r|spreadsheet] [--layout a|b|c] "
    "[--na TEXT] -o OUT.txt\n";

// The marks of --columns: a column list file, or names.
bool marquer_colonnes(Contexte& c, const AnalysisTable& table, const std::string& colonnes, ReglagesExport& r) {
  // Replaces the whole-table choice made by the caller. On false the settings are only half filled
  // and the caller must stop.
  r.quoi = QuoiExporter::colonnes_cochees;
  if (est_nom_liste(colonnes)) {
    ListeColonnes liste;
    const auto lignes = lire_lignes(colonnes);
    if (!lignes || !lire_liste_colonnes(*lignes, liste)) {
      c.erreurs << "ionaris-cli export: cannot read the column list " << colonnes << '\n';
      return false;
    }
    r.coches = appliquer_liste_colonnes(liste, table);
    // A list file carries a choice of value as well as its columns. Columns given by name leave
    // r.valeur at its default.
    r.valeur = static_cast<ChoixValeur>(liste.choix_valeur);
    return true;
  }
  const auto cols = colonnes_nommees_cli(table, colonnes, c.erreurs, "export");
  if (!cols) return false;
  // One flag for each table column, all off, then those named are switched on. In a table of 5
  // columns, indices 0 and 3 give on, off, off, on, off. A repeated index changes nothing.
  r.coches.assign(static_cast<size_t>(table.nb_colonnes()), false);
  for (int k : *cols) r.coches[static_cast<size_t>(k)] = true;
  return true;
}

}  // namespace

// Reads the .dia file, fills the export settings, builds the lines in memory and writes them in
// one go. A column that cannot be marked stops the verb before any output.
int verbe_export(Contexte& c) {
  Options opt(c.arguments);
  const auto colonnes = opt.valeur("--columns");
  const std::string pour = opt.valeur("--for").value_or("spreadsheet");
  const std::string format = opt.valeur("--layout").value_or("b");
  const auto marqueur = opt.valeur("--na");
  const auto sortie = opt.valeur("-o");
  // Both words are checked before the file is read, and the conversion of the layout letter
  // further down relies on it.
  const bool usage_bon = pour == "r" || pour == "spreadsheet";
  const bool format_bon = format == "a" || format == "b" || format == "c";
  if (opt.erreur || opt.inconnue() || opt.restants().size() != 1 || !sortie || !usage_bon || !format_bon) {
    if (opt.erreur) c.erreurs << "ionaris-cli export: " << opt.message_erreur << '\n';
    if (auto inconnue = opt.inconnue()) c.erreurs << "ionaris-cli export: unknown option " << *inconnue << '\n';
    c.erreurs << usage_export;
    return usage_incorrect;
  }
  SessionCli s(c, false);
  if (!lecture_reussie(s.dia.lire_dia(s.doc, opt.restants()[0], true))) return entree_inutilisable;
  ReglagesExport r;
  r.quoi = QuoiExporter::tableau_entier;
  // The letter becomes the enumeration's number by its distance from 'a': a gives 0, b gives 1, c
  // gives 2. FormatR must keep that order.
  r.format = static_cast<FormatR>(format[0] - 'a');
  // The group legends depend on the layout, so r.format must be set first.
  r.legendes_groupes = legendes_pour_format(r.format);
  if (marqueur) r.marqueur = *marqueur;
  if (colonnes && !marquer_colonnes(c, s.doc.table, *colonnes, r)) return entree_inutilisable;
  const IonTable ions(c.env.sep);
  const ResultatExportTable res = exporter_table(s.doc.table, s.doc.groupes, ions, r, pour == "r", c.env.sep);
  // The remarks of the export are passed on before the writing, so they are given even when the
  // output file cannot be written.
  signaler_export(res, s.ui, s.messages);
  return ecrire_sortie(sortie, joindre_lignes(res.lignes), c.sortie, c.erreurs, "export") ? succes
                                                                                         : entree_inutilisable;
}

}  // namespace ionaris::cli
