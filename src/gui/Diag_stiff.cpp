// TForm5: the Stiff window's controls and their binding to the settings.
#include "gui/Diag_stiff.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/palette_document.h"
#include "gui/choisir_fonte.h"
#include "gui/textes_eaux.h"

namespace ionaris {

namespace tx = texte_eaux;

namespace {
// A row of a form with its caption by number.
void rangee(QFormLayout* f, LegendesEaux& legendes, int numero, QWidget* w) {
  auto* l = new QLabel;
  legendes.ajouter([l](const QString& t) { l->setText(t); }, numero);
  f->addRow(l, w);
}
}  // namespace

TForm5::TForm5(ServicesDiagramme services, LiensEaux liens, QWidget* parent)
    : FenetreEaux("Stiff", std::move(services), std::move(liens), parent),
      dessin_(ContexteStiff{liens_.doc, liens_.ions, &palette_, services_.messages, liens_.sep}, *services_.page),
      palette_(palette_du_document(*liens_.doc)) {
  setObjectName("TForm5");
  creer_reglages();
  legendes_.titre(this, tx::fenetre_stiff);
  lier();
  recharger_document();
  appliquer_langue();
  format_a4_RadioGroup1Click();
  lire_reglages();
}

void TForm5::creer_reglages() {
  QVBoxLayout* l = creer_panneau(300);
  auto* boutons = new QHBoxLayout;
  Button_zoom_tout = new QPushButton;
  Button_grilles = new QPushButton;
  const std::pair<QPushButton*, int> b[2] = {{Button_zoom_tout, tx::zoom_tout}, {Button_grilles, tx::grilles}};
  const char* noms[2] = {"Button_zoom_tout", "Button_grilles"};
  for (int i = 0; i < 2; ++i) {
    b[i].first->setObjectName(noms[i]);
    legendes_.bouton(b[i].first, b[i].second);
    boutons->addWidget(b[i].first);
  }
  l->addLayout(boutons);
  connect(Button_zoom_tout, &QPushButton::clicked, this, [this] { Button_zoom_toutClick(); });
  connect(Button_grilles, &QPushButton::clicked, this, [this] { basculer_grilles(); });

  auto* f = new QFormLayout;
  Edit2 = boite_eaux("Edit2", "3");
  Edit3 = boite_eaux("Edit3", "0.5");
  Edit4 = boite_eaux("Edit4", "100");
  Edit5 = boite_eaux("Edit5", "", 80);
  Edit5->setReadOnly(true);
  Edit10 = boite_eaux("Edit10", "20");
  Edit1 = boite_eaux("Edit1", "25");
  rangee(f, legendes_, tx::max_meq, Edit2);
  rangee(f, legendes_, tx::pas_meq, Edit3);
  rangee(f, legendes_, tx::distance, Edit4);
  rangee(f, legendes_, tx::valeurs_lues, Edit5);
  rangee(f, legendes_, tx::taille_ions, Edit10);
  rangee(f, legendes_, tx::noms_eaux, Edit1);
  l->addLayout(f);
  l->addWidget(creer_couleurs());
  auto* radios = new QHBoxLayout;
  radios->addWidget(radio_eaux("RadioGroup1", tx::suite(tx::couleur, 4), 0, RadioGroup1, legendes_, 0));
  radios->addWidget(radio_eaux("RadioGroup2", tx::suite(tx::rien, 5), 2, RadioGroup2, legendes_, tx::afficher));
  l->addLayout(radios);
  auto* formats = new QHBoxLayout;
  formats->addWidget(radio_eaux("Format", tx::suite(tx::carre, 2), 1, Format, legendes_, tx::format));
  formats->addWidget(radio_eaux("RadioGroup3", tx::suite(tx::a_droite, 3), 0, RadioGroup3, legendes_, 0));
  l->addLayout(formats);

  auto* t = new QFormLayout;
  Titre_CheckBox1 = case_eaux("Titre_CheckBox1", false);
  legendes_.bouton(Titre_CheckBox1, tx::titre);
  Edit6 = boite_eaux("Edit6", "Lieu", 200);
  t->addRow(Titre_CheckBox1, Edit6);
  CheckBox2 = case_eaux("CheckBox2", true);
  legendes_.bouton(CheckBox2, tx::gras);
  Edit7 = boite_eaux("Edit7", "32");
  t->addRow(CheckBox2, Edit7);
  Titre2_CheckBox1 = case_eaux("Titre2_CheckBox1", true);
  legendes_.bouton(Titre2_CheckBox1, tx::mot_stiff);
  CheckBox10 = case_eaux("CheckBox10", true);
  legendes_.bouton(CheckBox10, tx::transparent);
  CheckBox_af_que_polygone = case_eaux("CheckBox_af_que_polygone", false);
  legendes_.bouton(CheckBox_af_que_polygone, tx::que_polygones);
  for (QCheckBox* c : {Titre2_CheckBox1, CheckBox10, CheckBox_af_que_polygone}) t->addRow(c);
  une_seule_zone_CheckBox = case_eaux("une_seule_zone_CheckBox", false);
  legendes_.bouton(une_seule_zone_CheckBox, tx::compact);
  t->addRow(une_seule_zone_CheckBox);
  Edit11 = boite_eaux("Edit11", "6");
  Edit12 = boite_eaux("Edit12", "36");
  Edit13 = boite_eaux("Edit13", "12");
  rangee(t, legendes_, tx::epaisseur_trait, Edit11);
  rangee(t, legendes_, tx::interligne_noms, Edit12);
  rangee(t, legendes_, tx::max_premiere, Edit13);
  l->addLayout(t);
  Button_fonte = new QPushButton("ARIAL");
  Button_fonte->setObjectName("Button_fonte");
  l->addWidget(Button_fonte);
  connect(Button_fonte, &QPushButton::clicked, this, [this] {
    if (choisir_fonte(Button_fonte)) valider();
  });
  l->addWidget(creer_grilles());
  l->addStretch(1);
  // Checking "N'afficher que les polygones" unchecks "Transparent".
  connect(CheckBox_af_que_polygone, &QCheckBox::toggled, this, [this](bool c) {
    if (c) CheckBox10->setChecked(false);
  });
  connect(Format, &QButtonGroup::idClicked, this, [this] {
    format_a4_RadioGroup1Click();
    redessiner();
  });
}

QWidget* TForm5::creer_couleurs() {
  auto* boite = new QGroupBox;
  legendes_.boite(boite, tx::couleurs);
  auto* l = new QFormLayout(boite);
  const char* noms[4] = {"coul_1_Panel", "coul_2_Panel", "coul_3_Panel", "coul_4_Panel"};
  const int textes[4] = {tx::bord_polygone, tx::fond_polygone, tx::cadres, tx::noms_eaux};
  for (int i = 0; i < 4; ++i) {
    coul_panels[i] = pastille_eaux(noms[i], noir);
    rangee(l, legendes_, textes[i], coul_panels[i]);
    connect(coul_panels[i], &QPushButton::clicked, this, [this, i] {
      if (const auto c = choisir_couleur(couleur_pastille(coul_panels[i]))) {
        peindre_pastille_eaux(coul_panels[i], *c);
        liens_.doc->stiff_couleurs[static_cast<size_t>(i)] = c->en_entier();
        redessiner();
      }
    });
  }
  return boite;
}

QWidget* TForm5::creer_grilles() {
  Panel_grilles = new QGroupBox;
  auto* g = static_cast<QGroupBox*>(Panel_grilles);
  g->setObjectName("Panel_grilles");
  legendes_.boite(g, tx::grilles);
  auto* l = new QVBoxLayout(g);
  l->addWidget(radio_eaux("RadioGroup4", tx::suite(tx::axono_horizontale, 5), 0, RadioGroup4, legendes_, 0));
  auto* f = new QFormLayout;
  Edit9 = boite_eaux("Edit9", "1");
  Edit8 = boite_eaux("Edit8", "25");
  Edit14 = boite_eaux("Edit14", liens_.f_mul ? qs(*liens_.f_mul) : "1");
  Edit15 = boite_eaux("Edit15", liens_.f_div ? qs(*liens_.f_div) : "1");
  Panel_color_1 = pastille_eaux("Panel_color_1", Couleur(128, 128, 128));
  Panel_color_gras = pastille_eaux("Panel_color_gras", Couleur(0, 0, 128));
  rangee(f, legendes_, tx::epaisseur, Edit9);
  rangee(f, legendes_, tx::interligne, Edit8);
  rangee(f, legendes_, tx::couleurs, Panel_color_1);
  rangee(f, legendes_, tx::gras, Panel_color_gras);
  rangee(f, legendes_, tx::multiple, Edit14);
  rangee(f, legendes_, tx::diviseur, Edit15);
  l->addLayout(f);
  for (QPushButton* p : {Panel_color_1, Panel_color_gras})
    connect(p, &QPushButton::clicked, this, [this, p] {
      if (const auto c = choisir_couleur(couleur_pastille(p))) {
        peindre_pastille_eaux(p, *c);
        redessiner();
      }
    });
  connect(RadioGroup4, &QButtonGroup::idClicked, this, [this] { redessiner(); });
  g->hide();
  return g;
}

void TForm5::lier() {
  ReglagesStiff& r = reglages_;
  liaisons_.nombre(Edit2, r.max);
  liaisons_.nombre(Edit3, r.pas);
  liaisons_.entier(Edit4, r.distance);
  liaisons_.entier(Edit10, r.taille_ions);
  liaisons_.entier(Edit1, r.taille_noms);
  liaisons_.choix(RadioGroup1, [&r](int i) { r.couleur = static_cast<CouleurStiff>(std::clamp(i, 0, 3)); });
  liaisons_.choix(RadioGroup2, [&r](int i) { r.afficher = afficher_eau(i); });
  liaisons_.choix(RadioGroup3, [&r](int i) { r.alignement = alignement_titre(i); });
  liaisons_.choix(RadioGroup4, [&r](int i) { r.grille = static_cast<GrilleStiff>(std::clamp(i, 0, 4)); });
  liaisons_.coche(Titre_CheckBox1, r.titre);
  liaisons_.entier(Edit7, r.taille_titre);
  liaisons_.coche(CheckBox2, r.gras);
  liaisons_.coche(Titre2_CheckBox1, r.mot_stiff);
  liaisons_.coche(CheckBox10, r.transparent);
  liaisons_.coche(CheckBox_af_que_polygone, r.que_polygones);
  liaisons_.coche(une_seule_zone_CheckBox, r.compact);
  liaisons_.entier(Edit11, r.epaisseur_compact);
  liaisons_.entier(Edit12, r.interligne_noms);
  liaisons_.entier(Edit13, r.max_premiere);
  liaisons_.entier(Edit9, r.epaisseur_grille);
  liaisons_.entier(Edit8, r.interligne);
  liaisons_.nombre(Edit14, r.f_mul);
  liaisons_.nombre(Edit15, r.f_div);
  for (QCheckBox* c : {Titre_CheckBox1, CheckBox2, Titre2_CheckBox1, CheckBox10, CheckBox_af_que_polygone,
                       une_seule_zone_CheckBox})
    connect(c, &QCheckBox::toggled, this, [this] { redessiner(); });
  for (QButtonGroup* g : {RadioGroup1, RadioGroup2, RadioGroup3})
    connect(g, &QButtonGroup::idClicked, this, [this] { redessiner(); });
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13,
                       Edit14, Edit15})
    connect(e, &QLineEdit::returnPressed, this, [this] { valider(); });
}

