/*
 * Keeps the first columns of a table in place by laying a second QTableView over the left edge of
 * the scrolling one. Both views share one model and one selection model, and their vertical scroll
 * bars drive each other. The main view holds the column widths; the overlay copies those of the
 * frozen columns and is resized to their sum. Whatever changes the columns, the frozen count or
 * the window size must therefore end in placer_figees.
 */
#include "gui/VueTable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

namespace ionaris {

namespace {
// Both views need the same fixed row height, otherwise their rows drift apart as they scroll.
constexpr int hauteur_ligne = 18;
}  // namespace

VueTable::VueTable(QWidget* parent) : QTableView(parent), figees_(new QTableView(this)) {
  for (QTableView* v : {static_cast<QTableView*>(this), figees_}) {
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->verticalHeader()->setDefaultSectionSize(hauteur_ligne);
    v->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The current cell shows yellow on navy, as a selection does.
    v->setStyleSheet(
        "QTableView { background-color: rgb(184, 252, 240); selection-background-color: yellow;"
        " selection-color: navy; }");
  }
  figees_->setFocusPolicy(Qt::NoFocus);
  figees_->verticalHeader()->hide();
  figees_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  figees_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  figees_->setFrameStyle(QFrame::NoFrame);
  // Per-pixel scrolling makes the bar's value a pixel offset, which the arithmetic in moveCursor
  // relies on. Vertically, both views need the same mode so that a value passed between their bars
  // means the same position.
  setHorizontalScrollMode(ScrollPerPixel);
  figees_->setVerticalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerPixel);
  viewport()->stackUnder(figees_);
  // The two connections form a loop that ends by itself, since a slider emits valueChanged only
  // when its value really changes.
  connect(verticalScrollBar(), &QAbstractSlider::valueChanged, figees_->verticalScrollBar(),
          &QAbstractSlider::setValue);
  connect(figees_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
          &QAbstractSlider::setValue);
  // A double click on a header edge fits the column to its header and cells.
  disconnect(horizontalHeader(), &QHeaderView::sectionHandleDoubleClicked, nullptr, nullptr);
  connect(horizontalHeader(), &QHeaderView::sectionHandleDoubleClicked, this, [this](int c) {
    setColumnWidth(c, std::min(largeur_contenu(c), largeur_maximale));
  });
  // Catches drags as well as setColumnWidth calls, so the overlay follows either.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int, int w) {
    if (c < nb_figees_) {
      figees_->setColumnWidth(c, w);
      placer_figees();
    }
  });
}

void VueTable::setModel(QAbstractItemModel* model) {
  QTableView::setModel(model);
  figees_->setModel(model);
  // Must follow both setModel calls, because each gives its view a selection model of its own.
  figees_->setSelectionModel(selectionModel());
  cacher_colonnes_mobiles();
  // Columns that arrive later would otherwise show in the overlay too.
  connect(model, &QAbstractItemModel::modelReset, this, [this] { cacher_colonnes_mobiles(); });
  connect(model, &QAbstractItemModel::columnsInserted, this, [this] { cacher_colonnes_mobiles(); });
  placer_figees();
}

void VueTable::fixer_figees(int n) {
  n = std::clamp(n, 0, 5);
  if (n == nb_figees_) return;
  nb_figees_ = n;
  cacher_colonnes_mobiles();
  // At offset 0 the main view's own frozen columns lie exactly under the overlay, and the first
  // scrolling column starts at its edge.
  horizontalScrollBar()->setValue(0);
}

int VueTable::largeur_figees() const {
  int largeur = 0;
  for (int c = 0; c < nb_figees_ && model() && c < model()->columnCount(); ++c) largeur += columnWidth(c);
  return largeur;
}

int VueTable::premiere_visible() const {
  // Probes just right of the overlay: with frozen widths 40 and 120 it asks for x = 161. Past the
  // last column columnAt gives -1, and the frozen count is returned.
  const int c = columnAt(largeur_figees() + 1);
  return c < 0 ? nb_figees_ : std::max(c, nb_figees_);
}

void VueTable::cacher_colonnes_mobiles() {
  if (!model()) return;
  const int n = model()->columnCount();
  for (int c = 0; c < n; ++c) {
    figees_->setColumnHidden(c, c >= nb_figees_);
    if (c < nb_figees_) figees_->setColumnWidth(c, columnWidth(c));
  }
  placer_figees();
}

void VueTable::appliquer_largeurs(const std::vector<int>& largeurs) {
  const int n = model() ? model()->columnCount() : 0;
  for (int c = 0; c < n; ++c) {
    // The stored widths were made for a tighter font: a column takes at least
    // the room its header and its cells ask for, up to a reasonable width.
    const int stockee = c < static_cast<int>(largeurs.size()) ? largeurs[static_cast<size_t>(c)] + 14 : 0;
    // A stored 60 counts as 74; if the content needs 90 the column gets 90, and if it needs 400 it
    // gets 320.
    const int largeur = std::min(std::max(stockee, largeur_contenu(c)), largeur_maximale);
    setColumnWidth(c, largeur);
    // Needed when the main width is already right, as no sectionResized is then emitted.
    if (c < nb_figees_) figees_->setColumnWidth(c, largeur);
  }
  placer_figees();
}

int VueTable::largeur_contenu(int colonne) const {
  // The first rows tell the width well enough, at the cost of a few hundred measures.
  const QFontMetrics fm(font());
  const QFontMetrics fm_entete(horizontalHeader()->font());
  // Needs a model. A header 50 pixels wide over cells of at most 40 gives max(58, 40) + 12 = 70.
  int largeur = fm_entete.horizontalAdvance(model()->headerData(colonne, Qt::Horizontal).toString()) + 8;
  const int n = std::min(model()->rowCount(), lignes_mesurees);
  for (int r = 0; r < n; ++r)
    largeur = std::max(largeur, fm.horizontalAdvance(model()->index(r, colonne).data().toString()));
  return largeur + 12;
}

void VueTable::placer_figees() {
  const int largeur = largeur_figees();
  figees_->setVisible(largeur > 0);
  // Starts right of the row header and also spans the column header's height, so the overlay's own
  // header lines up with the main one.
  figees_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), largeur,
                       viewport()->height() + horizontalHeader()->height());
}

void VueTable::resizeEvent(QResizeEvent* e) {
  // The base class lays out the viewport first; the overlay's height is read from it.
  QTableView::resizeEvent(e);
  placer_figees();
}

QModelIndex VueTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  QModelIndex courant = QTableView::moveCursor(action, modifiers);
  // Keep the cell reached by the keyboard out from under the frozen columns.
  if (action == MoveLeft && courant.column() >= nb_figees_ && visualRect(courant).topLeft().x() < largeur_figees()) {
    // With offset 300, a cell at x = 100 and 160 frozen pixels, the new offset is 240, which puts
    // the cell's left edge at 160.
    const int nouvelle = horizontalScrollBar()->value() + visualRect(courant).topLeft().x() - largeur_figees();
    horizontalScrollBar()->setValue(nouvelle);
  }
  return courant;
}

void VueTable::scrollTo(const QModelIndex& index, ScrollHint hint) {
  if (index.column() >= nb_figees_) QTableView::scrollTo(index, hint);
}

}  // namespace ionaris
