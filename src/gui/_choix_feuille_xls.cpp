/*
 * Shows a dialog whose state lives in the link's `choix` record, not in the window. afficher_choix
 * copies the record into the controls, and relever_choix copies the editable fields back before a
 * button or a close hands control to the link. A click in the sheet list goes to the link at once,
 * and the sheet name is then read again from the record. The link is held by reference and must
 * outlive the window.
 */
#include "gui/_choix_feuille_xls.h"
#include "gui/chaines_qt.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/base/MessageCatalogue.h"
#include "core/fichiers/tableur.h"
#include "gui/textes_dialogues.h"
#include "gui/textes_fenetres.h"

namespace ionaris {

// Builds the controls without captions; those come from appliquer_langue, which afficher_choix
// runs first.
TForm_choix_xls::TForm_choix_xls(LienTableur& lien, QWidget* parent) : QDialog(parent), lien_(lien) {
  setObjectName("Form_choix_xls");
  note_ = new QLabel(this);
  note_->setWordWrap(true);
  fichier_ = new QLabel(this);
  fichier_->setObjectName("Label_fichier");
  liste_ = new QListWidget(this);
  nom_feuille_ = new QLabel(this);
  nom_feuille_->setObjectName("Label_feuille");
  filtre_ = new QLineEdit(this);
  du_ = new QLineEdit(this);
  au_ = new QLineEdit(this);
  unite_ = new QComboBox(this);
  // The order is a contract: afficher_choix and relever_choix translate units by index, 0, 1 and
  // 2. Reordering the items means changing both.
  unite_->addItems({"mg/L", "meq/L", "mmol/L"});
  traiter_ = new QPushButton(this);
  quitter_ = new QPushButton(this);
  traiter_->setDefault(true);

  auto* champs = new QFormLayout;
  libelle_filtre_ = new QLabel(this);
  champs->addRow(libelle_filtre_, filtre_);
  auto* plage = new QHBoxLayout;
  libelle_du_ = new QLabel(this);
  libelle_au_ = new QLabel(this);
  plage->addWidget(libelle_du_);
  plage->addWidget(du_);
  plage->addWidget(libelle_au_);
  plage->addWidget(au_);
  champs->addRow(plage);
  champs->addRow(unite_);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch();
  boutons->addWidget(traiter_);
  boutons->addWidget(quitter_);
  auto* l = new QVBoxLayout(this);
  l->addWidget(note_);
  l->addWidget(fichier_);
  l->addWidget(liste_, 1);
  l->addWidget(nom_feuille_);
  l->addLayout(champs);
  l->addLayout(boutons);

  // Fires for keyboard moves and for changes made by code as well as for mouse clicks.
  connect(liste_, &QListWidget::currentRowChanged, this, [this](int r) { cliquer(r); });
  connect(traiter_, &QPushButton::clicked, this, [this] { traiter(); });
  connect(au_, &QLineEdit::returnPressed, this, [this] { traiter(); });
  connect(quitter_, &QPushButton::clicked, this, [this] { quitter(); });
  resize(420, 460);
}

void TForm_choix_xls::appliquer_langue() {
  const MessageCatalogue& m = lien_.messages();
  traiter_->setText(qs(m.message(texte::traiter)));
  quitter_->setText(qs(m.message(9)));
  libelle_filtre_->setText(qs(m.message(texte::xls_filtre)));
  libelle_du_->setText(qs(m.message(texte::xls_du)));
  libelle_au_->setText(qs(m.message(texte::xls_au)));
}

// Fills and places the window but does not itself make it visible.
void TForm_choix_xls::afficher_choix() {
  appliquer_langue();
  const ChoixFeuille& c = lien_.choix;
  setWindowTitle(qs(c.fichier));
  note_->setText(qs(c.note));
  fichier_->setText(QFileInfo(qs(c.fichier)).fileName());
  fichier_->setToolTip(qs(c.fichier));
  {
    // Clearing and refilling the list changes its current row. Unblocked, each change would reach
    // cliquer and call into the link while its record is still being read here.
    const QSignalBlocker bloque(liste_);
    liste_->clear();
    for (const auto& f : c.feuilles) liste_->addItem(qs(f));
    liste_->setCurrentRow(c.selection);
  }
  nom_feuille_->setText(qs(c.nom_feuille));
  filtre_->setText(qs(c.filtre));
  du_->setText(qs(c.du));
  au_->setText(qs(c.au));
  // Any unit other than meq/L and mmol/L selects the first item, mg/L.
  unite_->setCurrentIndex(c.unite == UniteImport::meq_L ? 1 : c.unite == UniteImport::mmol_L ? 2 : 0);
  // Centred on the screen, as it was created.
  if (const QScreen* e = QGuiApplication::primaryScreen()) move(e->availableGeometry().center() - rect().center());
}

void TForm_choix_xls::relever_choix() {
  ChoixFeuille& c = lien_.choix;
  c.filtre = ss(filtre_->text());
  c.du = ss(du_->text());
  c.au = ss(au_->text());
  const int u = unite_->currentIndex();
  // Mirrors the mapping in afficher_choix; an index of -1, with nothing selected, also gives mg/L.
  c.unite = u == 1 ? UniteImport::meq_L : u == 2 ? UniteImport::mmol_L : UniteImport::mg_L;
}

void TForm_choix_xls::cliquer(int ligne) {
  // The row may be -1 when the list has no current item. The name is read only after the call, so
  // that it reflects what the link made of the click.
  lien_.choix_cliquer(ligne);
  nom_feuille_->setText(qs(lien_.choix.nom_feuille));
}

void TForm_choix_xls::traiter() {
  // The record must be filled before choix_traiter, as the link has no other view of what was
  // typed.
  relever_choix();
  // Raised only around hide(), so that a close event arriving during that call would not be
  // reported through choix_fermer.
  traitement_ = true;
  hide();
  traitement_ = false;
  lien_.choix_traiter();
  // A read that finds no header row shows the window again, with its note.
  note_->setText(qs(lien_.choix.note));
}

void TForm_choix_xls::quitter() {
  // Taken before the link is told to quit, so the record holds the last values typed.
  relever_choix();
  hide();
  lien_.choix_quitter();
}

void TForm_choix_xls::closeEvent(QCloseEvent* e) {
  relever_choix();
  // Reached when the window is closed directly; the link hears of it before the base class
  // finishes the close.
  if (!traitement_) lien_.choix_fermer();
  QDialog::closeEvent(e);
}

}  // namespace ionaris
