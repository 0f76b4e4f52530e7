// The group table's own commands (through the clipboard, sorting, clearing,
// F9) and the groups taken from the clusters computed elsewhere.
#include <algorithm>
#include <charconv>

#include "core/Interaction.h"
#include "core/commandes/edition_groupes.h"
#include "core/commandes/edition_texte.h"
#include "core/commandes/textes_edition.h"
#include "core/base/texte_fichier.h"
#include "core/base/cellules.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace {

constexpr int nb_groupes = Document::nb_groupes;

// Column 1 of the group grid holds the legend and column 0 the number. The result refers to the
// grid's own text, so a caller that goes on writing legends takes a copy.
const std::string& legende(const ContexteEdition& ctx, int g) { return ctx.doc.groupes.cellule(1, g); }

// The legend a pasted line gives: the line itself, or, for a line copied from
// two columns of a spreadsheet ("3<tab>Calcaires"), the text after the group number.
std::string legende_collee(const std::string& ligne) {
  const size_t tab = ligne.find('\t');
  if (tab == std::string::npos) return rogner(ligne);
  const std::string premier = rogner(ligne.substr(0, tab));
  const bool numero = !premier.empty() && chiffres_seuls(premier) == premier;
  // A first field made only of digits counts as a group number, and the second field, up to the
  // next tab, is the legend: "3<tab>Calcaires<tab>x" gives "Calcaires". Otherwise the first field
  // is kept: "Marnes<tab>x" gives "Marnes". Without a further tab, npos less the offset is still a
  // huge length, which substr cuts at the end of the line.
  return rogner(numero ? ligne.substr(tab + 1, ligne.find('\t', tab + 1) - tab - 1) : premier);
}

