#include "app/cli/cli.h"

#include <ostream>

namespace ionaris::cli {

int verbe_info(Contexte& c) {
  c.erreurs << "ionaris-cli: info is not available yet\n";
  return entree_inutilisable;
}

int verbe_convert(Contexte& c) {
  c.erreurs << "ionaris-cli: convert is not available yet\n";
  return entree_inutilisable;
}

}  // namespace ionaris::cli
