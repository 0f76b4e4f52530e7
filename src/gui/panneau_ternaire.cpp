// The ternary panel's controls and their binding to the description.
#include "gui/panneau_ternaire.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/dessin_commun.h"
#include "gui/liaisons_reglages.h"

namespace ionaris {

namespace {

// Captions of the panel, from the program's own message range.
enum Texte {
  // Only the first number is written and the others follow by one: t_ouvrir is 1653, t_nouveau
  // 1654. An entry inserted in the middle would shift every later caption to another message, so
  // the order must match the catalogue.
  t_titre_panneau = 1652, t_ouvrir, t_nouveau, t_sauver, t_editer, t_modifier, t_utiliser,
  t_titre, t_auteurs, t_publication, t_bas, t_droite, t_gauche, t_grandeur, t_nom, t_unite,
  t_facteur, t_diviseur, t_symetrie, t_sans_echelle, t_direction, t_droites, t_zones,
  t_surfaces, t_epaisseur, t_taille, t_detecter, t_colorer, t_affecter, t_encadrer, t_entourer,
  t_aide_lignes, t_aide_zone, t_choisir, t_nom_diagramme, t_existe, t_effacer, t_fichier,
  t_couleur_droites, t_aide_peinture, t_entete_d, t_entete_signature, t_entete_texte,
  t_entete_groupe
};

QLineEdit* boite(const char* nom, int largeur = 44) {
  auto* e = new QLineEdit;
  e->setObjectName(nom);
  e->setMaximumWidth(largeur);
  return e;
}

// Without focus, a click leaves the cursor in the box being edited and does not by itself trigger
// its editingFinished.
QPushButton* bouton(const char* nom) {
  auto* b = new QPushButton;
  b->setObjectName(nom);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// Makes one column per width given, each 12 pixels wider than asked (20 becomes 32), and no rows.
// Selection is by single whole rows, which lets ligne_courante and zone_courante speak of one
// current row.
QTableWidget* table(const char* nom, const std::vector<int>& largeurs) {
  auto* t = new QTableWidget(0, static_cast<int>(largeurs.size()));
  t->setObjectName(nom);
  for (size_t c = 0; c < largeurs.size(); ++c) t->setColumnWidth(static_cast<int>(c), largeurs[c] + 12);
  t->verticalHeader()->hide();
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setMinimumHeight(110);
  return t;
}

// Reads a whole number from a box, or gives the default when the trimmed text is empty or not a
// number. Decimals are cut off: "2.7" gives 2.
int entier_ou(const QLineEdit* e, int defaut) {
  const std::string t = rogner(ss(e->text()));
  return est_nombre(t, '.') && !t.empty() ? static_cast<int>(lire_nombre(t, '.')) : defaut;
}

}  // namespace

// Builds the controls empty: remplir brings in the values, appliquer_langue the captions and
// fixer_colonnes the column names. The actions are left to callbacks set from outside, such as
// redessiner, ouvrir or trier; each is tested when the event occurs, so an unset one is simply
// skipped and they can be set after construction.
PanneauTernaire::PanneauTernaire(QWidget* parent) : QGroupBox(parent) {
  setObjectName("Panel_ternaire");
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(4, 2, 4, 2);
  l->setSpacing(2);
  auto* fichiers = new QHBoxLayout;
  SpeedButton6 = bouton("SpeedButton6");
  SpeedButton8 = bouton("SpeedButton8");
  SpeedButton7 = bouton("SpeedButton7");
  SpeedButton10 = bouton("SpeedButton10");
  Button_modifier = bouton("Button_modifier");
  for (auto* b : {SpeedButton6, SpeedButton8, SpeedButton7, SpeedButton10, Button_modifier})
    fichiers->addWidget(b);
  l->addLayout(fichiers);
  auto* f = new QFormLayout;
  f->setContentsMargins(0, 0, 0, 0);
  Edit23 = boite("Edit23", 400);
  Edit23->setReadOnly(true);
  Edit33 = boite("Edit33", 400);
  Edit33->hide();
  Edit21 = boite("Edit21", 400);
  Edit22 = boite("Edit22", 400);
  Memo2 = new QPlainTextEdit;
  Memo2->setObjectName("Memo2");
  Memo2->setMaximumHeight(44);
  // The labels are numbered across the panel: 0 to 3 here, 4 to 9 for the headings and 10 to 12
  // for the rows in creer_grandeurs, 13 to 15 in creer_zones. appliquer_langue relies on this
  // numbering.
  for (int i = 0; i < 4; ++i) libelles_[static_cast<size_t>(i)] = new QLabel;
  f->addRow(libelles_[0], Edit23);
  f->addRow(libelles_[1], Edit21);
  f->addRow(libelles_[2], Edit22);
  f->addRow(libelles_[3], Memo2);
  l->addLayout(f);
  l->addWidget(creer_grandeurs());
  auto* cases = new QHBoxLayout;
  CheckBox_inverse = new QCheckBox;
  CheckBox_inverse->setObjectName("CheckBox_inverse");
  tiret_CheckBox6 = new QCheckBox;
  tiret_CheckBox6->setObjectName("tiret_CheckBox6");
  CheckBox10 = new QCheckBox;
  CheckBox10->setObjectName("CheckBox10");
  for (auto* c : {CheckBox_inverse, tiret_CheckBox6, CheckBox10}) {
    cases->addWidget(c);
    connect(c, &QCheckBox::toggled, this, [this] {
      if (redessiner) redessiner();
    });
  }
  l->addLayout(cases);
  // Must precede the connections below, because creer_zones creates Button_utiliser as well as
  // Panel_zones.
  l->addWidget(creer_zones());
  Panel_zones->hide();

  connect(SpeedButton6, &QPushButton::clicked, this, [this] { if (ouvrir) ouvrir(); });
  connect(SpeedButton8, &QPushButton::clicked, this, [this] { if (nouveau) nouveau(); });
  connect(SpeedButton7, &QPushButton::clicked, this, [this] { if (sauver) sauver(); });
  connect(SpeedButton10, &QPushButton::clicked, this, [this] { if (editer) editer(); });
  connect(Button_modifier, &QPushButton::clicked, this, [this] { montrer_zones(!zones_visibles()); });
  connect(Button_utiliser, &QPushButton::clicked, this, [this] { montrer_zones(false); });
}

// Lays out one row per component of the triangle under a row of headings, hence the i + 1. Index k
// means the same component in every array here and in the description that remplir and lire
// exchange.
QWidget* PanneauTernaire::creer_grandeurs() {
  auto* w = new QWidget;
  auto* g = new QGridLayout(w);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(3);
  g->setVerticalSpacing(1);
  for (int c = 0; c < 6; ++c) {
    libelles_[static_cast<size_t>(4 + c)] = new QLabel;
    g->addWidget(libelles_[static_cast<size_t>(4 + c)], 0, c);
  }
  const char* noms[3][5] = {{"ComboBox1", "Edit14", "Edit28", "Edit17", "Edit34"},
                            {"ComboBox2", "Edit15", "Edit29", "Edit18", "Edit35"},
                            {"ComboBox3", "Edit16", "Edit30", "Edit19", "Edit36"}};
  for (int i = 0; i < 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    libelles_[10 + k] = new QLabel;
    g->addWidget(libelles_[10 + k], i + 1, 0);
    ComboBox[k] = new QComboBox;
    ComboBox[k]->setObjectName(noms[i][0]);
    ComboBox[k]->setMinimumWidth(70);
    Edit_nom[k] = boite(noms[i][1], 90);
    Edit_indice[k] = boite(noms[i][2], 30);
    Edit_facteur[k] = boite(noms[i][3]);
    Edit_diviseur[k] = boite(noms[i][4]);
    g->addWidget(ComboBox[k], i + 1, 1);
    g->addWidget(Edit_nom[k], i + 1, 2);
    g->addWidget(Edit_indice[k], i + 1, 3);
    g->addWidget(Edit_facteur[k], i + 1, 4);
    g->addWidget(Edit_diviseur[k], i + 1, 5);
    // activated is sent only for a choice made by the user, so filling the lists or restoring a
    // selection from code does not rewrite the name.
    connect(ComboBox[k], &QComboBox::activated, this, [this, i] { grandeur_choisie(i); });
    for (QLineEdit* e : {Edit_nom[k], Edit_indice[k], Edit_facteur[k], Edit_diviseur[k]})
      connect(e, &QLineEdit::returnPressed, this, [this] { if (redessiner) redessiner(); });
  }
  return w;
}

// Builds the part that montrer_zones shows and hides: counts, line style, the two tables and their
// commands. The widgets are created without a parent and get one from the layouts.
QWidget* PanneauTernaire::creer_zones() {
  Panel_zones = new QWidget;
  Panel_zones->setObjectName("Panel_zones");
  auto* l = new QVBoxLayout(Panel_zones);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(2);
  auto* nombres = new QHBoxLayout;
  Edit24 = boite("Edit24", 34);
  Edit25 = boite("Edit25", 34);
  Edit26 = boite("Edit26", 34);
  Edit20 = boite("Edit20", 30);
  Edit27 = boite("Edit27", 30);
  QLineEdit* boites[3] = {Edit24, Edit25, Edit26};
  for (size_t i = 0; i < 3; ++i) {
    libelles_[13 + i] = new QLabel;
    nombres->addWidget(libelles_[13 + i]);
    nombres->addWidget(boites[i]);
  }
  nombres->addWidget(Edit20);
  nombres->addWidget(Edit27);
  l->addLayout(nombres);
  auto* aspect = new QHBoxLayout;
  tiret_RadioGroup3 = new QButtonGroup(this);
  const char* styles[2] = {"_______", "_ _ _ _ _"};
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(styles[i]);
    // The id carries the meaning: lire takes 1, the broken line, as tirets, and remplir ticks by
    // the same id.
    tiret_RadioGroup3->addButton(r, i);
    aspect->addWidget(r);
  }
  coul_zones = bouton("coul_zones");
  coul_zones->setFixedSize(40, 18);
  encadrer = new QCheckBox;
  encadrer->setObjectName("encadrer");
  entourer = new QCheckBox;
  entourer->setObjectName("entourer");
  aspect->addWidget(coul_zones);
  aspect->addWidget(encadrer);
  aspect->addWidget(entourer);
  l->addLayout(aspect);
  ligne_StringGrid = table("ligne_StringGrid", {20, 20, 40, 40, 40, 40});
  zone_StringGrid1 = table("zone_StringGrid1", {20, 130, 20, 50, 40, 40});
  l->addWidget(ligne_StringGrid);
  l->addWidget(zone_StringGrid1);
  auto* commandes = new QHBoxLayout;
  roche_carbonatee_test = bouton("roche_carbonatee_test");
  juste_colorer_Button9 = bouton("juste_colorer_Button9");
  affectation_auto_Button = bouton("affectation_auto_Button");
  Button_utiliser = bouton("Button_utiliser");
  for (auto* b : {roche_carbonatee_test, juste_colorer_Button9, affectation_auto_Button, Button_utiliser})
    commandes->addWidget(b);
  l->addLayout(commandes);

