/*
 * Makes, records and reverses the edits of the document. A Modification carries out each change at
 * once and notes it as an Operation; terminer closes the step, and Historique moves steps between
 * a stack to undo and a stack to redo. Both directions go through appliquer, operations last to
 * first for undo and first to last for redo. An Operation holds plain row numbers, valid only for
 * the table as it stood at that point, so steps must be replayed in strict order. Changes that
 * insert, delete or reorder rows must treat grid rows and diagram labels alike, or labels end up
 * on the wrong analysis.
 */
#include "core/commandes/historique.h"

#include <algorithm>
#include <charconv>

#include "core/base/cellules.h"

namespace ionaris {

namespace {

// An estimate for the memory bound. Common libraries keep a text of up to 15 characters inside the
// string object, already counted with the row, so only longer ones add their capacity.
std::size_t octets_lignes(const std::vector<std::vector<std::string>>& lignes) {
  std::size_t n = 0;
  for (const auto& l : lignes) {
    n += sizeof l + l.capacity() * sizeof(std::string);
    for (const auto& c : l) n += c.capacity() > 15 ? c.capacity() : 0;
  }
  return n;
}

// The order must match the numbers in annexe (A, L, C, XY for 0 to 3); otherwise labels would be
// saved from one diagram and given back to another.
std::array<TableEtiquettes*, 4> tables_etiquettes(Document& doc) {
  return {&doc.piper_etiquettes_A, &doc.piper_etiquettes_L, &doc.piper_etiquettes_C, &doc.xy_etiquettes};
}

template <class A>
auto& annexe(A& a, int k) {
  switch (k) {
    case 0: return a.piper_A;
    case 1: return a.piper_L;
    case 2: return a.piper_C;
    default: return a.xy;
  }
}

// The labels of rows position .. follow their rows down by `n`, and the new
// rows get the given annexes.
void inserer_annexes(Document& doc, int position, const std::vector<AnnexesAnalyse>& annexes, int derniere) {
  const int n = static_cast<int>(annexes.size());
  auto tables = tables_etiquettes(doc);
  for (int k = 0; k < 4; ++k) {
    TableEtiquettes& t = *tables[static_cast<size_t>(k)];
    // Goes from the bottom up so that no label is overwritten before it has moved. With position
    // 3, last row 5 and n = 2: 5 goes to 7, 4 to 6, 3 to 5, then rows 3 and 4 get the annexes.
    // Labels that would pass indice_max are dropped.
    for (int i = std::min(derniere, TableEtiquettes::indice_max - n); i >= position; --i) t[i + n] = t[i];
    for (int i = 0; i < n && position + i <= TableEtiquettes::indice_max; ++i)
      t[position + i] = annexe(annexes[static_cast<size_t>(i)], k);
  }
}

// Takes out the labels of n rows and closes the gap. `derniere` is the last row before the
// removal. With position 2, n = 2 and last row 5, labels 2 and 3 are returned, 4 and 5 move to 2
// and 3, and 4 and 5 are cleared.
std::vector<AnnexesAnalyse> extraire_annexes(Document& doc, int position, int n, int derniere) {
  std::vector<AnnexesAnalyse> pris(static_cast<size_t>(n));
  auto tables = tables_etiquettes(doc);
  for (int k = 0; k < 4; ++k) {
    TableEtiquettes& t = *tables[static_cast<size_t>(k)];
    for (int i = 0; i < n; ++i)
      if (TableEtiquettes::indice_valide(position + i)) annexe(pris[static_cast<size_t>(i)], k) = t[position + i];
    for (int i = position; i + n <= std::min(derniere, TableEtiquettes::indice_max); ++i) t[i] = t[i + n];
    for (int i = std::max(position, derniere - n + 1); i <= derniere; ++i)
      if (TableEtiquettes::indice_valide(i)) t[i] = EtiquetteAnalyse{};
  }
  return pris;
}

// Takes the recorded order in both directions, not its inverse. With {2, 0, 1}, forwards gives row
// 1 the label of former row 3, and backwards gives row 3 the label of row 1.
void permuter_annexes(Document& doc, const std::vector<int>& ordre, bool en_avant) {
  for (TableEtiquettes* t : tables_etiquettes(doc)) {
    const int n = std::min(static_cast<int>(ordre.size()), TableEtiquettes::indice_max);
    std::vector<EtiquetteAnalyse> anciennes(static_cast<size_t>(n));
    // The old labels are copied first because the loop below writes to the same table it would
    // read from.
    for (int k = 0; k < n; ++k) anciennes[static_cast<size_t>(k)] = (*t)[1 + k];
    for (int k = 0; k < n; ++k) {
      const int o = ordre[static_cast<size_t>(k)];
      if (o >= n) continue;
      if (en_avant)
        (*t)[1 + k] = anciennes[static_cast<size_t>(o)];
      else
        (*t)[1 + o] = anciennes[static_cast<size_t>(k)];
    }
  }
}

// {2, 0, 1} gives {1, 2, 0}. The order must hold each number from 0 to N - 1 once; another value
// would write outside `inv`.
std::vector<int> inverse(const std::vector<int>& ordre) {
  std::vector<int> inv(ordre.size());
  for (size_t k = 0; k < ordre.size(); ++k) inv[static_cast<size_t>(ordre[k])] = static_cast<int>(k);
  return inv;
}

// The grid holds the header and at least one row, and no empty rows past the
// analyses beyond that.
void ajuster_lignes(AnalysisTable& t) {
  // Three analyses need 4 lines, and an empty table still keeps 2.
  const int voulues = std::max(t.nb_analyses, 1) + 1;
  if (t.nb_lignes() < voulues) {
    t.fixer_nb_lignes(voulues);
    return;
  }
  int n = t.nb_lignes();
  // Trimming stops at the first row from the bottom that holds any text, so text below the last
  // analysis is never lost.
  auto vide = [&t](int lig) {
    const auto& l = t.grille.ligne(lig);
    return std::all_of(l.begin(), l.end(), [](const std::string& c) { return c.empty(); });
  };
  while (n > voulues && vide(n - 1)) --n;
  if (n != t.nb_lignes()) t.fixer_nb_lignes(n);
}

void inserer(Document& doc, const Operation& op) {
  AnalysisTable& t = doc.table;
  // Read before the count changes: the labels to move are those of the rows present before the
  // insertion.
  const int derniere = t.nb_analyses;
  t.grille.inserer_lignes(op.position, op.lignes);
  inserer_annexes(doc, op.position, op.annexes, derniere);
  t.nb_analyses += static_cast<int>(op.lignes.size());
  ajuster_lignes(t);
}

// The rows taken out are not kept here, as the operation already holds them. When an insertion is
// undone, later edits of its rows have been undone before it.
void supprimer(Document& doc, int position, int n) {
  AnalysisTable& t = doc.table;
  const int derniere = t.nb_analyses;
  t.grille.extraire_lignes(position, n);
  extraire_annexes(doc, position, n, derniere);
  t.nb_analyses = std::max(0, t.nb_analyses - n);
  ajuster_lignes(t);
}

// The whole text must be a number: "3a", an empty cell or a number too large for an int gives 0,
// which deriver treats as no slot.
int entier_exact(const std::string& s) {
  const std::string_view v = rogner_vue(s);
  int k = 0;
  const auto r = std::from_chars(v.data(), v.data() + v.size(), k);
  if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return 0;
  return k;
}

template <size_t N>
int deriver(const AnalysisTable& t, int col, std::array<Emplacement, N>& e) {
  for (auto& x : e) x = Emplacement{};
  int nombre = 0;
  if (col < 0) return 0;
  for (int r = 1; r <= t.nb_analyses; ++r) {
    const int k = entier_exact(t.cellule(col, r));
    // Slot 0 is never filled, and a line of 0 marks a free slot. The first row wins: cells 1, 3, 3
    // fill slots 1 and 3 and return 2, the number of slots filled and not the highest one.
    if (k < 1 || k >= static_cast<int>(N) || e[static_cast<size_t>(k)].ligne != 0) continue;
    e[static_cast<size_t>(k)] = Emplacement{std::to_string(k), r};
    ++nombre;
  }
  return nombre;
}

}  // namespace

std::size_t Operation::octets() const {
  std::size_t n = sizeof *this + ordre.capacity() * sizeof(int) + annexes.capacity() * sizeof(AnnexesAnalyse);
  for (const auto& c : cellules) n += sizeof c + c.avant.capacity() + c.apres.capacity();
  return n + octets_lignes(lignes);
}

std::size_t Etape::octets() const {
  std::size_t n = sizeof *this + libelle.size();
  for (const auto& op : operations) n += op.octets();
  return n;
}

Selections Selections::de(const Document& doc) {
  return {doc.schoeller_emplacements, doc.schoeller_nb, doc.stiff_emplacements, doc.stiff_nb};
}

// Puts the saved slots back as they were instead of deriving them again, since the columns alone
// need not give the same slots.
void Selections::rendre(Document& doc) const {
  doc.schoeller_emplacements = schoeller;
  doc.schoeller_nb = schoeller_nb;
  doc.stiff_emplacements = stiff;
  doc.stiff_nb = stiff_nb;
}

// Needs the final rows and count, so it runs after the operations of a step. A missing column
// empties its slots.
void deriver_selections(Document& doc) {
  const AnalysisTable& t = doc.table;
  doc.schoeller_nb = deriver(t, t.indice_colonne_silencieux("Schoeller"), doc.schoeller_emplacements);
  doc.stiff_nb = deriver(t, t.indice_colonne_silencieux("Stiff"), doc.stiff_emplacements);
}

void appliquer(Document& doc, const Operation& op, bool en_avant, Retouche& r) {
  AnalysisTable& t = doc.table;
  switch (op.genre) {
    case Operation::Genre::cellules:
      // Backwards in reverse order: a cell written twice gets its first text back.
      for (size_t k = 0; k < op.cellules.size(); ++k) {
        const CelluleChangee& c = op.cellules[en_avant ? k : op.cellules.size() - 1 - k];
        const std::string& v = en_avant ? c.apres : c.avant;
        if (c.grille == GrilleEditee::legendes) {
          doc.groupes.ecrire(c.col, c.lig, v);
        } else {
          t.ecrire(c.col, c.lig, v);
          // A row is added once per changed cell, so it can appear several times. Legends and
          // columns before the values add none.
          if (c.col >= premiere_colonne_de_valeurs) r.lignes.push_back(c.lig);
        }
      }
      return;
    case Operation::Genre::permutation: {
      // The grid always permutes forwards, so undo hands it the inverse order, while
      // permuter_annexes gets the recorded order and the direction.
      const std::vector<int> ordre = en_avant ? op.ordre : inverse(op.ordre);
      t.grille.permuter_lignes(1, ordre);
      permuter_annexes(doc, op.ordre, en_avant);
      // Rows already listed in `r` may carry their numbers from before the move.
      r.lignes_deplacees = true;
      return;
    }
    case Operation::Genre::insertion:
    case Operation::Genre::suppression:
      // True for an insertion going forwards and a deletion going backwards: both put the stored
      // rows back in place.
      if ((op.genre == Operation::Genre::insertion) == en_avant)
        inserer(doc, op);
      else
        supprimer(doc, op.position, static_cast<int>(op.lignes.size()));
      r.lignes_deplacees = true;
      return;
    case Operation::Genre::nb_analyses:
      t.nb_analyses = en_avant ? op.apres : op.avant;
      ajuster_lignes(t);
      r.lignes_deplacees = true;
      return;
  }
}

// --- Modification ---

Operation& Modification::operation_cellules() {
  // Successive cell writes share one list. A row operation in between starts a new one, so each
  // noted row number fits the table at its place in the replay. The reference holds only until the
  // next operation is added.
  if (etape_.operations.empty() || etape_.operations.back().genre != Operation::Genre::cellules)
    etape_.operations.push_back(Operation{});
  return etape_.operations.back();
}

void Modification::noter(GrilleEditee g, int col, int lig, std::string avant, const std::string& apres) {
  operation_cellules().cellules.push_back(CelluleChangee{g, col, lig, std::move(avant), apres});
}

void Modification::ecrire(int col, int lig, std::string valeur) {
  std::string* c = doc_.table.grille.cellule_modifiable(col, lig);
  // A cell the grid does not give, the header row and an unchanged text are ignored, so they leave
  // no step to undo.
  if (!c || lig < 1 || *c == valeur) return;
  // Must come before the assignment: the old text moves into the note, and the new one is copied
  // there before it moves into the cell.
  noter(GrilleEditee::analyses, col, lig, std::move(*c), valeur);
  *c = std::move(valeur);
  if (col >= premiere_colonne_de_valeurs) lignes_.push_back(lig);
}

void Modification::ecrire_legende(int g, std::string valeur) {
  std::string* c = doc_.groupes.cellule_modifiable(1, g);
  if (!c || g < 1 || *c == valeur) return;
  noter(GrilleEditee::legendes, 1, g, std::move(*c), valeur);
  *c = std::move(valeur);
}

void Modification::permuter(std::vector<int> ordre) {
  // A sort that changes nothing, or an empty order, makes no operation.
  bool identite = true;
  for (size_t k = 0; k < ordre.size() && identite; ++k) identite = ordre[k] == static_cast<int>(k);
  if (identite) return;
  Operation op;
  op.genre = Operation::Genre::permutation;
  op.ordre = std::move(ordre);
  Retouche r;
  // Uses the same path as a redo, so replaying gives the same result; what it touched is not
  // needed here.
  appliquer(doc_, op, true, r);
  etape_.operations.push_back(std::move(op));
}

void Modification::inserer_lignes(int position, int n) {
  if (n <= 0) return;
  Operation op;
  op.genre = Operation::Genre::insertion;
  op.position = position;
  op.lignes.assign(static_cast<size_t>(n), std::vector<std::string>{});
  op.annexes.assign(static_cast<size_t>(n), AnnexesAnalyse{});
  Retouche r;
  appliquer(doc_, op, true, r);
  etape_.operations.push_back(std::move(op));
}

void Modification::supprimer_lignes(int position, int n) {
  AnalysisTable& t = doc_.table;
  // Cut to the analyses present: with 10 of them, position 9 and n = 5 removes 2. A position past
  // the last one leaves n at 0 or less and nothing happens.
  n = std::min(n, t.nb_analyses - position + 1);
  if (position < 1 || n <= 0) return;
  Operation op;
  op.genre = Operation::Genre::suppression;
  op.position = position;
  const int derniere = t.nb_analyses;
  // Done here and not through appliquer, because undo needs the removed rows and labels kept in
  // the operation.
  op.lignes = t.grille.extraire_lignes(position, n);
  op.annexes = extraire_annexes(doc_, position, n, derniere);
  t.nb_analyses -= n;
  ajuster_lignes(t);
  etape_.operations.push_back(std::move(op));
}

// The rows themselves are not recorded: ajuster_lignes drops only empty ones, so undoing a smaller
// count finds their text still there.
void Modification::fixer_nb_analyses(int n) {
  AnalysisTable& t = doc_.table;
  if (n == t.nb_analyses) return;
  Operation op;
  op.genre = Operation::Genre::nb_analyses;
  op.avant = t.nb_analyses;
  op.apres = n;
  Retouche r;
  appliquer(doc_, op, true, r);
  etape_.operations.push_back(std::move(op));
}

Etape Modification::terminer(std::string libelle) {
  if (!vide()) {
    // The slots must be rebuilt before they are saved as `apres`, or a redo would bring back the
    // old ones.
    deriver_selections(doc_);
    doc_.modifie = true;
  }
  etape_.apres = Selections::de(doc_);
  etape_.libelle = std::move(libelle);
  Etape e = std::move(etape_);
  etape_ = Etape{};
  // The state reached now is the start of the next step, so the same Modification can go on being
  // used.
  etape_.avant = Selections::de(doc_);
  return e;
}

// --- Historique ---

void Historique::enregistrer(Etape etape) {
  if (etape.operations.empty()) return;
  // octets_ covers both stacks, so forgotten steps are taken off. The min keeps the unsigned total
  // from wrapping below 0.
  for (const Etape& f : futur_) octets_ -= std::min(octets_, f.octets());
  futur_.clear();
  octets_ += etape.octets();
  passe_.push_back(std::move(etape));
  borner();
}

void Historique::borner() {
  // The oldest steps go first, but the newest stays even when it alone passes the memory bound, so
  // the last edit can always be undone.
  while (passe_.size() > 1 && (passe_.size() > etapes_max || octets_ > octets_max)) {
    octets_ -= std::min(octets_, passe_.front().octets());
    passe_.pop_front();
  }
}

Retouche Historique::annuler(Document& doc) {
  Retouche r;
  if (passe_.empty()) return r;
  Etape e = std::move(passe_.back());
  passe_.pop_back();
  // Last operation first: each one expects the rows as it left them.
  for (auto op = e.operations.rbegin(); op != e.operations.rend(); ++op) appliquer(doc, *op, false, r);
  e.avant.rendre(doc);
  doc.modifie = true;
  r.fait = true;
  // The step only changes stack, so octets_ stays the same; refaire relies on this too and needs
  // no trimming.
  futur_.push_back(std::move(e));
  return r;
}

Retouche Historique::refaire(Document& doc) {
  Retouche r;
  if (futur_.empty()) return r;
  Etape e = std::move(futur_.back());
  futur_.pop_back();
  for (const Operation& op : e.operations) appliquer(doc, op, true, r);
  e.apres.rendre(doc);
  doc.modifie = true;
  r.fait = true;
  passe_.push_back(std::move(e));
  return r;
}

void Historique::vider() {
  passe_.clear();
  futur_.clear();
  octets_ = 0;
}

}  // namespace ionaris
