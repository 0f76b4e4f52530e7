// TForm1's table editing, the grid's own gestures: typing and its keys, the
// Piper letters, the mouse wheel, the header double click that freezes columns.
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include "core/commandes/edition_formule.h"
#include "core/commandes/edition_groupes.h"
#include "core/commandes/edition_touches.h"
#include "gui/Diag_eaux.h"
#include "gui/ModeleTable.h"
#include "gui/Programme.h"
#include "gui/VueTable.h"
#include "gui/couleurs_table.h"
#include "gui/edition_table.h"

namespace ionaris {

namespace {

bool touche_de_texte(const QKeyEvent* k) {
  return !k->text().isEmpty() && k->text().at(0).isPrint() &&
         !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// A key that types something other than a digit: what the "Groupe" column
// refuses with a beep. Digits of either row are welcome: a laptop has no keypad.
bool touche_refusee_par_le_groupe(const QKeyEvent* k) {
  return touche_de_texte(k) && !(k->text().size() == 1 && k->text().at(0).isDigit() && k->text().at(0).unicode() < 128);
}

// The editor of a "Groupe" cell keeps its digits only, the cursor where it was.
void garder_les_chiffres(QLineEdit* champ) {
  const QString t = champ->text();
  QString chiffres;
  int curseur = 0;
  for (int i = 0; i < t.size(); ++i) {
    if (t.at(i) < '0' || t.at(i) > '9') continue;
    chiffres += t.at(i);
    if (i < champ->cursorPosition()) ++curseur;
  }
  if (chiffres == t) return;
  champ->setText(chiffres);
  champ->setCursorPosition(curseur);
}

// The cells of the grid: a group's colour shows even on a selected cell (the
// groups come on top); in the editor, releasing "M" after a number of mmol/L
// ends the typing as Enter does, in the columns whose values are interpreted;
// a "Groupe" cell beeps at a key that is not a digit and drops it on release.
class DelegueSaisie : public QStyledItemDelegate {
 public:
  DelegueSaisie(const AnalysisTable& t, std::function<bool(int, int)> groupe_dessus, std::function<void()> bip,
                QObject* parent)
      : QStyledItemDelegate(parent), table_(t), groupe_dessus_(std::move(groupe_dessus)), bip_(std::move(bip)) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    colonne_ = i.column();
    return QStyledItemDelegate::createEditor(parent, o, i);
  }

 protected:
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
    QStyledItemDelegate::initStyleOption(o, i);
    if ((o->state & QStyle::State_Selected) && groupe_dessus_(i.column(), i.row() + 1))
      o->state &= ~QStyle::State_Selected;
  }

  bool eventFilter(QObject* objet, QEvent* e) override {
    auto* champ = qobject_cast<QLineEdit*>(objet);
    if (champ && colonne_ == table_.indice_colonne_silencieux("Groupe")) {
      if (e->type() == QEvent::KeyPress && touche_refusee_par_le_groupe(static_cast<QKeyEvent*>(e))) bip_();
      if (e->type() == QEvent::KeyRelease) garder_les_chiffres(champ);
    }
    if (champ && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_M &&
        colonne_ >= colonne_interpretee() && valeur_en_mmol(champ->text().toStdString())) {
      emit commitData(champ);
      emit closeEditor(champ, QAbstractItemDelegate::NoHint);
      return true;
    }
    return QStyledItemDelegate::eventFilter(objet, e);
  }

 private:
  int colonne_interpretee() const {
    const int xy = table_.indice_colonne_silencieux("XY");
    return xy >= 0 ? xy : 8;
  }
  const AnalysisTable& table_;
  std::function<bool(int, int)> groupe_dessus_;
  std::function<void()> bip_;
  mutable int colonne_ = -1;
};

}  // namespace

