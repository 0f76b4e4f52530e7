// TForm2: the XY window's side panel, its binding to the settings, and the
// commands that choose columns, scales and presets.
#include "gui/Diag_XY.h"

#include <QCloseEvent>
#include <QColorDialog>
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

namespace ionaris {

namespace tx = texte_xy;
using namespace widgets_xy;

namespace {

void peindre(QPushButton* b, Couleur c) {
  b->setStyleSheet(QString("background-color: rgb(%1, %2, %3);").arg(c.r).arg(c.g).arg(c.b));
}

int entier(const QLineEdit* e, int defaut, bool& ok) {
  bool lu = false;
  const int v = e->text().trimmed().toInt(&lu);
  if (!lu) ok = false;
  return lu ? v : defaut;
}

}  // namespace

TForm2::TForm2(ServicesDiagramme services, LiensXY liens, QWidget* parent)
    : FenetreDiagramme("XY", std::move(services), parent),
      liens_(std::move(liens)),
      palette_(palette_piper(*liens_.doc)),
      dessin_(ContexteXY{liens_.doc, liens_.ions, &palette_, services_.messages, services_.ui,
                         liens_.sep},
              *services_.page) {
  setObjectName("TForm2");
  colorer_zone_groupe = [this](FenetreDiagramme& f, QPoint p) {
    pinceau_.couleur = couleur_reperage;
    pinceau_.peindre(f, p);
  };
  choisir_couleur = [this](Couleur depart) -> std::optional<Couleur> {
    const QColor c = QColorDialog::getColor(QColor(depart.r, depart.g, depart.b), this);
    if (!c.isValid()) return std::nullopt;
    return Couleur(c.red(), c.green(), c.blue());
  };
  init_xy(*liens_.doc);
  init_fenetre_graphe();
  auto* colonne = static_cast<QVBoxLayout*>(panneau_commandes()->layout());
  colonne->insertWidget(0, creer_panneau(), 1);
  init_comboBox12_liste1();
  appliquer_langue();
}

TForm2::~TForm2() = default;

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
  legendes_.emplace_back([this](const QString& t) { Memo_aide->setPlainText(t); }, texte::xy_aide_en_ligne);
  Grille_styles->memo = Memo_aide;
  l->addWidget(Memo_aide);
  l->addStretch();
  defile->setWidget(contenu);

