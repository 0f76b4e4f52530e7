/*
 * Builds the main window from code and turns clicks and edits into calls on the session, the
 * spreadsheet link and the document. The constructor makes the session before the widgets and the
 * widgets before the menus and connections; click handlers capture only the window and read its
 * members when they run, so a button may exist before the object it calls. Long work reports
 * through progression_debut, progression, echantillon_en_cours and progression_fin, which share a
 * nesting depth, a start time and a wait cursor flag. Losing and regaining activation saves and
 * restores the place in the table.
 */
#include "gui/Diag_eaux.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <utility>

#include "core/commandes/phreeqc_textes.h"
#include "core/fichiers/tableur.h"
#include "gui/FenetreDiagramme.h"
#include "gui/InteractionFenetre.h"
#include "gui/ModeleTable.h"
#include "gui/Programme.h"
#include "gui/VueTable.h"
#include "gui/affichage.h"
#include "gui/aide_flottante.h"
#include "gui/chaines_qt.h"
#include "gui/panneau_cations.h"
#include "gui/panneau_phreeqc.h"
#include "gui/edition_table.h"
#include "gui/textes_fenetres.h"
#include "gui/textes_outils.h"
#include "gui/traduction_qt.h"

namespace ionaris {

namespace {

// The background of the main window: the gradient from the window colour to the
// deep blue of the caption panels.
class FondDegrade : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // The gradient is rebuilt from the current height at each paint, so it spans the whole window
  // after a resize.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(133, 242, 248));
    g.setColorAt(1, QColor(21, 95, 185));
    p.fillRect(rect(), g);
  }
};

// A command panel that scrolls when the window is short; the gradient shows through.
QScrollArea* panneau_defilant(QWidget* panneau, QWidget* fond, const char* nom) {
  // The scroll area takes ownership of the panel in setWidget, which is why the command panel can
  // be created without a parent.
  auto* defilement = new QScrollArea(fond);
  defilement->setObjectName(nom);
  defilement->setWidgetResizable(true);
  defilement->setFrameStyle(QFrame::NoFrame);
  defilement->setWidget(panneau);
  defilement->viewport()->setAutoFillBackground(false);
  // This has to follow setWidget, because QScrollArea turns autoFillBackground on for the widget
  // it receives; set earlier, it would be undone and the panel would hide the gradient.
  panneau->setAutoFillBackground(false);
  defilement->setStyleSheet("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }");
  // The width is fixed once, from the size hint at this moment. For the command panel, whose
  // buttons have no caption yet, that is 190 for the minimum button width plus 2 + 2 of margins,
  // so 194 + 18 = 212 pixels.
  defilement->setFixedWidth(panneau->sizeHint().width() + 18);
  return defilement;
}

const char* style_fichier = "background-color: rgb(253, 213, 208);";
const char* style_outil = "background-color: rgb(243, 227, 195);";
}  // namespace

void BoutonDeuxClics::mouseReleaseEvent(QMouseEvent* e) {
  // The position test lets the person cancel by sliding off the button before releasing, as with a
  // left click. A right release inside stops here; everything else goes to QPushButton, which
  // emits clicked for the left button.
  if (e->button() == Qt::RightButton && rect().contains(e->position().toPoint())) {
    emit clic_droit();
    return;
  }
  QPushButton::mouseReleaseEvent(e);
}

void EtiquetteCliquable::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit clic();
  QLabel::mouseReleaseEvent(e);
}

