/*
 * Runs the correlation window: it reads the settings, has the core fill or mask matrice_, and
 * copies the result into a table widget. matrice_ is the reference for display, marks and export;
 * the widget only mirrors it, so a change to the matrix must be followed by a redraw. A click
 * records the pair in x_ and y_, which the XY diagram then uses, and moves the highlighted row and
 * column. The hooks for leaving, quitting, plotting and choosing the export folder are looked up
 * when they are needed, so they can be set after construction.
 */
#include "gui/Stat.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>

#include "core/Interaction.h"
#include "core/base/texte_fichier.h"
#include "core/base/cellules.h"
#include "gui/Programme.h"
#include "gui/chaines_qt.h"
#include "gui/textes_outils.h"

namespace ionaris {

namespace {

const QColor lime(0, 255, 0), argent(192, 192, 192), marine(0, 0, 128);

}  // namespace

TFormStat::TFormStat(Programme& prg, Interaction& ui, QWidget* parent)
    : QWidget(parent), prg_(prg), ui_(ui) {
  setObjectName("FormStat");
  auto* racine = new QVBoxLayout(this);
  auto* reglages = new QGridLayout;
  racine->addLayout(reglages);
  // Both helpers create the widget without text and register it with its message number in
  // textes_. appliquer_langue() fills in the text, so a widget left out of that list would stay
  // blank.
  auto libelle = [this](int texte) {
    auto* l = new QLabel(this);
    textes_.emplace_back(l, texte);
    return l;
  };
  auto bouton = [this](const char* nom, int texte) {
    auto* b = new QPushButton(this);
    b->setObjectName(nom);
    textes_.emplace_back(b, texte);
    return b;
  };
  coef_min = new QLineEdit("0.0", this);
  coef_min->setObjectName("Edit_coef_min");
  type = new QComboBox(this);
  type->setObjectName("ComboBox_type");
  // The two empty entries reserve indexes 0 and 1, which appliquer_langue() names later. Their
  // order matters: reglages() takes index 1 as R².
  type->addItems({QString(), QString()});
  triangulaire = new QCheckBox(this);
  triangulaire->setObjectName("Check_triangulaire");
  textes_.emplace_back(triangulaire, texte::stat_triangulaire);
  balance_max = new QLineEdit("100", this);
  balance_max->setObjectName("Edit_balance_max");
  groupe = new QLineEdit(this);
  groupe->setObjectName("Edit_groupe");
  for (QLineEdit* e : {coef_min, balance_max, groupe}) e->setMaximumWidth(80);
  reglages->addWidget(libelle(texte::stat_coef_min), 0, 0);
  reglages->addWidget(coef_min, 0, 1);
  reglages->addWidget(libelle(texte::stat_type), 0, 2);
  reglages->addWidget(type, 0, 3);
  reglages->addWidget(triangulaire, 0, 4);
  reglages->addWidget(libelle(texte::stat_balance_max), 1, 0);
  reglages->addWidget(balance_max, 1, 1);
  reglages->addWidget(libelle(texte::stat_groupe), 1, 2);
  reglages->addWidget(groupe, 1, 3);

  auto* boutons = new QHBoxLayout;
  racine->addLayout(boutons);
  calcul = bouton("Button_calcul", texte::stat_calcul);
  presse_papier = bouton("Button_presse_papier", texte::stat_presse_papier);
  diagonale = bouton("Button_diagonale", texte::stat_diagonale);
  aide = bouton("Button_aide", texte::stat_aide);
  binaire = bouton("Button_binaire", texte::stat_binaire);
  // The arrows are the same in every language, so only their tooltips are translated.
  arriere = new QPushButton(QString::fromUtf8("◄"), this);
  arriere->setObjectName("Button_arriere");
  avant = new QPushButton(QString::fromUtf8("►"), this);
  avant->setObjectName("Button_avant");
  retour = bouton("Button_retour", texte::stat_retour);
  tableau = bouton("Button_tableau", texte::stat_tableau);
  quitter_bouton = bouton("Button_quitter", 9);
  for (QPushButton* b : {calcul, presse_papier, diagonale, aide, binaire, arriere, avant, retour, tableau,
                         quitter_bouton})
    boutons->addWidget(b);
  boutons->addStretch(1);

  auto* lecture = new QHBoxLayout;
  racine->addLayout(lecture);
  etiquette_x = new QLabel("X=", this);
  etiquette_y = new QLabel("Y=", this);
  resume = new QLabel(this);
  resume->setObjectName("Label_resume");
  for (QLabel* l : {etiquette_x, etiquette_y, resume}) lecture->addWidget(l);
  lecture->addStretch(1);

  texte_aide = new QLabel(this);
  texte_aide->setObjectName("Label_aide");
  texte_aide->setWordWrap(true);
  texte_aide->setStyleSheet("background-color: rgb(255, 255, 225); border: 1px solid gray; padding: 6px;");
  texte_aide->hide();
  racine->addWidget(texte_aide);

  grille = new QTableWidget(this);
  grille->setObjectName("StringGrid_correlation");
  grille->horizontalHeader()->hide();
  grille->verticalHeader()->hide();
  grille->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grille->setSelectionMode(QAbstractItemView::NoSelection);
  grille->horizontalHeader()->setDefaultSectionSize(70);
  grille->verticalHeader()->setDefaultSectionSize(22);
  // Scrolling by item makes one unit of a scroll bar equal one cell, which defiler() relies on for
  // its steps.
  grille->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  grille->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  racine->addWidget(grille, 1);

  connect(calcul, &QPushButton::clicked, this, [this] { calculer(); });
  for (QLineEdit* e : {coef_min, balance_max, groupe})
    connect(e, &QLineEdit::returnPressed, this, [this] { calculer(); });
  connect(presse_papier, &QPushButton::clicked, this, [this] { exporter(); });
  connect(diagonale, &QPushButton::clicked, this, [this] { diagonale_a_un(); });
  connect(aide, &QPushButton::clicked, this, [this] { texte_aide->setVisible(!texte_aide->isVisible()); });
  // A QLabel has no clicked signal, so the click is caught by eventFilter().
  texte_aide->installEventFilter(this);
  connect(binaire, &QPushButton::clicked, this, [this] {
    if (ouvrir_xy) ouvrir_xy(x_, y_);
  });
  connect(grille, &QTableWidget::cellClicked, this, [this](int l, int c) { cliquer(l, c); });
  // The first click of a double click has already gone through cliquer(), so x_ and y_ name the
  // cell under the mouse.
  connect(grille, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
    if (ouvrir_xy) ouvrir_xy(x_, y_);
  });
  connect(arriere, &QPushButton::clicked, this, [this] { defiler(-3); });
  connect(avant, &QPushButton::clicked, this, [this] { defiler(3); });
  connect(retour, &QPushButton::clicked, this, [this] { partir(); });
  connect(tableau, &QPushButton::clicked, this, [this] { partir(); });
  connect(quitter_bouton, &QPushButton::clicked, this, [this] {
    if (quitter) quitter();
  });
  // This comes last because it writes into widgets created above, including the two entries of the
  // type list.
  appliquer_langue();
}

