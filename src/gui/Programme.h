#pragma once
// What every window of one run shares: the home and SEP, the document, the
// catalogue, the ion constants and the equilibrium table. Made once by main()
// (or by a test) and passed down; never a global.

#include "core/Environnement.h"
#include "core/chimie/IonTable.h"
#include "core/chimie/TableEquilibre.h"
#include "core/fichiers/MessageCatalogue.h"
#include "core/table/Document.h"
#include "core/table/GrilleTexte.h"

namespace ionaris {

struct Programme {
  explicit Programme(Environnement e)
      : env(std::move(e)), ions(env.sep), grille_ions(IonTable::grille_initiale()), equilibre(env.sep) {}

  Environnement env;
  Document doc;
  MessageCatalogue catalogue;
  IonTable ions;
  GrilleTexte grille_ions;  // the editable ion-constants grid of the constants window
  TableEquilibre equilibre;
};

}  // namespace ionaris
