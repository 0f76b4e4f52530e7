// TForm1: what the buttons run — reads through the .dia file and the text
// import, the calculation, the unit panel, the quit command.
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "core/fichiers/import_texte.h"
#include "core/fichiers/reglages_programme.h"
#include "gui/Diag_eaux.h"
#include "gui/InteractionFenetre.h"
#include "gui/ModeleTable.h"
#include "gui/Programme.h"
#include "gui/VueTable.h"
#include "gui/chaines_qt.h"
#include "gui/panneau_phreeqc.h"
#include "gui/panneau_calculs.h"
#include "gui/panneau_cations.h"
#include "gui/traduction_qt.h"

namespace ionaris {

// Gives the .dia reader and the session their callbacks into this window, and does the work behind
// them: text import, calculation, and handing control to other windows and back. A text import
// that cannot settle its unit stops at the unit panel, and traiter_unite then reads the same path
// again with the unit chosen there. Both imports calculate through calculer, which also refreshes
// the model and the column widths. While another window can change the document, empreinte_ holds
// a fingerprint of it, and constater_modifications turns a difference into the modified flag.
void TForm1::brancher_lectures() {
  CrochetsDia& c = dia_->crochets();
  c.calculer = [this](Document&) { calculer(session_->avec_h); };
  c.import_texte = [this](Document& d, const std::string& chemin, bool) {
    ContexteImport ctx(d.table, prg_.ions, prg_.env, prg_.catalogue, *interaction_);
    ctx.calculer = [this] { calculer(session_->avec_h); };
    ResultatImport r = lire_tableau_texte(chemin, ctx, std::nullopt);
    // Leaves before the count, the title and the label are touched: they keep their old values
    // until traiter_unite has read the file with a unit.
    if (r.unite_a_choisir) {
      montrer_panneau_unite(chemin);
      return ResultatDia::ignore;
    }
    session_->lignes_import = r.nb_analyses;
    d.titre_lieu = r.titre_lieu;
    lieu_->setText(qs(r.titre_lieu));
    return r.reussi ? ResultatDia::lu : ResultatDia::interrompu;
  };

  Lecteurs& l = session_->lecteurs;
  l.lire = [this](const std::string& chemin, bool complet) { dia_->lire_dia(prg_.doc, chemin, complet); };
  l.ajouter = [this](const std::string& chemin) { dia_->ajouter_dia(prg_.doc, chemin); };
  l.ecrire = [this](const std::string& chemin) {
    return dia_->ecrire_dia(prg_.doc, chemin) == ResultatDia::ecrit;
  };
  l.calculer = [this](bool h) { calculer(h); };
}

// The settings come from the options first, then take the mode and the session temperature, and go
// last through the calculation panel, which therefore has the final word. The table is refreshed
// only once the results are in the document.
void TForm1::calculer(bool avec_h) {
  ReglagesCalcul r = reglages_calcul(session_->options);
  r.mode_h = avec_h ? ModeH::avec_h : ModeH::sans_h;
  r.temperature_reference = session_->temperature;
  if (calculs_) calculs_->completer(r);
  ContexteCalcul ctx{prg_.ions, prg_.equilibre, prg_.catalogue, *interaction_, prg_.env.sep};
  // Tested on r after completer, not on the options, so the ion pair base is asked for only when
  // the completed settings want it.
  if (r.paires_ions) ctx.complexes = &prg_.base_complexes();
  calculer_analyses(prg_.doc, ctx, r);
  modele_->rafraichir();
  vue_->appliquer_largeurs(prg_.doc.table.largeurs);
  af_nb_analyse();
}

void TForm1::traiter_unite() {
  const int i = unite_choix_->currentIndex();
  // The index follows the order in which appliquer_langue fills the list: 0 is mg/L, 1 is meq/L, 2
  // is mmol/L. With no choice the index is -1 and falls to mg/L as well.
  const UniteImport unite = i == 1 ? UniteImport::meq_L : i == 2 ? UniteImport::mmol_L : UniteImport::mg_L;
  unite_->hide();
  const std::string chemin = unite_chemin_;
  montrer_chargement(true, chemin);
  ContexteImport ctx(prg_.doc.table, prg_.ions, prg_.env, prg_.catalogue, *interaction_);
  ctx.unite = unite;
  ctx.calculer = [this] { calculer(session_->avec_h); };
  ResultatImport r = lire_tableau_texte(chemin, ctx, unite);
  montrer_chargement(false, chemin);
  session_->lignes_import = r.nb_analyses;
  prg_.doc.titre_lieu = r.titre_lieu;
  lieu_->setText(qs(r.titre_lieu));
  // A table just imported has no change of its own to save, so the flag is cleared before the
  // session finishes the read.
  prg_.doc.modifie = false;
  modele_->rafraichir();
  vue_->appliquer_largeurs(prg_.doc.table.largeurs);
  session_->finalise_lecture(chemin);
}

void TForm1::brancher_session() {
  VueSession& v = session_->vue;
  v.table_changee = [this] {
    modele_->rafraichir();
    vue_->appliquer_largeurs(prg_.doc.table.largeurs);
    lieu_->setText(qs(prg_.doc.titre_lieu));
    if (calculs_) calculs_->relire_facteurs();
  };
  v.libelle_fichier = [this](const std::string& t) { fichier_->setText(qs(t)); };
  v.titre = [this](const std::string& t) { setWindowTitle(qs(t)); };
  v.compte = [this](const std::string& t) { compte_->setText(qs(t)); };
  v.titres_fenetres = [this](const std::string& nom) {
    if (titres_fenetres) titres_fenetres(nom);
  };
  v.chargement = [this](bool oui, const std::string& chemin) { montrer_chargement(oui, chemin); };
  v.panneau_unite = [this](const std::string& chemin) { montrer_panneau_unite(chemin); };
  v.panneau_cations = [this](const std::string& chemin) { cations_->montrer(chemin); };
  v.recents_changes = [this] { construire_recents(); };
  // The Qt translation is loaded and the menu tick moved before this window rewrites its captions;
  // the other windows follow last, if their hook is set.
  v.langue_changee = [this] {
    traduction_qt_->charger(code_langue(session_->langue()));
    cocher_langue();
    appliquer_langue();
    if (autres_fenetres_langue) autres_fenetres_langue();
  };
}

void TForm1::ouvrir_fenetre(QWidget& fenetre, bool page_carree, const std::function<void()>& dessiner) {
  if (page_carree) {
    DiagramPage& p = prg_.page;
    // The longer side wins: a page of 800 by 600 becomes 800 by 800. This is written to the shared
    // page and retour_de_fenetre does not put it back.
    const int cote = std::max(p.PageWidth, p.PageHeight);
    p.PageWidth = cote;
    p.PageHeight = cote;
  }
  // Disabled before the window is shown, because the activation filter of table_a_cote_de does
  // nothing while the table is disabled. The fingerprint taken below then stays the reference
  // until the return.
  setEnabled(false);
  session_->secours_sauvegarde();
  // A window left beside the table may have changed the document since.
  constater_modifications();
  // Must come after constater_modifications, which compares the previous fingerprint and drops it;
  // the other way round, earlier changes would be lost.
  empreinte_ = empreinte_dia(prg_.doc);
  fenetre.show();
  fenetre.raise();
  fenetre.activateWindow();
  fenetre.setFocus();
  if (dessiner) dessiner();
}

// Counterpart of ouvrir_fenetre: the table takes input again, and the document is compared with
// the fingerprint taken at the opening.
void TForm1::retour_de_fenetre(QWidget& fenetre) {
  fenetre.hide();
  setEnabled(true);
  activateWindow();
  constater_modifications();
}

namespace {

// Tells when a window comes to the front and when it leaves it.
class SuiviActivation : public QObject {
 public:
  static constexpr const char* nom = "SuiviActivation";
  // The window is the parent, so the filter lives as long as what it watches and needs no other
  // owner.
  SuiviActivation(QWidget& fenetre, std::function<void(bool active)> f) : QObject(&fenetre), f_(std::move(f)) {
    fenetre.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::WindowActivate) f_(true);
    if (e->type() == QEvent::WindowDeactivate) f_(false);
    // The event is only observed; returning true would keep it from the window.
    return false;
  }

