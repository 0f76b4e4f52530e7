// TForm1's table editing: the panel beside the grid, the grid's own gestures
// and the Edit menu. Everything that changes the table goes through the core's
// table editing, one step of the history per command.
#include "gui/edition_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "core/chimie/calculs.h"
#include "core/commandes/edition_groupes.h"
#include "core/commandes/edition_touches.h"
#include "core/commandes/textes_edition.h"
#include "core/fichiers/reglages_programme.h"
#include "core/fichiers/tableur.h"
#include "gui/Diag_eaux.h"
#include "gui/ModeleTable.h"
#include "gui/Programme.h"
#include "gui/VueTable.h"
#include "gui/chaines_qt.h"
#include "gui/couleurs_table.h"
#include "gui/edition_groupes_fenetre.h"
#include "gui/textes_edition_fenetre.h"

namespace ionaris {

namespace {
// The background that bouton gives each button it makes, so that they look alike.
const char* style_edition = "background-color: rgb(243, 227, 195);";
}  // namespace

// The context is made first, because the panel's actions hand it to the core's commands. Its
// recalculer callback leads back to this object's own recalculer, so a command of the core can
// have rows calculated without knowing the window. historique_ is declared before ctx_, so it
// exists when the context is built and is destroyed after it.
EditionTableau::EditionTableau(TForm1& fenetre, Programme& prg, Interaction& ui)
    : QObject(&fenetre), fenetre_(fenetre), prg_(prg), ui_(ui) {
  ctx_ = std::make_unique<ContexteEdition>(
      ContexteEdition{prg_.doc, historique_, ui_, prg_.catalogue, prg_.ions, prg_.env.sep, {}, {}});
  ctx_->recalculer = [this](const std::vector<int>& lignes) { recalculer(lignes); };
  ctx_->question_avec_champ = question_avec_champ(fenetre_);
  panneau_ = creer_panneau();
  brancher_grille();
}

EditionTableau::~EditionTableau() = default;

// The button gets no caption here, only an entry in textes_ with its message number;
// appliquer_langue sets the text. A click goes through commande, so an action need not refresh the
// grid itself. The lambda keeps its own copy of action, since the click comes after this call has
// ended.
QPushButton* EditionTableau::bouton(QWidget* parent, const char* nom, int texte,
                                    const std::function<void()>& action) {
  auto* b = new QPushButton(parent);
  b->setObjectName(nom);
  b->setStyleSheet(style_edition);
  connect(b, &QPushButton::clicked, this, [this, action] { commande(action); });
  textes_.emplace_back(b, texte);
  return b;
}

// A command of the panel: it runs, then the grid shows what the step changed.
void EditionTableau::commande(const std::function<void()>& f) {
  // A change is detected by comparing before and after, not by a result of f: with 4 steps before
  // and 5 after, the grid is refreshed; with 4 and 4 and the same number of rows, as after a
  // search, only the menu is.
  const size_t avant = historique_.nb_etapes();
  const int lignes_avant = prg_.doc.table.nb_analyses;
  f();
  if (historique_.nb_etapes() != avant || prg_.doc.table.nb_analyses != lignes_avant)
    apres_modification(true, {});
  actualiser_menu();
}

QWidget* EditionTableau::creer_panneau() {
  // Made without a parent: the panel belongs to no widget until the one that asks for panneau()
  // places it.
  auto* p = new QWidget;
  p->setObjectName("Panel_edition");
  p->setAttribute(Qt::WA_TranslucentBackground);
  auto* l = new QVBoxLayout(p);
  l->setContentsMargins(2, 2, 2, 2);
  l->setSpacing(3);
  l->addWidget(creer_saisie(p));
  l->addWidget(creer_boutons(p));
  l->addWidget(creer_conductivite(p));
  l->addWidget(creer_groupes(p));
  l->addWidget(creer_grouper(p));
  l->addStretch(1);
  return p;
}

QWidget* EditionTableau::creer_saisie(QWidget* parent) {
  auto* w = new QWidget(parent);
  w->setObjectName("Panel_saisie");
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  mode_cellule_ = new QRadioButton(w);
  mode_cellule_->setObjectName("Radio_cellule");
  // Set before the connection below exists, so starting in cell mode does not run
  // fixer_mode_global.
  mode_cellule_->setChecked(true);
  mode_global_ = new QRadioButton(w);
  mode_global_->setObjectName("Radio_global");
  textes_.emplace_back(mode_cellule_, texte_fenetre::mode_cellule);
  textes_.emplace_back(mode_global_, texte_fenetre::mode_global);
  // One connection serves both buttons: radio buttons with the same parent exclude each other, so
  // checking either one toggles mode_global_ when the mode changes.
  connect(mode_global_, &QRadioButton::toggled, this, [this](bool oui) { fixer_mode_global(oui); });
  g->addWidget(mode_cellule_, 0, 0, 1, 2);
  g->addWidget(mode_global_, 1, 0, 1, 2);
  // champ is a reference to the member pointer, so each call below also fills in the member that
  // the other methods use.
  auto ligne = [&](int r, QLineEdit*& champ, const char* nom, int texte, bool lecture_seule) {
    auto* e = new QLabel(w);
    e->setStyleSheet("color: white;");
    etiquettes_.emplace_back(e, texte);
    champ = new QLineEdit(w);
    champ->setObjectName(nom);
    champ->setReadOnly(lecture_seule);
    g->addWidget(e, r, 0);
    g->addWidget(champ, r, 1);
  };
  ligne(2, valeur_actuelle_, "Edit_valeur_actuelle", texte_fenetre::valeur_actuelle, true);
  ligne(3, nouvelle_valeur_, "Edit_nouvelle_valeur", texte_fenetre::nouvelle_valeur, true);
  ligne(4, saisie_, "Edit_saisie_globale", texte_fenetre::saisie_globale, false);
  ligne(5, recherche_, "Edit_recherche", texte_fenetre::rechercher, false);
  // An entry can change the table and so goes through commande; a search only moves the current
  // cell and is called directly.
  connect(saisie_, &QLineEdit::returnPressed, this, [this] { commande([this] { saisie_globale(); }); });
  connect(recherche_, &QLineEdit::returnPressed, this, [this] { rechercher(true); });
  return w;
}

QWidget* EditionTableau::creer_boutons(QWidget* parent) {
  auto* w = new QWidget(parent);
  w->setObjectName("Panel_boutons_edition");
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  g->setSpacing(2);
  // The grid is refreshed before the move, because aller_a ignores a cell that the model does not
  // have. The landing column is at least 1: from column 0 the current cell goes to column 1 of the
  // new row.
  g->addWidget(bouton(w, "Button_inserer", 294, [this] {
                 if (auto r = inserer_analyse(*ctx_, ligne_courante())) {
                   fixer_mode_global(true);
                   apres_modification(true, {});
                   aller_a(*r, std::max(colonne_courante(), 1));
                 }
               }),
               0, 0, 1, 2);
  g->addWidget(bouton(w, "Button_supprimer_bas", texte_fenetre::supprimer_bas,
                      [this] { effacer_analyse(*ctx_, ligne_courante(), true); }),
               1, 0);
  g->addWidget(bouton(w, "Button_supprimer_haut", texte_fenetre::supprimer_haut,
                      [this] { effacer_analyse(*ctx_, ligne_courante(), false); }),
               1, 1);
  const std::pair<const char*, char> tris[] = {
      {"Button_tri_ab", 'A'}, {"Button_tri_ab_decroissant", 'a'}, {"Button_tri_nb", 'N'}, {"Button_tri_nb_decroissant", 'n'}};
  const int textes_tri[] = {texte_fenetre::tri_ab, texte_fenetre::decroissant, texte_fenetre::tri_nb,
                            texte_fenetre::decroissant};
  // tris and textes_tri are read with the same index and must keep the same order. The buttons go
  // two to a row from row 2: i = 3 gives row 2 + 3 / 2 = 3 and column 3 % 2 = 1. mode is captured
  // by value, since the click comes after the loop.
  for (int i = 0; i < 4; ++i) {
    const char mode = tris[i].second;
    g->addWidget(bouton(w, tris[i].first, textes_tri[i], [this, mode] {
                   // Override cursors are stacked, so this call needs its restore below; without
                   // it the wait cursor would stay after the sort.
                   QApplication::setOverrideCursor(Qt::WaitCursor);
                   trier(*ctx_, mode, colonne_courante());
                   QApplication::restoreOverrideCursor();
                 }),
                 2 + i / 2, i % 2);
  }
  g->addWidget(bouton(w, "Button_suivant", 464, [this] { rechercher(true); }), 4, 0);
  g->addWidget(bouton(w, "Button_precedent", 465, [this] { rechercher(false); }), 4, 1);
  // The position in this array is what naviguer receives and casts to Navigation, so the order
  // must follow that enumeration.
  const std::pair<const char*, int> navigation[] = {{"Button_debut", texte_fenetre::debut},
                                                    {"Button_gauche", texte_fenetre::gauche},
                                                    {"Button_droite", texte_fenetre::droite},
                                                    {"Button_fin", texte_fenetre::fin},
                                                    {"Button_cations", texte_fenetre::cations},
                                                    {"Button_anions", texte_fenetre::anions}};
  // Two rows, so that every caption fits: the moves, then the two ion columns.
  auto* nav = new QWidget(w);
  auto* h = new QGridLayout(nav);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(1);
  for (int i = 0; i < 6; ++i) {
    QPushButton* b = bouton(nav, navigation[i].first, navigation[i].second, [this, i] { naviguer(i); });
    b->setMinimumWidth(20);
    // The moves fill four columns, and each ion button spans two of them: i = 5 goes to row 1,
    // column (5 - 4) * 2 = 2.
    if (i < 4) h->addWidget(b, 0, i);
    else h->addWidget(b, 1, (i - 4) * 2, 1, 2);
  }
  g->addWidget(nav, 5, 0, 1, 2);
  g->addWidget(bouton(w, "Button_conductivite", texte_fenetre::conductivite,
                      [this] { conductivite_->setVisible(!conductivite_->isVisible()); }),
               6, 0, 1, 2);
  g->addWidget(bouton(w, "Button_interpolation", texte_fenetre::interpolation,
                      [this] { fenetre_.lien_tableur().ouvrir_modele(modele_derive); }),
               7, 0, 1, 2);
  return w;
}

QWidget* EditionTableau::creer_conductivite(QWidget* parent) {
  conductivite_ = new QWidget(parent);
  conductivite_->setObjectName("Panel_conductivite");
  auto* l = new QVBoxLayout(conductivite_);
  l->setContentsMargins(0, 0, 0, 0);
  copie_ = new QComboBox(conductivite_);
  copie_->setObjectName("ComboBox_copie");
  for (const std::string& s : items_copie_conductivite()) copie_->addItem(qs(s));
  condition_ = new QComboBox(conductivite_);
  condition_->setObjectName("ComboBox_condition");
  // Two empty items, so that appliquer_langue has items 0 and 1 to name. Their order carries
  // meaning: index 0 is the "only if empty" choice that the button below tests.
  condition_->addItems({QString(), QString()});
  l->addWidget(copie_);
  l->addWidget(condition_);
  l->addWidget(bouton(conductivite_, "Button_copier_conductivite", 405, [this] {
    // The index is cast as it stands, so items_copie_conductivite must list its items in the order
    // of CopieConductivite. A negative result leaves the panel open for another choice.
    const auto c = static_cast<CopieConductivite>(copie_->currentIndex());
    if (copier_conductivite(*ctx_, c, condition_->currentIndex() == 0) >= 0) conductivite_->hide();
  }));
  conductivite_->hide();
  return conductivite_;
}

void EditionTableau::clic_droit(const QPoint& p) {
  VueTable& v = fenetre_.vue_table();
  const QModelIndex i = v.indexAt(p);
  if (!i.isValid()) return;
  // Model rows count from 0 and analyses from 1, hence the + 1: a click on model row 4 concerns
  // analysis 5.
  aller_a(i.row() + 1, i.column());
  // commande runs the lambda before it returns, so envoi already holds the answer of
  // remplir_colonne when it is tested. 'N' passes the analysis on to PHREEQC, 'O' shows a message,
  // and another letter asks for nothing more.
  char envoi = 'E';
  commande([&] { envoi = remplir_colonne(*ctx_, i.column(), i.row() + 1, groupe_courant()); });
  // The console program takes the analysis; the Windows front end has no
  // counterpart here.
  if (envoi == 'N') fenetre_.envoyer_analyse_phreeqc(i.row() + 1);
  if (envoi == 'O') ui_.information(ctx_->m(texte_edition::phreeqc_indisponible));
}

void EditionTableau::double_clic(int col, int lig) {
  commande([&] { inverse_groupe_ou_aff(*ctx_, col, lig, groupe_courant()); });
}

void EditionTableau::saisie_globale() {
  AnalysisTable& t = prg_.doc.table;
  const int col = colonne_courante();
  const int lig = std::max(ligne_courante(), 1);
  // Read before saisir_cellule, which may replace the value.
  valeur_actuelle_->setText(qs(valeur_actuelle(t, col, lig, true)));
  if (saisir_cellule(*ctx_, col, lig, saisie_->text().toStdString(), true))
    nouvelle_valeur_->setText(qs(valeur_actuelle(t, col, lig, true)));
}

void EditionTableau::rechercher(bool suivant) {
  // The qualified name is needed: inside the class, plain rechercher finds this method and hides
  // the core's function. Without a match the current cell stays where it is.
  const auto r = ionaris::rechercher(prg_.doc.table, recherche_->text().toStdString(), ligne_courante(), suivant);
  if (r) aller_a(*r, prg_.doc.table.indice_colonne_silencieux("Libellé"));
}

void EditionTableau::naviguer(int bouton) {
  VueTable& v = fenetre_.vue_table();
  const int figees = v.nb_figees();
  const int c = colonne_navigation(prg_.doc.table, static_cast<Navigation>(bouton), v.premiere_visible(), figees);
  // Section positions are in pixels, and the frozen columns cover the left edge, so their width is
  // taken off. With two frozen columns 140 pixels wide together and column c at 500, the bar goes
  // to 360 and c shows just right of them.
  v.horizontalScrollBar()->setValue(v.horizontalHeader()->sectionPosition(c) -
                                    v.horizontalHeader()->sectionPosition(figees));
  aller_a(std::max(ligne_courante(), 1), c);
}

void EditionTableau::montrer_courante() {
  valeur_actuelle_->setText(qs(valeur_actuelle(prg_.doc.table, colonne_courante(), ligne_courante())));
  nouvelle_valeur_->clear();
  // The "n" cells are painted by group, except the current analysis's.
  fenetre_.vue_table().viewport()->update();
}

// Without a current cell this gives row 1, and colonne_courante gives column 0. The result is
// therefore no proof that the row exists, as in an empty table.
int EditionTableau::ligne_courante() const {
  const QModelIndex i = fenetre_.vue_table().currentIndex();
  return i.isValid() ? i.row() + 1 : 1;
}

int EditionTableau::colonne_courante() const {
  const QModelIndex i = fenetre_.vue_table().currentIndex();
  return i.isValid() ? i.column() : 0;
}

// An invalid index is dropped without a word, so the current cell does not move when the row or
// column is not in the model.
void EditionTableau::aller_a(int lig, int col) {
  ModeleTable& m = fenetre_.modele();
  const QModelIndex i = m.index(ModeleTable::ligne_modele(lig), col);
  if (i.isValid()) fenetre_.vue_table().setCurrentIndex(i);
}

// The pointer is tested so that a call made before the radio buttons exist answers false.
bool EditionTableau::mode_global() const { return mode_global_ && mode_global_->isChecked(); }

void EditionTableau::fixer_mode_global(bool oui) {
  // Checking the button fires toggled, which calls this method again with the same value. The
  // nested call finds the mode already set and does the work, so the outer one repeats only the
  // freezing: by then an empty table has its row.
  if (mode_global_->isChecked() != oui) (oui ? mode_global_ : mode_cellule_)->setChecked(true);
  figer_selon_mode();
  // An empty table gets its first row to type in.
  if (oui && prg_.doc.table.nb_analyses == 0) {
    // The row is added through a Modification and recorded, so it is a step of the history like a
    // typed value.
    Modification m(prg_.doc);
    m.fixer_nb_analyses(1);
    historique_.enregistrer(m, ctx_->m(texte_edition::saisie));
    apres_modification(true, {});
  }
}

// --- after a change ---

void EditionTableau::recalculer(const std::vector<int>& lignes) {
  ReglagesCalcul r = reglages_calcul(fenetre_.session().options);
  r.mode_h = fenetre_.session().avec_h ? ModeH::avec_h : ModeH::sans_h;
  r.temperature_reference = fenetre_.session().temperature;
  ContexteCalcul c{prg_.ions, prg_.equilibre, prg_.catalogue, fenetre_.interaction(), prg_.env.sep};
  // The ion pair base is requested only when the options use it; otherwise c.complexes keeps its
  // default.
  if (r.paires_ions) c.complexes = &prg_.base_complexes();
  r.precipitation_bca = prg_.doc.precipitation_bca;
  // When the rows cannot be calculated on their own, the window calculates the whole table
  // instead, and there is no range left to announce here.
  if (!calculer_lignes(prg_.doc.table, &prg_.doc.groupes, c, r, lignes)) {
    fenetre_.calculer(fenetre_.session().avec_h);
    return;
  }
  if (lignes.empty()) return;
  // The list must not be empty here, since the iterators are dereferenced. The model is told one
  // span: rows 7, 3 and 5 give 3 to 7, with the untouched 4 and 6 included.
  const auto [min, max] = std::minmax_element(lignes.begin(), lignes.end());
  fenetre_.modele().lignes_changees(*min, *max);
}

// Brings the display in line with the document but calculates nothing, so recalculer has to run
// before it where results are affected. With lignes_deplacees the whole grid is refreshed and
// lignes is not read; without it, only the span of lignes is, and an empty list leaves the grid's
// model alone.
void EditionTableau::apres_modification(bool lignes_deplacees, const std::vector<int>& lignes) {
  VueTable& v = fenetre_.vue_table();
  if (lignes_deplacees) {
    // Position and scrolling are noted before the refresh and put back after it. The row is held
    // within the table: if row 12 was current and 11 analyses remain, row 11 becomes current. The
    // scroll bar comes last, because moving to a cell can scroll the view.
    const int lig = ligne_courante(), col = colonne_courante();
    const int defilement = v.horizontalScrollBar()->value();
    fenetre_.modele().rafraichir();
    aller_a(std::min(lig, std::max(prg_.doc.table.nb_analyses, 1)), col);
    v.horizontalScrollBar()->setValue(defilement);
  } else if (!lignes.empty()) {
    const auto [min, max] = std::minmax_element(lignes.begin(), lignes.end());
    fenetre_.modele().lignes_changees(*min, *max);
  }
  modele_groupes_->rafraichir();
  fenetre_.af_nb_analyse();
  montrer_courante();
  actualiser_menu();
  if (fenetre_.table_editee) fenetre_.table_editee();
}

void EditionTableau::annuler() { apres_retouche(historique_.annuler(prg_.doc)); }
void EditionTableau::refaire() { apres_retouche(historique_.refaire(prg_.doc)); }

void EditionTableau::apres_retouche(const Retouche& r) {
  if (!r.fait) {
    ui_.bip();
    return;
  }
  // The calculation comes first, so that the refresh after it shows the new results and not those
  // from before the undo or redo.
  if (!r.lignes.empty()) recalculer(r.lignes);
  apres_modification(true, r.lignes);
}

void EditionTableau::table_relue() {
  historique_.vider();
  modele_groupes_->rafraichir();
  actualiser_menu();
}

void EditionTableau::brancher() {
  VueSession& v = fenetre_.session().vue;
  auto ancienne = v.table_changee;
  // The callback already in place is copied and called first, so hooking in here does not cut off
  // its earlier user. Each call of brancher adds one more layer.
  v.table_changee = [this, ancienne] {
    if (ancienne) ancienne();
    table_relue();
  };
}

// --- the Edit menu ---

void EditionTableau::creer_menu(QMenu* edition) {
  menu_ = edition;
  // Every entry is inserted before the same action, so they keep the order in which they are made,
  // above what the menu held. In an empty menu tete is null, and Qt then appends.
  QAction* tete = edition->actions().isEmpty() ? nullptr : edition->actions().first();
  auto entree = [&](const char* nom, const std::function<void()>& f) {
    auto* a = new QAction(edition);
    a->setObjectName(nom);
    connect(a, &QAction::triggered, this, f);
    edition->insertAction(tete, a);
    return a;
  };
  annuler_ = entree("Action_annuler", [this] { annuler(); });
  annuler_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  refaire_ = entree("Action_refaire", [this] { refaire(); });
  refaire_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  textes_.emplace_back(entree("Action_effacer_cellules", [this] { touche_grille(Qt::Key_Delete); }),
                       texte_fenetre::menu_effacer);
  textes_.emplace_back(entree("Action_inserer_analyse", [this] { touche_grille(Qt::Key_Insert); }),
                       texte_fenetre::menu_inserer);
  edition->insertSeparator(tete);
  actualiser_menu();
}

void EditionTableau::actualiser_menu() {
  // The panel can call this before creer_menu has made the entries. Both captions end with the
  // label of the step concerned, so they are rebuilt here after each change and are not kept in
  // textes_.
  if (!annuler_) return;
  const MessageCatalogue& c = prg_.catalogue;
  annuler_->setEnabled(historique_.peut_annuler());
  refaire_->setEnabled(historique_.peut_refaire());
  annuler_->setText(qs(c.message(texte_edition::annuler) + " " + historique_.libelle_annulation()));
  refaire_->setText(qs(c.message(texte_edition::retablir) + " " + historique_.libelle_retablissement()));
}

void EditionTableau::appliquer_langue() {
  const MessageCatalogue& c = prg_.catalogue;
  for (auto& [o, n] : textes_) {
    // textes_ holds buttons and menu actions alike as QObject, and the cast that does not fit
    // gives null.
    if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setText(qs(c.message(n)));
    if (auto* a = qobject_cast<QAction*>(o)) a->setText(qs(c.message(n)));
  }
  for (auto& [e, n] : etiquettes_) e->setText(qs(c.message(n)));
  condition_->setItemText(0, qs(c.message(texte_fenetre::que_si_vide)));
  condition_->setItemText(1, qs(c.message(texte_fenetre::dans_tous_les_cas)));
  appliquer_langue_groupes();
  actualiser_menu();
  ajuster_largeur();
}

void EditionTableau::ajuster_largeur() {
  // The captions decide the panel's width, the grouping choices included when
  // they show, and the zone that holds it leaves room for its scroll bar: the
  // panel never scrolls sideways.
  auto* zone = fenetre_.findChild<QWidget*>("Zone_edition");
  if (!zone) return;
  // The wish is capped at 380, but the minimum wins over the cap. A hint of 420 with a minimum of
  // 314 gives 380; a minimum of 394 gives 394. The scroll bar's width and 4 pixels are then added.
  const int voulue = std::min(panneau_->sizeHint().width(), 380);
  const int minimale = std::max(panneau_->minimumSizeHint().width(), grouper_->minimumSizeHint().width() + 4);
  zone->setFixedWidth(std::max(voulue, minimale) + zone->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
}

}  // namespace ionaris
