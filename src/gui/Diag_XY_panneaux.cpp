// TForm2's panels under their bars: options with the group styles, the line grid
// and the free segment, the isotope and relation line, the regression, and the
// frequency classes.
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Interaction.h"
#include "core/base/MessageCatalogue.h"
#include "core/base/cellules.h"
#include "diagrams/palette_document.h"
#include "gui/Diag_XY.h"
#include "gui/GrilleStyles.h"
#include "gui/ModeleGrille.h"
#include "gui/textes_dialogues.h"
#include "gui/textes_xy.h"
#include "gui/widgets_xy.h"

namespace ionaris {

namespace tx = texte_xy;
using namespace widgets_xy;

namespace {

}  // namespace

// Builds a bar button over a hidden coloured panel and hands the pieces back through the reference
// parameters; the grid returned belongs to the panel. The close button is created but not placed:
// the caller must add it to the grid, which also gives it a parent, and must connect both buttons.
// The container has no parent yet, so whoever receives it has to place it.
QGridLayout* TForm2::barre_panneau(QWidget*& conteneur, QPushButton*& barre, const char* nom,
                                   int texte_barre, QWidget*& panneau, QColor couleur,
                                   QPushButton*& fermer) {
  conteneur = new QWidget;
  auto* l = new QVBoxLayout(conteneur);
  l->setContentsMargins(0, 0, 0, 0);
  barre = legende(new QPushButton, texte_barre);
  barre->setObjectName(nom);
  l->addWidget(barre);
  panneau = new QWidget;
  QPalette c = panneau->palette();
  c.setColor(QPalette::Window, couleur);
  panneau->setPalette(c);
  // Needed for the colour to show: a plain child widget does not paint its Window colour by
  // itself.
  panneau->setAutoFillBackground(true);
  panneau->hide();
  fermer = new QPushButton("x");
  fermer->setFixedWidth(22);
  l->addWidget(panneau);
  return new QGridLayout(panneau);
}

// Builds the panel for the connecting lines, the circles and the group styles. Its open state has
// no flag in the settings to follow, hence the nullptr given to basculer where the lines,
// regression and frequency panels pass the address of theirs.
QWidget* TForm2::creer_options() {
  QWidget* w = nullptr;
  QPushButton* fermer = nullptr;
  auto* g = barre_panneau(w, Barre_options, "Barre_options", tx::options, Panneau_options, QColor(255, 255, 100), fermer);
  Lignes = legende(case_("Lignes", false), tx::lignes);
  Edit_epaisseur_lignes = boite("Edit_epaisseur_lignes", "");
  Ronds = legende(case_("Ronds", false), tx::ronds);
  g->addWidget(Lignes, 0, 0);
  g->addWidget(Edit_epaisseur_lignes, 0, 1);
  g->addWidget(Ronds, 0, 2);
  g->addWidget(fermer, 0, 3);
  g->addWidget(legende(new QLabel, tx::styles_groupes), 1, 0, 1, 4);
  // The document and both services are dereferenced here, so they must be set before this panel is
  // built. The grid is given the document's xy_styles and the form's palette_.
  Grille_styles = new GrilleStyles(liens_.doc->xy_styles, palette_, *services_.ui, *services_.messages);
  Grille_styles->setObjectName("Grille_styles");
  Grille_styles->setMinimumHeight(220);
  // The two callbacks share the work: a change in the grid passes palette_ on to the document,
  // while valider waits until the grid is left.
  Grille_styles->sur_modification = [this] { palette_vers_document(palette_, *liens_.doc); };
  Grille_styles->sur_sortie = [this] { valider(); };
  g->addWidget(Grille_styles, 2, 0, 1, 4);
  connect(Barre_options, &QPushButton::clicked, this, [this] { basculer(Barre_options, Panneau_options, nullptr); });
  connect(fermer, &QPushButton::clicked, this, [this] { basculer(Barre_options, Panneau_options, nullptr); });
  return w;
}

// Builds the table of lines on top of the document's own xy_droites grid, so the clicks handled
// below write into the document and not into a copy. A click also chooses ligne_courante, the line
// that clic_segment and clic_texte fill from the mouse.
QWidget* TForm2::creer_droites() {
  QWidget* w = nullptr;
  QPushButton* fermer = nullptr;
  auto* g = barre_panneau(w, Barre_droites, "Barre_droites", tx::droites, Panneau_droites, QColor(150, 240, 255), fermer);
  // The form keeps the model in a unique_ptr because a QTableView does not take ownership of the
  // model it is given.
  modele_droites_ = std::make_unique<ModeleGrille>(liens_.doc->xy_droites);
  modele_droites_->modifiable = true;
  modele_droites_->entete = entetes_du_catalogue(services_.messages, texte::xy_entetes_droites);
  // The colour column is tested first, so it shows the line's own stored colour even on the
  // current line. The current line is marked in dark red from dr_angle rightwards, and other cells
  // get an invalid QColor.
  modele_droites_->couleur = [this](int col, int lig) {
    if (col == dr_couleur && lig >= 1) {
      const Couleur c =
          Couleur::depuis_entier(lire_entier(liens_.doc->xy_droites.cellule(dr_couleur, lig)));
      return QColor(c.r, c.g, c.b);
    }
    if (lig == reglages().ligne_courante && col >= dr_angle) return QColor(128, 0, 0);
    return QColor();
  };
  Grille_droites = new QTableView;
  Grille_droites->setObjectName("Grille_droites");
  Grille_droites->setModel(modele_droites_.get());
  Grille_droites->verticalHeader()->hide();
  Grille_droites->horizontalHeader()->setDefaultSectionSize(34);
  Grille_droites->setFixedHeight(170);
  Positionner_textes = legende(case_("Positionner_textes", false), tx::positionner_textes);
  Positionner_ligne = legende(case_("Positionner_ligne", false), tx::positionner_ligne);
  Segment = legende(case_("Segment", false), tx::segment);
  Equation_segment = new QLabel;
  g->addWidget(Grille_droites, 0, 0, 1, 3);
  g->addWidget(fermer, 1, 2);
  g->addWidget(Positionner_textes, 1, 0, 1, 2);
  g->addWidget(Positionner_ligne, 2, 0, 1, 3);
  g->addWidget(Segment, 3, 0, 1, 3);
  g->addWidget(Equation_segment, 4, 0, 1, 3);
  // The address of the flag is worked out at each click rather than captured while the panel is
  // being built.
  auto basculer_droites = [this] { basculer(Barre_droites, Panneau_droites, &reglages().panneau_droites); };
  connect(Barre_droites, &QPushButton::clicked, this, basculer_droites);
  connect(fermer, &QPushButton::clicked, this, basculer_droites);
  connect(Grille_droites, &QTableView::clicked, this, [this](const QModelIndex& i) {
    const int lig = i.row() + 1;
    reglages().ligne_courante = lig;
    GrilleTexte& d = liens_.doc->xy_droites;
    // A click in this column flips the mark: "x" becomes empty, and anything else becomes "x". The
    // cell is trimmed before the test, so an "x" with blanks around it counts as set.
    if (i.column() == dr_affiche)
      d.ecrire(dr_affiche, lig, rogner(d.cellule(dr_affiche, lig)) == "x" ? "" : "x");
    valider();
  });
  // The segment box and the two others exclude each other.
  connect(Segment, &QCheckBox::toggled, this, [this](bool oui) {
    // Clearing the other two emits toggled(false), which their handler ignores, so the exclusion
    // cannot go round in a loop.
    if (oui) Positionner_textes->setChecked(false), Positionner_ligne->setChecked(false);
    valider();
  });
  for (QCheckBox* c : {Positionner_textes, Positionner_ligne})
    connect(c, &QCheckBox::toggled, this, [this](bool oui) {
      // Clearing a ticked Segment runs its own handler with false, which skips the exclusion and
      // goes on to valider.
      if (oui) Segment->setChecked(false);
    });
  Grille_droites->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Grille_droites, &QWidget::customContextMenuRequested, this, [this](QPoint p) {
    // For an item view the requested position is already in viewport coordinates, the ones indexAt
    // expects, so no mapping is needed.
    const QModelIndex i = Grille_droites->indexAt(p);
    if (!i.isValid()) return;
    const int lig = i.row() + 1;
    reglages().ligne_courante = lig;
    GrilleTexte& d = liens_.doc->xy_droites;
    // The chooser opens on the colour already stored, and the cell is written only if a colour
    // comes back. A right click in another column just makes its line the current one.
    if (i.column() == dr_couleur)
      if (auto c = choisir_couleur(Couleur::depuis_entier(lire_entier(d.cellule(dr_couleur, lig)))))
        d.ecrire(dr_couleur, lig, std::to_string(c->en_entier()));
    valider();
  });
  return w;
}