  // The boxes redraw on Enter; most check boxes at once.
  for (QLineEdit* e : contenu->findChildren<QLineEdit*>())
    if (e != Edit_classes && e != Edit_A && e != Edit_B && e != Edit_bande && e != Edit_ligne_reg)
      connect(e, &QLineEdit::returnPressed, this, [this] { valider(); });
  for (QCheckBox* c : {Abs_X, Abs_Y, Log_X, Log_Y, Gras, Forcer_couleur, Lignes, Ronds, Bissectrice,
                       Titre_reg, Titre, Legende, Couleur_groupe, Unites, Eviter, Histogramme})
    connect(c, &QCheckBox::toggled, this, [this] { redessiner_si_peu(); });
  connect(RadioGroup_couleur, &QButtonGroup::idClicked, this, [this] { redessiner_si_peu(); });
  connect(RadioGroup_afficher, &QButtonGroup::idClicked, this, [this](int id) {
    const int col = liens_.doc->table.indice_colonne_silencieux("XY");
    bool un = false;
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
  SpeedButton1->setChecked(true);
  auto* modes = new QGridLayout;
  modes->addWidget(SpeedButton1, 0, 0);
  modes->addWidget(SpeedButton2, 0, 1);
  modes->addWidget(SpeedButton3, 1, 0);
  modes->addWidget(SpeedButton4, 1, 1);
  modes->addWidget(SpeedButton_lot, 2, 0);
  g->addLayout(modes);
  auto* exclusifs = new QButtonGroup(w);
  int i = 0;
  for (auto* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton_lot})
    exclusifs->addButton(b, i++);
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
  connect(Tableau, &QPushButton::clicked, this, [this] { quitter_fenetre(); });
  connect(Statistiques, &QPushButton::clicked, this, [this] {
    if (liens_.retour_statistiques) liens_.retour_statistiques();
    else quitter_fenetre();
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
  RadioGroup_unites = new QButtonGroup(unites);
  const char* noms[3] = {"meq/L", "mg/L", ""};
  for (int i = 0; i < 3; ++i) {
    auto* r = new QRadioButton(noms[i]);
    if (i == 2) legende(r, tx::facteur);
    RadioGroup_unites->addButton(r, i);
    lu->addWidget(r);
  }
  RadioGroup_unites->button(0)->setChecked(true);
  Label_unite = new QLabel("meq/L");
  Label_unite->setStyleSheet("font-size: 16pt; color: grey;");
  lu->addWidget(Label_unite);
  f->addWidget(unites, 3, 0, 1, 4);
  modele_echelles_ = std::make_unique<ModeleGrille>(liens_.doc->xy_echelles);
  modele_echelles_->modifiable = true;
  modele_echelles_->entete =
      entetes_du_catalogue(services_.messages, texte::xy_entetes_echelles);
  modele_echelles_->sur_modification = [this] { touche_echelles_ = true; };
  // A maximum typed in: a step giving more than 10 or fewer than 2 steps is made round again.
  connect(modele_echelles_.get(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& i) {
    if (i.column() != ech_maxi) return;
    const int l = i.row() + 1;
    GrilleTexte& g = liens_.doc->xy_echelles;
    const double mini = lire_nombre(g.cellule(ech_mini, l), liens_.sep);
    const double maxi = lire_nombre(g.cellule(ech_maxi, l), liens_.sep);
    const double pas = lire_nombre(g.cellule(ech_pas, l), liens_.sep);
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
  Titre = legende(case_("Titre", true), tx::titre);
  Edit_titre = boite("Edit_titre", titre_xy_defaut, 400);
  Edit_taille_titre = boite("Edit_taille_titre", "42");
  Gras = legende(case_("Gras", false), tx::gras);
  f->addWidget(Titre, 0, 0);
  f->addWidget(Edit_titre, 0, 1, 1, 3);
  f->addWidget(Edit_taille_titre, 0, 4);
  f->addWidget(Gras, 0, 5);
  auto* afficher = new QGroupBox;
  legende(afficher, tx::afficher);
  auto* la = new QHBoxLayout(afficher);
  RadioGroup_afficher = new QButtonGroup(afficher);
  for (int i = 0; i < 4; ++i) {
    auto* r = legende(new QRadioButton, tx::rien + i);
    RadioGroup_afficher->addButton(r, i);
    la->addWidget(r);
  }
  RadioGroup_afficher->button(3)->setChecked(true);
  f->addWidget(afficher, 1, 0, 1, 6);
  Edit_taille_etiquette = boite("Edit_taille_etiquette", "25");
  Edit_angle = boite("Edit_angle", "0");
  Forcer_couleur = legende(case_("Forcer_couleur", true), tx::couleur);
  Couleur_etiquette = pastille("Couleur_etiquette", &dessin_.reglages.couleur_etiquette);
  f->addWidget(legende(new QLabel, tx::taille), 2, 0);
  f->addWidget(Edit_taille_etiquette, 2, 1);
  f->addWidget(legende(new QLabel, tx::angle), 2, 2);
  f->addWidget(Edit_angle, 2, 3);
  f->addWidget(Forcer_couleur, 2, 4);
  f->addWidget(Couleur_etiquette, 2, 5);
  Legende = legende(case_("Legende", false), tx::legende);
  Edit_taille_legende = boite("Edit_taille_legende", "25");
  Edit_legende_x = boite("Edit_legende_x", "730");
  Edit_legende_y = boite("Edit_legende_y", "730");
  Couleur_groupe = legende(case_("Couleur_groupe", true), tx::couleur_groupe);
  f->addWidget(Legende, 3, 0);
  f->addWidget(Edit_taille_legende, 3, 1);
  f->addWidget(Edit_legende_x, 3, 2);
  f->addWidget(Edit_legende_y, 3, 3);
  f->addWidget(Couleur_groupe, 3, 4, 1, 2);
  Unites = legende(case_("Unites", true), tx::unites_affichees);
  Eviter = legende(case_("Eviter", false), tx::eviter);
  Edit_epaisseur = boite("Edit_epaisseur", "1");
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
  legendes_.emplace_back([this](const QString& t) { Isotopes->setItemText(0, t); }, tx::autres);
  Bissectrice = legende(case_("Bissectrice", false), tx::bissectrice);
  f->addWidget(Isotopes, 6, 0, 1, 3);
  f->addWidget(Bissectrice, 6, 3, 1, 3);
  connect(Isotopes, &QComboBox::activated, this, [this](int i) {
    lire_reglages();
    preset_isotope(*liens_.doc, dessin_.reglages, static_cast<IsotopeXY>(i), liens_.sep);
    afficher_grilles();
    {
      const QSignalBlocker b1(Titre), b2(Bissectrice);
      Titre->setChecked(dessin_.reglages.titre);
      Bissectrice->setChecked(false);
    }
    montrer_panneau_isotopes(dessin_.reglages.panneau_isotopes);
    valider();
  });
  return b;
}

QPushButton* TForm2::pastille(const char* nom, Couleur* c, bool redessiner) {
  auto* b = new QPushButton;
  b->setObjectName(nom);
  b->setFixedSize(36, 18);
  peindre(b, *c);
  connect(b, &QPushButton::clicked, this, [this, b, c, redessiner] {
    if (auto n = choisir_couleur(*c)) {
      *c = *n;
      peindre(b, *n);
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
  for (int i = 0; i < 4; ++i) {
    auto* r = legende(new QRadioButton, tx::couleur + i);
    RadioGroup_couleur->addButton(r, i);
    l->addWidget(r, 0, i);
  }
  RadioGroup_couleur->button(0)->setChecked(true);
  ReglagesXY& r = dessin_.reglages;
  l->addWidget(legende(new QLabel, tx::couleurs_traits), 1, 0, 1, 2);
  auto* pastilles = new QHBoxLayout;
  Couleur_grille = pastille("Couleur_grille", &r.couleur_grille);
  Couleur_graduations = pastille("Couleur_graduations", &r.couleur_graduations);
  Couleur_axes = pastille("Couleur_axes", &r.couleur_axes);
  Couleur_valeurs = pastille("Couleur_valeurs", &r.couleur_valeurs);
  Couleur_texte = pastille("Couleur_texte", &r.couleur_texte);
  for (auto* p : {Couleur_grille, Couleur_graduations, Couleur_axes, Couleur_valeurs, Couleur_texte})
    pastilles->addWidget(p);
  l->addLayout(pastilles, 1, 2, 1, 2);
  Fonte = new QPushButton("ARIAL");
  Fonte->setObjectName("Fonte");
  Histogramme = legende(case_("Histogramme", false), tx::histogramme);
  l->addWidget(Fonte, 2, 0, 1, 2);
  l->addWidget(Histogramme, 2, 2, 1, 2);
  connect(Fonte, &QPushButton::clicked, this, [this] {
    if (choisir_fonte(Fonte)) valider();
  });
  return b;
}

void TForm2::basculer(QPushButton* barre, QWidget* panneau, bool* drapeau) {
  const bool voir = !panneau->isVisible();
  panneau->setVisible(voir);
  QFont f = barre->font();
  f.setBold(voir);
  barre->setFont(f);
  if (drapeau) *drapeau = voir;
  if (drapeau) valider();
}

// --- reading the panel --------------------------------------------------------------

bool TForm2::lire_reglages(std::string* erreur) {
  ReglagesXY& r = dessin_.reglages;
  bool ok = true;
  r.titre = Titre->isChecked();
  r.texte_titre = ss(Edit_titre->text());
  r.taille_titre = entier(Edit_taille_titre, r.taille_titre, ok);
  r.gras = Gras->isChecked();
  r.afficher = static_cast<AfficherXY>(std::max(0, RadioGroup_afficher->checkedId()));
  r.taille_etiquette = entier(Edit_taille_etiquette, r.taille_etiquette, ok);
  r.angle_etiquette = entier(Edit_angle, r.angle_etiquette, ok);
  r.forcer_couleur_etiquette = Forcer_couleur->isChecked();
  r.legende = Legende->isChecked();
  r.taille_legende = entier(Edit_taille_legende, r.taille_legende, ok);
  r.legende_x = entier(Edit_legende_x, r.legende_x, ok);
  r.legende_y = entier(Edit_legende_y, r.legende_y, ok);
  r.legende_couleur_groupe = Couleur_groupe->isChecked();
  r.unites_affichees = Unites->isChecked();
  r.eviter_manquantes = Eviter->isChecked();
  r.epaisseur = entier(Edit_epaisseur, r.epaisseur, ok);
  r.abs_x = Abs_X->isChecked();
  r.abs_y = Abs_Y->isChecked();
  r.log_x = Log_X->isChecked();
  r.log_y = Log_Y->isChecked();
  r.couleur = mode_couleur(RadioGroup_couleur->checkedId());
  r.fonte = ss(Fonte->text());
  r.histogramme = Histogramme->isChecked();
  r.bissectrice = Bissectrice->isChecked();
  r.unite_x = ss(Unite_X->currentText());
  r.unite_y = ss(Unite_Y->currentText());
  r.lignes = Lignes->isChecked();
  r.epaisseur_lignes = entier(Edit_epaisseur_lignes, r.epaisseur_lignes, ok);
  r.ronds = Ronds->isChecked();
  r.positionner_textes = Positionner_textes->isChecked();
  r.positionner_ligne = Positionner_ligne->isChecked();
  r.segment = Segment->isChecked();
  ReglagesLigne6& l6 = r.ligne6;
  l6.affichee = Ligne6->isChecked();
  l6.a = ss(Edit_A->text());
  l6.b = ss(Edit_B->text());
  l6.epaisseur = entier(Edit_ep6, l6.epaisseur, ok);
  l6.texte = Texte6->isChecked();
  l6.texte_ligne = ss(Edit_texte6->text());
  l6.demi_bande = ss(Edit_bande->text());
  r.regression.tous_groupes = Tous_reg->isChecked();
  r.regression.groupe = ss(Edit_groupe_reg->text());
  r.regression.titre = Titre_reg->isChecked();
  r.regression.texte_ligne = ss(Edit_ligne_reg->text());
  r.frequences.nb_classes = entier(Edit_classes, r.frequences.nb_classes, ok);
  r.frequences.cumulee = RadioGroup_cumul->checkedId() == 0;
  r.frequences.cotes = entier(Edit_cotes, r.frequences.cotes, ok);
  r.frequences.taille = entier(Edit_taille_freq, r.frequences.taille, ok);
  r.frequences.tous_groupes = Tous_freq->isChecked();
  r.frequences.groupe = ss(Edit_groupe_freq->text());
  Document& d = *liens_.doc;
  d.xy_titre_x = ss(Edit_X->text());
  d.xy_titre_y = ss(Edit_Y->text());
  if (!ok && erreur) *erreur = message_entier_incorrect("");
  return ok;
}

bool TForm2::valider() {
  std::string erreur;
  if (!lire_reglages(&erreur)) {
    if (services_.ui) services_.ui->information(erreur);
    return false;
  }
  pas_positifs(liens_.doc->xy_echelles, liens_.sep);
  if (touche_echelles_) liens_.doc->xy_etiquettes.reinitialiser();
  touche_echelles_ = false;
  maj_ligne6(*liens_.doc, dessin_.reglages, liens_.sep);
  memoriser_defilement();
  XY_graphe(mode_ecran);
  return true;
}

void TForm2::redessiner_si_peu() {
  // Every change redraws: a drawing of 10,500 points stays well under a tenth of a second.
  if (isVisible()) valider();
  else lire_reglages();
}

void TForm2::XY_graphe(char mode) {
  graphe(mode);
  if (mode != mode_ecran) return;
  montrer_resultat();
  if (resultat_.redessiner) {
    resultat_.redessiner = false;
    graphe(mode_ecran);
    montrer_resultat();
  }
}

void TForm2::traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  resultat_ = dessin_.traite_canvas(mode, canvas, largeur, hauteur);
  if (mode == mode_ecran) tracees_ = lignes_tracees(dessin_.points(), dessin_.reglages.panneau_frequences);
}

void TForm2::montrer_resultat() {
  Statut_points->setText(qs(resultat_.statut_points));
  Statut_x->setText(qs(resultat_.statut_x));
  Statut_y->setText(qs(resultat_.statut_y));
  if (resultat_.segment) {
    Equation_segment->setText(qs(resultat_.segment->texte));
  }
  if (resultat_.angle_ligne6) Edit_angle6->setText(QString::number(*resultat_.angle_ligne6));
  modele_echelles_->rafraichir();
  modele_droites_->rafraichir();
  if (services_.ui)
    for (const std::string& m : resultat_.messages) services_.ui->information(m);
  if (services_.ui && !resultat_.erreur.empty()) services_.ui->information(resultat_.erreur);
}

// --- columns and scales ---------------------------------------------------------------

void TForm2::init_comboBox12_liste1() {
  const std::vector<std::string> items = items_colonnes_xy(liens_.doc->table);
  for (QComboBox* c : {ComboBox_X, ComboBox_Y}) {
    c->clear();
    for (const auto& i : items) c->addItem(qs(i));
    c->setMaxVisibleItems(30);
  }
  choisir_x("Ca");
  choisir_y("HCO3");
}

void TForm2::afficher_grilles() {
  Document& d = *liens_.doc;
  ComboBox_X->setCurrentText(qs(dessin_.reglages.colonne_x));
  ComboBox_Y->setCurrentText(qs(dessin_.reglages.colonne_y));
  Edit_X->setText(qs(d.xy_titre_x));
  Edit_Y->setText(qs(d.xy_titre_y));
  Edit_titre->setText(qs(dessin_.reglages.texte_titre));
  Unite_X->setCurrentText(qs(dessin_.reglages.unite_x));
  Unite_Y->setCurrentText(qs(dessin_.reglages.unite_y));
  modele_echelles_->rafraichir();
  modele_droites_->rafraichir();
}

void TForm2::choisir_x(const std::string& nom) {
  choisir_colonne_x(*liens_.doc, dessin_.reglages, nom);
  indices_choisis_[0] = nom;
  afficher_grilles();
}

void TForm2::choisir_y(const std::string& nom) {
  choisir_colonne_y(*liens_.doc, dessin_.reglages, nom);
  indices_choisis_[1] = nom;
  afficher_grilles();
}

void TForm2::recharger_document() {
  const std::vector<std::string> items = items_colonnes_xy(liens_.doc->table);
  for (QComboBox* c : {ComboBox_X, ComboBox_Y}) {
    c->clear();
    for (const auto& i : items) c->addItem(qs(i));
  }
  completer_styles_vides(liens_.doc->xy_styles);
  reprendre_document(*liens_.doc, dessin_.reglages);
  palette_ = palette_piper(*liens_.doc);
  Grille_styles->recharger();
  afficher_grilles();
}

void TForm2::zoom_tout() {
  lire_reglages();
  std::string axes;
  if (!dessin_.zoom_tout(&axes) && services_.ui && isVisible())
    services_.ui->information(texte(tx::zoom_impossible) + " " + axes);
  maj_ligne6(*liens_.doc, dessin_.reglages, liens_.sep);
  modele_echelles_->rafraichir();
  valider();
}

void TForm2::unites_changees() {
  const int i = std::max(0, RadioGroup_unites->checkedId());
  const auto u = static_cast<UnitesXY>(i);
  fixer_unites(*liens_.doc, dessin_.reglages, u);
  Label_unite->setText(i == 0 ? "meq/L" : i == 1 ? "mg/L" : "mmol/L");
  if (u == UnitesXY::fc && services_.ui && isVisible())
    services_.ui->information(
        "Facteur de Concentration en abscisse (mg/L)\n     et concentration en ordonnée (mmol/L)\n "
        "exemple\n   1- cocher log en X et Y\n   2- FC(Cl) <=> Cl et [Zoom tout] pour caler "
        "l'amplitude\n   3- choisir successivement les autres ions et [Valider]");
  afficher_grilles();
  zoom_tout();
}

void TForm2::y_sur_n() {
  if (indices_choisis_[1].empty()) return;
  trier_numerique(liens_.doc->table, indices_choisis_[1], liens_.sep);
  const std::string y = indices_choisis_[1];
  choisir_colonne_x(*liens_.doc, dessin_.reglages, "n");
  choisir_colonne_y(*liens_.doc, dessin_.reglages, y);
  afficher_grilles();
  zoom_tout();
}

void TForm2::x_sur_n() {
  if (indices_choisis_[0].empty()) return;
  trier_numerique(liens_.doc->table, indices_choisis_[0], liens_.sep);
  choisir_colonne_x(*liens_.doc, dessin_.reglages, "n");
  choisir_colonne_y(*liens_.doc, dessin_.reglages, indices_choisis_[0]);
  afficher_grilles();
  zoom_tout();
}

void TForm2::y_sur_x() {
  if (indices_choisis_[0].empty() || indices_choisis_[1].empty()) return;
  trier_numerique(liens_.doc->table, "n", liens_.sep);
  choisir_colonne_x(*liens_.doc, dessin_.reglages, indices_choisis_[0]);
  choisir_colonne_y(*liens_.doc, dessin_.reglages, indices_choisis_[1]);
  afficher_grilles();
  zoom_tout();
}

void TForm2::preset_durov() {
  ionaris::preset_durov(*liens_.doc, dessin_.reglages, liens_.sep);
  indices_choisis_[0] = dessin_.reglages.colonne_x;
  indices_choisis_[1] = dessin_.reglages.colonne_y;
  afficher_grilles();
}

void TForm2::preset_chadha() {
  ionaris::preset_chadha(*liens_.doc, dessin_.reglages, liens_.sep);
  indices_choisis_[0] = dessin_.reglages.colonne_x;
  indices_choisis_[1] = dessin_.reglages.colonne_y;
  afficher_grilles();
}

void TForm2::premiere_ouverture() {
  if (!indices_choisis_[0].empty() && !liens_.doc->xy_titre_x.empty()) return;
  RadioGroup_afficher->button(0)->setChecked(true);
  choisir_x("Ca");
  choisir_y("HCO3");
}

void TForm2::activer() {
  palette_ = palette_piper(*liens_.doc);
  Grille_styles->recharger();
  zoom_tout();
}

void TForm2::quitter_fenetre() {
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
  for (const auto& [poser, n] : legendes_) poser(qs(texte(n)));
  setWindowTitle(qs(texte(tx::fenetre)));
}

void TForm2::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    if (liens_.retour_statistiques) liens_.retour_statistiques();
    else quitter_fenetre();
    return;
  }
  if (e->key() == Qt::Key_F4) {
    valider();
    return;
  }
  FenetreDiagramme::keyPressEvent(e);
}

void TForm2::closeEvent(QCloseEvent* e) {
  e->ignore();
  quitter_fenetre();
}

void TForm2::hideEvent(QHideEvent* e) {
  FenetreDiagramme::hideEvent(e);
  if (liens_.fermee) liens_.fermee();
}

}  // namespace ionaris
