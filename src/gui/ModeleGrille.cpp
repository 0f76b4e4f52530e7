/*
 * Shows a core text grid in Qt views and writes edits straight back into it. Grid row 0 serves as
 * the header, so model row 0 is grid row 1 and each cell access adds one. An accepted edit changes
 * the grid first, then tells the views, then calls the modification hook. The two free functions
 * build the optional header source that takes precedence over row 0.
 */
#include "gui/ModeleGrille.h"

#include <QBrush>

#include "core/base/MessageCatalogue.h"

namespace ionaris {

QVariant ModeleGrille::data(const QModelIndex& i, int role) const {
  if (!i.isValid()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole)
    return QString::fromStdString(grille_->cellule(i.column(), i.row() + 1));
  if (role == Qt::BackgroundRole && couleur) {
    QColor c = couleur(i.column(), i.row() + 1);
    if (c.isValid()) return QBrush(c);
  }
  return {};
}

bool ModeleGrille::setData(const QModelIndex& i, const QVariant& v, int role) {
  // Editing is off until modifiable is set, the same switch that flags() reads.
  if (!i.isValid() || role != Qt::EditRole || !modifiable) return false;
  grille_->ecrire(i.column(), i.row() + 1, v.toString().toStdString());
  emit dataChanged(i, i);
  if (sur_modification) sur_modification();
  return true;
}

QVariant ModeleGrille::headerData(int section, Qt::Orientation o, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (o == Qt::Horizontal) {
    // An empty title from the hook falls through to the grid's own row 0.
    if (entete)
      if (QString t = entete(section); !t.isEmpty()) return t;
    return QString::fromStdString(grille_->cellule(section, 0));
  }
  return section + 1;
}

Qt::ItemFlags ModeleGrille::flags(const QModelIndex& i) const {
  if (!i.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  if (modifiable) f |= Qt::ItemIsEditable;
  return f;
}

std::function<QString(int)> entetes_du_catalogue(const MessageCatalogue* c, std::vector<int> numeros) {
  // The catalogue is captured as a pointer and read at each call, so it must outlive the returned
  // function. A column beyond the list counts as number 0 and gives an empty title.
  return [c, numeros = std::move(numeros)](int col) {
    const int n = col >= 0 && col < static_cast<int>(numeros.size()) ? numeros[static_cast<size_t>(col)] : 0;
    return n && c ? QString::fromStdString(c->message(n)) : QString();
  };
}

// For example, 10 and 3 give 10, 11, 12; a zero or negative n gives an empty list.
std::vector<int> numeros_suivis(int premier, int n) {
  std::vector<int> r;
  for (int i = 0; i < n; ++i) r.push_back(premier + i);
  return r;
}

}  // namespace ionaris
