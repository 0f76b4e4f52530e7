/*
 * Turns the core's requests to the person into Qt dialogs and into programs started on their own.
 * Message boxes and file dialogs open over parent_, while the multi-button question goes to
 * dialogue_ once that pointer is set. File choices come back as a list that is empty when the
 * person cancels. The editor and the document opener share one launcher, and a beep is the only
 * sign that a start failed.
 */
#include "gui/InteractionQt.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStringList>

#include "core/commandes/editeur.h"
#include "gui/chaines_qt.h"
#include "gui/u_message_dlg.h"

namespace ionaris {

// Labels and patterns alternate between the bars, so the loop takes them in pairs and drops a last
// label that has no pattern: "A|*.dia;*.txt|B" gives "A (*.dia *.txt)". An empty filter gives an
// empty string.
QString filtre_qt(const std::string& filtre) {
  const QStringList morceaux = qs(filtre).split('|');
  QStringList filtres;
  for (int i = 0; i + 1 < morceaux.size(); i += 2) {
    QString motifs = morceaux[i + 1];
    motifs.replace(';', ' ');
    // "*.*" means every file, with or without an extension.
    motifs.replace("*.*", "*");
    filtres << morceaux[i] + " (" + motifs + ")";
  }
  return filtres.join(";;");
}

// The dialog, the environment and the parent are borrowed: they are not deleted here, and env must
// outlive this object because only a reference is kept.
InteractionQt::InteractionQt(TForm9* dialogue, const Environnement& env, QWidget* parent)
    : dialogue_(dialogue), env_(env), parent_(parent) {}

char InteractionQt::message_choix(const std::string& entete, const std::string& boutons,
                                  const std::string& texte, const std::string& legende_non,
                                  const std::string& legende_oui) {
  if (!dialogue_) {
    // Before the dialog exists (the first steps of the start): a plain box.
    const bool oui = QMessageBox::question(parent_, qs(entete), qs(texte)) == QMessageBox::Yes;
    // The plain box ignores boutons and both captions. Closing it without an answer counts as 'N'.
    return oui ? 'O' : 'N';
  }
  return dialogue_->message_choix(entete, boutons, texte, legende_non, legende_oui);
}

void InteractionQt::information(const std::string& texte) {
  QMessageBox::information(parent_, QApplication::applicationName(), qs(texte));
}

bool InteractionQt::confirmation(const std::string& texte) {
  return QMessageBox::question(parent_, QApplication::applicationName(), qs(texte),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::vector<std::string> InteractionQt::choisir_fichiers(const ChoixFichier& choix) {
  const QString titre = qs(choix.titre);
  QString depart = qs(choix.repertoire_initial);
  // A proposed name is appended to the starting folder, "/tmp" and "a.txt" giving "/tmp/a.txt";
  // without a folder the name stands alone.
  if (!choix.nom_propose.empty()) depart = depart.isEmpty() ? qs(choix.nom_propose)
                                                           : depart + "/" + qs(choix.nom_propose);
  const QString filtres = filtre_qt(choix.filtre);
  std::vector<std::string> noms;
  // The flags are tested in this order, so dossier wins over enregistrer, and enregistrer over
  // plusieurs. The filter plays no part when a folder is chosen.
  if (choix.dossier) {
    QString n = QFileDialog::getExistingDirectory(parent_, titre, depart);
    if (!n.isEmpty()) noms.push_back(n.toStdString());
  } else if (choix.enregistrer) {
    // With DontConfirmOverwrite the dialog returns the name of an existing file without asking
    // about it.
    QString n = QFileDialog::getSaveFileName(parent_, titre, depart, filtres, nullptr,
                                             QFileDialog::DontConfirmOverwrite);
    if (!n.isEmpty()) noms.push_back(n.toStdString());
  } else if (choix.plusieurs) {
    for (const QString& n : QFileDialog::getOpenFileNames(parent_, titre, depart, filtres))
      noms.push_back(n.toStdString());
  } else {
    QString n = QFileDialog::getOpenFileName(parent_, titre, depart, filtres);
    if (!n.isEmpty()) noms.push_back(n.toStdString());
  }
  return noms;
}

// Progress reports are ignored, so a long task shows nothing through these calls.
void InteractionQt::progression_debut(const std::string&, int) {}
void InteractionQt::progression(int, int, const std::string&) {}
void InteractionQt::progression_fin() {}

// A long loop that polls this keeps the windows alive. Pending events run inside the call, so
// their handlers may act before it returns; the answer itself is always false.
bool InteractionQt::arret_demande() {
  QApplication::processEvents();
  return false;
}

void InteractionQt::presse_papier_texte(const std::string& texte) {
  QApplication::clipboard()->setText(qs(texte));
}

// argv[0] is the program and each later element is passed as one argument without a shell, so a
// path with spaces needs no quotes.
bool lancer_detache(const std::vector<std::string>& argv, const QString& repertoire) {
  if (argv.empty()) return false;
  QStringList args;
  for (std::size_t i = 1; i < argv.size(); ++i) args << qs(argv[i]);
  return QProcess::startDetached(qs(argv[0]), args, repertoire);
}

void InteractionQt::blocnote(const std::string& chemin, bool) {
  // A window manager decides the size of the editor's window: maximised is a wish.
  const QString rep = QFileInfo(qs(chemin)).absolutePath();
  if (!lancer_detache(commande_blocnote(env_, chemin), rep)) bip();
}

void InteractionQt::ouvrir_document(const std::string& chemin) {
  const QString rep = QFileInfo(qs(chemin)).absolutePath();
  if (!lancer_detache(commande_document(env_, chemin), rep)) bip();
}

void InteractionQt::bip() { QApplication::beep(); }

void InteractionQt::quitter_sans_sauver() {
  // The hook replaces the default exit entirely: when it is set, QApplication::exit is not called
  // from here.
  if (sur_quitter)
    sur_quitter();
  else
    QApplication::exit(0);
}

}  // namespace ionaris
