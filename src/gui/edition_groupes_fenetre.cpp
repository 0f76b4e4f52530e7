/*
 * Builds the group side of the table editing: the model of the group table, the panel with its
 * buttons, the box that sets groups by comparison, and a question with an entry field. A typed
 * legend goes through ModeleGroupes::setData into the history, while the buttons run commands on
 * the shared context. The current group is held in the model's courant; fixer_groupe_courant
 * brings the large number and the selected row in line with it. Both creer_ methods must run
 * before appliquer_langue_groupes, which uses their widgets without testing them.
 */
#include "gui/edition_groupes_fenetre.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "core/commandes/edition_groupes.h"
#include "core/commandes/textes_edition.h"
#include "gui/Diag_eaux.h"
#include "gui/couleurs_table.h"
#include "gui/Programme.h"
#include "gui/chaines_qt.h"
#include "gui/edition_table.h"
#include "gui/textes_dialogues.h"
#include "gui/textes_edition_fenetre.h"
#include "gui/u_message_dlg.h"

namespace ionaris {

namespace {
const QColor beige(243, 227, 195);
const QColor bleu_courant(122, 223, 248);
}  // namespace

// The returned function keeps a reference to the window, so it must not outlive it.
QuestionAvecChamp question_avec_champ(TForm1& fenetre) {
  return [&fenetre](const std::string& entete, const std::string& boutons, const std::string& texte,
                    const std::string& non, const std::string& oui, const std::string& libelle,
                    std::string& valeur) -> char {
    TForm9* dialogue = nullptr;
    // Each failed cast puts null back in dialogue, so after a loop without a match the test below
    // sees null. The plain question then takes over and valeur stays as it was.
    for (QWidget* w : QApplication::topLevelWidgets())
      if ((dialogue = qobject_cast<TForm9*>(w))) break;
    if (!dialogue) return fenetre.interaction().message_choix(entete, boutons, texte, non, oui);
    dialogue->preparer(entete, boutons, texte, non, oui);
    dialogue->afficher_champ(libelle, valeur);
    dialogue->exec();
    // The field is copied back whatever button closed the dialog, so the caller must look at the
    // answer before using valeur.
    valeur = dialogue->valeur_champ();
    return dialogue->reponse();
  };
}

// --- the model of the group table ---

ModeleGroupes::ModeleGroupes(Document& doc, Historique& historique, const MessageCatalogue& messages,
                             QObject* parent)
    : ModeleGrille(doc.groupes, parent), doc_(doc), historique_(historique), messages_(messages) {
  // Rows count from 1 here, so lig is also the group number. Columns 2 and 3 show the fill and the
  // border, read from the document at each call; an invalid colour leaves a legend cell without a
  // tint of its own.
  couleur = [this](int col, int lig) -> QColor {
    if (col == 0) return beige;
    if (col == 1) return lig == courant ? bleu_courant : QColor();
    const PaireCouleurs c = couleurs_groupe(doc_, lig);
    return en_qcolor(col == 2 ? c.fond : c.bord);
  };
}

QVariant ModeleGroupes::data(const QModelIndex& i, int role) const {
  // The two colour columns keep black text even on a dark fill, unlike the analysis table, where
  // texte_sur picks the text colour.
  if (role == Qt::ForegroundRole && i.column() >= 2) return QBrush(Qt::black);
  return ModeleGrille::data(i, role);
}

bool ModeleGroupes::setData(const QModelIndex& i, const QVariant& v, int role) {
  if (!i.isValid() || role != Qt::EditRole || i.column() != 1) return false;
  // View row 0 is group 1, hence the + 1. When the modification stays empty, the method stops
  // before the history, so no undo step is made for nothing.
  Modification m(doc_);
  m.ecrire_legende(i.row() + 1, v.toString().toStdString());
  if (m.vide()) return false;
  historique_.enregistrer(m, messages_.message(texte_edition::legendes));
  emit dataChanged(i, i);
  if (apres_saisie) apres_saisie();
  return true;
}

Qt::ItemFlags ModeleGroupes::flags(const QModelIndex& i) const {
  Qt::ItemFlags f = ModeleGrille::flags(i);
  // Must name the same column as setData, which refuses the others.
  if (i.column() == 1) f |= Qt::ItemIsEditable;
  return f;
}

// --- the group panel of the table editing ---

QWidget* EditionTableau::creer_groupes(QWidget* parent) {
  auto* w = new QWidget(parent);
  auto* l = new QGridLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(2);
  groupe_ = new QLabel("1", w);
  groupe_->setObjectName("Label_groupe_courant");
  groupe_->setStyleSheet("color: white; font-size: 26pt; font-weight: bold;");
  groupe_->setAlignment(Qt::AlignCenter);
  vue_groupes_ = new QTableView(w);
  vue_groupes_->setObjectName("StringGrid2");
  modele_groupes_ = new ModeleGroupes(prg_.doc, historique_, prg_.catalogue, this);
  // A typed legend reaches the history through the model, not through a button, so the menu has to
  // be refreshed from here.
  modele_groupes_->apres_saisie = [this] { actualiser_menu(); };
  modele_groupes_->entete = entetes_du_catalogue(&prg_.catalogue, numeros_suivis(texte::grp_entetes, 4));
  // setModel gives the view a new selection model, so the connection to currentChanged further
  // down must come after it.
  vue_groupes_->setModel(modele_groupes_);
  vue_groupes_->verticalHeader()->hide();
  vue_groupes_->verticalHeader()->setDefaultSectionSize(18);
  vue_groupes_->setColumnWidth(0, 44);
  vue_groupes_->setColumnWidth(1, 150);
  // The legends take what the panel leaves them.
  vue_groupes_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  vue_groupes_->setColumnWidth(2, 34);
  vue_groupes_->setColumnWidth(3, 34);
  // The number and colour columns as wide as their headers, which change with the language.
  for (int c : {0, 2, 3}) vue_groupes_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  vue_groupes_->setMinimumHeight(220);
  vue_groupes_->setSelectionBehavior(QAbstractItemView::SelectRows);
  vue_groupes_->setSelectionMode(QAbstractItemView::SingleSelection);
  vue_groupes_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                QAbstractItemView::EditKeyPressed);
  // Lets eventFilter see F9, which copies the current legend, and the loss of focus, which passes
  // the groups on to the windows.
  vue_groupes_->installEventFilter(this);
  vue_groupes_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(vue_groupes_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    // A click below the last row gives an invalid index, whose column is -1, so no message
    // appears.
    if (vue_groupes_->indexAt(p).column() >= 2) ui_.information(ctx_->m(935));
  });
  connect(vue_groupes_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) {
            // The current index can become invalid, for example on a model reset; the current
            // group then stays as it is.
            if (i.isValid()) fixer_groupe_courant(i.row() + 1);
          });
  l->addWidget(vue_groupes_, 0, 0, 1, 3);
  l->addWidget(groupe_, 1, 0, 3, 1);
  // The two legend commands have long captions: a row each beside the group number.
  l->addWidget(bouton(w, "Button_noms_legende", texte_fenetre::noms_vers_legende, [this] { legendes_depuis_noms(*ctx_); }),
               1, 1, 1, 2);
  l->addWidget(bouton(w, "Button_echantillons_legende", texte_fenetre::echantillons_vers_legende,
                      [this] { groupe_echantillons_vers_legende(*ctx_, groupe_courant()); }),
               2, 1, 1, 2);
  // place fills columns 1 and 2 and then moves down a row, as the group number takes column 0 down
  // to row 3. The first two buttons go to (3,1) and (3,2), leaving r at 4. Setting c to 0 and
  // raising r then starts row 5 at the left edge, and the next pair starts row 6 the same way.
  int r = 3, c = 1;
  auto place = [&](QPushButton* b) {
    l->addWidget(b, r, c);
    if (++c == 3) c = 1, ++r;
  };
  place(bouton(w, "Button_cyclique", texte_fenetre::cyclique, [this] { groupes_cycliques(*ctx_, ligne_courante()); }));
  place(bouton(w, "Button_grouper", texte_fenetre::grouper, [this] {
          // The box is shown or hidden first, since the width is adjusted to what the panel now
          // holds.
          grouper_->setVisible(!grouper_->isVisible());
          ajuster_largeur();
        }));
  c = 0, ++r;
  place(bouton(w, "Button_coller", texte_fenetre::coller, [this] {
    // Read once, so the preview and the command work on the same text even if the clipboard
    // changes meanwhile.
    const QString texte = QApplication::clipboard()->text();
    auto* apercu = new QPlainTextEdit(texte, fenetre_.centralWidget());
    apercu->setReadOnly(true);
    apercu->setGeometry(20, 80, 260, 320);
    // A child added to a window already on screen stays hidden until it is shown. The preview
    // lives only while coller_legendes runs.
    apercu->show();
    coller_legendes(*ctx_, texte.toStdString(), groupe_courant());
    delete apercu;
  }));
  place(bouton(w, "Button_copier", texte_fenetre::copier, [this] { copier_legendes(*ctx_); }));
  c = 0, ++r;
  place(bouton(w, "Button_trier_groupes", texte_fenetre::trier, [this] { trier_legendes(*ctx_, groupe_courant()); }));
  QPushButton* effacer =
      bouton(w, "Button_effacer_groupes", texte_fenetre::effacer, [this] { effacer_legendes(*ctx_, groupe_courant()); });
  // appliquer_langue_groupes finds the button by this name to set its tooltip.
  effacer->setObjectName("Button_effacer_groupes");
  place(effacer);
  l->addWidget(bouton(w, "Button_clusters", texte_fenetre::clusters,
                      [this] {
                        // The clipboard folder of the options goes first; the program's own folder
                        // serves when none is set.
                        std::string dossier = fenetre_.session().options.repertoire_presse_papier;
                        if (dossier.empty()) dossier = prg_.env.repertoire_programme.string();
                        clusters_vers_groupes(*ctx_, dossier, groupe_courant());
                      }),
               ++r, 0, 1, 3);
  return w;
}

