#pragma once
// What every window of one run shares: the home and SEP, the document, the
// catalogue, the ion constants, the equilibrium table, the diagram page. Made once by main()
// (or by a test) and passed down; never a global.

#include <map>
#include <optional>
#include <string>

#include "core/Environnement.h"
#include "core/base/MessageCatalogue.h"
#include "core/chimie/IonTable.h"
#include "core/chimie/TableEquilibre.h"
#include "core/chimie/paires_ions.h"
#include "core/table/Document.h"
#include "core/table/GrilleTexte.h"
#include "diagrams/DiagramPage.h"
#include "diagrams/registre_diagrammes.h"
#include "render/exporter_image.h"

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
  // The species of the ion pairs, read at their first use.
  std::optional<BaseComplexes> complexes;
  const BaseComplexes& base_complexes() {
    if (!complexes) complexes = charger_base_complexes(env);
    return *complexes;
  }
  // The page record every diagram window shares, the windows' current settings,
  // and the drawing of every registered diagram with them (windows, printing,
  // the export dialog).
  DiagramPage page;
  ReglagesCourants reglages;
  Dessinateur dessinateur{&doc, &ions, &catalogue, env.sep, &page, &reglages};
};

}  // namespace ionaris
