// TForm2: the XY window's side panel, its binding to the settings, and the
// commands that choose columns, scales and presets.
#include "gui/Diag_XY.h"
#include "gui/panneau_reglages.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/Diag_XY_souris.h"
#include "diagrams/Diag_piper.h"
#include "diagrams/palette_document.h"
#include "gui/GrilleStyles.h"
#include "gui/ModeleGrille.h"
#include "gui/choisir_fonte.h"
#include "gui/textes_dialogues.h"
#include "gui/textes_xy.h"
#include "gui/widgets_xy.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace tx = texte_xy;
using namespace widgets_xy;

// The members are initialised in the order the class declares them, so liens_ is filled before
// palette_ and the four bindings read it. The document and the ion table are dereferenced here
// without a test: both must be set by the caller, and both must outlive the window.
TForm2::TForm2(ServicesDiagramme services, LiensXY liens, QWidget* parent)
    : FenetreDiagramme("XY", std::move(services), parent),
      liens_(std::move(liens)),
      palette_(palette_piper(*liens_.doc)),
      liaisons_(liens_.sep),
      liaisons_ligne6_(liens_.sep),
      liaisons_regression_(liens_.sep),
      liaisons_frequences_(liens_.sep) {
  setObjectName("TForm2");
  // The registry's "XY" entry: its settings, its drawing, the style grid of the document.
  lier_diagramme(*diagramme_fiche("XY"), *liens_.doc, *liens_.ions, liens_.sep);
  // The base class gets the address of the document's own style grid, so the window and the
  // document share one grid.
  grille_styles = &liens_.doc->xy_styles;
  // The colour is copied into the brush at each dot, so a change of couleur_reperage shows from
  // the next dot painted.
  colorer_zone_groupe = [this](FenetreDiagramme& f, QPoint p) {
    pinceau_.couleur = couleur_reperage;
    pinceau_.peindre(f, p);
  };
  choisir_couleur = [this](Couleur depart) { return couleur_du_dialogue(this, depart); };
  init_fenetre_graphe();
  auto* colonne = static_cast<QVBoxLayout*>(panneau_commandes()->layout());
  // The panel goes to the top of the column and takes its spare height. It must exist before the
  // next two steps: lier_controles ties its boxes to the settings, and init_comboBox12_liste1
  // fills its lists, then reads and writes the boxes through choisir_x and choisir_y.
  colonne->insertWidget(0, creer_panneau(), 1);
  lier_controles();
  init_comboBox12_liste1();
  appliquer_langue();
}

TForm2::~TForm2() = default;

// The command object is built again at each call, over the document and the settings as they stand
// at that moment.
DiagXY TForm2::commandes() {
  return DiagXY(ContexteXY{liens_.doc, liens_.ions, services_.messages, liens_.sep}, reglages());
}