QWidget* EditionTableau::creer_grouper(QWidget* parent) {
  grouper_ = new QWidget(parent);
  grouper_->setObjectName("Panel_grouper");
  // The selector names the panel itself, so the labels, lists and buttons inside do not take the
  // background.
  grouper_->setStyleSheet("QWidget#Panel_grouper { background-color: rgb(245, 197, 27); }");
  grouper_->setAttribute(Qt::WA_StyledBackground);
  auto* l = new QGridLayout(grouper_);
  auto etiquette = [&](int texte, int r) {
    auto* e = new QLabel(grouper_);
    // Created without text and stored with its message number, so that the text can follow the
    // language.
    etiquettes_.emplace_back(e, texte);
    l->addWidget(e, r, 0, 1, 2);
    return e;
  };
  etiquette(texte_fenetre::grouper_titre, 0)->setStyleSheet("font-weight: bold;");
  etiquette(texte_fenetre::grouper_note, 1)->setWordWrap(true);
  auto combo = [&](const char* nom, int texte, int r, int nb) {
    auto* e = new QLabel(grouper_);
    etiquettes_.emplace_back(e, texte);
    auto* c = new QComboBox(grouper_);
    c->setObjectName(nom);
    // Long entries open wide; the box itself keeps to the panel's width.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(12);
    // The entries start empty; appliquer_langue_groupes fills them with setItemText, which ignores
    // an index that does not exist. The counts given below must therefore match its loops.
    for (int i = 0; i < nb; ++i) c->addItem(QString());
    l->addWidget(e, r, 0);
    l->addWidget(c, r, 1);
    return c;
  };
  selon_ = combo("ComboBox_selon", texte_fenetre::en_fonction, 2, 2);
  comparaison_ = combo("ComboBox_comparaison", texte_fenetre::comparaison, 3, 3);
  cible_ = combo("ComboBox_cible", texte_fenetre::cible, 4, 2);
  sans_casse_ = new QCheckBox(grouper_);
  sans_casse_->setObjectName("Check_majuscule");
  sans_casse_->setChecked(true);
  textes_.emplace_back(sans_casse_, texte_fenetre::sans_casse);
  l->addWidget(sans_casse_, 5, 0, 1, 2);
  l->addWidget(bouton(grouper_, "Button_traiter_grouper", texte_fenetre::traiter,
                      [this] {
                        // The settings are read from the widgets at the click, so nothing has to
                        // follow the lists as they change. Index 0 is the names and 1 the labels.
                        ReglagesGrouper r;
                        r.par_libelle = selon_->currentIndex() == 1;
                        r.sans_casse = sans_casse_->isChecked();
                        // The list position is cast straight to the enumeration, so the three
                        // texts must stay in the order of its values. The index is at least 0,
                        // since the first entry added to an empty list becomes the current one.
                        r.comparaison = static_cast<Comparaison>(comparaison_->currentIndex());
                        r.non_affectes = cible_->currentIndex() == 1;
                        grouper(*ctx_, r);
                      }),
               6, 0, 1, 2);
  l->addWidget(bouton(grouper_, "Button_annuler_groupes", texte_fenetre::annuler_groupes,
                      [this] { restaurer_groupes(*ctx_); }),
               7, 0, 1, 2);
  l->addWidget(bouton(grouper_, "Button_desaffecter", texte_fenetre::desaffecter, [this] { desaffecter_tout(*ctx_); }),
               8, 0, 1, 2);
  grouper_->hide();
  return grouper_;
}

