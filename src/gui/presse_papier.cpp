/*
 * Builds the export dialog and runs exporter_image for it twice over: once on opening, in screen
 * mode, only to get a preview, and again on OK, in the mode that was asked for. The result of the
 * second run is kept for the caller to read after the dialog closes. Both runs share one context,
 * filled in the constructor, which holds addresses of the page, the interaction and the catalogue,
 * so these must outlive the dialog.
 */
#include "gui/presse_papier.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/MessageCatalogue.h"
#include "gui/peinture_degrade.h"
#include "gui/textes_dialogues.h"
#include "gui/textes_fenetres.h"

namespace ionaris {

TForm6::TForm6(TrouverDessin trouver, DiagramPage& page, Interaction& ui,
               const MessageCatalogue& messages, ParameterFile* parametres, QWidget* parent)
    : QDialog(parent) {
  contexte_.trouver = std::move(trouver);
  contexte_.page = &page;
  contexte_.ui = &ui;
  contexte_.messages = &messages;
  contexte_.parametres = parametres;
  contexte_.vers_presse_papier = [](const RenduPressePapier& r) {
    // The clipboard takes ownership of the mime data, so nothing is deleted here.
    if (QClipboard* c = QGuiApplication::clipboard()) c->setMimeData(donnees_presse_papier(r));
  };
  QPalette couleurs = palette();
  couleurs.setColor(QPalette::Window, QColor(255, 250, 80));
  setPalette(couleurs);

  auto* grille = new QGridLayout(this);
  etiquette_nom = new QLabel(this);
  etiquette_mode = new QLabel(this);
  etiquette_mode->hide();
  apercu = new QLabel(this);
  apercu->setFixedSize(300, 300);
  apercu->setAlignment(Qt::AlignCenter);
  apercu->setStyleSheet("background: white");
  SpinEdit1 = new QSpinBox(this);
  SpinEdit1->setRange(10, 200);
  // The arrows go from 100 to 130, 160 and 190, then stop at the upper bound of 200.
  SpinEdit1->setSingleStep(30);
  SpinEdit1->setValue(100);
  legende_taille = new QLabel(this);
  groupe_types = new QGroupBox(this);
  auto* colonne = new QVBoxLayout(groupe_types);
  RadioGroup1 = new QButtonGroup(this);
  int i = 0;
  for (const auto& item : items_types_image()) {
    auto* b = new QRadioButton(QString::fromStdString(item), groupe_types);
    // Ids are given explicitly from 0 in list order because type_choisi() passes the checked id to
    // type_image(); reordering the items changes which type is exported.
    RadioGroup1->addButton(b, i++);
    colonne->addWidget(b);
  }
  // One button is checked from the start so that checkedId() is never -1. This needs at least one
  // item in the list, or button(0) is null.
  RadioGroup1->button(0)->setChecked(true);
  resultat1 = new QLabel(this);
  resultat2 = new QLabel(this);
  bouton_ok = new QPushButton(this);
  bouton_retour = new QPushButton(this);
  grille->addWidget(etiquette_nom, 0, 0, 1, 2);
  grille->addWidget(apercu, 1, 0, 4, 1);
  grille->addWidget(legende_taille, 1, 1);
  grille->addWidget(SpinEdit1, 2, 1);
  grille->addWidget(groupe_types, 3, 1);
  grille->addWidget(resultat1, 5, 0, 1, 2);
  grille->addWidget(resultat2, 6, 0, 1, 2);
  grille->addWidget(bouton_ok, 7, 0);
  grille->addWidget(bouton_retour, 7, 1);
  connect(bouton_ok, &QPushButton::clicked, this, [this] { valider(); });
  connect(bouton_retour, &QPushButton::clicked, this, &QDialog::reject);
  // Only the horizontal position follows the parent's centre; the vertical one stays as it is. The
  // size hint is used because the dialog has not been laid out yet.
  if (parent) move(parent->geometry().center().x() - sizeHint().width() / 2, y());
}

TypeImage TForm6::type_choisi() const { return type_image(RadioGroup1->checkedId()); }

void TForm6::ouvrir(const std::string& nom, char mode) {
  activer(nom, mode);
  exec();
}

void TForm6::activer(const std::string& nom, char mode) {
  nom_ = nom;
  mode_ = mode;
  etiquette_nom->setText(QString::fromStdString(nom));
  etiquette_mode->setText(QString(QChar(mode)));
  // The preview stays hidden until montrer_apercu() receives a usable image, so one from an
  // earlier diagram does not linger.
  apercu->hide();
  const bool fichier = mode == mode_fichier;
  groupe_types->setVisible(fichier);
  auto m = [this](int n) { return QString::fromStdString(contexte_.messages->message(n)); };
  setWindowTitle(m(fichier ? 643 : 642));
  legende_taille->setText(m(texte::exp_taille));
  groupe_types->setTitle(m(texte::exp_extension));
  bouton_ok->setText(m(texte::dlg_ok));
  bouton_retour->setText(m(texte::exp_retour));
  resultat1->clear();
  resultat2->clear();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The preview export goes to a local result, which leaves dernier_resultat() holding that of the
  // last OK. It uses the size in the box at opening; later changes to the box do not redraw the
  // preview.
  const ResultatExport r = exporter_image(contexte_, nom_, mode_ecran, SpinEdit1->text().toStdString(), type_choisi());
  QApplication::restoreOverrideCursor();
  montrer_apercu(r.apercu);
}

void TForm6::valider() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  resultat_ = exporter_image(contexte_, nom_, mode_, SpinEdit1->text().toStdString(), type_choisi());
  QApplication::restoreOverrideCursor();
  montrer_apercu(resultat_.apercu);
  resultat1->setText(QString::fromStdString(resultat_.etiquette1));
  resultat2->setText(QString::fromStdString(resultat_.etiquette2));
  // The dialog is accepted whatever the export returned, so its return code says nothing of the
  // outcome; dernier_resultat() does.
  accept();
}

void TForm6::montrer_apercu(const QImage& image) {
  if (image.isNull()) return;
  // The preview keeps the aspect of the exported drawing.
  apercu->setPixmap(QPixmap::fromImage(image.scaled(apercu->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  apercu->show();
}

void TForm6::paintEvent(QPaintEvent* e) {
  // The gradient's painter has ended by the time this returns, which leaves the base class free to
  // paint on the same widget.
  peindre_degrade(*this, Couleur(133, 242, 248), Couleur(21, 95, 185));
  QDialog::paintEvent(e);
}

}  // namespace ionaris