// Keeps the stored flag, the panel's visibility and the bold bar in step. It does not call
// valider, so each caller does that afterwards.
void TForm2::montrer_panneau_isotopes(bool oui) {
  reglages().panneau_isotopes = oui;
  Panneau_isotopes->setVisible(oui);
  QFont f = Barre_isotopes->font();
  f.setBold(oui);
  Barre_isotopes->setFont(f);
}

// Builds the panel of the isotope line and of the relation. Its handlers end in one of two paths:
// ligne6_changee when the line itself is edited, relation_changee when the relation is switched or
// Return is pressed in the band box.
QWidget* TForm2::creer_isotopes() {
  QWidget* w = nullptr;
  QPushButton* fermer = nullptr;
  auto* g = barre_panneau(w, Barre_isotopes, "Barre_isotopes", tx::isotopes, Panneau_isotopes, QColor(190, 218, 251), fermer);
  Ligne6 = legende(case_("Ligne6", false), tx::meteorique);
  Edit_A = boite("Edit_A", "");
  Edit_B = boite("Edit_B", "");
  Edit_ep6 = boite("Edit_ep6", "");
  // The callback looks the settings up at each call and returns a reference to the colour inside
  // them, so the swatch holds no colour of its own to keep in step.
  Couleur6 = pastille("Couleur6", [this]() -> Couleur& { return reglages().ligne6.couleur; }, false);
  Texte6 = legende(case_("Texte6", false), tx::texte);
  Edit_texte6 = boite("Edit_texte6", "", 400);
  Edit_angle6 = boite("Edit_angle6", "");
  Edit_bande = boite("Edit_bande", "");
  Couleur_bande = pastille("Couleur_bande", [this]() -> Couleur& { return reglages().ligne6.couleur_bande; });
  Relation = case_("Relation", false);
  Relation->setText("y = a.x + b");
  Aide_locale = legende(new QLabel, tx::aide_relation);
  g->addWidget(Ligne6, 0, 0, 1, 3);
  g->addWidget(fermer, 0, 3);
  g->addWidget(new QLabel("Y = A.X + B   A"), 1, 0);
  g->addWidget(Edit_A, 1, 1);
  g->addWidget(new QLabel("B"), 1, 2);
  g->addWidget(Edit_B, 1, 3);
  g->addWidget(legende(new QLabel, tx::epaisseur), 2, 0);
  g->addWidget(Edit_ep6, 2, 1);
  g->addWidget(Couleur6, 2, 2);
  g->addWidget(Texte6, 3, 0);
  g->addWidget(Edit_texte6, 3, 1, 1, 2);
  g->addWidget(Edit_angle6, 3, 3);
  g->addWidget(legende(new QLabel, tx::demi_bande), 4, 0);
  g->addWidget(Edit_bande, 4, 1);
  g->addWidget(Couleur_bande, 4, 2);
  g->addWidget(Relation, 5, 0, 1, 2);
  g->addWidget(Aide_locale, 6, 0, 1, 4);
  connect(Barre_isotopes, &QPushButton::clicked, this, [this] {
    montrer_panneau_isotopes(!Panneau_isotopes->isVisible());
    valider();
  });
  connect(fermer, &QPushButton::clicked, this, [this] {
    montrer_panneau_isotopes(false);
    valider();
  });
  connect(Relation, &QCheckBox::toggled, this, [this] { relation_changee(); });
  connect(Edit_bande, &QLineEdit::returnPressed, this, [this] { relation_changee(); });
  for (QLineEdit* e : {Edit_A, Edit_B})
    connect(e, &QLineEdit::returnPressed, this, [this] {
      ReglagesXY& x = reglages();
      // Has to come before the equation is rebuilt, because texte_relation works from the a and b
      // in the settings, not from the boxes. x is a reference, so it sees the values just read.
      lire_reglages();
      if (x.relation) {
        x.texte_relation = texte_relation(x.colonne_y, x.ligne6.a, x.colonne_x, x.ligne6.b, "0");
        // The box must hold the new equation before ligne6_changee runs, since that method reads
        // the controls again and would otherwise take the old text back.
        Edit_texte6->setText(qs(x.texte_relation));
      }
      ligne6_changee();
    });
  for (QCheckBox* c : {Ligne6, Texte6})
    connect(c, &QCheckBox::toggled, this, [this] { ligne6_changee(); });
  connect(Couleur6, &QPushButton::clicked, this, [this] { ligne6_changee(); });
  connect(Edit_texte6, &QLineEdit::editingFinished, this, [this] {
    // While the relation is on, a text typed by hand is also kept as texte_relation, the field
    // that Return in A or B rebuilds. editingFinished comes on Return and on loss of focus.
    if (reglages().relation) reglages().texte_relation = ss(Edit_texte6->text());
    ligne6_changee();
  });
  return w;
}

