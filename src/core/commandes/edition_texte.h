#pragma once
// Names compared letter case aside (majuscules, shared with the header
// recognition of the imports) or folded as "majuscule = minuscule" asks.

#include <string>
#include <string_view>

#include "core/base/cellules.h"

namespace ionaris {

// The comparison of "majuscule = minuscule": è, é, ê, ë become e; à, â, ä
// become a; ù, ü become u; then every letter a to z is upper-cased.
std::string replier(std::string_view s);

}  // namespace ionaris