// The order matters: dia_ and session_ take a reference to interaction_, and the panels made by
// creer_interface dereference session_. The edit menu needs both edition_ and menu_edition_. The
// modified flag is cleared near the end, so that nothing done while building the window counts as
// a change by the person.
TForm1::TForm1(Programme& programme, Interaction& ui, QWidget* parent)
    : QMainWindow(parent), prg_(programme), ui_(ui) {
  setObjectName("Form1");
  interaction_ = std::make_unique<InteractionFenetre>(ui_, *this);
  traduction_qt_ = std::make_unique<TraductionQt>();
  dia_ = std::make_unique<DiaFile>(prg_.env, *interaction_, prg_.catalogue);
  session_ = std::make_unique<Session>(prg_.env, prg_.doc, prg_.catalogue, *interaction_);
  brancher_lectures();
  brancher_tableur();
  // initialisation: a fresh table with the named and extra columns.
  prg_.doc.nouveau_tableau(lire_colonnes_supplementaires(prg_.env.chemin("colonnes_supplementaires.txt")));
  creer_interface();
  creer_menus();
  creer_panneaux_table();
  creer_options();
  edition_->creer_menu(menu_edition_);
  session_->lire_variable_fichier_parametre();
  session_->charger_recents();
  construire_recents();
  cocher_langue();
  appliquer_options_menus();
  brancher_session();
  edition_->brancher();
  appliquer_mode_tableur();
  affichage_->demarrer();
  prg_.doc.modifie = false;
  setWindowTitle(qs(session_->titre_fenetre()));
  af_nb_analyse();
}

// Defined here because the header only forward-declares several types held by unique_ptr, and
// deleting them needs the full types. Child widgets are deleted later, by the base class, so their
// destructors must not reach for session_ or the other owned members.
TForm1::~TForm1() = default;  // the link goes before its context (member order)

Interaction& TForm1::interaction() { return *interaction_; }

QLabel* TForm1::etiquette_fichier() const { return fichier_; }

// Searches the whole window by object name and gives null when no button has it, so the names set
// in this class serve as lookup keys and must stay unique.
QPushButton* TForm1::bouton(const char* nom) const { return findChild<QPushButton*>(nom); }

// Fills the window from left to right: commands, then the header, table, help and progress in the
// middle, then the editing panel. The table is the first page added to the stack, which makes it
// the one shown at the start.
void TForm1::creer_interface() {
  auto* fond = new FondDegrade(this);
  setCentralWidget(fond);
  auto* principal = new QHBoxLayout(fond);
  principal->setContentsMargins(4, 4, 4, 4);

  principal->addWidget(panneau_defilant(creer_panneau_commandes(), fond, "Zone_commandes"));

  auto* droite = new QVBoxLayout;
  principal->addLayout(droite, 1);
  droite->addWidget(creer_entete());

  pile_ = new QStackedWidget(fond);
  pile_->setObjectName("Pile_tableau");
  modele_ = new ModeleTable(prg_.doc.table, this);
  // Every change the model reports marks the document as modified.
  modele_->sur_modification = [this] { prg_.doc.modifie = true; };
  vue_ = new VueTable(pile_);
  vue_->setModel(modele_);
  // Widths come after setModel, since a table view has no columns to size until it has a model.
  vue_->appliquer_largeurs(prg_.doc.table.largeurs);
  pile_->addWidget(vue_);
  chargement_ = new QTextEdit(pile_);
  chargement_->setReadOnly(true);
  chargement_->setStyleSheet("QTextEdit { background-color: rgb(184, 252, 240); font-size: 20pt; }");
  pile_->addWidget(chargement_);
  droite->addWidget(pile_, 1);
  aide_flottante_ = new AideFlottante(*this, prg_.catalogue, [this] { return session_->options.aide_flottante; });
  droite->addWidget(aide_flottante_->panneau());

  creer_panneau_progression();
  droite->addWidget(progression_);
  creer_panneau_calculs(droite);
  edition_ = new EditionTableau(*this, prg_, *interaction_);
  principal->addWidget(panneau_defilant(edition_->panneau(), fond, "Zone_edition"));
  unite_ = creer_panneau_unite();
  cations_ = new PanneauCations(*session_, this);
  phreeqc_ = new PanneauPhreeqc(prg_, *this);
}

