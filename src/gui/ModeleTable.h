#pragma once
// The one Qt model over the analysis table: it reads and writes the core's
// cells in place (no copy), row 0 of the grid being the column headers.

#include <QAbstractTableModel>
#include <QColor>
#include <string>
#include <utility>
#include <functional>
#include <string_view>
#include <vector>

#include "gui/couleurs_table.h"

namespace ionaris {

class AnalysisTable;

// A cell that holds a number (perhaps "<0.05", "1,2E-05" or a composite
// "3.1 | 2.9"): shown right-aligned.
bool ressemble_a_un_nombre(std::string_view texte);

class ModeleTable : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ModeleTable(AnalysisTable& table, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The table changed shape or content behind the model's back (a read, a calculation).
  void rafraichir();
  // Model row of grid row `lig` (grid rows from 1).
  static int ligne_modele(int lig) { return lig - 1; }

  // Called after each edit of a cell (the modified flag).
  std::function<void()> sur_modification;
  // When set, a typed text goes here (grid column and row) instead of straight
  // into the cell: the table editing interprets it and keeps it in its history.
  std::function<bool(int col, int lig, const std::string& texte)> saisir;
  // When set, which columns accept typing.
  std::function<bool(int col)> modifiable;
  // When set, the background and text colours of a cell (invalid: the default).
  std::function<std::pair<QColor, QColor>(int col, int lig)> couleurs;
  // Cells of rows premiere..derniere (grid rows) changed behind the model's back.
  void lignes_changees(int premiere, int derniere);

 private:
  StyleEntete style_colonne(int col) const;
  AnalysisTable& table_;
  // The header classes follow the column names: made again at each reset.
  mutable std::vector<ClasseEntete> classes_;
};

}  // namespace ionaris
