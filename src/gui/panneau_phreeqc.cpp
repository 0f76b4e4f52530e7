/*
 * Shows the PHREEQC panel and starts the runs, both from its own button and from the window's
 * other commands. Every run goes through lancer, which gathers the environment, the table, the
 * temperature, the output choice and the configured program into one context for traite_phreeqc.
 * The callers differ in the mode letter and the range of analyses, which counts from 1. The
 * session belongs to the window and is shared with it. Captions stay empty until appliquer_langue
 * has run.
 */
#include "gui/panneau_phreeqc.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/commandes/phreeqc_lancement.h"
#include "core/commandes/phreeqc_sortie.h"
#include "core/commandes/phreeqc_textes.h"
#include "core/fichiers/fichiers_etat.h"
#include "core/base/texte_fichier.h"
#include "gui/Diag_eaux.h"
#include "gui/Programme.h"
#include "gui/chaines_qt.h"

namespace ionaris {

namespace tp = texte_phreeqc;

PanneauPhreeqc::PanneauPhreeqc(Programme& programme, TForm1& fenetre)
    : QFrame(&fenetre), prg_(programme), fenetre_(fenetre) {
  setObjectName("Panel_phreeqc");
  setAutoFillBackground(true);
  setFrameShape(QFrame::Box);
  // The selector names the panel because QLabel is itself a QFrame: without the name, the labels
  // inside would take the background and border too.
  setStyleSheet(
      "QFrame#Panel_phreeqc { background-color: rgb(184, 252, 240); border: 2px solid rgb(21, 95, "
      "185); }");
  auto* l = new QVBoxLayout(this);
  titre_ = new QLabel(this);
  titre_->setStyleSheet("font-weight: bold; font-size: 13pt; color: rgb(21, 95, 185);");
  l->addWidget(titre_);
  auto* choix = new QGroupBox(this);
  auto* lc = new QVBoxLayout(choix);
  presse_papier_ = new QRadioButton(choix);
  presse_papier_->setObjectName("Radio_presse_papier");
  fichiers_ = new QRadioButton(choix);
  fichiers_->setObjectName("Radio_trois_fichiers");
  // Both buttons have the same group box as parent, so Qt keeps them exclusive; with one ticked
  // from the start, choix() has an answer at once.
  fichiers_->setChecked(true);
  lc->addWidget(presse_papier_);
  lc->addWidget(fichiers_);
  l->addWidget(choix);
  programme_ = new QLabel(this);
  programme_->setWordWrap(true);
  base_ = new QLabel(this);
  base_->setWordWrap(true);
  l->addWidget(programme_);
  l->addWidget(base_);
  auto* boutons = new QHBoxLayout;
  traiter_ = new QPushButton(this);
  traiter_->setObjectName("Button_traiter_phreeqc");
  traiter_->setDefault(true);
  fermer_ = new QPushButton(this);
  fermer_->setObjectName("Button_fermer_phreeqc");
  boutons->addStretch(1);
  boutons->addWidget(traiter_);
  boutons->addWidget(fermer_);
  l->addLayout(boutons);
  connect(traiter_, &QPushButton::clicked, this, [this] { traiter(); });
  connect(fermer_, &QPushButton::clicked, this, [this] { hide(); });
  hide();
}

SortiePhreeqc PanneauPhreeqc::choix() const {
  return presse_papier_->isChecked() ? SortiePhreeqc::presse_papier : SortiePhreeqc::trois_fichiers;
}

// Builds the context anew for each run, so a changed setting, temperature or output choice counts
// from the next run on.
ResultatPhreeqc PanneauPhreeqc::lancer(char mode, int premiere, int derniere) {
  Session& s = fenetre_.session();
  ContextePhreeqc c{prg_.env, prg_.doc.table, prg_.catalogue, fenetre_.interaction()};
  c.temperature = s.temperature;
  c.sortie = choix();
  c.programme = s.parametres().lire_parametre(cle_programme_phreeqc, "");
  c.indices_vers_constantes = fenetre_.indices_vers_constantes;
  // Cleared before the run so that an earlier request to stop is not carried into it, and again
  // afterwards so that one made meanwhile is not left set.
  s.arret = false;
  if (isVisible()) afficher_programme();
  ResultatPhreeqc r = traite_phreeqc(c, mode, premiere, derniere);
  s.arret = false;
  return r;
}

void PanneauPhreeqc::envoi_vers_phreeq() {
  const MessageCatalogue& m = prg_.catalogue;
  // 'N' opens this panel and 'O' starts a run on all the analyses at once; another answer does
  // nothing.
  const char r = fenetre_.interaction().message_choix(m.message(166), "ONE",
                                                      m.message(168) + "\n\n" + m.message(169),
                                                      m.message(tp::bouton), "WinPhreeq");
  if (r == 'N') montrer(fenetre_.session().options.options_minimum);
  if (r == 'O') lancer('O', 1, prg_.doc.table.nb_analyses);
}

void PanneauPhreeqc::traiter() {
  // The choice is taken before the run, so that changing it meanwhile does not alter what happens
  // to the panel. It closes after the three files and stays open for the clipboard.
  const bool fermer = choix() == SortiePhreeqc::trois_fichiers;
  lancer('N', 1, prg_.doc.table.nb_analyses);
  if (fermer) hide();
}

ResultatPhreeqc PanneauPhreeqc::envoyer_analyse_phreeqc(int ligne) {
  return lancer('N', ligne, ligne);
}

void PanneauPhreeqc::montrer(bool affichage_minimum) {
  // The paths are written first because their length changes the size, and the size must be
  // settled before the position is computed from it.
  afficher_programme();
  adjustSize();
  const QWidget* parent = parentWidget();
  const int x = (parent->width() - width()) / 2;
  const int y = affichage_minimum ? 40 : (parent->height() - height()) / 2;
  // A panel larger than the window keeps its top left corner in view: 400 wide in a window of 300
  // gives x = -50, raised to 0.
  move(std::max(0, x), std::max(0, y));
  show();
  raise();
  traiter_->setFocus();
}

// Where the program and the database were found, so that a missing one is
// seen before the run.
void PanneauPhreeqc::afficher_programme() {
  const MessageCatalogue& m = prg_.catalogue;
  const std::string reglage =
      fenetre_.session().parametres().lire_parametre(cle_programme_phreeqc, "");
  // Reads the same setting as lancer, so the path shown comes from the value a run would be given.
  const auto p = trouver_phreeqc(prg_.env, reglage);
  const auto b = trouver_base_phreeqc(prg_.env);
  programme_->setText(
      qs(m.message(tp::programme) + " " + (p ? p->string() : m.message(tp::absent))));
  programme_->setToolTip(qs(m.message(tp::programme_aide)));
  base_->setText(qs(m.message(tp::base) + " " + (b ? b->string() : m.message(tp::absent))));
}

// Creates the file when it does not exist, then opens it in the editor; an existing list is left
// as it is.
void PanneauPhreeqc::editer_liste(const char* fichier) {
  const std::filesystem::path p = prg_.env.chemin(fichier);
  std::error_code ec;
  // A new list starts as what its absence means: the default minerals, no
  // extra element.
  if (!std::filesystem::exists(p, ec)) {
    std::string texte = "'" + std::string(fichier) + "\n";
    // Going through std::string compares the text of the names, where two char pointers would
    // compare addresses.
    if (std::string(fichier) == fichier_indices_phreeqc)
      for (const auto& m : mineraux_par_defaut()) texte += m + "\n";
    ecrire_texte(p, texte);
  }
  fenetre_.interaction().blocnote(p.string(), false);
}

// Explains the expected content first, then opens the file. Unlike editer_liste, it writes no
// initial content.
void PanneauPhreeqc::repertoire_winphreeqc() {
  const MessageCatalogue& m = prg_.catalogue;
  Interaction& ui = fenetre_.interaction();
  ui.information(m.message(tp::repertoire_fichier) + "\n" + m.message(tp::repertoire_present) +
                 " " + prg_.env.repertoire_programme.string() + "\n" +
                 m.message(tp::repertoire_ligne2) + "\n" + m.message(tp::repertoire_ligne3));
  ui.blocnote(prg_.env.chemin(fichier_winphreeqc).string(), false);
}

void PanneauPhreeqc::appliquer_langue() {
  const MessageCatalogue& m = prg_.catalogue;
  titre_->setText(qs(m.message(tp::panneau_titre)));
  presse_papier_->setText(qs(m.message(tp::sortie_presse_papier)));
  fichiers_->setText(qs(m.message(tp::sortie_fichiers)));
  traiter_->setText(qs(m.message(tp::traiter)));
  fermer_->setText(qs(m.message(tp::fermer)));
  // These two labels join a caption to a path, so they are rebuilt whole. A hidden panel can wait,
  // since montrer does it.
  if (isVisible()) afficher_programme();
}

}  // namespace ionaris
