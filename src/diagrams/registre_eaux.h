#pragma once
// The sheets of waters as the registry draws them: Schoeller-Berkaloff, Stiff
// and Stabler, each from the slots of its table column.

#include "diagrams/Diag_schoeller.h"
#include "diagrams/Diag_stadler.h"
#include "diagrams/Diag_stiff.h"
#include "diagrams/registre_diagrammes.h"

namespace ionaris {

extern const Diagramme<ReglagesSchoeller> diagramme_schoeller;
extern const Diagramme<ReglagesStiff> diagramme_stiff;
extern const Diagramme<ReglagesStabler> diagramme_stabler;

}  // namespace ionaris
