/*
 * Starts an outside command as a child process owned by the application, sends its output to a
 * file and reports its end through a callback.
 */
#include "gui/lanceur_processus.h"

#include <QCoreApplication>
#include <QProcess>

#include "gui/chaines_qt.h"

namespace ionaris {

bool lancer_processus(const LancementR& l, std::function<void(int)> fin) {
  if (l.argv.empty()) return false;
  auto* p = new QProcess(QCoreApplication::instance());
  p->setProgram(qs(l.argv.front()));
  QStringList args;
  for (size_t i = 1; i < l.argv.size(); ++i) args << qs(l.argv[i]);
  p->setArguments(args);
  p->setWorkingDirectory(qs(l.dossier.string()));
  p->setProcessChannelMode(QProcess::MergedChannels);
  p->setStandardOutputFile(qs(l.journal.string()));
  p->setStandardInputFile(QProcess::nullDevice());
  QObject::connect(p, &QProcess::finished, p, [p, fin = std::move(fin)](int statut, QProcess::ExitStatus comment) {
    if (fin) fin(comment == QProcess::NormalExit ? statut : -1);
    p->deleteLater();
  });
  p->start();
  // Waits up to ten seconds, for the start alone. A program that cannot start never emits
  // finished, so the object is deleted here.
  if (p->waitForStarted(10000)) return true;
  delete p;
  return false;
}

}  // namespace ionaris
