#pragma once
// Qt's own texts (file dialogs, standard buttons, the print dialog) in the
// language of the program's language file, from Qt's installed translations.

#include <QTranslator>
#include <memory>
#include <string>

namespace ionaris {

// "Ionaris_lng.de.txt" -> "de"; empty when the name carries no language code.
std::string code_langue(const std::string& fichier_langue);

class TraductionQt {
 public:
  ~TraductionQt();
  // Replaces the installed translation by that of `code` ("fr", "en", "de", ...);
  // false when Qt has none for it (its texts then stay in English).
  bool charger(const std::string& code);

 private:
  std::unique_ptr<QTranslator> traduction_;
};

}  // namespace ionaris