QWidget* TForm1::creer_entete() {
  auto* entete = new QWidget(centralWidget());
  entete->setObjectName("Panel_entete");
  auto* l = new QHBoxLayout(entete);
  l->setContentsMargins(0, 0, 0, 0);
  fichier_ = new EtiquetteCliquable(entete);
  fichier_->setObjectName("Label_fichier");
  fichier_->setStyleSheet("color: rgb(0, 0, 120); font-weight: bold;");
  fichier_->setCursor(Qt::PointingHandCursor);
  connect(fichier_, &EtiquetteCliquable::clic, this, [this] { session_->relire(); });
  compte_ = new QLabel(entete);
  compte_->setObjectName("Label_nb_analyses");
  lieu_ = new QLineEdit(entete);
  lieu_->setObjectName("Edit_lieu");
  lieu_->setMaximumWidth(260);
  // textEdited fires for typing only, not for setText, so filling the field from a document that
  // was just read does not mark it as modified.
  connect(lieu_, &QLineEdit::textEdited, this, [this](const QString& t) {
    prg_.doc.titre_lieu = t.toStdString();
    prg_.doc.modifie = true;
  });
  libelle_tc_ = new QLabel(entete);
  libelle_tc_->setObjectName("Label_Tc");
  libelle_tc_->setStyleSheet("background-color: rgb(21, 95, 185); color: white; padding: 2px;");
  temperature_ = new QLineEdit("25", entete);
  temperature_->setObjectName("Edit_Tc");
  temperature_->setMaximumWidth(50);
  // The value is taken when Enter is pressed or the field loses focus, and kept as typed text:
  // nothing is converted or checked here.
  connect(temperature_, &QLineEdit::editingFinished, this,
          [this] { session_->temperature = temperature_->text().toStdString(); });
  libelle_degres_ = new QLabel(entete);
  libelle_degres_->setObjectName("Label_degres");
  libelle_degres_->setStyleSheet("background-color: rgb(21, 95, 185); color: white; padding: 2px;");
  l->addWidget(fichier_, 3);
  l->addWidget(compte_, 2);
  l->addWidget(lieu_, 1);
  l->addWidget(libelle_tc_);
  l->addWidget(temperature_);
  l->addWidget(libelle_degres_);
  return entete;
}

QWidget* TForm1::creer_panneau_commandes() {
  auto* panneau = new QWidget;
  panneau->setAttribute(Qt::WA_TranslucentBackground);
  commandes_ = new QVBoxLayout(panneau);
  commandes_->setContentsMargins(2, 2, 2, 2);
  commandes_->setSpacing(3);
  // Gives each command button its parent, name, style and place, and records it with its text
  // number. No caption is set here; the recorded pairs let the captions be written again when the
  // language changes.
  auto ajouter = [this, panneau](QPushButton* b, const char* nom, int texte, const char* style) {
    b->setParent(panneau);
    b->setObjectName(nom);
    b->setStyleSheet(style);
    b->setMinimumWidth(190);
    commandes_->addWidget(b);
    textes_boutons_.emplace_back(b, texte);
    return b;
  };
  auto* classeurs = ajouter(new QPushButton, "Button_excel", texte::traiter_excel, style_fichier);
  connect(classeurs, &QPushButton::clicked, this, [this] { lien_->ouvrir_fichiers(); });
  auto* norme = ajouter(new QPushButton, "Button_excel_norme", texte::excel_norme, style_fichier);
  connect(norme, &QPushButton::clicked, this, [this] { lien_->fichier_excel_norme(); });
  auto* lire = ajouter(new QPushButton, "Button_lire", texte::lire_fichier, style_fichier);
  connect(lire, &QPushButton::clicked, this, [this] { session_->lire_fichier(true); });
  auto* donnees = ajouter(new QPushButton, "Button_lire_donnees", texte::lire_donnees, style_fichier);
  connect(donnees, &QPushButton::clicked, this, [this] { session_->lire_fichier(false); });
  auto* enregistrer = ajouter(new QPushButton, "Button_enregistrer", texte::enregistrer_tableau, style_fichier);
  connect(enregistrer, &QPushButton::clicked, this, [this] { session_->enregistrer(); });
  auto* voir = ajouter(new QPushButton, "Button_voir_excel", texte::voir_excel, style_fichier);
  connect(voir, &QPushButton::clicked, this, [this] { lien_->voir_excel(); });
  commandes_->addSpacing(10);
  auto* recalculer = new BoutonDeuxClics;
  ajouter(recalculer, "Button_recalculer", texte::recalculer, style_outil);
  // Both clicks on the button share this step. The constants window, when its hook is set,
  // receives the temperature before the calculation starts; the left click passes true and the
  // right click false.
  auto recalcul = [this](bool avec_h) {
    if (temperature_vers_constantes) temperature_vers_constantes(session_->temperature);
    session_->recalculer(avec_h);
  };
  connect(recalculer, &QPushButton::clicked, this, [recalcul] { recalcul(true); });
  connect(recalculer, &BoutonDeuxClics::clic_droit, this, [recalcul] { recalcul(false); });
  commandes_->addSpacing(10);
  // An empty layout holds the place of the diagram buttons, which ajouter_bouton_diagramme adds
  // later, between the recalculation and the statistics.
  boutons_diagrammes_ = new QVBoxLayout;
  boutons_diagrammes_->setSpacing(3);
  commandes_->addLayout(boutons_diagrammes_);
  auto* statistique = ajouter(new QPushButton, "Button_statistique", texte::bouton_statistique, style_outil);
  connect(statistique, &QPushButton::clicked, this, [this] {
    if (ouvrir_statistique) ouvrir_statistique();
  });
  auto* phreeq = ajouter(new QPushButton, "Button_phreeq", texte_phreeqc::bouton, style_outil);
  connect(phreeq, &QPushButton::clicked, this, [this] { phreeqc_->envoi_vers_phreeq(); });
  commandes_->addSpacing(10);
  auto* colonnes = ajouter(new QPushButton, "Button_colonnes", texte::colonnes_supplementaires, style_outil);
  connect(colonnes, &QPushButton::clicked, this, [this] { session_->colonnes_supplementaires(); });
  commandes_->addStretch(1);
  auto* quitter = ajouter(new QPushButton, "Button_quitter", 9, style_outil);
  connect(quitter, &QPushButton::clicked, this, [this] { sortie(); });
  return panneau;
}

