#pragma once
// A working copy of the text import: a name of its own, made from a model
// ("~tmp_tab0" gives "~tmp_tab0-<pid>-<random>.txt") and created exclusively as
// mkstemp does, so that no other user's file or link under a fixed name in a
// shared folder can stop or divert the import, and parallel imports sharing one
// home never meet. Removed when the import ends, on SIGINT or SIGTERM, and (when a
// killed run left it) by the next import that works in the same folder.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/nettoyage.h"

namespace ionaris {

class CopieDeTravail {
 public:
  CopieDeTravail() = default;
  ~CopieDeTravail();
  CopieDeTravail(const CopieDeTravail&) = delete;
  CopieDeTravail& operator=(const CopieDeTravail&) = delete;

  // Writes `octets` into a new file of `dossier`; false with the reason.
  bool creer(const std::filesystem::path& dossier, std::string_view modele, std::string_view octets,
             std::string& erreur);
  const std::filesystem::path& chemin() const { return chemin_; }

 private:
  std::filesystem::path chemin_;
  std::unique_ptr<NettoyageSurSignal> garde_;
};

}  // namespace ionaris