// The order matters: the controls are read first, then the settings are copied to the lines grid,
// and valider comes last, once both agree.
void TForm2::ligne6_changee() {
  lire_reglages();
  ligne6_vers_grille(*liens_.doc, reglages());
  valider();
}

// Switches the relation on or off, or applies a new band width. It reads the controls, lets
// fixer_relation work on the document and the settings, then brings the controls back in line with
// the result.
void TForm2::relation_changee() {
  lire_reglages();
  // The coefficient comes from the owner of the form when it has supplied a function for it;
  // otherwise 0.85 is used.
  const double coefficient = liens_.coefficient_tds ? liens_.coefficient_tds() : 0.85;
  fixer_relation(*liens_.doc, reglages(), Relation->isChecked(), coefficient, liens_.sep);
  // The controls are refilled straight after fixer_relation; otherwise the next read would put
  // their old contents back over what it set.
  montrer_reglages();
  Ligne6->setText(qs(texte(Relation->isChecked() ? tx::afficher_droite : tx::meteorique)));
  Aide_locale->setVisible(!Relation->isChecked());
  // The flag is read again after fixer_relation has had the settings in hand, so that the panel
  // and its bar follow the value now stored.
  montrer_panneau_isotopes(reglages().panneau_isotopes);
  valider();
}