void TForm1::creer_panneau_progression() {
  progression_ = new QWidget(centralWidget());
  progression_->setObjectName("Panel_progression");
  progression_->setStyleSheet("background-color: rgb(245, 197, 27);");
  auto* l = new QHBoxLayout(progression_);
  progression_texte_ = new QLabel(progression_);
  progression_remarque_ = new QLabel(progression_);
  progression_echantillon_ = new QLabel(progression_);
  progression_echantillon_->setObjectName("Label_echantillon");
  esc_ = new QPushButton(progression_);
  esc_->setObjectName("Button_ESC");
  connect(esc_, &QPushButton::clicked, this, [this] { f_stop_svp(); });
  l->addWidget(progression_texte_, 1);
  l->addWidget(progression_echantillon_, 1);
  l->addWidget(progression_remarque_, 2);
  l->addWidget(esc_);
  progression_->hide();
}

QWidget* TForm1::creer_panneau_unite() {
  // The panel belongs to no layout: it floats over the window, and montrer_panneau_unite places it
  // each time it is shown.
  auto* p = new QWidget(this);
  p->setObjectName("Panel_unite");
  p->setAutoFillBackground(true);
  p->setStyleSheet("QWidget#Panel_unite { background-color: rgb(245, 197, 27); border: 1px solid gray; }");
  auto* l = new QVBoxLayout(p);
  unite_titre_ = new QLabel(p);
  unite_fichier_ = new QLabel(p);
  unite_choix_ = new QComboBox(p);
  unite_choix_->setObjectName("ComboBox_unite");
  unite_traiter_ = new QPushButton(p);
  unite_traiter_->setObjectName("Button_traiter");
  connect(unite_traiter_, &QPushButton::clicked, this, [this] { traiter_unite(); });
  l->addWidget(unite_titre_);
  l->addWidget(unite_fichier_);
  l->addWidget(unite_choix_);
  l->addWidget(unite_traiter_);
  p->resize(360, 150);
  p->hide();
  return p;
}

