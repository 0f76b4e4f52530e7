/*
 * Shows the equilibrium constants in a dialog, recomputes them for the temperature typed in its
 * box, and takes edits to the ion values. The constructor first replaces the program's shared
 * equilibrium table with one made at 25, then builds the widgets on it. Buttons, keys and the
 * event filter lead to the same few methods, so a search or a copy works alike however it is
 * started. In the equilibrium grid row 0 is the heading, while view rows count from 0 below it, so
 * passing between the two adds or takes 1.
 */
#include "gui/formule.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>
#include <filesystem>

#include "core/Interaction.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/commandes/constantes.h"
#include "core/commandes/documents.h"
#include "core/fichiers/tableur.h"
#include "gui/ModeleGrille.h"
#include "gui/fenetre_complexes.h"
#include "gui/Programme.h"
#include "gui/chaines_qt.h"
#include "gui/textes_dialogues.h"
#include "gui/textes_fenetres.h"

namespace ionaris {

namespace {

// The methods text: the title, then each section's heading and its indented lines.
QString texte_methodes(const MessageCatalogue& c) {
  // Each section holds a heading's number, then up to three line numbers; a zero ends it early, so
  // a heading, two lines and a zero give two indented lines.
  QString t = qs(c.message(texte::cst_methodes_titre));
  for (const auto& section : texte::cst_methodes_sections) {
    t += "\n\n" + qs(c.message(section[0]));
    for (int i = 1; i < 4 && section[i]; ++i) t += "\n  " + qs(c.message(section[i]));
  }
  return t;
}
}  // namespace

// The table must exist before construire, which reads its count label and builds the model on its
// grid. The equilibrium table the program held until then is lost.
TForm_Constante::TForm_Constante(Programme& programme, Interaction& ui, QWidget* parent)
    : QDialog(parent), prg_(programme), ui_(ui) {
  setObjectName("Form_Constante");
  setModal(true);
  setAutoFillBackground(true);
  setStyleSheet("QDialog#Form_Constante { background-color: rgb(20, 184, 115); }");
  SourceEquilibre source;
  source.temperature = 25;
  prg_.equilibre = creer_table_equilibre(prg_.env, source, &prg_.catalogue, &ui_);
  construire();
  resize(1200, 800);
}

// Defaulted here and not in the header, where GrilleTexte is only declared: the unique_ptr needs
// the full type to delete it.
TForm_Constante::~TForm_Constante() = default;

// The button is made without a caption and noted with its message number; appliquer_langue writes
// the text from that list, so it follows a change of language.
QPushButton* TForm_Constante::bouton(int texte, const char* nom) {
  auto* b = new QPushButton(this);
  b->setObjectName(nom);
  textes_.emplace_back(b, texte);
  return b;
}

// Runs once. table_ must be set before the first installEventFilter, since eventFilter reads
// table_->viewport() for the events it gets.
void TForm_Constante::construire() {
  auto* principal = new QHBoxLayout(this);
  auto* gauche = new QVBoxLayout;
  principal->addLayout(gauche, 4);

  auto* haut = new QHBoxLayout;
  fichier_ = new QLabel(this);
  fichier_->setObjectName("Label_fichier");
  total_ = new QLabel(qs(prg_.equilibre.libelle_compte), this);
  expression_ = new QLabel(this);
  temp_ = new QLineEdit("25", this);
  temp_->setObjectName("Edit_temperature");
  temp_->setMaximumWidth(60);
  // Enter recomputes and also passes the temperature on through temperature_vers_principale; the
  // button below recomputes only.
  connect(temp_, &QLineEdit::returnPressed, this, [this] {
    calcul_tous_les_KT();
    if (temperature_vers_principale) temperature_vers_principale(temperature());
  });
  auto* calcul = bouton(texte::cst_calcul, "Button_calcul");
  connect(calcul, &QPushButton::clicked, this, [this] { calcul_tous_les_KT(); });
  haut->addWidget(fichier_);
  haut->addWidget(total_);
  haut->addWidget(temp_);
  haut->addWidget(calcul);
  auto* paires = bouton(texte::paires_ions, "Button_paires_ions");
  connect(paires, &QPushButton::clicked, this, [this] {
    FenetreComplexes f(prg_.base_complexes(), lire_nombre(temperature(), prg_.env.sep), prg_.catalogue,
                       prg_.env.sep, this);
    f.exec();
  });
  haut->addWidget(paires);
  haut->addWidget(expression_, 1);
  gauche->addLayout(haut);

  modele_ = new ModeleGrille(prg_.equilibre.grille, this);
  modele_->couleur = [this](int c, int l) { return couleur(c, l); };
  modele_->entete =
      entetes_du_catalogue(&prg_.catalogue, numeros_suivis(texte::cst_entetes_equilibres, col_eq::nb_colonnes));
  table_ = new QTableView(this);
  table_->setObjectName("Grid_equilibres");
  // The model comes before the resize mode set further down: that call names a column, which
  // exists only once the model supplies it.
  table_->setModel(modele_);
  table_->verticalHeader()->setDefaultSectionSize(18);
  // Without tracking, entered would fire only while a mouse button is held, and the help lines
  // would not follow the pointer.
  table_->setMouseTracking(true);
  table_->viewport()->installEventFilter(this);
  table_->installEventFilter(this);
  table_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(table_, &QWidget::customContextMenuRequested, this, [this] { copier_selection(); });
  connect(table_, &QTableView::entered, this, [this](const QModelIndex& i) {
    afficher_aide(aide_cellule(prg_.equilibre.grille, i.column(), i.row() + 1, prg_.catalogue));
  });
  gauche->addWidget(table_, 3);
  // The equations are the column the person reads: wide enough for them.
  table_->horizontalHeader()->setSectionResizeMode(col_eq::equilibre, QHeaderView::ResizeToContents);

  atomes_grille_ = std::make_unique<GrilleTexte>();
  modele_atomes_ = new ModeleGrille(*atomes_grille_, this);
  atomes_ = new QTableView(this);
  atomes_->setModel(modele_atomes_);
  atomes_->hide();
  gauche->addWidget(atomes_, 3);

  for (auto& a : aide_) {
    a = new QLabel(this);
    a->setStyleSheet("color: white;");
    gauche->addWidget(a);
  }

  auto* recherche = new QHBoxLayout;
  recherche_ = new QLineEdit("ca", this);
  recherche_->setObjectName("Edit_recherche");
  recherche_->installEventFilter(this);
  connect(recherche_, &QLineEdit::returnPressed, this, [this] { chercher(true); });
  auto* suivant = bouton(texte::cst_suivant, "Button_suivant");
  connect(suivant, &QPushButton::clicked, this, [this] { chercher(true); });
  auto* precedent = bouton(texte::cst_precedent, "Button_precedent");
  connect(precedent, &QPushButton::clicked, this, [this] { chercher(false); });
  auto* debut = bouton(texte::cst_debut, "Button_debut");
  connect(debut, &QPushButton::clicked, this, [this] { aller_ligne(1); });
  auto* fin = bouton(texte::cst_fin, "Button_fin");
  connect(fin, &QPushButton::clicked, this, [this] { aller_ligne(prg_.equilibre.nb_lignes() - 1); });
  recherche->addWidget(recherche_);
  for (auto* b : {suivant, precedent, debut, fin}) recherche->addWidget(b);
  gauche->addLayout(recherche);

  titre_ions_ = new QLabel(this);
  gauche->addWidget(titre_ions_);
  modele_ions_ = new ModeleGrille(prg_.grille_ions, this);
  modele_ions_->modifiable = true;
  modele_ions_->entete =
      entetes_du_catalogue(&prg_.catalogue, numeros_suivis(texte::cst_entetes_ions, IonTable::nb_colonnes_grille));
  ions_ = new QTableView(this);
  ions_->setObjectName("Grid_ions");
  ions_->setModel(modele_ions_);
  ions_->verticalHeader()->setDefaultSectionSize(18);
  ions_->installEventFilter(this);
  gauche->addWidget(ions_, 2);

  auto* droite = new QVBoxLayout;
  principal->addLayout(droite, 1);
  enregistrer_ = bouton(texte::cst_enregistrer, "Button_enregistrer");
  enregistrer_->installEventFilter(this);
  connect(enregistrer_, &QPushButton::clicked, this, [this] { enregistrer(); });
  auto* modifiable = new QCheckBox(this);
  modifiable->setObjectName("Check_modifiable");
  connect(modifiable, &QCheckBox::toggled, this, [this](bool oui) {
    modele_->modifiable = oui;
    modele_->rafraichir();
  });
  presse_papier_ = bouton(texte::cst_presse_papier, "Button_presse_papier");
  presse_papier_->installEventFilter(this);
  connect(presse_papier_, &QPushButton::clicked, this, [this] { copier_selection(); });
  auto* tableau = bouton(texte::cst_tableau, "Button_tableau");
  connect(tableau, &QPushButton::clicked, this, [this] { accept(); });
  auto* quit = bouton(9, "Button_quitter");
  connect(quit, &QPushButton::clicked, this, [this] {
    accept();
    if (quitter) quitter();
  });
  for (QWidget* w : std::initializer_list<QWidget*>{enregistrer_, modifiable, presse_papier_, tableau, quit})
    droite->addWidget(w);
  construire_documents(droite);
  methodes_ = new QTextEdit(this);
  methodes_->setReadOnly(true);
  droite->addWidget(methodes_, 1);
  // Empty and hidden until a PHREEQC run gives its table.
  titre_indices_ = new QLabel(this);
  indices_ = new QPlainTextEdit(this);
  indices_->setObjectName("Memo_indices");
  indices_->setReadOnly(true);
  indices_->setLineWrapMode(QPlainTextEdit::NoWrap);
  for (QWidget* w : std::initializer_list<QWidget*>{titre_indices_, indices_}) {
    droite->addWidget(w, w == indices_ ? 1 : 0);
    w->hide();
  }
  avis_ = new QLabel(this);
  avis_->setObjectName("Label_separateur");
  avis_->setWordWrap(true);
  avis_->setStyleSheet("color: yellow;");
  droite->addWidget(avis_);

  // Kept out of the layouts: constantes_physiques places it by hand over the other widgets.
  image_ = new QScrollArea(this);
  image_->hide();
}

void TForm_Constante::construire_documents(QVBoxLayout* l) {
  auto* periodique = bouton(texte::cst_periodique, "Button_periodique");
  connect(periodique, &QPushButton::clicked, this, [this] { tableau_periodique(true); });
  auto* wateq = bouton(texte::cst_wateq, "Button_wateq");
  connect(wateq, &QPushButton::clicked, this, [this] { tableau_periodique(false); });
  auto* physiques = bouton(texte::cst_physiques, "Button_physiques");
  connect(physiques, &QPushButton::clicked, this, [this] { constantes_physiques(); });
  l->addWidget(periodique);
  l->addWidget(wateq);
  l->addWidget(physiques);
  const std::pair<int, const char*> documents[] = {{texte::cst_pdf_nb, "fr-black.pdf"},
                                                   {texte::cst_pdf_couleur, "fr-color25.pdf"},
                                                   {texte::cst_pdf_c14, "C14_Formules.pdf"},
                                                   {texte::cst_isotopes, "isotopes.txt"}};
  const std::pair<int, const char*> modeles[] = {
      {texte::cst_periodique_perso, "Tableau_périodique_ncoul"},
      {texte::cst_interpolations, modele_derive}};
  // Each name is copied into a string that the lambda captures by value, as the click comes after
  // this function and its arrays are gone.
  for (const auto& [n, nom] : modeles) {
    auto* b = bouton(n, "Button_modele");
    std::string modele = nom;
    connect(b, &QPushButton::clicked, this, [this, modele] {
      if (ouvrir_modele) ouvrir_modele(modele);
    });
    l->addWidget(b);
  }
  for (const auto& [n, nom] : documents) {
    auto* b = bouton(n, "Button_document");
    std::string fichier = nom;
    connect(b, &QPushButton::clicked, this, [this, fichier] { ouvrir_document_programme(prg_.env, ui_, prg_.catalogue, fichier); });
    l->addWidget(b);
  }
}

// Must run once after construction, which leaves the buttons blank, and again after a change of
// language. The count label and the separator notice are not set here but by calcul_tous_les_KT
// and showEvent.
void TForm_Constante::appliquer_langue() {
  const MessageCatalogue& c = prg_.catalogue;
  setWindowTitle(qs(c.message(texte::cst_titre)));
  for (auto& [b, n] : textes_) b->setText(qs(c.message(n)));
  if (auto* m = findChild<QCheckBox*>("Check_modifiable")) m->setText(qs(c.message(texte::cst_modifiable)));
  enregistrer_->setToolTip(qs(c.message(texte::cst_enregistrer_aide)));
  titre_ions_->setText(qs(c.message(texte::cst_cond_mol)));
  expression_->setText(qs(c.message(texte::cst_expression)));
  methodes_->setPlainText(texte_methodes(c));
  titre_indices_->setText(qs(c.message(texte::cst_indices_phreeqc)));
  const std::string& source = prg_.equilibre.fichier_source;
  fichier_->setText(source.empty() ? QString() : qs(c.message(texte::cst_de_fichier) + " " + source));
  for (ModeleGrille* m : {modele_, modele_ions_}) emit m->headerDataChanged(Qt::Horizontal, 0, m->columnCount() - 1);
}

void TForm_Constante::afficher_indices(const std::string& texte) {
  indices_->setPlainText(qs(texte));
  titre_indices_->show();
  indices_->show();
}

// Setting the text does not fire returnPressed, so the temperature is not sent back through
// temperature_vers_principale and two windows that keep each other informed do not loop.
void TForm_Constante::fixer_temperature(const std::string& t) {
  temp_->setText(qs(t));
  calcul_tous_les_KT();
}

std::string TForm_Constante::temperature() const { return temp_->text().toStdString(); }

void TForm_Constante::calcul_tous_les_KT() {
  prg_.equilibre.calcul_tous_les_KT(lire_nombre(temperature(), prg_.env.sep), &prg_.catalogue);
  total_->setText(qs(prg_.equilibre.libelle_compte));
  modele_->rafraichir();
}

// A grid row counted from 1: view row 4 gives 5. With no current cell the result is 0, which
// chercher passes on as its starting point.
int TForm_Constante::ligne_courante() const {
  const QModelIndex i = table_->currentIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

// Takes grid rows 1 to nb_lignes() - 1 and ignores others, so Home and End do nothing on a table
// with only its heading. Row 5 selects view row 4, in the equation column.
void TForm_Constante::aller_ligne(int lig) {
  if (lig < 1 || lig >= prg_.equilibre.nb_lignes()) return;
  table_->setCurrentIndex(modele_->index(lig - 1, col_eq::equilibre));
}

// A negative result means no match, and the current row then stays. A found row becomes the
// current one, so the next call goes on from it.
bool TForm_Constante::chercher(bool suivant) {
  const int l = chercher_equilibre(prg_.equilibre.grille, recherche_->text().toStdString(), ligne_courante(), suivant);
  if (l < 0) return false;
  aller_ligne(l);
  return true;
}

// Copies the smallest rectangle around the selected cells of whichever table is visible, once the
// user confirms. Cells at column 2, view row 4 and column 5, view row 1 give columns 2 to 5 and
// grid rows 2 to 5, whatever lies unselected between them. With nothing selected the clipboard is
// left alone.
void TForm_Constante::copier_selection() {
  if (!ui_.confirmation(prg_.catalogue.message(513))) return;
  QTableView* vue = atomes_->isVisible() ? atomes_ : table_;
  const GrilleTexte& g = atomes_->isVisible() ? *atomes_grille_ : prg_.equilibre.grille;
  const QModelIndexList choix = vue->selectionModel() ? vue->selectionModel()->selectedIndexes() : QModelIndexList{};
  if (choix.isEmpty()) return;
  int c1 = choix.front().column(), c2 = c1, l1 = choix.front().row(), l2 = l1;
  for (const QModelIndex& i : choix) {
    c1 = std::min(c1, i.column());
    c2 = std::max(c2, i.column());
    l1 = std::min(l1, i.row());
    l2 = std::max(l2, i.row());
  }
  ui_.presse_papier_texte(texte_selection(g, c1, l1 + 1, c2, l2 + 1));
}

void TForm_Constante::enregistrer() {
  enregistrer_table_equilibre(prg_.equilibre, prg_.env, ui_, prg_.catalogue);
}

void TForm_Constante::afficher_aide(const std::array<std::string, 3>& lignes) {
  for (size_t i = 0; i < 3; ++i) aide_[i]->setText(qs(lignes[i]));
}

// Reached when the ion grid loses the focus or gets Enter. The grid holds text as typed; this step
// reads it into prg_.ions with the program's decimal separator.
void TForm_Constante::relire_ions() {
  ui_.information(prg_.catalogue.message(texte::cst_pris_en_compte));
  prg_.ions.lire_cond_specifique(prg_.grille_ions, prg_.env.sep);
}

// Swaps two tables that share one place: true shows the atoms, false the equilibria. The file is
// read again at each showing; if it is absent, the grid keeps what it had and is shown all the
// same.
void TForm_Constante::tableau_periodique(bool montrer) {
  if (montrer) {
    // Nothing is loaded when the file is absent.
    auto lignes = lire_lignes(prg_.env.fichier_fourni("atomes.txt"));
    if (lignes) {
      int colonnes = 0;
      std::vector<std::vector<std::string>> cellules;
      for (const auto& l : *lignes) {
        std::vector<std::string> c;
        std::size_t debut = 0;
        // Splits at tabs and keeps empty cells: H, tab, 1, tab gives "H", "1" and "", the last one
        // added after the loop. A line without a tab gives one cell.
        for (std::size_t p; (p = l.find('\t', debut)) != std::string::npos; debut = p + 1)
          c.push_back(l.substr(debut, p - debut));
        c.push_back(l.substr(debut));
        colonnes = std::max(colonnes, static_cast<int>(c.size()));
        cellules.push_back(std::move(c));
      }
      atomes_grille_->redimensionner(colonnes, static_cast<int>(cellules.size()));
      for (int r = 0; r < static_cast<int>(cellules.size()); ++r)
        atomes_grille_->remplacer_ligne(r, cellules[static_cast<size_t>(r)]);
      modele_atomes_->rafraichir();
    }
  }
  atomes_->setVisible(montrer);
  table_->setVisible(!montrer);
}

void TForm_Constante::constantes_physiques() {
  if (image_->isVisible()) {
    image_->hide();
    return;
  }
  const auto chemin = prg_.env.fichier_fourni("Cst.jpg");
  QPixmap p(qs(chemin.string()));
  if (p.isNull()) {
    ui_.information("<" + chemin.string() + "> " + prg_.catalogue.message(texte::cst_introuvable));
    return;
  }
  auto* etiquette = new QLabel;
  etiquette->setPixmap(p);
  // The scroll area owns the label and deletes the one from an earlier opening, so repeated clicks
  // do not pile them up.
  image_->setWidget(etiquette);
  // Covers the right two thirds less a margin: a window of 1200 by 800 gives x = 400, width 1200 -
  // 400 - 20 = 780 and height 750.
  image_->setGeometry(width() / 3, 0, width() - width() / 3 - 20, height() - 50);
  image_->show();
  image_->raise();
}

QColor TForm_Constante::couleur(int col, int lig) const {
  switch (couleur_equilibre(prg_.equilibre.grille, col, lig, prg_.equilibre.debut_phases)) {
    case CouleurCellule::aqua: return QColor(0, 255, 255);
    case CouleurCellule::lime: return QColor(0, 255, 0);
    case CouleurCellule::aucune: break;
  }
  return {};
}

// The notice depends on the decimal separator, read again at each showing in case it changed while
// the window was closed.
void TForm_Constante::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  avis_->setText(qs(ionaris::avis_separateur(prg_.env.sep, prg_.catalogue)));
}

// Gets the keys that the focused widget leaves unused. Escape goes through accept, where QDialog
// alone would reject; keys not listed, Enter among them, keep the usual dialog handling.
void TForm_Constante::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_PageDown: chercher(true); return;
    case Qt::Key_PageUp: chercher(false); return;
    case Qt::Key_Home: aller_ligne(1); return;
    case Qt::Key_End: aller_ligne(prg_.equilibre.nb_lignes() - 1); return;
    case Qt::Key_Escape: accept(); return;
    default: QDialog::keyPressEvent(e);
  }
}