  // This box acts on leaving it as well as on Return, since a new count changes the number of rows
  // in the table. The other boxes wait for Return and only ask for a redraw.
  connect(Edit24, &QLineEdit::editingFinished, this, [this] { nombre_droites_change(); });
  for (QLineEdit* e : {Edit20, Edit27, Edit25, Edit26})
    connect(e, &QLineEdit::returnPressed, this, [this] { if (redessiner) redessiner(); });
  connect(tiret_RadioGroup3, &QButtonGroup::idClicked, this, [this] { if (redessiner) redessiner(); });
  for (auto* c : {encadrer, entourer})
    connect(c, &QCheckBox::toggled, this, [this] { if (redessiner) redessiner(); });
  for (QTableWidget* t : {ligne_StringGrid, zone_StringGrid1}) {
    connect(t, &QTableWidget::cellClicked, this, [this] { if (redessiner) redessiner(); });
    // cellChanged is also sent when code writes a cell, which is why grille_vers_table blocks the
    // table's signals.
    connect(t, &QTableWidget::cellChanged, this, [this] { if (redessiner) redessiner(); });
  }
  // The swatch answers the right click (and the left one).
  const auto choisir = [this] {
    if (!choisir_couleur) return;
    // A cancelled dialog returns nothing and leaves the colour alone. Otherwise the member is set
    // before the redraw, since that is where lire takes the colour from.
    if (auto c = choisir_couleur(couleur_zones_)) {
      couleur_zones_ = *c;
      peindre_pastille(coul_zones, *c);
      if (redessiner) redessiner();
    }
  };
  // Qt sends customContextMenuRequested only under this policy.
  coul_zones->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(coul_zones, &QPushButton::customContextMenuRequested, this, choisir);
  connect(coul_zones, &QPushButton::clicked, this, choisir);
  connect(zone_StringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int, int colonne) {
    if (trier) trier(colonne);
  });
  const std::pair<QPushButton*, int> actions[3] = {
      {roche_carbonatee_test, 0}, {juste_colorer_Button9, 1}, {affectation_auto_Button, 2}};
  for (const auto& [b, a] : actions)
    connect(b, &QPushButton::clicked, this, [this, a = a] { if (commande_zones) commande_zones(a); });
  return Panel_zones;
}

