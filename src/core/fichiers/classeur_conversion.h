#pragma once
// The office suite as a last resort: a workbook the direct readers cannot use is
// converted to .xlsx by `soffice --headless`, with a profile folder of its own.

#include <filesystem>
#include <memory>
#include <string>

#include "core/fichiers/classeur.h"

namespace ionaris {

struct Environnement;

// Null with `erreur` when soffice is absent or the conversion fails.
std::unique_ptr<Classeur> ouvrir_par_conversion(const std::filesystem::path& chemin,
                                                const Environnement* env,
                                                const LimitesClasseur& limites, std::string& erreur);

}  // namespace ionaris