bool TForm5::lire_reglages(std::string* erreur) {
  std::string e;
  const bool bon = liaisons_.lire(&e);
  reglages_.grilles = Panel_grilles->property("montre").toBool();
  reglages_.couleur_grille = couleur_pastille(Panel_color_1);
  reglages_.couleur_gras = couleur_pastille(Panel_color_gras);
  reglages_.fonte = Button_fonte->text().toStdString();
  liens_.doc->stiff_titre = Edit6->text().toStdString();
  if (liens_.f_mul) *liens_.f_mul = Edit14->text().toStdString();
  if (liens_.f_div) *liens_.f_div = Edit15->text().toStdString();
  if (!bon && erreur) *erreur = e;
  return bon;
}

void TForm5::traite_canvas(char mode, DiagramCanvas& canvas, int largeur, int hauteur) {
  lire_reglages();
  palette_ = palette_du_document(*liens_.doc);
  dessin_.reglages = reglages_;
  ranger_eaux_stiff(*liens_.doc, liens_.sep);
  resultat_ = dessin_.traite_canvas(mode, canvas, largeur, hauteur);
  if (mode != mode_ecran) return;
  Edit5->setText(qs(format_fixe(6, 3, resultat_.lue, liens_.sep)));
  if (!services_.ui) return;
  if (resultat_.aucune_eau && services_.messages) services_.ui->information(services_.messages->message(819));
  if (!resultat_.erreur.empty()) services_.ui->information(resultat_.erreur);
}

void TForm5::recharger_document() {
  Edit6->setText(qs(liens_.doc->stiff_titre));
  for (int i = 0; i < 4; ++i)
    peindre_pastille_eaux(coul_panels[i], Couleur::depuis_entier(liens_.doc->stiff_couleurs[static_cast<size_t>(i)]));
}

void TForm5::activer() {
  liens_.doc->stiff_nb = lire_emplacements(liens_.doc->table, "Stiff", nb_eaux_stiff, liens_.sep).nb_occupes;
  format_a4_RadioGroup1Click();
}

void TForm5::format_a4_RadioGroup1Click() {
  appliquer_format(page(), Format->checkedId() == 0 ? FormatPage::carre : FormatPage::a4);
}

void TForm5::Button_zoom_toutClick() {
  if (const auto b = zoom_tout(resultat_.lue)) {
    Edit2->setText(qs(texte_point(*b)));
    Edit3->setText(qs(texte_point(*b / 10)));
    valider();
  }
}

void TForm5::basculer_grilles() {
  const bool montrer = !Panel_grilles->property("montre").toBool();
  Panel_grilles->setProperty("montre", montrer);
  Panel_grilles->setVisible(montrer);
  valider();
}

}  // namespace ionaris