void TForm_Constante::mouseReleaseEvent(QMouseEvent* e) {
  image_->hide();
  QDialog::mouseReleaseEvent(e);
}

bool TForm_Constante::eventFilter(QObject* o, QEvent* e) {
  if (o == enregistrer_ && e->type() == QEvent::Enter) afficher_aide(aide_enregistrer(prg_.catalogue));
  if (o == presse_papier_ && e->type() == QEvent::Enter) afficher_aide(aide_presse_papier(prg_.catalogue));
  if (o == table_->viewport() && e->type() == QEvent::Leave) afficher_aide({});
  // Alt with any key in the table copies the selection, as its right click does.
  if (o == table_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Alt pressed alone also arrives as a key press, with Alt as its key; leaving it out keeps the
    // copy for Alt plus another key.
    if ((k->modifiers() & Qt::AltModifier) && k->key() != Qt::Key_Alt) {
      copier_selection();
      return true;
    }
  }
  if (o == ions_ && e->type() == QEvent::FocusOut) relire_ions();
  if (o == ions_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      relire_ions();
      // Stopped here, so that Enter does not go on to the dialog, where it could click a default
      // button.
      return true;
    }
  }
  if (o == recherche_ && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Stopping the key here keeps keyPressEvent from getting it too and searching a second time.
    if (k->key() == Qt::Key_PageDown) return chercher(true), true;
    if (k->key() == Qt::Key_PageUp) return chercher(false), true;
  }
  return QDialog::eventFilter(o, e);
}

}  // namespace ionaris