 private:
  std::function<void(bool)> f_;
};

}  // namespace

void TForm1::table_a_cote_de(QWidget& fenetre) {
  // What the window changed until now counts; it is still the active one.
  constater_modifications();
  if (fenetre.isActiveWindow()) empreinte_ = empreinte_dia(prg_.doc);
  setEnabled(true);
  fenetre.raise();
  if (fenetre.findChild<QObject*>(SuiviActivation::nom, Qt::FindDirectChildrenOnly)) return;
  // Both windows take input now: what the diagram window changes is looked
  // for while it is the active one, so a save made here meanwhile is never
  // taken for a change.
  new SuiviActivation(fenetre, [this](bool active) {
    if (!isEnabled()) return;  // opened over the table: ouvrir_fenetre watches it
    if (active)
      empreinte_ = empreinte_dia(prg_.doc);
    else
      constater_modifications();
  });
}

// Without a fingerprint there is nothing to compare. A difference sets the flag, but equality
// never clears it, since the document may have been modified before. The reset makes each
// fingerprint serve once.
void TForm1::constater_modifications() {
  if (!empreinte_) return;
  if (empreinte_dia(prg_.doc) != *empreinte_) prg_.doc.modifie = true;
  empreinte_.reset();
}

void TForm1::envoyer_analyse_phreeqc(int ligne) { phreeqc_->envoyer_analyse_phreeqc(ligne); }

