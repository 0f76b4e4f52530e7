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
  // The label is filled by the function registered under numero, so it stays empty until the
  // captions are applied.
  auto* l = new QLabel;
  legendes.ajouter([l](const QString& t) { l->setText(t); }, numero);
  f->addRow(l, w);
}
}  // namespace

// dessin_ receives the address of palette_, which is declared after it and so is not yet built at
// that moment: only the address may be used until the member list is finished. The pointer stays
// good because palette_ is later assigned in place and never replaced by another object.
TForm5::TForm5(ServicesDiagramme services, LiensEaux liens, QWidget* parent)
    : FenetreEaux("Stiff", std::move(services), std::move(liens), parent),
      dessin_(ContexteStiff{liens_.doc, liens_.ions, &palette_, services_.messages, liens_.sep}, *services_.page),
      palette_(palette_du_document(*liens_.doc)), liaisons_(liens_.sep) {
  setObjectName("TForm5");
  creer_reglages();
  legendes_.titre(this, tx::fenetre_stiff);
  lier();
  // The printer's calibration is the program's options'.
  if (liens_.f_mul) reglages().f_mul = lire_nombre(*liens_.f_mul, liens_.sep);
  // Both numbers go into the settings before recharger_document fills Edit14 and Edit15 from them.
  // lire_reglages writes those two boxes back to the program's options, so boxes filled from
  // anything else would overwrite the calibration.
  if (liens_.f_div) reglages().f_div = lire_nombre(*liens_.f_div, liens_.sep);
  recharger_document();
  appliquer_langue();
  format_a4_RadioGroup1Click();
  lire_reglages();
}

// Builds the controls from top to bottom. The values given here are provisional, since
// recharger_document replaces them with the settings and the document's title. Most of the redraw
// connections are made in lier, after the bindings.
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
  Edit2 = boite_eaux("Edit2", "");
  Edit3 = boite_eaux("Edit3", "");
  Edit4 = boite_eaux("Edit4", "");
  Edit5 = boite_eaux("Edit5", "", 80);
  // Output only: dessiner_ecran writes the value read by the last drawing here, so the box has
  // neither a binding nor a Return connection.
  Edit5->setReadOnly(true);
  Edit10 = boite_eaux("Edit10", "");
  Edit1 = boite_eaux("Edit1", "");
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
  Edit7 = boite_eaux("Edit7", "");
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
  Edit11 = boite_eaux("Edit11", "");
  Edit12 = boite_eaux("Edit12", "");
  Edit13 = boite_eaux("Edit13", "");
  rangee(t, legendes_, tx::epaisseur_trait, Edit11);
  rangee(t, legendes_, tx::interligne_noms, Edit12);
  rangee(t, legendes_, tx::max_premiere, Edit13);
  l->addLayout(t);
  Button_fonte = new QPushButton;
  Button_fonte->setObjectName("Button_fonte");
  l->addWidget(Button_fonte);
  connect(Button_fonte, &QPushButton::clicked, this, [this] {
    // valider runs only when choisir_fonte reports a choice; the new font then reaches the
    // settings through the binding of Button_fonte.
    if (choisir_fonte(Button_fonte)) valider();
  });
  l->addWidget(creer_grilles());
  l->addStretch(1);
  // Checking "N'afficher que les polygones" unchecks "Transparent".
  connect(CheckBox_af_que_polygone, &QCheckBox::toggled, this, [this](bool c) {
    // This works one way: unchecking the box does not bring "Transparent" back. The slot is
    // connected before the redraw slots of lier, and Qt calls slots in order of connection, so
    // "Transparent" is already off at the first redraw.
    if (c) CheckBox10->setChecked(false);
  });
  connect(Format, &QButtonGroup::idClicked, this, [this] {
    format_a4_RadioGroup1Click();
    redessiner();
  });
}

// The index i ties a swatch to its place in the document's stiff_couleurs: 0 is the polygon's
// edge, 1 its fill, 2 the frames, 3 the water names. Changing the order of either array would swap
// colours in existing documents.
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
        // Unlike the two graph paper colours, these four belong to the document and have no
        // binding. They must be stored before the redraw, because dessiner_ecran rebuilds palette_
        // from the document.
        liens_.doc->stiff_couleurs[static_cast<size_t>(i)] = c->en_entier();
        redessiner();
      }
    });
  }
  return boite;
}

