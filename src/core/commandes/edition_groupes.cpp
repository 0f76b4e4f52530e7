// Groups of the analyses: the double-click toggles, legends from the names,
// cyclic numbering and "Grouper" by names.
#include "core/commandes/edition_groupes.h"

#include <algorithm>
#include <map>

#include "core/Interaction.h"
#include "core/commandes/edition_texte.h"
#include "core/commandes/textes_edition.h"
#include "core/base/cellules.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace {

// Successive double clicks walk through this list and wrap from "AL" back to the empty cell.
const std::vector<std::string> cycle_piper = {"", "CAL", "C", "A", "L", "CA", "CL", "AL"};

// Only the exact text "oui" is switched off; any other content, empty or not, becomes "oui".
void basculer_oui(Modification& m, int col, int lig, const std::string& texte) {
  m.ecrire(col, lig, texte == "oui" ? std::string() : std::string("oui"));
}

// Toggles only the part before the first "|" and keeps the bar and what follows: "oui|abc" becomes
// "     |abc", and the next toggle restores "oui|abc". Without a bar the whole cell is the flag.
void basculer_xy(Modification& m, int col, int lig, const std::string& texte) {
  const size_t barre = texte.find('|');
  const std::string premier = texte.substr(0, barre);
  const std::string reste = barre == std::string::npos ? std::string() : texte.substr(barre);
  m.ecrire(col, lig, (premier == "oui" ? std::string(5, ' ') : std::string("oui")) + reste);
}

// Reads a cell as a place number. Blank cells and texts that are not made of digits alone give 0,
// which the callers treat as not numbered.
int numero(const std::string& s) {
  const std::string t = rogner(s);
  return t.empty() || chiffres_seuls(t) != t ? 0 : static_cast<int>(lire_entier(t));
}

// A filled cell is emptied, and an empty one takes the lowest free place: with 1, 2 and 4 in use
// it gets 3. The other rows are not renumbered, so gaps can remain, and nothing is written when
// every place is taken.
void basculer_schoeller(ContexteEdition& ctx, Modification& m, int col, int lig) {
  const AnalysisTable& t = ctx.doc.table;
  if (!est_vide(t.cellule(col, lig))) {
    m.ecrire(col, lig, std::string());
    return;
  }
  // One extra element lets a place number, which starts at 1, serve directly as the index.
  std::vector<bool> pris(Document::nb_emplacements_schoeller + 1, false);
  for (int r = 1; r <= t.nb_analyses; ++r) {
    const int k = numero(t.cellule(col, r));
    if (k >= 1 && k <= Document::nb_emplacements_schoeller) pris[static_cast<size_t>(k)] = true;
  }
  for (int k = 1; k <= Document::nb_emplacements_schoeller; ++k)
    if (!pris[static_cast<size_t>(k)]) {
      m.ecrire(col, lig, std::to_string(k));
      return;
    }
}

// Unlike the Schoeller places, the Stiff numbers are kept without gaps: a new row gets the count
// plus one, and removing a row shifts the higher ones. With 1, 2, 3 and 4 in use, removing 2 turns
// 3 into 2 and 4 into 3.
void basculer_stiff(ContexteEdition& ctx, Modification& m, int col, int lig) {
  const AnalysisTable& t = ctx.doc.table;
  std::vector<int> numerotees;
  for (int r = 1; r <= t.nb_analyses; ++r)
    if (numero(t.cellule(col, r)) >= 1) numerotees.push_back(r);
  // Must be read before the cell is emptied below, since the renumbering needs the number that was
  // removed. It is 0 when the cell held other text, and then no row moves.
  const int k = numero(t.cellule(col, lig));
  if (est_vide(t.cellule(col, lig))) {
    if (static_cast<int>(numerotees.size()) < Document::nb_emplacements_stiff)
      m.ecrire(col, lig, std::to_string(numerotees.size() + 1));
    return;
  }
  m.ecrire(col, lig, std::string());
  // The numbers stay 1 to the count: those above k move down one.
  for (int r : numerotees) {
    const int j = numero(t.cellule(col, r));
    if (r != lig && k > 0 && j > k) m.ecrire(col, r, std::to_string(j - 1));
  }
}

