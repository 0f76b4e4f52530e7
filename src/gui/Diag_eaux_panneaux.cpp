// TForm1: the panels over the table (statistics and export), their buttons and
// their menu entries.
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QVBoxLayout>
#include <QMenu>
#include <QMenuBar>

#include "gui/Diag_eaux.h"
#include "gui/InteractionFenetre.h"
#include "gui/ModeleTable.h"
#include "gui/Programme.h"
#include "gui/VueTable.h"
#include "gui/panneau_export.h"
#include "gui/panneau_extraction.h"

namespace ionaris {

namespace {
// Opens and closes the extraction and export panels over the table, from two buttons and an
// Edition menu, and tells them which cells are selected. Both panels receive the same context,
// whose callbacks read the file label and the selection at the moment they are called. The event
// filter lets one panel show at a time and emits panneau_visible, from which the buttons take
// their pressed state.
const char* style_panneaux = "background-color: rgb(243, 227, 195);";
}

// Reduces the selection to the rectangle that encloses it, so gaps are included. Columns keep the
// model's number while rows gain 1: cells at row 2, column 3 and row 5, column 1 give gauche 1,
// droite 3, haut 3, bas 6. With nothing selected the current cell stands for it, and without one
// the default SelectionTable is returned.
SelectionTable TForm1::selection_table() const {
  SelectionTable s;
  const QModelIndexList choisis = vue_->selectionModel() ? vue_->selectionModel()->selectedIndexes() : QModelIndexList{};
  if (choisis.isEmpty()) {
    const QModelIndex i = vue_->currentIndex();
    if (!i.isValid()) return s;
    s.gauche = s.droite = i.column();
    s.haut = s.bas = i.row() + 1;
    return s;
  }
  // Extreme starting values, so that the first cell sets all four bounds.
  s.gauche = s.haut = std::numeric_limits<int>::max();
  s.droite = s.bas = 0;
  for (const QModelIndex& i : choisis) {
    s.gauche = std::min(s.gauche, i.column());
    s.droite = std::max(s.droite, i.column());
    s.haut = std::min(s.haut, i.row() + 1);  // model rows are the analyses, from grid row 1
    s.bas = std::max(s.bas, i.row() + 1);
  }
  return s;
}

void TForm1::creer_panneaux_table() {
  ContextePanneaux ctx{prg_, *session_, *interaction_, [this] { return fichier_->text().toStdString(); },
                       [this] { return selection_table(); }};
  extraction_ = new PanneauExtraction(ctx, centralWidget());
  export_ = new PanneauExport(ctx, centralWidget());
  auto basculer = [](QWidget* panneau, auto&& ouvrir) {
    if (panneau->isVisible())
      panneau->hide();
    else
      ouvrir();
  };
  // The two buttons go above "Quitter" (after the stretch that keeps it at the bottom).
  const int place = commandes_->count() - 2;
  auto ajouter = [this](const char* nom, int texte, int position) {
    auto* b = new QPushButton(commandes_->parentWidget());
    b->setObjectName(nom);
    b->setStyleSheet(style_panneaux);
    b->setMinimumWidth(190);
    b->setCheckable(true);  // the bevel shows whether its panel is open
    commandes_->insertWidget(position, b);
    textes_boutons_.emplace_back(b, texte);
    return b;
  };
  QPushButton* extraire = ajouter("Button_extraire", 1510, place);
  QPushButton* exporter = ajouter("Button_presse_papier", 1530, place + 1);
  connect(extraire, &QPushButton::clicked, this,
          [this, basculer] { basculer(extraction_, [this] { extraction_->ouvrir(); }); });
  connect(exporter, &QPushButton::clicked, this, [this, basculer] { basculer(export_, [this] { export_->ouvrir(); }); });
  // The buttons follow their panel, whichever way it was closed.
  extraction_->installEventFilter(this);
  export_->installEventFilter(this);
  // setChecked does not emit clicked, so following the panel never toggles it again.
  connect(this, &TForm1::panneau_visible, this, [extraire, exporter, this] {
    extraire->setChecked(extraction_->isVisible());
    exporter->setChecked(export_->isVisible());
  });

  menu_edition_ = menuBar()->addMenu(QString());
  textes_actions_.emplace_back(menu_edition_->menuAction(), 1569);
  // addMenu put Edition at the end of the bar; inserting its action again moves it in front of the
  // tools menu.
  menuBar()->insertMenu(menu_outils_->menuAction(), menu_edition_);
  auto entree = [this](int texte, auto&& action) {
    QAction* a = menu_edition_->addAction(QString());
    connect(a, &QAction::triggered, this, action);
    textes_actions_.emplace_back(a, texte);
    return a;
  };
  entree(1528, [this] { extraction_->ouvrir(); });
  entree(1567, [this] { export_->ouvrir(); });
  entree(1568, [this] {
    export_->ouvrir();
    // The enumeration value serves as the list index, so the entries of the list must keep the
    // order of QuoiExporter.
    export_->quoi->setCurrentIndex(static_cast<int>(QuoiExporter::tableau_entier));
    export_->exporter(false);
  });
  entree(texte_r::repertoire_r, [this] { export_->editer_reglages_r(); });
}

void TForm1::langue_panneaux_table() {
  extraction_->appliquer_langue();
  export_->appliquer_langue();
}

// Hiding the other panel sends its own Hide event through here, so the signal may be emitted twice
// for one opening. That is harmless to the buttons, which read the panels' real visibility each
// time.
bool TForm1::eventFilter(QObject* objet, QEvent* e) {
  // The two panels take the same place over the table: one opening closes the other.
  if (objet == extraction_ && e->type() == QEvent::Show) export_->hide();
  if (objet == export_ && e->type() == QEvent::Show) extraction_->hide();
  if ((objet == extraction_ || objet == export_) && (e->type() == QEvent::Show || e->type() == QEvent::Hide))
    emit panneau_visible();
  return QMainWindow::eventFilter(objet, e);
}

}  // namespace ionaris