// Builds the regression panel. The mark that shows the line and the text along it are written
// directly into line ligne_regression of xy_droites, while the group choice goes through the
// settings and starts a new computation.
QWidget* TForm2::creer_regression() {
  QWidget* w = nullptr;
  QPushButton* fermer = nullptr;
  auto* g = barre_panneau(w, Barre_regression, "Barre_regression", tx::regressions, Panneau_regression, QColor(227, 255, 198), fermer);
  Groupe_reg = legende(case_("Groupe_reg", false), tx::groupe_n);
  Edit_groupe_reg = boite("Edit_groupe_reg", "");
  Tous_reg = legende(case_("Tous_reg", false), tx::tous_groupes);
  Afficher_reg = legende(case_("Afficher_reg", false), tx::afficher_la_droite);
  Titre_reg = legende(case_("Titre_reg", false), tx::titre);
  Edit_titre_reg = boite("Edit_titre_reg", "", 400);
  Edit_ligne_reg = boite("Edit_ligne_reg", "", 400);
  Valider_reg = legende(new QPushButton, tx::valider_choix);
  Valider_reg->setObjectName("Valider_reg");
  Resultat_n = new QLabel("n =");
  Resultat_modele = new QLabel;
  Resultat_r2 = new QLabel;
  Resultat_colonnes = new QLabel;
  g->addWidget(Groupe_reg, 0, 0);
  g->addWidget(Edit_groupe_reg, 0, 1);
  g->addWidget(Tous_reg, 0, 2);
  g->addWidget(fermer, 0, 3);
  g->addWidget(Afficher_reg, 1, 0, 1, 2);
  g->addWidget(Valider_reg, 1, 2, 1, 2);
  g->addWidget(Titre_reg, 2, 0);
  g->addWidget(Edit_titre_reg, 2, 1, 1, 3);
  g->addWidget(Edit_ligne_reg, 3, 1, 1, 3);
  g->addWidget(Resultat_n, 4, 0);
  g->addWidget(Resultat_modele, 4, 1, 1, 3);
  g->addWidget(Resultat_r2, 5, 0, 1, 2);
  g->addWidget(Resultat_colonnes, 5, 2, 1, 2);
  auto basculer_reg = [this] { basculer(Barre_regression, Panneau_regression, &reglages().panneau_regression); };
  connect(Barre_regression, &QPushButton::clicked, this, basculer_reg);
  connect(fermer, &QPushButton::clicked, this, basculer_reg);
  connect(Valider_reg, &QPushButton::clicked, this, [this] { calculer_regression(); });
  // The two boxes are kept opposite. Ticking Groupe_reg clears Tous_reg, and because setChecked
  // does not emit clicked, the other handler stays quiet and the regression is computed once, not
  // twice.
  connect(Groupe_reg, &QCheckBox::clicked, this, [this](bool oui) {
    Tous_reg->setChecked(!oui);
    calculer_regression();
  });
  connect(Tous_reg, &QCheckBox::clicked, this, [this](bool oui) {
    Groupe_reg->setChecked(!oui);
    calculer_regression();
  });
  connect(Afficher_reg, &QCheckBox::clicked, this, [this](bool oui) {
    // The same "x" or empty cell that a click in the lines table flips, so both places act on one
    // mark.
    liens_.doc->xy_droites.ecrire(dr_affiche, ligne_regression, oui ? "x" : "");
    valider();
  });
  connect(Edit_ligne_reg, &QLineEdit::returnPressed, this, [this] {
    liens_.doc->xy_droites.ecrire(dr_texte, ligne_regression, ss(Edit_ligne_reg->text()));
    valider();
  });
  return w;
}

