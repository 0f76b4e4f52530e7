// TForm11: the Stabler window's controls and their binding to the settings.
#include "gui/Diag_stadler.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "diagrams/Diag_stiff.h"
#include "gui/choisir_fonte.h"
#include "gui/textes_eaux.h"

namespace ionaris {

namespace tx = texte_eaux;

namespace {
// A swatch that also answers the right button.
class PastilleDeuxClics : public QPushButton {
 public:
  // Called on a right press; while it is empty, a right press goes to QPushButton like the others.
  std::function<void()> clic_droit;

 protected:
  // The right press stops here and never reaches QPushButton; the left one passes through, so the
  // ordinary clicked signal still works beside clic_droit.
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::RightButton && clic_droit) {
      clic_droit();
      return;
    }
    QPushButton::mousePressEvent(e);
  }
};
}  // namespace

// The arguments are moved into the base class first, so dessin_ and liaisons_ are built from the
// members liens_ and services_, not from the emptied parameters. In the body the order counts: the
// controls must exist before lier binds them, and the column list must be filled before
// recharger_document, because the binding of ComboBox1 can only select an entry that is already
// there.
TForm11::TForm11(ServicesDiagramme services, LiensEaux liens, QWidget* parent)
    : FenetreEaux("Stadler", std::move(services), std::move(liens), parent),
      dessin_(ContexteStabler{liens_.doc, liens_.ions, services_.messages, liens_.sep}, *services_.page),
      liaisons_(liens_.sep) {
  setObjectName("TForm11");
  creer_reglages();
  legendes_.titre(this, tx::fenetre_stabler);
  remplir_colonnes();
  lier();
  recharger_document();
  appliquer_langue();
  format_a4_RadioGroup1Click();
  lire_reglages();
}

// Creates the controls and connects them. Check boxes, radio buttons and the column list redraw at
// once, while the number and title boxes wait for Return and go through valider, so a half-typed
// number is not read at each key.
void TForm11::creer_reglages() {
  QVBoxLayout* l = creer_panneau(300);
  auto* f = new QFormLayout;
  auto rangee = [this, f](int numero, QWidget* w) {
    auto* e = new QLabel;
    // The label starts empty: its text comes through this function when the captions are applied,
    // so the same code serves every language.
    legendes_.ajouter([e](const QString& t) { e->setText(t); }, numero);
    f->addRow(e, w);
  };
  Edit4 = boite_eaux("Edit4", "");
  Edit1 = boite_eaux("Edit1", "");
  rangee(tx::hauteur_element, Edit4);
  rangee(tx::noms_eaux, Edit1);
  Titre_CheckBox1 = case_eaux("Titre_CheckBox1", false);
  legendes_.bouton(Titre_CheckBox1, tx::titre);
  Edit6 = boite_eaux("Edit6", "", 200);
  f->addRow(Titre_CheckBox1, Edit6);
  CheckBox2 = case_eaux("CheckBox2", false);
  legendes_.bouton(CheckBox2, tx::gras);
  Edit7 = boite_eaux("Edit7", "");
  f->addRow(CheckBox2, Edit7);
  Titre2_CheckBox1 = case_eaux("Titre2_CheckBox1", false);
  legendes_.bouton(Titre2_CheckBox1, tx::mot_stabler);
  CheckBox_exterieur = case_eaux("CheckBox_exterieur", false);
  legendes_.bouton(CheckBox_exterieur, tx::exterieur);
  f->addRow(Titre2_CheckBox1);
  f->addRow(CheckBox_exterieur);
  ComboBox1 = new QComboBox;
  ComboBox1->setObjectName("ComboBox1");
  rangee(tx::colonne_alcalinite, ComboBox1);
  Edit2 = boite_eaux("Edit2", "", 120);
  rangee(tx::texte, Edit2);
  coul_4_Panel = pastille_eaux("coul_4_Panel", noir);
  rangee(tx::noms_eaux, coul_4_Panel);
  l->addLayout(f);
  auto* radios = new QHBoxLayout;
  radios->addWidget(radio_eaux("RadioGroup2", tx::suite(tx::rien, 5), 2, RadioGroup2, legendes_, tx::afficher));
  auto* droite = new QVBoxLayout;
  droite->addWidget(radio_eaux("RadioGroup3", tx::suite(tx::a_droite, 3), 0, RadioGroup3, legendes_, 0));
  droite->addWidget(radio_eaux("Format", tx::suite(tx::carre, 2), 1, Format, legendes_, tx::format));
  radios->addLayout(droite);
  l->addLayout(radios);
  l->addWidget(creer_pastilles());
  Button_fonte = new QPushButton;
  Button_fonte->setObjectName("Button_fonte");
  l->addWidget(Button_fonte);
  l->addStretch(1);

  for (QCheckBox* c : {Titre_CheckBox1, CheckBox2, Titre2_CheckBox1, CheckBox_exterieur})
    connect(c, &QCheckBox::toggled, this, [this] { redessiner(); });
  for (QButtonGroup* g : {RadioGroup2, RadioGroup3}) connect(g, &QButtonGroup::idClicked, this, [this] { redessiner(); });
  for (QLineEdit* e : {Edit1, Edit4, Edit6, Edit7}) connect(e, &QLineEdit::returnPressed, this, [this] { valider(); });
  // The alkalinity swatch shows the text as it is typed.
  connect(Edit2, &QLineEdit::textChanged, this, [this](const QString& t) { pastilles[st_alcalinite]->setText(t); });
  // This signal also fires when code changes the index, which is why remplir_colonnes blocks it
  // while it rebuilds the list.
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { redessiner(); });
  // The page takes its new shape before the redraw, otherwise the picture would still have the old
  // one.
  connect(Format, &QButtonGroup::idClicked, this, [this] {
    format_a4_RadioGroup1Click();
    redessiner();
  });
  connect(Button_fonte, &QPushButton::clicked, this, [this] {
    if (choisir_fonte(Button_fonte)) valider();
  });
  connect(coul_4_Panel, &QPushButton::clicked, this, [this] {
    if (const auto c = choisir_couleur(couleur_pastille(coul_4_Panel))) {
      // The swatch itself holds the chosen colour until lire_reglages takes it from there through
      // lier_pastille; a cancelled choice changes nothing.
      peindre_pastille_eaux(coul_4_Panel, *c);
      redessiner();
    }
  });
}