// Snapshot of the "Groupe" column, indexed by row number with element 0 unused, as
// restaurer_groupes expects.
std::vector<std::string> groupes_actuels(const AnalysisTable& t) {
  std::vector<std::string> g(static_cast<size_t>(t.nb_analyses) + 1);
  const int col = t.indice_colonne_silencieux("Groupe");
  for (int r = 1; r <= t.nb_analyses; ++r) g[static_cast<size_t>(r)] = t.cellule(col, r);
  return g;
}

int col_texte(const AnalysisTable& t, bool par_libelle) {
  return t.indice_colonne_silencieux(par_libelle ? "Libellé" : "Nom");
}

}  // namespace

// Changes one cell according to its column's header: groups and flags toggle, "Piper" cycles, and
// "Schoeller" and "Stiff" hand out or release places. Rows that are not analyses are ignored, and
// under any other header no cell is written.
void inverse_groupe_ou_aff(ContexteEdition& ctx, int col, int lig, int groupe) {
  AnalysisTable& t = ctx.doc.table;
  if (!t.est_analyse(lig)) return;
  const std::string nom = rogner(t.entete(col));
  const std::string texte = t.cellule(col, lig);
  Modification m(ctx.doc);
  if (nom == "Groupe") {
    const std::string g = std::to_string(groupe);
    // Clicking again with the same group removes it; another group replaces it directly.
    m.ecrire(col, lig, texte == g ? std::string() : g);
  } else if (nom == "Piper") {
    auto i = std::find(cycle_piper.begin(), cycle_piper.end(), texte);
    // A text outside the cycle is only trimmed: " CA " becomes "CA", from which the next double
    // click goes on to "CL".
    m.ecrire(col, lig, i == cycle_piper.end() ? rogner(texte) : *(i + 1 == cycle_piper.end() ? cycle_piper.begin() : i + 1));
  } else if (nom == "XY") {
    basculer_xy(m, col, lig, texte);
  } else if (nom == "Korjinski" || nom == "Stat" || nom == "Phreeq") {
    basculer_oui(m, col, lig, texte);
  } else if (nom == "Schoeller") {
    basculer_schoeller(ctx, m, col, lig);
  } else if (nom == "Stiff") {
    basculer_stiff(ctx, m, col, lig);
  }
  ctx.enregistrer(m, texte_edition::affectation);
}

// Makes one group per analysis for the first rows: row k gives its text to legend k and is itself
// put in group k, until the groups or the analyses run out.
void legendes_depuis_noms(ContexteEdition& ctx) {
  AnalysisTable& t = ctx.doc.table;
  const char r = ctx.ui.message_choix(ctx.m(170) + " 30 " + ctx.m(171), "ONE",
                                      ctx.m(172) + "\n\n" + ctx.m(173) + " 30 " + ctx.m(174),
                                      ctx.messages.message(avis::libelles), ctx.messages.message(avis::noms));
  if (r != 'O' && r != 'N') return;
  // The labels button was passed in the 'N' position and the names button in the 'O' position, so
  // 'N' selects "Libellé".
  const int col = col_texte(t, r == 'N');
  const int groupe = t.indice_colonne_silencieux("Groupe");
  Modification m(ctx.doc);
  for (int k = 1; k <= Document::nb_groupes && k <= t.nb_analyses; ++k) {
    m.ecrire_legende(k, t.cellule(col, k));
    m.ecrire(groupe, k, std::to_string(k));
  }
  ctx.enregistrer(m, texte_edition::legendes);
}

