/*
 * Lets the user confirm a cation file before it is read. montrer() keeps the path and shows the
 * panel, and the read button passes that path to the session. The captions are set only by
 * appliquer_langue(), which the constructor does not call.
 */
#include "gui/panneau_cations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/commandes/session.h"
#include "gui/chaines_qt.h"

namespace ionaris {

PanneauCations::PanneauCations(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
  setObjectName("Panel_cations");
  setAutoFillBackground(true);
  // A QWidget subclass needs this attribute to paint the background of its style sheet.
  setAttribute(Qt::WA_StyledBackground);
  setStyleSheet("QWidget#Panel_cations { background-color: rgb(245, 197, 27); border: 1px solid gray; }");
  auto* l = new QVBoxLayout(this);
  titre_ = new QLabel(this);
  titre_->setStyleSheet("font-weight: bold;");
  fichier_ = new QLabel(this);
  fichier_->setObjectName("Label_fichier_cations");
  note_ = new QLabel(this);
  lire_ = new QPushButton(this);
  lire_->setObjectName("Button_lire_cations");
  retour_ = new QPushButton(this);
  retour_->setObjectName("Button_retour_cations");
  auto* boutons = new QHBoxLayout;
  boutons->addWidget(lire_);
  boutons->addWidget(retour_);
  for (QWidget* w : {static_cast<QWidget*>(titre_), static_cast<QWidget*>(fichier_), static_cast<QWidget*>(note_)})
    l->addWidget(w);
  l->addLayout(boutons);
  connect(lire_, &QPushButton::clicked, this, [this] {
    // A failed read leaves the panel open with the same path.
    if (session_.lire_cations(chemin_)) hide();
  });
  connect(retour_, &QPushButton::clicked, this, &QWidget::hide);
  hide();
}

void PanneauCations::montrer(const std::string& chemin) {
  chemin_ = chemin;
  fichier_->setText(qs(chemin));
  // The size must be settled before centring: in a parent 800 wide, a panel 300 wide goes to x =
  // 250.
  adjustSize();
  if (QWidget* p = parentWidget()) move((p->width() - width()) / 2, (p->height() - height()) / 2);
  show();
  raise();
}

void PanneauCations::appliquer_langue() {
  titre_->setText(qs(session_.m(1601)));
  note_->setText(qs(session_.m(1604)));
  lire_->setText(qs(session_.m(1602)));
  retour_->setText(qs(session_.m(1600)));
}

}  // namespace ionaris