std::string TFormStat::m(int n) const { return prg_.catalogue.message(n); }

void TFormStat::appliquer_langue() {
  setWindowTitle(qs(m(texte::stat_titre)));
  // The check box and the push buttons are both QAbstractButton, so two casts cover the whole
  // list.
  for (auto& [w, n] : textes_) {
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(qs(m(n)));
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(qs(m(n)));
  }
  type->setItemText(0, qs(m(texte::stat_type_r)));
  type->setItemText(1, qs(m(texte::stat_type_r2)));
  presse_papier->setToolTip(qs(m(texte::stat_presse_papier_aide)));
  arriere->setToolTip(qs(m(texte::stat_arriere_aide)));
  avant->setToolTip(qs(m(texte::stat_avant_aide)));
  texte_aide->setText(qs(m(texte::stat_aide_texte)));
  // The tooltip reflects whether ouvrir_xy is set at this moment. After assigning the hook, call
  // appliquer_langue() again to remove the notice that the diagram is absent.
  binaire->setToolTip(ouvrir_xy ? QString() : qs(m(texte::stat_xy_absent)));
}

// The settings are read from the widgets at each call and no copy is kept, so a change in a field
// has no effect until the next calculation.
ReglagesCorrelation TFormStat::reglages() const {
  const char sep = prg_.env.sep;
  ReglagesCorrelation r;
  r.coef_min = lire_nombre(coef_min->text().toStdString(), sep);
  r.r2 = type->currentIndex() == 1;
  r.triangulaire = triangulaire->isChecked();
  r.balance_max = lire_nombre(balance_max->text().toStdString(), sep);
  r.groupe = rogner(groupe->text().toStdString());
  return r;
}

