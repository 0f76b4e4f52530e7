// TForm1: the menus (file and recent files, languages, tools, options, help)
// and the captions of every control from the catalogue.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

#include "core/commandes/documents.h"
#include "core/commandes/phreeqc_textes.h"
#include "gui/Diag_eaux.h"
#include "gui/Programme.h"
#include "gui/chaines_qt.h"
#include "gui/panneau_phreeqc.h"
#include "gui/edition_table.h"
#include "gui/textes_fenetres.h"

namespace ionaris {

// Builds the menu bar and ties each entry to its action, then keeps captions, ticks and recent
// files in step with the session. Entries are created without text and stored with their message
// number in textes_actions_; appliquer_langue goes through that list, so a change of language
// rebuilds no menu. The ticks are set from the session by appliquer_options_menus and
// cocher_langue. creer_menus has to run before creer_panneaux_table and creer_options, which place
// their own entries relative to the menus made here.
void TForm1::creer_menus() {
  auto entree = [this](QMenu* menu, int texte, auto&& action) {
    QAction* a = menu->addAction(QString());
    connect(a, &QAction::triggered, this, action);
    textes_actions_.emplace_back(a, texte);
    return a;
  };
  menu_fichier_ = menuBar()->addMenu(QString());
  textes_actions_.emplace_back(menu_fichier_->menuAction(), texte::menu_fichier);
  entree(menu_fichier_, texte::lire_fichier, [this] { session_->lire_fichier(true); })
      ->setShortcut(QKeySequence::Open);
  entree(menu_fichier_, texte::lire_donnees, [this] { session_->lire_fichier(false); });
  entree(menu_fichier_, texte::menu_enregistrer, [this] { session_->enregistrer(); })
      ->setShortcut(QKeySequence::Save);
  menu_fichier_->addSeparator();
  entree(menu_fichier_, texte::colonnes_supplementaires, [this] { session_->colonnes_supplementaires(); });
  QAction* quitter = entree(menu_fichier_, texte::menu_quitter, [this] { sortie(); });
  quitter->setShortcuts({QKeySequence(Qt::Key_F12), QKeySequence(Qt::CTRL | Qt::Key_Q)});
  separateur_recents_ = menu_fichier_->addSeparator();
  menu_rouvrir_ = menuBar()->addMenu(QString());
  textes_actions_.emplace_back(menu_rouvrir_->menuAction(), texte::menu_rouvrir);
  // Five places in each menu. construire_recents fills the same arrays up to ListeRecents::taille,
  // so that size must not exceed five.
  for (int i = 0; i < 5; ++i) {
    recents_fichier_[static_cast<size_t>(i)] = menu_fichier_->addAction(QString());
    recents_rouvrir_[static_cast<size_t>(i)] = menu_rouvrir_->addAction(QString());
    // Both actions of a pair carry the same index, so a recent file opens the same way from either
    // menu.
    for (QAction* a : {recents_fichier_[static_cast<size_t>(i)], recents_rouvrir_[static_cast<size_t>(i)]})
      connect(a, &QAction::triggered, this, [this, i] { session_->ouvrir_recent(i); });
  }

  creer_menu_langue();

  menu_outils_ = menuBar()->addMenu(QString());
  textes_actions_.emplace_back(menu_outils_->menuAction(), texte::menu_outils);
  entree(menu_outils_, texte::menu_constantes, [this] {
    if (montrer_constantes) montrer_constantes();
  });
  // Graph paper is printed from the Stiff window.
  entree(menu_outils_, 1806, [this] {
    // Clicking the button itself keeps one path to the window: whatever is connected to the button
    // also serves the menu. If no button has that name, the entry does nothing.
    if (auto* stiff = findChild<QPushButton*>("Button_stiff")) stiff->click();
  });
  entree(menu_outils_, texte::recalculer, [this] {
    // The constants window receives the temperature before the session recalculates, so that the
    // calculation does not start ahead of it.
    if (temperature_vers_constantes) temperature_vers_constantes(session_->temperature);
    session_->recalculer(true);
  });
  menu_outils_->addSeparator();
  namespace tp = texte_phreeqc;
  entree(menu_outils_, tp::menu_envoi, [this] { phreeqc_->envoi_vers_phreeq(); });
  entree(menu_outils_, tp::menu_indices, [this] { phreeqc_->editer_liste(fichier_indices_phreeqc); });
  entree(menu_outils_, tp::menu_elements, [this] { phreeqc_->editer_liste(fichier_elements_phreeqc); });
  entree(menu_outils_, tp::menu_repertoire, [this] { phreeqc_->repertoire_winphreeqc(); });

  creer_menu_options();

  menu_aide_ = menuBar()->addMenu(QString());
  textes_actions_.emplace_back(menu_aide_->menuAction(), texte::menu_aide);
  menu_manuels_ = menu_aide_->addMenu(QString());
  textes_actions_.emplace_back(menu_manuels_->menuAction(), texte::menu_manuels);
  const std::pair<int, const char*> manuels[] = {
      {texte::manuel_base, "Manuel_IONARIS.pdf"},
      {texte::manuel_en, "Manuel_IONARIS.en.pdf"},
      {texte::manuel_acp, "Manuel_Utilisation_de_R_via_IONARIS.pdf"},
      {texte::manuel_problemes, "Problèmes_et_solutions_rencontrés_avec_IONARIS.pdf"}};
  for (const auto& [n, fichier] : manuels) {
    // The action outlives this loop, so its lambda captures a string of its own rather than the
    // loop's variable.
    std::string nom = fichier;
    QAction* a = entree(menu_manuels_, n, [this, nom] { ouvrir_document_programme(prg_.env, ui_, prg_.catalogue, nom); });
    // F1 is "Grand / petit Tableau": the manual takes Ctrl+F1, so that neither key is ambiguous.
    if (n == texte::manuel_base) a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
  }
  entree(menu_aide_, texte::menu_apropos, [this] {
    ui_.information(std::string(Session::nom_programme) + " " + Session::version + "\n\n" +
                    session_->m(texte::apropos));
  });

  // Escape asks to stop a long read or calculation.
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(esc, &QShortcut::activated, this, [this] { f_stop_svp(); });
}

void TForm1::creer_menu_langue() {
  menu_langue_ = menuBar()->addMenu(QString());
  textes_actions_.emplace_back(menu_langue_->menuAction(), texte::menu_langue);
  // An action group is exclusive by default: ticking one language unticks the previous one, which
  // is why cocher_langue only has to tick.
  auto* groupe = new QActionGroup(this);
  // The rank in this list is also the index in actions_langue_, which cocher_langue looks up with
  // entree_langue(). The first four ranks match the catalogue files below; the fifth has no file
  // and asks for one. A language added to one list alone would shift the others.
  const int textes[] = {texte::langue_fr, texte::langue_en, texte::langue_de, texte::langue_es,
                        texte::langue_autres};
  const char* fichiers[] = {MessageCatalogue::francais, MessageCatalogue::anglais,
                            MessageCatalogue::allemand, MessageCatalogue::espagnol};
  for (int i = 0; i < 5; ++i) {
    QAction* a = menu_langue_->addAction(QString());
    a->setCheckable(true);
    groupe->addAction(a);
    textes_actions_.emplace_back(a, textes[i]);
    actions_langue_[static_cast<size_t>(i)] = a;
    if (i < 4) {
      std::string f = fichiers[i];
      connect(a, &QAction::triggered, this, [this, f] { session_->choisir_langue(f); });
    } else {
      connect(a, &QAction::triggered, this, [this] {
        session_->choisir_autre_langue();
        // The click has already ticked this entry, whatever came of the choice. The tick is set
        // again from the language the session really holds.
        cocher_langue();
      });
    }
  }
  menu_langue_->addSeparator();
  action_numeros_ = menu_langue_->addAction(QString());
  action_numeros_->setCheckable(true);
  textes_actions_.emplace_back(action_numeros_, texte::langue_numeros);
  // Connected to toggled, so a change of the tick made by code also reaches the session and
  // reapplies the language.
  connect(action_numeros_, &QAction::toggled, this, [this](bool oui) {
    session_->avec_numeros = oui;
    session_->appliquer_langue();
  });
  action_editer_ = menu_langue_->addAction(QString());
  textes_actions_.emplace_back(action_editer_, texte::langue_editer);
  connect(action_editer_, &QAction::triggered, this, [this] { session_->editer_langue(); });
}

void TForm1::creer_menu_options() {
  menu_options_ = menuBar()->addMenu(QString());
  textes_actions_.emplace_back(menu_options_->menuAction(), texte::menu_options);
  // One function serves every yes/no option: the pointer to member says which field the entry
  // writes. The same pair goes into options_cochees_, from which appliquer_options_menus reads the
  // field back into the tick.
  auto coche = [this](int texte, bool OptionsSession::*option) {
    QAction* a = menu_options_->addAction(QString());
    a->setCheckable(true);
    textes_actions_.emplace_back(a, texte);
    options_cochees_.emplace_back(a, option);
    connect(a, &QAction::toggled, this, [this, option](bool oui) {
      session_->options.*option = oui;
    });
  };
  coche(texte::quitter_sans_confirmation, &OptionsSession::quit_direct);
  coche(texte::feuille1, &OptionsSession::feuille1_only);
  coche(texte::aide_flottante, &OptionsSession::aide_flottante);
  coche(texte::ne_pas_vider_groupe, &OptionsSession::ne_pas_vider_groupe);
  coche(texte::tds_sans_sio2, &OptionsSession::TDS_sans_SiO2);
  coche(texte::facteur_concentration, &OptionsSession::calcul_facteur_concentration);
  coche(texte::paires_ions, &OptionsSession::paires_ions);
  menu_tableur_ = menu_options_->addMenu(QString());
  textes_actions_.emplace_back(menu_tableur_->menuAction(), texte::menu_tableur);
  auto* groupe = new QActionGroup(this);
  // The order is relied on by appliquer_options_menus, which finds the action by rank: 0 for
  // Excel, 1 for OpenLibreOffice, 2 for Texte.
  const std::pair<int, const char*> tableurs[] = {
      {texte::tableur_excel, "Excel"}, {texte::tableur_libre, "OpenLibreOffice"}, {texte::tableur_texte, "Texte"}};
  for (int i = 0; i < 3; ++i) {
    QAction* a = menu_tableur_->addAction(QString());
    a->setCheckable(true);
    groupe->addAction(a);
    textes_actions_.emplace_back(a, tableurs[i].first);
    actions_tableur_[static_cast<size_t>(i)] = a;
    std::string valeur = tableurs[i].second;
    // Uses triggered, which setChecked does not emit, so showing the current choice never writes
    // the option again.
    connect(a, &QAction::triggered, this, [this, valeur] {
      session_->options.tableur = valeur;
      appliquer_mode_tableur();
    });
  }
  // The office suite's folder file, and stopping the suite's leftover processes.
  const std::pair<int, void (TForm1::*)()> outils[] = {{1598, &TForm1::repertoire_office},
                                                        {1597, &TForm1::terminer_tableurs}};
  for (const auto& [texte, action] : outils) {
    QAction* a = menu_options_->addAction(QString());
    textes_actions_.emplace_back(a, texte);
    connect(a, &QAction::triggered, this, action);
  }
}

void TForm1::appliquer_options_menus() {
  for (auto& [a, option] : options_cochees_) {
    // Without the blocker, setChecked would emit toggled and run the handlers as if the person had
    // clicked, while the ticks are only being brought in line with the options.
    QSignalBlocker bloque(a);
    a->setChecked(session_->options.*option);
  }
  const std::string& t = session_->options.tableur;
  // A value that is neither Excel nor OpenLibreOffice ticks the text entry. The group unticks the
  // other two.
  actions_tableur_[t == "Excel" ? 0 : t == "OpenLibreOffice" ? 1 : 2]->setChecked(true);
  options_affichees();
}

void TForm1::construire_recents() {
  ListeRecents& r = session_->recents();
  bool un = false;
  for (int i = 0; i < ListeRecents::taille; ++i) {
    // The shortened path decides everything for its slot: if it is empty, both entries are hidden
    // rather than shown blank. The actions are reused, never recreated, so their connections
    // remain.
    const std::string court = chemin_court(r.entree(i), 100);
    for (QAction* a : {recents_fichier_[static_cast<size_t>(i)], recents_rouvrir_[static_cast<size_t>(i)]}) {
      a->setText(qs(court));
      a->setVisible(!court.empty());
    }
    un = un || !court.empty();
  }
  // The separator would stand alone with no recent file, so it shows only when at least one slot
  // is filled.
  separateur_recents_->setVisible(un);
}

void TForm1::cocher_langue() {
  // setChecked does not emit triggered, so the tick moves without choosing the language a second
  // time.
  actions_langue_[static_cast<size_t>(session_->entree_langue())]->setChecked(true);
}

void TForm1::appliquer_langue() {
  const MessageCatalogue& c = prg_.catalogue;
  for (auto& [a, n] : textes_actions_) a->setText(qs(c.message(n)));
  for (auto& [b, n] : textes_boutons_) b->setText(qs(c.message(n)));
  // The edit controls may not be built yet when the captions are first applied, hence the test.
  if (edition_) edition_->appliquer_langue();
  bouton("Button_recalculer")->setToolTip(qs(c.message(texte::recalculer_aide)));
  fichier_->setToolTip(qs(c.message(texte::fichier_aide)));
  lieu_->setToolTip(qs(c.message(texte::lieu)));
  lieu_->setPlaceholderText(qs(c.message(texte::lieu)));
  libelle_tc_->setText(qs(c.message(texte::tc_libelle)));
  libelle_degres_->setText(qs(c.message(texte::degres)));
  phreeqc_->appliquer_langue();
  esc_->setText(qs(c.message(texte::esc)));
  esc_->setToolTip(qs(c.message(texte::esc_aide)));
  unite_titre_->setText(qs(c.message(texte::unite_titre)));
  unite_traiter_->setText(qs(c.message(texte::traiter)));
  // Read before clear(), which loses the selection. An empty list gives -1, raised to 0, so the
  // first filling selects mg/L; later, a choice of meq/L at index 1 is still at 1 after the change
  // of language.
  const int choisi = std::max(unite_choix_->currentIndex(), 0);
  unite_choix_->clear();
  // This order is a contract with traiter_unite, which turns the index back into a unit.
  unite_choix_->addItems({qs(c.message(texte::unite_mg)), qs(c.message(texte::unite_meq)),
                          qs(c.message(texte::unite_mmol))});
  unite_choix_->setCurrentIndex(choisi);
  langue_panneaux_table();
  langue_options();
  af_nb_analyse();
}

}  // namespace ionaris
