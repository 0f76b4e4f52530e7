// TForm3: the Piper window's controls and their binding to the settings.
#include "gui/Diag_piper.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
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

namespace ionaris {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

QButtonGroup* groupe_radio(QWidget* parent, QVBoxLayout* l, const std::vector<std::string>& items,
                           int defaut) {
  auto* g = new QButtonGroup(parent);
  for (size_t i = 0; i < items.size(); ++i) {
    // A lone "&" would become a shortcut mark: the items keep the doubled form.
    auto* b = new QRadioButton(q(items[i]), parent);
    g->addButton(b, static_cast<int>(i));
    l->addWidget(b);
  }
  g->button(defaut)->setChecked(true);
  return g;
}

QGroupBox* boite_radio(const char* nom, const QString& titre, const std::vector<std::string>& items,
                       QButtonGroup*& groupe) {
  auto* b = new QGroupBox(titre);
  b->setObjectName(nom);
  auto* l = new QVBoxLayout(b);
  l->setContentsMargins(4, 2, 4, 2);
  l->setSpacing(0);
  groupe = groupe_radio(b, l, items, 0);
  return b;
}

QLineEdit* boite(const char* nom, const char* texte, int largeur = 40) {
  auto* e = new QLineEdit(texte);
  e->setObjectName(nom);
  e->setMaximumWidth(largeur);
  return e;
}

QCheckBox* case_(const char* nom, const QString& texte, bool coche) {
  auto* c = new QCheckBox(texte);
  c->setObjectName(nom);
  c->setChecked(coche);
  return c;
}

void peindre_pastille(QPushButton* b, Couleur c) {
  b->setStyleSheet(QString("background-color: rgb(%1, %2, %3);").arg(c.r).arg(c.g).arg(c.b));
}

// A box that must hold an integer, as the drawing reads it.
bool entier(const QLineEdit* e, int& v, std::string* erreur) {
  const std::string t = rogner(s(e->text()));
  try {
    size_t fin = 0;
    const long long n = std::stoll(t, &fin);
    if (fin == t.size() && n >= -2147483647 && n <= 2147483647) {
      v = static_cast<int>(n);
      return true;
    }
  } catch (...) {
  }
  if (erreur && erreur->empty()) *erreur = message_entier_incorrect(s(e->text()));
  return false;
}

}  // namespace

TForm3::TForm3(ServicesDiagramme services, LiensPiper liens, QWidget* parent)
    : FenetreDiagramme("Piper", std::move(services), parent),
      liens_(std::move(liens)),
      dessin_(ContextePiper{liens_.doc, liens_.ions, &palette_, services_.messages, liens_.sep},
              *services_.page),
      palette_(palette_piper(*liens_.doc)) {
  setObjectName("TForm3");
  setWindowTitle(" P i p e r  ");
  choisir_couleur = [this](Couleur depart) -> std::optional<Couleur> {
    const QColor c = QColorDialog::getColor(QColor(depart.r, depart.g, depart.b), this);
    if (!c.isValid()) return std::nullopt;
    return Couleur(c.red(), c.green(), c.blue());
  };
  init_piper(*liens_.doc);
  init_fenetre_graphe();
  auto* colonne = static_cast<QVBoxLayout*>(panneau_commandes()->layout());
  colonne->insertWidget(0, creer_reglages(), 1);
  recharger_document();
  lire_reglages();
}

TForm3::~TForm3() = default;

