/*
 * Keeps the interface texts in a vector indexed by message number, fills it from language files
 * and puts values into the texts on request. Loading runs from the language setting to a list of
 * files, then for each one to a path, its decoded text and the entries. A base file rebuilds the
 * vector, while another file only rewrites entries already there, so a base must be loaded first.
 * Lookups fall back to a marker or to built-in French when a number is out of range.
 */
#include "core/base/MessageCatalogue.h"

#include <system_error>

#include "core/Environnement.h"
#include "core/Interaction.h"
#include "core/base/cellules.h"
#include "core/base/texte_fichier.h"
#include "core/base/messages_programme.h"

namespace ionaris {

namespace fs = std::filesystem;

std::string MessageCatalogue::message(int n) const {
  if (n >= 0 && n < taille()) return textes_[static_cast<size_t>(n)];
  return "ww(" + std::to_string(n) + ")=?";
}

std::string MessageCatalogue::message(const MessageProgramme& m,
                                      std::initializer_list<std::string_view> valeurs) const {
  // Only the range counts: an entry that is loaded but empty still wins over the French text.
  const bool charge = m.numero >= 0 && m.numero < taille();
  return remplir(charge ? std::string_view(textes_[static_cast<size_t>(m.numero)]) : m.francais, valeurs);
}

std::string remplir(std::string_view modele, std::initializer_list<std::string_view> valeurs) {
  std::string r;
  r.reserve(modele.size());
  for (size_t i = 0; i < modele.size(); ++i) {
    const char c = modele[i], suivant = i + 1 < modele.size() ? modele[i + 1] : '\0';
    if (c == '\\' && (suivant == 'n' || suivant == 'r')) {
      r += suivant == 'n' ? '\n' : '\r';
      ++i;
    } else if (c == '%' && suivant >= '1' && suivant <= '9' &&
               static_cast<size_t>(suivant - '1') < valeurs.size()) {
      // One digit is read: "%12" gives the first value followed by "2".
      r += *(valeurs.begin() + (suivant - '1'));
      ++i;
    } else {
      r += c;
    }
  }
  return r;
}

bool est_fichier_base(std::string_view nom) {
  return nom == MessageCatalogue::francais || nom == MessageCatalogue::anglais ||
         nom == MessageCatalogue::allemand || nom == MessageCatalogue::espagnol;
}

// A language is a file of the home by its name: whatever folder a setting names
// is dropped, so that the setting cannot point the program elsewhere.
static std::string nom_seul(const std::string& fichier) {
  // Empty for a setting that ends in a slash, hence the callers' tests for an empty name.
  return fs::path(fichier).filename().string();
}

fs::path chemin_langue(const Environnement& env, const std::string& fichier) {
  std::error_code ec;
  std::string nom = nom_seul(fichier);
  fs::path propre = env.chemin(nom);
  if (!nom.empty() && fs::is_regular_file(propre, ec)) return propre;
  if (!nom.empty() && !env.repertoire_donnees.empty()) {
    fs::path livre = env.repertoire_donnees / "lang" / nom;
    if (fs::is_regular_file(livre, ec)) return livre;
  }
  return propre;
}

std::string langue_de_depart(const Environnement& env, const std::string& langage) {
  std::error_code ec;
  if (nom_seul(langage).empty() || !fs::is_regular_file(chemin_langue(env, langage), ec))
    return MessageCatalogue::francais;
  return nom_seul(langage);
}

void MessageCatalogue::charger_texte(std::string_view texte, bool base) {
  // Entry 0 is a filler, so that the first text of the file gets number 1.
  if (base) textes_.assign(1, " ");
  for (const auto& brute : decouper_lignes(texte)) {
    std::string ligne = rogner(brute);
    if (ligne.empty() || ligne.front() == '\'') continue;
    size_t espace = ligne.find(' ');
    std::string texte_message =
        avec_numero_ ? ligne
                     : (espace == std::string::npos ? std::string() : ligne.substr(espace + 1));
    // Position gives the number here, not the one written: "1 Oui" then "5 Non" become entries 1
    // and 2.
    if (base) {
      textes_.push_back(std::move(texte_message));
      continue;
    }
    long long n = lire_entier(std::string_view(ligne).substr(0, espace));
    // An overlay never lengthens the catalogue: with 3 entries, a line numbered 3 is dropped.
    if (n >= 0 && n < taille()) textes_[static_cast<size_t>(n)] = std::move(texte_message);
  }
}

bool MessageCatalogue::charger_langue(const Environnement& env, Interaction& interaction,
                                      const std::string& fichier) {
  std::error_code ec;
  fs::path chemin = chemin_langue(env, fichier);
  std::optional<std::string> texte;
  if (fs::is_regular_file(chemin, ec)) texte = lire_texte(chemin);
  if (!texte) {
    interaction.message_choix(message(avis::langue_introuvable, {chemin.string()}), "ONE", chemin.string());
    return false;
  }
  charger_texte(*texte, est_fichier_base(nom_seul(fichier)));
  return true;
}

std::vector<std::string> fichiers_a_charger(const std::string& langue) {
  std::string nom = nom_seul(langue);
  if (nom == MessageCatalogue::francais) return {MessageCatalogue::francais};
  if (nom == MessageCatalogue::anglais) return {MessageCatalogue::anglais};
  // English stays in place if the chosen file cannot be read.
  return {MessageCatalogue::anglais, nom};
}

void MessageCatalogue::appliquer_langue(const Environnement& env, Interaction& interaction,
                                        const std::string& langue) {
  for (const auto& fichier : fichiers_a_charger(langue)) charger_langue(env, interaction, fichier);
}

}  // namespace ionaris