// Builds the graph paper panel. Its two colours and its radio buttons redraw by themselves, and
// its number boxes wait for Return through the list in lier.
QWidget* TForm5::creer_grilles() {
  Panel_grilles = new QGroupBox;
  auto* g = static_cast<QGroupBox*>(Panel_grilles);
  g->setObjectName("Panel_grilles");
  legendes_.boite(g, tx::grilles);
  auto* l = new QVBoxLayout(g);
  l->addWidget(radio_eaux("RadioGroup4", tx::suite(tx::axono_horizontale, 5), 0, RadioGroup4, legendes_, 0));
  auto* f = new QFormLayout;
  Edit9 = boite_eaux("Edit9", "");
  Edit8 = boite_eaux("Edit8", "");
  Edit14 = boite_eaux("Edit14", "");
  Edit15 = boite_eaux("Edit15", "");
  Panel_color_1 = pastille_eaux("Panel_color_1", noir);
  Panel_color_gras = pastille_eaux("Panel_color_gras", noir);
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
  // Hidden at first; the binding of grilles or basculer_grilles shows it.
  g->hide();
  return g;
}

// Binds the controls to ReglagesStiff, then connects the redraws. nombre is used for the members
// that may hold decimals and entier for whole ones. The title box Edit6 has no binding, since its
// text belongs to the document and is handled in lire_reglages and recharger_document.
void TForm5::lier() {
  using R = ReglagesStiff;
  Liaisons<R>& b = liaisons_;
  b.nombre(Edit2, &R::max);
  b.nombre(Edit3, &R::pas);
  b.entier(Edit4, &R::distance);
  b.entier(Edit10, &R::taille_ions);
  b.entier(Edit1, &R::taille_noms);
  // The radio buttons in the order of their settings' enumerations.
  b.choix(RadioGroup1, &R::couleur);
  b.choix(RadioGroup2, &R::afficher);
  lier_alignement(b, RadioGroup3, &R::alignement);
  // The redraw of this group is connected in creer_grilles, so the list of groups below leaves it
  // out; adding it there would draw twice for one click.
  b.choix(RadioGroup4, &R::grille);
  b.coche(Titre_CheckBox1, &R::titre);
  b.entier(Edit7, &R::taille_titre);
  b.coche(CheckBox2, &R::gras);
  b.coche(Titre2_CheckBox1, &R::mot_stiff);
  b.coche(CheckBox10, &R::transparent);
  b.coche(CheckBox_af_que_polygone, &R::que_polygones);
  b.coche(une_seule_zone_CheckBox, &R::compact);
  b.entier(Edit11, &R::epaisseur_compact);
  b.entier(Edit12, &R::interligne_noms);
  b.entier(Edit13, &R::max_premiere);
  b.entier(Edit9, &R::epaisseur_grille);
  b.entier(Edit8, &R::interligne);
  b.nombre(Edit14, &R::f_mul);
  b.nombre(Edit15, &R::f_div);
  lier_pastille(b, Panel_color_1, &R::couleur_grille);
  lier_pastille(b, Panel_color_gras, &R::couleur_gras);
  b.libelle(Button_fonte, &R::fonte);
  // The graph paper is drawn while its panel shows.
  b.ajouter(
      [this](const R& r) {
        // The state is kept in a property because isVisible() is false for a child whose window is
        // not shown, so reading it then would turn the paper off.
        Panel_grilles->setProperty("montre", r.grilles);
        Panel_grilles->setVisible(r.grilles);
      },
      [this](R& r, std::string*) {
        r.grilles = Panel_grilles->property("montre").toBool();
        return true;
      });
  for (QCheckBox* c : {Titre_CheckBox1, CheckBox2, Titre2_CheckBox1, CheckBox10, CheckBox_af_que_polygone,
                       une_seule_zone_CheckBox})
    connect(c, &QCheckBox::toggled, this, [this] { redessiner(); });
  for (QButtonGroup* g : {RadioGroup1, RadioGroup2, RadioGroup3})
    connect(g, &QButtonGroup::idClicked, this, [this] { redessiner(); });
  // Edit6 is listed although it is not bound: Return there reaches lire_reglages through valider
  // and so stores the title.
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13,
                       Edit14, Edit15})
    connect(e, &QLineEdit::returnPressed, this, [this] { valider(); });
}