// The sections appear from top to bottom in the order they are added. The help box comes after
// them because Grille_styles, made with one of the sections, is handed a pointer to it, and the
// connections come last because they search or name boxes that must already exist.
QWidget* TForm2::creer_panneau() {
  auto* defile = new QScrollArea;
  defile->setObjectName("Panel_reglages");
  defile->setWidgetResizable(true);
  defile->setMinimumWidth(560);
  auto* contenu = new QWidget;
  QPalette gris = contenu->palette();
  gris.setColor(QPalette::Window, QColor(200, 200, 200));
  contenu->setPalette(gris);
  contenu->setAutoFillBackground(true);
  auto* l = new QVBoxLayout(contenu);
  l->setContentsMargins(2, 2, 2, 2);
  l->setSpacing(2);
  l->addWidget(creer_modes());
  l->addWidget(creer_colonnes());
  l->addWidget(creer_affichage());
  l->addWidget(creer_couleurs());
  l->addWidget(creer_options());
  l->addWidget(creer_droites());
  l->addWidget(creer_isotopes());
  l->addWidget(creer_regression());
  l->addWidget(creer_frequences());
  Statut_points = new QLabel;
  Statut_x = new QLabel;
  Statut_y = new QLabel;
  for (QLabel* e : {Statut_points, Statut_x, Statut_y}) l->addWidget(e);
  Memo_aide = new QPlainTextEdit;
  Memo_aide->setObjectName("Memo_aide");
  Memo_aide->setReadOnly(true);
  Memo_aide->setMaximumHeight(64);
  // This only records how to set the help text. The text itself arrives with the first
  // appliquer_langue, at the end of the constructor.
  legendes_.emplace_back([this](const QString& t) { Memo_aide->setPlainText(t); }, texte::xy_aide_en_ligne);
  Grille_styles->memo = Memo_aide;
  l->addWidget(Memo_aide);
  l->addStretch();
  defile->setWidget(contenu);

  // The boxes redraw on Enter; most check boxes at once.
  for (QLineEdit* e : contenu->findChildren<QLineEdit*>())
    if (e != Edit_classes && e != Edit_A && e != Edit_B && e != Edit_bande && e != Edit_ligne_reg)
      connect(e, &QLineEdit::returnPressed, this, [this] { valider(); });
  // toggled is also sent when the program itself changes a box, which is why montrer_reglages
  // blocks the signals while it fills them.
  for (QCheckBox* c : {Abs_X, Abs_Y, Log_X, Log_Y, Gras, Forcer_couleur, Lignes, Ronds, Bissectrice,
                       Titre_reg, Titre, Legende, Couleur_groupe, Unites, Eviter, Histogramme})
    connect(c, &QCheckBox::toggled, this, [this] { redessiner_si_peu(); });
  connect(RadioGroup_couleur, &QButtonGroup::idClicked, this, [this] { redessiner_si_peu(); });
  // Any choice but the first one needs something in the table's "XY" column. The message appears
  // when that column is absent or blank on every analysis row; the choice is kept and drawn all
  // the same.
  connect(RadioGroup_afficher, &QButtonGroup::idClicked, this, [this](int id) {
    const int col = liens_.doc->table.indice_colonne_silencieux("XY");
    bool un = false;
    // Analyses are counted from 1, and the search stops at the first filled cell. Without an "XY"
    // column the index is negative, the loop never runs and un stays false.
    for (int l = 1; col >= 0 && l <= liens_.doc->table.nb_analyses && !un; ++l)
      un = !est_vide(liens_.doc->table.cellule(col, l));
    if (id != 0 && !un && services_.ui) services_.ui->information(texte(741));
    redessiner_si_peu();
  });
  return defile;
}

QWidget* TForm2::creer_modes() {
  auto* w = new QWidget;
  auto* g = new QVBoxLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  auto bouton = [](const char* nom, bool cochable = false) {
    auto* b = new QPushButton;
    b->setObjectName(nom);
    b->setCheckable(cochable);
    // A button that takes no focus leaves the keyboard in the box being typed in.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  Valider = legende(bouton("Valider"), tx::valider);
  Tableau = legende(bouton("Tableau"), tx::tableau);
  Statistiques = legende(bouton("Statistiques"), tx::statistiques);
  Quitter = legende(bouton("Quitter"), tx::quitter);
  auto* haut = new QHBoxLayout;
  for (auto* b : {Valider, Tableau, Statistiques, Quitter}) haut->addWidget(b);
  g->addLayout(haut);
  SpeedButton1 = legende(bouton("SpeedButton1", true), tx::mode_dessin);
  SpeedButton2 = legende(bouton("SpeedButton2", true), tx::mode_legende);
  SpeedButton3 = legende(bouton("SpeedButton3", true), tx::mode_etiquettes);
  SpeedButton4 = legende(bouton("SpeedButton4", true), tx::mode_remise);
  SpeedButton_lot = legende(bouton("SpeedButton_lot", true), tx::mode_lot);
  // The checked button agrees with the initial value of mode_souris_, the drawing mode.
  SpeedButton1->setChecked(true);
  auto* modes = new QGridLayout;
  modes->addWidget(SpeedButton1, 0, 0);
  modes->addWidget(SpeedButton2, 0, 1);
  modes->addWidget(SpeedButton3, 1, 0);
  modes->addWidget(SpeedButton4, 1, 1);
  modes->addWidget(SpeedButton_lot, 2, 0);
  g->addLayout(modes);
  // The identifiers 0 to 4 are cast to ModeSourisXY in the handler below, so this list must keep
  // the order of the enumeration: dessin, legende, etiquettes, remise, lot.
  auto* exclusifs = new QButtonGroup(w);
  int i = 0;
  for (auto* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton_lot})
    exclusifs->addButton(b, i++);
  // The reset mode asks first: on a yes the label positions are cleared and the diagram redrawn.
  // On a no, or without a user interface, nothing is cleared, yet the mouse mode still becomes the
  // one clicked.
  connect(exclusifs, &QButtonGroup::idClicked, this, [this](int id) {
    const auto m = static_cast<ModeSourisXY>(id);
    if (m == ModeSourisXY::remise && services_.ui && services_.ui->confirmation(texte(752))) {
      liens_.doc->xy_etiquettes.reinitialiser();
      valider();
    }
    fixer_mode_souris(m);
    if (m == ModeSourisXY::dessin) valider();
  });
  connect(Valider, &QPushButton::clicked, this, [this] { valider(); });
  connect(Tableau, &QPushButton::clicked, this, [this] { fermer_fenetre(); });
  connect(Statistiques, &QPushButton::clicked, this, [this] {
    // When the window was opened from the correlation window this callback is set, and it replaces
    // the plain closing.
    if (liens_.retour_statistiques) liens_.retour_statistiques();
    else fermer_fenetre();
  });
  connect(Quitter, &QPushButton::clicked, this, [this] {
    if (services_.ui) services_.ui->quitter_sans_sauver();
  });
  return w;
}

