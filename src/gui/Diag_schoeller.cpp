// TForm4: the Schoeller-Berkaloff window's controls, their binding to the settings,
// and the water under the mouse.
#include "gui/Diag_schoeller.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "gui/choisir_fonte.h"
#include "gui/textes_eaux.h"

namespace ionaris {

namespace tx = texte_eaux;

// The initialisers read the base's liens_ and services_, since the parameters have already been
// moved from. The body's order matters too: the widgets must exist before the document, the
// language and the settings are applied to them.
TForm4::TForm4(ServicesDiagramme services, LiensEaux liens, QWidget* parent)
    : FenetreEaux("Schoeller", std::move(services), std::move(liens), parent),
      dessin_(ContexteSchoeller{liens_.doc, liens_.ions, services_.messages, liens_.sep}, *services_.page),
      liaisons_(liens_.sep) {
  setObjectName("TForm4");
  creer_reglages();
  legendes_.titre(this, tx::fenetre_schoeller);
  recharger_document();
  appliquer_langue();
  lire_reglages();
}

void TForm4::creer_reglages() {
  QVBoxLayout* l = creer_panneau(280);
  auto* echelle = new QGroupBox;
  legendes_.boite(echelle, tx::echelle);
  auto* fe = new QFormLayout(echelle);
  Edit1 = boite_eaux("Edit1", "");
  Edit2 = boite_eaux("Edit2", "");
  Edit4 = boite_eaux("Edit4", "", 80);
  Edit5 = boite_eaux("Edit5", "", 80);
  // These two boxes only report the extremes found while drawing; dessiner_ecran fills them.
  Edit4->setReadOnly(true);
  Edit5->setReadOnly(true);
  auto* l_max = new QLabel, *l_min = new QLabel, *l_lues = new QLabel;
  // Each label's setter is registered with its text number instead of being given a fixed text, so
  // that the words can follow the language.
  legendes_.ajouter([l_max](const QString& t) { l_max->setText(t); }, tx::max);
  legendes_.ajouter([l_min](const QString& t) { l_min->setText(t); }, tx::min);
  legendes_.ajouter([l_lues](const QString& t) { l_lues->setText(t); }, tx::valeurs_lues);
  fe->addRow(l_max, Edit1);
  fe->addRow(l_min, Edit2);
  fe->addRow(l_lues, Edit4);
  fe->addRow(QString(), Edit5);
  CheckBox_vide = case_eaux("CheckBox_vide", false);
  legendes_.bouton(CheckBox_vide, tx::cellule_vide);
  Edit3 = boite_eaux("Edit3", "");
  fe->addRow(CheckBox_vide, Edit3);
  l->addWidget(echelle);

  l->addWidget(radio_eaux("RadioGroup2", tx::suite(tx::rien, 5), 2, RadioGroup2, legendes_, tx::afficher));
  l->addWidget(radio_eaux("RadioGroup3", tx::suite(tx::couleur, 3), 0, RadioGroup3, legendes_, 0));

  auto* titres = new QFormLayout;
  Titre_CheckBox1 = case_eaux("Titre_CheckBox1", false);
  legendes_.bouton(Titre_CheckBox1, tx::titre);
  Edit6 = boite_eaux("Edit6", "Lieu", 200);
  titres->addRow(Titre_CheckBox1, Edit6);
  Titre2_CheckBox1 = case_eaux("Titre2_CheckBox1", false);
  legendes_.bouton(Titre2_CheckBox1, tx::titre2_schoeller);
  titres->addRow(Titre2_CheckBox1);
  Edit7 = boite_eaux("Edit7", "");
  CheckBox2 = case_eaux("CheckBox2", false);
  legendes_.bouton(CheckBox2, tx::gras);
  titres->addRow(CheckBox2, Edit7);
  CheckBox1 = case_eaux("CheckBox1", false);
  legendes_.bouton(CheckBox1, tx::tirets);
  Edit8 = boite_eaux("Edit8", "");
  auto* l_ecart = new QLabel;
  legendes_.ajouter([l_ecart](const QString& t) { l_ecart->setText(t); }, tx::ecart);
  titres->addRow(CheckBox1);
  titres->addRow(l_ecart, Edit8);
  l->addLayout(titres);
  Button_fonte = new QPushButton;
  Button_fonte->setObjectName("Button_fonte");
  l->addWidget(Button_fonte);
  connect(Button_fonte, &QPushButton::clicked, this, [this] {
    if (choisir_fonte(Button_fonte)) valider();
  });
  l->addWidget(creer_grille(), 1);

  using R = ReglagesSchoeller;
  // The bindings take the widget pointers, so they come after all the widgets are made. Edit6 is
  // absent because the title is kept in the Document, not in the settings.
  Liaisons<R>& b = liaisons_;
  b.nombre(Edit1, &R::max);
  b.nombre(Edit2, &R::min);
  b.coche(CheckBox_vide, &R::vide);
  b.nombre(Edit3, &R::vide_meq);
  b.choix(RadioGroup2, &R::afficher);  // the buttons in the order of AfficherEau
  b.choix(RadioGroup3, &R::couleur);   // couleur, n && b, gris: the first three modes
  b.coche(Titre_CheckBox1, &R::titre);
  b.coche(Titre2_CheckBox1, &R::titre2);
  b.entier(Edit7, &R::taille);
  b.coche(CheckBox2, &R::gras);
  b.coche(CheckBox1, &R::tirets);
  b.entier(Edit8, &R::ecart);
  b.libelle(Button_fonte, &R::fonte);
  // Changing any setting redraws.
  for (QCheckBox* c : {CheckBox_vide, Titre_CheckBox1, Titre2_CheckBox1, CheckBox1, CheckBox2})
    connect(c, &QCheckBox::toggled, this, [this] { redessiner(); });
  for (QButtonGroup* g : {RadioGroup2, RadioGroup3}) connect(g, &QButtonGroup::idClicked, this, [this] { redessiner(); });
  // Text boxes act on Enter, so a half-typed number does not start a redraw. The read-only Edit4
  // and Edit5 are left out.
  for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit6, Edit7, Edit8})
    connect(e, &QLineEdit::returnPressed, this, [this] { valider(); });
}