// Each binding ties a control to a member of ReglagesStabler and serves both ways:
// remplir_controles shows the settings, lire_reglages stores the controls. A new control needs a
// line here, or its value never reaches the drawing.
void TForm11::lier() {
  using R = ReglagesStabler;
  Liaisons<R>& b = liaisons_;
  b.entier(Edit4, &R::pas);
  b.entier(Edit1, &R::taille_noms);
  b.coche(Titre_CheckBox1, &R::titre);
  b.texte(Edit6, &R::texte_titre);
  b.entier(Edit7, &R::taille_titre);
  b.coche(CheckBox2, &R::gras);
  b.coche(Titre2_CheckBox1, &R::mot_stabler);
  b.coche(CheckBox_exterieur, &R::exterieur);
  b.texte(Edit2, &R::texte_alcalinite);
  b.choix(RadioGroup2, &R::afficher);  // the buttons in the order of AfficherEau
  lier_alignement(b, RadioGroup3, &R::alignement);
  lier_pastille(b, coul_4_Panel, &R::couleur_texte);
  b.libelle(Button_fonte, &R::fonte);
  // The column list is the table's: a column it lacks leaves the choice as it is.
  b.ajouter(
      [this](const R& r) {
        const int i = ComboBox1->findText(qs(r.colonne_alcalinite));
        if (i >= 0) ComboBox1->setCurrentIndex(i);
      },
      [this](R& r, std::string*) {
        // The text of the column is stored, not its index, since positions in the list shift when
        // the table's columns change.
        r.colonne_alcalinite = ss(ComboBox1->currentText());
        return true;
      });
  // The segment swatches only show their colours: the colour dialog writes them.
  b.ajouter(
      [this](const R& r) {
        for (int i = 0; i < nb_ions_stabler; ++i) peindre(i);
        // recharger_document blocks the signals of the child controls while it fills them, so the
        // textChanged of Edit2 does not reach this swatch and its label has to be set here.
        pastilles[st_alcalinite]->setText(qs(r.texte_alcalinite));
      },
      [](R&, std::string*) { return true; });
}