QWidget* TForm2::creer_colonnes() {
  auto* b = new QGroupBox;
  auto* f = new QGridLayout(b);
  f->setContentsMargins(4, 2, 4, 2);
  Bouton_X = new QPushButton("X");
  Bouton_Y = new QPushButton("Y");
  ComboBox_X = new QComboBox;
  ComboBox_Y = new QComboBox;
  ComboBox_X->setObjectName("ComboBox_X");
  ComboBox_Y->setObjectName("ComboBox_Y");
  Edit_X = boite("Edit_X", "", 400);
  Edit_Y = boite("Edit_Y", "", 400);
  Unite_X = new QComboBox;
  Unite_Y = new QComboBox;
  for (QComboBox* u : {Unite_X, Unite_Y})
    for (const auto& t : items_unites_etiquettes()) u->addItem(qs(t));
  f->addWidget(Bouton_X, 0, 0);
  f->addWidget(ComboBox_X, 0, 1);
  f->addWidget(Edit_X, 0, 2);
  f->addWidget(Unite_X, 0, 3);
  f->addWidget(Bouton_Y, 1, 0);
  f->addWidget(ComboBox_Y, 1, 1);
  f->addWidget(Edit_Y, 1, 2);
  f->addWidget(Unite_Y, 1, 3);
  auto* boutons = new QHBoxLayout;
  Button_zoom_tout = legende(new QPushButton, tx::zoom_tout);
  Button_zoom_tout->setObjectName("Button_zoom_tout");
  Y_n = new QPushButton("Y/n");
  X_n = new QPushButton("X/n");
  Y_X = new QPushButton("Y/X");
  for (auto* x : {Button_zoom_tout, Y_n, X_n, Y_X}) boutons->addWidget(x);
  f->addLayout(boutons, 2, 0, 1, 4);
  auto* unites = new QGroupBox;
  legende(unites, tx::unites);
  auto* lu = new QHBoxLayout(unites);
  // The identifiers 0, 1 and 2 are cast to UnitesXY by unites_changees, so the buttons must follow
  // that enumeration. The third has no fixed caption: its text comes from the catalogue and
  // follows the language.
  RadioGroup_unites = new QButtonGroup(unites);
  const char* noms[3] = {"meq/L", "mg/L", ""};
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(noms[i]);
    if (i == 2) legende(r, tx::facteur);
    RadioGroup_unites->addButton(r, i);
    lu->addWidget(r);
  }
  Label_unite = new QLabel;
  Label_unite->setStyleSheet("font-size: 16pt; color: grey;");
  lu->addWidget(Label_unite);
  f->addWidget(unites, 3, 0, 1, 4);
  modele_echelles_ = std::make_unique<ModeleGrille>(liens_.doc->xy_echelles);
  modele_echelles_->modifiable = true;
  modele_echelles_->entete =
      entetes_du_catalogue(services_.messages, texte::xy_entetes_echelles);
  // The flag is used up by the next valider that can read the boxes, which resets the label
  // positions because they were placed under the former scales.
  modele_echelles_->sur_modification = [this] { touche_echelles_ = true; };
  // A maximum typed in: a step giving more than 10 or fewer than 2 steps is made round again.
  connect(modele_echelles_.get(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& i) {
    // The handler writes the step, in another column, so this test also keeps such a write from
    // starting the check again.
    if (i.column() != ech_maxi) return;
    const int l = i.row() + 1;
    GrilleTexte& g = liens_.doc->xy_echelles;
    const double mini = lire_nombre(g.cellule(ech_mini, l), liens_.sep);
    const double maxi = lire_nombre(g.cellule(ech_maxi, l), liens_.sep);
    const double pas = lire_nombre(g.cellule(ech_pas, l), liens_.sep);
    // For example, 0 to 100 with a step of 5 makes 20 steps, which is over the limit, while a step
    // of 20 makes 5 and is within it.
    ecrire_echelle(*liens_.doc, l, ech_pas, controle_pas(mini, maxi, pas), liens_.sep);
    if (isVisible()) valider();
  });
  Grille_echelles = new QTableView;
  Grille_echelles->setObjectName("Grille_echelles");
  Grille_echelles->setModel(modele_echelles_.get());
  Grille_echelles->verticalHeader()->hide();
  Grille_echelles->horizontalHeader()->setDefaultSectionSize(38);
  Grille_echelles->setFixedHeight(82);
  f->addWidget(Grille_echelles, 4, 0, 1, 4);

  // activated is sent for a choice made by the user, not when the program fills the list, so
  // loading the items selects no column. The choice updates the settings and the boxes; it does
  // not call valider.
  connect(ComboBox_X, &QComboBox::activated, this, [this] { choisir_x(ss(ComboBox_X->currentText())); });
  connect(ComboBox_Y, &QComboBox::activated, this, [this] { choisir_y(ss(ComboBox_Y->currentText())); });
  connect(Bouton_X, &QPushButton::clicked, this, [this] { ComboBox_X->showPopup(); });
  connect(Bouton_Y, &QPushButton::clicked, this, [this] { ComboBox_Y->showPopup(); });
  connect(Unite_X, &QComboBox::activated, this, [this] { redessiner_si_peu(); });
  connect(Unite_Y, &QComboBox::activated, this, [this] { redessiner_si_peu(); });
  connect(Button_zoom_tout, &QPushButton::clicked, this, [this] { zoom_tout(); });
  connect(Y_n, &QPushButton::clicked, this, [this] { y_sur_n(); });
  connect(X_n, &QPushButton::clicked, this, [this] { x_sur_n(); });
  connect(Y_X, &QPushButton::clicked, this, [this] { y_sur_x(); });
  connect(RadioGroup_unites, &QButtonGroup::idClicked, this, [this] { unites_changees(); });
  return b;
}

