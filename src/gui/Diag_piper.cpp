// TForm3: the Piper window's controls and their binding to the settings.
#include "gui/Diag_piper.h"
#include "gui/panneau_reglages.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/dessin_commun.h"
#include "diagrams/groupe_choix.h"
#include "diagrams/palette_document.h"
#include "gui/GrilleStyles.h"
#include "gui/VueTable.h"
#include "gui/choisir_fonte.h"
#include "gui/groupe.h"
#include "gui/panneau_ternaire.h"
#include "gui/textes_dialogues.h"

namespace ionaris {

namespace {

// A group box of radio buttons numbered 0, 1, ... in `colonnes` columns, the
// first checked. Captions are the items, or the messages from `premier` on.
QGroupBox* boite_radio(const char* nom, const std::vector<std::string>& items, int colonnes,
                       QButtonGroup*& groupe, Legendes& legendes, int titre = 0, int premier = 0) {
  auto* b = new QGroupBox;
  b->setObjectName(nom);
  // Zero means no message in both default arguments: without `titre` the box stays untitled, and
  // without `premier` the buttons keep the item texts.
  if (titre) legendes.boite(b, titre);
  auto* l = new QGridLayout(b);
  l->setContentsMargins(4, 2, 4, 2);
  l->setSpacing(0);
  groupe = new QButtonGroup(b);
  for (size_t i = 0; i < items.size(); ++i) {
    // A lone "&" would become a shortcut mark: the items keep the doubled form.
    auto* r = new QRadioButton(qs(items[i]), b);
    if (premier) legendes.bouton(r, premier + static_cast<int>(i));
    groupe->addButton(r, static_cast<int>(i));
    // The grid fills row by row: with two columns, item 3 lands in row 1, column 1.
    l->addWidget(r, static_cast<int>(i) / colonnes, static_cast<int>(i) % colonnes);
  }
  // Needs at least one item, since button(0) is null in an empty group.
  groupe->button(0)->setChecked(true);
  return b;
}

QLineEdit* boite(const char* nom, int largeur = 40) {
  auto* e = new QLineEdit;
  e->setObjectName(nom);
  e->setMaximumWidth(largeur);
  return e;
}

QCheckBox* case_(const char* nom, int legende, Legendes& legendes) {
  auto* c = new QCheckBox;
  c->setObjectName(nom);
  if (legende) legendes.bouton(c, legende);
  return c;
}

// A form of captioned boxes: each caption says what its box sets.
QFormLayout* formulaire() {
  auto* f = new QFormLayout;
  f->setContentsMargins(0, 0, 0, 0);
  // Fields stretch with the panel, but a box made by `boite` stops at its maximum width: 40 pixels
  // by default, 400 for the long texts.
  f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  return f;
}

void ligne_legendee(QFormLayout* f, int legende, QWidget* champ, Legendes& legendes) {
  auto* l = new QLabel;
  legendes.etiquette(l, legende);
  l->setBuddy(champ);
  f->addRow(l, champ);
}

}  // namespace

// The parameters are moved from in the initialiser list, so the body reads `services_` and
// `liens_` instead. `liens_` is declared before `liaisons_` and is therefore ready when its
// separator is read. The document and the ion table are dereferenced here and must not be null.
TForm3::TForm3(ServicesDiagramme services, LiensPiper liens, QWidget* parent)
    : FenetreDiagramme("Piper", std::move(services), parent),
      liens_(std::move(liens)),
      liaisons_(liens_.sep) {
  setObjectName("TForm3");
  debut_titre = " P i p e r  ";
  setWindowTitle(qs(debut_titre));
  lier_diagramme(*diagramme_fiche("Piper"), *liens_.doc, *liens_.ions, liens_.sep);
  grille_styles = &liens_.doc->piper_styles;
  palette_ = palette_piper(*liens_.doc);
  // The two colour buttons call through this member when clicked, so a function set after
  // construction takes the place of the dialog.
  choisir_couleur = [this](Couleur depart) { return couleur_du_dialogue(this, depart); };
  init_fenetre_graphe();
  // The cast is unchecked: the base panel's layout has to be a QVBoxLayout. The settings go in at
  // index 0 with stretch 1, ahead of what the layout already holds, and take the spare height.
  auto* colonne = static_cast<QVBoxLayout*>(panneau_commandes()->layout());
  colonne->insertWidget(0, creer_reglages(), 1);
  lier_controles();
  legendes_.appliquer(services_.messages);
  // Comes last because it reloads the style grid, which creer_reglages has to build first.
  recharger_document();
}

TForm3::~TForm3() = default;

// Captions are refreshed before the base class handles the event. The ternary panel takes the
// catalogue by reference, hence the test for null.
void TForm3::showEvent(QShowEvent* e) {
  legendes_.appliquer(services_.messages);
  if (services_.messages) Panel_ternaire->appliquer_langue(*services_.messages);
  FenetreDiagramme::showEvent(e);
}

// Builds the panel from top to bottom and connects most signals at the end, once the helpers have
// filled the member pointers listed there. The colour and mode buttons are connected in their own
// helpers.
QWidget* TForm3::creer_reglages() {
  auto* defile = new QScrollArea;
  defile->setObjectName("Panel_reglages");
  defile->setWidgetResizable(true);
  defile->setMinimumWidth(largeur_reglages);
  Panel_reglages = defile;
  auto* contenu = new QWidget;
  auto* l = new QVBoxLayout(contenu);
  l->setContentsMargins(2, 2, 2, 2);
  l->setSpacing(2);

  l->addWidget(creer_boutons());
  Choix = new QComboBox;
  Choix->setObjectName("Choix");
  const auto& modes = items_mode_piper();
  for (size_t i = 0; i < modes.size(); ++i) {
    Choix->addItem(qs(modes[i]));
    const int k = static_cast<int>(i);
    // A combo item is not a widget, so its caption goes through a function that sets the text by
    // index. `k` is captured by value: with k = 2 the function is tied to message pip_modes + 2
    // and changes item 2.
    legendes_.ajouter([this, k](const QString& t) { Choix->setItemText(k, t); }, texte::pip_modes + k);
  }
  l->addWidget(Choix);
  creer_ternaire(l);
  auto* sommets = new QHBoxLayout;
  sommets->addWidget(boite_radio("RadioGroup3_cations", items_triangle_cations(), 1, RadioGroup3_cations,
                                 legendes_, texte::pip_triangle_cations));
  sommets->addWidget(boite_radio("RadioGroup4_anions", items_triangle_anions(), 1, RadioGroup4_anions,
                                 legendes_, texte::pip_triangle_anions));
  l->addLayout(sommets);
  CheckBox_no3 = case_("CheckBox_no3", texte::pip_sans_no3, legendes_);
  l->addWidget(CheckBox_no3);
  l->addWidget(boite_radio("RadioGroup1", items_mode_couleur(), 2, RadioGroup1, legendes_, 0, texte::pip_couleurs));
  l->addWidget(creer_titres());
  l->addWidget(creer_etiquettes());
  l->addWidget(creer_cercles());
  Exemple_CheckBox1 = case_("Exemple_CheckBox1", texte::pip_exemple_avant, legendes_);
  Exemple_CheckBox2 = case_("Exemple_CheckBox2", texte::pip_exemple_apres, legendes_);
  l->addWidget(Exemple_CheckBox1);
  l->addWidget(Exemple_CheckBox2);
  Button8 = new QPushButton;
  Button8->setObjectName("Button8");
  l->addWidget(Button8);
  StringGrid2 =
      new GrilleStyles(liens_.doc->piper_styles, palette_, *services_.ui, *services_.messages);
  StringGrid2->setObjectName("StringGrid2");
  StringGrid2->setMinimumHeight(220);
  l->addWidget(StringGrid2, 1);
  Memo_aide = new QPlainTextEdit;
  Memo_aide->setObjectName("Memo_aide");
  Memo_aide->setReadOnly(true);
  Memo_aide->setMaximumHeight(60);
  StringGrid2->memo = Memo_aide;
  l->addWidget(Memo_aide);
  Label_x = new QLabel(contenu);
  Label_y = new QLabel(contenu);
  Label_x->hide();
  Label_y->hide();
  defile->setWidget(contenu);

  // Every check box and radio group redraws.
  for (QCheckBox* c : contenu->findChildren<QCheckBox*>())
    connect(c, &QCheckBox::toggled, this, [this] { redessiner_si_valide(); });
  // idClicked reports a person's click and stays silent when code checks a button, so filling the
  // controls from the settings does not redraw through these groups.
  for (QButtonGroup* g : {RadioGroup1, RadioGroup2})
    connect(g, &QButtonGroup::idClicked, this, [this] { redessiner_si_valide(); });
  // The choice of triangles also changes the title, so these two groups pass through
  // choix_sommets_change before the redraw.
  for (QButtonGroup* g : {RadioGroup3_cations, RadioGroup4_anions})
    connect(g, &QButtonGroup::idClicked, this, [this] { choix_sommets_change(); });
  // Unlike idClicked, this signal also fires when code changes the index, unless signals are
  // blocked.
  connect(Choix, &QComboBox::currentIndexChanged, this, [this] { mode_change(); });
  // Number boxes are applied on Enter, so a half-typed value raises no conversion message when the
  // focus merely moves on.
  for (QLineEdit* e : {Edit5, Edit11, Edit12, Edit1, Edit13, Edit10, Edit3, Edit4})
    connect(e, &QLineEdit::returnPressed, this, [this] { valider(); });
  // editingFinished comes on Enter and on loss of focus. The text is saved in the document without
  // a redraw, so the drawing shows it at the next validation.
  for (QLineEdit* e : {Edit2, Edit6, Edit7})
    connect(e, &QLineEdit::editingFinished, this, [this] { textes_vers_document(); });
  // The document is written first, because the main window's title is then taken from
  // `piper_titre2`.
  connect(Titre2_Edit3, &QLineEdit::editingFinished, this, [this] {
    textes_vers_document();
    if (liens_.fixer_titre_principal) liens_.fixer_titre_principal(liens_.doc->piper_titre2);
  });
  connect(Button8, &QPushButton::clicked, this, [this] {
    if (choisir_fonte(Button8)) redessiner_si_valide();
  });
  StringGrid2->sur_modification = [this] { palette_vers_document(palette_, *liens_.doc); };
  StringGrid2->sur_sortie = [this] { quitter_fenetre(); };
  return defile;
}

QWidget* TForm3::creer_titres() {
  auto* b = new QGroupBox;
  legendes_.boite(b, texte::pip_titres);
  auto* f = formulaire();
  b->setLayout(f);
  f->setContentsMargins(4, 2, 4, 2);
  Titre_CheckBox1 = case_("Titre_CheckBox1", texte::pip_titre, legendes_);
  Edit2 = boite("Edit2", 400);
  f->addRow(Titre_CheckBox1, Edit2);
  auto* taille = new QHBoxLayout;
  Edit5 = boite("Edit5");
  CheckBox2 = case_("CheckBox2", texte::pip_gras, legendes_);
  taille->addWidget(Edit5);
  taille->addWidget(CheckBox2);
  // ligne_legendee takes a single widget, while this row's field is a layout holding the size and
  // the bold box. Its label and buddy are therefore set by hand.
  auto* libelle_taille = new QLabel;
  legendes_.etiquette(libelle_taille, texte::pip_taille);
  libelle_taille->setBuddy(Edit5);
  f->addRow(libelle_taille, taille);
  Edit6 = boite("Edit6", 400);
  Edit7 = boite("Edit7", 400);
  ligne_legendee(f, texte::pip_cations, Edit6, legendes_);
  ligne_legendee(f, texte::pip_anions, Edit7, legendes_);
  Titre2_CheckBox1 = case_("Titre2_CheckBox1", texte::pip_titre2, legendes_);
  Titre2_Edit3 = boite("Titre2_Edit3", 400);
  f->addRow(Titre2_CheckBox1, Titre2_Edit3);
  CheckBox3 = case_("CheckBox3", texte::pip_masquer, legendes_);
  f->addRow(CheckBox3);
  Edit11 = boite("Edit11");
  Edit12 = boite("Edit12");
  ligne_legendee(f, texte::pip_hauteur_ions, Edit11, legendes_);
  ligne_legendee(f, texte::pip_hauteur_graduations, Edit12, legendes_);
  return b;
}

QWidget* TForm3::creer_etiquettes() {
  auto* b = new QGroupBox;
  auto* l = new QVBoxLayout(b);
  l->setContentsMargins(4, 2, 4, 2);
  l->addWidget(boite_radio("RadioGroup2", items_sigle_piper(), 3, RadioGroup2, legendes_, texte::pip_sigle,
                           texte::pip_sigles));
  auto* f = formulaire();
  l->addLayout(f);
  Edit1 = boite("Edit1");
  Edit13 = boite("Edit13");
  ligne_legendee(f, texte::pip_hauteur, Edit1, legendes_);
  ligne_legendee(f, texte::pip_angle, Edit13, legendes_);
  CheckBox4 = case_("CheckBox4", texte::pip_transparent, legendes_);
  f->addRow(CheckBox4);
  CheckBox5 = case_("CheckBox5", texte::pip_couleur_etiquettes, legendes_);
  coul_font_Panel3 = new QPushButton;
  coul_font_Panel3->setObjectName("coul_font_Panel3");
  coul_font_Panel3->setFixedSize(40, 18);
  f->addRow(CheckBox5, coul_font_Panel3);
  Legende_CheckBox1 = case_("Legende_CheckBox1", texte::pip_legende, legendes_);
  f->addRow(Legende_CheckBox1);
  Edit10 = boite("Edit10");
  ligne_legendee(f, texte::pip_interligne, Edit10, legendes_);
  // The legend's origin is set by dragging the legend.
  Edit8 = boite("Edit8");
  Edit9 = boite("Edit9");
  // Hidden, yet still bound: souris_relachee writes the dropped position here, and the validation
  // reads it into `legende_x` and `legende_y`.
  Edit8->hide();
  Edit9->hide();
  l->addWidget(Edit8);
  l->addWidget(Edit9);
  connect(coul_font_Panel3, &QPushButton::clicked, this, [this] {
    // An empty optional means no colour was chosen, and nothing changes. Otherwise the redraw
    // comes last, so that it uses the colour just stored in the settings.
    if (auto c = choisir_couleur(reglages().couleur_police)) {
      reglages().couleur_police = *c;
      peindre_pastille(coul_font_Panel3, *c);
      redessiner_si_valide();
    }
  });
  return b;
}

QWidget* TForm3::creer_cercles() {
  auto* b = new QGroupBox;
  auto* f = formulaire();
  b->setLayout(f);
  f->setContentsMargins(4, 2, 4, 2);
  cercles_CheckBox1 = case_("cercles_CheckBox1", texte::pip_cercles, legendes_);
  f->addRow(cercles_CheckBox1);
  Edit3 = boite("Edit3");
  Edit4 = boite("Edit4");
  // This caption is a literal outside `legendes_`, so it stays the same in every language.
  auto* libelle_tds = new QLabel("TDS x");
  libelle_tds->setBuddy(Edit3);
  f->addRow(libelle_tds, Edit3);
  ligne_legendee(f, texte::pip_epaisseur, Edit4, legendes_);
  CheckBox_aire = case_("CheckBox_aire", texte::pip_aire, legendes_);
  f->addRow(CheckBox_aire);
  CheckBox1 = case_("CheckBox1", texte::pip_couleur_groupe, legendes_);
  coul_croix_Panel3 = new QPushButton;
  coul_croix_Panel3->setObjectName("coul_croix_Panel3");
  coul_croix_Panel3->setFixedSize(40, 18);
  f->addRow(CheckBox1, coul_croix_Panel3);
  connect(coul_croix_Panel3, &QPushButton::clicked, this, [this] {
    if (auto c = choisir_couleur(reglages().couleur_croix)) {
      reglages().couleur_croix = *c;
      peindre_pastille(coul_croix_Panel3, *c);
      redessiner_si_valide();
    }
  });
  return b;
}

QWidget* TForm3::creer_boutons() {
  auto* w = new QWidget;
  auto* g = new QVBoxLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  // The buttons made here refuse the focus: clicking one leaves the cursor in the box being edited
  // and does not by itself trigger that box's editingFinished.
  auto bouton = [this](const char* nom, int legende, bool cochable = false) {
    auto* b = new QPushButton;
    b->setObjectName(nom);
    b->setCheckable(cochable);
    b->setFocusPolicy(Qt::NoFocus);
    legendes_.bouton(b, legende);
    return b;
  };
  Valider = bouton("Valider", texte::pip_valider);
  Tableau = creer_bouton_tableau(QString());
  legendes_.bouton(Tableau, texte::pip_tableau);
  Button7 = bouton("Button7", texte::pip_tableau_a_cote);
  Options_groupes = bouton("Options_groupes", texte::pip_options_groupes);
  SpeedButton1 = bouton("SpeedButton1", texte::pip_deplacement_dessin, true);
  SpeedButton2 = bouton("SpeedButton2", texte::pip_legende, true);
  SpeedButton3 = bouton("SpeedButton3", texte::pip_deplacement_etiquettes, true);
  SpeedButton4 = bouton("SpeedButton4", texte::pip_etiquettes_sur_point);
  SpeedButton_lot = bouton("SpeedButton_lot", texte::pip_affectation_lot, true);
  // Has to agree with the initial value of `mode_souris_`, since fixer_mode_souris is not called
  // here.
  SpeedButton1->setChecked(true);
  // Short captions side by side, long ones on a row of their own: the panel
  // keeps its width in every language.
  auto* haut = new QHBoxLayout;
  haut->addWidget(Valider);
  haut->addWidget(Tableau);
  haut->addWidget(Button7);
  g->addLayout(haut);
  g->addWidget(Options_groupes);
  auto* modes = new QHBoxLayout;
  modes->addWidget(SpeedButton1);
  modes->addWidget(SpeedButton2);
  g->addLayout(modes);
  for (QPushButton* b : {SpeedButton3, SpeedButton4, SpeedButton_lot}) g->addWidget(b);
  // The ids are the ModeSouris values, so a click converts straight back to a mode: SpeedButton3
  // gives 2, which is `etiquettes`. SpeedButton4 stays out because it performs an action and
  // selects no mode. When fixer_mode_souris checks a button from code, idClicked is not emitted,
  // so the two do not call each other in a loop.
  auto* exclusifs = new QButtonGroup(w);
  exclusifs->setExclusive(true);
  exclusifs->addButton(SpeedButton1, static_cast<int>(ModeSouris::dessin));
  exclusifs->addButton(SpeedButton2, static_cast<int>(ModeSouris::legende));
  exclusifs->addButton(SpeedButton3, static_cast<int>(ModeSouris::etiquettes));
  exclusifs->addButton(SpeedButton_lot, static_cast<int>(ModeSouris::lot));
  connect(exclusifs, &QButtonGroup::idClicked, this,
          [this](int id) { fixer_mode_souris(static_cast<ModeSouris>(id)); });
  connect(Valider, &QPushButton::clicked, this, [this] { valider(); });
  connect(Button7, &QPushButton::clicked, this, [this] { tableau_a_cote(); });
  connect(Options_groupes, &QPushButton::clicked, this, [this] { basculer_options(); });
  connect(SpeedButton4, &QPushButton::clicked, this, [this] { effacer_etiquettes_confirme(); });
  return w;
}

void TForm3::lier_controles() {
  using R = ReglagesPiper;
  // One list serves both directions: remplir_controles shows the settings through it and
  // lire_controles reads them back. A control missing from it would neither show nor change its
  // setting by this route.
  Liaisons<R>& l = liaisons_;
  l.liste(Choix, &R::mode);
  l.choix(RadioGroup3_cations, &R::choix_cations);
  l.choix(RadioGroup4_anions, &R::choix_anions);
  l.coche(CheckBox_no3, &R::sans_no3);
  l.choix(RadioGroup1, &R::couleur);
  l.coche(Titre_CheckBox1, &R::titre);
  l.texte(Edit2, &R::texte_titre);
  l.entier(Edit5, &R::taille_titre);
  l.coche(CheckBox2, &R::gras);
  l.texte(Edit6, &R::texte_cations);
  l.texte(Edit7, &R::texte_anions);
  l.coche(Titre2_CheckBox1, &R::titre2);
  l.texte(Titre2_Edit3, &R::texte_titre2);
  l.coche(CheckBox3, &R::masquer_noms);
  l.entier(Edit11, &R::taille_noms);
  l.entier(Edit12, &R::taille_echelle);
  l.choix(RadioGroup2, &R::sigle);
  l.entier(Edit1, &R::taille_etiquette);
  l.entier(Edit13, &R::angle_etiquette);
  l.coche(CheckBox4, &R::etiquette_transparente);
  l.coche(CheckBox5, &R::couleur_ecriture);
  l.couleur(coul_font_Panel3, &R::couleur_police);
  l.coche(Legende_CheckBox1, &R::legende);
  l.entier(Edit10, &R::taille_legende);
  l.entier(Edit8, &R::legende_x);
  l.entier(Edit9, &R::legende_y);
  l.coche(cercles_CheckBox1, &R::cercles);
  l.nombre(Edit3, &R::facteur_tds);
  l.entier(Edit4, &R::epaisseur_cercle);
  l.coche(CheckBox_aire, &R::aire);
  l.coche(CheckBox1, &R::couleur_groupe);
  l.couleur(coul_croix_Panel3, &R::couleur_croix);
  l.coche(Exemple_CheckBox1, &R::exemple_avant);
  l.coche(Exemple_CheckBox2, &R::exemple_apres);
  l.libelle(Button8, &R::fonte);
}

void TForm3::remplir_controles() {
  liaisons_.remplir(reglages());
  Panel_ternaire->remplir(reglages());
}

bool TForm3::lire_controles(std::string* erreur) {
  // A box that cannot be read ends the reading before the ternary panel, which is then not
  // consulted. `erreur` may be null when the message is not wanted, as in redessiner_si_valide.
  if (!liaisons_.lire(reglages(), erreur)) return false;
  Panel_ternaire->lire(reglages());
  return true;
}

// Takes the four text boxes directly instead of calling lire_controles, so an invalid number in
// another box cannot keep the texts from being saved. The other settings are passed on with the
// values they already hold.
void TForm3::textes_vers_document() {
  ReglagesPiper& r = reglages();
  r.texte_titre = ss(Edit2->text());
  r.texte_titre2 = ss(Titre2_Edit3->text());
  r.texte_cations = ss(Edit6->text());
  r.texte_anions = ss(Edit7->text());
  ecrire_reglages_piper(r, *liens_.doc);
}

bool TForm3::valider() {
  if (!FenetreDiagramme::valider()) return false;
  // A successful validation draws a new image without the triangle. If the old row were kept,
  // surligner_analyse would draw that triangle again while meaning to remove it. On failure the
  // image is unchanged, and so is `triangle_`.
  triangle_ = 0;
  return true;
}

// While hidden, the window just brings its settings up to date; the null pointer drops the error
// text.
void TForm3::redessiner_si_valide() {
  if (isVisible())
    valider();
  else
    lire_controles(nullptr);
}

void TForm3::choix_sommets_change() {
  // checkedId is -1 when no button is checked; max turns that into 0, the first choice.
  const std::string t =
      titre_selon_choix(ss(Edit2->text()), std::max(0, RadioGroup3_cations->checkedId()),
                        std::max(0, RadioGroup4_anions->checkedId()));
  // setText emits no editingFinished, so the new title has to be saved by an explicit call.
  Edit2->setText(qs(t));
  textes_vers_document();
  redessiner_si_valide();
}

void TForm3::mode_change() {
  // "sans échelle" belongs to the ternary panel: cleared by any other mode.
  const bool ternaire = Choix->currentIndex() == static_cast<int>(ModePiper::ternaire);
  if (!ternaire) {
    // Setting and check box are cleared together, so that a later reading of the panel does not
    // bring the old tick back.
    reglages().ternaire.sans_echelle = false;
    Panel_ternaire->tiret_CheckBox6->setChecked(false);
  }
  entrer_ternaire(ternaire);
  if (Choix->currentIndex() == static_cast<int>(ModePiper::cations) && services_.messages) {
    // Choosing the cations mode replaces whatever Edit6 holds with message 348. The text is saved
    // here because setText does not trigger the box's own saving.
    Edit6->setText(qs(services_.messages->message(348)));
    textes_vers_document();
  }
  redessiner_si_valide();
}

void TForm3::recharger_document() {
  FenetreDiagramme::recharger_document();
  // Palette and styles are brought up to date before the grid reloads, so that it shows those of
  // the document just read.
  palette_ = palette_piper(*liens_.doc);
  completer_styles_vides(liens_.doc->piper_styles);
  StringGrid2->recharger();
}

void TForm3::activer() {
  // Only "Titre 2" comes from the main window: the other boxes may still hold
  // the texts of a file read since (the activation can come after the read).
  if (liens_.titre_principal) {
    const std::string titre2 = liens_.titre_principal();
    // The title goes to the box, the settings and the document so that the three agree. setText
    // emits no editingFinished, so it is not sent back to the main window.
    Titre2_Edit3->setText(qs(titre2));
    reglages().texte_titre2 = titre2;
    liens_.doc->piper_titre2 = titre2;
  }
  // Batch assignment does not survive an activation: the mouse mode, the dialog's flag and the
  // painted zone are reset together. The other mouse modes are kept.
  if (mode_souris_ == ModeSouris::lot) fixer_mode_souris(ModeSouris::dessin);
  if (liens_.groupe) liens_.groupe->choix.lot = false;
  pinceau_.effacer();
  if (services_.messages) Panel_ternaire->appliquer_langue(*services_.messages);
  suivre_table();
}

void TForm3::suivre_table() {
  VueTable* vue = liens_.principale ? liens_.principale->findChild<VueTable*>() : nullptr;
  QItemSelectionModel* s = vue ? vue->selectionModel() : nullptr;
  // Called at each activation, this would otherwise connect the same model again, and one row
  // change would then run surligner_analyse several times.
  if (!s || s == selection_suivie_) return;
  selection_suivie_ = s;
  // Model row k is analysis k + 1.
  connect(s, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    // An invalid index gives 0, which makes surligner_analyse remove the triangle without drawing
    // another.
    if (isVisible()) surligner_analyse(i.isValid() ? i.row() + 1 : 0);
  });
}

