// ionaris: the desktop program.
#include <QApplication>
#include <QLocale>
#include <QLockFile>
#include <QTimer>
#include <filesystem>

#include "core/commandes/ligne_commande.h"
#include "gui/Demarrage.h"
#include "gui/Diag_eaux.h"
#include "gui/InteractionQt.h"
#include "gui/instance_unique.h"
#include "gui/Programme.h"

int main(int argc, char** argv) {
  using namespace ionaris;
  std::vector<std::string> arguments(argv, argv + argc);
  OptionsDemarrage options = extraire_options(arguments);

  QApplication app(argc, argv);
  // 1. One instance only: a second one hands its file (or just a wish to be
  // seen) to the running one and ends.
  auto verrou = verrou_instance(repertoire_verrou());
  const QString serveur = nom_serveur_instance(repertoire_verrou());
  if (!verrou) {
    transmettre_a_instance(serveur, fichier_a_transmettre(options.reste));
    return 0;
  }

  // 2. The splash and the application title.
  Splash splash;
  splash.show();
  QApplication::setApplicationDisplayName("Devaverazez");
  app.processEvents();

  const std::filesystem::path exe = std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
  Environnement env = Environnement::depuis_systeme(
      options.home.empty() ? std::nullopt : std::optional<std::filesystem::path>(options.home), exe);
  const QString point = QLocale::system().decimalPoint();
  env.sep = point == "," ? ',' : '.';
  Programme programme(std::move(env));

  // 3. and 4. Every window, then the language.
  InteractionQt questions(nullptr, programme.env);
  auto fenetres = creer_fenetres(programme, questions, options.reste, &questions);

  // 5. The main window, the splash gone, the command-line file; then the loop,
  // listening for the files of later starts.
  montrer_maximisee(*fenetres->principale);
  splash.close();
  fenetres->principale->Traite_parametre();
  TForm1* principale = fenetres->principale.get();
  ServeurInstance ecoute([principale](const QString& f) { principale->recevoir_fichier(f.toStdString()); });
  ecoute.ecouter(serveur);
  return app.exec();
}
