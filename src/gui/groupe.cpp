/*
 * Runs a modal dialog that applies a group or a label choice to the analysis table. The caller
 * fills choix, dans_zone and redessiner_appelant, hands over its styles with fixer_grille, then
 * calls ouvrir, which refreshes the texts and blocks until the dialog closes. The two valider
 * methods pass the choice to free functions of the same names and then accept; accepting and
 * cancelling both end in done, which redraws the caller.
 */
#include "gui/groupe.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "core/base/MessageCatalogue.h"
#include "core/table/AnalysisTable.h"
#include "gui/GrilleStyles.h"
#include "gui/peinture_degrade.h"
#include "gui/textes_dialogues.h"
#include "gui/textes_fenetres.h"

namespace ionaris {

TForm7::TForm7(AnalysisTable& table, Interaction& ui, const MessageCatalogue& messages, QWidget* parent)
    : QDialog(parent), table_(table), ui_(ui), messages_(messages) {
  QPalette couleurs = palette();
  couleurs.setColor(QPalette::Window, QColor(220, 220, 55));
  setPalette(couleurs);
  init_grille_styles(styles_);

  auto* g = new QGridLayout(this);
  etiquette_n = new QLabel(this);
  etiquette_nom = new QLabel(this);
  etiquette_groupe = new QLabel(this);
  Label_Form = new QLabel(this);
  repere_crt = new QLabel(this);
  repere_Label = new QLabel(this);
  grille = new GrilleStyles(styles_, palette_, ui_, messages_, this);
  grille->lecture_seule(true);
  ok = new QPushButton(this);
  annuler = new QPushButton(this);
  sigle = new QGroupBox(this);
  auto* ligne_sigle = new QHBoxLayout(sigle);
  afficher = new QPushButton(sigle);
  effacer = new QPushButton(sigle);
  annuler_sigle = new QPushButton(sigle);
  for (auto* b : {afficher, effacer, annuler_sigle}) ligne_sigle->addWidget(b);
  g->addWidget(etiquette_n, 0, 0);
  g->addWidget(etiquette_nom, 0, 1);
  g->addWidget(etiquette_groupe, 0, 2);
  g->addWidget(Label_Form, 1, 0);
  g->addWidget(repere_crt, 1, 1);
  g->addWidget(repere_Label, 1, 2);
  g->addWidget(grille, 2, 0, 1, 3);
  g->addWidget(ok, 3, 0);
  g->addWidget(annuler, 3, 1);
  g->addWidget(sigle, 4, 0, 1, 3);
  connect(ok, &QPushButton::clicked, this, [this] { valider_groupe(); });
  // A double click counts as picking the row and pressing OK; the row is set first because
  // valider_groupe reads it back from the grid.
  connect(grille, &QTableWidget::cellDoubleClicked, this, [this](int lig, int) {
    choisir_ligne(lig);
    valider_groupe();
  });
  connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
  connect(annuler_sigle, &QPushButton::clicked, this, &QDialog::reject);
  connect(afficher, &QPushButton::clicked, this, [this] { valider_sigle(true); });
  connect(effacer, &QPushButton::clicked, this, [this] { valider_sigle(false); });
  resize(420, 560);
  // Leaves half a dialog's width free on the right: on a screen 1920 wide, 1920 - 1.5 * 420 puts
  // the left edge at 1290, and the top is at 210.
  if (QScreen* e = QGuiApplication::primaryScreen())
    move(static_cast<int>(e->geometry().width() - 1.5 * width()), width() / 2);
}

void TForm7::fixer_grille(const GrilleTexte& styles, const Palette& palette) {
  styles_ = styles;
  palette_ = palette;
  grille->recharger();
}

// Row 0 is not a valid choice, and currentRow gives -1 when there is none; both fall back to row
// 1.
int TForm7::ligne_choisie() const {
  const int l = grille->currentRow();
  return l >= 1 ? l : 1;
}

void TForm7::choisir_ligne(int lig) { grille->selectRow(lig), grille->setCurrentCell(lig, 0); }

void TForm7::appliquer_langue() {
  auto m = [this](int n) { return QString::fromStdString(messages_.message(n)); };
  setWindowTitle(m(texte::grp_titre));
  ok->setText(m(texte::grp_ok));
  annuler->setText(m(texte::dlg_annuler));
  sigle->setTitle(m(texte::grp_sigle));
  afficher->setText(m(texte::grp_afficher));
  effacer->setText(m(texte::grp_effacer));
  annuler_sigle->setText(m(texte::dlg_annuler));
}

void TForm7::activer() {
  appliquer_langue();
  Label_Form->setText(QString::fromStdString(choix.fiche));
  repere_Label->setText(QString::fromStdString(choix.repere));
  const int lig = choix.ligne_courante;
  // Gives empty text when the table lacks the column or the current row is not an analysis, so the
  // labels go blank without a message.
  auto cellule = [&](const char* nom) {
    const int c = table_.indice_colonne_silencieux(nom);
    return QString::fromStdString(c >= 0 && table_.est_analyse(lig) ? table_.cellule(c, lig) : std::string());
  };
  if (choix.lot) {
    etiquette_n->setText(QString::fromStdString(messages_.message(549)));
    etiquette_nom->clear();
    etiquette_groupe->clear();
  } else {
    etiquette_n->setText(cellule("n"));
    etiquette_nom->setText(cellule("Nom"));
    etiquette_groupe->setText(cellule("Groupe"));
  }
  grille->recharger();
  if (choix.fiche == "Piper") {
    repere_crt->setText(cellule("Piper"));
    // Preselects the style row of the point's present group; a whole zone has no single group, so
    // it starts at row 1, as does a group not found among the styles.
    const int r = choix.lot ? 1 : ligne_style(styles_, cellule("Groupe").toStdString());
    choisir_ligne(r > 0 ? r : 1);
  } else {
    repere_crt->setText(QString::fromStdString(choix.fiche));
  }
}

void TForm7::ouvrir() {
  activer();
  exec();
}

// The ionaris:: prefix is needed: inside the class the plain name means this method, which hides
// the free function.
void TForm7::valider_groupe() {
  ionaris::valider_groupe(table_, ui_, choix, styles_, ligne_choisie(), dans_zone);
  accept();
}

void TForm7::valider_sigle(bool montrer) {
  ionaris::valider_sigle(table_, choix, montrer, dans_zone);
  accept();
}

// accept and reject both pass through here. The base call comes first, so the dialog is hidden
// before the caller redraws.
void TForm7::done(int r) {
  QDialog::done(r);
  // Leaving the dialog redraws the calling window, whatever was chosen.
  if (redessiner_appelant) redessiner_appelant();
}

void TForm7::paintEvent(QPaintEvent* e) {
  peindre_degrade(*this, Couleur(220, 220, 55), Couleur(255, 255, 255));
  QDialog::paintEvent(e);
}

}  // namespace ionaris