void TForm1::montrer_chargement(bool oui, const std::string& chemin) {
  if (oui) {
    // Puts the folder and the file name on separate lines. For "/data/eaux/site.csv" the last
    // slash is at 10, so left(11) gives "/data/eaux/" and mid(11) gives "site.csv". Without a
    // slash the index is -1: the first part is empty and the second is the whole text.
    const QString c = qs(chemin);
    const int barre = c.lastIndexOf('/');
    chargement_->setPlainText(c.left(barre + 1) + "\n\n" + c.mid(barre + 1));
    pile_->setCurrentWidget(chargement_);
  } else {
    pile_->setCurrentWidget(vue_);
  }
  // Draws at once instead of waiting for the event loop, which does not run while a read keeps
  // this thread busy.
  pile_->repaint();
}

void TForm1::montrer_panneau_unite(const std::string& chemin) {
  unite_chemin_ = chemin;
  unite_fichier_->setText(qs(chemin));
  // Centred on the window, as the person must answer before anything goes on.
  unite_->move((width() - unite_->width()) / 2, (height() - unite_->height()) / 2);
  unite_->show();
  // Without this the panel could stay beneath sibling widgets. The call returns immediately; the
  // answer comes later through the panel's button.
  unite_->raise();
}

void TForm1::af_nb_analyse() { compte_->setText(qs(session_->texte_compte())); }

void TForm1::progression_debut(const std::string& titre, int total) {
  // A read runs the calculation inside it: the panel stays until the outer work ends.
  if (progression_profondeur_++ == 0) progression_depart_ = QDateTime::currentMSecsSinceEpoch();
  progression_texte_->setText(qs(titre) + "  0/" + QString::number(total));
  progression_remarque_->clear();
  progression_echantillon_->clear();
  // Zero makes the next sample name show immediately, whatever the time of the last one.
  echantillon_affiche_ = 0;
  progression_->show();
  // Override cursors form a stack in Qt. The flag allows one push for all nested work, matched by
  // the single restore in progression_fin.
  if (!curseur_attente_) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    curseur_attente_ = true;
  }
}

void TForm1::progression(int fait, int total, const std::string& remarque) {
  // The labels follow ten times a second: more would only cost repaints.
  const qint64 maintenant = QDateTime::currentMSecsSinceEpoch();
  // The last step always passes, so the display ends on the full count. With a total of 500, step
  // 120 arriving 40 ms after the last update is skipped, while step 500 is shown.
  if (fait < total && maintenant - progression_affichee_ < 100) return;
  progression_affichee_ = maintenant;
  const double secondes = (QDateTime::currentMSecsSinceEpoch() - progression_depart_) / 1000.0;
  progression_texte_->setText(QString("%1/%2   %3 s").arg(fait).arg(total).arg(secondes, 0, 'f', 1));
  // An empty remark leaves the previous one in view.
  if (!remarque.empty()) progression_remarque_->setText(qs(remarque));
}

void TForm1::progression_fin() {
  // Puts back the text that echantillon_en_cours replaced and empties the store in the same step,
  // so the next calculation saves a fresh one. This happens at the end of nested work too.
  if (fichier_avant_calcul_) fichier_->setText(*std::exchange(fichier_avant_calcul_, std::nullopt));
  // From depth 2 the count falls to 1 and the panel stays; from 1 it falls to 0 and the panel
  // closes. A call at depth 0, such as the end of work already stopped by f_stop_svp, never makes
  // the count negative and just hides the panel again.
  if (progression_profondeur_ > 0 && --progression_profondeur_ > 0) return;
  progression_->hide();
  // The next work writes its own texts: none of this one's stays behind.
  progression_texte_->clear();
  progression_remarque_->clear();
  if (curseur_attente_) {
    QApplication::restoreOverrideCursor();
    curseur_attente_ = false;
  }
}

void TForm1::echantillon_en_cours(int ligne, const std::string& nom) {
  const qint64 maintenant = QDateTime::currentMSecsSinceEpoch();
  if (maintenant - echantillon_affiche_ < 100) return;
  echantillon_affiche_ = maintenant;
  // Saved only before the first replacement; otherwise the second row would store the first row's
  // number in place of the file name.
  if (!fichier_avant_calcul_) fichier_avant_calcul_ = fichier_->text();
  fichier_->setText(QString::number(ligne));
  progression_echantillon_->setText(qs(nom));
}