// Replaces the choices in the three lists and puts back the selected name if it is still there.
// These lists are not editable, so setCurrentText ignores an unknown name, and the first column,
// selected by Qt on filling, remains.
void PanneauTernaire::fixer_colonnes(const std::vector<std::string>& noms) {
  for (QComboBox* c : ComboBox) {
    const QString garde = c->currentText();
    c->clear();
    for (const std::string& n : noms) c->addItem(qs(n));
    c->setCurrentText(garde);
  }
}

void PanneauTernaire::grandeur_choisie(int i) {
  // A factor above 1 is shown before the name.
  const size_t k = static_cast<size_t>(i);
  const double f = lire_nombre(ss(Edit_facteur[k]->text()), '.');
  const QString nom = ComboBox[k]->currentText();
  // With factor "2" and column "Ca" the name becomes "2 * Ca"; with factor "1" it is just "Ca".
  // The factor is repeated as typed, and a name entered by hand is overwritten.
  Edit_nom[k]->setText(f > 1 ? qs(ss(Edit_facteur[k]->text())) + " * " + nom : nom);
  if (redessiner) redessiner();
}

// Row 0 of the grid holds the headings, so grid row r goes to table row r - 1: a grid of 4 rows
// gives 3. The table takes ownership of the new items and deletes those they replace.
void PanneauTernaire::grille_vers_table(const GrilleTexte& g, QTableWidget* t) {
  // Without this each cell written would ask for a redraw from a table still half filled. Only the
  // widget's own signals are held back, so the view still follows its content.
  const QSignalBlocker bloque(t);
  t->setRowCount(std::max(0, g.nb_lignes() - 1));
  // The translated headings win; the grid's own serve only until appliquer_langue has stored some.
  QStringList entetes = t == zone_StringGrid1 ? entetes_zones_ : entetes_lignes_;
  if (entetes.isEmpty())
    for (int c = 0; c < g.nb_colonnes(); ++c) entetes << qs(g.cellule(c, 0));
  t->setHorizontalHeaderLabels(entetes);
  for (int r = 1; r < g.nb_lignes(); ++r)
    for (int c = 0; c < g.nb_colonnes(); ++c)
      t->setItem(r - 1, c, new QTableWidgetItem(qs(g.cellule(c, r))));
  // The zone table's "Groupe" cells in their group's fill colour.
  if (t != zone_StringGrid1 || !couleur_groupe) return;
  // Done after the loop above, which created the items whose background is set here.
  for (int r = 1; r < g.nb_lignes(); ++r) {
    const Couleur c = couleur_groupe(g.cellule(cz_groupe, r));
    t->item(r - 1, cz_groupe)->setBackground(QColor(c.r, c.g, c.b));
  }
}

