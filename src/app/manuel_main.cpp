// ionaris-manuel: sets the user manual (Markdown) as a PDF, at build time.
//   ionaris-manuel MANUEL.md SORTIE.pdf "Titre"
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "render/manuel_pdf.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: ionaris-manuel MANUEL.md SORTIE.pdf TITRE\n");
    return 2;
  }
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
    return 1;
  }
  QString erreur;
  if (!ionaris::ecrire_manuel_pdf(QString::fromUtf8(source.readAll()), QString::fromUtf8(argv[3]),
                                  QString::fromLocal8Bit(argv[2]), &erreur)) {
    std::fprintf(stderr, "%s\n", erreur.toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
