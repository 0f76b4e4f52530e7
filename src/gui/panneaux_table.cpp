/*
 * Implements a one-row table of clickable marks, and the helpers that caption, place and refill a
 * panel's widgets. The text of a cell is the only record of its mark: empty means unmarked,
 * anything else marked, so reading the marks just scans the row. Column names have to be set
 * before marks, because setting them creates the cells that marks are written into.
 */
#include "gui/panneaux_table.h"

#include <QComboBox>
#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>

#include "core/base/MessageCatalogue.h"
#include "core/table/AnalysisTable.h"

namespace ionaris {

namespace {
const char* const marque = "  x";
}

GrilleCoches::GrilleCoches(QWidget* parent) : QTableWidget(1, 0, parent) {
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  horizontalHeader()->setDefaultSectionSize(64);
  // The fixed height adds up header, one row, horizontal scroll bar and frame, so the row stays
  // uncovered when many columns make the bar appear.
  setFixedHeight(horizontalHeader()->sizeHint().height() + verticalHeader()->defaultSectionSize() +
                 horizontalScrollBar()->sizeHint().height() + 2 * frameWidth() + 2);
  setStyleSheet("QTableWidget { background: white; } QHeaderView::section { background: rgb(243, 227, 195); }");
  connect(this, &QTableWidget::cellClicked, this, [this](int, int c) { basculer(c); });
}

// Old names and marks are copied out first, since resizing and the new items below destroy them.
// coche_changee is not emitted here, so a caller that depends on the marks has to refresh itself.
void GrilleCoches::fixer_noms(const std::vector<std::string>& noms) {
  std::vector<std::pair<QString, bool>> avant;
  for (int c = 0; c < columnCount(); ++c)
    avant.emplace_back(horizontalHeaderItem(c) ? horizontalHeaderItem(c)->text() : QString(),
                       item(0, c) && !item(0, c)->text().isEmpty());
  setColumnCount(static_cast<int>(noms.size()));
  for (int c = 0; c < columnCount(); ++c) {
    const QString nom = QString::fromStdString(noms[static_cast<size_t>(c)]);
    setHorizontalHeaderItem(c, new QTableWidgetItem(nom));
    // A mark survives only if the same position still has the same name. With B marked in A, B,
    // the new list A, X, B leaves nothing marked: position 1 is now X and position 2 did not exist
    // before.
    const bool garde = c < static_cast<int>(avant.size()) && avant[static_cast<size_t>(c)].first == nom &&
                       avant[static_cast<size_t>(c)].second;
    setItem(0, c, new QTableWidgetItem(garde ? marque : ""));
  }
}

std::vector<bool> GrilleCoches::coches() const {
  std::vector<bool> r;
  for (int c = 0; c < columnCount(); ++c) r.push_back(item(0, c) && !item(0, c)->text().isEmpty());
  return r;
}

// A vector shorter than the row unmarks the remaining columns, and extra entries are ignored.
// cochable is not consulted, and the signal goes out once even if no mark changed.
void GrilleCoches::fixer_coches(const std::vector<bool>& c) {
  for (int k = 0; k < columnCount(); ++k)
    if (item(0, k)) item(0, k)->setText(k < static_cast<int>(c.size()) && c[static_cast<size_t>(k)] ? marque : "");
  emit coche_changee();
}

void GrilleCoches::tout_decocher() { fixer_coches({}); }

int GrilleCoches::nb_coches() const {
  const auto c = coches();
  return static_cast<int>(std::count(c.begin(), c.end(), true));
}

void GrilleCoches::basculer(int colonne) {
  QTableWidgetItem* i = item(0, colonne);
  // A refused column returns before the signal. cochable may be replaced but not emptied, as
  // calling an empty std::function throws.
  if (!i || !cochable(colonne)) return;
  i->setText(i->text().isEmpty() ? marque : "");
  emit coche_changee();
}

std::vector<std::string> noms_colonnes(const AnalysisTable& table) {
  std::vector<std::string> noms;
  for (int c = 0; c < table.nb_colonnes(); ++c) noms.push_back(table.entete(c));
  return noms;
}

void appliquer_textes(const std::vector<std::pair<QWidget*, int>>& textes, const MessageCatalogue& messages) {
  for (const auto& [w, n] : textes) {
    const QString t = QString::fromStdString(messages.message(n));
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(t);
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
  }
}

void montrer_au_centre(QWidget& panneau) {
  if (QWidget* p = panneau.parentWidget()) {
    // The parent's limit is applied last and wins over the 900 minimum: with a hint of 700, a
    // parent 1200 wide gives 900, one 800 wide gives 760.
    panneau.resize(std::min(p->width() - 40, std::max(900, panneau.sizeHint().width())), panneau.sizeHint().height());
    panneau.move((p->width() - panneau.width()) / 2, (p->height() - panneau.height()) / 2);
  }
  panneau.show();
  panneau.raise();
}

void remplir_choix(QComboBox* choix, const MessageCatalogue& messages, const std::vector<int>& numeros) {
  const int courant = std::max(choix->currentIndex(), 0);
  // Clearing and refilling would otherwise emit index changes and run the handlers as if the user
  // had chosen an entry.
  QSignalBlocker bloque(choix);
  choix->clear();
  for (int n : numeros) choix->addItem(QString::fromStdString(messages.message(n)));
  // The old index is capped to the new list: index 4 with three captions becomes 2. An empty list
  // gives -1, which Qt takes as no selection.
  choix->setCurrentIndex(std::min(courant, choix->count() - 1));
}

}  // namespace ionaris
