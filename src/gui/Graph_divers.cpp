// TForm10: the Riverside/Wilcox window's controls and their binding to the settings.
#include "gui/Graph_divers.h"
#include "gui/panneau_reglages.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/base/MessageCatalogue.h"
#include "diagrams/Diag_piper.h"
#include "diagrams/palette_document.h"
#include "gui/GrilleStyles.h"
#include "gui/choisir_fonte.h"
#include "gui/groupe.h"
#include "gui/textes_divers.h"

namespace ionaris {

namespace tx = texte_divers;

namespace {

// Panel widths in pixels. "Options" or a press in the style grid selects the wide one, and
// valider() returns to the narrow one.
constexpr int largeur_etroite = 325, largeur_large = 500;

// `largeur` is a maximum, not a fixed width: number boxes keep the default 40, title boxes pass
// 400 and may shrink with the panel.
QLineEdit* boite(const char* nom, int largeur = 40) {
  auto* e = new QLineEdit;
  e->setObjectName(nom);
  e->setMaximumWidth(largeur);
  return e;
}

// The trailing underscore is needed because `case` is a C++ keyword. The caption is left empty
// until appliquer_langue() sets it.
QCheckBox* case_(const char* nom) {
  auto* c = new QCheckBox;
  c->setObjectName(nom);
  return c;
}

QPushButton* pastille(const char* nom) {
  auto* b = new QPushButton;
  b->setObjectName(nom);
  b->setFixedSize(40, 18);
  return b;
}

}  // namespace

// liaisons_ reads the separator from liens_ because the parameter `liens` has already been moved
// from, so liens_ must stay declared before liaisons_ in the class. The body's order matters too:
// the controls are created, then bound, then filled, then captioned.
TForm10::TForm10(ServicesDiagramme services, LiensDivers liens, QWidget* parent)
    : FenetreDiagramme("Riverside", std::move(services), parent),
      liens_(std::move(liens)),
      liaisons_(liens_.sep) {
  setObjectName("TForm10");
  debut_titre = "Riverside - Wilcox  ";
  setWindowTitle(qs(debut_titre));
  lier_diagramme(*diagramme_fiche("Riverside"), *liens_.doc, *liens_.ions, liens_.sep);
  // The Riverside/Wilcox style grid is the Piper one: the two stay equal by being one.
  grille_styles = &liens_.doc->piper_styles;
  // Must come before creer_reglages(), which hands palette_ to the style grid.
  palette_ = palette_piper(*liens_.doc);
  // The marker colour is set again at each call, so a colour left in pinceau_ by other use does
  // not reach the group zone.
  colorer_zone_groupe = [this](FenetreDiagramme& f, QPoint p) {
    pinceau_.couleur = couleur_reperage;
    pinceau_.peindre(f, p);
  };
  choisir_couleur = [this](Couleur depart) { return couleur_du_dialogue(this, depart); };
  init_fenetre_graphe();
  auto* colonne = static_cast<QVBoxLayout*>(panneau_commandes()->layout());
  colonne->insertWidget(0, creer_reglages(), 1);
  lier_controles();
  // Needs StringGrid2 and the bindings, so it follows both creation steps. Called from the
  // constructor, it runs this class's version even if a derived class overrides it.
  recharger_document();
  appliquer_langue();
}

TForm10::~TForm10() = default;

// Tells whether message n can replace a default text. Numbers up to and including taille() are
// accepted: with 300 messages, 300 passes and 301 does not. A text starting with "ww(" counts as
// unknown.
bool TForm10::texte_connu(int n) const {
  return services_.messages && n <= services_.messages->taille() && texte(n).rfind("ww(", 0) != 0;
}

// Builds the column from top to bottom, then connects the signals. The sections must be in
// `contenu` before the findChildren() loops run, since a check box or text box added later would
// not trigger a redraw by itself.
QWidget* TForm10::creer_reglages() {
  auto* defile = new QScrollArea;
  defile->setObjectName("Panel_reglages");
  defile->setWidgetResizable(true);
  Panel_reglages = defile;
  // elargir() writes to Panel_reglages, hence the assignment just before it.
  elargir(false);
  auto* contenu = new QWidget;
  auto* l = new QVBoxLayout(contenu);
  l->setContentsMargins(2, 2, 2, 2);
  l->setSpacing(2);
  l->addWidget(creer_boutons());
  l->addWidget(creer_choix());
  l->addWidget(creer_titres());
  l->addWidget(creer_lignes());
  l->addWidget(creer_etiquettes());
  l->addWidget(creer_qualificatifs());
  // The grid is given the document's Piper styles, the same ones grille_styles points to. The
  // interaction and catalogue services are dereferenced here, so both must be set.
  StringGrid2 = new GrilleStyles(liens_.doc->piper_styles, palette_, *services_.ui, *services_.messages);
  StringGrid2->setObjectName("StringGrid2");
  StringGrid2->setMinimumHeight(220);
  l->addWidget(StringGrid2, 1);
  Memo_aide = new QPlainTextEdit;
  Memo_aide->setObjectName("Memo_aide");
  Memo_aide->setReadOnly(true);
  Memo_aide->setMaximumHeight(60);
  StringGrid2->memo = Memo_aide;
  l->addWidget(Memo_aide);
  defile->setWidget(contenu);

  // `toggled` also fires when code changes a box, whereas `idClicked` below answers only clicks.
  // Checking a radio button from code therefore starts no redraw.
  for (QCheckBox* c : contenu->findChildren<QCheckBox*>())
    connect(c, &QCheckBox::toggled, this, [this] { redessiner_si_valide(); });
  for (QButtonGroup* g : {RadioGroup_meq, RadioGroup_conductivite, RadioGroup1, RadioGroup3})
    connect(g, &QButtonGroup::idClicked, this, [this] { redessiner_si_valide(); });
  // The diagram type has its own handler because other controls must be adjusted before the
  // redraw.
  connect(Titre2, &QButtonGroup::idClicked, this, [this] { type_change(); });
  // Typing alone does not redraw, so a half-typed number is not refused at each key. The box is
  // read on Return, or when another control starts a redraw.
  for (QLineEdit* e : contenu->findChildren<QLineEdit*>())
    connect(e, &QLineEdit::returnPressed, this, [this] { valider(); });
  connect(Fonte, &QPushButton::clicked, this, [this] {
    if (choisir_fonte(Fonte)) redessiner_si_valide();
  });
  // The grid works with palette_, a member of the window, so its colours must be written back to
  // the document after a change.
  StringGrid2->sur_modification = [this] { palette_vers_document(palette_, *liens_.doc); };
  // Leaving the grid counts as leaving the window: the styles are then copied to the document's
  // other style grids.
  StringGrid2->sur_sortie = [this] { quitter_fenetre(); };
  // A click in the style grid widens the panel.
  connect(StringGrid2, &QTableWidget::cellPressed, this, [this] { elargir(true); });
  return defile;
}

QWidget* TForm10::creer_boutons() {
  auto* w = new QWidget;
  auto* g = new QVBoxLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  // Makes a button and records its caption setter with message n; the text itself appears when
  // appliquer_langue() runs the list. NoFocus leaves the keyboard focus in the box being edited
  // when the button is clicked.
  auto bouton = [this](const char* nom, int n, bool cochable = false) {
    auto* b = new QPushButton;
    b->setObjectName(nom);
    b->setCheckable(cochable);
    b->setFocusPolicy(Qt::NoFocus);
    legendes_.push_back({[b](const QString& t) { b->setText(t); }, n});
    return b;
  };
  Valider = bouton("Valider", tx::valider);
  Tableau = creer_bouton_tableau("Tableau");
  // This button comes from the base class rather than the lambda, so its caption has to be
  // registered separately.
  legendes_.push_back({[b = Tableau](const QString& t) { b->setText(t); }, tx::tableau});
  Options = bouton("Options", tx::options);
  SpeedButton1 = bouton("SpeedButton1", tx::deplacement, true);
  SpeedButton2 = bouton("SpeedButton2", tx::legende_mode, true);
  SpeedButton_lot = bouton("SpeedButton_lot", tx::lot, true);
  // Shows the drawing mode as the starting one. Checking from code emits no idClicked, so
  // fixer_mode_souris() is not called here.
  SpeedButton1->setChecked(true);
  auto* haut = new QHBoxLayout;
  for (auto* b : {Valider, Tableau, Options}) haut->addWidget(b);
  g->addLayout(haut);
  auto* modes = new QHBoxLayout;
  for (auto* b : {SpeedButton1, SpeedButton2, SpeedButton_lot}) modes->addWidget(b);
  g->addLayout(modes);
  // The group keeps just one mode button down. Its ids are the ModeSourisDivers values, which lets
  // the handler cast the id straight back to a mode.
  auto* exclusifs = new QButtonGroup(w);
  exclusifs->addButton(SpeedButton1, static_cast<int>(ModeSourisDivers::dessin));
  exclusifs->addButton(SpeedButton2, static_cast<int>(ModeSourisDivers::legende));
  exclusifs->addButton(SpeedButton_lot, static_cast<int>(ModeSourisDivers::lot));
  connect(exclusifs, &QButtonGroup::idClicked, this,
          [this](int id) { fixer_mode_souris(static_cast<ModeSourisDivers>(id)); });
  connect(Valider, &QPushButton::clicked, this, [this] { valider(); });
  connect(Options, &QPushButton::clicked, this, [this] { elargir(true); });
  return w;
}

// A group of radio buttons whose captions are the items, or messages from `premier` on.
QGroupBox* groupe_radio(const char* nom, const std::vector<std::string>& items, QButtonGroup*& groupe,
                        std::vector<std::pair<std::function<void(const QString&)>, int>>* legendes = nullptr,
                        int premier = 0) {
  auto* b = new QGroupBox;
  b->setObjectName(nom);
  auto* l = new QVBoxLayout(b);
  l->setContentsMargins(4, 2, 4, 2);
  l->setSpacing(0);
  // Parented to the box, so the group is destroyed with it.
  groupe = new QButtonGroup(b);
  // The button id is the item's index, which the settings use as the enum value: items must keep
  // the enum's order. With `legendes`, messages are taken consecutively, so the third item (i = 2)
  // gets message premier + 2.
  for (size_t i = 0; i < items.size(); ++i) {
    auto* r = new QRadioButton(qs(items[i]));
    groupe->addButton(r, static_cast<int>(i));
    l->addWidget(r);
    if (legendes) legendes->push_back({[r](const QString& t) { r->setText(t); }, premier + static_cast<int>(i)});
  }
  // Requires at least one item, since button(0) would otherwise be null.
  groupe->button(0)->setChecked(true);
  return b;
}

QWidget* TForm10::creer_choix() {
  auto* w = new QWidget;
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  QGroupBox* type = groupe_radio("Titre2", items_type_divers(), Titre2, &legendes_, tx::riverside);
  legendes_.push_back({[type](const QString& t) { type->setTitle(t); }, tx::titre2});
  Titre2_CheckBox = case_("Titre2_CheckBox");
  legendes_.push_back({[c = Titre2_CheckBox](const QString& t) { c->setText(t); }, tx::titre2});
  // Placed inside the type box, below its radio buttons, and captioned with the same message as
  // the box title.
  type->layout()->addWidget(Titre2_CheckBox);
  l->addWidget(type);
  auto* droite = new QVBoxLayout;
  QGroupBox* meq = groupe_radio("RadioGroup_meq", items_grandeur_sodium(), RadioGroup_meq, &legendes_, tx::sar);
  // A fixed unit, not registered in legendes_, so a change of language leaves it alone.
  meq->setTitle("[meq/L]");
  droite->addWidget(meq);
  QGroupBox* c = groupe_radio("RadioGroup_conductivite", items_conductivite(), RadioGroup_conductivite, &legendes_,
                              tx::mesuree);
  legendes_.push_back({[c](const QString& t) { c->setTitle(t); }, tx::conductivite});
  droite->addWidget(c);
  l->addLayout(droite, 1);
  return w;
}

QWidget* TForm10::creer_titres() {
  auto* b = new QGroupBox;
  legendes_.push_back({[b](const QString& t) { b->setTitle(t); }, tx::titres});
  auto* f = new QFormLayout(b);
  f->setContentsMargins(4, 2, 4, 2);
  // Makes a row label and registers it for translation; the label is empty until the captions are
  // applied.
  auto etiquette = [this](int n) {
    auto* e = new QLabel;
    legendes_.push_back({[e](const QString& t) { e->setText(t); }, n});
    return e;
  };
  Titre_CheckBox1 = case_("Titre_CheckBox1");
  legendes_.push_back({[c = Titre_CheckBox1](const QString& t) { c->setText(t); }, tx::titre});
  Edit6 = boite("Edit6", 400);
  // The check box takes the place of the row's label, so the title and its on/off switch share a
  // line.
  f->addRow(Titre_CheckBox1, Edit6);
  auto* taille = new QHBoxLayout;
  Edit8 = boite("Edit8");
  CheckBox3 = case_("CheckBox3");
  legendes_.push_back({[c = CheckBox3](const QString& t) { c->setText(t); }, tx::gras});
  Panel4 = pastille("Panel4");
  taille->addWidget(Edit8);
  taille->addWidget(CheckBox3);
  taille->addWidget(etiquette(tx::couleur_texte));
  taille->addWidget(Panel4);
  f->addRow(etiquette(tx::taille), taille);
  Edit4 = boite("Edit4", 400);
  Edit5 = boite("Edit5", 400);
  Edit7 = boite("Edit7", 400);
  Edit10 = boite("Edit10", 400);
  f->addRow(etiquette(tx::titre_x), Edit4);
  f->addRow(etiquette(tx::titre_sar), Edit5);
  f->addRow(etiquette(tx::titre_na), Edit7);
  f->addRow(etiquette(tx::titre_esp), Edit10);
  // No caption is registered: lier_controles() binds the button to the `fonte` setting, and a
  // translated caption would overwrite it.
  Fonte = new QPushButton;
  Fonte->setObjectName("Fonte");
  f->addRow(etiquette(tx::fonte), Fonte);
  return b;
}

QWidget* TForm10::creer_lignes() {
  auto* b = new QGroupBox;
  legendes_.push_back({[b](const QString& t) { b->setTitle(t); }, tx::lignes});
  auto* l = new QHBoxLayout(b);
  l->setContentsMargins(4, 2, 4, 2);
  auto* trait = new QLabel;
  legendes_.push_back({[trait](const QString& t) { trait->setText(t); }, tx::trait});
  Edit3 = boite("Edit3");
  Panel23 = pastille("Panel23");
  Panel23->setToolTip(QString());
  // The swatch shows a colour and no text, so its translated message goes into the tooltip.
  legendes_.push_back({[p = Panel23](const QString& t) { p->setToolTip(t); }, tx::couleur_trait});
  l->addWidget(trait);
  l->addWidget(Edit3);
  l->addWidget(Panel23);
  l->addWidget(groupe_radio("RadioGroup1", items_couleur_divers(), RadioGroup1, &legendes_, tx::couleur));
  auto* cases = new QVBoxLayout;
  CheckBox_quadrillage = case_("CheckBox_quadrillage");
  legendes_.push_back({[c = CheckBox_quadrillage](const QString& t) { c->setText(t); }, tx::quadrillage});
  cases->addWidget(CheckBox_quadrillage);
  l->addLayout(cases);
  return b;
}

QWidget* TForm10::creer_etiquettes() {
  auto* b = new QGroupBox;
  legendes_.push_back({[b](const QString& t) { b->setTitle(t); }, tx::etiquettes});
  auto* l = new QHBoxLayout(b);
  l->setContentsMargins(4, 2, 4, 2);
  // Its item messages follow one another from tx::rien, in the order of items_etiquette_divers().
  QGroupBox* afficher = groupe_radio("RadioGroup3", items_etiquette_divers(), RadioGroup3, &legendes_, tx::rien);
  legendes_.push_back({[afficher](const QString& t) { afficher->setTitle(t); }, tx::afficher});
  l->addWidget(afficher);
  auto* f = new QFormLayout;
  auto etiquette = [this](int n) {
    auto* e = new QLabel;
    legendes_.push_back({[e](const QString& t) { e->setText(t); }, n});
    return e;
  };
  Edit9 = boite("Edit9");
  Edit15 = boite("Edit15");
  f->addRow(etiquette(tx::taille), Edit9);
  f->addRow(etiquette(tx::angle), Edit15);
  auto* imposee = new QHBoxLayout;
  CheckBox11 = case_("CheckBox11");
  legendes_.push_back({[c = CheckBox11](const QString& t) { c->setText(t); }, tx::couleur_imposee});
  coul_font_Panel3 = pastille("coul_font_Panel3");
  imposee->addWidget(CheckBox11);
  imposee->addWidget(coul_font_Panel3);
  f->addRow(imposee);
  auto* legende = new QHBoxLayout;
  Legende_CheckBox = case_("Legende_CheckBox");
  legendes_.push_back({[c = Legende_CheckBox](const QString& t) { c->setText(t); }, tx::legende});
  // Edit1 and Edit2 hold the legend's x and y, bound to legende_x and legende_y.
  Edit1 = boite("Edit1");
  Edit2 = boite("Edit2");
  legende->addWidget(Legende_CheckBox);
  legende->addWidget(Edit1);
  legende->addWidget(Edit2);
  f->addRow(legende);
  l->addLayout(f);
  return b;
}

QWidget* TForm10::creer_qualificatifs() {
  Boite_qualificatifs = new QGroupBox;
  Boite_qualificatifs->setObjectName("Boite_qualificatifs");
  auto* l = new QVBoxLayout(Boite_qualificatifs);
  l->setContentsMargins(4, 2, 4, 2);
  CheckBox_afficher = case_("CheckBox_afficher");
  legendes_.push_back({[c = CheckBox_afficher](const QString& t) { c->setText(t); }, tx::qualificatifs});
  l->addWidget(CheckBox_afficher);
  // The five rows are only a starting size; remplir_qualificatifs() sets the count from the stored
  // list.
  StringGrid1 = new QTableWidget(5, 4);
  StringGrid1->setObjectName("StringGrid1");
  StringGrid1->verticalHeader()->hide();
  const int largeurs[] = {20, 75, 50, 50};
  for (int c = 0; c < 4; ++c) StringGrid1->setColumnWidth(c, largeurs[c]);
  StringGrid1->setMinimumHeight(150);
  l->addWidget(StringGrid1);
  // itemChanged also fires when code fills a cell, which is why remplir_qualificatifs() blocks the
  // table's signals.
  connect(StringGrid1, &QTableWidget::itemChanged, this, [this] { lire_qualificatifs(); });
  return Boite_qualificatifs;
}

// Binds a swatch to a colour field and opens the colour choice on click. `b` and `champ` are
// captured by value because the lambda outlives this call. choisir_couleur is looked up at click
// time, so a replacement set after construction is used.
void TForm10::lier_couleur(QPushButton* b, Couleur ReglagesDivers::*champ) {
  liaisons_.couleur(b, champ);
  connect(b, &QPushButton::clicked, this, [this, b, champ] {
    // The dialog starts from the stored colour. An empty result changes nothing: no write, no
    // repaint, no redraw.
    if (auto c = choisir_couleur(reglages().*champ)) {
      reglages().*champ = *c;
      peindre_pastille(b, *c);
      redessiner_si_valide();
    }
  });
}

// Ties each control to one settings field, for both directions: remplir_controles() and
// lire_controles() go through these same bindings. A new control needs its line here, after its
// creation, because the pointer is passed at once.
void TForm10::lier_controles() {
  using R = ReglagesDivers;
  Liaisons<R>& l = liaisons_;
  l.choix(Titre2, &R::type);
  l.choix(RadioGroup_meq, &R::grandeur);
  l.choix(RadioGroup_conductivite, &R::conductivite);
  l.coche(Titre_CheckBox1, &R::titre);
  l.texte(Edit6, &R::texte_titre);
  l.coche(Titre2_CheckBox, &R::titre2);
  l.entier(Edit8, &R::taille_titre);
  l.coche(CheckBox3, &R::gras);
  l.texte(Edit4, &R::titre_x);
  l.texte(Edit5, &R::titre_sar);
  l.texte(Edit7, &R::titre_na);
  l.texte(Edit10, &R::titre_esp);
  l.entier(Edit3, &R::trait);
  l.choix(RadioGroup1, &R::couleur);
  l.coche(CheckBox_afficher, &R::afficher_qualificatifs);
  l.coche(CheckBox_quadrillage, &R::quadrillage);
  l.choix(RadioGroup3, &R::etiquette);
  l.entier(Edit9, &R::taille_etiquette);
  l.entier(Edit15, &R::angle_etiquette);
  l.coche(CheckBox11, &R::forcer_couleur_etiquette);
  l.coche(Legende_CheckBox, &R::legende);
  l.entier(Edit1, &R::legende_x);
  l.entier(Edit2, &R::legende_y);
  l.libelle(Fonte, &R::fonte);
  lier_couleur(Panel4, &R::couleur_texte);
  lier_couleur(Panel23, &R::couleur_trait);
  lier_couleur(coul_font_Panel3, &R::couleur_etiquette);
}

// Besides filling the bound controls, brings those that depend on the type into line: the
// qualifier box shows only for Wilcox, and SAR is disabled there.
void TForm10::remplir_controles() {
  liaisons_.remplir(reglages());
  remplir_qualificatifs();
  const bool wilcox = reglages().type == TypeDivers::wilcox;
  Boite_qualificatifs->setVisible(wilcox);
  // While "Wilcox" is chosen SAR cannot be.
  RadioGroup_meq->button(static_cast<int>(GrandeurSodium::sar))->setEnabled(!wilcox);
}

// Reads the bound controls into the settings, then keeps the rule that Wilcox is not paired with
// SAR. `erreur` may be null, as when redessiner_si_valide() runs on a hidden window.
bool TForm10::lire_controles(std::string* erreur) {
  if (!liaisons_.lire(reglages(), erreur)) return false;
  // A document can hold this pair even though the controls forbid it. Setting and radio button are
  // both moved to Na, so the next reading does not bring SAR back.
  if (reglages().type == TypeDivers::wilcox && reglages().grandeur == GrandeurSodium::sar) {
    reglages().grandeur = GrandeurSodium::na;
    RadioGroup_meq->button(static_cast<int>(GrandeurSodium::na))->setChecked(true);
  }
  return true;
}

// Works from the radio group, because the stored type still holds the old choice until the final
// redraw reads the controls.
void TForm10::type_change() {
  // "Riverside" and "Wilcox log" are drawn with SAR, "Wilcox" with Na %.
  const auto type = static_cast<TypeDivers>(std::max(0, Titre2->checkedId()));
  const GrandeurSodium g = type == TypeDivers::wilcox ? GrandeurSodium::na : GrandeurSodium::sar;
  // The new quantity is checked before SAR is disabled, so a disabled button is not left as the
  // chosen one. Choosing Wilcox, for example, checks Na first and then greys SAR.
  RadioGroup_meq->button(static_cast<int>(g))->setChecked(true);
  RadioGroup_meq->button(static_cast<int>(GrandeurSodium::sar))->setEnabled(type != TypeDivers::wilcox);
  Boite_qualificatifs->setVisible(type == TypeDivers::wilcox);
  redessiner_si_valide();
}

// A visible window goes through valider(), which draws and reports a refused box. A hidden one
// only stores its controls, without drawing or message, and is drawn when opened.
void TForm10::redessiner_si_valide() {
  if (isVisible())
    valider();
  else
    lire_controles(nullptr);
}

// Equal minimum and maximum fix the width, so the layout can neither stretch nor squeeze the
// panel. Panel_reglages must already exist.
void TForm10::elargir(bool large) {
  large_ = large;
  const int l = large ? largeur_large : largeur_etroite;
  Panel_reglages->setMinimumWidth(l);
  Panel_reglages->setMaximumWidth(l);
}

// The panel is narrowed first, so a redraw from any control also undoes the widening by "Options"
// or the style grid.
bool TForm10::valider() {
  elargir(false);
  return FenetreDiagramme::valider();
}

// points_ must match the picture under the mouse. Points from a print or an export, whose size may
// differ, are therefore not kept.
void TForm10::dessin_fait(char mode, const ResultatDessin& r) {
  if (mode == mode_ecran) points_ = points_divers(r);
}

void TForm10::remplir_qualificatifs() {
  // Without this, the first setItem() would run lire_qualificatifs(), which would store empty
  // texts for the cells not yet filled.
  const QSignalBlocker bloque(StringGrid1);
  // Set at each filling, so the translated heading follows the language through
  // appliquer_langue().
  StringGrid1->setHorizontalHeaderLabels({"n", qs(texte(tx::qualificatif)), "X", "Y"});
  const auto& q = reglages().qualificatifs;
  StringGrid1->setRowCount(static_cast<int>(q.size()));
  for (int i = 0; i < static_cast<int>(q.size()); ++i) {
    const Qualificatif& e = q[static_cast<size_t>(i)];
    const QString cellules[] = {QString::number(i + 1), qs(e.texte), qs(texte_point(e.x)), qs(texte_point(e.y))};
    // The table owns its items and deletes the one it replaces, so refilling leaks nothing.
    for (int c = 0; c < 4; ++c) StringGrid1->setItem(i, c, new QTableWidgetItem(cellules[c]));
  }
}

// One edited cell rereads the whole table. Column 0 is skipped, as it only shows the row number (i
// + 1). The loop stops at the shorter of table and stored list, so it neither adds nor removes
// qualifiers.
void TForm10::lire_qualificatifs() {
  auto& q = reglages().qualificatifs;
  for (int i = 0; i < StringGrid1->rowCount() && i < static_cast<int>(q.size()); ++i) {
    // A cell without an item reads as an empty text.
    auto cellule = [&](int c) { return StringGrid1->item(i, c) ? ss(StringGrid1->item(i, c)->text()) : std::string(); };
    Qualificatif& e = q[static_cast<size_t>(i)];
    e.texte = cellule(1);
    e.x = lire_nombre(cellule(2), liens_.sep);
    e.y = lire_nombre(cellule(3), liens_.sep);
  }
  redessiner_si_valide();
}

// The base reloads the settings first; the palette is then renewed and empty styles completed
// before the grid reloads, so that it shows the final state.
void TForm10::recharger_document() {
  FenetreDiagramme::recharger_document();
  palette_ = palette_piper(*liens_.doc);
  completer_styles_vides(liens_.doc->piper_styles);
  StringGrid2->recharger();
}

// Drops unfinished mouse work when the window comes to the front: batch mode, a started zone,
// marker traces and a drag. The palette and grid are reloaded because the Piper styles are shared
// and may have changed elsewhere meanwhile.
void TForm10::activer() {
  if (mode_souris_ == ModeSourisDivers::lot) fixer_mode_souris(ModeSourisDivers::dessin);
  zone_commencee_ = false;
  pinceau_.effacer();
  glisse_ = false;
  // The group link is optional, hence the test.
  if (liens_.groupe) liens_.groupe->choix.lot = false;
  palette_ = palette_piper(*liens_.doc);
  StringGrid2->recharger();
}

// Translates default titles and qualifier names but keeps what a person typed. A text is replaced
// only if it equals the French default or the default last applied. For example, French F becomes
// E in a second language and E is recorded; in a third, E matches the record and becomes D. A
// typed title matches neither and stays.
void TForm10::textes_par_defaut() {
  if (!services_.messages) return;
  // The French defaults of the settings, then each language's as it is chosen.
  static const ReglagesDivers francais;
  ReglagesDivers& r = reglages();
  const std::pair<std::string ReglagesDivers::*, int> titres[] = {{&ReglagesDivers::titre_x, tx::defaut_titre_x},
                                                                  {&ReglagesDivers::titre_sar, tx::defaut_titre_sar},
                                                                  {&ReglagesDivers::titre_na, tx::defaut_titre_na},
                                                                  {&ReglagesDivers::titre_esp, tx::defaut_titre_esp}};
  for (const auto& [champ, n] : titres) {
    // An unknown message leaves both the text and its record alone, so a later language can still
    // recognise the earlier default.
    if (!texte_connu(n)) continue;
    const std::string nouveau = texte(n);
    if (r.*champ == francais.*champ || r.*champ == defauts_langue_[n]) r.*champ = nouveau;
    // Recorded even when the typed text was kept, so the record follows the language in use.
    defauts_langue_[n] = nouveau;
  }
  // Qualifiers are matched by position: row i takes message tx::excellente + i, so the third row
  // uses tx::excellente + 2. Rows beyond the French defaults are left alone.
  for (size_t i = 0; i < r.qualificatifs.size() && i < francais.qualificatifs.size(); ++i) {
    const int n = tx::excellente + static_cast<int>(i);
    if (!texte_connu(n)) continue;
    const std::string nouveau = texte(n);
    std::string& t = r.qualificatifs[i].texte;
    if (t == francais.qualificatifs[i].texte || t == defauts_langue_[n]) t = nouveau;
    defauts_langue_[n] = nouveau;
  }
}

// Runs at start and at each change of language. The default texts are replaced in the settings
// before the controls are filled.
void TForm10::appliquer_langue() {
  FenetreDiagramme::appliquer_langue();
  for (const auto& [poser, n] : legendes_) poser(qs(texte(n)));
  debut_titre = texte(tx::fenetre) + "  ";
  setWindowTitle(qs(debut_titre));
  textes_par_defaut();
  // Must follow textes_par_defaut(): otherwise the boxes would still show the old titles, and the
  // next reading would store them over the new ones.
  remplir_controles();
}

}  // namespace ionaris