QWidget* TForm2::creer_affichage() {
  auto* b = new QGroupBox;
  auto* f = new QGridLayout(b);
  f->setContentsMargins(4, 2, 4, 2);
  Titre = legende(case_("Titre", false), tx::titre);
  Edit_titre = boite("Edit_titre", "", 400);
  Edit_taille_titre = boite("Edit_taille_titre", "");
  Gras = legende(case_("Gras", false), tx::gras);
  f->addWidget(Titre, 0, 0);
  f->addWidget(Edit_titre, 0, 1, 1, 3);
  f->addWidget(Edit_taille_titre, 0, 4);
  f->addWidget(Gras, 0, 5);
  auto* afficher = new QGroupBox;
  legende(afficher, tx::afficher);
  auto* la = new QHBoxLayout(afficher);
  RadioGroup_afficher = new QButtonGroup(afficher);
  // The captions are four consecutive messages starting at tx::rien, and the button identifiers 0
  // to 3 follow the same order. Identifier 0 is the "nothing" choice that the handler in
  // creer_panneau exempts from its check.
  for (int i = 0; i < 4; ++i) {
    auto* r = legende(new QRadioButton, tx::rien + i);
    RadioGroup_afficher->addButton(r, i);
    la->addWidget(r);
  }
  f->addWidget(afficher, 1, 0, 1, 6);
  Edit_taille_etiquette = boite("Edit_taille_etiquette", "");
  Edit_angle = boite("Edit_angle", "");
  Forcer_couleur = legende(case_("Forcer_couleur", false), tx::couleur);
  // The swatch gets a function returning a reference to the field, so the field is looked up at
  // each click and written in place.
  Couleur_etiquette = pastille("Couleur_etiquette", [this]() -> Couleur& { return reglages().couleur_etiquette; });
  f->addWidget(legende(new QLabel, tx::taille), 2, 0);
  f->addWidget(Edit_taille_etiquette, 2, 1);
  f->addWidget(legende(new QLabel, tx::angle), 2, 2);
  f->addWidget(Edit_angle, 2, 3);
  f->addWidget(Forcer_couleur, 2, 4);
  f->addWidget(Couleur_etiquette, 2, 5);
  Legende = legende(case_("Legende", false), tx::legende);
  Edit_taille_legende = boite("Edit_taille_legende", "");
  Edit_legende_x = boite("Edit_legende_x", "");
  Edit_legende_y = boite("Edit_legende_y", "");
  Couleur_groupe = legende(case_("Couleur_groupe", false), tx::couleur_groupe);
  f->addWidget(Legende, 3, 0);
  f->addWidget(Edit_taille_legende, 3, 1);
  f->addWidget(Edit_legende_x, 3, 2);
  f->addWidget(Edit_legende_y, 3, 3);
  f->addWidget(Couleur_groupe, 3, 4, 1, 2);
  Unites = legende(case_("Unites", false), tx::unites_affichees);
  Eviter = legende(case_("Eviter", false), tx::eviter);
  Edit_epaisseur = boite("Edit_epaisseur", "");
  f->addWidget(Unites, 4, 0);
  f->addWidget(Eviter, 4, 1, 1, 3);
  f->addWidget(legende(new QLabel, tx::epaisseur), 4, 4);
  f->addWidget(Edit_epaisseur, 4, 5);
  Abs_X = case_("Abs_X", false);
  Abs_Y = case_("Abs_Y", false);
  Log_X = case_("Log_X", false);
  Log_Y = case_("Log_Y", false);
  legende(Abs_X, texte::xy_abs_x);
  legende(Abs_Y, texte::xy_abs_y);
  Log_X->setText("log X");
  Log_Y->setText("log Y");
  f->addWidget(Abs_X, 5, 0);
  f->addWidget(Abs_Y, 5, 1);
  f->addWidget(Log_X, 5, 2);
  f->addWidget(Log_Y, 5, 3);
  Isotopes = new QComboBox;
  Isotopes->setObjectName("Isotopes");
  for (const auto& i : items_isotopes_xy()) Isotopes->addItem(qs(i));
  // Only the first item of the list is renamed when the language changes.
  legendes_.emplace_back([this](const QString& t) { Isotopes->setItemText(0, t); }, tx::autres);
  Bissectrice = legende(case_("Bissectrice", false), tx::bissectrice);
  f->addWidget(Isotopes, 6, 0, 1, 3);
  f->addWidget(Bissectrice, 6, 3, 1, 3);
  // The position in the list is cast to IsotopeXY, so both must keep the same order. The boxes are
  // read before the preset so that typed values are kept, and filled again after it, because
  // valider reads the boxes back and would otherwise put the old values over the preset's.
  connect(Isotopes, &QComboBox::activated, this, [this](int i) {
    lire_reglages();
    preset_isotope(*liens_.doc, reglages(), static_cast<IsotopeXY>(i), liens_.sep);
    montrer_reglages();
    montrer_panneau_isotopes(reglages().panneau_isotopes);
    valider();
  });
  return b;
}

