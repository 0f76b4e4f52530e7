// TForm8: the Korjinski window's controls and their binding to the settings.
#include "gui/korjinski.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/fichiers/korjinski_fichier.h"
#include "diagrams/dessin_commun.h"
#include "gui/ModeleGrille.h"
#include "gui/choisir_fonte.h"
#include "gui/panneau_reglages.h"
#include "gui/textes_korjinski.h"

namespace ionaris {

namespace tk = texte_korjinski;

namespace {

// Made without a parent: the layout that takes the field gives it its owner, so each field made
// here must end up in a layout.
QLineEdit* boite(const char* nom, int largeur = 48) {
  auto* e = new QLineEdit;
  e->setObjectName(nom);
  e->setMaximumWidth(largeur);
  return e;
}

// Without focus, a click on a button leaves the cursor in the field being edited, and the keyboard
// never lands on the button.
QPushButton* bouton(const char* nom, const QString& texte = {}) {
  auto* b = new QPushButton(texte);
  b->setObjectName(nom);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// The position in the list is the quantity itself: remplir_controles casts the stored quantity to
// an index and lire_controles turns the index back, so the items must keep the order of the
// enumeration.
QComboBox* liste_quantites(const char* nom) {
  auto* c = new QComboBox;
  c->setObjectName(nom);
  for (const auto& q : items_quantites()) c->addItem(qs(q));
  return c;
}

// A view does not own its model, so the caller must give the model a parent of its own; creer_axes
// uses the window.
QTableView* grille(const char* nom, ModeleGrille* modele) {
  auto* v = new QTableView;
  v->setObjectName(nom);
  v->setModel(modele);
  v->verticalHeader()->setDefaultSectionSize(18);
  v->horizontalHeader()->setStyleSheet("QHeaderView::section { background-color: yellow; }");
  return v;
}

}  // namespace

// liens_ is declared before liaisons_ in the class, so the separator is read from the stored links
// once the parameter has been moved into them.
TForm8::TForm8(ServicesDiagramme services, LiensKorjinski liens, QWidget* parent)
    : FenetreDiagramme("Korj", std::move(services), parent),
      liens_(std::move(liens)),
      liaisons_(liens_.sep) {
  setObjectName("TForm8");
  debut_titre = "Korjinski  ";
  setWindowTitle("Korjinski");
  lier_diagramme(*diagramme_fiche("Korj"), *liens_.doc, *liens_.ions, liens_.sep);
  // These three choices are plain members, so another function can be put in place of each dialog.
  // For the two file choices an empty name means cancelled, and the callers stop there.
  choisir_couleur = [this](Couleur depart) { return couleur_du_dialogue(this, depart); };
  const QString filtre = "Fichier korjinski (kor*.txt);;" + qs(texte(682)) + " (*)";
  fichier_a_ouvrir = [this, filtre](const std::string& titre, const std::string& dossier) {
    return ss(QFileDialog::getOpenFileName(this, qs(titre), qs(dossier), filtre));
  };
  fichier_a_ecrire = [this, filtre](const std::string& titre, const std::string& dossier) {
    return ss(QFileDialog::getSaveFileName(this, qs(titre), qs(dossier + "/" + nom_table_propose), filtre));
  };
  init_fenetre_graphe();
  // The cast is unchecked: it relies on init_fenetre_graphe having built the command panel with a
  // vertical layout. The settings go in at index 0, above what the panel already holds, and take
  // the stretch.
  auto* colonne = static_cast<QVBoxLayout*>(panneau_commandes()->layout());
  colonne->insertWidget(0, creer_reglages(), 1);
  // The bindings take the control pointers as they are now, so creer_reglages must have run. The
  // axes, the temperature and the resolution are not bound; remplir_controles and lire_controles
  // carry them by hand.
  liaisons_.texte(Edit_titre_x, &ReglagesKorjinski::titre_x);
  liaisons_.texte(Edit_titre_y, &ReglagesKorjinski::titre_y);
  liaisons_.texte(Edit_z, &ReglagesKorjinski::valeur_z);
  liaisons_.texte(Edit_increment, &ReglagesKorjinski::increment_z);
  liaisons_.texte(Edit_titre, &ReglagesKorjinski::titre);
  liaisons_.libelle(Button_fonte, &ReglagesKorjinski::fonte);
  liaisons_.entier(Edit_taille_noms, &ReglagesKorjinski::taille_noms);
  liaisons_.entier(Edit_taille, &ReglagesKorjinski::taille_etiquettes);
  liaisons_.couleur(Panel_couleur, &ReglagesKorjinski::couleur_etiquettes);
  liaisons_.choix(RadioGroup_afficher, &ReglagesKorjinski::afficher);
  recharger_document();
  // Gives the captions their first text, and needs all the controls: it uses most of their
  // pointers without a test.
  appliquer_langue();
}

TForm8::~TForm8() = default;

// Builds the panel from top to bottom. The shared connections come last because they copy the
// pointers, which stay null until creer_axes and creer_textes have filled them.
QWidget* TForm8::creer_reglages() {
  QVBoxLayout* l = nullptr;
  QScrollArea* defile = panneau_reglages(l, 330);
  l->addWidget(creer_boutons());
  Label_souris = new QLabel;
  Label_souris->setObjectName("Label_souris");
  Label_mesure = new QLabel;
  Label_mesure->setObjectName("Label_mesure");
  Label_mesure->setTextInteractionFlags(Qt::TextSelectableByMouse);
  l->addWidget(Label_souris);
  l->addWidget(Label_mesure);
  l->addWidget(creer_axes());
  l->addWidget(creer_textes());
  l->addWidget(creer_mineraux(), 1);
  Memo_aide = new QPlainTextEdit;
  Memo_aide->setObjectName("Memo_aide");
  Memo_aide->setReadOnly(true);
  Memo_aide->setMaximumHeight(110);
  Memo_aide->hide();
  l->addWidget(Memo_aide);
  for (QLineEdit* e : {Edit_z, Edit_resolution, Edit_titre, Edit_titre_x, Edit_titre_y,
                       Edit_taille_noms, Edit_taille, Edit_increment})
    connect(e, &QLineEdit::returnPressed, this, [this] { valider(); });
  // idClicked comes from the user's clicks and not from setChecked, so filling the controls from
  // the settings does not start a drawing.
  for (QButtonGroup* g : {RadioGroup_temperature, RadioGroup_afficher})
    connect(g, &QButtonGroup::idClicked, this, [this] { redessiner(); });
  return defile;
}

QWidget* TForm8::creer_boutons() {
  auto* b = new QWidget;
  auto* g = new QGridLayout(b);
  g->setContentsMargins(0, 0, 0, 0);
  Valider = bouton("Valider");
  Valider->setToolTip("[F4]");
  Tableau = creer_bouton_tableau("Tableau");
  Quitter = bouton("Quitter");
  Aide = bouton("Aide");
  g->addWidget(Valider, 0, 0);
  g->addWidget(Tableau, 0, 1);
  g->addWidget(Quitter, 0, 2);
  g->addWidget(Aide, 0, 3);
  // The index of an arrow is cast to SensKorjinski, so both arrays must follow the order of that
  // enumeration: the third arrow, i = 2, moves up.
  const char* noms[4] = {"fleche_gauche", "fleche_droite", "fleche_haut", "fleche_bas"};
  const char* signes[4] = {"◀", "▶", "▲", "▼"};
  for (int i = 0; i < 4; ++i) {
    fleches[i] = bouton(noms[i], signes[i]);
    g->addWidget(fleches[i], 1, i);
    connect(fleches[i], &QPushButton::clicked, this,
            [this, i] { deplacer(static_cast<SensKorjinski>(i)); });
  }
  connect(Valider, &QPushButton::clicked, this, [this] { valider(); });
  connect(Quitter, &QPushButton::clicked, this, [this] {
    // Does nothing as long as no quit function has been given to the window.
    if (quitter_programme) quitter_programme();
  });
  connect(Aide, &QPushButton::clicked, this, [this] {
    // The text is set again at each click because souris_deplacee writes other messages into the
    // memo while it is hidden; this also picks up the current language.
    Memo_aide->setPlainText(qs(texte(tk::aide_stabilite)));
    Memo_aide->setVisible(!Memo_aide->isVisible());
  });
  return b;
}

// The captions are not written here: legendes_ keeps a setter and a message number for each, and
// appliquer_langue runs them. The setters hold bare pointers to widgets that live as long as the
// window.
QWidget* TForm8::creer_axes() {
  auto* b = new QGroupBox;
  b->setObjectName("Axes");
  legendes_.emplace_back([b](const QString& t) { b->setTitle(t); }, tk::axes);
  auto* f = new QFormLayout(b);
  f->setContentsMargins(4, 2, 4, 2);
  ComboBox_x = liste_quantites("ComboBox_x");
  ComboBox_y = liste_quantites("ComboBox_y");
  ComboBox_z = liste_quantites("ComboBox_z");
  Edit_titre_x = boite("Edit_titre_x", 140);
  Edit_titre_y = boite("Edit_titre_y", 140);
  auto rangee = [](QWidget* a, QWidget* c) {
    auto* h = new QHBoxLayout;
    h->addWidget(a);
    h->addWidget(c);
    return h;
  };
  auto* lx = new QLabel;
  auto* ly = new QLabel;
  auto* lz = new QLabel;
  legendes_.emplace_back([lx](const QString& t) { lx->setText(t); }, tk::axe_x);
  legendes_.emplace_back([ly](const QString& t) { ly->setText(t); }, tk::axe_y);
  legendes_.emplace_back([lz](const QString& t) { lz->setText(t); }, tk::axe_z);
  f->addRow(lx, rangee(ComboBox_x, Edit_titre_x));
  f->addRow(ly, rangee(ComboBox_y, Edit_titre_y));
  Edit_z = boite("Edit_z");
  Edit_increment = boite("Edit_increment");
  Button_plus = bouton("Button_plus", "+");
  Button_moins = bouton("Button_moins", "-");
  auto* z = new QHBoxLayout;
  z->addWidget(ComboBox_z);
  z->addWidget(Edit_z);
  z->addWidget(Button_plus);
  z->addWidget(Button_moins);
  z->addWidget(Edit_increment);
  f->addRow(lz, z);
  modele_axes_ = new ModeleGrille(reglages().grille_axes, this);
  modele_axes_->modifiable = true;
  StringGrid_axes = grille("StringGrid_axes", modele_axes_);
  StringGrid_axes->verticalHeader()->hide();
  // Comes to 80 pixels and goes with the 18-pixel rows set in grille; a change of row height there
  // calls for a new height here.
  StringGrid_axes->setFixedHeight(4 * 19 + 4);
  // Column 0 gets 22 pixels, columns 1 to 3 get 48 and columns 4 and 5 get 62, which makes 290 in
  // all.
  for (int c = 0; c < 6; ++c) StringGrid_axes->setColumnWidth(c, c == 0 ? 22 : c < 4 ? 48 : 62);
  f->addRow(StringGrid_axes);
  auto* temperatures = new QGroupBox;
  temperatures->setObjectName("RadioGroup_temperature");
  legendes_.emplace_back([temperatures](const QString& t) { temperatures->setTitle(t); }, tk::temperature);
  auto* lt = new QGridLayout(temperatures);
  lt->setContentsMargins(4, 0, 4, 0);
  RadioGroup_temperature = new QButtonGroup(temperatures);
  const auto& items = items_temperatures_korjinski();
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    auto* r = new QRadioButton(qs(items[static_cast<size_t>(i)]));
    // The button's id is its index in the list, and that id is what the settings store as the
    // temperature. Three buttons go on a row: i = 4 lands on row 1, column 1.
    RadioGroup_temperature->addButton(r, i);
    lt->addWidget(r, i / 3, i % 3);
  }
  f->addRow(temperatures);
  Edit_resolution = boite("Edit_resolution");
  auto* lr = new QLabel;
  legendes_.emplace_back([lr](const QString& t) { lr->setText(t); }, tk::resolution);
  f->addRow(lr, Edit_resolution);
  // activated is sent for a choice by the user and not for setCurrentIndex, so loading the
  // settings does not replace the stored axis titles with the names of the quantities.
  connect(ComboBox_x, &QComboBox::activated, this, [this] { choisir_axe(ComboBox_x, Edit_titre_x); });
  connect(ComboBox_y, &QComboBox::activated, this, [this] { choisir_axe(ComboBox_y, Edit_titre_y); });
  connect(ComboBox_z, &QComboBox::activated, this, [this] { redessiner(); });
  connect(Button_plus, &QPushButton::clicked, this, [this] {
    // The order matters. The typed value and increment are stored first, so that the step starts
    // from what is on the screen. The new value then goes back into the field before the drawing,
    // because traite_canvas reads the controls again and would otherwise restore the old one.
    stocker_controles();
    changer_z(reglages(), liens_.sep, +1);
    Edit_z->setText(qs(reglages().valeur_z));
    redessiner();
  });
  connect(Button_moins, &QPushButton::clicked, this, [this] {
    stocker_controles();
    changer_z(reglages(), liens_.sep, -1);
    Edit_z->setText(qs(reglages().valeur_z));
    redessiner();
  });
  return b;
}

QWidget* TForm8::creer_textes() {
  auto* b = new QGroupBox;
  auto* f = new QFormLayout(b);
  f->setContentsMargins(4, 2, 4, 2);
  Edit_titre = boite("Edit_titre", 240);
  auto* lt = new QLabel;
  legendes_.emplace_back([lt](const QString& t) { lt->setText(t); }, tk::titre);
  f->addRow(lt, Edit_titre);
  Button_fonte = bouton("Button_fonte");
  Edit_taille_noms = boite("Edit_taille_noms", 36);
  auto* ln = new QLabel;
  legendes_.emplace_back([ln](const QString& t) { ln->setText(t); }, tk::taille_noms);
  auto* h = new QHBoxLayout;
  h->addWidget(Button_fonte);
  h->addWidget(ln);
  h->addWidget(Edit_taille_noms);
  f->addRow(h);
  auto* afficher = new QGroupBox;
  afficher->setObjectName("RadioGroup_afficher");
  legendes_.emplace_back([afficher](const QString& t) { afficher->setTitle(t); }, tk::afficher);
  auto* la = new QHBoxLayout(afficher);
  la->setContentsMargins(4, 0, 4, 0);
  RadioGroup_afficher = new QButtonGroup(afficher);
  for (int i = 0; i < 5; ++i) {
    auto* r = new QRadioButton;
    RadioGroup_afficher->addButton(r, i);
    la->addWidget(r);
    // The group's title is message tk::afficher and the five choices follow it in the catalogue:
    // id 0 takes tk::afficher + 1, id 4 takes tk::afficher + 5.
    legendes_.emplace_back([r](const QString& t) { r->setText(t); }, tk::afficher + 1 + i);
  }
  f->addRow(afficher);
  Edit_taille = boite("Edit_taille", 36);
  Panel_couleur = bouton("Panel_couleur");
  Panel_couleur->setFixedSize(40, 18);
  auto* le = new QLabel;
  auto* lc = new QLabel;
  legendes_.emplace_back([le](const QString& t) { le->setText(t); }, tk::taille_etiquettes);
  legendes_.emplace_back([lc](const QString& t) { lc->setText(t); }, tk::couleur_etiquettes);
  auto* e = new QHBoxLayout;
  e->addWidget(le);
  e->addWidget(Edit_taille);
  e->addWidget(lc);
  e->addWidget(Panel_couleur);
  f->addRow(e);
  connect(Button_fonte, &QPushButton::clicked, this, [this] {
    // The font is not stored here: the binding made in the constructor ties this button's label to
    // the setting. A cancelled choice draws nothing.
    if (choisir_fonte(Button_fonte)) redessiner();
  });
  connect(Panel_couleur, &QPushButton::clicked, this, [this] {
    // An empty result leaves the colour alone. Otherwise the setting and its swatch change
    // together, before the drawing, so that they agree when the controls are read.
    if (auto c = choisir_couleur(reglages().couleur_etiquettes)) {
      reglages().couleur_etiquettes = *c;
      peindre_pastille(Panel_couleur, *c);
      redessiner();
    }
  });
  return b;
}

// Can run any number of times: it replaces texts and leaves the selections and the settings as
// they are.
void TForm8::appliquer_langue() {
  FenetreDiagramme::appliquer_langue();
  for (const auto& [poser, n] : legendes_) poser(qs(texte(n)));
  // The quantities keep their notation in every language; the lists show the catalogue's.
  for (QComboBox* c : {ComboBox_x, ComboBox_y, ComboBox_z})
    for (int i = 0; i < c->count() && services_.messages && services_.messages->taille() > tk::mini; ++i)
      c->setItemText(i, qs(texte(tk::quantites + i)));
  const std::pair<QPushButton*, int> boutons[] = {
      {Valider, tk::valider}, {Tableau, tk::tableau},     {Quitter, tk::quitter},
      {Aide, tk::aide},       {Enregistrer, tk::enregistrer}, {Charger, tk::charger}};
  for (const auto& [b, n] : boutons) b->setText(qs(texte(n)));
  // This class keeps no pointer to these buttons, so they are found by object name; one that does
  // not exist is passed over.
  const std::pair<const char*, int> communs[] = {{"Imprimer", tk::imprimer},
                                                 {"Presse_papier", tk::presse_papier},
                                                 {"Enregistrer_image", tk::enregistrer_image}};
  for (const auto& [nom, n] : communs)
    if (auto* b = findChild<QPushButton*>(nom)) b->setText(qs(texte(n)));
  StringGrid_mineraux->setToolTip(qs(texte(1086) + "\n" + texte(1084) + " " + texte(1085) + "\n" +
                                     texte(1087) + "\n" + texte(1088) + "\n" + texte(1089)));
  StringGrid_mineraux->horizontalHeader()->setToolTip(qs(texte(1083)));
  image_widget()->setToolTip(qs(texte(tk::clic_droit)));
}

// Runs at each showing and not just the first, so a page size changed in the meantime is dropped
// and the captions follow the current catalogue. A base size of 500 gives 420.
void TForm8::showEvent(QShowEvent* e) {
  FenetreDiagramme::showEvent(e);
  // Opened from the main window: the page back to its base size, the image 42/50 of it.
  page().PageWidth = page().BaseWidth / 50 * 42;
  page().PageHeight = page().BaseHeight / 50 * 42;
  appliquer_langue();
}

// The quantity's name, as the list shows it, replaces the axis title, even one typed by hand. The
// title must be in its field before the drawing, which reads it from there.
void TForm8::choisir_axe(QComboBox* liste, QLineEdit* titre) {
  titre->setText(liste->currentText());
  redessiner();
}

// Takes the same path as the Valider button, Return and F4, so a change made by any control ends
// in the same validation.
void TForm8::redessiner() { valider(); }

void TForm8::deplacer(SensKorjinski s) {
  // The move starts from the settings, so what is typed must be read into them first. Unreadable
  // input cancels the move, and the null pointer means no error text is asked for.
  if (!lire_controles(nullptr)) return;
  // The clicked signal does not carry the modifier keys, so Ctrl is read from the keyboard state.
  const bool ctrl = QGuiApplication::keyboardModifiers() & Qt::ControlModifier;
  // The qualified name is needed: inside the class, the method of the same name hides the free
  // function.
  ionaris::deplacer(reglages(), liens_.sep, s, ctrl);
  modele_axes_->rafraichir();
  redessiner();
}

// The counterpart of lire_controles: a setting added to one by hand must be added to the other, or
// it will be shown without being read, or read without being shown.
void TForm8::remplir_controles() {
  ReglagesKorjinski& r = reglages();
  liaisons_.remplir(r);
  ComboBox_x->setCurrentIndex(static_cast<int>(r.axes.x));
  ComboBox_y->setCurrentIndex(static_cast<int>(r.axes.y));
  ComboBox_z->setCurrentIndex(static_cast<int>(r.axes.z));
  // An id without a button gives null, and the radio button checked before then stays checked.
  if (QAbstractButton* b = RadioGroup_temperature->button(r.axes.temperature)) b->setChecked(true);
  Edit_resolution->setText(QString::number(r.resolution));
  modele_axes_->fixer_grille(r.grille_axes);
  modele_mineraux_->fixer_grille(r.mineraux.grille);
}

// The resolution is parsed first but stored only once the bound fields have been read too, so a
// failure in either leaves the resolution, axes and temperature as they were.
bool TForm8::lire_controles(std::string* erreur) {
  ReglagesKorjinski& r = reglages();
  const auto resolution = lire_resolution(ss(Edit_resolution->text()), services_.messages, erreur);
  if (!resolution) return false;
  if (!liaisons_.lire(r, erreur)) return false;
  r.resolution = *resolution;
  r.axes.x = quantite(ComboBox_x->currentIndex());
  r.axes.y = quantite(ComboBox_y->currentIndex());
  r.axes.z = quantite(ComboBox_z->currentIndex());
  // checkedId is -1 when no button is checked; the first temperature, 0, is used then.
  r.axes.temperature = std::max(0, RadioGroup_temperature->checkedId());
  return true;
}

void TForm8::graphe(char mode) { FenetreDiagramme::graphe(mode); }

// Each drawing reads the controls again, whatever the mode, so the picture follows what the window
// shows and not what was last validated.
void TForm8::traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  std::string erreur;
  if (!lire_controles(&erreur)) {
    if (services_.ui) services_.ui->information(erreur);
    // With unreadable controls the canvas still gets its usual start, but no diagram is drawn and
    // the axis grid keeps its values.
    debut_traite_canvas(canvas, page(), mode, largeur, hauteur, true);
    return;
  }
  ReglagesKorjinski& r = reglages();
  const ContexteDessin c{liens_.doc, liens_.ions, nullptr, services_.messages, liens_.sep};
  const ResultatKorjinski res = traite_canvas_korjinski(c, r, page(), mode, canvas, largeur, hauteur);
  // The extremes found by the drawing go into the settings' grid first; the model is refreshed
  // afterwards so that the table shows them.
  ecrire_lu(r, res, liens_.sep);
  modele_axes_->rafraichir();
  // The unknown groups once per drawing on the screen, all of them in one message.
  if (mode != mode_ecran || !services_.ui || res.messages.empty()) return;
  std::string texte_inconnus;
  // The line break goes in front of each message but the first, so two messages give two lines
  // with no blank one around them.
  for (const std::string& m : res.messages) texte_inconnus += (texte_inconnus.empty() ? "" : "\n") + m;
  services_.ui->information(texte_inconnus);
}

void TForm8::keyPressEvent(QKeyEvent* e) {
  // F4 ends here and is not passed on; the other keys go to the base window.
  if (e->key() == Qt::Key_F4) {
    valider();
    return;
  }
  FenetreDiagramme::keyPressEvent(e);
}

}  // namespace ionaris
