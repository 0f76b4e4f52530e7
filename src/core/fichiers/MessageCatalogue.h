#pragma once
// The numbered texts of the interface, loaded from a language file.

#include <string>
#include <vector>

namespace ionaris {

class MessageCatalogue {
 public:
  // Text n, or "ww(n)=?" when the catalogue has no entry n.
  std::string message(int n) const;
  int taille() const { return static_cast<int>(textes_.size()); }

  // Entries are set by the loaders (see the language-file reader).
  std::vector<std::string>& textes() { return textes_; }
  const std::vector<std::string>& textes() const { return textes_; }

 private:
  std::vector<std::string> textes_;
};

}  // namespace ionaris