void TFormStat::activer() {
  // An empty matrix built from the current table serves only for comparison, unless the columns
  // differ. The number of columns is compared first, then the names from column 1 on. Changed
  // values in the analyses do not count, so the old coefficients stay until calculer() runs.
  MatriceCorrelation neuve = matrice_vide(prg_.doc.table);
  // The matrix stays filled between openings while the columns are the same.
  bool memes = neuve.grille.nb_colonnes() == matrice_.grille.nb_colonnes();
  for (int c = 1; memes && c < neuve.grille.nb_colonnes(); ++c)
    memes = neuve.grille.cellule(c, 0) == matrice_.grille.cellule(c, 0);
  // Replacing the matrix also drops its marks and coefficients.
  if (!memes) matrice_ = std::move(neuve);
  afficher_matrice();
}

void TFormStat::calculer() {
  // Each override cursor is pushed on a stack, so any new way out of this method must also restore
  // it.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ReglagesCorrelation r = reglages();
  // A correlation coefficient does not exceed 1, so a minimum of 2 or more cannot be a real
  // threshold and selects another action. With 0.8 the matrix is emptied and computed again; with
  // 2 the existing one is only masked.
  if (r.coef_min < 2) {
    matrice_ = matrice_vide(prg_.doc.table);
    calculer_correlation(matrice_, prg_.doc.table, prg_.ions, r, prg_.env.sep);
    resume->setText(qs(matrice_.resume()));
  } else {
    // Masking works on the matrix as it stands, and the summary label keeps the text of the last
    // calculation.
    masquer_correlation(matrice_, r, prg_.env.sep);
  }
  afficher_matrice();
  QApplication::restoreOverrideCursor();
}

void TFormStat::afficher_matrice() {
  const GrilleTexte& g = matrice_.grille;
  grille->setRowCount(g.nb_lignes());
  grille->setColumnCount(g.nb_colonnes());
  for (int l = 0; l < g.nb_lignes(); ++l)
    for (int c = 0; c < g.nb_colonnes(); ++c) {
      auto* item = grille->item(l, c);
      // Items are reused from one display to the next; only cells gained when the table grows need
      // a new one, which the widget then owns.
      if (!item) {
        item = new QTableWidgetItem;
        grille->setItem(l, c, item);
      }
      // The grid takes the column first, the widget the row first.
      item->setText(qs(g.cellule(c, l)));
    }
  if (g.nb_colonnes() > 0) {
    grille->setColumnWidth(0, 130);
    // Having no current cell avoids a focus frame on a cell nobody clicked.
    grille->setCurrentCell(-1, -1);
  }
  // Colouring comes last because it skips cells that have no item yet.
  colorer();
}

void TFormStat::colorer() {
  const GrilleTexte& g = matrice_.grille;
  auto position = [&](const char* nom) { return indice_grid(g, nom); };
  // The coloured groups are ranges of positions between two named columns, so they follow the
  // order of the columns in the table.
  const int ca = position("Ca"), k = position("K"), hco3 = position("HCO3"), br = position("Br");
  // Both bounds must be above 0; otherwise the range matches nothing and the group stays
  // uncoloured.
  auto dans = [](int v, int a, int b) { return a > 0 && b > 0 && v >= a && v <= b; };
  for (int l = 0; l < grille->rowCount(); ++l)
    for (int c = 0; c < grille->columnCount(); ++c) {
      QTableWidgetItem* item = grille->item(l, c);
      if (!item) continue;
      QColor fond = Qt::white, texte = Qt::black;
      // v is the position of the variable a header cell stands for: row 0, column 5 and row 5,
      // column 0 both give 5. The corner gives 0 and inner cells give -1, so neither takes a group
      // colour.
      const int v = l == 0 ? c : (c == 0 ? l : -1);
      if (v > 0 && dans(v, ca, k)) {
        fond = argent;
        texte = Qt::red;
      } else if (v > 0 && dans(v, hco3, br)) {
        texte = marine;
      } else if (v < 0 && !(dans(l, ca, br) && dans(c, ca, br)) && (l == 0 || c == 0)) {
        fond = QColor(240, 240, 240);
      }
      // The highlight is applied after the group colours and replaces them, forming a cross
      // through the clicked cell. Index 0 is excluded, so a click on a header cell does not light
      // up the whole header row or column. Before the first click both indexes are -1 and nothing
      // matches.
      if ((l == ligne_courante_ && l > 0) || (c == colonne_courante_ && c > 0)) {
        fond = lime;
        texte = Qt::black;
      }
      item->setBackground(fond);
      item->setForeground(texte);
    }
}