std::optional<int> entier_exact(std::string_view s) {
  s = rogner_vue(s);
  int v = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole trimmed text has to be consumed, so "2.0", "3a", an empty field and a number too
  // large for an int give nothing. "-1" does parse; the caller checks the range.
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

std::string texte_legendes(const GrilleTexte& groupes) {
  std::string texte;
  for (int g = 1; g <= nb_groupes; ++g) {
    const bool vide = est_vide(groupes.cellule(1, g));
    // One empty legend between two filled ones is kept as a blank line, so that the following ones
    // paste back on their own groups. Two empty legends in a row, or an empty last one, end the
    // text.
    if (vide && (g == nb_groupes || est_vide(groupes.cellule(1, g + 1)))) break;
    texte += groupes.cellule(1, g) + "\n";
  }
  return texte;
}

void copier_legendes(ContexteEdition& ctx) {
  ctx.ui.presse_papier_texte(texte_legendes(ctx.doc.groupes));
  ctx.ui.information(ctx.messages.message(avis::legendes_copiees));
  ctx.doc.modifie = true;
}

void coller_legendes(ContexteEdition& ctx, const std::string& texte, int groupe) {
  if (ctx.ui.message_choix(ctx.messages.message(avis::coller_legendes), "ONE",
                           ctx.messages.message(avis::coller_legendes_texte), ctx.m(287),
                           ctx.m(286)) != 'O')
    return;
  std::vector<std::string> lignes = decouper_lignes(texte);
  // A clipboard text ends with a line break: no empty legend for it.
  if (!lignes.empty() && lignes.back().empty()) lignes.pop_back();
  Modification m(ctx.doc);
  int g = std::max(groupe, 1);
  // Lines go to consecutive groups and those past the last group are dropped: five lines pasted at
  // group 28 fill 28, 29 and 30. A blank line inside the text empties the legend of its group;
  // groups after the last line keep theirs.
  for (const std::string& l : lignes) {
    if (g > nb_groupes) break;
    m.ecrire_legende(g++, legende_collee(l));
  }
  ctx.enregistrer(m, texte_edition::legendes);
}

void trier_legendes(ContexteEdition& ctx, int groupe) {
  if (!ctx.ui.confirmation(ctx.m(936) + " ?")) return;
  groupe = std::max(groupe, 1);
  std::vector<std::string> legendes;
  // Blank legends are left out here, so the sort also closes the gaps. The texts are copied before
  // the first write, since the groups they come from are overwritten below.
  for (int g = groupe; g <= nb_groupes; ++g)
    if (!est_vide(legende(ctx, g))) legendes.push_back(rogner(legende(ctx, g)));
  std::stable_sort(legendes.begin(), legendes.end(),
                   [](const std::string& a, const std::string& b) { return majuscules(a) < majuscules(b); });
  // The legends above the current group stay where they are.
  Modification m(ctx.doc);
  // The sorted legends are packed from the current group on and the rest emptied: "b", "", "A" in
  // groups 3 to 5 become "A", "b", "". Only legends move; the group numbers given to the analyses
  // are not changed here.
  for (int g = groupe; g <= nb_groupes; ++g) {
    const size_t i = static_cast<size_t>(g - groupe);
    m.ecrire_legende(g, i < legendes.size() ? legendes[i] : std::string());
  }
  ctx.enregistrer(m, texte_edition::legendes);
}

void effacer_legendes(ContexteEdition& ctx, int groupe) {
  if (ctx.ui.message_choix(ctx.m(170), "ONE", ctx.m(813), ctx.m(134), ctx.m(292)) != 'O') return;
  Modification m(ctx.doc);
  for (int g = std::max(groupe, 1); g <= nb_groupes; ++g) m.ecrire_legende(g, std::string());
  ctx.enregistrer(m, texte_edition::legendes);
}

void recopier_legende(ContexteEdition& ctx, int groupe) {
  // An empty legend can be copied too: the question then shows "< > " and a yes empties the
  // legends below. From the last group on, nothing is written.
  const std::string texte = legende(ctx, groupe);
  if (!ctx.ui.confirmation((texte.empty() ? std::string("< > ") : texte) + ctx.m(303))) return;
  Modification m(ctx.doc);
  for (int g = groupe + 1; g <= nb_groupes; ++g) m.ecrire_legende(g, texte);
  ctx.enregistrer(m, texte_edition::legendes);
}

// Nothing is written until the file has been read, the first question accepted and each needed
// line checked; an early return therefore leaves the document as it was. The groups, the labels
// and the legends then change in one history step.
void clusters_vers_groupes(ContexteEdition& ctx, const std::filesystem::path& dossier, int groupe) {
  const std::filesystem::path chemin = dossier / fichier_clusters;
  std::optional<std::string> contenu;
  std::error_code ec;
  // The error_code form reports a missing or unreachable path as false instead of throwing, which
  // leads to the message below.
  if (std::filesystem::is_regular_file(chemin, ec)) contenu = lire_texte(chemin);
  if (!contenu) {
    ctx.ui.information(ctx.m(texte_edition::clusters_absents) + "\n\n" + chemin.string());
    return;
  }
  if (ctx.ui.message_choix(ctx.messages.message(avis::clusters), "ONE",
                           ctx.messages.message(avis::clusters_dossier, {dossier.string()}), ctx.m(287),
                           ctx.m(286)) != 'O')
    return;
  // Only a yes replaces the labels with the old groups; with another answer the labels stay and
  // the import still goes on.
  const bool garder = ctx.ui.message_choix(ctx.messages.message(avis::clusters_garder), "ON", "", ctx.m(287),
                                           ctx.m(286)) == 'O';
  AnalysisTable& t = ctx.doc.table;
  // Every line is read before a group changes: a bad line changes nothing.
  std::vector<int> clusters;
  const std::vector<std::string> lignes = decouper_lignes(*contenu);
  // Reading starts at the second line, as the first is a heading, and stops once there is one
  // cluster per analysis, so surplus lines are not even checked. Blank lines and lines starting
  // with an apostrophe use up no analysis.
  for (size_t i = 1; i < lignes.size() && static_cast<int>(clusters.size()) < t.nb_analyses; ++i) {
    const std::string l = rogner(lignes[i]);
    if (l.empty() || l[0] == '\'') continue;
    const size_t tab = l.find('\t');
    // The cluster is the second tab-separated field: "A12<tab>4<tab>x" gives 4. A line without a
    // tab counts as unreadable.
    const auto k = tab == std::string::npos ? std::nullopt
                                            : entier_exact(std::string_view(l).substr(tab + 1, l.find('\t', tab + 1) - tab - 1));
    if (!k || *k < 0 || *k > nb_groupes) {
      ctx.ui.information(ctx.m(k ? texte_edition::cluster_au_plus_30 : texte_edition::cluster_illisible) + " " +
                         std::to_string(i + 1) + " :\n\n" + l);
      return;
    }
    clusters.push_back(*k);
  }
  const int col_groupe = t.indice_colonne_silencieux("Groupe");
  const int col_libelle = t.indice_colonne_silencieux("Libellé");
  Modification m(ctx.doc);
  int plus_grand = 0;
  // The clusters are matched by position, not by name: the first usable line goes to row 1, the
  // second to row 2. Analyses beyond the last line keep their group.
  for (size_t i = 0; i < clusters.size(); ++i) {
    const int a = static_cast<int>(i) + 1;
    // The old group has to be saved in the label before the next line overwrites it.
    if (garder) m.ecrire(col_libelle, a, t.cellule(col_groupe, a));
    m.ecrire(col_groupe, a, std::to_string(clusters[i]));
    plus_grand = std::max(plus_grand, clusters[i]);
  }
  // Clearing comes before naming, otherwise new names at or after the current group would be
  // wiped. With current group 5 and highest cluster 3, legends 5 to 30 are emptied, 1 to 3 are
  // named and 4 stays.
  for (int g = std::max(groupe, 1); g <= nb_groupes; ++g) m.ecrire_legende(g, std::string());
  for (int g = 1; g <= plus_grand; ++g) m.ecrire_legende(g, "cluster " + std::to_string(g));
  ctx.enregistrer(m, texte_edition::affectation);
  ctx.ui.information(
      ctx.messages.message(avis::clusters_faits, {std::to_string(clusters.size()), std::to_string(plus_grand)}));
}

bool copier_groupes_vers_fenetres(Document& doc) {
  constexpr int col_numero = 0, col_legende = 2;
  bool change = false;
  for (GrilleTexte* g : {&doc.piper_styles, &doc.xy_styles}) {
    // Row 0 is left alone, so groups 1 to 30 need 31 rows. A grid is only ever enlarged; larger
    // sizes are kept.
    if (g->nb_lignes() < Document::nb_groupes + 1 || g->nb_colonnes() <= col_legende)
      g->redimensionner(std::max(g->nb_colonnes(), col_legende + 1), std::max(g->nb_lignes(), Document::nb_groupes + 1));
    for (int k = 1; k <= Document::nb_groupes; ++k) {
      // A group whose number cell is empty is given its row number, so group 7 is written as "7".
      const std::string numero = doc.groupes.cellule(0, k).empty() ? std::to_string(k) : doc.groupes.cellule(0, k);
      const std::string& legende = doc.groupes.cellule(1, k);
      // The comparison has to come before the two writes, which would make the cells equal. Once a
      // difference is found the flag stays true, but the copying goes on.
      change = change || g->cellule(col_numero, k) != numero || g->cellule(col_legende, k) != legende;
      g->ecrire(col_numero, k, numero);
      g->ecrire(col_legende, k, legende);
    }
  }
  return change;
}

}  // namespace ionaris