void EditionTableau::appliquer_langue_groupes() {
  const MessageCatalogue& c = prg_.catalogue;
  selon_->setItemText(0, qs(c.message(texte_fenetre::noms)));
  selon_->setItemText(1, qs(c.message(texte_fenetre::libelles)));
  // The texts of a list have consecutive message numbers, the first being the base; a new entry
  // must keep to that run.
  for (int i = 0; i < 3; ++i) comparaison_->setItemText(i, qs(c.message(texte_fenetre::items_comparaison + i)));
  for (int i = 0; i < 2; ++i) cible_->setItemText(i, qs(c.message(texte_fenetre::items_cible + i)));
  if (QPushButton* b = panneau_->findChild<QPushButton*>("Button_effacer_groupes"))
    b->setToolTip(qs(c.message(texte_fenetre::effacer_aide)));
  // The headers come from the catalogue, but the view reads them again only when told that they
  // changed.
  emit modele_groupes_->headerDataChanged(Qt::Horizontal, 0, modele_groupes_->columnCount() - 1);
  const int g = groupe_courant();
  vue_groupes_->setToolTip(qs(c.message(240) + "\n" + c.message(texte_fenetre::groupe_courant) + std::to_string(g) +
                              "     (" + prg_.doc.groupes.cellule(1, g) + ")"));
}

// Before the panel is built there is no model, and group 1 is given.
int EditionTableau::groupe_courant() const { return modele_groupes_ ? modele_groupes_->courant : 1; }

void EditionTableau::fixer_groupe_courant(int g) {
  // Out-of-range numbers are brought to the nearest group, so 0 becomes 1, and the row g - 1 below
  // exists in the table.
  g = std::clamp(g, 1, Document::nb_groupes);
  modele_groupes_->courant = g;
  groupe_->setText(QString::number(g));
  // Changing courant sends no dataChanged, so the view is repainted to move the highlight from the
  // old legend to the new one.
  vue_groupes_->viewport()->update();
  const QModelIndex i = modele_groupes_->index(g - 1, 1);
  // Setting the index fires currentChanged, which calls this method again. For group 5 the second
  // call finds row 4 already current and stops there. The test also leaves the column alone when
  // the user clicked elsewhere in the same row.
  if (vue_groupes_->currentIndex().row() != g - 1) vue_groupes_->setCurrentIndex(i);
}

}  // namespace ionaris
