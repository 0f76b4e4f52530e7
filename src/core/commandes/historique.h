#pragma once
// The history of the edits of the table and of the group legends, so that each
// can be undone and redone. A step keeps only what it changed: the cells with
// their text before and after, the new order of the rows of a sort, the rows an
// insertion or a deletion added or took away. A sort of 10,500 rows is one list
// of row numbers, never a copy of the table.

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "core/table/Document.h"

namespace ionaris {

enum class GrilleEditee { analyses, legendes };

// The first column of values ("XY"): typed values are read from there on, and
// only a change from there on asks for its row to be recalculated (names,
// dates, groups and diagram flags are not read by the calculation).
inline constexpr int premiere_colonne_de_valeurs = 8;

struct CelluleChangee {
  GrilleEditee grille = GrilleEditee::analyses;
  int col = 0;
  int lig = 0;
  std::string avant;
  std::string apres;
};

// What belongs to an analysis besides its cells: its moved labels on the
// Piper and XY diagrams.
struct AnnexesAnalyse {
  EtiquetteAnalyse piper_A, piper_L, piper_C, xy;
};

// One change of the document, which knows how to be made and unmade.
struct Operation {
  enum class Genre { cellules, permutation, insertion, suppression, nb_analyses };
  Genre genre = Genre::cellules;
  std::vector<CelluleChangee> cellules;
  // Permutation of rows 1 to N: the new row 1 + k held the former row 1 + ordre[k].
  std::vector<int> ordre;
  // Insertion and deletion: the first row, and the rows with their annexes.
  int position = 0;
  std::vector<std::vector<std::string>> lignes;
  std::vector<AnnexesAnalyse> annexes;
  // The analysis count before and after.
  int avant = 0;
  int apres = 0;

  std::size_t octets() const;
};

// The Schoeller and Stiff slots as a step found and left them: given back
// exactly on undo and redo, so that a saved file is the same byte for byte.
struct Selections {
  std::array<Emplacement, Document::nb_emplacements_schoeller + 1> schoeller{};
  int schoeller_nb = 0;
  std::array<Emplacement, Document::nb_emplacements_stiff + 1> stiff{};
  int stiff_nb = 0;
  static Selections de(const Document& doc);
  void rendre(Document& doc) const;
};

struct Etape {
  std::string libelle;
  std::vector<Operation> operations;
  Selections avant, apres;
  std::size_t octets() const;
};

// What an undo or redo touched: the rows whose values changed (to be
// recalculated) and whether rows moved, came or went.
struct Retouche {
  bool fait = false;
  bool lignes_deplacees = false;
  std::vector<int> lignes;
};

// Changes to the document that write themselves down as they are made.
// Several calls to `ecrire` make one list of cells; `terminer` hands the step over.
class Modification {
 public:
  explicit Modification(Document& doc) : doc_(doc) { etape_.avant = Selections::de(doc); }

  Document& document() { return doc_; }
  // A cell of the analysis table (row 1 onwards), noted only when it changes.
  void ecrire(int col, int lig, std::string valeur);
  // The legend of group g (1 to 30).
  void ecrire_legende(int g, std::string valeur);
  // Rows 1 to N in a new order (see Operation::ordre); the moved labels follow.
  void permuter(std::vector<int> ordre);
  // n empty rows before row `position` (1 to N + 1): rows from there move down.
  void inserer_lignes(int position, int n);
  // n rows from `position`: rows below move up.
  void supprimer_lignes(int position, int n);
  void fixer_nb_analyses(int n);

  bool vide() const { return etape_.operations.empty(); }
  // The rows whose values (columns from premiere_colonne_de_valeurs) were written.
  const std::vector<int>& lignes_ecrites() const { return lignes_; }
  Etape terminer(std::string libelle);

 private:
  Operation& operation_cellules();
  void noter(GrilleEditee g, int col, int lig, std::string avant, const std::string& apres);

  Document& doc_;
  Etape etape_;
  std::vector<int> lignes_;
};

class Historique {
 public:
  // Older steps go when either bound is passed.
  static constexpr std::size_t etapes_max = 200;
  static constexpr std::size_t octets_max = std::size_t{256} << 20;

  // A finished step goes on the history (nothing happens for an empty one);
  // what could be redone is forgotten.
  void enregistrer(Etape etape);
  void enregistrer(Modification& m, std::string libelle) { enregistrer(m.terminer(std::move(libelle))); }

  bool peut_annuler() const { return !passe_.empty(); }
  bool peut_refaire() const { return !futur_.empty(); }
  std::string libelle_annulation() const { return passe_.empty() ? std::string() : passe_.back().libelle; }
  std::string libelle_retablissement() const { return futur_.empty() ? std::string() : futur_.back().libelle; }
  Retouche annuler(Document& doc);
  Retouche refaire(Document& doc);
  // A read or a new table: the steps no longer match the table.
  void vider();

  std::size_t nb_etapes() const { return passe_.size(); }

  // The undo copy of the group assignment: the "Groupe" cell of every analysis
  // (index = row) before the last "Grouper" or "désaffecter tout".
  std::vector<std::string> copie_groupes;
  std::size_t octets() const { return octets_; }

 private:
  void borner();

  std::deque<Etape> passe_;
  std::deque<Etape> futur_;
  std::size_t octets_ = 0;
};

// Applies one operation forwards (or backwards); the rows whose cells it wrote
// are added to `r`.
void appliquer(Document& doc, const Operation& op, bool en_avant, Retouche& r);

// The Schoeller and Stiff slots of the document rebuilt from the "Schoeller"
// and "Stiff" columns: slot k is the analysis whose cell holds k.
void deriver_selections(Document& doc);

}  // namespace ionaris