// Builds legends from the texts that occur at least as often as the threshold typed by the person.
// It returns the number of legends made, or -1 when the question is dismissed. The "Groupe" column
// is not touched; assigning the analyses is the work of grouper.
int groupe_echantillons_vers_legende(ContexteEdition& ctx, int groupe) {
  AnalysisTable& t = ctx.doc.table;
  std::string champ = "2";
  const char r = ctx.question_champ(ctx.m(170) + " 30 " + ctx.m(171), "ONE", ctx.m(172) + "\n\n" + ctx.m(867),
                                    ctx.messages.message(avis::libelles), ctx.messages.message(avis::noms), ctx.m(937),
                                    champ);
  if (r != 'O' && r != 'N') return -1;
  const long long seuil = lire_entier(champ);
  const int col = col_texte(t, r == 'N');
  // Distinct texts in order of first appearance, letter case aside.
  std::vector<std::pair<std::string, int>> textes;
  std::map<std::string, size_t> rang;
  for (int a = 1; a <= t.nb_analyses; ++a) {
    const std::string texte = rogner(t.cellule(col, a));
    // The map goes from the upper-case text to its position in textes, which keeps the first
    // spelling met. "Puits" followed by "PUITS" counts twice under "Puits".
    auto [i, nouveau] = rang.try_emplace(majuscules(texte), textes.size());
    if (nouveau) textes.emplace_back(texte, 0);
    // Only the first nb_groupes distinct texts are counted; later ones stay at 0 and cannot become
    // legends.
    if (i->second < static_cast<size_t>(Document::nb_groupes)) ++textes[i->second].second;
  }
  Modification m(ctx.doc);
  for (int g = std::max(groupe, 1); g <= Document::nb_groupes; ++g) m.ecrire_legende(g, std::string());
  int faites = 0;
  // Legends are numbered without gaps in order of first appearance. With a threshold of 2 and the
  // counts A 3, B 1, C 2, legend 1 is A and legend 2 is C.
  for (const auto& [texte, n] : textes) {
    if (faites == Document::nb_groupes) break;
    if (n >= seuil) m.ecrire_legende(++faites, texte);
  }
  ctx.enregistrer(m, texte_edition::legendes);
  ctx.ui.information(ctx.messages.message(avis::groupes_generes, {std::to_string(faites), std::to_string(seuil)}));
  return faites;
}

// Numbers the analyses from row lig to the end in a repeating sequence; the rows above keep their
// groups.
void groupes_cycliques(ContexteEdition& ctx, int lig) {
  AnalysisTable& t = ctx.doc.table;
  int legendes = 0;
  // The number of legends in use is offered as the default length of the cycle.
  for (int g = 1; g <= Document::nb_groupes; ++g) legendes += !est_vide(ctx.doc.groupes.cellule(1, g));
  std::string champ = std::to_string(legendes);
  const char r = ctx.question_champ(ctx.m(170), "ONE", ctx.m(688) + "\n\n" + ctx.m(689) + " " + champ + " ?",
                                    ctx.m(134), ctx.m(139), ctx.m(721), champ);
  if (r != 'O') return;
  const long long n = lire_entier(champ);
  if (n > Document::nb_groupes) {
    ctx.ui.information(ctx.m(texte_edition::groupes_au_plus_30));
    return;
  }
  const int col = t.indice_colonne_silencieux("Groupe");
  Modification m(ctx.doc);
  // With n = 3 the rows receive 1, 2, 3, 1, 2 and so on. A count of zero or less puts them all in
  // group 1, which also keeps the modulo from dividing by zero.
  for (int a = std::max(lig, 1), k = 0; a <= t.nb_analyses; ++a, ++k)
    m.ecrire(col, a, std::to_string(n <= 0 ? 1 : 1 + k % n));
  ctx.enregistrer(m, texte_edition::affectation);
}

const std::vector<std::string>& items_comparaison() {
  static const std::vector<std::string> i = {"égalité complète", "égalité partielle du début",
                                             "légende du groupe inclu dans le nom/libellé"};
  return i;
}

const std::vector<std::string>& items_cible() {
  static const std::vector<std::string> i = {"tous les échantillons", "non affectés à un groupe"};
  return i;
}

