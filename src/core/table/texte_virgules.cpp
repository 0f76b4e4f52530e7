#include "core/table/texte_virgules.h"

namespace ionaris {

namespace {

// A single blank is how the reader stores an empty item, so it is written as an
// empty item: a file the program wrote then reads back and writes out unchanged.
bool vide_ou_blanc(const std::string& cellule) { return cellule.empty() || cellule == " "; }

bool doit_citer(const std::string& cellule) {
  for (unsigned char c : cellule)
    if (c <= 32 || c == '"' || c == ',') return true;
  return false;
}

bool blanc(unsigned char c) { return c >= 1 && c <= 32; }

// Walks a line item by item; `recevoir` gets each item, as a view of the line
// itself unless quotes had to be undone. A NUL byte ends the line.
template <typename F>
void parcourir(std::string_view ligne, F&& recevoir) {
  size_t fin = ligne.find('\0');
  if (fin != std::string_view::npos) ligne = ligne.substr(0, fin);
  size_t i = 0, n = ligne.size();
  while (i < n && blanc(static_cast<unsigned char>(ligne[i]))) ++i;
  std::string item;
  while (i < n) {
    if (ligne[i] == '"') {
      item.clear();
      ++i;
      while (i < n) {
        // The run up to the next quote is copied whole.
        size_t guillemet = ligne.find('"', i);
        if (guillemet == std::string_view::npos) guillemet = n;
        item.append(ligne.substr(i, guillemet - i));
        i = guillemet;
        if (i == n) break;
        if (i + 1 < n && ligne[i + 1] == '"') {
          item += '"';
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      recevoir(std::string_view(item));
    } else {
      size_t debut = i;
      while (i < n && static_cast<unsigned char>(ligne[i]) > 32 && ligne[i] != ',') ++i;
      recevoir(ligne.substr(debut, i - debut));
    }
    while (i < n && blanc(static_cast<unsigned char>(ligne[i]))) ++i;
    if (i < n && ligne[i] == ',') {
      if (i + 1 == n) recevoir(std::string_view());
      do ++i;
      while (i < n && blanc(static_cast<unsigned char>(ligne[i])));
    }
  }
}

}  // namespace

std::string ecrire_texte_virgules(const std::vector<std::string>& cellules) {
  if (cellules.size() == 1 && vide_ou_blanc(cellules[0])) return "\"\"";
  std::string r;
  size_t taille = 0;
  for (const auto& c : cellules) taille += c.size() + 1;
  r.reserve(taille + 8);
  bool premier = true;
  for (const auto& c : cellules) {
    if (!premier) r += ',';
    premier = false;
    if (vide_ou_blanc(c)) continue;
    if (!doit_citer(c)) {
      r += c;
      continue;
    }
    // Runs between quotes are copied whole: computed cells, which all have
    // blanks, are most of a file's text.
    r += '"';
    size_t debut = 0;
    for (size_t q = c.find('"'); q != std::string::npos; q = c.find('"', q + 1)) {
      r.append(c, debut, q + 1 - debut);
      r += '"';  // doubled
      debut = q + 1;
    }
    r.append(c, debut, std::string::npos);
    r += '"';
  }
  return r;
}

std::vector<std::string> decouper_texte_virgules(std::string_view ligne) {
  std::vector<std::string> items;
  parcourir(ligne, [&](std::string_view item) { items.emplace_back(item); });
  return items;
}

void lire_texte_virgules(std::string_view ligne, std::vector<std::string>& cellules) {
  size_t k = 0;
  parcourir(ligne, [&](std::string_view item) {
    // Each cell's room is reused; an empty item is stored as a single blank.
    if (k < cellules.size()) cellules[k].assign(item.empty() ? std::string_view(" ") : item);
    ++k;
  });
  for (; k < cellules.size(); ++k) cellules[k].clear();
}

}  // namespace ionaris
