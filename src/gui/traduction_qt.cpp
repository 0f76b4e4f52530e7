/*
 * Finds the language code in a language file's name and swaps the Qt translation installed in the
 * application accordingly.
 */
#include "gui/traduction_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace ionaris {

std::string code_langue(const std::string& fichier_langue) {
  const std::string debut = "Ionaris_lng.";
  if (fichier_langue.rfind(debut, 0) != 0) return {};
  // "Ionaris_lng.de.txt" leaves "de.txt", hence "de"; "Ionaris_lng.txt" leaves "txt" without a
  // point, hence an empty code.
  const std::string reste = fichier_langue.substr(debut.size());
  const auto point = reste.find('.');
  return point == std::string::npos ? std::string() : reste.substr(0, point);
}

TraductionQt::~TraductionQt() {
  if (traduction_) QCoreApplication::removeTranslator(traduction_.get());
}

bool TraductionQt::charger(const std::string& code) {
  // The old translation goes first, so a failed load leaves none installed.
  if (traduction_) QCoreApplication::removeTranslator(traduction_.get());
  traduction_.reset();
  if (code.empty()) return false;
  auto t = std::make_unique<QTranslator>();
  if (!t->load(QLocale(QString::fromStdString(code)), "qtbase", "_",
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(t.get());
  // The application keeps a bare pointer; moving the unique_ptr does not change that address.
  traduction_ = std::move(t);
  return true;
}

}  // namespace ionaris