// Stores the title and the two calibration texts outside the bindings, as they belong to the
// document and to the program's options. They are written as typed and before the bindings are
// read, so they are kept even when another box fails to read and the method returns false.
bool TForm5::lire_reglages(std::string* erreur) {
  liens_.doc->stiff_titre = ss(Edit6->text());
  if (liens_.f_mul) *liens_.f_mul = ss(Edit14->text());
  if (liens_.f_div) *liens_.f_div = ss(Edit15->text());
  return liaisons_.lire(reglages(), erreur);
}

// The order matters: controls are read first, then the palette and the settings are brought up to
// date, then the waters are arranged, and only then does the drawing start, as it works from all
// of these.
void TForm5::dessiner_ecran(DiagramCanvas& canvas, int largeur, int hauteur) {
  lire_reglages();
  // dessin_ holds a pointer to palette_, so assigning in place is enough for it to see the new
  // colours.
  palette_ = palette_du_document(*liens_.doc);
  dessin_.reglages = reglages();
  ranger_eaux_stiff(*liens_.doc, liens_.sep);
  resultat_ = dessin_.traite_canvas(mode_ecran, canvas, largeur, hauteur);
  // Known only once the drawing is done; Button_zoom_toutClick uses the same resultat_.lue.
  Edit5->setText(qs(format_fixe(6, 3, resultat_.lue, liens_.sep)));
  if (!services_.ui) return;
  if (resultat_.aucune_eau && services_.messages) services_.ui->information(services_.messages->message(819));
  if (!resultat_.erreur.empty()) services_.ui->information(resultat_.erreur);
}

// The base class fills the bound controls; the title and the four colours are not bound and are
// added here. The signals are no longer blocked at this point, but Edit6 reacts only to Return, so
// setting its text draws nothing.
void TForm5::recharger_document() {
  FenetreDiagramme::recharger_document();
  Edit6->setText(qs(liens_.doc->stiff_titre));
  for (int i = 0; i < 4; ++i)
    peindre_pastille_eaux(coul_panels[i], Couleur::depuis_entier(liens_.doc->stiff_couleurs[static_cast<size_t>(i)]));
}

// The table may have been edited while another window was active, so the occupied slots are
// counted again. Nothing is redrawn here.
void TForm5::activer() {
  liens_.doc->stiff_nb = lire_emplacements(liens_.doc->table, "Stiff", nb_eaux_stiff, liens_.sep).nb_occupes;
  format_a4_RadioGroup1Click();
}

// Id 0 is the square page and everything else A4. Only the page changes, so the click handler
// redraws afterwards.
void TForm5::format_a4_RadioGroup1Click() {
  appliquer_format(page(), Format->checkedId() == 0 ? FormatPage::carre : FormatPage::a4);
}

// Works from the value read by the last drawing and changes nothing if zoom_tout returns no
// maximum. The step is a tenth of the maximum: 20 gives a step of 2, that is ten steps. The
// numbers pass through the boxes, so valider stores them as if they had been typed.
void TForm5::Button_zoom_toutClick() {
  if (const auto b = zoom_tout(resultat_.lue)) {
    Edit2->setText(qs(texte_point(*b)));
    Edit3->setText(qs(texte_point(*b / 10)));
    valider();
  }
}

// The property must change before valider, because the binding of grilles reads the property and
// the drawing then follows the setting.
void TForm5::basculer_grilles() {
  const bool montrer = !Panel_grilles->property("montre").toBool();
  Panel_grilles->setProperty("montre", montrer);
  Panel_grilles->setVisible(montrer);
  valider();
}

}  // namespace ionaris