// Reads the controls so that the command sees the group and texts as typed, computes, then shows
// the count, the model, the r2 text and the two column names.
void TForm2::calculer_regression() {
  lire_reglages();
  // This box is wired to clicked, so ticking it from code does not write the mark in the grid.
  Afficher_reg->setChecked(true);
  // Two points are the least a line can be fitted to. Below that the result labels keep what they
  // showed before.
  if (liens_.doc->table.nb_analyses < 2) return;
  const Regression r = commandes().calculer_regression();
  Resultat_n->setText(qs("n = " + std::to_string(r.n)));
  Resultat_modele->setText(qs(texte_modele(r, liens_.sep)));
  Resultat_r2->setText(qs(texte_r2(r, liens_.sep)));
  Resultat_colonnes->setText(qs(reglages().colonne_x + " / " + reglages().colonne_y));
  // Comes before Segment is cleared: refilling afterwards would put the stored segment state back
  // in the box.
  montrer_reglages();
  Segment->setChecked(false);  // the texts are placed now, not the segment
  valider();
}

// Builds the panel of the frequency classes. Unlike the regression panel, changing the group here
// computes nothing; the work starts from the Calcul button or from Return in the class box.
QWidget* TForm2::creer_frequences() {
  QWidget* w = nullptr;
  QPushButton* fermer = nullptr;
  auto* g = barre_panneau(w, Barre_frequences, "Barre_frequences", tx::frequences, Panneau_frequences, QColor(220, 240, 200), fermer);
  Edit_classes = boite("Edit_classes", "");
  // The group is only a QObject that ties the two radio buttons together. It is parented to the
  // panel, so barre_panneau must have run first, and the buttons still have to be placed in the
  // grid one by one.
  RadioGroup_cumul = new QButtonGroup(Panneau_frequences);
  auto* cumulee = legende(new QRadioButton, tx::cumulee);
  auto* non = legende(new QRadioButton, tx::non_cumulee);
  // The ids are the value of the "cumulée" field.
  RadioGroup_cumul->addButton(cumulee, 1);
  RadioGroup_cumul->addButton(non, 0);
  Edit_cotes = boite("Edit_cotes", "");
  Edit_taille_freq = boite("Edit_taille_freq", "");
  Fond_freq = pastille("Fond_freq", [this]() -> Couleur& { return reglages().frequences.fond; });
  Bord_freq = pastille("Bord_freq", [this]() -> Couleur& { return reglages().frequences.bord; });
  Groupe_freq = legende(case_("Groupe_freq", false), tx::groupe_n);
  Edit_groupe_freq = boite("Edit_groupe_freq", "");
  Tous_freq = legende(case_("Tous_freq", false), tx::tous_groupes);
  Calcul = legende(new QPushButton, tx::calcul);
  Calcul->setObjectName("Calcul");
  Resultat_freq = new QLabel("n=");
  g->addWidget(legende(new QLabel, tx::classes), 0, 0);
  g->addWidget(Edit_classes, 0, 1);
  g->addWidget(cumulee, 0, 2);
  g->addWidget(non, 0, 3);
  g->addWidget(fermer, 0, 4);
  g->addWidget(legende(new QLabel, tx::cotes), 1, 0);
  g->addWidget(Edit_cotes, 1, 1);
  g->addWidget(Edit_taille_freq, 1, 2);
  g->addWidget(Fond_freq, 1, 3);
  g->addWidget(Bord_freq, 1, 4);
  g->addWidget(Groupe_freq, 2, 0);
  g->addWidget(Edit_groupe_freq, 2, 1);
  g->addWidget(Tous_freq, 2, 2, 1, 2);
  g->addWidget(Calcul, 3, 0, 1, 2);
  g->addWidget(Resultat_freq, 3, 2, 1, 3);
  auto basculer_freq = [this] {
    basculer(Barre_frequences, Panneau_frequences, &reglages().panneau_frequences);
  };
  connect(Barre_frequences, &QPushButton::clicked, this, basculer_freq);
  connect(fermer, &QPushButton::clicked, this, basculer_freq);
  connect(Calcul, &QPushButton::clicked, this, [this] { calcul_frequences(); });
  connect(Edit_classes, &QLineEdit::returnPressed, this, [this] {
    // Only the upper bound is dealt with here. toInt gives 0 for text that is not a number, so
    // such an entry passes this test, and a count that preparer_frequences refuses ends in a
    // message.
    if (Edit_classes->text().toInt() > classes_maximum) Edit_classes->setText("255");
    calcul_frequences();
  });
  // Applies the same bound when the box is left without Return, in which case nothing is computed.
  connect(Edit_classes, &QLineEdit::editingFinished, this, [this] {
    if (Edit_classes->text().toInt() > classes_maximum) Edit_classes->setText("255");
  });
  connect(Groupe_freq, &QCheckBox::clicked, this, [this](bool oui) { Tous_freq->setChecked(!oui); });
  connect(Tous_freq, &QCheckBox::clicked, this, [this](bool oui) { Groupe_freq->setChecked(!oui); });
  return w;
}

// Works in two steps. preparer_frequences may refuse, and then a message is shown and the drawing
// is left alone; otherwise the controls are refilled and valider runs before the counts are
// fetched for the label.
void TForm2::calcul_frequences() {
  lire_reglages();
  if (!commandes().preparer_frequences()) {
    if (services_.ui) services_.ui->information(texte(tx::classes_hors_bornes));
    return;
  }
  montrer_reglages();
  valider();
  const auto f = commandes().calculer_frequences();
  // No result leaves the label with its earlier text.
  if (!f) return;
  // With 10 classes, a step cell holding "5" and 42 values, the label reads "10 classes [5]
  // n=42".
  std::string t = std::to_string(f->k) + " classes [" + liens_.doc->xy_echelles.cellule(ech_pas, 1) +
                  "]  n=" + std::to_string(f->n);
  // Values outside the classes are mentioned only when there are some; with 3 of them, the message
  // and the number 3 are added at the end.
  if (f->hors > 0) t += "  " + texte(tx::hors_classes) + " " + std::to_string(f->hors);
  Resultat_freq->setText(qs(t));
}

}  // namespace ionaris