QPushButton* TForm2::pastille(const char* nom, std::function<Couleur&()> champ, bool redessiner) {
  auto* b = new QPushButton;
  b->setObjectName(nom);
  b->setFixedSize(36, 18);
  connect(b, &QPushButton::clicked, this, [this, b, champ, redessiner] {
    // An empty answer means no colour was chosen: the field, the swatch and the drawing stay as
    // they were. The field is fetched again after the dialog instead of holding a reference while
    // it is open.
    if (auto n = choisir_couleur(champ())) {
      champ() = *n;
      peindre_pastille(b, *n);
      if (redessiner) valider();
    }
  });
  return b;
}

QWidget* TForm2::creer_couleurs() {
  auto* b = new QGroupBox;
  auto* l = new QGridLayout(b);
  l->setContentsMargins(4, 2, 4, 2);
  RadioGroup_couleur = new QButtonGroup(b);
  // These captions are also consecutive messages, counted from tx::couleur, the message that
  // captions Forcer_couleur too.
  for (int i = 0; i < 4; ++i) {
    auto* r = legende(new QRadioButton, tx::couleur + i);
    RadioGroup_couleur->addButton(r, i);
    l->addWidget(r, 0, i);
  }
  l->addWidget(legende(new QLabel, tx::couleurs_traits), 1, 0, 1, 2);
  auto* pastilles = new QHBoxLayout;
  Couleur_grille = pastille("Couleur_grille", [this]() -> Couleur& { return reglages().couleur_grille; });
  Couleur_graduations = pastille("Couleur_graduations", [this]() -> Couleur& { return reglages().couleur_graduations; });
  Couleur_axes = pastille("Couleur_axes", [this]() -> Couleur& { return reglages().couleur_axes; });
  Couleur_valeurs = pastille("Couleur_valeurs", [this]() -> Couleur& { return reglages().couleur_valeurs; });
  Couleur_texte = pastille("Couleur_texte", [this]() -> Couleur& { return reglages().couleur_texte; });
  for (auto* p : {Couleur_grille, Couleur_graduations, Couleur_axes, Couleur_valeurs, Couleur_texte})
    pastilles->addWidget(p);
  l->addLayout(pastilles, 1, 2, 1, 2);
  Fonte = new QPushButton;
  Fonte->setObjectName("Fonte");
  Histogramme = legende(case_("Histogramme", false), tx::histogramme);
  l->addWidget(Fonte, 2, 0, 1, 2);
  l->addWidget(Histogramme, 2, 2, 1, 2);
  connect(Fonte, &QPushButton::clicked, this, [this] {
    if (choisir_fonte(Fonte)) valider();
  });
  return b;
}

