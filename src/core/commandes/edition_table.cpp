/*
 * Carries out the basic edits of the analysis table: typing, clearing, filling down, inserting and
 * deleting. A command puts its question and limits its rows before the first write, so a refusal
 * leaves nothing to take back. It then opens a Modification, which changes the document as it is
 * called, and passes it to ContexteEdition::enregistrer. That call files the step in the history
 * under a catalogue label and asks for the written rows to be recalculated. Reading the value to
 * show in the entry field changes nothing.
 */
#include "core/commandes/edition_table.h"

#include <algorithm>

#include "core/Interaction.h"
#include "core/commandes/edition_formule.h"
#include "core/commandes/textes_edition.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"

namespace ionaris {

std::string ContexteEdition::m(int n) const { return messages.message(n); }

char ContexteEdition::question_champ(const std::string& entete, const std::string& boutons,
                                     const std::string& texte, const std::string& non, const std::string& oui,
                                     const std::string& libelle, std::string& valeur) {
  if (question_avec_champ) return question_avec_champ(entete, boutons, texte, non, oui, libelle, valeur);
  return ui.message_choix(entete, boutons, texte, non, oui);
}

void ContexteEdition::enregistrer(Modification& modif, int libelle) {
  // The row list is taken before the step is handed to the history, so it does not depend on what
  // that call leaves in modif. Recalculation comes last, and only when a callback is set and rows
  // were written.
  std::vector<int> lignes = modif.lignes_ecrites();
  historique.enregistrer(modif, m(libelle));
  if (recalculer && !lignes.empty()) recalculer(lignes);
}

namespace {

std::string etiquette_analyse(const AnalysisTable& t, int lig) {
  return "<" + t.cellule(0, lig) + ">  <" + t.cellule(1, lig) + ">";
}

}  // namespace

bool saisir_cellule(ContexteEdition& ctx, int col, int lig, const std::string& texte, bool champ_global) {
  AnalysisTable& t = ctx.doc.table;
  // Row 0 holds the headers and is refused. Row 1 is accepted even in an empty table, where typing
  // creates the first analysis.
  if (col < 0 || col >= t.nb_colonnes() || lig < 1 || lig > std::max(t.nb_analyses, 1)) return false;
  std::string valeur = texte;
  if (col == t.indice_colonne_silencieux("Groupe")) {
    valeur = chiffres_seuls(texte);
  } else if (col >= (champ_global ? premiere_colonne_de_valeurs + 1 : premiere_colonne_de_valeurs)) {
    // The formula step may return a message along with a value that can be stored, so the message
    // is shown first and a_stocker alone decides whether to go on.
    ValeurSaisie v = traite_formule(texte, t.entete(col), ctx.ions, ctx.sep);
    if (!v.message.empty()) ctx.ui.information(v.message);
    if (!v.a_stocker) return false;
    valeur = std::move(v.texte);
  }
  Modification modif(ctx.doc);
  // The count is raised before the write, so that the typed row is already an analysis.
  if (t.nb_analyses == 0) modif.fixer_nb_analyses(1);
  modif.ecrire(col, lig, valeur);
  const bool change = !modif.vide();
  ctx.enregistrer(modif, texte_edition::saisie);
  return change;
}

std::string valeur_actuelle(const AnalysisTable& t, int col, int lig, bool apres_sio2) {
  const std::string& texte = t.cellule(col, lig);
  const int ca = t.indice_colonne_silencieux("Ca");
  const int sio2 = apres_sio2 ? t.nb_colonnes() - 1 : t.indice_colonne_silencieux("SiO2");
  if (ca < 0 || col < ca || col > sio2) return texte;
  // Without a bar, find gives npos and the whole text is kept; "12.5 | 3" gives "12.5".
  return rogner(std::string_view(texte).substr(0, texte.find('|')));
}

void effacer_cellules(ContexteEdition& ctx, int col1, int lig1, int col2, int lig2, bool mode_global) {
  AnalysisTable& t = ctx.doc.table;
  if (col1 > col2) std::swap(col1, col2);
  if (lig1 > lig2) std::swap(lig1, lig2);
  // The header row is kept out of the range. This precedes the single-cell test, so a selection of
  // rows 0 and 1 in one column counts as one cell.
  lig1 = std::max(lig1, 1);
  if (col1 == col2 && lig1 == lig2) {
    if (!mode_global) {
      const std::string texte = ctx.m(301) + "\n\n<" + std::to_string(col1) + "," + std::to_string(lig1) +
                                ctx.m(302) + "\n\n<" + t.cellule(col1, lig1) + "> ?";
      if (ctx.ui.message_choix(ctx.m(300), "OE", texte, {}, ctx.m(292)) != 'O') return;
    }
  } else if (ctx.ui.message_choix(ctx.m(298), "OE", ctx.m(299), {}, ctx.m(292)) != 'O') {
    return;
  }
  Modification modif(ctx.doc);
  // The limit is the number of rows in the grid, not the number of analyses, so text left below
  // the last analysis can be cleared too.
  for (int r = lig1; r <= lig2 && r < t.nb_lignes(); ++r)
    for (int c = col1; c <= col2; ++c) modif.ecrire(c, r, std::string());
  ctx.enregistrer(modif, texte_edition::effacement);
}

void recopier_vers_le_bas(ContexteEdition& ctx, int col, int lig) {
  AnalysisTable& t = ctx.doc.table;
  // The text is copied because the loop writes to the table it comes from. Filling stops at the
  // last analysis, and an empty cell empties those below it.
  const std::string texte = t.cellule(col, lig);
  if (!ctx.ui.confirmation((texte.empty() ? std::string("< > ") : texte) + ctx.m(303))) return;
  Modification modif(ctx.doc);
  for (int r = lig + 1; r <= t.nb_analyses; ++r) modif.ecrire(col, r, texte);
  ctx.enregistrer(modif, texte_edition::recopie);
}

std::optional<int> inserer_analyse(ContexteEdition& ctx, int lig) {
  AnalysisTable& t = ctx.doc.table;
  lig = std::clamp(lig, 1, std::max(t.nb_analyses, 1));
  const std::string tag = etiquette_analyse(t, lig);
  const char r = ctx.ui.message_choix(ctx.m(294), "ONE",
                                      ctx.m(295) + "\n\n" + ctx.m(296) + tag + "\n\n" + ctx.m(297) + tag,
                                      ctx.m(297), ctx.m(296));
  if (r != 'O' && r != 'N') return std::nullopt;
  if (t.nb_analyses >= AnalysisTable::capacite) {
    ctx.ui.information(ctx.m(texte_edition::tableau_plein));
    return std::nullopt;
  }
  Modification modif(ctx.doc);
  int nouvelle = 1;
  if (t.nb_analyses == 0) {
    modif.fixer_nb_analyses(1);  // the empty first row becomes the analysis
  } else {
    // Yes puts the new row before the current one and no puts it after: from row 4 the result is 4
    // or 5.
    nouvelle = r == 'O' ? lig : lig + 1;
    modif.inserer_lignes(nouvelle, 1);
  }
  ctx.enregistrer(modif, texte_edition::insertion);
  return nouvelle;
}

bool effacer_analyse(ContexteEdition& ctx, int lig, bool vers_le_bas) {
  AnalysisTable& t = ctx.doc.table;
  if (t.nb_analyses <= 0) {
    ctx.ui.message_choix(" ", "O", ctx.m(293));
    return false;
  }
  lig = std::clamp(lig, 1, t.nb_analyses);
  const std::string texte =
      ctx.m(291) + "\n\n" + etiquette_analyse(t, lig) + "\n" + ctx.m(vers_le_bas ? 835 : 858);
  const char r = ctx.ui.message_choix(ctx.m(290), "ONE", texte, ctx.m(vers_le_bas ? 837 : 859), ctx.m(836));
  Modification modif(ctx.doc);
  // Yes deletes the current analysis alone. No asks again, then deletes it with those after or
  // before it: at row 7 of 10, downwards removes 7 to 10 (10 - 7 + 1 = 4 rows) and upwards removes
  // 1 to 7.
  if (r == 'O') {
    modif.supprimer_lignes(lig, 1);
  } else if (r == 'N' && ctx.ui.confirmation(ctx.m(vers_le_bas ? 838 : 860))) {
    if (vers_le_bas) {
      modif.supprimer_lignes(lig, t.nb_analyses - lig + 1);
    } else {
      modif.supprimer_lignes(1, lig);
      // At least one row stays, empty when nothing was left.
      if (t.nb_analyses == 0) modif.fixer_nb_analyses(1);
    }
  }
  // A cancelled or declined question reaches this point with an empty Modification, which must not
  // become a history step.
  if (modif.vide()) return false;
  ctx.enregistrer(modif, texte_edition::suppression);
  return true;
}

}  // namespace ionaris
