// TForm1: the calculation controls, the display modes and the Affichage menu,
// and the Edition entries that open the parameter and correspondence files.
#include <QAction>
#include <QCheckBox>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/fichiers/parametres_programme.h"
#include "gui/Diag_eaux.h"
#include "gui/InteractionFenetre.h"
#include "gui/Programme.h"
#include "gui/affichage.h"
#include "gui/aide_flottante.h"
#include "gui/panneau_calculs.h"
#include "gui/panneau_cations.h"

namespace ionaris {

namespace {
// The box layout, `racine` or one nested in it, that holds `w`.
QBoxLayout* layout_contenant(QLayout* racine, QWidget* w) {
  if (!racine) return nullptr;
  if (auto* b = qobject_cast<QBoxLayout*>(racine); b && b->indexOf(w) >= 0) return b;
  for (int i = 0; i < racine->count(); ++i)
    if (QBoxLayout* b = layout_contenant(racine->itemAt(i)->layout(), w)) return b;
  return nullptr;
}
}  // namespace

void TForm1::creer_panneau_calculs(QVBoxLayout* droite) {
  calculs_ = new PanneauCalculs(prg_, *session_, centralWidget());
  calculs_->recalculer = [this](bool avec_h) {
    session_->avec_h = avec_h;
    calculer(avec_h);
  };
  droite->addWidget(calculs_);
}

void TForm1::creer_options() {
  // The controls only the maximum display shows: with the edit modes, the value
  // and search fields, and the insert, delete, sort, search and navigation buttons.
  for (const char* nom : {"Button_lire_donnees", "Button_recalculer", "Button_colonnes", "Button_extraire",
                          "Edit_Tc", "Label_Tc", "Label_degres", "Edit_lieu", "Panel_saisie",
                          "Panel_boutons_edition"})
    if (QWidget* w = findChild<QWidget*>(nom)) w->setProperty("affichage_maximum", true);

  affichage_ = new Affichage(*this, *session_, *calculs_, findChild<QWidget*>("Zone_commandes"),
                             findChild<QWidget*>("Panel_entete"));
  affichage_->creer_entrees(menu_options_, menuBar(), menu_aide_->menuAction(), textes_actions_);
  affichage_->options_changees = [this] { appliquer_options_menus(); };
  commandes_->insertWidget(commandes_->count() - 2, affichage_->creer_bascule(commandes_->parentWidget()));

  // "aide flottante": the box of the window mirrors the menu entry.
  aide_ = new QCheckBox(commandes_->parentWidget());
  aide_->setObjectName("CheckBox_aide_flottante");
  aide_->setStyleSheet("color: white;");
  // Just under the help panel, in both displays.
  QWidget* aide = aide_flottante_->panneau();
  if (QBoxLayout* colonne = layout_contenant(centralWidget()->layout(), aide))
    colonne->insertWidget(colonne->indexOf(aide) + 1, aide_);
  connect(aide_, &QCheckBox::toggled, this, [this](bool oui) {
    session_->options.aide_flottante = oui;
    appliquer_options_menus();
  });
  brancher_aide_flottante();

  // Enter in the temperature field: to the constants window, then recalculated.
  connect(temperature_, &QLineEdit::returnPressed, this, [this] {
    session_->temperature = temperature_->text().toStdString();
    if (temperature_vers_constantes) temperature_vers_constantes(session_->temperature);
    calculer(true);
  });

  auto entree = [this](int texte, auto&& action) {
    QAction* a = menu_edition_->addAction(QString());
    connect(a, &QAction::triggered, this, action);
    textes_actions_.emplace_back(a, texte);
  };
  menu_edition_->addSeparator();
  entree(1595, [this] { editer_parametres(); });
  entree(1596, [this] {
    Interaction& ui = interaction();
    if (ui.message_choix(session_->m(814), "ONE", "\n" + session_->m(815)) == 'O')
      ui.blocnote(prg_.env.chemin("Ionaris_correspondance.txt").string());
  });
}

void TForm1::editer_parametres() {
  // What the window holds goes to the file first, so that the editor shows it;
  // whatever the person then saves there is read back, never overwritten at quit.
  session_->ecrire_options();
  const QString chemin = QString::fromStdString(session_->parametres().chemin().string());
  if (!surveillance_) {
    surveillance_ = new QFileSystemWatcher(this);
    connect(surveillance_, &QFileSystemWatcher::fileChanged, this, [this](const QString& f) {
      relire_parametres();
      // An editor that saves by renaming replaces the file: watch the new one.
      if (!surveillance_->files().contains(f)) surveillance_->addPath(f);
    });
  }
  if (!surveillance_->files().contains(chemin)) surveillance_->addPath(chemin);
  interaction().blocnote(chemin.toStdString());
}

void TForm1::relire_parametres() {
  const std::string langue = session_->options.langage;
  static_cast<ParametresProgramme&>(session_->options) = lire_parametres_programme(session_->parametres(), prg_.env);
  session_->options.langage = langue;  // the language menu decides the language
  appliquer_options_menus();
}

void TForm1::options_affichees() {
  if (aide_) {
    QSignalBlocker bloque(aide_);
    aide_->setChecked(session_->options.aide_flottante);
  }
}

void TForm1::langue_options() {
  affichage_->appliquer_langue(prg_.catalogue);
  calculs_->appliquer_langue();
  aide_->setText(QString::fromStdString(session_->m(1594)));
  aide_flottante_->effacer();
  cations_->appliquer_langue();
}

}  // namespace ionaris
