#pragma once
// A zip archive (the container of .xlsx and .ods) read from memory, every entry
// inflated through a counter so that a small file cannot expand without bound.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/fichiers/classeur.h"

struct zip;

namespace ionaris {

class ArchiveZip {
 public:
  // Null with `erreur` when the bytes are not a readable zip archive.
  static std::unique_ptr<ArchiveZip> ouvrir(std::string octets, const LimitesClasseur& limites,
                                            std::string& erreur);
  ~ArchiveZip();
  ArchiveZip(const ArchiveZip&) = delete;
  ArchiveZip& operator=(const ArchiveZip&) = delete;

  bool contient(const std::string& nom) const;
  // Streams an entry in pieces to `morceau` (which returns false to stop).
  // False with `erreur` when the entry is missing, encrypted, damaged or
  // inflates beyond the limits.
  bool lire(const std::string& nom, const std::function<bool(std::string_view)>& morceau,
            std::string& erreur);
  // A whole (small) entry.
  bool lire_tout(const std::string& nom, std::string& contenu, std::string& erreur);
  bool entree_chiffree() const;

 private:
  ArchiveZip() = default;
  std::string octets_;
  zip* archive_ = nullptr;
  LimitesClasseur limites_;
  std::uint64_t total_decompresse_ = 0;
};

}  // namespace ionaris