// Lays the swatches out five to a row: i = 7 gives row 1, column 2. The index i is at once the
// place in pastilles, in the settings' couleurs and the argument of nom_ion_stabler, so the three
// must keep the same order.
QWidget* TForm11::creer_pastilles() {
  auto* boite = new QGroupBox;
  legendes_.boite(boite, tx::aide_pastilles);
  auto* g = new QGridLayout(boite);
  for (int i = 0; i < nb_ions_stabler; ++i) {
    auto* p = new PastilleDeuxClics;
    p->setObjectName(QString("Pastille_") + nom_ion_stabler(i));
    p->setText(nom_ion_stabler(i));
    pastilles[i] = p;
    connect(p, &QPushButton::clicked, this, [this, i] { choisir_couleur_segment(i, false); });
    p->clic_droit = [this, i] { choisir_couleur_segment(i, true); };
    g->addWidget(p, i / 5, i % 5);
  }
  return boite;
}

// Shows the stored fill and label colours of segment i; the swatch must already exist and i lie
// between 0 and nb_ions_stabler - 1.
void TForm11::peindre(int i) {
  const CouleursSegment& c = reglages().couleurs[static_cast<size_t>(i)];
  pastilles[i]->setStyleSheet(QString("background-color: rgb(%1, %2, %3); color: rgb(%4, %5, %6);")
                                  .arg(c.fond.r).arg(c.fond.g).arg(c.fond.b)
                                  .arg(c.texte.r).arg(c.texte.g).arg(c.texte.b));
}

// Here c refers to the stored settings, so the colour is written straight into them. Nothing reads
// it back from the swatch, which is only repainted.
void TForm11::choisir_couleur_segment(int i, bool texte) {
  CouleursSegment& c = reglages().couleurs[static_cast<size_t>(i)];
  if (const auto k = choisir_couleur(texte ? c.texte : c.fond)) {
    (texte ? c.texte : c.fond) = *k;
    peindre(i);
    redessiner();
  }
}

// Rebuilds the list while keeping the user's choice by its text. It runs at construction and again
// at each activation, as the table's headings may have changed in between.
void TForm11::remplir_colonnes() {
  const AnalysisTable& t = liens_.doc->table;
  const QString avant = ComboBox1->currentText();
  ComboBox1->blockSignals(true);
  ComboBox1->clear();
  for (const char* n : {"n", "TDS", "Libellé", "Groupe"}) ComboBox1->addItem(n);
  // A negative index means the table has no such column: the loop then adds nothing and the four
  // fixed entries remain. With the column at 5 in a table of 9, columns 5 to 8 are added, except
  // those with an empty heading.
  const int debut = t.indice_colonne_silencieux("T°C");
  for (int c = std::max(debut, 0); debut >= 0 && c < t.nb_colonnes(); ++c)
    if (!t.entete(c).empty()) ComboBox1->addItem(qs(t.entete(c)));
  const int i = ComboBox1->findText(avant.isEmpty() ? QString("HCO3") : avant);
  // Falls back from the former choice to HCO3, then to entry 0. The fixed entries guarantee that
  // entry 0 exists, so the index is never -1.
  ComboBox1->setCurrentIndex(i >= 0 ? i : std::max(ComboBox1->findText("HCO3"), 0));
  ComboBox1->blockSignals(false);
}

bool TForm11::lire_reglages(std::string* erreur) { return liaisons_.lire(reglages(), erreur); }

void TForm11::dessiner_ecran(DiagramCanvas& canvas, int largeur, int hauteur) {
  // The result is ignored: the drawing goes on with the settings as this reading leaves them.
  lire_reglages();
  dessin_.reglages = reglages();
  resultat_ = dessin_.traite_canvas(mode_ecran, canvas, largeur, hauteur);
  if (!services_.ui) return;
  if (resultat_.aucune_eau && services_.messages) services_.ui->information(services_.messages->message(816));
  if (!resultat_.erreur.empty()) services_.ui->information(resultat_.erreur);
}

// Refreshes the list and the page format without redrawing; the picture follows at the next
// drawing.
void TForm11::activer() {
  remplir_colonnes();
  format_a4_RadioGroup1Click();
}

// Button 0 is the square page; any other id, including the -1 of a group with nothing checked,
// gives A4. It does not redraw, so callers that need a new picture ask for it themselves.
void TForm11::format_a4_RadioGroup1Click() {
  appliquer_format(page(), Format->checkedId() == 0 ? FormatPage::carre : FormatPage::a4);
}

}  // namespace ionaris