void TForm1::f_stop_svp() {
  // Outside long work the panel is hidden, and a stop request does nothing.
  if (progression_->isHidden()) return;
  if (!ui_.confirmation(session_->m(1026) + "\n")) return;
  // The flag interrupts nothing by itself: the running work has to read it and return.
  session_->arret = true;
  pile_->setCurrentWidget(vue_);
  // Forcing the depth to 1 makes the call below close the panel and restore the cursor whatever
  // the nesting; from depth 2 it would only go down to 1.
  progression_profondeur_ = 1;
  progression_fin();
}

void TForm1::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  recalculer_largeur_chemin();
}

void TForm1::recalculer_largeur_chemin() {
  // A resize can arrive while the constructor is still running, before these two exist.
  if (!fichier_ || !session_) return;
  // Characters of a path the file label can show: at least 100.
  const int n = (width() - fichier_->x() - fichier_->width()) / 4;
  session_->largeur_chemin = std::max(100, n);
}

void TForm1::memoriser_position() {
  // The frozen columns cover the left of the view, so the first scrolling column in sight is
  // looked up one pixel past their width. The result is -1 when there is no column there.
  gauche_ = vue_->columnAt(vue_->colonnes_figees()->width() + 1);
  const QModelIndex i = vue_->currentIndex();
  colonne_ = i.isValid() ? i.column() : 0;
  ligne_ = i.isValid() ? i.row() : 0;
}

void TForm1::restaurer_position() {
  if (prg_.doc.table.nb_analyses < 2) return;
  const QModelIndex i = modele_->index(ligne_, colonne_);
  // The remembered cell may be gone if the table shrank meanwhile.
  if (!i.isValid()) return;
  // A cell made current meanwhile (the click that brings the window back, the
  // row of a point chosen on a diagram) is the one wanted.
  const QModelIndex courante = vue_->currentIndex();
  if (courante.isValid() && courante != i) return;
  vue_->setCurrentIndex(i);
  // Comes after setCurrentIndex, which may scroll by itself, so that the remembered left column
  // has the last word; -1 means none was found.
  if (gauche_ >= 0) vue_->scrollTo(modele_->index(ligne_, gauche_), QAbstractItemView::PositionAtTop);
}

void TForm1::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // When this event arrives isActiveWindow already gives the new state, so true means the window
  // has just come back.
  if (e->type() != QEvent::ActivationChange) return;
  if (isActiveWindow())
    restaurer_position();
  else
    memoriser_position();
}

void TForm1::closeEvent(QCloseEvent* e) {
  // The close box never closes by itself: the quit command decides.
  e->ignore();
  sortie();
}

void TForm1::ajouter_bouton_diagramme(const std::string& nom, int texte, std::function<void()> ouvrir,
                                      const std::string& apres) {
  auto* b = new QPushButton(commandes_->parentWidget());
  b->setObjectName(QString::fromStdString(nom));
  b->setStyleSheet(style_outil);
  b->setMinimumWidth(190);
  const auto* voisin = apres.empty() ? nullptr : commandes_->parentWidget()->findChild<QPushButton*>(qs(apres));
  // indexOf looks only at direct items of the command layout, so a neighbour inside the diagram
  // layout gives -1, like a missing one, and the button joins the diagram buttons. On a fresh
  // panel "Button_statistique" is item 10: the new button goes to 11, ahead of "Button_phreeq".
  const int place = voisin ? commandes_->indexOf(voisin) : -1;
  if (place >= 0)
    commandes_->insertWidget(place + 1, b);
  else
    boutons_diagrammes_->addWidget(b);
  textes_boutons_.emplace_back(b, texte);
  connect(b, &QPushButton::clicked, this, std::move(ouvrir));
}

void TForm1::ouvrir_diagramme(FenetreDiagramme& fenetre,
                              const std::function<void(FenetreDiagramme&)>& preparer) {
  // The callback holds references to both arguments, so it must run before this method returns and
  // must not be stored. When preparer is given, a_l_ouverture is not called at all.
  ouvrir_fenetre(fenetre, fenetre.page_carree(), [&fenetre, &preparer] {
    if (preparer) preparer(fenetre);
    else fenetre.a_l_ouverture();
  });
}

}  // namespace ionaris