// Assigns to each analysis the group whose legend matches its name or label. The order matters:
// the groups are copied, then emptied if asked, and only then are the target rows chosen, so that
// emptied rows count as unassigned.
ResultatGrouper grouper(ContexteEdition& ctx, const ReglagesGrouper& reglages) {
  AnalysisTable& t = ctx.doc.table;
  ResultatGrouper res;
  // Declining only skips the emptying; the grouping itself still takes place.
  const bool vider = ctx.ui.confirmation(ctx.messages.message(avis::vider_groupes));
  // The undo copy holds the groups as they were before anything is emptied.
  ctx.historique.copie_groupes = groupes_actuels(t);
  const int col = t.indice_colonne_silencieux("Groupe");
  Modification m(ctx.doc);
  if (vider)
    for (int a = 1; a <= t.nb_analyses; ++a) m.ecrire(col, a, std::string());

  const int c_texte = col_texte(t, reglages.par_libelle);
  std::vector<std::string> compares(static_cast<size_t>(t.nb_analyses) + 1);
  std::vector<int> cibles;
  for (int a = 1; a <= t.nb_analyses; ++a) {
    const std::string texte = rogner(t.cellule(c_texte, a));
    // The texts are prepared once per row, and each legend part is folded in the same way below,
    // so both sides compare alike.
    compares[static_cast<size_t>(a)] = reglages.sans_casse ? replier(texte) : texte;
    if (!reglages.non_affectes || est_vide(t.cellule(col, a))) cibles.push_back(a);
  }
  // Groups are tried in ascending order and a later match overwrites an earlier one: an analysis
  // matching legends 2 and 5 ends in group 5 and adds two to correspondances.
  for (int g = 1; g <= Document::nb_groupes; ++g) {
    const std::string legende = rogner(ctx.doc.groupes.cellule(1, g));
    if (legende.empty()) continue;
    const std::string nombre = std::to_string(g);
    size_t debut = 0;
    // A legend may list several alternatives separated by commas: "puits, source" is tried as
    // "puits" and then as "source". After the last part debut becomes size + 1, which ends the
    // loop.
    while (debut <= legende.size()) {
      size_t virgule = legende.find(',', debut);
      if (virgule == std::string::npos) virgule = legende.size();
      std::string partie = rogner(std::string_view(legende).substr(debut, virgule - debut));
      debut = virgule + 1;
      // An empty part, as after a trailing comma, must be skipped because every text starts with
      // and contains the empty string.
      if (partie.empty()) continue;
      if (reglages.sans_casse) partie = replier(partie);
      for (int a : cibles) {
        const std::string& texte = compares[static_cast<size_t>(a)];
        const bool ok = reglages.comparaison == Comparaison::egalite ? texte == partie
                        : reglages.comparaison == Comparaison::debut ? texte.starts_with(partie)
                                                                       : texte.find(partie) != std::string::npos;
        if (!ok) continue;
        m.ecrire(col, a, nombre);
        ++res.correspondances;
      }
    }
  }
  const std::vector<std::string>& avant = ctx.historique.copie_groupes;
  // Compares the final groups with the copy, so a row that was emptied and then given the same
  // group again is not counted, while a row emptied and left without a match is.
  for (int a = 1; a <= t.nb_analyses; ++a) res.modifications += t.cellule(col, a) != avant[static_cast<size_t>(a)];
  ctx.enregistrer(m, texte_edition::affectation);
  ctx.ui.information(ctx.messages.message(avis::correspondances, {std::to_string(res.correspondances),
                                                                   std::to_string(res.modifications)}));
  return res;
}

// Puts back the groups saved by the last grouper or desaffecter_tout, each of which replaces the
// previous copy. The copy itself is left unchanged here.
void restaurer_groupes(ContexteEdition& ctx) {
  AnalysisTable& t = ctx.doc.table;
  if (ctx.ui.message_choix(ctx.messages.message(avis::restaurer_groupes), "ONE", "") != 'O') return;
  const std::vector<std::string>& copie = ctx.historique.copie_groupes;
  const int col = t.indice_colonne_silencieux("Groupe");
  Modification m(ctx.doc);
  // The copy may be shorter than the table, or empty if nothing was saved; rows beyond its end
  // keep their present group.
  for (int a = 1; a <= t.nb_analyses && a < static_cast<int>(copie.size()); ++a)
    m.ecrire(col, a, copie[static_cast<size_t>(a)]);
  ctx.enregistrer(m, texte_edition::affectation);
}

void desaffecter_tout(ContexteEdition& ctx) {
  AnalysisTable& t = ctx.doc.table;
  if (ctx.ui.message_choix(ctx.messages.message(avis::desaffecter) + " ", "ONE",
                           ctx.messages.message(avis::desaffecter_texte), ctx.m(287), ctx.m(286)) != 'O')
    return;
  // Taken after the confirmation, so a refusal leaves the earlier copy available, and before the
  // emptying, so restaurer_groupes can bring the groups back.
  ctx.historique.copie_groupes = groupes_actuels(t);
  const int col = t.indice_colonne_silencieux("Groupe");
  Modification m(ctx.doc);
  for (int a = 1; a <= t.nb_analyses; ++a) m.ecrire(col, a, std::string());
  ctx.enregistrer(m, texte_edition::affectation);
}

}  // namespace ionaris
