/*
 * Runs the statistics panel: the user ticks columns in a grid or picks one from a list, and a
 * button sends them to the matching calculation. Both buttons take the same path: reglages
 * collects the options, a core function returns a ResultatTexte, and publier either reports its
 * error or hands the text on under a file name. The document's table is read at each opening and
 * each click, so the panel keeps column names but no copy of the data. ouvrir has to run before
 * the panel is of use, since it fills the names and the captions.
 */
#include "gui/panneau_extraction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>

#include "core/Interaction.h"
#include "core/commandes/session.h"
#include "core/commandes/sorties_texte.h"
#include "core/commandes/statistiques.h"
#include "gui/Programme.h"
#include "gui/chaines_qt.h"

namespace ionaris {

namespace {
// The order counts: extraire passes the position in this list plus one, so the entry captioned by
// message 1521 gives 1 and that of 1526 gives 6.
const std::vector<int> textes_valeurs = {1521, 1522, 1523, 1524, 1525, 1526};
}  // namespace

PanneauExtraction::PanneauExtraction(ContextePanneaux contexte, QWidget* parent)
    : QFrame(parent), ctx_(std::move(contexte)) {
  setObjectName("Panel_extraire");
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setAutoFillBackground(true);
  setStyleSheet("QFrame#Panel_extraire { background-color: rgb(184, 252, 240); }");
  auto* g = new QGridLayout(this);
  // Notes which message captions which widget. The widgets start without text and get it when
  // appliquer_langue goes through this list.
  auto texte = [this](QWidget* w, int n) {
    textes_.emplace_back(w, n);
    return w;
  };
  coches = new GrilleCoches(this);
  coches->setObjectName("Grid_extraire");
  coches->cochable = [this](int c) { return colonne_cochable(ctx_.prg.doc.table, c); };
  // avancement is created further down; the lambda reads the member only when a tick changes, by
  // which time it exists.
  connect(coches, &GrilleCoches::coche_changee, this,
          [this] { avancement->setText(QString::number(coches->nb_coches())); });
  g->addWidget(coches, 0, 0, 1, 6);

  // Two choices of two, the second ticked at first.
  auto paire = [this](QRadioButton*& a, QRadioButton*& b) {
    a = new QRadioButton(this);
    b = new QRadioButton(this);
    // The four radio buttons share the panel as parent, and Qt would make them one exclusive set.
    // A group per pair keeps the two choices independent.
    auto* groupe = new QButtonGroup(this);
    groupe->addButton(a);
    groupe->addButton(b);
    b->setChecked(true);
  };
  // paire assigns the pointers, so it must come before the lines that caption and place these
  // buttons.
  paire(mini_maxi, moyenne);
  paire(ensemble, par_groupe);
  texte(mini_maxi, 1511);
  texte(moyenne, 1512);
  texte(ensemble, 1513);
  texte(par_groupe, 1514);
  g->addWidget(mini_maxi, 1, 0);
  g->addWidget(moyenne, 2, 0);
  g->addWidget(ensemble, 1, 1);
  g->addWidget(par_groupe, 2, 1);

  precision = new QCheckBox(this);
  precision->setChecked(true);
  texte(precision, 1515);
  largeur = new QLineEdit("5", this);
  decimales = new QLineEdit("2", this);
  largeur->setMaximumWidth(40);
  decimales->setMaximumWidth(40);
  auto* l_largeur = new QLabel(this);
  auto* l_decimales = new QLabel(this);
  texte(l_largeur, 1519);
  texte(l_decimales, 1520);
  g->addWidget(precision, 1, 2);
  g->addWidget(l_largeur, 1, 3);
  g->addWidget(largeur, 1, 4);
  g->addWidget(l_decimales, 2, 3);
  g->addWidget(decimales, 2, 4);

  bouton_calcul = new QPushButton(this);
  bouton_calcul->setObjectName("Button_calcul_stat");
  texte(bouton_calcul, 1516);
  connect(bouton_calcul, &QPushButton::clicked, this, [this] { calculer(); });
  g->addWidget(bouton_calcul, 1, 5);
  bouton_decocher = new QPushButton(this);
  texte(bouton_decocher, 1518);
  connect(bouton_decocher, &QPushButton::clicked, this, [this] { coches->tout_decocher(); });
  g->addWidget(bouton_decocher, 2, 5);

  auto* l_colonne = new QLabel(this);
  texte(l_colonne, 1529);
  colonne = new QComboBox(this);
  colonne->setMaxVisibleItems(20);
  valeur = new QComboBox(this);
  bouton_extraire = new QPushButton(this);
  bouton_extraire->setObjectName("Button_extraire_groupes");
  texte(bouton_extraire, 1517);
  connect(bouton_extraire, &QPushButton::clicked, this, [this] { extraire(); });
  g->addWidget(l_colonne, 3, 0);
  g->addWidget(colonne, 3, 1);
  g->addWidget(valeur, 3, 2, 1, 3);
  g->addWidget(bouton_extraire, 3, 5);

  avancement = new QLabel("-/-", this);
  bouton_retour = new QPushButton(this);
  texte(bouton_retour, 1600);
  connect(bouton_retour, &QPushButton::clicked, this, &QWidget::hide);
  g->addWidget(avancement, 4, 0, 1, 4);
  g->addWidget(bouton_retour, 4, 5);
  hide();
}

void PanneauExtraction::appliquer_langue() {
  const MessageCatalogue& m = ctx_.prg.catalogue;
  appliquer_textes(textes_, m);
  remplir_choix(valeur, m, textes_valeurs);
  setToolTip(qs(m.message(944) + "\n" + m.message(945)));
  bouton_calcul->setToolTip(qs(m.message(1049)));
}

void PanneauExtraction::ouvrir() {
  const AnalysisTable& t = ctx_.prg.doc.table;
  coches->fixer_noms(noms_colonnes(t));
  // Read before clear(), which resets the index. The position is kept, not the column's name.
  const int choisi = colonne->currentIndex();
  colonne->clear();
  for (const auto& n : colonnes_a_extraire(t)) colonne->addItem(qs(n));
  // The seventh entry, or the fourth when nothing (or the first) was chosen.
  colonne->setCurrentIndex(std::min(choisi <= 0 ? 3 : choisi, colonne->count() - 1));
  appliquer_langue();
  montrer_au_centre(*this);
}

// One button of each pair is enough, the other being its opposite. The width and decimals go out
// as typed, with no check here.
ReglagesStatistiques PanneauExtraction::reglages() const {
  ReglagesStatistiques r;
  r.mini_maxi = mini_maxi->isChecked();
  r.par_groupe = par_groupe->isChecked();
  r.precision = precision->isChecked();
  r.largeur = largeur->text().toStdString();
  r.decimales = decimales->text().toStdString();
  return r;
}

// A failed result ends in a message and nothing is published.
void PanneauExtraction::publier(const ResultatTexte& r, const char* fichier) {
  Session& s = ctx_.session;
  if (!r.reussi()) {
    ctx_.ui.information(s.m(r.erreur) + r.detail);
    return;
  }
  const std::string choisi = s.parametres().lire_parametre("rep_dia", ctx_.prg.env.repertoire_programme.string());
  publier_resultat(dossier_resultats(choisi, s.chemin_affiche, ctx_.prg.env), fichier, r.texte, ctx_.ui,
                   ctx_.prg.catalogue);
}

void PanneauExtraction::calculer() {
  const AnalysisTable& t = ctx_.prg.doc.table;
  std::vector<int> colonnes;
  // Turns the ticks into column indices: {no, yes, yes, no} gives {1, 2}. With no tick the empty
  // list is still passed on.
  const auto c = coches->coches();
  for (size_t i = 0; i < c.size(); ++i)
    if (c[i]) colonnes.push_back(static_cast<int>(i));
  avancement->setText(QString::number(colonnes.size()));
  publier(calcul_statistiques(t, ctx_.prg.doc.groupes, colonnes, reglages(), ctx_.libelle_fichier(), ctx_.prg.env.sep),
          "extrait.txt");
}

void PanneauExtraction::extraire() {
  const AnalysisTable& t = ctx_.prg.doc.table;
  // The list holds only the columns colonnes_a_extraire returns, so its index is not a grid
  // column; the column is looked up by its displayed name.
  const int c = indice_grid(t.grille, colonne->currentText().toStdString());
  if (c < 0) return;
  publier(extraire_par_groupe(t, ctx_.prg.doc.groupes, c, valeur->currentIndex() + 1, reglages(), ctx_.prg.env.sep),
          "extrait2.txt");
}

}  // namespace ionaris
