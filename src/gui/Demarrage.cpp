/*
 * Builds the program's windows and links them to one another, and provides the single-instance
 * lock and the splash. Fenetres owns the windows; the main window comes first because the others
 * take its interaction, session or address. Windows then reach each other through callbacks that
 * hold raw pointers, valid only while Fenetres lives. creer_fenetres must finish before
 * montrer_et_traiter shows the main window and handles the command line.
 */
#include "gui/Demarrage.h"

#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>

#include "core/commandes/sorties_texte.h"
#include "core/fichiers/tableur.h"
#include "gui/Diag_eaux.h"
#include "gui/affichage.h"
#include "core/base/cellules.h"
#include "gui/Diag_XY.h"
#include "gui/Diag_schoeller.h"
#include "gui/Diag_stadler.h"
#include "gui/Diag_stiff.h"
#include "gui/Diag_piper.h"
#include "gui/Stat.h"
#include "gui/fenetres_diagrammes.h"
#include "gui/_choix_feuille_xls.h"
#include "gui/groupe.h"
#include "gui/presse_papier.h"
#include "gui/InteractionQt.h"
#include "gui/Programme.h"
#include "gui/formule.h"
#include "gui/u_message_dlg.h"

namespace ionaris {

QString repertoire_verrou() {
  QString r = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  // Some systems give no runtime folder; the temporary folder then serves.
  if (r.isEmpty()) r = QDir::tempPath();
  return r;
}

// The caller must keep the returned object for the whole run, because destroying a QLockFile
// releases the lock.
std::unique_ptr<QLockFile> verrou_instance(const QString& repertoire) {
  // QLockFile does not create missing folders, so the folder has to exist first.
  QDir().mkpath(repertoire);
  auto verrou = std::make_unique<QLockFile>(repertoire + "/ionaris.lock");
  // A lock left by a crashed run is stale as soon as its process is gone.
  verrou->setStaleLockTime(0);
  // Tries once without waiting. Null also comes back when the lock file cannot be created, for
  // instance in a folder without write permission.
  if (!verrou->tryLock(0)) return nullptr;
  return verrou;
}

Splash::Splash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  // Without tracking, Qt sends move events only while a button is held, and the splash would not
  // close on a plain move.
  setMouseTracking(true);
  resize(420, 180);
  // Uses rect(), so it must come after resize. The centre of the widget's own rectangle is
  // subtracted to turn the screen centre into a top-left corner.
  if (QScreen* e = QGuiApplication::primaryScreen()) move(e->geometry().center() - rect().center());
}

void Splash::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(213, 189, 117));
  QFont f = p.font();
  f.setPointSize(26);
  f.setBold(true);
  p.setFont(f);
  p.drawText(rect(), Qt::AlignCenter, "I o n a r i s\n( v 8.6 )");
}

void Splash::mouseMoveEvent(QMouseEvent*) { close(); }

// Defined here, where the window types are complete, since the header only declares them and
// unique_ptr needs the full type to delete. Members are destroyed in reverse order of declaration,
// so principale goes last and outlives the windows that point to it.
Fenetres::~Fenetres() = default;

namespace {

// Every window of the list, its button in the main window.
namespace {
// The main window's "Zoom par molette", read by the diagram windows at each turn of the wheel.
std::function<bool()> zoom_par_molette(TForm1* principale) {
  // Asked at each call rather than stored, so a change of the setting takes effect at once; no
  // display object counts as off.
  return [principale] { return principale->affichage() && principale->affichage()->zoom_molette(); };
}
}  // namespace

// For each registered window: prepare its services, create it, then add its button and those of
// its variants. The exporter must already exist, because its address is copied into the services.
void creer_diagrammes(Programme& programme, Fenetres& f) {
  TForm1* principale = f.principale.get();
  for (const FenetreInscrite& inscrite : fenetres_inscrites()) {
    // Escape or "Tableau" in the window: back to the table.
    auto fenetre = std::make_shared<FenetreDiagramme*>(nullptr);
    // The services are needed to create the window, yet the return callback needs the window. The
    // shared pointer solves this: it is null during creation, when the callback does nothing, and
    // is filled just after.
    ServicesDiagramme services{&programme.page, &principale->interaction(), &programme.catalogue,
                               f.exporter.get(), zoom_par_molette(principale),
                               [principale, fenetre] {
                                 if (*fenetre) principale->retour_de_fenetre(**fenetre);
                               },
                               &programme.dessinateur, [principale] {
                                 principale->setEnabled(true);
                                 principale->constater_modifications();
                               }};
    std::unique_ptr<FenetreDiagramme> cree = inscrite.creer(programme, f, services);
    FenetreDiagramme* w = cree.get();
    *fenetre = w;
    principale->ajouter_bouton_diagramme(inscrite.bouton, inscrite.texte,
                                         [principale, w] { principale->ouvrir_diagramme(*w); },
                                         inscrite.apres);
    // Variants are extra buttons on the same window w, each with its own opening action. That
    // action is copied into the callback, which does not depend on the list afterwards.
    for (const VarianteFenetre& v : inscrite.variantes)
      principale->ajouter_bouton_diagramme(v.bouton, v.texte, [principale, w, ouvrir = v.ouvrir] {
        principale->ouvrir_diagramme(*w, ouvrir);
      });
    // Moving the unique_ptr does not move the window, so the pointer w held by the callbacks stays
    // valid, even when the vector grows.
    f.diagrammes.push_back(std::move(cree));
  }
}

// The correlation window, opened from the main window's button.
void creer_outils(Programme& programme, Fenetres& f) {
  TForm1* principale = f.principale.get();
  f.statistique = std::make_unique<TFormStat>(programme, principale->interaction());
  TFormStat* stat = f.statistique.get();
  stat->retour_tableau = [principale, stat] { principale->retour_de_fenetre(*stat); };
  stat->quitter = [principale] { principale->sortie(); };
  stat->dossier_export = [principale, &programme] {
    // Worked out at each export, so the folder follows the path the session shows at that moment.
    return dossier_resultats("", principale->session().chemin_affiche, programme.env).string();
  };
  // f.xy has to be set before this function runs, hence the call after creer_diagrammes. When it
  // is null, ouvrir_xy is left unset.
  if (TForm2* xy = f.xy) {
    // Leaves the correlation window through the main window before opening the other. The names x
    // and y are copied into the inner callback, so it does not rely on the caller's strings, and
    // both axes are chosen before zoom_tout and valider.
    stat->ouvrir_xy = [principale, stat, xy](const std::string& x, const std::string& y) {
      principale->retour_de_fenetre(*stat);
      principale->ouvrir_fenetre(*xy, true, [xy, x, y] {
        xy->choisir_x(x);
        xy->choisir_y(y);
        xy->zoom_tout();
        xy->valider();
      });
    };
  }
  principale->ouvrir_statistique = [principale, stat] {
    principale->ouvrir_fenetre(*stat, false, [stat] {
      montrer_maximisee(*stat);
      stat->activer();
    });
  };
}

}  // namespace