// The reverse of grille_vers_table. The grid passed in supplies the columns and the heading row,
// and the table's rows are written from row 1 on. A cell that has no item becomes an empty text.
GrilleTexte PanneauTernaire::table_vers_grille(const QTableWidget* t, GrilleTexte g) const {
  g.fixer_nb_lignes(t->rowCount() + 1);
  for (int r = 0; r < t->rowCount(); ++r)
    for (int c = 0; c < g.nb_colonnes(); ++c) {
      const QTableWidgetItem* i = t->item(r, c);
      g.ecrire(c, r + 1, i ? ss(i->text()) : std::string());
    }
  return g;
}

// Copies the settings into the controls without causing a redraw, so it can be called while
// responding to one. Whether the zone part is open is not restored, although lire records it.
void PanneauTernaire::remplir(const ReglagesPiper& r) {
  const DescriptionTernaire& d = r.ternaire;
  // toggled is also sent for changes made by code. A redraw at that point could read the panel
  // back while half of it still holds old values. The boxes, lists and style buttons need no
  // blocking: the signals connected to them come from user actions.
  const QSignalBlocker b1(CheckBox_inverse), b2(tiret_CheckBox6), b3(CheckBox10), b4(encadrer),
      b5(entourer);
  Edit21->setText(qs(d.titre));
  Edit22->setText(qs(d.auteurs));
  std::string pub;
  // Joins the lines with a break between them only: "A" and "B" give two lines with no empty one
  // after, and lire splits them back into the same two.
  for (size_t i = 0; i < d.publication.size(); ++i) pub += (i ? "\n" : "") + d.publication[i];
  Memo2->setPlainText(qs(pub));
  for (size_t k = 0; k < 3; ++k) {
    ComboBox[k]->setCurrentText(qs(d.grandeurs[k]));
    Edit_nom[k]->setText(qs(d.noms[k]));
    Edit_indice[k]->setText(qs(d.indices[k]));
    Edit_facteur[k]->setText(qs(d.facteurs[k]));
    Edit_diviseur[k]->setText(qs(d.diviseurs[k]));
  }
  Edit24->setText(qs(d.nombres[0]));
  Edit25->setText(qs(d.nombres[1]));
  Edit26->setText(qs(d.nombres[2]));
  Edit20->setText(qs(d.epaisseur));
  Edit27->setText(qs(d.taille));
  tiret_RadioGroup3->button(d.tirets ? 1 : 0)->setChecked(true);
  CheckBox_inverse->setChecked(d.inverse);
  tiret_CheckBox6->setChecked(d.sans_echelle);
  CheckBox10->setChecked(r.direction_lecture);
  encadrer->setChecked(r.encadrer);
  entourer->setChecked(r.entourer);
  couleur_zones_ = r.couleur_zones;
  peindre_pastille(coul_zones, couleur_zones_);
  // Noted before the tables are refilled, as removing rows can move or lose the current one. The
  // row is selected again below if it still exists.
  const int lc = ligne_courante(), zc = zone_courante();
  grille_vers_table(d.lignes, ligne_StringGrid);
  grille_vers_table(d.zones, zone_StringGrid1);
  if (lc > 0 && lc <= ligne_StringGrid->rowCount()) ligne_StringGrid->selectRow(lc - 1);
  if (zc > 0 && zc <= zone_StringGrid1->rowCount()) zone_StringGrid1->selectRow(zc - 1);
}

