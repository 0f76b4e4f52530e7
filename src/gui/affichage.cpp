/*
 * Switches the main window between a minimum and a maximum display and runs the menu that resizes
 * the window or enlarges the table. Menu actions and the toggle button both end in appliquer_mode,
 * which records the mode in the session options, shows or hides the tagged controls, updates the
 * calculation panel and sets the menu ticks. Captions are not set when actions are made: each is
 * queued with its message number for the caller to fill. demarrer should run once the controls
 * exist, since the mode is applied to the children found at that moment.
 */
#include "gui/affichage.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

#include "core/base/MessageCatalogue.h"
#include "core/commandes/session.h"
#include "gui/panneau_calculs.h"

namespace ionaris {

namespace {
constexpr int texte_simplifie = 1079;
constexpr int texte_complet = 1080;
}  // namespace

Affichage::Affichage(QWidget& fenetre, Session& session, PanneauCalculs& calculs, QWidget* zone_commandes,
                     QWidget* entete)
    : QObject(&fenetre), fenetre_(fenetre), session_(session), calculs_(calculs), zone_commandes_(zone_commandes),
      entete_(entete) {}

void Affichage::creer_entrees(QMenu* options, QMenuBar* barre, QAction* avant,
                              std::vector<std::pair<QAction*, int>>& textes) {
  // The group is exclusive, so ticking one mode unticks the other.
  auto* groupe = new QActionGroup(this);
  auto mode = [&](int texte, bool minimum) {
    QAction* a = options->addAction(QString());
    a->setCheckable(true);
    groupe->addAction(a);
    textes.emplace_back(a, texte);
    // Uses triggered rather than toggled: cocher_mode calls setChecked, which does not emit
    // triggered, so setting the ticks cannot start the mode change again.
    connect(a, &QAction::triggered, this, [this, minimum] { appliquer_mode(minimum); });
    return a;
  };
  options->addSeparator();
  action_minimum = mode(1570, true);
  action_maximum = mode(1571, false);

  QMenu* menu = new QMenu(barre);
  barre->insertMenu(avant, menu);
  // A menu's title belongs to its menuAction, so it is translated through the same list as the
  // entries.
  textes.emplace_back(menu->menuAction(), 1572);
  auto entree = [&](int texte, bool cochable) {
    QAction* a = menu->addAction(QString());
    a->setCheckable(cochable);
    textes.emplace_back(a, texte);
    return a;
  };
  grand_ecran = entree(1573, false);
  connect(grand_ecran, &QAction::triggered, this, [this] {
    // Once: the window takes the whole work area, and may be resized again after.
    if (QScreen* e = fenetre_.screen()) fenetre_.setGeometry(e->availableGeometry());
  });
  plein_ecran = entree(1574, true);
  connect(plein_ecran, &QAction::toggled, this, [this](bool oui) {
    if (oui)
      fenetre_.showFullScreen();
    else
      fenetre_.showNormal();
  });
  // Has no handler; zoom_molette reads its tick when asked.
  zoom = entree(1575, true);
  grand_tableau = entree(1576, true);
  grand_tableau->setShortcut(QKeySequence(Qt::Key_F1));
  connect(grand_tableau, &QAction::toggled, this, [this](bool oui) { tableau_plein(oui); });
  barres = entree(1577, true);
  connect(barres, &QAction::toggled, this, [this](bool oui) {
    // The cast gives null when the zone is absent or is not a scroll area, and the policy step is
    // then skipped.
    if (auto* z = qobject_cast<QScrollArea*>(zone_commandes_))
      z->setVerticalScrollBarPolicy(oui ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    if (barres_defilement) barres_defilement(oui);
  });
}

void Affichage::tableau_plein(bool oui) {
  // The table fills the client area: everything beside it goes; unticked, what
  // went comes back, and only that.
  if (!oui) {
    // A QPointer turns null when its widget is destroyed, so widgets deleted in the meantime are
    // skipped.
    for (const QPointer<QWidget>& w : caches_)
      if (w) w->show();
    caches_.clear();
    return;
  }
  QWidget* table = fenetre_.findChild<QWidget*>("Pile_tableau");
  if (!table) return;
  // Only siblings of the table are hidden. Separate windows are left alone, and widgets already
  // hidden are not recorded, so unticking does not reveal them.
  for (QWidget* w : table->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w != table && !w->isWindow() && !w->isHidden()) {
      caches_.emplace_back(w);
      w->hide();
    }
}

QPushButton* Affichage::creer_bascule(QWidget* parent) {
  bascule = new QPushButton(parent);
  bascule->setObjectName("Button_affichage_simplifie");
  bascule->setStyleSheet("background-color: rgb(243, 227, 195);");
  connect(bascule, &QPushButton::clicked, this, [this] { basculer(); });
  return bascule;
}

// Answers false until creer_entrees has made the action.
bool Affichage::zoom_molette() const { return zoom && zoom->isChecked(); }

void Affichage::appliquer_mode(bool minimum) {
  minimum_ = minimum;
  session_.options.options_minimum = minimum;
  for (QWidget* w : fenetre_.findChildren<QWidget*>())
    if (w->property("affichage_maximum").toBool()) w->setVisible(!minimum);
  if (minimum)
    calculs_.decocher_tout();
  else
    calculs_.suivre_coches();
  cocher_mode();
}

void Affichage::basculer() {
  // The caption offers the other display.
  const bool vers_minimum = !minimum_;
  // Only this path changes ne_pas_vider_groupe; choosing a mode in the menu does not.
  // options_changees runs last, so its receiver sees the new values.
  session_.options.ne_pas_vider_groupe = vers_minimum;
  appliquer_mode(vers_minimum);
  if (bascule && messages_) bascule->setText(QString::fromStdString(messages_->message(vers_minimum ? texte_complet : texte_simplifie)));
  if (options_changees) options_changees();
}

void Affichage::demarrer() {
  // Stores the opposite of the wanted mode, because basculer inverts it: with options_minimum
  // true, minimum_ becomes false and basculer then applies the minimum.
  minimum_ = !session_.options.options_minimum;
  basculer();
}

void Affichage::appliquer_langue(const MessageCatalogue& m) {
  // The address is kept for later toggles, so the catalogue must outlive this object or be
  // replaced by another call.
  messages_ = &m;
  if (bascule) bascule->setText(QString::fromStdString(m.message(minimum_ ? texte_complet : texte_simplifie)));
}

void Affichage::cocher_mode() {
  // The actions are null until creer_entrees runs, and a mode may be applied before that.
  if (action_minimum) action_minimum->setChecked(minimum_);
  if (action_maximum) action_maximum->setChecked(!minimum_);
}

}  // namespace ionaris
