#pragma once
// Editing the analysis table: typed values, clearing, filling downwards,
// inserting and deleting analyses, sorting on one column, searching a sample,
// the whole-column fills of the right click and the conductivity copy. Every
// change goes through a Modification and lands in the history as one step.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/commandes/historique.h"

namespace ionaris {

class Interaction;
class IonTable;
class MessageCatalogue;

struct ContexteEdition {
  Document& doc;
  Historique& historique;
  Interaction& ui;
  const MessageCatalogue& messages;
  const IonTable& ions;
  char sep = '.';
  // The rows whose cells a command changed, to be recalculated.
  std::function<void(const std::vector<int>& lignes)> recalculer;
  // The question dialog with its number field preset to `valeur`: the answer,
  // and the field as the person left it in `valeur`. Without it the plain
  // question is asked and the preset kept.
  std::function<char(const std::string& entete, const std::string& boutons, const std::string& texte,
                     const std::string& non, const std::string& oui, const std::string& libelle,
                     std::string& valeur)>
      question_avec_champ;

  std::string m(int n) const;
  char question_champ(const std::string& entete, const std::string& boutons, const std::string& texte,
                      const std::string& non, const std::string& oui, const std::string& libelle,
                      std::string& valeur);
  // Ends a command: its step goes on the history, its rows are recalculated.
  void enregistrer(Modification& m, int libelle);
};


// A value typed into the cell (col, lig): from column "XY" on (from "Korjinski"
// on for the global entry field) through traite_formule, in "Groupe" digits
// only, elsewhere as typed. False when nothing was stored.
bool saisir_cellule(ContexteEdition& ctx, int col, int lig, const std::string& texte, bool champ_global = false);

// What the current value field shows of cell (col, lig): its value alone,
// without what the calculation wrote after it, in the columns from "Ca" to
// "SiO2" (from "Ca" on with `apres_sio2`); elsewhere the whole text.
std::string valeur_actuelle(const AnalysisTable& t, int col, int lig, bool apres_sio2 = false);

// Delete: one cell (asked in cell mode) or a range (always asked).
void effacer_cellules(ContexteEdition& ctx, int col1, int lig1, int col2, int lig2, bool mode_global);
// F9: the cell's text copied into the same column of every row below, after a confirmation.
void recopier_vers_le_bas(ContexteEdition& ctx, int col, int lig);

// "Insérer une analyse": the row the new analysis is on, nothing when cancelled
// or when the table is full.
std::optional<int> inserer_analyse(ContexteEdition& ctx, int lig);
// "Supprimer vers le bas" (vers_le_bas) or "haut": true when something was deleted.
bool effacer_analyse(ContexteEdition& ctx, int lig, bool vers_le_bas);

// --- sorting ---
// Days from 1 January 1900 of a calendar date ("25/12/2020", "25.12.20",
// "2020-12-25", an optional time after a blank); nothing when not a date.
std::optional<long> jours_date(std::string_view texte);
// Sorts rows 1 to N on column `col`: "A"/"a" text up/down, "N"/"n" number
// up/down ("D"/"d" dates, which "N"/"n" become on the "Date" column). Every key
// is read before a row moves; rows whose date cannot be read go last, named in
// one message. Rows with equal keys keep their order.
void trier(ContexteEdition& ctx, char mode, int col);
// The new order of rows 1 to N (see Operation::ordre), and the rows whose date
// could not be read.
std::vector<int> ordre_de_tri(const AnalysisTable& table, char mode, int col, char sep,
                              std::vector<int>* dates_illisibles = nullptr);

// The next (or previous) analysis after row `lig` whose "Nom" or "Libellé"
// holds the text, letter case aside.
std::optional<int> rechercher(const AnalysisTable& table, const std::string& texte, int lig, bool suivant);

// --- whole columns ---
// The right click on column `col` with row `lig` current and group `groupe`
// selected in the group table. Answers what the right click on a column
// without a fill asks: 'O' to send the analysis in its WinPhreeq form, 'N' in
// its PHREEQC form, 'E' for nothing (also for the columns with a fill).
char remplir_colonne(ContexteEdition& ctx, int col, int lig, int groupe);
// groupe_tous: every analysis gets the group (empty text: no group).
void groupe_tous(ContexteEdition& ctx, const std::string& groupe);
// A flag column: every analysis gets `valeur`.
void colonne_tous(ContexteEdition& ctx, const std::string& colonne, const std::string& valeur,
                  const std::string& libelle);

enum class CopieConductivite { ccalc_vers_c25lab = 0, ccalc_vers_c25, c25lab_vers_c25 };
const std::vector<std::string>& items_copie_conductivite();
const std::vector<std::string>& items_condition_copie();
// "OK" of the conductivity panel: the number of analyses copied, -1 when not confirmed.
int copier_conductivite(ContexteEdition& ctx, CopieConductivite copie, bool seulement_si_vide);

}  // namespace ionaris
