/*
 * Shows a text grid in a Qt table and carries edits back to it, while the colours of columns 0 and
 * 1 go to a palette indexed by row number. Cell text reaches the items through recharger() and
 * returns through the cellChanged handler; chargement_ mutes that handler while the loading code
 * writes items itself. Row 0 is the exception: it shows translated names while the grid keeps its
 * own. Typing, toggling, colouring and copying down each end in sur_modification, and the
 * read-only state closes all four.
 */
#include "gui/GrilleStyles.h"
#include "gui/panneau_reglages.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/base/messages_programme.h"
#include "diagrams/groupe_choix.h"

namespace ionaris {

namespace {
QColor qcouleur(Couleur c) { return QColor(c.r, c.g, c.b); }

// The message standing for a column name of the style grids' first row.
const MessageProgramme* message_entete(const std::string& nom) {
  // Static because the caller receives a pointer into this table.
  static const std::pair<const char*, MessageProgramme> noms[] = {
      {"Gr.", avis::style_groupe},   {"Bord", avis::style_bord},     {"Légende", avis::style_legende},
      {"Affiche", avis::style_affiche}, {"Taille", avis::style_taille}, {"Polyg.", avis::style_polygone},
      {"Penché", avis::style_penche}, {"Plein", avis::style_plein},   {"épais.", avis::style_epais},
      {"Croix", avis::style_croix}};
  for (const auto& [francais, m] : noms)
    if (nom == francais) return &m;
  return nullptr;
}
}  // namespace

// The grid, palette, interaction and messages are held by reference, so they must outlive the
// widget.
GrilleStyles::GrilleStyles(GrilleTexte& grille, Palette& palette, Interaction& ui,
                           const MessageCatalogue& messages, QWidget* parent)
    : QTableWidget(parent), grille_(grille), palette_(palette), ui_(ui), messages_(messages) {
  // Without tracking, moves would arrive only with a button held and the help would not follow the
  // pointer.
  setMouseTracking(true);
  verticalHeader()->hide();
  horizontalHeader()->hide();
  choisir_couleur = [this](Couleur depart) { return couleur_du_dialogue(this, depart); };
  connect(this, &QTableWidget::cellChanged, this, [this](int lig, int col) {
    if (chargement_ || lecture_seule_) return;
    // The text grid takes column then row, the reverse of the Qt table's order.
    grille_.ecrire(col, lig, item(lig, col)->text().toStdString());
    if (sur_modification) sur_modification();
  });
  connect(this, &QTableWidget::cellDoubleClicked, this, [this](int lig, int col) { double_clic(lig, col); });
  recharger();
}

void GrilleStyles::recharger() {
  chargement_ = true;
  setColumnCount(grille_.nb_colonnes());
  setRowCount(grille_.nb_lignes());
  for (int lig = 0; lig < grille_.nb_lignes(); ++lig)
    for (int col = 0; col < grille_.nb_colonnes(); ++col) {
      auto* it = item(lig, col);
      if (!it) setItem(lig, col, it = new QTableWidgetItem);
      it->setText(QString::fromStdString(grille_.cellule(col, lig)));
      Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
      // Row 0 is never editable: it may show a translation, which an edit would store in place of
      // the grid's own name.
      if (!lecture_seule_ && lig > 0) f |= Qt::ItemIsEditable;
      it->setFlags(f);
    }
  for (int c = 0; c < 3 && c < columnCount(); ++c) setColumnWidth(c, largeurs_colonnes_styles[c]);
  // Painted before the flag drops, because setting a background raises cellChanged just as setting
  // text does.
  peindre_couleurs();
  chargement_ = false;
  // Called last because it clears chargement_ itself; called earlier, it would end the muting too
  // soon.
  legender();
}

void GrilleStyles::legender() {
  if (rowCount() < 1) return;
  // Unmuted, the translated names would be written into the grid, and message_entete() could no
  // longer recognise them.
  chargement_ = true;
  for (int col = 0; col < columnCount(); ++col) {
    const std::string nom = rogner(grille_.cellule(col, 0));
    const MessageProgramme* m = message_entete(nom);
    if (auto* it = item(0, col)) it->setText(QString::fromStdString(m ? messages_.message(*m) : nom));
  }
  chargement_ = false;
}

void GrilleStyles::showEvent(QShowEvent* e) {
  legender();
  QTableWidget::showEvent(e);
}

void GrilleStyles::peindre_couleurs() {
  // The row number is the group number, so the header and rows beyond nb_groupes are left
  // unpainted.
  for (int lig = 1; lig < rowCount() && lig <= nb_groupes; ++lig)
    for (int col = 0; col < 2 && col < columnCount(); ++col)
      if (auto* it = item(lig, col)) {
        const PaireCouleurs& p = palette_[static_cast<std::size_t>(lig)];
        it->setBackground(qcouleur(col == 0 ? p.fond : p.bord));
        it->setForeground(Qt::black);
      }
}

void GrilleStyles::lecture_seule(bool oui) {
  lecture_seule_ = oui;
  setSelectionBehavior(oui ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
  setSelectionMode(oui ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
  setEditTriggers(oui ? QAbstractItemView::NoEditTriggers : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
  // The editable flag is set item by item in recharger(), so a change of state needs a reload.
  recharger();
}

// Writes the grid and the item together with the handler muted, so the caller reports the change
// once.
void GrilleStyles::changer(int lig, int col, const std::string& texte) {
  grille_.ecrire(col, lig, texte);
  chargement_ = true;
  if (auto* it = item(lig, col)) it->setText(QString::fromStdString(texte));
  chargement_ = false;
}

void GrilleStyles::clic_droit(int lig, int col) {
  if (lecture_seule_ || lig < 1 || lig > nb_groupes || col > 1) return;
  PaireCouleurs& p = palette_[static_cast<std::size_t>(lig)];
  // A reference into the shared palette: assigning to it changes the group's colour for everything
  // that uses this palette. A cancelled choice returns before that.
  Couleur& c = col == 0 ? p.fond : p.bord;
  const auto choisie = choisir_couleur(c);
  if (!choisie) return;
  c = *choisie;
  peindre_couleurs();
  if (sur_modification) sur_modification();
}

void GrilleStyles::double_clic(int lig, int col) {
  if (lecture_seule_) return;
  if (basculer_cellule(grille_, col, lig)) {
    // The toggle has already changed the grid; its new value is read back to refresh the item.
    changer(lig, col, grille_.cellule(col, lig));
    if (sur_modification) sur_modification();
  }
}

bool GrilleStyles::touche_f9() {
  const auto choix = selectedRanges();
  // Only one cell selected: F9 on a larger selection does nothing.
  if (lecture_seule_ || choix.size() != 1 || choix[0].rowCount() != 1 || choix[0].columnCount() != 1) return false;
  const int lig = choix[0].topRow(), col = choix[0].leftColumn();
  if (!copier_vers_le_bas(grille_, palette_, col, lig, ui_, messages_)) return false;
  // The copy may have changed several rows and their colours, so the whole view is reloaded.
  recharger();
  if (sur_modification) sur_modification();
  return true;
}

void GrilleStyles::aide(int col) {
  if (!memo) return;
  memo->clear();
  for (int n : aide_grille_styles(grille_, col)) memo->appendPlainText(QString::fromStdString(messages_.message(n)));
}

void GrilleStyles::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F9) {
    touche_f9();
    // F9 is consumed even when nothing was copied.
    return;
  }
  QTableWidget::keyPressEvent(e);
}

void GrilleStyles::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    const QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid()) clic_droit(i.row(), i.column());
    // The base class never sees a right press, so choosing a colour leaves the selection as it
    // was.
    return;
  }
  QTableWidget::mousePressEvent(e);
}

void GrilleStyles::mouseMoveEvent(QMouseEvent* e) {
  const QModelIndex i = indexAt(e->position().toPoint());
  // Off the cells, -1 is passed so that the memo is still cleared of the last column's help.
  aide(i.isValid() ? i.column() : -1);
  QTableWidget::mouseMoveEvent(e);
}

void GrilleStyles::focusOutEvent(QFocusEvent* e) {
  if (sur_sortie && !lecture_seule_) sur_sortie();
  QTableWidget::focusOutEvent(e);
}

}  // namespace ionaris