std::unique_ptr<Fenetres> creer_fenetres(Programme& programme, Interaction& questions,
                                         const std::vector<std::string>& arguments,
                                         InteractionQt* interaction_qt) {
  auto f = std::make_unique<Fenetres>();
  // The fixed order: the main window first; the diagram and tool windows join
  // in their places as they are built.
  f->principale = std::make_unique<TForm1>(programme, questions);
  f->principale->session().lire_ligne_commande(arguments);
  // Null when the questions are answered by something other than the Qt interaction; there is then
  // no parent or dialogue to give.
  if (interaction_qt) interaction_qt->fixer_parent(f->principale.get());
  TForm1* principale = f->principale.get();
  Interaction& ui = principale->interaction();
  // This window and the groupe window must precede creer_diagrammes, which would otherwise hand
  // null pointers to the diagram windows. The settings are passed by address and belong to the
  // main window's session.
  f->exporter = std::make_unique<TForm6>(dessins_du_registre(programme.dessinateur), programme.page, ui, programme.catalogue,
                                         &principale->session().parametres());
  f->groupe = std::make_unique<TForm7>(programme.doc.table, ui, programme.catalogue);
  creer_diagrammes(programme, *f);
  creer_outils(programme, *f);
  f->constantes = std::make_unique<TForm_Constante>(programme, ui);
  f->message = std::make_unique<TForm9>(programme.catalogue);
  // Possible only now that the message window exists; the interaction receives its address while
  // Fenetres keeps the ownership.
  if (interaction_qt) interaction_qt->fixer_dialogue(f->message.get());
  f->choix_feuille = std::make_unique<TForm_choix_xls>(principale->lien_tableur());
  TForm_choix_xls* choix = f->choix_feuille.get();
  principale->montrer_choix_feuille = [choix] {
    choix->afficher_choix();
    choix->show();
    choix->raise();
  };

  TForm_Constante* constantes = f->constantes.get();
  TForm9* message = f->message.get();
  principale->montrer_constantes = [constantes] { constantes->exec(); };
  // Captures the address of the Fenetres object, not the local f, which is moved out on return
  // while the object stays in place. The list is read when the callback runs.
  principale->titres_fenetres = [fenetres = f.get()](const std::string& nom) {
    for (const auto& d : fenetres->diagrammes) {
      d->recharger_document();
      d->fixer_fichier(nom);
    }
  };
  principale->indices_vers_constantes = [constantes](const std::string& t) {
    constantes->afficher_indices(t);
  };
  principale->temperature_vers_constantes = [constantes](const std::string& t) {
    constantes->fixer_temperature(t);
  };
  // The return path of the temperature: the two windows each have a callback towards the other, so
  // neither needs to own it.
  constantes->temperature_vers_principale = [principale](const std::string& t) {
    principale->fixer_temperature(t);
  };
  constantes->quitter = [principale] { principale->sortie(); };
  constantes->ouvrir_modele = [principale](const std::string& nom) { principale->lien_tableur().ouvrir_modele(nom); };
  TFormStat* stat = f->statistique.get();
  principale->autres_fenetres_langue = [fenetres = f.get(), constantes, message, stat] {
    for (const auto& d : fenetres->diagrammes) d->appliquer_langue();
    constantes->appliquer_langue();
    message->appliquer_langue();
    stat->appliquer_langue();
  };
  // Comes last, once the windows exist and their callbacks are set, including
  // autres_fenetres_langue.
  principale->session().appliquer_langue();
  return f;
}

// Uses the window's own screen, else the primary one; with neither, the geometry is left alone and
// only the maximise request remains.
void montrer_maximisee(QWidget& fenetre) {
  // Without a window manager (a bare X server) maximising does nothing: the
  // screen's free area is taken first.
  if (QScreen* e = fenetre.screen() ? fenetre.screen() : QGuiApplication::primaryScreen())
    fenetre.setGeometry(e->availableGeometry());
  fenetre.showMaximized();
}

void montrer_et_traiter(Fenetres& f, bool maximiser) {
  if (maximiser)
    montrer_maximisee(*f.principale);
  else
    f.principale->show();
  // Runs after the show, so the main window is already visible when the command-line file is
  // handled.
  f.principale->Traite_parametre();
}

}  // namespace ionaris