// Shows the panel if it is hidden and hides it if it is shown, with the bar in bold while it is
// open. A null flag means the panel does not affect the drawing, so nothing is redrawn; otherwise
// the flag is set first, so that the redraw sees the new state.
void TForm2::basculer(QPushButton* barre, QWidget* panneau, bool* drapeau) {
  // isVisible is also false when a parent is hidden, so the toggle is meaningful only while the
  // window is on screen.
  const bool voir = !panneau->isVisible();
  panneau->setVisible(voir);
  QFont f = barre->font();
  f.setBold(voir);
  barre->setFont(f);
  if (drapeau) *drapeau = voir;
  if (drapeau) valider();
}

// The boxes are the source here: they overwrite the stored settings, which are then written to the
// document and drawn. A command that changes the settings directly must therefore call
// montrer_reglages before this, or its changes are lost.
bool TForm2::valider() {
  std::string erreur;
  // A box that cannot be read stops everything before the document is written, and the picture on
  // screen stays.
  if (!lire_reglages(&erreur)) {
    if (services_.ui) services_.ui->information(erreur);
    return false;
  }
  ecrire_reglages_xy(reglages(), *liens_.doc);
  pas_positifs(liens_.doc->xy_echelles, liens_.sep);
  // Label positions are reset once after a scale was edited; clearing the flag lets later redraws
  // keep the labels the user has moved since.
  if (touche_echelles_) liens_.doc->xy_etiquettes.reinitialiser();
  touche_echelles_ = false;
  maj_ligne6(*liens_.doc, reglages(), liens_.sep);
  memoriser_defilement();
  XY_graphe(mode_ecran);
  return true;
}

// While the window is hidden the boxes are only read into the settings, with no drawing and no
// message if one is unreadable.
void TForm2::redessiner_si_peu() {
  // Every change redraws: a drawing of 10,500 points stays well under a tenth of a second.
  if (isVisible()) valider();
  else lire_reglages();
}

// Modes other than the screen draw once and leave the status lines alone. On screen there are at
// most two drawings, the second only when an axis had to be corrected, and the results are shown
// last so that they describe the final picture.
void TForm2::XY_graphe(char mode) {
  graphe(mode);
  if (mode != mode_ecran) return;
  // A logarithmic axis from 0 stopped the drawing with its message: corrected, drawn again.
  if (corriger_axes_log(*liens_.doc, reglages(), liens_.sep)) graphe(mode_ecran);
  montrer_resultat();
}

void TForm2::dessin_fait(char mode, const ResultatDessin& r) {
  // What the drawing read, kept in the grids the window shows and the file saves.
  apres_dessin_xy(*liens_.doc, *liens_.ions, reglages(), liens_.sep);
  // The grids are updated in every mode, but the count and the rows drawn describe the screen
  // picture, so an export must not replace them.
  if (mode != mode_ecran) return;
  dessines_ = r.points_dessines;
  tracees_ = lignes_tracees(commandes().points(), reglages().panneau_frequences);
}

void TForm2::montrer_resultat() {
  const ReglagesXY& r = reglages();
  const StatutsXY s = statuts_xy(*liens_.doc, *liens_.ions, r, dessines_, services_.messages, liens_.sep);
  Statut_points->setText(qs(s.points));
  Statut_x->setText(qs(s.x));
  Statut_y->setText(qs(s.y));
  if (const auto e = equation_segment_libre(*liens_.doc, r, liens_.sep)) Equation_segment->setText(qs(e->texte));
  // The angle box follows the grid only while the isotope panel is open and the line's display
  // cell holds "x". The row and column counts are tested first, so a smaller grid is never read
  // out of range.
  const GrilleTexte& d = liens_.doc->xy_droites;
  if (r.panneau_isotopes && ligne_meteorique < d.nb_lignes() && d.nb_colonnes() > dr_angle &&
      rogner(d.cellule(dr_affiche, ligne_meteorique)) == "x")
    Edit_angle6->setText(qs(d.cellule(dr_angle, ligne_meteorique)));
  // Drawing may have written to these grids, so both views are refreshed after it.
  modele_echelles_->rafraichir();
  modele_droites_->rafraichir();
}

