#include "app/cli/session_cli.h"

#include <filesystem>

#include "core/fichiers/ParameterFile.h"

namespace ionaris::cli {

std::string langue_choisie(const Environnement& env) {
  std::error_code ec;
  std::string langage = MessageCatalogue::francais;
  // A batch run reads the settings but leaves a home without them untouched.
  if (std::filesystem::is_regular_file(env.chemin(ParameterFile::nom_fichier), ec))
    langage = ParameterFile(env).lire_parametre("langage", MessageCatalogue::francais);
  return langue_de_depart(env, langage);
}

namespace {

CrochetsDia crochets(bool calcul) {
  CrochetsDia k;
  (void)calcul;  // the analysis calculation joins here once the chemistry is in the core
  return k;
}

}  // namespace

SessionCli::SessionCli(Contexte& c, bool calcul)
    : ui(c.erreurs), dia(c.env, ui, messages, crochets(calcul)) {
  messages.appliquer_langue(c.env, ui, langue_choisie(c.env));
  doc.nouveau_tableau(lire_colonnes_supplementaires(c.env.chemin("colonnes_supplementaires.txt")));
}

}  // namespace ionaris::cli
