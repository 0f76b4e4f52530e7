/*
 * Lets a newly started program hand its file to an instance already running, over a local socket.
 * The sender works out the path and writes it as one line; ServeurInstance reads such lines and
 * gives each to its callback.
 */
#include "gui/instance_unique.h"

#include <QFileInfo>
#include <QLocalSocket>

#include "core/commandes/ligne_commande.h"

namespace ionaris {

QString nom_serveur_instance(const QString& repertoire) { return repertoire + "/ionaris.socket"; }

// The path is made absolute because the receiving process may have another working directory.
QString fichier_a_transmettre(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) return {};
  const std::string exe = QFileInfo(QString::fromStdString(arguments.front())).fileName().toStdString();
  const std::string brut = fichier_ligne_commande(ligne_brute(arguments), exe, true);
  const GenreFichierCommande g = genre_fichier_commande(brut);
  if (g == GenreFichierCommande::aucun || g == GenreFichierCommande::sans_lecture) return {};
  return QFileInfo(QString::fromStdString(sans_guillemets(brut))).absoluteFilePath();
}

// The wait applies to each step separately, so 500 ms can add up to 1500.
bool transmettre_a_instance(const QString& serveur, const QString& fichier, int attente_ms) {
  QLocalSocket s;
  s.connectToServer(serveur);
  if (!s.waitForConnected(attente_ms)) return false;
  // One line: the path in UTF-8, then a line feed (an empty line only raises the window).
  s.write(fichier.toUtf8() + '\n');
  if (!s.waitForBytesWritten(attente_ms)) return false;
  s.disconnectFromServer();
  if (s.state() != QLocalSocket::UnconnectedState) s.waitForDisconnected(attente_ms);
  return true;
}

ServeurInstance::ServeurInstance(std::function<void(const QString&)> recu, QObject* parent)
    : QObject(parent), recu_(std::move(recu)) {
  connect(&serveur_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* s = serveur_.nextPendingConnection()) {
      connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
      connect(s, &QLocalSocket::readyRead, this, [this, s] {
        // A partial line stays buffered until its line feed arrives; several lines received
        // together are handled in turn.
        while (s->canReadLine()) {
          const QString fichier = QString::fromUtf8(s->readLine()).trimmed();
          if (recu_) recu_(fichier);
        }
      });
    }
  });
}

// A socket file left by a crash would make listen fail, hence the removal. It would also unseat a
// live instance, so try transmettre_a_instance first.
bool ServeurInstance::ecouter(const QString& nom) {
  QLocalServer::removeServer(nom);
  serveur_.setSocketOptions(QLocalServer::UserAccessOption);
  return serveur_.listen(nom);
}

}  // namespace ionaris
