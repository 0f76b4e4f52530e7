/*
 * Sets up what a verb works with: the language is chosen and applied to the catalogue, then the
 * document gets an empty table with the home's extra columns.
 */
#include "app/cli/session_cli.h"

#include <filesystem>

#include "app/cli/calcul_cli.h"
#include "core/fichiers/ParameterFile.h"

namespace ionaris::cli {

std::string langue_choisie(const Environnement& env) {
  // With the error_code overload, a path that cannot be examined counts as no file instead of
  // throwing.
  std::error_code ec;
  std::string langage = MessageCatalogue::francais;
  // A batch run reads the settings but leaves a home without them untouched.
  if (std::filesystem::is_regular_file(env.chemin(ParameterFile::nom_fichier), ec))
    langage = ParameterFile(env).lire_parametre("langage", MessageCatalogue::francais);
  return langue_de_depart(env, langage);
}

namespace {

CrochetsDia crochets(const Environnement& env, Interaction& ui, const MessageCatalogue& messages,
                     bool calcul) {
  CrochetsDia k;
  if (calcul) k.calculer = crochet_calcul(env, ui, messages);
  return k;
}

}  // namespace

// Members are built in declaration order, so ui and messages exist before dia receives them; the
// struct has to keep dia after both.
SessionCli::SessionCli(Contexte& c, bool calcul)
    : ui(c.erreurs), dia(c.env, ui, messages, crochets(c.env, ui, messages, calcul)) {
  messages.appliquer_langue(c.env, ui, langue_choisie(c.env));
  doc.nouveau_tableau(lire_colonnes_supplementaires(c.env.chemin("colonnes_supplementaires.txt")));
}

}  // namespace ionaris::cli
