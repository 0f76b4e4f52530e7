#pragma once
// One program per person: the lock keeps a second copy from starting, and the
// local socket beside it lets that copy hand its file to the running window.

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace ionaris {

// The socket's name, beside the lock in the runtime folder.
QString nom_serveur_instance(const QString& repertoire);

// The file a start names, as an absolute path (the second copy may have been
// started from another folder); empty when there is none to hand over.
QString fichier_a_transmettre(const std::vector<std::string>& arguments);

// The second copy: hands `fichier` (possibly empty: "come to the front") to the
// running one. False when nobody listens.
bool transmettre_a_instance(const QString& serveur, const QString& fichier, int attente_ms = 2000);

// The running copy: every message received is handed to `recu`, one at a time.
class ServeurInstance : public QObject {
 public:
  explicit ServeurInstance(std::function<void(const QString& fichier)> recu, QObject* parent = nullptr);
  // Listens on `nom`; a socket left by a crashed run is removed first (the lock
  // is held, so no other copy uses it).
  bool ecouter(const QString& nom);

 private:
  QLocalServer serveur_;
  std::function<void(const QString&)> recu_;
};

}  // namespace ionaris