void EditionTableau::brancher_grille() {
  VueTable& v = fenetre_.vue_table();
  ModeleTable& m = fenetre_.modele();
  m.saisir = [this](int col, int lig, const std::string& texte) {
    const bool ok = saisir_cellule(*ctx_, col, lig, texte);
    actualiser_menu();
    if (ok && fenetre_.table_editee) fenetre_.table_editee();
    return ok;
  };
  m.modifiable = [this](int col) {
    return mode_global() || col == prg_.doc.table.indice_colonne_silencieux("Groupe");
  };
  m.couleurs = [this](int col, int lig) {
    return couleurs_cellule(prg_.doc, col, lig, ligne_courante(), colonne_courante());
  };
  // Typing opens the cell; a double click is the group gesture.
  v.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
  auto groupe_dessus = [this](int col, int lig) { return colore_par_groupe(prg_.doc, col, lig, ligne_courante()); };
  auto bip = [this] { ui_.bip(); };
  v.setItemDelegate(new DelegueSaisie(prg_.doc.table, groupe_dessus, bip, &v));
  v.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&v, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { clic_droit(p); });
  connect(&v, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& i) { double_clic(i.column(), i.row() + 1); });
  // The first columns are drawn by the frozen view over the grid: its gestures are the grid's.
  QTableView* figees = v.colonnes_figees();
  // Cells are typed in the grid itself; the frozen view only shows and routes.
  figees->setEditTriggers(QAbstractItemView::NoEditTriggers);
  figees->setItemDelegate(new DelegueSaisie(prg_.doc.table, groupe_dessus, bip, figees));
  connect(figees, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& i) { double_clic(i.column(), i.row() + 1); });
  for (QHeaderView* h : {v.horizontalHeader(), figees->horizontalHeader()})
    connect(h, &QHeaderView::sectionDoubleClicked, this, [this](int c) { double_clic_entete(c); });
  v.installEventFilter(this);
  v.viewport()->installEventFilter(this);
  figees->viewport()->installEventFilter(this);
  fenetre_.installEventFilter(this);
  connect(v.selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { montrer_courante(); });
}

void EditionTableau::double_clic_entete(int col) {
  VueTable& v = fenetre_.vue_table();
  if (const auto n = figees_apres_double_clic(prg_.doc.table.entete(col), v.nb_figees())) v.fixer_figees(*n);
}

void EditionTableau::figer_selon_mode() { fenetre_.vue_table().fixer_figees(mode_global() ? 0 : 2); }

bool EditionTableau::eventFilter(QObject* objet, QEvent* e) {
  VueTable& v = fenetre_.vue_table();
  if (objet == &fenetre_) {
    if (e->type() == QEvent::WindowActivate) figer_selon_mode();
    // Shown, the panel knows the fonts its captions take.
    if (e->type() == QEvent::Show) ajuster_largeur();
    // A diagram window opened from here finds the legends as the group table has them.
    if (e->type() == QEvent::WindowDeactivate) copier_groupes_vers_fenetres(prg_.doc);
    return false;
  }
  if (objet == vue_groupes_ && e->type() == QEvent::FocusOut) copier_groupes_vers_fenetres(prg_.doc);
  if (e->type() == QEvent::Wheel && (objet == v.viewport() || objet == v.colonnes_figees()->viewport())) {
    const int pas = static_cast<QWheelEvent*>(e)->angleDelta().y();
    if (pas != 0) {
      const int lig = std::clamp(ligne_courante() + (pas < 0 ? 1 : -1), 1, std::max(prg_.doc.table.nb_analyses, 1));
      aller_a(lig, colonne_courante());
    }
    return true;
  }
  if (e->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  if (objet == vue_groupes_) {
    if (k->key() == Qt::Key_F9) {
      commande([this] { recopier_legende(*ctx_, groupe_courant()); });
      return true;
    }
    return false;
  }
  if (objet != &v) return false;
  if (k->key() == Qt::Key_Delete || k->key() == Qt::Key_F9 || k->key() == Qt::Key_Insert) {
    touche_grille(k->key());
    return true;
  }
  // In "Groupe" the key opens the editor, which beeps and keeps the digits.
  if (colonne_courante() == prg_.doc.table.indice_colonne_silencieux("Piper") && touche_de_texte(k)) {
    // A held key toggles its letter once.
    if (k->isAutoRepeat()) return true;
    const char lettre = static_cast<char>(k->text().at(0).toLatin1());
    bool fait = false;
    commande([&] { fait = basculer_lettre_piper(*ctx_, colonne_courante(), ligne_courante(), lettre); });
    if (!fait) ui_.bip();
    return true;
  }
  return false;
}

void EditionTableau::touche_grille(int touche) {
  VueTable& v = fenetre_.vue_table();
  const QModelIndexList choix = v.selectionModel()->selectedIndexes();
  commande([&] {
    if (touche == Qt::Key_Delete) {
      if (choix.isEmpty()) return;
      int c1 = choix[0].column(), c2 = c1, l1 = choix[0].row(), l2 = l1;
      for (const QModelIndex& i : choix) {
        c1 = std::min(c1, i.column()), c2 = std::max(c2, i.column());
        l1 = std::min(l1, i.row()), l2 = std::max(l2, i.row());
      }
      effacer_cellules(*ctx_, c1, l1 + 1, c2, l2 + 1, mode_global());
    } else if (touche == Qt::Key_F9) {
      recopier_vers_le_bas(*ctx_, colonne_courante(), ligne_courante());
    } else if (auto r = inserer_analyse(*ctx_, ligne_courante())) {
      fixer_mode_global(true);
      apres_modification(true, {});
      aller_a(*r, std::max(colonne_courante(), 1));
    }
  });
}

}  // namespace ionaris
