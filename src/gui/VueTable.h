#pragma once
// The table view of the main window: the header row stays on top and the first
// columns (n, Nom at start) stay at the left while the rest scrolls.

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
  // How many columns stay at the left (0 to 5).
  int nb_figees() const { return nb_figees_; }
  void fixer_figees(int n);
  // The first scrolling column shown at the left.
  int premiere_visible() const;
  // The frozen columns never need the view to scroll sideways.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  void placer_figees();
  void cacher_colonnes_mobiles();
  int largeur_figees() const;
  QTableView* figees_;
  int nb_figees_ = 2;
};

}  // namespace ionaris