// --- columns and scales ---------------------------------------------------------------

void TForm2::init_comboBox12_liste1() {
  const std::vector<std::string> items = items_colonnes_xy(liens_.doc->table);
  // Both lists are filled before a column is chosen. Unlike recharger_document, which keeps the
  // saved choices, this sets the default pair.
  for (QComboBox* c : {ComboBox_X, ComboBox_Y}) {
    c->clear();
    for (const auto& i : items) c->addItem(qs(i));
    c->setMaxVisibleItems(30);
  }
  choisir_x("Ca");
  choisir_y("HCO3");
}

// The direction opposite to lire_reglages: stored settings go to the document and then into the
// boxes. It draws nothing.
void TForm2::montrer_reglages() {
  ecrire_reglages_xy(reglages(), *liens_.doc);
  // Filled boxes send their change signals: none goes out until all are filled.
  const QList<QObject*> enfants = findChildren<QObject*>();
  // The same list serves to block and to unblock, so remplir_controles must not delete a child of
  // the window in between. Unblocking is unconditional: a child that a caller had blocked
  // beforehand comes out unblocked.
  for (QObject* o : enfants) o->blockSignals(true);
  remplir_controles();
  for (QObject* o : enfants) o->blockSignals(false);
  modele_echelles_->rafraichir();
  modele_droites_->rafraichir();
}

// The name is remembered apart from the settings because X/n and Y/n replace the plotted columns
// while the user's own choice must survive. After choosing "Cl", X/n plots "Cl" against "n", and
// Y/X can still bring "Cl" back to the X axis.
void TForm2::choisir_x(const std::string& nom) {
  lire_reglages();  // what was typed and not yet validated is kept
  choisir_colonne_x(*liens_.doc, reglages(), nom);
  indices_choisis_[0] = nom;
  montrer_reglages();
}

void TForm2::choisir_y(const std::string& nom) {
  lire_reglages();  // what was typed and not yet validated is kept
  choisir_colonne_y(*liens_.doc, reglages(), nom);
  indices_choisis_[1] = nom;
  montrer_reglages();
}

// The boxes are not read first, unlike in the column commands: they still show what preceded the
// load, and reading them would put those values over the document's. Empty styles are completed
// before the style grid is reloaded, so that it shows them.
void TForm2::recharger_document() {
  const std::vector<std::string> items = items_colonnes_xy(liens_.doc->table);
  for (QComboBox* c : {ComboBox_X, ComboBox_Y}) {
    c->clear();
    for (const auto& i : items) c->addItem(qs(i));
  }
  completer_styles_vides(liens_.doc->xy_styles);
  FenetreDiagramme::recharger_document();
  palette_ = palette_piper(*liens_.doc);
  Grille_styles->recharger();
  montrer_reglages();
}

// If the zoom fails, the axes concerned are named in a message, but only when the window is
// visible; row 6 is still brought up to date and the diagram redrawn.
void TForm2::zoom_tout() {
  lire_reglages();
  std::string axes;
  if (!commandes().zoom_tout(&axes) && services_.ui && isVisible())
    services_.ui->information(texte(tx::zoom_impossible) + " " + axes);
  maj_ligne6(*liens_.doc, reglages(), liens_.sep);
  modele_echelles_->rafraichir();
  valider();
}

void TForm2::unites_changees() {
  lire_reglages();  // what was typed and not yet validated is kept
  // checkedId is -1 when no button is checked; this turns it into 0, the first unit.
  const int i = std::max(0, RadioGroup_unites->checkedId());
  const auto u = static_cast<UnitesXY>(i);
  fixer_unites(*liens_.doc, reglages(), u);
  if (u == UnitesXY::fc && services_.ui && isVisible())
    services_.ui->information(texte(avis::facteur_concentration));
  // The boxes must show the converted state before zoom_tout, which starts by reading them back.
  montrer_reglages();
  zoom_tout();
}

// The rows of the document's table are themselves sorted by the chosen Y column, then plotted
// against "n". The columns are set directly, not through choisir_x, so the remembered X choice is
// not replaced by "n". With no Y chosen, nothing happens.
void TForm2::y_sur_n() {
  if (indices_choisis_[1].empty()) return;
  lire_reglages();
  trier_numerique(liens_.doc->table, indices_choisis_[1], liens_.sep);
  const std::string y = indices_choisis_[1];
  choisir_colonne_x(*liens_.doc, reglages(), "n");
  choisir_colonne_y(*liens_.doc, reglages(), y);
  montrer_reglages();
  zoom_tout();
}

