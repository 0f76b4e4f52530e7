/*
 * Puts French failure texts found inside a longer message into the catalogue's language. en_langue
 * goes through raisons in order: a text without marks is searched as plain characters, one with
 * marks through the pattern that motif builds, which gives its values back. Text that matches
 * nothing stays as it was.
 */
#include "core/base/messages_programme.h"

#include <regex>

namespace ionaris::avis {

namespace {

// The French text of `m` as a pattern: its values ("%1"...) caught in order.
std::regex motif(const MessageProgramme& m, std::vector<int>& ordre) {
  static const std::regex speciaux(R"([.^$|()\[\]{}*+?\\])");
  const std::string francais = remplir(m.francais, {});
  std::string r;
  for (size_t i = 0; i < francais.size(); ++i) {
    if (francais[i] == '%' && i + 1 < francais.size() && francais[i + 1] >= '1' && francais[i + 1] <= '9') {
      ordre.push_back(francais[i + 1] - '0');
      // A lazy group at the very end would match nothing, hence the greedy one. Neither crosses a
      // line break, which "." does not match.
      r += i + 2 < francais.size() ? "(.*?)" : "(.*)";  // the last value runs to the end of the line
      ++i;
    } else {
      r += std::regex_replace(std::string(1, francais[i]), speciaux, "\\$&");
    }
  }
  return std::regex(r);
}

}  // namespace

std::string en_langue(const MessageCatalogue& messages, std::string texte) {
  for (const MessageProgramme& m : raisons) {
    std::vector<int> ordre;
    if (m.francais.find('%') == std::string_view::npos) {
      const std::string francais(m.francais), traduit = messages.message(m);
      // The search goes on after the inserted text, so a translation that holds the French words
      // is not replaced again without end.
      for (size_t p = texte.find(francais); p != std::string::npos; p = texte.find(francais, p + traduit.size())) {
        texte.replace(p, francais.size(), traduit);
      }
      continue;
    }
    const std::regex r = motif(m, ordre);
    std::smatch trouve;
    if (!std::regex_search(texte, trouve, r)) continue;
    std::vector<std::string> valeurs(9);
    // Group 0 is the whole match, so capture k + 1 goes with ordre[k]: marks met as %2 then %1
    // give ordre {2, 1}, and the first capture lands in valeurs[1].
    for (size_t k = 0; k < ordre.size(); ++k) valeurs[static_cast<size_t>(ordre[k] - 1)] = trouve[k + 1].str();
    const std::string traduit = messages.message(
        m, {valeurs[0], valeurs[1], valeurs[2], valeurs[3], valeurs[4], valeurs[5], valeurs[6], valeurs[7], valeurs[8]});
    texte.replace(static_cast<size_t>(trouve.position(0)), static_cast<size_t>(trouve.length(0)), traduit);
  }
  return texte;
}

}  // namespace ionaris::avis