// Gathers the whole panel into the settings, texts exactly as typed. Fields that have no control
// here keep the value the caller gave them.
void PanneauTernaire::lire(ReglagesPiper& r) const {
  DescriptionTernaire& d = r.ternaire;
  d.titre = ss(Edit21->text());
  d.auteurs = ss(Edit22->text());
  d.publication.clear();
  const QString pub = Memo2->toPlainText();
  // Splitting an empty text would yield one empty line, so the test keeps an empty box as an empty
  // list.
  if (!pub.isEmpty())
    for (const QString& ligne : pub.split('\n')) d.publication.push_back(ss(ligne));
  for (size_t k = 0; k < 3; ++k) {
    // A list with no columns yet has no text; the component already in the description is then
    // kept.
    if (!ComboBox[k]->currentText().isEmpty()) d.grandeurs[k] = ss(ComboBox[k]->currentText());
    d.noms[k] = ss(Edit_nom[k]->text());
    d.indices[k] = ss(Edit_indice[k]->text());
    d.facteurs[k] = ss(Edit_facteur[k]->text());
    d.diviseurs[k] = ss(Edit_diviseur[k]->text());
  }
  d.nombres = {ss(Edit24->text()), ss(Edit25->text()), ss(Edit26->text())};
  d.epaisseur = ss(Edit20->text());
  d.taille = ss(Edit27->text());
  d.tirets = tiret_RadioGroup3->checkedId() == 1;
  d.inverse = CheckBox_inverse->isChecked();
  d.sans_echelle = tiret_CheckBox6->isChecked();
  d.lignes = table_vers_grille(ligne_StringGrid, table_lignes_vide(0));
  d.zones = table_vers_grille(zone_StringGrid1, table_zones_vide(0));
  r.direction_lecture = CheckBox10->isChecked();
  r.encadrer = encadrer->isChecked();
  r.entourer = entourer->isChecked();
  r.couleur_zones = couleur_zones_;
  r.panneau_zones = zones_visibles();
  r.ligne_courante = ligne_courante();
  r.zone_courante = zone_courante();
}

