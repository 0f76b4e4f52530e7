#pragma once
// The calculation settings that come from the program's parameters, built in
// one place for the desktop program and the batch front alike.

#include "core/chimie/calculs.h"
#include "core/fichiers/parametres_programme.h"

namespace ionaris {

// The BCa model's five fields, the tritium constants ("CO", "T1/2"), "TDS sans
// SiO2" and the concentration factor; the run's own choices (with or without H,
// temperature, approximation, ...) are left at their defaults for the caller.
ReglagesCalcul reglages_calcul(const ParametresProgramme& p);

}  // namespace ionaris
