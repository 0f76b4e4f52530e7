// Whole columns at once: the fills of the right click and the conductivity copy.
#include <cstdio>

#include "core/Interaction.h"
#include "core/commandes/edition_table.h"
#include "core/commandes/textes_edition.h"
#include "core/base/cellules.h"

namespace ionaris {

namespace {

// Puts a blank line between texts, but none while the result is still empty; this lets
// remplir_colonne start from an empty text and add messages one by one.
std::string joindre(std::initializer_list<std::string> textes) {
  std::string r;
  for (const std::string& t : textes) r += (r.empty() ? "" : "\n\n") + t;
  return r;
}

// The column emptied, then from row `lig` at most `n` analyses numbered 1, 2, ...
void numeroter(ContexteEdition& ctx, const std::string& colonne, int lig, int n) {
  AnalysisTable& t = ctx.doc.table;
  const int col = t.indice_colonne_silencieux(colonne);
  if (col < 0) return;
  Modification modif(ctx.doc);
  // The whole column is emptied first so that no old number survives outside the new run. With lig
  // = 5, n = 3 and 6 analyses, rows 5 and 6 receive 1 and 2 and the rest stay empty; n = 0 only
  // empties.
  for (int r = 1; r <= t.nb_analyses; ++r) modif.ecrire(col, r, std::string());
  for (int k = 1; k <= n && lig + k - 1 <= t.nb_analyses; ++k) modif.ecrire(col, lig + k - 1, std::to_string(k));
  ctx.enregistrer(modif, texte_edition::remplissage);
}

// Writes valeur(r) into rows 1 to nb_analyses of one column and records them together as a single
// modification. The function may read the row's own cell, as the "n" column does to keep its old
// text.
void chaque_analyse(ContexteEdition& ctx, int col, const std::function<std::string(int)>& valeur) {
  Modification modif(ctx.doc);
  for (int r = 1; r <= ctx.doc.table.nb_analyses; ++r) modif.ecrire(col, r, valeur(r));
  ctx.enregistrer(modif, texte_edition::remplissage);
}

// One yes/no column of the table: the header it applies to, the message numbers of the question's
// title and paragraphs, the value written on "O", and the message number of the yes button.
struct Drapeau {
  const char* colonne;
  int entete;
  std::vector<int> textes;
  const char* valeur;
  int oui = 139;
};

const std::vector<Drapeau>& drapeaux() {
  static const std::vector<Drapeau> d = {
      {"XY", 145, {146, 147, 148}, "oui"},    {"Korjinski", 149, {150, 147}, "oui"},
      {"Stat", 151, {152, 147}, "oui"},       {"Phreeq", 153, {154, 147}, "oui"},
      {"Piper", 155, {156, 157, 158}, "CLA", 159}};
  return d;
}

}  // namespace

void colonne_tous(ContexteEdition& ctx, const std::string& colonne, const std::string& valeur, const std::string&) {
  const int col = ctx.doc.table.indice_colonne_silencieux(colonne);
  if (col < 0) return;
  chaque_analyse(ctx, col, [&valeur](int) { return valeur; });
}

void groupe_tous(ContexteEdition& ctx, const std::string& groupe) { colonne_tous(ctx, "Groupe", groupe, {}); }

// Asks the question that suits the column's header, then fills or empties the column. Headers
// handled here return 'E' whatever the answer, while for other headers the person's choice itself
// is returned, so the caller can act on it.
char remplir_colonne(ContexteEdition& ctx, int col, int lig, int groupe) {
  AnalysisTable& t = ctx.doc.table;
  const std::string nom = rogner(t.entete(col));
  // message_choix takes the "N" label before the "O" label, hence the order non, oui.
  auto demander = [&](int entete, const std::string& texte, int non = 140, int oui = 139) {
    return ctx.ui.message_choix(ctx.m(entete), "ONE", texte, ctx.m(non), ctx.m(oui));
  };
  for (const Drapeau& d : drapeaux()) {
    if (nom != d.colonne) continue;
    std::string texte;
    for (int n : d.textes) texte = joindre({texte, ctx.m(n)});
    const char r = demander(d.entete, texte, 140, d.oui);
    // An answer other than 'O' or 'N' leaves the column as it was.
    if (r == 'O') colonne_tous(ctx, d.colonne, d.valeur, {});
    if (r == 'N') colonne_tous(ctx, d.colonne, std::string(), {});
    return 'E';
  }
  if (nom == "Libellé") {
    const char r = demander(125, joindre({ctx.m(126), ctx.m(127), ctx.m(128)}), 130, 129);
    const int c_nom = t.indice_colonne_silencieux("Nom");
    // 'O' replaces each label by its row number, 'N' by the text of the "Nom" column.
    if (r == 'O') chaque_analyse(ctx, col, [](int r) { return std::to_string(r); });
    if (r == 'N') chaque_analyse(ctx, col, [&t, c_nom](int r) { return t.cellule(c_nom, r); });
  } else if (nom == "n") {
    if (demander(131, ctx.m(132), 134, 133) == 'O')
      chaque_analyse(ctx, col, [&t, col](int r) {
        // The row number is padded to three places so that the bars line up: row 7 holding "abc"
        // becomes "  7   | abc". Sixteen bytes are enough for a 32-bit int.
        char n[16];
        std::snprintf(n, sizeof n, "%3d", r);
        return std::string(n) + "   | " + t.cellule(col, r);
      });
  } else if (nom == "Groupe") {
    const std::string choisi = std::to_string(groupe) + "  " + ctx.doc.groupes.cellule(1, groupe);
    const char r = demander(135, joindre({ctx.m(136), ctx.m(137), choisi, ctx.m(138)}));
    // Only a group from 1 to nb_groupes is written; with another one, 'O' changes nothing.
    if (r == 'O' && groupe >= 1 && groupe <= Document::nb_groupes) groupe_tous(ctx, std::to_string(groupe));
    if (r == 'N') groupe_tous(ctx, std::string());
  } else if (nom == "Stiff") {
    const char r = demander(141, joindre({ctx.m(142), ctx.m(143), ctx.m(144)}));
    // 'N' passes a count of 0, so numeroter empties the column and numbers nothing. 'O' numbers
    // from the clicked row, up to the number of Stiff places.
    if (r != 'E') numeroter(ctx, "Stiff", lig, r == 'O' ? Document::nb_emplacements_stiff : 0);
  } else if (nom == "Schoeller") {
    const char r = demander(160, joindre({ctx.m(161) + " 25", ctx.m(162), ctx.m(163) + " 25", ctx.m(164),
                                               ctx.m(165)}));
    if (r != 'E') numeroter(ctx, "Schoeller", lig, r == 'O' ? Document::nb_emplacements_schoeller : 0);
  } else {
    return ctx.ui.message_choix(ctx.m(166), "ONE", ctx.m(167) + t.cellule(0, lig) + "\n\n" + t.cellule(1, lig),
                                "Phreeq", "WinPhreeq");
  }
  return 'E';
}

// The order must match the values of CopieConductivite and the sources and destinations arrays of
// copier_conductivite, since one index serves all of them.
const std::vector<std::string>& items_copie_conductivite() {
  static const std::vector<std::string> i = {"cCALC    => c25Lab", "cCALC    => c25°C", "c25Lab   => c25°C"};
  return i;
}

const std::vector<std::string>& items_condition_copie() {
  static const std::vector<std::string> i = {"que si vide", "dans tous les cas"};
  return i;
}

// Returns -1 when the person declines, otherwise the number of cells written, which is 0 when
// either column is absent from the table.
int copier_conductivite(ContexteEdition& ctx, CopieConductivite copie, bool seulement_si_vide) {
  const auto i = static_cast<size_t>(copie);
  // The index is 0 for "que si vide" and 1 for "dans tous les cas", so the question repeats
  // exactly the condition applied below.
  const std::string question = ctx.m(1036) + " " + items_copie_conductivite()[i] + "  +  " +
                               items_condition_copie()[seulement_si_vide ? 0 : 1] + "  ?";
  if (!ctx.ui.confirmation(question)) return -1;
  AnalysisTable& t = ctx.doc.table;
  const char* sources[] = {"cCALC", "cCALC", "c25Lab"};
  const char* destinations[] = {"c25Lab", "c25°C", "c25°C"};
  const int de = t.indice_colonne_silencieux(sources[i]);
  const int vers = t.indice_colonne_silencieux(destinations[i]);
  int copiees = 0;
  Modification modif(ctx.doc);
  if (de >= 0 && vers >= 0)
    for (int r = 1; r <= t.nb_analyses; ++r) {
      // A filled destination is skipped and not counted, so the total reported can be lower than
      // the number of analyses.
      if (seulement_si_vide && !est_vide(t.cellule(vers, r))) continue;
      modif.ecrire(vers, r, t.cellule(de, r));
      ++copiees;
    }
  ctx.enregistrer(modif, texte_edition::copie_conductivite);
  ctx.ui.information(std::to_string(copiees) + ctx.m(1037) + std::to_string(t.nb_analyses) + ctx.m(647));
  return copiees;
}

}  // namespace ionaris