void TFormStat::cliquer(int ligne, int colonne) {
  if (ligne < 0 || colonne < 0) return;
  GrilleTexte& g = matrice_.grille;
  // Row 1 carries the marks: a click there writes the mark if the cell is empty and clears it
  // otherwise. Column 0 is excluded because it holds the row names.
  if (ligne == 1 && colonne > 0) {
    g.ecrire(colonne, 1, est_vide(g.cellule(colonne, 1)) ? std::string(marque_correlation) : std::string());
    // Only this item changes, so its text is updated directly instead of redrawing the whole
    // matrix.
    if (auto* item = grille->item(1, colonne)) item->setText(qs(g.cellule(colonne, 1)));
  }
  // X is the heading of the clicked column and Y the name at the start of the row. Both are
  // trimmed because they are passed on as names to ouvrir_xy.
  x_ = rogner(g.cellule(colonne, 0));
  y_ = rogner(g.cellule(0, ligne));
  etiquette_x->setText(qs("X=" + x_));
  etiquette_y->setText(qs("Y=" + y_));
  ligne_courante_ = ligne;
  colonne_courante_ = colonne;
  colorer();
}

void TFormStat::diagonale_a_un() {
  // The qualification is needed: inside the class the bare name would find this method instead of
  // the free function that changes the matrix.
  ionaris::diagonale_a_un(matrice_);
  afficher_matrice();
}

void TFormStat::defiler(int pas) {
  // The matrix scrolls a whole cell at a time: the bars count columns and rows.
  for (QScrollBar* barre : {grille->horizontalScrollBar(), grille->verticalScrollBar()})
    barre->setValue(std::clamp(barre->value() + pas, barre->minimum(), barre->maximum()));
}

void TFormStat::exporter() {
  // Without the hook the file goes to the program's own folder.
  const std::string dossier = dossier_export ? dossier_export() : prg_.env.repertoire_programme.string();
  const std::string chemin = (std::filesystem::path(dossier) / "presse_papier.txt").string();
  // The full path is shown before anything is written; a refusal leaves the file, the clipboard
  // and the editor untouched.
  if (!ui_.confirmation(m(655) + "\n\r" + m(656) + "\r\r" + chemin)) return;
  const std::string texte = texte_export_correlation(matrice_);
  std::string erreur;
  // The file is written first. If that fails, the reason is shown and neither the clipboard nor
  // the editor is touched, so the editor is not opened on a file that could not be written.
  if (!ecrire_texte(chemin, texte, &erreur)) {
    ui_.information(m(texte::stat_ecriture_impossible) + "\n" + chemin + "\n" + erreur);
    return;
  }
  ui_.presse_papier_texte(texte);
  ui_.blocnote(chemin);
}

void TFormStat::partir() {
  // The window is hidden rather than closed, so the matrix and its marks survive, and closeEvent()
  // does not call retour_tableau a second time.
  hide();
  if (retour_tableau) retour_tableau();
}

bool TFormStat::eventFilter(QObject* objet, QEvent* e) {
  // A click on the help text hides it.
  if (objet == texte_aide && e->type() == QEvent::MouseButtonPress) texte_aide->hide();
  // The event is passed on rather than consumed, so the label still handles it as usual.
  return QWidget::eventFilter(objet, e);
}

void TFormStat::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    partir();
    // Escape stops here and is not passed to the base class.
    return;
  }
  QWidget::keyPressEvent(e);
}

void TFormStat::closeEvent(QCloseEvent* e) {
  // Closing through the window frame does not go through partir(), so the return to the table is
  // repeated here. Restoring the cursor does nothing when no override is active.
  QApplication::restoreOverrideCursor();
  if (retour_tableau) retour_tableau();
  QWidget::closeEvent(e);
}

}  // namespace ionaris
