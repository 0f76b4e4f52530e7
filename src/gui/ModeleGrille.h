#pragma once
// A Qt model over a text grid of the core whose row 0 is its header (the
// constants grids), read and written in place.

#include <QAbstractTableModel>
#include <QColor>
#include <functional>
#include <vector>

#include "core/table/GrilleTexte.h"

namespace ionaris {

class MessageCatalogue;

class ModeleGrille : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ModeleGrille(GrilleTexte& grille, QObject* parent = nullptr)
      : QAbstractTableModel(parent), grille_(&grille) {}

  void fixer_grille(GrilleTexte& grille) {
    beginResetModel();
    grille_ = &grille;
    endResetModel();
  }
  int rowCount(const QModelIndex& p = {}) const override {
    return p.isValid() ? 0 : std::max(grille_->nb_lignes() - 1, 0);
  }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : grille_->nb_colonnes(); }
  QVariant data(const QModelIndex& i, int role) const override;
  bool setData(const QModelIndex& i, const QVariant& v, int role) override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& i) const override;
  void rafraichir() {
    beginResetModel();
    endResetModel();
  }

  bool modifiable = false;
  // Background of a cell (grid column, grid row); invalid colour = none.
  std::function<QColor(int, int)> couleur;
  std::function<void()> sur_modification;
  // The header shown over a column, in the person's language; empty = the
  // grid's own row 0.
  std::function<QString(int)> entete;

 private:
  GrilleTexte* grille_;
};

// Headers by message number, one per column from the first (0: the grid's own).
std::function<QString(int)> entetes_du_catalogue(const MessageCatalogue* c, std::vector<int> numeros);
// The numbers premier, premier + 1, ..., n of them.
std::vector<int> numeros_suivis(int premier, int n);

}  // namespace ionaris