int TForm3::ligne_de_la_table() const {
  VueTable* vue = liens_.principale ? liens_.principale->findChild<VueTable*>() : nullptr;
  const QModelIndex i = vue ? vue->currentIndex() : QModelIndex();
  return i.isValid() ? i.row() + 1 : 0;
}

void TForm3::table_editee() {
  // The table shows its change at once; the diagram follows once the person
  // pauses, drawn once for a run of edits.
  if (!redessin_) {
    redessin_ = new QTimer(this);
    redessin_->setSingleShot(true);
    redessin_->setInterval(delai_redessin_ms);
    connect(redessin_, &QTimer::timeout, this, [this] {
      // The redraw wipes the triangle, so the current analysis is marked again after it. If a box
      // cannot be read, the old image keeps its mark.
      if (isVisible() && valider()) surligner_analyse(ligne_de_la_table());
    });
  }
  // Starting a running timer restarts its delay: edits at 0, 150 and 300 ms lead to one redraw, at
  // 500 ms.
  redessin_->start();
}

void TForm3::tableau_a_cote() {
  QScreen* e = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!e) return;
  const QRect r = e->availableGeometry();
  // On a screen 1920 pixels wide the diagram gets 1280 and the table 640, starting at x = 1280.
  // Integer division can leave a pixel unused: a width of 1000 gives 666 and 333.
  setGeometry(r.x(), r.y(), r.width() * 2 / 3, r.height());
  if (liens_.principale)
    liens_.principale->setGeometry(r.x() + r.width() * 2 / 3, r.y(), r.width() / 3, r.height());
  if (liens_.groupe) liens_.groupe->move(mapToGlobal(Panel_reglages->pos()));
  if (rendre_la_table) rendre_la_table();
  surligner_analyse(ligne_de_la_table());
}

void TForm3::basculer_options() {
  large_ = !large_;
  // Equal minimum and maximum fix the panel at 500 pixels. On the way back the maximum is lifted
  // as well, or the panel could not grow past 500.
  Panel_reglages->setMinimumWidth(large_ ? 500 : largeur_reglages);
  Panel_reglages->setMaximumWidth(large_ ? 500 : QWIDGETSIZE_MAX);
}

void TForm3::effacer_etiquettes_confirme() {
  const std::string question =
      services_.messages ? services_.messages->message(752) : std::string();
  // An answer other than 'O' leaves the labels where they are.
  if (services_.ui && services_.ui->message_choix("", "ON", question) != 'O') return;
  effacer_etiquettes(*liens_.doc);
  valider();
}

}  // namespace ionaris