// Brings the line table to the count typed in. The panel is read in full first because remplir
// then overwrites every control, and edits not yet passed on would be lost.
void PanneauTernaire::nombre_droites_change() {
  const int n = entier_ou(Edit24, -1);
  // Covers both a negative count and a text that is not a number, for which entier_ou returns -1.
  // Zero is accepted.
  if (n < 0) return;
  ReglagesPiper r;
  lire(r);
  // The heading row counts too, so 3 lines make 4 rows. Stopping here when nothing changed avoids
  // a redraw each time the box merely loses the focus.
  if (r.ternaire.lignes.nb_lignes() == n + 1) return;
  fixer_nombre_droites(r.ternaire, n);
  remplir(r);
  if (redessiner) redessiner();
}

// The visibility changes before the redraw, so that a call to lire from there sees the new state.
void PanneauTernaire::montrer_zones(bool oui) {
  Panel_zones->setVisible(oui);
  if (redessiner) redessiner();
}

// Counts from 1, like the rows of the grid under its headings. Without a current row it gives 1,
// even when the table is empty, so the result must be checked against the number of rows before
// use.
int PanneauTernaire::ligne_courante() const {
  const int r = ligne_StringGrid->currentRow();
  return r >= 0 ? r + 1 : 1;
}

int PanneauTernaire::zone_courante() const {
  const int r = zone_StringGrid1->currentRow();
  return r >= 0 ? r + 1 : 1;
}

// Takes a rank counted from 1 and ignores one outside the table. Selecting from code sends no
// cellClicked, so the caller has to redraw if needed.
void PanneauTernaire::choisir_zone(int rang) {
  if (rang >= 1 && rang <= zone_StringGrid1->rowCount()) zone_StringGrid1->selectRow(rang - 1);
}

void PanneauTernaire::appliquer_langue(const MessageCatalogue& m) {
  const auto t = [&m](int n) { return qs(m.message(n)); };
  setTitle(t(t_titre_panneau));
  SpeedButton6->setText(t(t_ouvrir));
  SpeedButton6->setToolTip(t(t_choisir));
  SpeedButton8->setText(t(t_nouveau));
  SpeedButton7->setText(t(t_sauver));
  SpeedButton10->setText(t(t_editer));
  Button_modifier->setText(t(t_modifier));
  Button_utiliser->setText(t(t_utiliser));
  // In the order of libelles_, so a label added to the panel needs its entry at the same position
  // here.
  const int libelles[16] = {t_fichier, t_titre,  t_auteurs, t_publication, t_grandeur, t_grandeur,
                            t_nom,     t_unite,  t_facteur, t_diviseur,    t_bas,      t_droite,
                            t_gauche,  t_droites, t_zones,  t_surfaces};
  for (size_t i = 0; i < libelles_.size(); ++i)
    if (libelles_[i]) libelles_[i]->setText(t(libelles[i]));
  // This one stands above the column of row labels, which has no heading; the loop gave it a text
  // only to keep the numbering regular.
  libelles_[4]->clear();
  CheckBox_inverse->setText(t(t_symetrie));
  tiret_CheckBox6->setText(t(t_sans_echelle));
  CheckBox10->setText(t(t_direction));
  Edit24->setToolTip(t(t_droites));
  Edit25->setToolTip(t(t_zones));
  Edit26->setToolTip(t(t_surfaces));
  Edit20->setToolTip(t(t_epaisseur));
  Edit27->setToolTip(t(t_taille));
  coul_zones->setToolTip(t(t_couleur_droites));
  roche_carbonatee_test->setText(t(t_detecter));
  juste_colorer_Button9->setText(t(t_colorer));
  affectation_auto_Button->setText(t(t_affecter));
  encadrer->setText(t(t_encadrer));
  entourer->setText(t(t_entourer));
  // Stored as well as shown, because grille_vers_table sets the headings again each time it fills
  // a table. Their order is that of the grid's columns.
  entetes_lignes_ = {"n", t(t_entete_d), "X1", "Y1", "X2", "Y2"};
  entetes_zones_ = {"n", t(t_entete_signature), t(t_entete_groupe), t(t_entete_texte), "X", "Y"};
  ligne_StringGrid->setHorizontalHeaderLabels(entetes_lignes_);
  zone_StringGrid1->setHorizontalHeaderLabels(entetes_zones_);
}

}  // namespace ionaris
