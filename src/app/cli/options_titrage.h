#pragma once
// The options of the titration verbs: --c0 C --cr C --vs ML --ph0 PH
// --pka A,B,C --reagent acid|base.

#include <string>
#include <vector>

#include "app/cli/cli.h"
#include "core/chimie/titrage.h"

namespace ionaris::cli {

// Takes the options out of `o` into `r`; false, with the reason in `erreur`,
// when one does not read (an option of `o` left without its value too).
bool lire_options_titrage(Options& o, ReglagesTitrage& r, std::string* erreur);

// What a computed curve has to say on standard error: a refusal, the steps
// without a root, the end points.
std::vector<std::string> messages_titrage(const CourbeTitrage& courbe);

inline constexpr const char* options_titrage_usage =
    "[--c0 C --cr C --vs ML --ph0 PH|off --pka A,B,C --reagent acid|base]";

}  // namespace ionaris::cli