// The same for the chosen X column, which moves to the Y axis while "n" takes the X axis.
void TForm2::x_sur_n() {
  if (indices_choisis_[0].empty()) return;
  lire_reglages();
  trier_numerique(liens_.doc->table, indices_choisis_[0], liens_.sep);
  choisir_colonne_x(*liens_.doc, reglages(), "n");
  choisir_colonne_y(*liens_.doc, reglages(), indices_choisis_[0]);
  montrer_reglages();
  zoom_tout();
}

// Sorts the table by "n" again, then restores both remembered columns to their own axes.
void TForm2::y_sur_x() {
  if (indices_choisis_[0].empty() || indices_choisis_[1].empty()) return;
  lire_reglages();
  trier_numerique(liens_.doc->table, "n", liens_.sep);
  choisir_colonne_x(*liens_.doc, reglages(), indices_choisis_[0]);
  choisir_colonne_y(*liens_.doc, reglages(), indices_choisis_[1]);
  montrer_reglages();
  zoom_tout();
}

void TForm2::preset_durov() {
  lire_reglages();  // what was typed and not yet validated is kept
  // The namespace is required: inside the class the bare name finds this member, which takes no
  // arguments, and hides the free function.
  ionaris::preset_durov(*liens_.doc, reglages(), liens_.sep);
  // The preset's columns become the remembered choice, so Y/n, X/n and Y/X then work on them.
  indices_choisis_[0] = reglages().colonne_x;
  indices_choisis_[1] = reglages().colonne_y;
  montrer_reglages();
}

void TForm2::preset_chadha() {
  lire_reglages();  // what was typed and not yet validated is kept
  ionaris::preset_chadha(*liens_.doc, reglages(), liens_.sep);
  indices_choisis_[0] = reglages().colonne_x;
  indices_choisis_[1] = reglages().colonne_y;
  montrer_reglages();
}

void TForm2::premiere_ouverture() {
  // An X column already chosen together with a non-empty X title counts as a prepared diagram,
  // which is left as it is.
  if (!indices_choisis_[0].empty() && !reglages().titre_x.empty()) return;
  choisir_x("Ca");
  choisir_y("HCO3");
  reglages().afficher = AfficherXY::rien;
  montrer_reglages();
}

// The palette and the style grid are taken again from the document before zoom_tout, whose closing
// valider does the redraw.
void TForm2::activer() {
  palette_ = palette_piper(*liens_.doc);
  Grille_styles->recharger();
  zoom_tout();
}

void TForm2::a_l_ouverture() {
  premiere_ouverture();
  valider();
}

// The page returns to its base size and the mouse to the drawing mode, so the next opening starts
// from there. The panels are hidden directly, without basculer, so no redraw is started. The final
// hide leads to hideEvent, which tells the main window.
void TForm2::fermer_fenetre() {
  quitter_fenetre();
  fixer_mode_souris(ModeSourisXY::dessin);
  page().PageWidth = page().BaseWidth;
  page().PageHeight = page().BaseHeight;
  for (QWidget* p : {Panneau_options, Panneau_droites, Panneau_isotopes, Panneau_regression,
                     Panneau_frequences})
    p->hide();
  Relation->setToolTip(qs(texte(1074)));
  hide();
}

void TForm2::appliquer_langue() {
  // Each entry sets its text through a pointer to its widget, so a captioned widget must live as
  // long as the window.
  for (const auto& [poser, n] : legendes_) poser(qs(texte(n)));
  // The caption alone; the file's name follows it once one is open.
  debut_titre = texte(tx::fenetre) + "  ";
  setWindowTitle(qs(texte(tx::fenetre)));
  Grille_styles->legender();
}

// Escape takes the same way out as the Statistiques button. Escape and F4 stop here; other keys go
// to the base class.
void TForm2::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    if (liens_.retour_statistiques) liens_.retour_statistiques();
    else fermer_fenetre();
    return;
  }
  if (e->key() == Qt::Key_F4) {
    valider();
    return;
  }
  FenetreDiagramme::keyPressEvent(e);
}

void TForm2::closeEvent(QCloseEvent* e) {
  // Refusing the event keeps Qt from closing the window: it is only hidden, and its boxes and
  // settings remain for the next opening.
  e->ignore();
  fermer_fenetre();
}

void TForm2::hideEvent(QHideEvent* e) {
  FenetreDiagramme::hideEvent(e);
  // Placed here, the notice goes out however the window came to be hidden, not only through
  // fermer_fenetre.
  if (liens_.fermee) liens_.fermee();
}

}  // namespace ionaris
