#pragma once
// The display of the main window: the minimum and maximum modes (Options menu
// and the "Affichage Simplifié" toggle) and the Affichage menu (large screen,
// full screen, wheel zoom, large table, scroll bars).
//
// A control that only the maximum display shows carries the property
// "affichage_maximum" (true): the modes find the controls by it, so that any
// window part can join them without this file knowing it.

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

namespace ionaris {

class MessageCatalogue;
class PanneauCalculs;
class Session;

class Affichage : public QObject {
  Q_OBJECT
 public:
  // `fenetre` the main window; `zone_commandes` and `entete` are hidden by the
  // large table; the toggle button goes into the command panel.
  Affichage(QWidget& fenetre, Session& session, PanneauCalculs& calculs, QWidget* zone_commandes, QWidget* entete);

  // The Options menu's "minimum" and "maximum", and the Affichage menu (before `avant` in the bar).
  void creer_entrees(QMenu* options, QMenuBar* barre, QAction* avant, std::vector<std::pair<QAction*, int>>& textes);
  // The toggle of the command panel.
  QPushButton* creer_bascule(QWidget* parent);

  void appliquer_mode(bool minimum);  // the two display modes
  void basculer();                    // "Affichage Simplifié"
  // At the end of the window's creation: the display follows "options_minimum".
  void demarrer();
  void appliquer_langue(const MessageCatalogue& m);
  bool minimum() const { return minimum_; }
  bool zoom_molette() const;

  QAction* action_minimum = nullptr;
  QAction* action_maximum = nullptr;
  QAction* grand_ecran = nullptr;
  QAction* plein_ecran = nullptr;
  QAction* zoom = nullptr;
  QAction* grand_tableau = nullptr;
  QAction* barres = nullptr;
  QPushButton* bascule = nullptr;
  // The other windows that follow "Barres de défilement".
  std::function<void(bool)> barres_defilement;
  // The ne_pas_vider_groupe tick follows the toggle.
  std::function<void()> options_changees;

 private:
  void cocher_mode();
  void tableau_plein(bool oui);  // "Grand / petit Tableau"
  std::vector<QPointer<QWidget>> caches_;  // what the large table hid
  QWidget& fenetre_;
  Session& session_;
  PanneauCalculs& calculs_;
  QWidget* zone_commandes_;
  QWidget* entete_;
  bool minimum_ = false;
  const MessageCatalogue* messages_ = nullptr;
};

}  // namespace ionaris
