// Language files come from users and translators: any bytes must load without a
// crash, as a base file and as an overlay, with and without the numbers shown.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/MessageCatalogue.h"
#include "core/base/texte_fichier.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string texte =
      ionaris::decoder_texte(std::string_view(reinterpret_cast<const char*>(data), size));
  for (bool avec_numero : {false, true}) {
    ionaris::MessageCatalogue cat;
    cat.regler_avec_numero(avec_numero);
    cat.charger_texte("1 un\n2 deux\n3 trois\n", true);
    cat.charger_texte(texte, false);
    cat.charger_texte(texte, true);
    cat.charger_texte(texte, false);
    for (int n : {0, 1, 2, 3, cat.taille() - 1, cat.taille(), 1092, 5000}) (void)cat.message(n);
  }
  return 0;
}
