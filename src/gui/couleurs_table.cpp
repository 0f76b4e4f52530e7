/*
 * Turns column names, group numbers and the current position into the colours of the analysis
 * table. Header colours go in two steps, from column names to classes and from class to style.
 * Cell colours first ask groupe_affiche whether the cell shows a group, and colore_par_groupe asks
 * the same function, so the two answers agree. Nothing is kept between calls: all of it is read
 * again from the document.
 */
#include "gui/couleurs_table.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/base/cellules.h"
#include "core/table/AnalysisTable.h"
#include "core/table/Document.h"
#include "diagrams/Diag_piper.h"

namespace ionaris {

namespace {

const QColor beige(243, 227, 195);
const QColor marron(128, 0, 0);
const QColor marine(0, 0, 128);

// Columns first..last of t, both found by name; empty when either is missing.
std::pair<int, int> plage(const AnalysisTable& t, std::string_view premiere, std::string_view derniere) {
  // A missing name gives the range 1 to 0, which dans finds true for no column.
  const int a = t.indice_colonne_silencieux(premiere), b = t.indice_colonne_silencieux(derniere);
  if (a < 0 || b < 0) return {1, 0};
  return {a, b};
}

bool dans(std::pair<int, int> p, int c) { return c >= p.first && c <= p.second; }

}  // namespace

std::vector<ClasseEntete> classes_entetes(const AnalysisTable& t) {
  const auto mesures = plage(t, "T°C", "c25°C");
  const auto cations = plage(t, "Ca", "K");
  const auto anions = plage(t, "HCO3", "Br");
  const auto indices = plage(t, "IEB", "Durov_Y_NaK_Ca");
  const int groupe = t.indice_colonne_silencieux("Groupe");
  const int stat = t.indice_colonne_silencieux("Stat");
  std::vector<ClasseEntete> classes(static_cast<size_t>(std::max(t.nb_colonnes(), 0)), ClasseEntete::autre);
  // The first matching range wins, so the head class takes only what the others left. A missing
  // "Groupe" is -1 and matches no column, but a missing "Stat" needs its own test, or every
  // remaining column would lie after it.
  for (int c = 0; c < t.nb_colonnes(); ++c) {
    ClasseEntete& k = classes[static_cast<size_t>(c)];
    if (dans(mesures, c)) k = ClasseEntete::mesures;
    else if (dans(cations, c)) k = ClasseEntete::cations;
    else if (dans(anions, c) || dans(indices, c)) k = ClasseEntete::anions;
    else if (c <= groupe || (stat >= 0 && c > stat)) k = ClasseEntete::tete;
  }
  return classes;
}

StyleEntete style_entete(ClasseEntete c) {
  switch (c) {
    case ClasseEntete::mesures: return {beige, marron, true};
    case ClasseEntete::cations: return {beige, Qt::red, false};
    case ClasseEntete::anions: return {Qt::white, marine, false};
    case ClasseEntete::tete: return {beige, marine, false};
    case ClasseEntete::autre: break;
  }
  return {Qt::white, Qt::blue, false};
}

// A document that never set its colours (all zero, as many files hold them)
// shows the default palette, as the diagrams draw it, not thirty black groups.
PaireCouleurs couleurs_groupe(const Document& doc, int k) {
  return palette_piper(doc)[static_cast<size_t>(std::clamp(k, 0, Document::nb_groupes))];
}

QColor en_qcolor(Couleur c) { return QColor(c.r, c.g, c.b); }

QColor texte_sur(const QColor& f) {
  // Weighted brightness from 0 to 255. Pure red gives 125, below 130, so white text; pure green
  // gives 212, so black text.
  const double clarte = std::round(std::sqrt(0.241 * f.red() * f.red() + 0.691 * f.green() * f.green() +
                                             0.068 * f.blue() * f.blue()));
  return clarte >= 130 ? Qt::black : Qt::white;
}

namespace {

int groupe_de(const AnalysisTable& t, int c_groupe, int lig) {
  const std::string g = rogner(t.cellule(c_groupe, lig));
  // At most two characters reach stoi, so it cannot overflow; "007" counts as no group.
  if (g.empty() || g.size() > 2 || chiffres_seuls(g) != g) return 0;
  const int k = std::stoi(g);
  return k >= 1 && k <= Document::nb_groupes ? k : 0;
}

int colonne_groupe(const AnalysisTable& t) {
  // The index stored in the table goes first; the search by name serves when it is not set.
  return t.col_groupe >= 0 ? t.col_groupe : t.indice_colonne_silencieux("Groupe");
}

// The group whose colour the cell shows, 0 for none.
int groupe_affiche(const Document& doc, int col, int lig, int ligne_courante) {
  const AnalysisTable& t = doc.table;
  const int c_groupe = colonne_groupe(t);
  const bool par_groupe =
      c_groupe >= 0 && (col == c_groupe || (col == 0 && lig != ligne_courante && est_nombre(t.cellule(0, lig), '.')));
  return par_groupe ? groupe_de(t, c_groupe, lig) : 0;
}

}  // namespace

bool colore_par_groupe(const Document& doc, int col, int lig, int ligne_courante) {
  return groupe_affiche(doc, col, lig, ligne_courante) != 0;
}

std::pair<QColor, QColor> couleurs_cellule(const Document& doc, int col, int lig, int ligne_courante,
                                           int colonne_courante) {
  // The group goes before the current position, so a "Groupe" cell with a valid group keeps its
  // colour even when it is the current cell. Without a valid group it falls through to yellow or
  // lime.
  if (const int k = groupe_affiche(doc, col, lig, ligne_courante)) {
    const QColor fond = en_qcolor(couleurs_groupe(doc, k).fond);
    return {fond, texte_sur(fond)};
  }
  if (lig != ligne_courante) return {};
  if (col == colonne_courante) return {Qt::yellow, marine};
  return {QColor(0, 255, 0), marron};
}

}  // namespace ionaris