bool TForm4::lire_reglages(std::string* erreur) {
  // The title is stored whether or not the bound boxes can be read; the result speaks only for the
  // latter.
  liens_.doc->schoeller_titre = ss(Edit6->text());
  return liaisons_.lire(reglages(), erreur);
}

// The order matters: the boxes go into the settings, the settings are copied into the diagram, the
// waters are put in their slots, and only then is it drawn. The extremes and the error come from
// that drawing, so they are shown last.
void TForm4::dessiner_ecran(DiagramCanvas& canvas, int largeur, int hauteur) {
  lire_reglages();
  dessin_.reglages = reglages();
  ranger_eaux_schoeller(*liens_.doc, liens_.sep);
  resultat_ = dessin_.traite_canvas(mode_ecran, canvas, largeur, hauteur);
  Edit4->setText(qs(format_fixe(6, 3, resultat_.lue_max, liens_.sep)));
  Edit5->setText(qs(format_fixe(6, 3, resultat_.lue_min, liens_.sep)));
  remplir_grille();
  if (!resultat_.erreur.empty() && services_.ui) services_.ui->information(resultat_.erreur);
}

void TForm4::recharger_document() {
  // The base reloads first; the title is then set by hand because no binding covers it.
  FenetreDiagramme::recharger_document();
  Edit6->setText(qs(liens_.doc->schoeller_titre));
  remplir_grille();
}

void TForm4::activer() {
  const EmplacementsEaux e = lire_emplacements(liens_.doc->table, "Schoeller", nb_eaux_schoeller, liens_.sep);
  liens_.doc->schoeller_nb = e.nb_occupes;
}

void TForm4::keyPressEvent(QKeyEvent* e) {
  // F9 copies down only while the grid has the focus, and the key is consumed even if the user
  // refuses the copy.
  if (e->key() == Qt::Key_F9 && StringGrid1->hasFocus()) {
    recopier_vers_le_bas();
    return;
  }
  FenetreEaux::keyPressEvent(e);
}

void TForm4::souris_enfoncee(QPoint p, Qt::MouseButton bouton, Qt::KeyboardModifiers touches) {
  // Only the left button goes on to the base class, but any button shows the water under the
  // mouse, provided the table has analyses.
  if (bouton == Qt::LeftButton) FenetreEaux::souris_enfoncee(p, bouton, touches);
  if (liens_.doc->table.nb_analyses > 0) montrer_eau(p);
}

int TForm4::montrer_eau(QPoint p) {
  // Slots count from 1, and 0 means no water is near; the panel and the picture then stay
  // unchanged.
  const int k = dessin_.eau_proche(p.x(), p.y());
  if (k == 0) return 0;
  const AnalysisTable& t = liens_.doc->table;
  const int ligne = dessin_.trace(k).ligne;
  // A missing column gives an empty text instead of stopping: for row 12 without "Nom" and with a
  // balance of 3.1, the panel reads "12 :  3.1".
  const auto cellule = [&](const char* nom) {
    const int c = t.indice_colonne_silencieux(nom);
    return c >= 0 ? t.cellule(c, ligne) : std::string();
  };
  QLabel* info = panneau_info();
  info->setStyleSheet("background-color: yellow;");
  info->setText(qs(std::to_string(ligne) + " : " + cellule("Nom") + " " + cellule("Balance")));
  // The width must fit the new text before the panel is placed, since the position depends on it.
  info->adjustSize();
  info->setFixedHeight(15);
  const QWidget* vue = defilement()->viewport();
  // Keeps the panel in the lower right corner: in an 800 by 600 view, a panel 150 wide goes to x =
  // 630, y = 560.
  info->move(vue->width() - info->width() - 20, vue->height() - 40);
  info->show();
  info->raise();
  surligner(k);
  return k;
}

void TForm4::surligner(int k) {
  auto* image = qobject_cast<ImageDiagramme*>(defilement()->widget());
  // Without a diagram image in the scroll area there is nothing to highlight.
  if (!image) return;
  const DiagSchoeller::Surlignage s = dessin_.surlignage(k);
  QImage copie = image->image();
  {
    QPainter peintre(&copie);
    // XOR with (255, 255, 0) inverts red and green and keeps blue, so the line shows on any
    // background: white turns blue and black turns yellow. Drawing the same highlight again
    // restores the pixels, so a second click on the same water removes it if nothing was redrawn
    // in between.
    peintre.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPolygon ligne;
    for (const Point& q : s.ligne) ligne << QPoint(q.x, q.y);
    peintre.setPen(QPen(QColor(255, 255, 0), std::max(s.epaisseur_ligne, 1)));
    // A polyline needs two points; a water with fewer has only its legend highlighted.
    if (ligne.size() > 1) peintre.drawPolyline(ligne);
    peintre.setPen(QPen(QColor(255, 255, 0), std::max(s.epaisseur_legende, 1)));
    peintre.drawLine(s.legende_a.x, s.legende_a.y, s.legende_b.x, s.legende_b.y);
  }
  // The painter's block has ended by now, so the copy can be moved into the widget.
  image->fixer_image(std::move(copie));
}

}  // namespace ionaris