void TForm1::recevoir_fichier(const std::string& chemin) {
  // To the front: this window, or the diagram or tool window open over it.
  QWidget* devant = this;
  // A disabled table means another window was opened over it, so the visible, enabled top-level
  // window is raised in its place. If several qualify, the last one found is taken.
  if (!isEnabled())
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != this && w->isVisible() && w->isEnabled() && w->isWindow()) devant = w;
  if (devant->isMinimized()) devant->showNormal();
  devant->raise();
  devant->activateWindow();
  if (chemin.empty()) return;
  // One path waits at a time: a second one received before the first is opened replaces it.
  fichier_attente_ = chemin;
  if (!attente_fichier_) {
    attente_fichier_ = new QTimer(this);
    attente_fichier_->setInterval(300);
    connect(attente_fichier_, &QTimer::timeout, this, [this] { traiter_fichier_attente(); });
  }
  attente_fichier_->start();
}

void TForm1::traiter_fichier_attente() {
  const bool libre = isEnabled() && !QApplication::activeModalWidget() && progression_->isHidden();
  // When a window, a modal dialog or a running load is in the way, the timer is left going and the
  // test is made again 300 ms later.
  if (fichier_attente_.empty() || !libre) return;
  attente_fichier_->stop();
  // The member is emptied before the opening starts, so a path that arrives during it is kept as a
  // new request.
  const std::string chemin = std::exchange(fichier_attente_, {});
  session_->ouvrir_fichier_donne(chemin);
}

void TForm1::fixer_titre_lieu(const std::string& t) {
  prg_.doc.titre_lieu = t;
  lieu_->setText(qs(t));
}

void TForm1::selectionner_ligne(int ligne) {
  // Analyses count from 1; a number outside the table leaves the selection as it is.
  if (ligne < 1 || ligne > prg_.doc.table.nb_analyses) return;
  vue_->setCurrentIndex(modele_->index(ModeleTable::ligne_modele(ligne), 1));
}

void TForm1::fixer_temperature(const std::string& t) {
  // Setting the text does not emit returnPressed, so nothing is recalculated here.
  temperature_->setText(qs(t));
  session_->temperature = t;
}

bool TForm1::sortie() {
  // Must precede the session's exit step, so that changes made in a window still open are already
  // in the modified flag.
  constater_modifications();
  if (QScreen* ecran = screen()) {
    const QRect g = ecran->geometry();
    QCursor::setPos(g.width() / 2 - 150, g.height() / 2);
  }
  if (session_->sortie() == FinSortie::continuer) return false;
  if (terminer)
    terminer();
  else
    QApplication::exit(0);
  return true;
}

}  // namespace ionaris
