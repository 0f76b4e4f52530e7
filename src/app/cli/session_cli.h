#pragma once
// What the verbs that read and write .dia files share: the console interaction,
// the message catalogue of the chosen language, a fresh document and its file code.

#include "app/cli/cli.h"
#include "core/InteractionConsole.h"
#include "core/base/MessageCatalogue.h"
#include "core/fichiers/DiaFile.h"
#include "core/table/Document.h"

namespace ionaris::cli {

struct SessionCli {
  // `calcul`: whether full and append reads run the analysis calculation.
  SessionCli(Contexte& c, bool calcul);

  InteractionConsole ui;
  MessageCatalogue messages;
  Document doc;
  DiaFile dia;
};

// The language of the home's parameter file ("langage"), French when it names none.
std::string langue_choisie(const Environnement& env);

}  // namespace ionaris::cli
