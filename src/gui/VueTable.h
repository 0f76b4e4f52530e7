#pragma once
// The table view of the main window: the header row stays on top and the first
// two columns (n, Nom) stay at the left while the rest scrolls.

#include <QTableView>

namespace ionaris {

class VueTable : public QTableView {
  Q_OBJECT
 public:
  explicit VueTable(QWidget* parent = nullptr);
  void setModel(QAbstractItemModel* model) override;
  // Column widths: the core table's widths, widened to the header and the
  // cells of the first rows, at most `largeur_maximale` pixels.
  void appliquer_largeurs(const std::vector<int>& largeurs);
  static constexpr int largeur_maximale = 320;
  static constexpr int lignes_mesurees = 400;
  int largeur_contenu(int colonne) const;
  QTableView* colonnes_figees() const { return figees_; }
  // The frozen columns never need the view to scroll sideways.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  void placer_figees();
  void cacher_colonnes_mobiles();
  QTableView* figees_;
};

}  // namespace ionaris
