/*
 * Presents the analysis table to Qt views without copying it, shifting between model rows and grid
 * rows because grid row 0 holds the headers. A typed text goes either to the saisir hook or
 * directly into the cell, and the views are told only when something was stored. Colours come from
 * the couleurs hook first, then from built-in defaults. Header styles rest on a cache of column
 * classes, which is rebuilt on demand and emptied by a refresh.
 */
#include "gui/ModeleTable.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "core/table/AnalysisTable.h"

namespace ionaris {

// After optional spaces, one '<' and one sign, only digits and the characters of a number may
// follow, and at least one digit is required. "<0.05" passes, "12 mg" fails at the 'm', and "-"
// fails for lack of a digit. This is a test for alignment, not a parser: "1-2" passes too.
bool ressemble_a_un_nombre(std::string_view t) {
  // A value as the cells hold them: "12.5", "-0,3", "<0.05", "1.2E-05", "3.1 | 2.9".
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  if (i < t.size() && t[i] == '<') ++i;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  bool chiffre = false;
  for (; i < t.size(); ++i) {
    const char c = t[i];
    if (c >= '0' && c <= '9') chiffre = true;
    else if (c == '|') break;
    else if (c != '.' && c != ',' && c != 'E' && c != 'e' && c != '-' && c != '+' && c != ' ') return false;
  }
  return chiffre;
}

ModeleTable::ModeleTable(AnalysisTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

int ModeleTable::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return std::max(table_.nb_lignes() - 1, 0);
}

int ModeleTable::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return table_.nb_colonnes();
}

QVariant ModeleTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    const std::string& s = table_.cellule(index.column(), index.row() + 1);
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  }
  // An invalid colour from the hook falls through to the defaults below, so the first two columns
  // keep their tint unless the hook gives them a background.
  if ((role == Qt::BackgroundRole || role == Qt::ForegroundRole) && couleurs) {
    const auto [fond, texte] = couleurs(index.column(), index.row() + 1);
    const QColor& c = role == Qt::BackgroundRole ? fond : texte;
    if (c.isValid()) return QBrush(c);
  }
  if (role == Qt::BackgroundRole && index.column() < 2) return QBrush(QColor(160, 230, 220));
  if (role == Qt::TextAlignmentRole) {
    const bool nombre = ressemble_a_un_nombre(table_.cellule(index.column(), index.row() + 1));
    return QVariant::fromValue(Qt::AlignVCenter | (nombre ? Qt::AlignRight : Qt::AlignLeft));
  }
  return {};
}

bool ModeleTable::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  const std::string texte = value.toString().toStdString();
  // Leaving a cell with its text unchanged stores nothing, so neither hook is called.
  if (texte == table_.cellule(index.column(), index.row() + 1)) return false;
  if (saisir) {
    const bool stocke = saisir(index.column(), index.row() + 1, texte);
    // The whole row is announced, so the views read again whatever the hook wrote in it.
    // sur_modification is not called on this path.
    if (stocke) emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return stocke;
  }
  table_.ecrire(index.column(), index.row() + 1, texte);
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  if (sur_modification) sur_modification();
  return true;
}

StyleEntete ModeleTable::style_colonne(int col) const {
  // The cache is rebuilt when its size no longer matches the number of columns. A column renamed
  // in place keeps the count, so its new class appears only after rafraichir().
  if (static_cast<int>(classes_.size()) != table_.nb_colonnes()) classes_ = classes_entetes(table_);
  return style_entete(col >= 0 && col < static_cast<int>(classes_.size()) ? classes_[static_cast<size_t>(col)]
                                                                          : ClasseEntete::autre);
}

QVariant ModeleTable::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && (role == Qt::BackgroundRole || role == Qt::ForegroundRole)) {
    const StyleEntete s = style_colonne(section);
    return QBrush(role == Qt::BackgroundRole ? s.fond : s.texte);
  }
  // Other columns fall through to the base class for their font.
  if (orientation == Qt::Horizontal && role == Qt::FontRole && style_colonne(section).gras) {
    QFont f;
    f.setBold(true);
    return f;
  }
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Horizontal) {
    const std::string& s = table_.entete(section);
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
  }
  return section + 1;
}

Qt::ItemFlags ModeleTable::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  // Without the hook every column accepts typing.
  if (!modifiable || modifiable(index.column())) f |= Qt::ItemIsEditable;
  return f;
}

void ModeleTable::lignes_changees(int premiere, int derniere) {
  const int n = rowCount();
  // The range is clamped to the existing data rows: with 10 of them, 0..50 becomes grid rows
  // 1..10, hence model rows 0..9. A range wholly outside, or an empty table, emits nothing.
  premiere = std::max(premiere, 1);
  derniere = std::min(derniere, n);
  if (premiere > derniere) return;
  emit dataChanged(index(ligne_modele(premiere), 0), index(ligne_modele(derniere), columnCount() - 1));
}

void ModeleTable::rafraichir() {
  // The classes are dropped before the reset, because the views ask for the headers again once it
  // ends.
  classes_.clear();
  beginResetModel();
  endResetModel();
}

}  // namespace ionaris