QWidget* TForm3::creer_reglages() {
  auto* defile = new QScrollArea;
  defile->setObjectName("Panel_reglages");
  defile->setWidgetResizable(true);
  defile->setMinimumWidth(260);
  Panel_reglages = defile;
  auto* contenu = new QWidget;
  auto* l = new QVBoxLayout(contenu);
  l->setContentsMargins(2, 2, 2, 2);
  l->setSpacing(2);

  l->addWidget(creer_boutons());
  Choix = new QComboBox;
  Choix->setObjectName("Choix");
  for (const auto& m : items_mode_piper()) Choix->addItem(q(m));
  l->addWidget(Choix);
  auto* sommets = new QHBoxLayout;
  sommets->addWidget(boite_radio("RadioGroup3_cations", "Triangle cations",
                                 items_triangle_cations(), RadioGroup3_cations));
  sommets->addWidget(boite_radio("RadioGroup4_anions", "Triangle anions", items_triangle_anions(),
                                 RadioGroup4_anions));
  l->addLayout(sommets);
  CheckBox_no3 = case_("CheckBox_no3", "sans NO3-", false);
  l->addWidget(CheckBox_no3);
  std::vector<std::string> couleurs = items_mode_couleur();
  l->addWidget(boite_radio("RadioGroup1", "", couleurs, RadioGroup1));
  l->addWidget(creer_titres());
  l->addWidget(creer_etiquettes());
  l->addWidget(creer_cercles());
  Exemple_CheckBox1 = case_("Exemple_CheckBox1", "dessinés avant les polygones", false);
  Exemple_CheckBox2 = case_("Exemple_CheckBox2", "dessinés après", false);
  l->addWidget(Exemple_CheckBox1);
  l->addWidget(Exemple_CheckBox2);
  Button8 = new QPushButton("ARIAL");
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
  for (QButtonGroup* g : {RadioGroup1, RadioGroup2})
    connect(g, &QButtonGroup::idClicked, this, [this] { redessiner_si_valide(); });
  for (QButtonGroup* g : {RadioGroup3_cations, RadioGroup4_anions})
    connect(g, &QButtonGroup::idClicked, this, [this] { choix_sommets_change(); });
  connect(Choix, &QComboBox::currentIndexChanged, this, [this] { mode_change(); });
  for (QLineEdit* e : {Edit5, Edit11, Edit12, Edit1, Edit13, Edit10, Edit3, Edit4})
    connect(e, &QLineEdit::returnPressed, this, [this] { valider(); });
  connect(Edit2, &QLineEdit::editingFinished, this,
          [this] { liens_.doc->piper_titre = s(Edit2->text()); });
  connect(Edit6, &QLineEdit::editingFinished, this,
          [this] { liens_.doc->piper_cations = s(Edit6->text()); });
  connect(Edit7, &QLineEdit::editingFinished, this,
          [this] { liens_.doc->piper_anions = s(Edit7->text()); });
  connect(Titre2_Edit3, &QLineEdit::editingFinished, this, [this] {
    liens_.doc->piper_titre2 = s(Titre2_Edit3->text());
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
  auto* b = new QGroupBox("Titres");
  auto* f = new QFormLayout(b);
  f->setContentsMargins(4, 2, 4, 2);
  Titre_CheckBox1 = case_("Titre_CheckBox1", "Titre", true);
  Edit2 = boite("Edit2", "", 400);
  f->addRow(Titre_CheckBox1, Edit2);
  auto* taille = new QHBoxLayout;
  Edit5 = boite("Edit5", "40");
  CheckBox2 = case_("CheckBox2", "Gras", false);
  taille->addWidget(Edit5);
  taille->addWidget(CheckBox2);
  f->addRow("taille", taille);
  Edit6 = boite("Edit6", "Cations", 400);
  Edit7 = boite("Edit7", "Anions", 400);
  f->addRow("Cations", Edit6);
  f->addRow("Anions", Edit7);
  Titre2_CheckBox1 = case_("Titre2_CheckBox1", "Titre 2", false);
  Titre2_Edit3 = boite("Titre2_Edit3", "", 400);
  f->addRow(Titre2_CheckBox1, Titre2_Edit3);
  CheckBox3 = case_("CheckBox3", "Masquer Ca, Cl... ", false);
  auto* tailles = new QHBoxLayout;
  Edit11 = boite("Edit11", "35");
  Edit12 = boite("Edit12", "18");
  tailles->addWidget(Edit11);
  tailles->addWidget(Edit12);
  f->addRow(CheckBox3, tailles);
  return b;
}

QWidget* TForm3::creer_etiquettes() {
  auto* b = new QGroupBox;
  auto* l = new QVBoxLayout(b);
  l->setContentsMargins(4, 2, 4, 2);
  auto* sigle = boite_radio("RadioGroup2", "Sigle d'affichage", items_sigle_piper(), RadioGroup2);
  RadioGroup2->button(2)->setChecked(true);
  l->addWidget(sigle);
  auto* ligne = new QHBoxLayout;
  Edit1 = boite("Edit1", "25");
  Edit13 = boite("Edit13", "0");
  CheckBox4 = case_("CheckBox4", "Transparent", false);
  ligne->addWidget(Edit1);
  ligne->addWidget(Edit13);
  ligne->addWidget(CheckBox4);
  l->addLayout(ligne);
  auto* ecriture = new QHBoxLayout;
  CheckBox5 = case_("CheckBox5", "", false);
  coul_font_Panel3 = new QPushButton;
  coul_font_Panel3->setObjectName("coul_font_Panel3");
  coul_font_Panel3->setFixedSize(40, 18);
  peindre_pastille(coul_font_Panel3, reglages_.couleur_police);
  ecriture->addWidget(CheckBox5);
  ecriture->addWidget(coul_font_Panel3);
  Legende_CheckBox1 = case_("Legende_CheckBox1", "Légende", true);
  Edit10 = boite("Edit10", "25");
  Edit8 = boite("Edit8", "50");
  Edit9 = boite("Edit9", "85");
  Edit8->hide();
  Edit9->hide();
  ecriture->addWidget(Legende_CheckBox1);
  ecriture->addWidget(Edit10);
  ecriture->addWidget(Edit8);
  ecriture->addWidget(Edit9);
  l->addLayout(ecriture);
  connect(coul_font_Panel3, &QPushButton::clicked, this, [this] {
    if (auto c = choisir_couleur(reglages_.couleur_police)) {
      reglages_.couleur_police = *c;
      peindre_pastille(coul_font_Panel3, *c);
      redessiner_si_valide();
    }
  });
  return b;
}

QWidget* TForm3::creer_cercles() {
  auto* b = new QGroupBox;
  auto* l = new QVBoxLayout(b);
  l->setContentsMargins(4, 2, 4, 2);
  auto* ligne = new QHBoxLayout;
  cercles_CheckBox1 = case_("cercles_CheckBox1", "Cercles : D,A=", false);
  Edit3 = boite("Edit3", "10");
  Edit3->setToolTip("TDS x");
  Edit4 = boite("Edit4", "1");
  ligne->addWidget(cercles_CheckBox1);
  ligne->addWidget(new QLabel("TDS x"));
  ligne->addWidget(Edit3);
  ligne->addWidget(Edit4);
  l->addLayout(ligne);
  auto* ligne2 = new QHBoxLayout;
  CheckBox_aire = case_("CheckBox_aire", "Aire proporrtionnelle", false);
  CheckBox1 = case_("CheckBox1", "Couleur groupe", true);
  coul_croix_Panel3 = new QPushButton;
  coul_croix_Panel3->setObjectName("coul_croix_Panel3");
  coul_croix_Panel3->setFixedSize(40, 18);
  peindre_pastille(coul_croix_Panel3, reglages_.couleur_croix);
  ligne2->addWidget(CheckBox_aire);
  ligne2->addWidget(CheckBox1);
  ligne2->addWidget(coul_croix_Panel3);
  l->addLayout(ligne2);
  connect(coul_croix_Panel3, &QPushButton::clicked, this, [this] {
    if (auto c = choisir_couleur(reglages_.couleur_croix)) {
      reglages_.couleur_croix = *c;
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
  auto bouton = [this](const char* nom, const QString& texte, bool cochable = false) {
    auto* b = new QPushButton(texte);
    b->setObjectName(nom);
    b->setCheckable(cochable);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  Valider = bouton("Valider", "Valider");
  Tableau = bouton("Tableau", "Tableau");
  Button7 = bouton("Button7", "Tableau à côté");
  Options_groupes = bouton("Options_groupes", "Options de formes et de couleurs des groupes");
  SpeedButton1 = bouton("SpeedButton1", "Déplacement du dessin", true);
  SpeedButton2 = bouton("SpeedButton2", "Légende", true);
  SpeedButton3 = bouton("SpeedButton3", "Déplacement des étiquettes", true);
  SpeedButton4 = bouton("SpeedButton4", "Étiquettes sur leur point");
  SpeedButton_lot = bouton("SpeedButton_lot", "Affectation par lot", true);
  SpeedButton1->setChecked(true);
  auto* haut = new QHBoxLayout;
  haut->addWidget(Valider);
  haut->addWidget(Tableau);
  haut->addWidget(Button7);
  g->addLayout(haut);
  g->addWidget(Options_groupes);
  auto* modes = new QHBoxLayout;
  for (auto* b : {SpeedButton1, SpeedButton2, SpeedButton3}) modes->addWidget(b);
  g->addLayout(modes);
  auto* modes2 = new QHBoxLayout;
  modes2->addWidget(SpeedButton4);
  modes2->addWidget(SpeedButton_lot);
  g->addLayout(modes2);
  auto* exclusifs = new QButtonGroup(w);
  exclusifs->setExclusive(true);
  exclusifs->addButton(SpeedButton1, static_cast<int>(ModeSouris::dessin));
  exclusifs->addButton(SpeedButton2, static_cast<int>(ModeSouris::legende));
  exclusifs->addButton(SpeedButton3, static_cast<int>(ModeSouris::etiquettes));
  exclusifs->addButton(SpeedButton_lot, static_cast<int>(ModeSouris::lot));
  connect(exclusifs, &QButtonGroup::idClicked, this,
          [this](int id) { fixer_mode_souris(static_cast<ModeSouris>(id)); });
  connect(Valider, &QPushButton::clicked, this, [this] { valider(); });
  connect(Tableau, &QPushButton::clicked, this, [this] {
    if (services_.retour_tableau) services_.retour_tableau();
  });
  connect(Button7, &QPushButton::clicked, this, [this] { tableau_a_cote(); });
  connect(Options_groupes, &QPushButton::clicked, this, [this] { basculer_options(); });
  connect(SpeedButton4, &QPushButton::clicked, this, [this] { effacer_etiquettes_confirme(); });
  return w;
}

bool TForm3::lire_reglages(std::string* erreur) {
  std::string e;
  ReglagesPiper r = reglages_;
  r.mode = static_cast<ModePiper>(std::max(0, Choix->currentIndex()));
  r.choix_cations = std::max(0, RadioGroup3_cations->checkedId());
  r.choix_anions = std::max(0, RadioGroup4_anions->checkedId());
  r.sans_no3 = CheckBox_no3->isChecked();
  r.couleur = mode_couleur(RadioGroup1->checkedId());
  r.titre = Titre_CheckBox1->isChecked();
  r.gras = CheckBox2->isChecked();
  r.titre2 = Titre2_CheckBox1->isChecked();
  r.masquer_noms = CheckBox3->isChecked();
  r.sigle = static_cast<SiglePiper>(std::max(0, RadioGroup2->checkedId()));
  r.etiquette_transparente = CheckBox4->isChecked();
  r.couleur_ecriture = CheckBox5->isChecked();
  r.legende = Legende_CheckBox1->isChecked();
  r.cercles = cercles_CheckBox1->isChecked();
  r.aire = CheckBox_aire->isChecked();
  r.couleur_groupe = CheckBox1->isChecked();
  r.exemple_avant = Exemple_CheckBox1->isChecked();
  r.exemple_apres = Exemple_CheckBox2->isChecked();
  r.fonte = s(Button8->text());
  bool ok = entier(Edit5, r.taille_titre, &e) && entier(Edit11, r.taille_noms, &e) &&
            entier(Edit12, r.taille_echelle, &e) && entier(Edit1, r.taille_etiquette, &e) &&
            entier(Edit13, r.angle_etiquette, &e) && entier(Edit10, r.taille_legende, &e) &&
            entier(Edit8, r.legende_x, &e) && entier(Edit9, r.legende_y, &e) &&
            entier(Edit4, r.epaisseur_cercle, &e);
  r.facteur_tds = lire_nombre(s(Edit3->text()), liens_.sep);
  if (!ok) {
    if (erreur) *erreur = e;
    return false;
  }
  reglages_ = r;
  return true;
}

bool TForm3::valider() {
  std::string erreur;
  if (!lire_reglages(&erreur)) {
    if (services_.ui) services_.ui->information(erreur);
    return false;
  }
  liens_.doc->piper_titre = s(Edit2->text());
  liens_.doc->piper_cations = s(Edit6->text());
  liens_.doc->piper_anions = s(Edit7->text());
  liens_.doc->piper_titre2 = s(Titre2_Edit3->text());
  memoriser_defilement();
  triangle_ = 0;
  graphe(mode_ecran);
  return true;
}

void TForm3::redessiner_si_valide() {
  if (isVisible())
    valider();
  else
    lire_reglages();
}

void TForm3::traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  // The boxes are read at every drawing, whichever surface asks for it; a box
  // that is not an integer stops the drawing after its blank page.
  std::string erreur;
  if (!lire_reglages(&erreur)) {
    if (services_.ui) services_.ui->information(erreur);
    debut_traite_canvas(canvas, page(), mode, largeur, hauteur, true, reglages_.fonte);
    return;
  }
  completer_styles_vides(liens_.doc->piper_styles);
  dessin_.reglages = reglages_;
  const ResultatPiper r = dessin_.traite_canvas(mode, canvas, largeur, hauteur);
  if (!r.erreur.empty() && services_.ui) services_.ui->information(r.erreur);
  if (r.exemple_absent && mode == mode_ecran && services_.ui)
    services_.ui->information(message_pas_d_exemple);
}

void TForm3::choix_sommets_change() {
  const std::string t =
      titre_selon_choix(s(Edit2->text()), std::max(0, RadioGroup3_cations->checkedId()),
                        std::max(0, RadioGroup4_anions->checkedId()));
  Edit2->setText(q(t));
  liens_.doc->piper_titre = t;
  redessiner_si_valide();
}

void TForm3::mode_change() {
  // "sans échelle" belongs to the ternary panel: cleared by any other mode.
  if (Choix->currentIndex() != static_cast<int>(ModePiper::ternaire))
    reglages_.sans_echelle = false;
  redessiner_si_valide();
}

void TForm3::recharger_document() {
  const Document& d = *liens_.doc;
  Edit2->setText(q(d.piper_titre));
  Titre2_Edit3->setText(q(d.piper_titre2));
  Edit6->setText(q(d.piper_cations));
  Edit7->setText(q(d.piper_anions));
  palette_ = palette_piper(d);
  completer_styles_vides(liens_.doc->piper_styles);
  StringGrid2->recharger();
}

void TForm3::fixer_fichier(const std::string& nom) { setWindowTitle(q(" P i p e r  " + nom)); }

void TForm3::activer() {
  if (liens_.titre_principal) {
    liens_.doc->piper_titre2 = liens_.titre_principal();
    Titre2_Edit3->setText(q(liens_.doc->piper_titre2));
  }
  if (mode_souris_ == ModeSouris::lot) fixer_mode_souris(ModeSouris::dessin);
  if (liens_.groupe) liens_.groupe->choix.lot = false;
  suivre_table();
}

void TForm3::suivre_table() {
  VueTable* vue = liens_.principale ? liens_.principale->findChild<VueTable*>() : nullptr;
  QItemSelectionModel* s = vue ? vue->selectionModel() : nullptr;
  if (!s || s == selection_suivie_) return;
  selection_suivie_ = s;
  // Model row k is analysis k + 1.
  connect(s, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    if (isVisible()) surligner_analyse(i.isValid() ? i.row() + 1 : 0);
  });
}

void TForm3::quitter_fenetre() {
  GrilleTexte* autres[] = {&liens_.doc->xy_styles};
  synchroniser_grilles(liens_.doc->piper_styles, autres, &liens_.doc->groupes);
}

void TForm3::tableau_a_cote() {
  QScreen* e = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!e) return;
  const QRect r = e->availableGeometry();
  setGeometry(r.x(), r.y(), r.width() * 2 / 3, r.height());
  if (liens_.principale)
    liens_.principale->setGeometry(r.x() + r.width() * 2 / 3, r.y(), r.width() / 3, r.height());
  if (liens_.groupe) liens_.groupe->move(mapToGlobal(Panel_reglages->pos()));
}

void TForm3::basculer_options() {
  large_ = !large_;
  Panel_reglages->setMinimumWidth(large_ ? 500 : 260);
  Panel_reglages->setMaximumWidth(large_ ? 500 : QWIDGETSIZE_MAX);
}

void TForm3::effacer_etiquettes_confirme() {
  const std::string question =
      services_.messages ? services_.messages->message(752) : std::string();
  if (services_.ui && services_.ui->message_choix("", "ON", question) != 'O') return;
  effacer_etiquettes(*liens_.doc);
  valider();
}

void TForm3::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F4) {
    valider();
    return;
  }
  FenetreDiagramme::keyPressEvent(e);
}

void TForm3::closeEvent(QCloseEvent* e) {
  quitter_fenetre();
  if (liens_.fermee) liens_.fermee();
  FenetreDiagramme::closeEvent(e);
}

void TForm3::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange) {
    if (isActiveWindow())
      activer();
    else
      quitter_fenetre();
  }
  FenetreDiagramme::changeEvent(e);
}

}  // namespace ionaris
